/*
 * Builds the RTF wording of three dwelling leases as lists of segments, put together from clause
 * constants and a few helper functions. Each lease joins the opening of the RTF group, its own
 * title, the shared first part, its numbered articles and the closing signatures, in that order.
 * The clauses carry text and ⟦...⟧ marks for the values, while the strings around them set
 * alignment, bold and font, so formatting left on by one segment runs into the next. The finished
 * list sits in a function's static and is handed out by reference. Moving a segment can therefore
 * change the look of its neighbours as well as the order of the text.
 */
#include "contracts/core/documents.h"

#include <string>

// The three dwelling leases: the residential lease, the agreed-rent lease and the residential
// lease with the flat-rate tax. They share the opening (parties, dwelling, cadastral data)
// and most of their clauses; the control words around each clause differ from lease to lease
// and are written out where the clause is used. Fixed text is 7-bit, accents as \'xx escapes.

namespace Contracts::Documents {

namespace {

using Text = std::u8string;

// Opens the group that the last segment of signatures() closes, so a lease has to begin with the
// one and end with the other. The font and colour tables close their own braces; only the outer
// one stays open. An unescaped brace added to a clause without its partner would upset that
// balance.
QStringList frameStart() {
    // \ansicpg1252 is the code page by which the \'xx escapes in the clauses are read: \'e0 gives
    // à and \'e8 gives è. The numbers in the tables are what \f0 to \f3 and \cf1 refer to later,
    // so an entry cannot be renumbered here alone. The empty entry before the first semicolon of
    // the colour table is number 0, the automatic colour, which makes black number 1.
    return fromUtf8({
        u8R"RTF({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;}{\f1\fswiss\fprq2\fcharset0 Verdana;}{\f2\fnil\fcharset0 Verdana;}{\f3\fnil Tahoma;}})RTF",
        u8R"RTF({\colortbl ;\red0\green0\blue0;})RTF",
    });
}

// Sets \fs24 again because the line before it in each lease is in \fs16. RTF counts font sizes in
// half points, so these are 12 and 8 points. The rule has no \pard, and so keeps the centring and
// bold of the title above it.
const Text kRule = u8R"RTF(\par \fs24 ________________________________________________)RTF";
// The first of the two closing parentheses is printed; the second belongs to the raw string's
// delimiter. The flat-rate lease writes its own line in place of this one, since it cites a second
// law.
const Text kSubtitle =
    u8R"RTF(\par \fs16 (ai sensi dell'art. 2, comma 3, della legge 9 dicembre 1998, n. 431))RTF";

// From the landlord to the safety documents of the installations: the same in all three.
QStringList opening() {
    // One space after a control word is swallowed as its delimiter, which explains the doubled
    // spaces: "\b  ⟦txtLocatore01⟧\b0 , nato" prints a space, the value in bold and then the comma
    // right against it. Dropping one of the two spaces would join the value to the word before it.
    // The first paragraph ends by turning bold on for the centred line CONCEDE IN LOCAZIONE, which
    // has no \b of its own, and the paragraph after that turns it off again.
    return fromUtf8({
               u8R"RTF(\par \pard\b0\f1\fs20 Con il presente contratto, redatto in duplice originale oltre all'esemplare per il registro, il Locatore,\b  \b0 Sig.\b  ⟦txtLocatore01⟧\b0 , nato a\b  ⟦txtComuneLoc01⟧\b0 , prov. \b ⟦txtProvLoc01⟧\b0 , il\b  ⟦txtDataNascLoc01⟧\b0 , Codice Fiscale:\b  ⟦txtCodFiscLoc01⟧\b0 , residente a\b  ⟦txtComuneDom⟧\b0 , prov.\b  ⟦txtProvDom⟧\b0 , CAP:\b  ⟦txtCapLoc01⟧\b0 , in\b  ⟦txtViaDom⟧\b0 ,\b\f0)RTF",
               u8R"RTF(\par)RTF",
               u8R"RTF(\par \pard\qc\fs24 CONCEDE IN LOCAZIONE)RTF",
               u8R"RTF(\par)RTF",
               u8R"RTF(\par \pard\nowidctlpar\b0\f1\fs20 al Conduttore,\b  \b0 Sig.\b  ⟦txtConduttore01⟧\b0 , nato a\b  ⟦txtComuneCon01⟧\b0 , prov. \b ⟦txtProvCon01⟧\b0 ,\b  \b0 il\b  ⟦txtDataNascCon01⟧\b0 , Codice Fiscale:\b  ⟦txtCodFiscCon01⟧\b0 ,\b  \b0 residente a\b  ⟦txtComuneRes⟧\b0 , prov.\b  ⟦txtProvRes⟧\b0 , CAP:\b  ⟦txtCapCon01⟧\b0 , in\b  ⟦txtViaRes⟧\b0 , l'unit\'e0 immobiliare sita in\b  ⟦txtComuneImm⟧\b0 , prov.\b  ⟦txtProvImm⟧\b0 , CAP:\b  ⟦txtCapImm⟧\b0 , in\b  ⟦txtViaImm⟧\b0 , piano:\b  ⟦txtPiano⟧\b0 , scala:\b  ⟦txtScala⟧\b0 , interno:\b  ⟦txtInterno⟧\b0 , costituita da n.\b  ⟦txtVani⟧ \b0 vani, oltre a cucina e servizi, e dotata altres\'ec dei seguenti elementi accessori:\b  ⟦txtAccessori⟧)RTF",
               u8R"RTF(\par)RTF",
           }) +
           cadastralData() +
           fromUtf8({
               u8R"RTF(\par)RTF",
           });
}

// Leaves bold on after the value, so each lease puts \b0 between this and kEnergyStatement.
const Text kEnergy =
    u8R"RTF(\par \pard\b0 c) Certificato di collaudo e certificazione energetica: \b ⟦txtCollaudo⟧)RTF";
// Starts with the full stop that ends the sentence of kEnergy, so it makes sense only straight
// after it. The residential lease joins them with "\b0" and the other two with "\b0 "; both print
// the same, as the full stop ends the control word in the first case and the space is swallowed in
// the second.
const Text kEnergyStatement =
    u8R"RTF(. Il Conduttore dichiara di aver ricevuto dal Locatore le informazioni e la documentazione in ordine all'attestazione della prestazione energetica (APE) dell'immobile locato.)RTF";

// The clauses, without the control words that open and close them.
const Text kDuration =
    u8R"RTF(Il contratto \'e8 stipulato per la durata di anni\b  ⟦txtDurataCon⟧\b0  e alla prima scadenza si intender\'e0 prorogato di anni\b  ⟦txtDurataPro⟧\b0 , fatta salva la facolt\'e0 di disdetta da parte del Locatore ai sensi dell'art. 3, comma 1, della legge 9/12/1998, n. 431. Alla scadenza del periodo di proroga ciascuna delle parti ha diritto di attivare la procedura per il rinnovo a nuove condizioni o per la rinuncia al rinnovo del contratto, comunicandolo all'altra parte con lettera raccomandata con avviso di ricevimento almeno sei mesi prima della scadenza; in mancanza di tale comunicazione il contratto si rinnova tacitamente alle medesime condizioni. Il Locatore che abbia riacquistato la disponibilit\'e0 dell'alloggio alla prima scadenza e che, nel termine di dodici mesi, non lo adibisca all'uso per il quale ha dato disdetta, \'e8 tenuto al ripristino del rapporto di locazione alle medesime condizioni o al risarcimento in favore del Conduttore di un importo pari a trentasei mensilit\'e0 dell'ultimo canone corrisposto.)RTF";
// The six months' notice is fixed wording, unlike the two durations in kDuration, which are marks.
const Text kWithdrawal =
    u8R"RTF(Il Conduttore, qualora ricorrano gravi motivi, pu\'f2 recedere dal contratto con un preavviso di almeno sei mesi, da comunicare al Locatore con lettera raccomandata con avviso di ricevimento.)RTF";
// Ends with a colon: the segment with ⟦txtConviventi⟧ has to follow, as it does in the three
// leases, with an empty paragraph between them.
const Text kUse =
    u8R"RTF(L'immobile dovr\'e0 essere destinato esclusivamente ad uso di civile abitazione del Conduttore e delle seguenti persone attualmente con lui conviventi:)RTF";
// Belongs to article 3 too, after the list of cohabitants. That list is in bold, so the string
// placed before this clause starts with \b0.
const Text kSuccession =
    u8R"RTF(Per la successione nel contratto si applica l'art. 6 della legge 27 luglio 1978, n. 392, come modificato dalla sentenza della Corte costituzionale n. 404 del 7 aprile 1988.)RTF";
// The yearly rent, the number of instalments and the amount of each are separate marks and nothing
// here works one out from another: for 6000 a year in 12 instalments, the third value has to
// arrive as 500. The space after the last full stop parts this sentence from the one joined to it,
// which is kCriteria in two leases and the sentence on the local agreement in the agreed-rent one.
const Text kRent =
    u8R"RTF(Il canone annuo di locazione \'e8 convenuto in euro\b  ⟦txtImpCanone⟧\b0  che il Conduttore si obbliga a corrispondere al Locatore con le seguenti modalit\'e0 di pagamento:\b  ⟦txtPagamento⟧ \b0 in n.\b  ⟦txtNumRate⟧\b0  rate eguali anticipate di euro\b  ⟦txtImpRata⟧\b0  ciascuna scadente il giorno\b  ⟦txtScadeRata⟧\b0 . )RTF";
// Ends in bold and without a full stop, because each lease goes on differently. The agreed-rent
// and flat-rate leases add "\b0 ." and their own sentences; the residential one puts ⟦memIstat⟧
// right after the value, with neither space nor stop between them, so whatever parts the two has
// to come with that mark's value.
const Text kCriteria =
    u8R"RTF(Tale canone \'e8 stato determinato tra le parti sulla base dell'applicazione dei seguenti criteri e parametri:\b  ⟦txtCriteri⟧)RTF";
// The same in the three leases. It holds no marks and no control words, so the bold and font set
// before it still hold after it.
const Text kPayment =
    u8R"RTF(Il pagamento del canone e degli oneri accessori non pu\'f2 essere sospeso n\'e9 ritardato da pretese o eccezioni del Conduttore, qualunque ne sia il titolo. Il mancato pagamento nei termini convenuti anche di una sola rata costituisce in mora il Conduttore, fatto salvo quanto previsto dagli articoli 5 e 55 della legge 27 luglio 1978, n. 392.)RTF";
const Text kAccess =
    u8R"RTF(Il Conduttore dovr\'e0 consentire l'accesso all'unit\'e0 immobiliare al Locatore, al suo amministratore e ai loro incaricati ove gli stessi ne abbiano motivata ragione.)RTF";
// The trailing space is needed: kStateOfDwelling is joined to this in the same paragraph, and
// without it the two sentences would touch.
const Text kDelivery =
    u8R"RTF(Il Conduttore dichiara di aver visitato l'unit\'e0 immobiliare, di averla trovata adatta all'uso convenuto e di prenderla in consegna con il ritiro delle chiavi, costituendosi da quel momento custode della stessa; si obbliga a riconsegnarla nello stato in cui l'ha ricevuta, salvo il deperimento d'uso, a rispettare il regolamento dello stabile e le deliberazioni dell'assemblea dei condomini e a non recare molestia agli altri abitanti dello stabile. Sono a carico del Conduttore le sanzioni per la violazione delle norme sull'uso delle parti comuni. )RTF";
// The flat-rate lease's version of kDelivery. It adds compensation for damage, the tenant's
// receipt of the building's rules and respect for the authorities' regulations. The rest is the
// same wording, so a correction to the common part has to be made in both. The trailing space
// serves the same purpose as in kDelivery.
const Text kDeliveryFlatRate =
    u8R"RTF(Il Conduttore dichiara di aver visitato l'unit\'e0 immobiliare, di averla trovata adatta all'uso convenuto e di prenderla in consegna con il ritiro delle chiavi, costituendosi da quel momento custode della stessa; si obbliga a riconsegnarla nello stato in cui l'ha ricevuta, salvo il deperimento d'uso, pena il risarcimento del danno, a rispettare il regolamento dello stabile, che con la firma del presente contratto dichiara di aver ricevuto, e le deliberazioni dell'assemblea dei condomini, a non recare molestia agli altri abitanti dello stabile e a osservare le norme emanate dalle autorit\'e0, assumendone in proprio ogni responsabilit\'e0. )RTF";
// Introduces ⟦txtStatoImm⟧, which each lease prints in bold two segments further on. That bold is
// then left on, and the heading of article 8, which has no \b, depends on it.
const Text kStateOfDwelling =
    u8R"RTF(Le parti danno atto, in relazione allo stato dell'immobile, ai sensi dell'art. 1590 del Codice civile, di quanto segue:)RTF";
const Text kChanges =
    u8R"RTF(Il Conduttore non pu\'f2 apportare alcuna modifica, miglioria o addizione ai locali locati e ai loro impianti senza il consenso scritto del Locatore.)RTF";
// Wider than kChanges: it also covers innovations and the use the rooms are put to, and asks for
// consent beforehand.
const Text kChangesFlatRate =
    u8R"RTF(Il Conduttore non pu\'f2 apportare alcuna modifica, innovazione, miglioria o addizione ai locali locati, alla loro destinazione o agli impianti esistenti senza il preventivo consenso scritto del Locatore.)RTF";
// The amount and the number of months are two independent marks: with a monthly rent of 500 and a
// deposit of 3 months, the values have to arrive as 1500 and 3 for the sentence to agree with
// itself.
const Text kDeposit =
    u8R"RTF(A garanzia delle obbligazioni che assume con il presente contratto, il Conduttore versa al Locatore (che con la firma del contratto ne rilascia quietanza) una somma di euro\b  ⟦txtImpCauzione⟧\b0  pari a\b  ⟦txtRateCauzione⟧\b0  mensilit\'e0 del canone, non imputabile in conto pigioni e produttiva di interessi legali. Il deposito cauzionale sar\'e0 restituito al termine della locazione, previa verifica dello stato dell'unit\'e0 immobiliare e dell'osservanza di ogni obbligazione contrattuale.)RTF";
const Text kCharges =
    u8R"RTF(Sono a carico del Conduttore le spese di pulizia, di funzionamento dell'ascensore, di fornitura dell'acqua e dell'energia elettrica, di riscaldamento, di condizionamento d'aria e degli altri servizi comuni, nonch\'e9 le riparazioni rese necessarie da uso negligente o da difetto di manutenzione, che il Locatore potr\'e0 eseguire a spese del Conduttore. Il Conduttore dovr\'e0 segnalare immediatamente al Locatore le riparazioni che sono a carico di quest'ultimo.)RTF";
// Differs from kCharges in charging the tenant with ordinary maintenance of the shared
// installations, in letting the landlord act when the tenant does not, and in asking for written
// notice of repairs. The two texts are separate, so a change to one does not reach the other.
const Text kChargesFlatRate =
    u8R"RTF(Sono interamente a carico del Conduttore le spese di pulizia e quelle di funzionamento e di ordinaria manutenzione dell'ascensore, degli impianti dell'acqua, dell'energia elettrica, di riscaldamento e di condizionamento d'aria e degli altri servizi comuni, nonch\'e9 le riparazioni rese necessarie da uso negligente o da difetto di manutenzione; qualora il Conduttore non vi provveda, il Locatore potr\'e0 eseguirle a spese del Conduttore. Il Conduttore dovr\'e0 dare immediata comunicazione scritta al Locatore di ogni riparazione che non sia a suo carico.)RTF";
const Text kMeetings =
    u8R"RTF(Il Conduttore ha diritto di voto, in luogo del proprietario, nelle delibere dell'assemblea condominiale relative alle spese e alle modalit\'e0 di gestione dei servizi di riscaldamento e di condizionamento d'aria, e ha diritto di intervenire, senza voto, nelle delibere relative alla modifica degli altri servizi comuni.)RTF";
// Ends with bold on, after the value and its full stop. In the residential and flat-rate leases
// the heading of article 13 has no \b and is bold only because of this. The agreed-rent lease
// turns bold off in the next segment and on again in its heading.
const Text kViewings =
    u8R"RTF(Nel caso in cui il Locatore intendesse vendere l'unit\'e0 immobiliare locata, il Conduttore dovr\'e0 consentire la visita all'unit\'e0 immobiliare una volta alla settimana per almeno due ore con l'esclusione dei giorni festivi, con le seguenti modalit\'e0:\b  ⟦txtVisitaImm⟧.)RTF";
// Unlike the clauses above, this is a complete segment with its own \par, \pard and fonts, so the
// leases list it as it is. Wrapping it like the others would add an extra paragraph. It closes
// with \f0, which is why the heading of article 14 sets no font. The mark stands for the verb,
// between "Il Locatore" and "il diritto di prelazione".
const Text kPreemptionOnSale =
    u8R"RTF(\par \pard\b0\f1 Il Locatore\b  ⟦memPrelaVendita⟧\b0  il diritto di prelazione al Conduttore in caso di vendita dell'immobile locato come previsto dagli articoli 38 e 39 della legge 27 luglio 1978, n. 392.\f0)RTF";
// A complete segment like kPreemptionOnSale, with a mark of its own, so the landlord's choice on a
// new lease can differ from the one on a sale.
const Text kPreemptionOnLease =
    u8R"RTF(\par \pard\b0\f1 Il Locatore\b  ⟦memPrelaLocazione⟧\b0  il diritto di prelazione al Conduttore in caso di nuova locazione, alla scadenza del contratto, come previsto dall'art. 40 della legge 27 luglio 1978, n. 392.\f0)RTF";
// The tenant refunds half of the registration tax. The flat-rate wording speaks instead of half of
// the related expenses and adds the stamp duty on receipts, so the two clauses are not
// interchangeable.
const Text kRegistration =
    u8R"RTF(Le spese di bollo del presente contratto sono a carico del Conduttore. Il Locatore provveder\'e0 alla registrazione del contratto e il Conduttore gli corrisponder\'e0 la met\'e0 dell'imposta di registro.)RTF";
const Text kRegistrationFlatRate =
    u8R"RTF(Le spese di bollo del presente contratto e delle ricevute conseguenti sono a carico del Conduttore. Il Locatore provveder\'e0 alla registrazione del contratto dandone notizia al Conduttore, che gli corrisponder\'e0 la met\'e0 delle relative spese.)RTF";
const Text kDomicile =
    u8R"RTF(A tutti gli effetti del presente contratto, compresa la notifica degli atti esecutivi, e ai fini della competenza a giudicare, il Conduttore elegge domicilio nei locali a lui locati e, ove non li occupi pi\'f9, presso la segreteria del Comune in cui \'e8 situato l'immobile locato.)RTF";
const Text kInWriting =
    u8R"RTF(Qualunque modifica al presente contratto non pu\'f2 aver luogo, e non pu\'f2 essere provata, se non con atto scritto.)RTF";
const Text kPersonalData =
    u8R"RTF(Il Locatore e il Conduttore si autorizzano reciprocamente a comunicare a terzi i propri dati personali in relazione ad adempimenti connessi con il rapporto di locazione (legge 31 dicembre 1996, n. 675, e decreto legislativo 196/2003).)RTF";
// Used by the residential and agreed-rent leases. The flat-rate version differs only by the words
// "alle norme vigenti", so a change to the laws cited has to be made in both.
const Text kLaws =
    u8R"RTF(Per quanto non previsto dal presente contratto le parti fanno rinvio alla convenzione nazionale di cui all'art. 4, comma 1, della legge n. 431/1998, al Codice civile, alla legge 27 luglio 1978, n. 392, alla legge 9 dicembre 1998, n. 431, e agli usi locali.)RTF";
const Text kLawsFlatRate =
    u8R"RTF(Per quanto non previsto dal presente contratto le parti fanno rinvio alla convenzione nazionale di cui all'art. 4, comma 1, della legge n. 431/1998, al Codice civile, alla legge 27 luglio 1978, n. 392, alla legge 9 dicembre 1998, n. 431, alle norme vigenti e agli usi locali.)RTF";
// The closing article's lead-in: the user's agreements follow in bold, and the full stop after
// them comes from the lease's own segment, not from the value.
const Text kOtherAgreements = u8R"RTF(Le parti stabiliscono altres\'ec quanto segue:)RTF";
// Brings its own \par and \b0 and ends with a space, ready for the article numbers. The
// residential lease does not use it: it writes out the same sentence with font changes around the
// first letter of "Conduttore", so new wording has to be entered there as well.
const Text kApproval =
    u8R"RTF(\par \b0 Ai sensi degli artt. 1341 e ss. del Codice civile, il Conduttore dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. )RTF";
// Has no full stop, so that a lease can end the list where its articles end. The agreed-rent lease
// has 18 articles and adds just "."; the other two have 20 and add ", 19, 20.". These numbers are
// not derived from the headings: adding or removing an article means correcting the headings and
// this list by hand.
const Text kArticles1To18 = u8"1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18";

// Used twice by signatures(), once for each party.
const Text kSignatureLine = u8R"RTF(\par _____________________________________)RTF";

// The two signatures with the approval clause between them, and the end of the frame.
QStringList signatures(const Text &approval) {
    // The landlord's line has no \b, so it is bold only because each lease turns bold on just
    // before calling this. The approval text has to start its own paragraph and set \b0; the
    // segment after it turns bold back on for the tenant. The last brace closes the group opened
    // by frameStart(), so nothing may be added after this list.
    return fromUtf8({
        u8R"RTF(\par IL LOCATORE:)RTF",
        u8R"RTF(\par)RTF",
        kSignatureLine,
        u8R"RTF(\par FIRMA)RTF",
        u8R"RTF(\par)RTF",
        approval,
        u8R"RTF(\par \b)RTF",
        u8R"RTF(\par)RTF",
        u8R"RTF(\par IL CONDUTTORE:)RTF",
        u8R"RTF(\par)RTF",
        kSignatureLine,
        u8R"RTF(\par FIRMA)RTF",
        u8R"RTF(\par)RTF",
        u8R"RTF(\par \cf0\b0\f3\fs16)RTF",
        u8R"RTF(\par })RTF",
    });
}

} // namespace

// A dwelling let for a term and an extension typed by the user; the window's options give
// the rent updating sentence and the two pre-emption verbs.
const QStringList &residential() {
    // Built on the first call and kept. The local name hides the function segments(name) declared
    // in the header. Each joined string needs a Text among its first two operands, since two bare
    // literals cannot be added with +. \pard resets alignment but not bold or font, hence the
    // explicit \b0 and \f in the bodies. Headings 5, 8 and 13 have no \b and rely on bold left on
    // by the segment before; for article 5 that means bold must still be on after ⟦memIstat⟧.
    static const QStringList segments =
        frameStart() +
        fromUtf8({
            u8R"RTF(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 Contratto di locazione ad uso abitativo)RTF",
            kSubtitle,
            kRule,
            u8R"RTF(\par)RTF",
        }) +
        opening() +
        fromUtf8({
            kEnergy + u8R"RTF(\b0)RTF" + kEnergyStatement + u8R"RTF( \f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 1.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kDuration + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 2.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kWithdrawal + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 3.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0\f1 )RTF" + kUse,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b ⟦txtConviventi⟧)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b0 )RTF" + kSuccession + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 4.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kRent + kCriteria + u8R"RTF(⟦memIstat⟧\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\f0 Articolo 5.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kPayment + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 6.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kAccess + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 7.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0\f1 )RTF" + kDelivery + kStateOfDwelling,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b ⟦txtStatoImm⟧.\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc Articolo 8.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kChanges + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 9.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kDeposit + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 10.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kCharges + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 11.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kMeetings + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 12.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kViewings + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\f0 Articolo 13.)RTF",
            kPreemptionOnSale,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 14.)RTF",
            kPreemptionOnLease,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 15.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kRegistration + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 16.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kDomicile + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 17.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kInWriting + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 18.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kPersonalData + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 19.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kLaws + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 20.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0\f1 )RTF" + kOtherAgreements,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b ⟦txtPattuizioni⟧.)RTF",
            u8R"RTF(\par \f0)RTF",
            u8R"RTF(\par \f1 ⟦txtLuogo⟧\b0 ,\b  ⟦txtData⟧\b0 .\b\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b0 Letto, confermato e sottoscritto.)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b)RTF",
        }) +
        signatures(
            u8R"RTF(\par \b0 Ai sensi degli artt. 1341 e ss. del Codice civile, il \f2 C\f0 onduttore dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. )RTF" +
            kArticles1To18 + u8", 19, 20.");
    // The reference is to the function's static, so it stays valid after the call and later calls
    // return the same list. The ⟦...⟧ marks are still in it: values have to be filled into a copy.
    return segments;
}

// The rent follows the local agreement filed with the town; updating is always that
// agreement's, and there are no pre-emption clauses.
const QStringList &agreedRent() {
    // Without the two pre-emption articles, registration is article 13 here instead of 15, and the
    // articles after it also move up by two, ending at 18. In article 4 the sentence on the local
    // agreement goes between kRent and kCriteria, and its trailing space keeps them apart. The
    // update it closes with is capped at 75% of the Istat change: a change of 2% allows at most
    // 1.5%. From article 4 to the last one no font is set, so the \f0 written after kSuccession
    // holds throughout.
    static const QStringList segments =
        frameStart() +
        fromUtf8({
            u8R"RTF(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 Contratto di locazione ad uso abitativo\f1  a canone concordato\f0)RTF",
            kSubtitle,
            kRule,
            u8R"RTF(\par)RTF",
        }) +
        opening() +
        fromUtf8({
            kEnergy + u8R"RTF(\b0 )RTF" + kEnergyStatement + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 1.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kDuration + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 2.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kWithdrawal + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 3.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0\f1 )RTF" + kUse,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b ⟦txtConviventi⟧)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b0 )RTF" + kSuccession + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 4.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kRent +
                u8R"RTF(Il calcolo del suddetto canone \'e8 conforme a quanto stabilito dall'Accordo territoriale depositato in data \b ⟦txtDataAccordo⟧\b0  presso il Comune di \b ⟦txtDepositario⟧\b0  definito tra le seguenti associazioni di categoria che tutelano, rispettivamente, gli interessi dei proprietari immobiliari e degli inquilini: \b ⟦txtAssoc⟧\b0 . )RTF" +
                kCriteria +
                u8R"RTF(\b0 . Nel caso in cui l'Accordo territoriale di cui al presente punto lo preveda, il canone sar\'e0 aggiornato annualmente nella misura contrattata che comunque non potr\'e0 superare il 75% della variazione Istat.)RTF",
            u8R"RTF(\par \b)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc Articolo 5.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kPayment,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 6.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kAccess,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 7.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kDelivery + kStateOfDwelling,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b ⟦txtStatoImm⟧.)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc Articolo 8.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kChanges,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 9.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kDeposit,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 10.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kCharges,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 11.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kMeetings,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 12.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kViewings,
            u8R"RTF(\par \b0)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 13.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kRegistration,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 14.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kDomicile,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 15.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kInWriting,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 16.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kPersonalData,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 17.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kLaws,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\nowidctlpar\qc\b Articolo 18.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0 )RTF" + kOtherAgreements,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b ⟦txtPattuizioni⟧.)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par ⟦txtLuogo⟧\b0 ,\b  ⟦txtData⟧\b0 .\b)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b0 Letto, confermato e sottoscritto.\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b)RTF",
            u8R"RTF(\par)RTF",
        }) +
        signatures(kApproval + kArticles1To18 + u8".");
    // The numbers approved by the tenant stop at 18, the last heading above, so the shared list
    // needs just its full stop.
    return segments;
}

// The residential lease in which the landlord opts for the flat-rate tax: no rent updating
// option, the option clause closing the rent article.
const QStringList &flatRateTax() {
    // Follows the residential lease article by article, with the flat-rate versions of delivery,
    // changes, charges, registration and laws. The tax option is written into article 4 after
    // kCriteria, where the residential lease has ⟦memIstat⟧; that mark does not occur here, so
    // there is no updating sentence to fill in. The option text turns bold off, which is why the
    // heading of article 5 sets \b while the residential one does not. The second title line sets
    // no size and keeps the \fs24 of the first.
    static const QStringList segments =
        frameStart() +
        fromUtf8({
            u8R"RTF(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 Contratto di locazione ad uso abitativo)RTF",
            u8R"RTF(\par con l'esercizio dell'opzione per la cedolare secca)RTF",
            u8R"RTF(\par \fs16 (art. 2, comma 3, della legge 9 dicembre 1998 e art. 3 del decreto legislativo 14 marzo 2011, n. 23))RTF",
            kRule,
            u8R"RTF(\par)RTF",
        }) +
        opening() +
        fromUtf8({
            kEnergy + u8R"RTF(\b0 )RTF" + kEnergyStatement + u8R"RTF( \f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 1.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kDuration + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 2.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kWithdrawal + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 3.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0\f1 )RTF" + kUse,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b ⟦txtConviventi⟧)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b0 )RTF" + kSuccession + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 4.)RTF",
            u8R"RTF(\par \pard\b0\f2 )RTF" + kRent + kCriteria +
                u8R"RTF(\b0 .\b  \b0 Il Locatore dichiara di optare, per i primi quattro anni, per il regime della cedolare secca previsto dall'art. 3 del decreto legislativo 14 marzo 2011, n. 23, che sostituisce l'imposta sul reddito delle persone fisiche e le relative addizionali, nonch\'e9 le imposte di registro e di bollo sul contratto di locazione. Il Locatore rinuncia pertanto, per i primi quattro anni, alla facolt\'e0 di chiedere l'aggiornamento del canone secondo la variazione dell'indice Istat, previsto per i contratti soggetti all'imposta sul reddito delle persone fisiche. Il Conduttore esonera espressamente il Locatore dalla comunicazione prevista dall'art. 3, comma 11, del medesimo decreto, essendo l'opzione comunicata con il presente contratto.\f1)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 5.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kPayment + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 6.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kAccess + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 7.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0\f1 )RTF" + kDeliveryFlatRate + kStateOfDwelling,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b ⟦txtStatoImm⟧.\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc Articolo 8.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kChangesFlatRate + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 9.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kDeposit + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 10.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kChargesFlatRate + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 11.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kMeetings + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 12.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kViewings + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\f0 Articolo 13.)RTF",
            kPreemptionOnSale,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 14.)RTF",
            kPreemptionOnLease,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 15.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kRegistrationFlatRate + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 16.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kDomicile + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 17.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kInWriting + u8R"RTF(\f2)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b\f0 Articolo 18.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kPersonalData + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 19.)RTF",
            u8R"RTF(\par \pard\b0\f1 )RTF" + kLawsFlatRate + u8R"RTF(\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\qc\b Articolo 20.)RTF",
            u8R"RTF(\par \pard\nowidctlpar\b0\f1 )RTF" + kOtherAgreements,
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \pard\b ⟦txtPattuizioni⟧.)RTF",
            u8R"RTF(\par \f0)RTF",
            u8R"RTF(\par \f1 ⟦txtLuogo⟧\b0 ,\b  ⟦txtData⟧\b0 .\b\f0)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b0 Letto, confermato e sottoscritto.)RTF",
            u8R"RTF(\par)RTF",
            u8R"RTF(\par \b)RTF",
        }) +
        signatures(kApproval + kArticles1To18 + u8", 19, 20.");
    // As in residential(), this is the one shared list with its marks unfilled. The pre-emption
    // marks are present here too, so both verbs have to be supplied for this lease, whereas the
    // agreed-rent one has no place for them.
    return segments;
}

} // namespace Contracts::Documents

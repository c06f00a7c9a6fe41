/*
 * Builds the constant table of contract kinds that kinds() hands out. Small makers create single
 * fields, block functions such as parties() and property() group them, and one function per layout
 * joins the blocks into the list that a row of makeKinds() takes. The modifiers receive a field by
 * value and return the changed copy, so they can be nested. Nothing is built until the first call
 * of kinds(), and the rows do not change afterwards, so callers may keep pointers to them. Some
 * functions pick a field by its position in a block, so reordering a block can alter another kind.
 */
#include "contracts/core/contracts.h"

// The contract kinds, one row each: the menu entry, the window, the document and the
// questions of its export, the fields in Return order and the options. The fields that
// several kinds share are made once, below, before the table.

namespace Contracts {

namespace {

// Field table helpers: a plain edit, a province beside its town, a tax code.
FieldDef edit(const char *name, const char *caption, const char *section, int maxLength = 0) {
    FieldDef f;
    f.name = QLatin1String(name);
    // Captions carry accented letters, as in "Modalità di pagamento:", so they are decoded as
    // UTF-8; read as Latin-1, the "à" would turn into two characters. Names and sections are plain
    // ASCII, for which QLatin1String is enough.
    f.caption = QString::fromUtf8(caption);
    f.section = QLatin1String(section);
    // Stays 0 unless the caller passes a length, as is done for provinces (2), tax codes (16), the
    // place of signing (50) and some dates (10). The birth dates and the leases' own first and
    // last days leave it at 0.
    f.maxLength = maxLength;
    return f;
}
// Two letters is the length of an Italian province code such as RM. The spoken text is a required
// argument because every kind asks for five provinces, two for each party and one for the
// premises; it tells birth from residence, while the section tells landlord from tenant.
FieldDef province(const char *name, const char *section, const char *spoken) {
    FieldDef f = edit(name, "", section, 2);
    f.spoken = QString::fromUtf8(spoken);
    f.kind = FieldKind::Province;
    f.upper = true;
    return f;
}
// Sixteen characters is the length of a personal tax code. The business lease's VAT number does
// not come through here: it is a plain edit() named txtPartitaIvaLoc01.
FieldDef taxCode(const char *name, const char *section) {
    FieldDef f = edit(name, "C.F.", section, 16);
    f.upper = true;
    return f;
}
// Works on its own copy, as the modifiers below do, so the call can wrap edit() directly inside a
// list. The text given is the one that follows the field, where the caption is the one that leads
// to it.
FieldDef withAfter(FieldDef f, const char *after) {
    f.after = QString::fromUtf8(after);
    return f;
}

// Replaces any spoken text already there: edit() sets none, province() sets its own.
FieldDef spoken(FieldDef f, const char *name) {
    f.spoken = QString::fromUtf8(name);
    return f;
}
// The flag places a field relative to the one before it, so list order matters: monthsFromTo()
// sets it on the start and the end, but not on the term that opens the line.
FieldDef besides(FieldDef f) {
    f.beside = true;
    return f;
}
// Marks a field that the document does not use but the window still has. Taking it out of the list
// instead would also remove it from the window.
FieldDef unread(FieldDef f) {
    f.read = false;
    return f;
}

// Nine fields for each party, in the same order, and the first block of every kind. Only the two
// name captions vary: the free loan passes its own, while the names stay txtLocatore01 and
// txtConduttore01, so a lookup by name works alike for all kinds. The names are not symmetrical:
// the landlord's town of residence is txtComuneDom, the tenant's txtComuneRes.
QList<FieldDef> parties(const char *landlord = "Cognome e nome Locatore:",
                        const char *tenant = "Cognome e nome Conduttore:") {
    return {
        edit("txtLocatore01", landlord, "locatore"),
        edit("txtComuneLoc01", "Luogo di nascita:", "locatore"),
        province("txtProvLoc01", "locatore", "Provincia di nascita"),
        edit("txtDataNascLoc01", "Data di nascita:", "locatore"),
        taxCode("txtCodFiscLoc01", "locatore"),
        edit("txtComuneDom", "Comune di residenza:", "locatore"),
        province("txtProvDom", "locatore", "Provincia di residenza"),
        edit("txtViaDom", "Via e numero civico:", "locatore"),
        edit("txtCapLoc01", "CAP:", "locatore"),
        edit("txtConduttore01", tenant, "conduttore"),
        edit("txtComuneCon01", "Luogo di nascita:", "conduttore"),
        province("txtProvCon01", "conduttore", "Provincia di nascita"),
        edit("txtDataNascCon01", "Data di nascita:", "conduttore"),
        taxCode("txtCodFiscCon01", "conduttore"),
        edit("txtComuneRes", "Comune di residenza:", "conduttore"),
        province("txtProvRes", "conduttore", "Provincia di residenza"),
        edit("txtViaRes", "Via e numero civico:", "conduttore"),
        edit("txtCapCon01", "CAP:", "conduttore"),
    };
}

// The property block: the lease windows have all eighteen fields, the termination and
// handover windows the fourteen without appurtenances, tables and certificates.
QList<FieldDef> property(bool full) {
    QList<FieldDef> f{
        edit("txtComuneImm", "Comune ubicazione immobile:", "immobile"),
        province("txtProvImm", "immobile", "Provincia ubicazione immobile"),
        edit("txtViaImm", "Via e numero civico:", "immobile"),
        edit("txtCapImm", "CAP:", "immobile"),
        edit("txtScala", "Scala:", "immobile"),
        edit("txtInterno", "Interno:", "immobile"),
        edit("txtPiano", "Piano:", "immobile"),
        edit("txtVani", "Vani:", "immobile"),
    };
    // The two optional pairs go in at different points, so positions shift with full: txtFoglio
    // has index 12 in the full block and 10 in the short one. Look a field up by name rather than
    // by a fixed index.
    if (full)
        f += {edit("txtAccessori", "Accessori:", "immobile"),
              edit("txtTabelle", "Dati in tabelle millesimali:", "immobile")};
    f += {
        edit("txtCodComune", "Codice Comune:", "immobile"), edit("txtSezUrb", "Sez. urbana:", "immobile"),
        edit("txtFoglio", "Foglio:", "immobile"),           edit("txtParticella", "Particella:", "immobile"),
        edit("txtSubalterno", "Subalterno:", "immobile"),   edit("txtSuperficie", "Superficie:", "immobile"),
    };
    // txtCollaudo has to remain the last field of the full block, because freeLoanFields() changes
    // the caption of whatever last() returns. The full block adds up to 8 + 2 + 6 + 2 = 18 fields,
    // the short one to 8 + 6 = 14 and ends with txtSuperficie.
    if (full)
        f += {edit("txtImpianti", "Documentazione impianti:", "immobile"),
              edit("txtCollaudo", "Collaudo e cert. energetica:", "immobile")};
    return f;
}

// Closes the list of every kind. Ten characters are enough for a date written gg/mm/aaaa.
QList<FieldDef> signing() {
    return {edit("txtLuogo", "Luogo:", "firma", 50), edit("txtData", "Data:", "firma", 10)};
}

// Returns one field, not a list, so callers wrap it in QList<FieldDef>{} before adding it. The
// tourist lease does not call it but reuses the name txtConviventi with a caption of its own.
FieldDef cohabitants() {
    return edit("txtConviventi", "Persone conviventi:", "utilizzo");
}

// Rent, instalments and deposit, as every lease but the free loan asks for them.
QList<FieldDef> rentAndDeposit() {
    // The deposit is asked for twice, as an amount and as a number of instalments: with 3 typed,
    // the last line reads "pari a n. 3 rate canone." otherUseFields() writes the same eight fields
    // out itself and touristFields() has a shorter set, so a change here reaches neither.
    return {
        edit("txtImpCanone", "Importo intero canone:", "contratto"),
        edit("txtNumRate", "N. rate:", "contratto"),
        edit("txtImpRata", "Importo rata canone:", "contratto"),
        edit("txtScadeRata", "Scadenza rata:", "contratto"),
        edit("txtCriteri", "Criteri per calcolo canone:", "contratto"),
        edit("txtPagamento", "Modalità di pagamento:", "contratto"),
        edit("txtImpCauzione", "Importo cauzione:", "contratto"),
        withAfter(edit("txtRateCauzione", "pari a n.", "contratto"), "rate canone."),
    };
}

QList<FieldDef> viewingStateAgreements() {
    // businessFields() marks the first two of these by index, so their order here must not change
    // without changing it there.
    return {
        edit("txtVisitaImm", "Modalità di visita all'immobile:", "contratto"),
        edit("txtStatoImm", "Stato dell'immobile:", "contratto"),
        edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
    };
}

// The residential lease's fields; the flat-rate-tax lease has the same, the agreed-rent
// lease adds the local agreement after the deposit.
QList<FieldDef> residentialFields(const QList<FieldDef> &agreement = {}) {
    // Without an agreement the sum is 18 + 1 + 18 + 2 + 8 + 3 + 2 = 52 fields; the agreed-rent
    // lease passes three more and gets 55. Each + produces a new list, so the order of the
    // operands is the order of the fields.
    return parties() + QList<FieldDef>{cohabitants()} + property(true) +
           QList<FieldDef>{
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               edit("txtDurataPro", "Durata proroga:", "contratto"),
           } +
           rentAndDeposit() + agreement + viewingStateAgreements() + signing();
}

QList<FieldDef> agreedRentFields() {
    // These three land between txtRateCauzione and txtVisitaImm, since residentialFields() adds
    // its argument straight after the rent block.
    return residentialFields({
        edit("txtDataAccordo", "Data Accordo territoriale:", "contratto"),
        edit("txtDepositario", "Comune depositario:", "contratto"),
        edit("txtAssoc", "Assoc. di categoria:", "contratto"),
    });
}

// The lease's first and last day where their captions say only "from" and "to" ("Dal",
// "mesi: dal", "al"): a reader names them by what they hold.
FieldDef firstDay(const char *caption) {
    // The caption comes from the caller because it differs by window: "Dal" in the business and
    // other-use leases, "mesi: dal" in the student lease. The free loan, the tourist lease and
    // registeredLease() use the same name, txtInizioCon, with the caption "Data inizio:", which
    // needs no separate spoken text.
    return spoken(edit("txtInizioCon", caption, "contratto"), "Primo giorno della locazione");
}
FieldDef lastDay() {
    // The caption is fixed because each list puts this field straight after firstDay(), so "al"
    // completes the range that "dal" opens.
    return spoken(edit("txtFineCon", "al", "contratto"), "Ultimo giorno della locazione");
}

// The duration in months on one line: "mesi: dal" start "al" end.
QList<FieldDef> monthsFromTo(const char *afterTerm, const char *beforeStart) {
    // The words between the term and the start can belong to either field. The transitory lease
    // passes "mesi: dal" as the text after the term, the student lease as the caption of the
    // start; with 18 typed, both lines read "18 mesi: dal". Pass the words through one argument
    // only, or they appear twice.
    return {
        withAfter(edit("txtDurataCon", "Durata contratto:", "contratto"), afterTerm),
        besides(firstDay(beforeStart)),
        besides(lastDay()),
    };
}

QList<FieldDef> transitoryFields() {
    // Unlike the residential lease, this one has no extension term (txtDurataPro), puts the term
    // and its dates on one line, and asks for the tenant's document and the reasons for the short
    // let before the viewing terms.
    return parties() + QList<FieldDef>{cohabitants()} + property(true) + monthsFromTo("mesi: dal", "") +
           rentAndDeposit() +
           QList<FieldDef>{
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtEsigenze", "Esigenze per transitorietà:", "contratto"),
           } +
           viewingStateAgreements() + signing();
}

QList<FieldDef> freeLoanFields() {
    QList<FieldDef> premises = property(true);
    // last() is txtCollaudo because property(true) ends with it; with property(false) it would be
    // txtSuperficie, and the wrong field would get this caption. The list is local, so the other
    // kinds keep the shorter caption.
    premises.last().caption = QStringLiteral("Certificato collaudo e certificazione energetica:");
    // A free loan has no rent, so rentAndDeposit() is left out and the daily penalty,
    // txtImpPenale, is the only sum of money asked for.
    return parties("Cognome e nome Comodante:", "Cognome e nome Comodatario:") +
           QList<FieldDef>{cohabitants()} + premises +
           QList<FieldDef>{
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               edit("txtInizioCon", "Data inizio:", "contratto"),
               edit("txtFineCon", "Data fine:", "contratto"),
               edit("txtImpPenale", "Importo penale giornaliera:", "contratto"),
               edit("txtDocumento", "Estremi documento Comodatario:", "contratto"),
           } +
           viewingStateAgreements() + signing();
}

QList<FieldDef> studentFields() {
    // The thousandths tables follow the town in this window.
    QList<FieldDef> premises = property(true);
    // Finds the index by name, so the move below still works if property() gains or reorders
    // fields. It holds premises by reference and searches the list as it stands at each call; the
    // first match wins.
    const auto at = [&premises](const char *name) {
        for (qsizetype i = 0; i < premises.size(); ++i) {
            if (premises[i].name == QLatin1String(name))
                return i;
        }
        // The cast gives both returns the type qsizetype, which a lambda with a deduced return
        // type requires. QList::move() needs valid indexes, so both names looked up below must be
        // in the block; txtTabelle is there only when property() is called with true.
        return qsizetype(-1);
    };
    // Both indexes are worked out before anything moves: txtTabelle is at 9 and txtProvImm at 1,
    // so this is move(9, 2). The tables end up right after the province, and the fields from
    // txtViaImm to txtAccessori, at 2 to 8, shift to 3 to 9.
    premises.move(at("txtTabelle"), at("txtProvImm") + 1);
    // This lease leaves out cohabitants(), so the premises follow the parties directly.
    return parties() + premises + monthsFromTo("", "mesi: dal") + rentAndDeposit() +
           QList<FieldDef>{
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtUniversita", "Università:", "contratto"),
               edit("txtCorso", "Corso:", "contratto"),
           } +
           viewingStateAgreements() + signing();
}

QList<FieldDef> businessFields() {
    // Taken into a local list because two of its fields are changed before it is added at the end.
    QList<FieldDef> terms = viewingStateAgreements();
    // Filled by the import and cleared like the others; the business lease does not speak of them.
    terms[0] = unread(terms[0]);
    // Entry 0 is txtVisitaImm and entry 1 txtStatoImm; entry 2, txtPattuizioni, is left as it is
    // and stays in the document.
    terms[1] = unread(terms[1]);
    // The premises are written out here instead of calling property(): this list has no staircase,
    // floor, rooms or tables, and adds the activity, the VAT number, the register and the chamber
    // of commerce. Fields common to both keep their names, such as txtFoglio, even where the
    // caption says "azienda". A change to property() does not reach this kind.
    return parties() +
           QList<FieldDef>{
               edit("txtAttivita", "Attività imprenditoriale:", "immobile"),
               edit("txtComuneImm", "Comune ubicazione azienda:", "immobile"),
               province("txtProvImm", "immobile", "Provincia ubicazione azienda"),
               edit("txtViaImm", "Via e numero civico:", "immobile"),
               edit("txtCapImm", "CAP:", "immobile"),
               edit("txtPartitaIvaLoc01", "Partita IVA:", "immobile"),
               edit("txtRegistro", "Registro imprese n.", "immobile"),
               edit("txtCamera", "Camera di commercio:", "immobile"),
               edit("txtZona", "Zona attività:", "immobile"),
               edit("txtCodComune", "Codice Comune:", "immobile"),
               edit("txtSezUrb", "Sez. urbana:", "immobile"),
               edit("txtFoglio", "Foglio:", "immobile"),
               edit("txtParticella", "Particella:", "immobile"),
               edit("txtSubalterno", "Subalterno:", "immobile"),
               edit("txtSuperficie", "Superficie:", "immobile"),
               edit("txtImpianti", "Documentazione impianti:", "immobile"),
               edit("txtCollaudo", "Collaudo e cert. energetica:", "immobile"),
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               firstDay("Dal"),
               lastDay(),
           } +
           rentAndDeposit() +
           QList<FieldDef>{
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtContratti", "Contratti esclusi:", "contratto"),
           } +
           terms + signing();
}

// The non-residential window's fields; the minor premises share them.
QList<FieldDef> otherUseFields(const QString &initialUse) {
    FieldDef use = edit("txtUtilizzo", "Utilizzo locali:", "utilizzo");
    // Sets the four kinds that share this list apart: con_cantina passes "cantina/soffitta",
    // con_deposito "deposito/magazzino", con_autorimessa its garage wording, and con_diverso {},
    // which is a null QString.
    use.initial = initialUse;
    // The fields from txtImpCanone to txtRateCauzione match rentAndDeposit() one for one, and the
    // viewing arrangements (txtVisitaImm) are left out. Neither shared block is called, so an edit
    // to them has to be repeated here if these four kinds are to follow.
    return parties() + QList<FieldDef>{use} + property(true) +
           QList<FieldDef>{
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               firstDay("Dal"),
               lastDay(),
               edit("txtImpCanone", "Importo intero canone:", "contratto"),
               edit("txtNumRate", "N. rate:", "contratto"),
               edit("txtImpRata", "Importo rata canone:", "contratto"),
               edit("txtScadeRata", "Scadenza rata:", "contratto"),
               edit("txtCriteri", "Criteri per calcolo canone:", "contratto"),
               edit("txtPagamento", "Modalità di pagamento:", "contratto"),
               edit("txtImpCauzione", "Importo cauzione:", "contratto"),
               withAfter(edit("txtRateCauzione", "pari a n.", "contratto"), "rate canone."),
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtStatoImm", "Stato dell'immobile:", "contratto"),
               edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
           } +
           signing();
}

QList<FieldDef> touristFields() {
    // The term is counted in days, as the text "giorni." after it shows, and the rent is a single
    // amount with no instalments, so the rent block is replaced by a shorter list that adds the
    // tenant's expenses (txtSpese).
    return parties() + QList<FieldDef>{edit("txtConviventi", "Persone ospitate:", "utilizzo")} +
           property(true) +
           QList<FieldDef>{
               withAfter(edit("txtDurataCon", "Durata contratto:", "contratto"), "giorni."),
               edit("txtInizioCon", "Data inizio:", "contratto"),
               edit("txtFineCon", "Data fine:", "contratto"),
               edit("txtImpCanone", "Importo canone:", "contratto"),
               edit("txtSpese", "Spese a carico del Conduttore:", "contratto"),
               edit("txtPagamento", "Modalità di pagamento:", "contratto"),
               edit("txtImpCauzione", "Importo cauzione:", "contratto"),
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtVisitaImm", "Modalità di visita all'immobile:", "contratto"),
               edit("txtStatoImm", "Stato dell'immobile:", "contratto"),
               edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
           } +
           signing();
}

// The registered lease that the termination and the handover report recite.
QList<FieldDef> registeredLease() {
    // txtImpCanone has to stay last, because handoverFields() takes last() to be the rent. The
    // names are those of the lease windows, but here the dates are limited to ten characters and
    // the rent is asked for as a yearly amount.
    return {
        edit("txtDataStipula", "Data stipula:", "contratto", 10),
        edit("txtUfficioTer", "Ufficio territoriale:", "contratto"),
        edit("txtDataReg", "Data registrazione:", "contratto", 10),
        edit("txtDurataCon", "Durata contratto:", "contratto"),
        edit("txtInizioCon", "Data inizio:", "contratto", 10),
        edit("txtFineCon", "Data fine:", "contratto", 10),
        edit("txtImpCanone", "Importo canone annuo:", "contratto"),
    };
}

QList<FieldDef> terminationFields() {
    // registeredLease() goes in unchanged, so the termination, unlike the handover report, does
    // read the rent.
    return parties() + property(false) + registeredLease() +
           QList<FieldDef>{
               edit("txtModoRiconsegna", "Modalità riconsegna immobile:", "contratto"),
               edit("txtDataRiconsegna", "Data riconsegna:", "contratto", 10),
               edit("txtCodContratto", "Codice contratto:", "contratto"),
               edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
           } +
           signing();
}

QList<FieldDef> handoverFields() {
    // The report recites the registered lease but not its rent.
    QList<FieldDef> lease = registeredLease();
    // last() is txtImpCanone, the closing field of registeredLease(). Only this local copy is
    // marked, so the termination is not affected.
    lease.last() = unread(lease.last());
    return parties() + property(false) + lease +
           QList<FieldDef>{
               edit("txtChiavi", "Chiavi riconsegnate:", "contratto"),
               edit("txtImpCauzione", "Importo cauzione:", "contratto"),
               edit("txtCodContratto", "Codice contratto:", "contratto"),
               edit("txtTestimoni", "Testimoni:", "contratto"),
           } +
           signing();
}

// The tenant's pre-emption rights, on sale and on a new lease.
QList<OptionDef> preemption() {
    // The values are positional and must follow the order in which OptionDef declares its members.
    // The last two are the alternative wordings, "concede" and "non concede", so each has to fit
    // the same place in the sentence.
    return {
        {QStringLiteral("chkPrelaVendita"), QStringLiteral("Prelazione al Conduttore per vendita"),
         QStringLiteral("memPrelaVendita"), QStringLiteral("concede"), QStringLiteral("non concede")},
        {QStringLiteral("chkPrelaLocazione"), QStringLiteral("Prelazione al Conduttore per locazione"),
         QStringLiteral("memPrelaLocazione"), QStringLiteral("concede"), QStringLiteral("non concede")},
    };
}

// The ISTAT update of the residential lease.
OptionDef istat() {
    // Both wordings begin with a full stop because each one closes the sentence before it: the
    // long one ends it and adds the yearly update, the short one only ends it. The text in front
    // must therefore not bring a full stop of its own.
    return {QStringLiteral("chkIstat"), QStringLiteral("Adeguamento canone a indice Istat"),
            QStringLiteral("memIstat"),
            QStringLiteral(
                ". Il canone sarà aggiornato annualmente nella misura contrattata, che comunque non potrà "
                "superare il 75% della variazione Istat."),
            QStringLiteral(".")};
}

// The wordings are plural verbs, "comportano" and "non comportano", so the sentence around them
// needs a plural subject. Only con_diverso takes this option, placed ahead of the pre-emption
// rights.
OptionDef publicContact() {
    return {QStringLiteral("chkPubblico"), QStringLiteral("Contatti diretti con il pubblico"),
            QStringLiteral("memPubblico"), QStringLiteral("comportano"), QStringLiteral("non comportano")};
}

// Shared by the cellar and the storage rows, which also use the same template. makeKinds() copies
// it, so kinds() must not be called from the initialiser of a static in another source file, where
// this string might not be constructed yet.
const QString kCrossOut = QStringLiteral("(cancellare la voce che non interessa)");

// One row per kind, in the menu's order.
QList<KindDef> makeKinds() {
    // Designated initialisers must follow the order in which KindDef declares its members, and a
    // member left out takes its default. Each row with documentImport has a txtDocumento field in
    // its list, and no other row has one, so keep the two together. The garage row's "(*)" hint
    // refers to its termsFootnote, so those two change together as well.
    return {
        {.key = "con_abitativo",
         .menuKey = "abitativo",
         .link = "lnkAbitativo",
         .linkText = "Contratto di locazione ad uso abitativo.",
         .windowClass = "TfrmCon_Abitativo",
         .instance = "frmCon_Abitativo",
         .heading = "CONTRATTO DI LOCAZIONE AD USO ABITATIVO",
         .file = "Contratto_locazione_uso_abitativo.rtf",
         .templateName = "residential",
         .options = QList<OptionDef>{istat()} + preemption(),
         .fields = residentialFields()},
        {.key = "con_transitorio",
         .menuKey = "transitorio",
         .link = "lnkTransitorio",
         .linkText = "Contratto di locazione ad uso abitativo di natura transitoria.",
         .windowClass = "TfrmCon_Transitorio",
         .instance = "frmCon_Transitorio",
         .heading = "CONTRATTO DI LOCAZIONE AD USO ABITATIVO DI NATURA TRANSITORIA",
         .file = "Contratto_locazione_uso_abitativo_transitorio.rtf",
         .templateName = "transitory",
         .documentImport = true,
         .fields = transitoryFields()},
        {.key = "con_cedolare",
         .menuKey = "cedolare",
         .link = "lnkCedolare",
         .linkText =
             "Contratto di locazione ad uso abitativo con esercizio dell'opzione per la cedolare secca.",
         .windowClass = "TfrmCon_Cedolare",
         .instance = "frmCon_Cedolare",
         .heading =
             "CONTRATTO DI LOCAZIONE AD USO ABITATIVO CON L'ESERCIZIO DELL'OPZIONE PER LA CEDOLARE SECCA",
         .file = "Contratto_locazione_abitativo_con_cedolare_secca.rtf",
         .templateName = "flat-rate-tax",
         .options = preemption(),
         .fields = residentialFields()},
        {.key = "con_concordato",
         .menuKey = "concordato",
         .link = "lnkConcordato",
         .linkText = "Contratto di locazione ad uso abitativo a canone concordato.",
         .windowClass = "TfrmCon_Concordato",
         .instance = "frmCon_Concordato",
         .heading = "CONTRATTO DI LOCAZIONE AD USO ABITATIVO A CANONE CONCORDATO",
         .file = "Contratto_locazione_uso_abitativo_canone_concordato.rtf",
         .templateName = "agreed-rent",
         .fields = agreedRentFields()},
        {.key = "con_comodato",
         .menuKey = "comodato",
         .link = "lnkComodato",
         .linkText = "Contratto di comodato gratuito di immobile ad uso abitativo.",
         .windowClass = "TfrmCon_Comodato",
         .instance = "frmCon_Comodato",
         .heading = "CONTRATTO DI COMODATO GRATUITO DI IMMOBILE AD USO ABITATIVO",
         .file = "Contratto_comodato_gratuito_immobile_uso_abitativo.rtf",
         .templateName = "free-loan",
         .documentImport = true,
         .landlordTitle = "Comodante",
         .tenantTitle = "Comodatario",
         .fields = freeLoanFields()},
        {.key = "con_studenti",
         .menuKey = "studenti",
         .link = "lnkStudenti",
         .linkText = "Contratto di locazione per le esigenze abitative degli studenti universitari.",
         .windowClass = "TfrmCon_Studenti",
         .instance = "frmCon_Studenti",
         .heading = "CONTRATTO DI LOCAZIONE PER LE ESIGENZE ABITATIVE DEGLI STUDENTI UNIVERSITARI",
         .file = "Contratto_locazione_studenti_universitari.rtf",
         .templateName = "students",
         .documentImport = true,
         .fields = studentFields()},
        {.key = "con_azienda",
         .menuKey = "azienda",
         .link = "lnkAzienda",
         .linkText = "Contratto di locazione di azienda.",
         .windowClass = "TfrmCon_Azienda",
         .instance = "frmCon_Azienda",
         .heading = "CONTRATTO DI LOCAZIONE DI AZIENDA",
         .file = "Contratto_locazione_azienda.rtf",
         .templateName = "business",
         .documentImport = true,
         .premisesTitle = "Azienda",
         .fields = businessFields()},
        {.key = "con_turistico",
         .menuKey = "turistico",
         .link = "lnkTuristico",
         .linkText = "Contratto di locazione di immobile ad uso turistico.",
         .windowClass = "TfrmCon_Turistico",
         .instance = "frmCon_Turistico",
         .heading = "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO TURISTICO",
         .file = "Contratto_locazione_uso_turistico.rtf",
         .templateName = "tourist",
         .documentImport = true,
         .fields = touristFields()},
        {.key = "con_diverso",
         .menuKey = "diverso",
         .link = "lnkDiverso",
         .linkText = "Contratto di locazione ad uso diverso dall'abitativo.",
         .windowClass = "TfrmCon_Diverso",
         .instance = "frmCon_Diverso",
         .heading = "CONTRATTO DI LOCAZIONE AD USO DIVERSO DALL'ABITATIVO",
         .file = "Contratto_locazione_non_abitativo.rtf",
         .templateName = "nonresidential",
         .documentImport = true,
         .options = QList<OptionDef>{publicContact()} + preemption(),
         .fields = otherUseFields({})},
        {.key = "con_cantina",
         .menuKey = "cantina",
         .link = "lnkCantina",
         .linkText = "Contratto di locazione di immobile ad uso cantina/soffitta.",
         .windowClass = "TfrmCon_Cantina",
         .instance = "frmCon_Cantina",
         .heading = "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO CANTINA/SOFFITTA",
         .file = "Contratto_locazione_cantina_o_soffitta.rtf",
         .templateName = "cellar-or-storage",
         .documentImport = true,
         .useHint = kCrossOut,
         .fields = otherUseFields(QStringLiteral("cantina/soffitta"))},
        {.key = "con_deposito",
         .menuKey = "deposito",
         .link = "lnkDeposito",
         .linkText = "Contratto di locazione di immobile ad uso deposito/magazzino.",
         .windowClass = "TfrmCon_Deposito",
         .instance = "frmCon_Deposito",
         .heading = "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO DEPOSITO/MAGAZZINO",
         .file = "Contratto_locazione_deposito_o_magazzino.rtf",
         .templateName = "cellar-or-storage",
         .documentImport = true,
         .useHint = kCrossOut,
         .fields = otherUseFields(QStringLiteral("deposito/magazzino"))},
        {.key = "con_autorimessa",
         .menuKey = "autorimessa",
         .link = "lnkAutorimessa",
         .linkText = "Contratto di locazione di immobile ad uso autorimessa privata/box/posto auto.",
         .windowClass = "TfrmCon_Autorimessa",
         .instance = "frmCon_Autorimessa",
         .heading = "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO AUTORIMESSA PRIVATA/BOX/POSTO AUTO",
         .file = "Contratto_locazione_autorimessa_privata_box_o_posto_auto.rtf",
         .templateName = "garage",
         .documentImport = true,
         .useHint = "(*)",
         .termsFootnote = "(*) Cancellare le voci che non interessano.",
         .fields = otherUseFields(QStringLiteral("autorimessa privata/box/posto auto"))},
        {.key = "con_risoluzione",
         .menuKey = "risoluzione",
         .link = "lnkRisoluzione",
         .linkText = "Risoluzione consensuale del contratto di locazione tra Locatore e Conduttore.",
         .windowClass = "TfrmCon_Risoluzione",
         .instance = "frmCon_Risoluzione",
         .heading = "RISOLUZIONE CONSENSUALE DI CONTRATTO DI LOCAZIONE",
         .file = "Risoluzione_consensuale_contratto_locazione.rtf",
         .templateName = "termination",
         .confirm = "Questa procedura esporterà la risoluzione consensuale del contratto di locazione in un "
                    "documento in formato RTF.\r\n\r\nSi conferma la creazione del file?",
         .done = "Il file della risoluzione consensuale del contratto di locazione è stato creato con "
                 "successo.\r\n\r\nSi vuole aprire il documento?",
         .fields = terminationFields()},
        // Its menu entry keeps the name lnkStraniero.
        {.key = "con_riconsegna",
         .menuKey = "riconsegna",
         .link = "lnkStraniero",
         .linkText = "Verbale di riconsegna dell'immobile locato.",
         .windowClass = "TfrmCon_Riconsegna",
         .instance = "frmCon_Riconsegna",
         .heading = "VERBALE DI RICONSEGNA DELL'IMMOBILE LOCATO",
         .file = "Verbale_riconsegna_immobile_locato.rtf",
         .templateName = "handover",
         .confirm =
             "Questa procedura esporterà il verbale di riconsegna dell'immobile locato in un documento "
             "in formato RTF.\r\n\r\nSi conferma la creazione del file?",
         .done = "Il file del verbale di riconsegna dell'immobile locato è stato creato con "
                 "successo.\r\n\r\nSi vuole aprire il documento?",
         .fields = handoverFields()},
    };
}

} // namespace

// Returns the same list at every call, by reference, so the address of a row remains valid for as
// long as the table exists.
const QList<KindDef> &kinds() {
    // A function-local static is built once, on the first call, and C++ makes threads that arrive
    // meanwhile wait until it is finished.
    static const QList<KindDef> table = makeKinds();
    return table;
}

} // namespace Contracts

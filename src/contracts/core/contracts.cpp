/*
 * Finds contract kinds by key and turns their templates into documents. The export window passes
 * its key to dispatchFor, takes the segments of the row it gets back and gives them to compose
 * along with a lookup that answers control names with text. controlsRead goes through the same
 * segments without filling them, to tell which controls a template depends on. The province codes
 * and the help texts are fixed data shared by the windows.
 */
#include "contracts/core/contracts.h"

#include "common/composition.h"
#include "common/text.h"
#include "contracts/core/documents.h"

namespace Contracts {

// Returns a reference, so Documents::segments has to hand back a list that it keeps; a temporary
// would be gone before the caller could read it.
const QStringList &KindDef::segments() const {
    return Documents::segments(templateName);
}

// Compares exactly and stops at the first match, so keys must be unique for every row to be
// reachable. The pointer leads into the list behind kinds(): the caller does not own it and must
// check it for null.
const KindDef *findKind(QStringView key) {
    for (const KindDef &k : kinds()) {
        if (k.key == key)
            return &k;
    }
    return nullptr;
}

// Spaces around the key do not matter but its case does: " con_diverso " finds the row whose key
// is "con_diverso", while "Con_diverso" gives null.
const KindDef *dispatchFor(QStringView callerKey) {
    return findKind(Text::trim(callerKey));
}

// Split once, on the first call, and then shared by every drop-down. The pieces of the literal are
// joined before the split, so each piece but the last must end with a space: without it "BT" and
// "BZ" would become a single entry "BTBZ". The list keeps the order written here.
const QStringList &provinces() {
    static const QStringList codes = QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT "
                                                    "BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC "
                                                    "FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU "
                                                    "MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA "
                                                    "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM "
                                                    "RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS "
                                                    "TV UD VA VB VC VE VI VR VT VV")
                                         .split(u' ');
    return codes;
}

// Segments are added in list order, which is the order of the text in the document. An empty list
// gives a document with no segments added.
Rtf::Document compose(const QStringList &segments, const Lookup &value) {
    Rtf::Document doc;
    for (const QString &segment : segments)
        doc.addSegment(segment, value);
    return doc;
}

// Parsing splits a segment into fixed text and names, and only the names count. Two segments that
// read A and B, then B and C, give A, B, C: a repeated name keeps its first position. Names are
// compared exactly, so a different case would count as another control.
QStringList controlsRead(const QStringList &segments) {
    QStringList names;
    for (const QString &segment : segments) {
        for (const Composition::Run &run : Composition::parse(segment, Composition::kDocument)) {
            if (run.isName && !names.contains(run.text))
                names.append(run.text);
        }
    }
    return names;
}

QString helpTitle() {
    return QStringLiteral("Contratti di locazione.");
}

// Each list entry is one paragraph, and the join puts a blank line between neighbours but none at
// the end. Text for a further contract goes in as an entry of its own, without line breaks. Long
// paragraphs are several literals side by side, so the space between two words has to stand inside
// one of them. One paragraph speaks for garages, parking spaces, cellars, attics and stores
// together.
QString helpText() {
    const QStringList paragraphs{
        QStringLiteral(
            "L'ambiente Contratti di locazione raccoglie i testi dei contratti di locazione previsti dalla "
            "legge, pronti per essere compilati con i dati importati dall'archivio degli immobili e da "
            "quello "
            "dei conduttori: le generalità delle parti, i dati catastali e le condizioni dell'accordo e, in "
            "quasi tutti, la durata, le scadenze dei pagamenti, il preavviso, la successione e il deposito "
            "cauzionale."),
        QStringLiteral("• Contratto di locazione ad uso abitativo: l'immobile serve esclusivamente da "
                       "abitazione del Conduttore e delle persone con lui conviventi; la durata è di quattro "
                       "anni, rinnovabile per altri quattro alla prima scadenza."),
        QStringLiteral("• Contratto di locazione ad uso abitativo di natura transitoria: dura non meno di un "
                       "mese e non più di diciotto; può cessare senza preavviso quando il Locatore dimostra "
                       "che l'evento transitorio si è verificato."),
        QStringLiteral(
            "• Contratto di locazione con opzione per la cedolare secca: articolo 3 del decreto "
            "legislativo 14 marzo 2011, n. 23; la cedolare secca sostituisce l'imposta sul reddito "
            "e le relative addizionali, oltre alle imposte di registro e di bollo del contratto."),
        QStringLiteral(
            "• Contratto di locazione a canone concordato: legge 431/1998; gli accordi locali tra "
            "le associazioni dei proprietari e degli inquilini fissano i criteri e il canone in euro "
            "al metro quadrato, tra un minimo e un massimo per zona, moltiplicato per la superficie; "
            "il reddito imponibile del Locatore è ridotto del 30%."),
        QStringLiteral("• Contratto di comodato gratuito: scrittura privata per concedere gratuitamente "
                       "l'uso di un'abitazione, per esempio a un parente; deve indicare la durata e la data "
                       "di scadenza; articolo 1803 del Codice civile."),
        QStringLiteral(
            "• Contratto per studenti universitari: di natura transitoria, dura non meno di un mese "
            "e non più di trentasei; il Conduttore può recedere per gravi motivi con un preavviso "
            "di almeno tre mesi dato con lettera raccomandata."),
        QStringLiteral(
            "• Contratto di locazione di azienda: i beni dell'azienda, le condizioni della sua "
            "gestione, la ripartizione delle spese e la sorte dei crediti e dei debiti; il Locatore "
            "si impegna a non fare concorrenza nella stessa zona per tutta la durata."),
        QStringLiteral("• Contratto di locazione ad uso turistico: dura al massimo trenta giorni; indica il "
                       "Conduttore e ogni persona ospitata e stabilisce chi paga luce, acqua, gas e spese "
                       "condominiali."),
        QStringLiteral(
            "• Contratto di locazione ad uso diverso dall'abitativo: può essere risolto prima della "
            "scadenza; il canone può essere aggiornato ogni anno secondo l'indice ISTAT dei prezzi "
            "al consumo per le famiglie di operai e impiegati; va indicato l'uso che il Conduttore "
            "farà dei locali."),
        QStringLiteral("• Contratti di locazione di autorimessa, posto auto, cantina, soffitta, deposito e "
                       "magazzino: il Conduttore paga gli oneri accessori dei locali e non può tenervi "
                       "materiali esplosivi, infiammabili o comunque pericolosi."),
        QStringLiteral("• Risoluzione consensuale: Locatore e Conduttore si accordano per sciogliere il "
                       "contratto prima della scadenza senza penali per nessuna delle due parti."),
        QStringLiteral("• Verbale di riconsegna: si usa alla fine della locazione, quando il Conduttore "
                       "restituisce le chiavi e i locali vengono esaminati per accertare eventuali danni."),
        QStringLiteral(
            "I pulsanti di importazione compilano i campi con i dati dell'archivio degli immobili "
            "e, in alcuni contratti, di quello dei conduttori; il contratto viene poi esportato in "
            "un documento in formato RTF, modificabile con qualsiasi programma di videoscrittura "
            "prima della stampa."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace Contracts

/*
 * Composes the texts of a printed document from one constant table of patterns. compose walks the
 * table in order, applies keeps the lines meant for the archive's kind and the chosen layout, and
 * runsOf fills each pattern from the document's controls and cuts it into formatted runs. Nothing
 * is kept between calls, so the result depends on the document and the layout alone.
 */
#include "receipts_notices/core/printtexts.h"

#include "common/composition.h"
#include "common/text.h"

#include <array>

namespace PrintTexts {

namespace {

using enum Format;

// A kind flag joined to a layout flag limits a line to one kind in one layout: kReceipts | kSingle
// is 1 | 4 = 5, which applies takes apart again.
constexpr unsigned kReceiptSingle = kReceipts | kSingle;
constexpr unsigned kReceiptDouble = kReceipts | kDouble;
constexpr unsigned kNoticeSingle = kNotices | kSingle;
constexpr unsigned kNoticeDouble = kNotices | kDouble;

// An object name may occur in several entries, as titTitoli01 does, but their flags exclude one
// another, so one kind and layout gets each object at most once. Keep this when adding a line,
// because compose does not look for duplicates. An entry without a fourth value has only = 0 and
// appears in both kinds and layouts.
const std::array kLines = std::to_array<Line>({
    {"txtNumRic", Bold, "Ricevuta d'affitto n. {txtNumRic}", kReceipts},
    {"txtNumAvv", Bold, "Avviso di pagamento n. {txtNumAvv}", kNotices},
    {"txtData", Bold, "Data emissione:  {txtData}"},
    {"txtBollo", Plain, "{txtBollo}"},
    {"titContratto", Bold, "CONTRATTO DI LOCAZIONE"},
    {"titUfficioTer", Bold, "Ufficio territoriale:"},
    {"titDataStipula", Bold, "Data stipula:"},
    {"titDataReg", Bold, "Data registrazione:"},
    {"titCodContratto", Bold, "Codice identificativo del contratto:"},
    {"titDurataCon", Bold, "Durata contratto:"},
    {"txtUfficioTer", Plain, "{txtUfficioTer}"},
    {"txtDataStipula", Plain, "{txtDataStipula}"},
    {"txtDataReg", Plain, "{txtDataReg}"},
    {"txtCodContratto", Plain, "{txtCodContratto}"},
    {"txtDurataCon", Plain, "{txtDurataCon}"},
    {"titDescImmobile", Bold, "UNITA' IMMOBILIARE LOCATA"},
    {"titImmobile", Bold, "Descrizione immobile:"},
    {"titLocatore", Bold, "Locatore:"},
    {"titConduttore", Bold, "Conduttore:"},
    {"titNote", Bold, "Note:"},
    {"txtImmobile", Plain, "{txtImmobile}"},
    {"txtLocatore", Plain, "{txtCognomeLoc01} {txtNomeLoc01}"},
    {"txtCodFiscLoc01", Plain, "C.F.  {txtCodFiscLoc01}"},
    {"txtConduttore", Plain, "{txtCognomeCon01} {txtNomeCon01}"},
    {"txtCodFiscCon01", Plain, "C.F.  {txtCodFiscCon01}"},
    {"txtNote", Plain, "{txtNote}"},
    // The declaration: two lines, split at another word when two copies share a page.
    {"titTitoli01", Italic,
     "Con la presente, in riferimento al contratto di locazione di cui sopra, il Locatore dichiara di aver "
     "ricevuto dal Conduttore",
     kReceiptSingle},
    {"titTitoli01", Italic,
     "Con la presente, in riferimento al contratto di locazione di cui sopra, si comunica al Conduttore che",
     kNoticeSingle},
    {"titTitoli01", Italic,
     "Con la presente, in riferimento al contratto di locazione di cui sopra, il Locatore dichiara di aver",
     kReceiptDouble},
    {"titTitoli01", Italic,
     "Con la presente, in riferimento al contratto di locazione di cui sopra, si comunica al", kNoticeDouble},
    {"titTitoli02", Italic, "la somma di", kReceiptSingle},
    {"titTitoli02", ItalicBoldValues, "il giorno {txtScadeRata} scade la rata dell'importo di",
     kNoticeSingle},
    {"titTitoli02", Italic, "ricevuto dal Conduttore la somma di", kReceiptDouble},
    {"titTitoli02", ItalicBoldValues, "Conduttore che il giorno {txtScadeRata} scade la rata dell'importo di",
     kNoticeDouble},
    {"txtTotRicevuta", Bold, "€  {txtTotRicevuta}   dicasi euro   {txtImpLettere}/{txtCents}", kReceipts},
    {"txtTotAvviso", Bold, "€  {txtTotAvviso}   dicasi euro   {txtImpLettere}/{txtCents}", kNotices},
    {"titTitoli03", Italic, "a pagamento dei seguenti titoli:"},
    {"txtCausale", Bold, "Causale:"},
    {"txtImporto", Bold, "Importo:"},
    {"txtCausale01", Plain, "{txtCausale01}"},
    {"txtCausale02", Plain, "{txtCausale02}"},
    {"txtCausale03", Plain, "{txtCausale03}"},
    {"txtCausale04", Plain, "{txtCausale04}"},
    {"txtCausale05", Plain, "{txtCausale05}"},
    {"txtCausale06", Plain, "{txtCausale06}"},
    {"txtCausale07", Plain, "{txtCausale07}"},
    {"txtCausale08", Plain, "{txtCausale08}"},
    {"txtImporto01", Plain, "{txtImporto01}"},
    {"txtImporto02", Plain, "{txtImporto02}"},
    {"txtImporto03", Plain, "{txtImporto03}"},
    {"txtImporto04", Plain, "{txtImporto04}"},
    {"txtImporto05", Plain, "{txtImporto05}"},
    {"txtImporto06", Plain, "{txtImporto06}"},
    {"txtImporto07", Plain, "{txtImporto07}"},
    {"txtImporto08", Plain, "{txtImporto08}"},
    {"titQuietanza", Bold, "Firma per quietanza:", kReceipts},
    {"titQuietanza", Bold, "Firma del Locatore:", kNotices},
    {"titTotImporti", Bold, "Totale importi:"},
    {"titPercIstat", Bold, "Perc. ISTAT su affitto:"},
    {"titIstat", Bold, "Totale ISTAT:"},
    {"titTotale", Bold, "TOTALE:"},
    {"txtTotImporti", Plain, "{txtTotImporti}"},
    {"txtPercIstat", Plain, "{txtPercIstat}%"},
    {"txtIstat", Plain, "{txtIstat}"},
    {"txtTotale", Bold, "{txtTotRicevuta} ", kReceipts},
    {"txtTotale", Bold, "{txtTotAvviso} ", kNotices},
    {"titPrivacy01", Italic,
     "I dati personali del Conduttore saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
     "l'erogazione del servizio e non saranno forniti a terzi",
     kSingle},
    {"titPrivacy02", Italic, "o utilizzati per l'invio di pubblicità.", kReceiptSingle},
    {"titPrivacy02", Italic,
     "o utilizzati per l'invio di pubblicità. Il presente documento costituisce quietanza di pagamento nel "
     "momento in cui il Conduttore versa le somme dovute.",
     kNoticeSingle},
});

// The kind flags and the layout flags are tested apart, and an empty group sets no limit. For a
// notice in the double layout the bits are 2 and 8: a line marked kNotices | kDouble (10) passes,
// one marked kNotices | kSingle (6) fails on the layout, and an unmarked line (0) passes.
bool applies(const Line &line, const YearArchive &archive, Layout layout) {
    const unsigned kinds = line.only & (kReceipts | kNotices);
    const unsigned layouts = line.only & (kSingle | kDouble);
    // The kind is read from the archive the document belongs to, so no separate kind argument can
    // disagree with it.
    const unsigned kindBit = hasDueDate(archive) ? kNotices : kReceipts;
    const unsigned layoutBit = layout == Layout::Double ? kDouble : kSingle;
    return (!kinds || (kinds & kindBit)) && (!layouts || (layouts & layoutBit));
}

// The pattern as runs: literal text in the line's format, each value in its own; runs of
// the same format are joined, so a value differing from its words stays a run of its own.
QList<Run> runsOf(const Line &line, const Document &shown) {
    const bool italic = line.format == Italic || line.format == ItalicBoldValues;
    const bool bold = line.format == Bold;
    QList<Run> out;
    for (const Composition::Run &part : Composition::parse(QString::fromUtf8(line.pattern))) {
        Run run{part.text, bold, italic};
        if (part.isName) {
            // Only the value is trimmed. Spaces written in the pattern stay, such as the two after
            // "C.F.".
            run.text = Text::trim(shown.value(part.text));
            // With ItalicBoldValues the value alone turns bold, so "il giorno {txtScadeRata} scade
            // la rata dell'importo di" gives three runs: italic, bold italic, italic.
            run.bold = bold || line.format == ItalicBoldValues;
        }
        // In a Bold line such as "Data emissione:  {txtData}" words and value share one format and
        // end up as a single run. The empty test has to come first, because last() needs an
        // element.
        if (!out.isEmpty() && out.last().bold == run.bold && out.last().italic == run.italic)
            out.last().text += run.text;
        else
            out.append(run);
    }
    return out;
}

} // namespace

QString ObjectText::plain() const {
    QString out;
    for (const Run &p : runs)
        out += p.text;
    return out;
}

std::span<const Line> lines() {
    return kLines;
}

// shown.archive must be set, as it is dereferenced for every line. In the double layout the whole
// set of objects suffixed _A comes first, followed by the same set suffixed _B.
QList<ObjectText> compose(const Document &shown, Layout layout) {
    QList<ObjectText> out;
    for (const Line &line : kLines) {
        if (applies(line, *shown.archive, layout))
            out.append({QString::fromUtf8(line.object), line.format != Plain, runsOf(line, shown)});
    }
    if (layout == Layout::Single)
        return out;

    // Two copies carry the same texts.
    QList<ObjectText> copies;
    for (const QString &suffix : {QStringLiteral("_A"), QStringLiteral("_B")}) {
        // o has to be a copy: through a reference the second pass would add its suffix to names
        // already changed, giving "titNote_A_B".
        for (ObjectText o : out) {
            o.object += suffix;
            copies.append(o);
        }
    }
    return copies;
}

} // namespace PrintTexts

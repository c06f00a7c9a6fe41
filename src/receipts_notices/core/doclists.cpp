/*
 * Describes, as data, how receipts and payment notices are searched, listed, summed, exported and
 * charted. Compile-time tables hold the criteria, the line layouts and the export columns;
 * receiptList() and noticeList() each combine their tables with the window texts into one Kind,
 * built on first use. listKind() leads from a YearArchive to the matching Kind, so callers need
 * not know which of the two they hold. Field names appear here as plain text, bare in the criteria
 * and in braces inside the patterns, and must match the record layouts.
 */
#include "receipts_notices/core/doclists.h"

#include "common/messages.h"
#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/records.h"

#include <array>

namespace {

using DocumentList::Kind;
using DocumentList::SummaryTexts;

// The criteria in their Return order; the number criterion differs by kind.
constexpr std::array<ArchiveSearch::Criterion, 10> criteria(const char *numberEdit, const char *numberCaption,
                                                            const char *numberField) {
    // Each row holds an edit control, its caption, the record field searched and an "effCampo"
    // name. The numbers in those names do not follow the row order: the third row has 09 and the
    // last has 04. When a row moves, its name has to move with it; renumbering from top to bottom
    // would pair criteria with the wrong names.
    return {{
        {numberEdit, numberCaption, numberField, "effCampo01"},
        {"txtData", "Data emissione (gg/mm/aaaa):", "data", "effCampo02"},
        {"txtImmobile", "Descrizione unità immobiliare locata:", "immobile", "effCampo09"},
        {"txtNote", "Note:", "note", "effCampo10"},
        {"txtCognomeLoc01", "Cognome Locatore:", "cognomeLoc01", "effCampo05"},
        {"txtCodFiscLoc01", "Codice fiscale Locatore:", "codFiscLoc01", "effCampo06"},
        {"txtCognomeCon01", "Cognome Conduttore:", "cognomeCon01", "effCampo07"},
        {"txtCodFiscCon01", "Codice fiscale Conduttore:", "codFiscCon01", "effCampo08"},
        {"txtDataStipula", "Data stipula contratto (gg/mm/aaaa):", "dataStipula", "effCampo03"},
        {"txtCodContratto", "Codice identificativo contratto:", "codContratto", "effCampo04"},
    }};
}

// The field is given bare, "numRic", whereas the line and export patterns below write it as
// "{numRic}".
constexpr auto kReceiptCriteria = criteria("txtNumRic", "RICEVUTA N.", "numRic");
constexpr auto kNoticeCriteria = criteria("txtNumAvv", "AVVISO DI PAGAMENTO N.", "numAvv");

// A column is a leading label, a pattern and a number for its width; 16 is the length of a
// personal Italian tax code. The pattern may mix several fields with fixed text, as in "{numRic}
// del {data}". Only the total, in last place, has 0.
constexpr std::array<LineTable::Column, 5> kReceiptLine{{
    {"Ric. n. ", "{numRic} del {data}", 25},
    {"  ", "{cognomeCon01} {nomeCon01}", 30},
    {"  C.F. ", "{codFiscCon01}", 16},
    {"  ", "{causale01}", 45},
    {"  Tot. € ", "{totRicevuta}", 0},
}};

// Notices have one column more, the due date, whose 10 fits a date such as 31/12/2024. Number,
// tenant and description are narrower than for receipts by 3, 2 and 11, together 16, against the
// 10 plus an eight-character label that the due date adds. Widening one of them makes the whole
// line longer.
constexpr std::array<LineTable::Column, 6> kNoticeLine{{
    {"Avv. n. ", "{numAvv} del {data}", 22},
    {"  ", "{cognomeCon01} {nomeCon01}", 28},
    {"  C.F. ", "{codFiscCon01}", 16},
    {"  ", "{causale01}", 34},
    {"  Scad. ", "{scadeRata}", 10},
    {"  Tot. € ", "{totAvviso}", 0},
}};

// The summed field is the document total, the same one named by chartField below, so the list's
// total and the chart draw on the same figures.
constexpr std::array<DocumentList::SummedField, 1> kReceiptSummed{{{"TOTALE:", "lblTotale", "totRicevuta"}}};
constexpr std::array<DocumentList::SummedField, 1> kNoticeSummed{{{"TOTALE:", "lblTotale", "totAvviso"}}};

// The export columns; receipts and notices differ in the number, column 7, the total and
// the paid flag's heading.
struct ExportVariant {
    // The members are filled by position from the two calls below, and seven of the eight are
    // texts, so swapping two of them still compiles. The order is number, seventh column, total,
    // paid, each caption before its field. Number, seventh and total fields are patterns and need
    // their braces.
    const char *numberCaption;
    const char *numberField;
    const char *seventhCaption;
    const char *seventhField;
    // Used for both width figures of the seventh column.
    int seventhWidth;
    const char *totalCaption;
    const char *totalField;
    // Only the heading varies; the field behind it is "saldata" for notices too.
    const char *paidCaption;
};

// Lays out the 25 columns common to both exports and puts the variant's values into columns 1, 7,
// 24 and 25. Five pairs of description and amount take columns 14 to 23. The count is part of the
// return type, so adding a column means raising it there as well.
constexpr std::array<ExportTable::Column, 25> exportColumns(const ExportVariant &v) {
    using C = ExportTable::Column;
    // The first flag is true for exactly the five amounts and the total, the columns that hold
    // money. The two width figures of a column are not always equal: the contract dates have 180
    // and 150, the amounts 150 and 180, the total 200 and 180. They are separate settings and
    // cannot be merged into one.
    return {{
        C{v.numberCaption, 160, v.numberField, nullptr, false, false, 160},
        C{"Data emissione", 120, "{data}", nullptr, false, false, 120},
        C{"Ufficio territoriale", 250, "{ufficioTer}", nullptr, false, false, 250},
        C{"Data stipula contratto", 180, "{dataStipula}", nullptr, false, false, 150},
        C{"Data registrazione", 180, "{dataReg}", nullptr, false, false, 150},
        C{"Codice ID contratto", 250, "{codContratto}", nullptr, false, false, 250},
        C{v.seventhCaption, v.seventhWidth, v.seventhField, nullptr, false, false, v.seventhWidth},
        C{"Cognome e nome Locatore", 250, "{cognomeLoc01} {nomeLoc01}", nullptr, false, false, 250},
        C{"Codice Fiscale Locatore", 250, "{codFiscLoc01}", nullptr, false, false, 250},
        C{"Cognome e nome Conduttore", 250, "{cognomeCon01} {nomeCon01}", nullptr, false, false, 250},
        C{"Codice Fiscale Conduttore", 250, "{codFiscCon01}", nullptr, false, false, 250},
        C{"Descrizione unità immobiliare", 350, "{immobile}", nullptr, false, false, 350},
        C{"Note", 350, "{note}", nullptr, false, true, 350},
        C{"Causale 1", 250, "{causale01}", nullptr, false, false, 250},
        C{"Importo 1", 150, "{importo01}", nullptr, true, false, 180},
        C{"Causale 2", 250, "{causale02}", nullptr, false, false, 250},
        C{"Importo 2", 150, "{importo02}", nullptr, true, false, 180},
        C{"Causale 3", 250, "{causale03}", nullptr, false, false, 250},
        C{"Importo 3", 150, "{importo03}", nullptr, true, false, 180},
        C{"Causale 4", 250, "{causale04}", nullptr, false, false, 250},
        C{"Importo 4", 150, "{importo04}", nullptr, true, true, 180},
        C{"Causale 5", 250, "{causale05}", nullptr, false, true, 250},
        C{"Importo 5", 150, "{importo05}", nullptr, true, true, 180},
        C{v.totalCaption, 200, v.totalField, nullptr, true, true, 180},
        C{v.paidCaption, 100, "{saldata}", nullptr, false, true, 100},
    }};
}

// The variant is a temporary, but only its pointers to string literals are copied into the table,
// and literals live as long as the program.
constexpr auto kReceiptExport = exportColumns({"Ricevuta n.", "{numRic}", "Durata contratto", "{durataCon}",
                                               250, "TOTALE RICEVUTA", "{totRicevuta}", "Saldata"});
// Column 7 holds the instalment due date here, where receipts show the contract's duration.
constexpr auto kNoticeExport = exportColumns({"Avviso n.", "{numAvv}", "Scadenza rata", "{scadeRata}", 180,
                                              "TOTALE AVVISO", "{totAvviso}", "Saldato"});

// The argument must bring its own article, as in "tutte le ricevute d'affitto", because it lands
// in the middle of a sentence.
QString exportHelp(const QString &documents) {
    // arg() binds to the first literal only, before the additions, so a percent sign in the later
    // paragraphs would not be taken for a placeholder.
    return QStringLiteral(
               "La funzione di esportazione trasferisce %1 di un anno solare in un foglio di lavoro "
               "di Microsoft Excel, che potrà essere aperto con qualsiasi programma in grado di "
               "gestire i file in formato .XLS.")
               .arg(documents) +
           Msg::kParagraphSeparator +
           QStringLiteral(
               "Nella finestra con la griglia delle schede, fare clic sull'icona di Excel: il file "
               ".XLS viene creato immediatamente e una domanda offre di aprirlo.") +
           Msg::kParagraphSeparator +
           QStringLiteral("Una volta aperto, il file potrà essere salvato ovunque con qualsiasi nome.");
}

} // namespace

// Built at the first call and shared from then on, so the reference stays valid for the rest of
// the run and two calls can be compared by address.
const Kind &receiptList() {
    // Members follow their order of declaration in Kind. The three summaries stand in the order
    // annual, monthly, quarterly, the same as for notices, and the third text of each ends in a
    // blank so that the period can follow it. The extension, callerKey, chartTitle and
    // chartHeading repeat values of receiptArchive() and must change together with them.
    static const Kind kind{
        .layout = kReceiptFields,
        .extension = QStringLiteral(".ric"),
        .criteria = kReceiptCriteria,
        .line = kReceiptLine,
        .paidField = "saldata",
        .dateField = "data",
        .summed = kReceiptSummed,
        .chartField = "totRicevuta",
        .searchObjectName = QStringLiteral("frmTrovaRicevute"),
        .searchTitle = QStringLiteral(" Trova ricevute in archivio"),
        .searchReportTitle = QStringLiteral("Riepilogo ricevute d'affitto emesse"),
        .searchCountNoun = QStringLiteral("riepilogo"),
        .callerKey = QStringLiteral("ricevute"),
        .unpaidObjectName = QStringLiteral("frmSospeseRic"),
        .unpaidTitle = QStringLiteral(" Riepilogo ricevute non saldate"),
        .unpaidReportTitle = QStringLiteral("Riepilogo ricevute non saldate"),
        .summaries =
            {
                SummaryTexts{QStringLiteral("frmRiepAnnualeRic"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo annuale ricevute emesse"),
                             QStringLiteral("Ricevute emesse nell'anno "),
                             QStringLiteral("Ricevute emesse nell'anno solare.")},
                SummaryTexts{QStringLiteral("frmRiepMensileRic"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo mensile ricevute emesse"),
                             QStringLiteral("Ricevute emesse nel mese di "),
                             QStringLiteral("Ricevute emesse nel mese.")},
                SummaryTexts{QStringLiteral("frmRiepTrimestraleRic"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo trimestrale ricevute emesse"),
                             QStringLiteral("Ricevute emesse nel trimestre di "),
                             QStringLiteral("Ricevute emesse nel trimestre.")},
            },
        .summaryCountUnit = QStringLiteral("ricevute."),
        .exportColumns = kReceiptExport,
        .exportObjectName = QStringLiteral("frmExpRicevute"),
        .exportTitle = QStringLiteral(" Esporta archivio ricevute d'affitto in Microsoft Excel"),
        .exportFile = QStringLiteral("Ricevute.xls"),
        .exportWorksheet = QStringLiteral("Riepilogo annuale ricevute"),
        .exportHelpTitle = QStringLiteral("Esportazione archivio ricevute d'affitto in Microsoft Excel."),
        .exportHelpText = exportHelp(QStringLiteral("tutte le ricevute d'affitto")),
        .chartTitle = QStringLiteral(" Casalvo 2.0 - Statistiche ricevute emesse"),
        .chartHeading = QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno solare."),
        .chartHeadingPrefix = QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno "),
        .chartExplanation =
            QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun "
                           "mese dell'anno in base alle ricevute emesse."),
    };
    return kind;
}

// Same structure as receiptList(), with the notice tables and wording; the two are separate
// objects that share no entries.
const Kind &noticeList() {
    // paidField and dateField are the same as for receipts, "saldata" and "data", while the total
    // is "totAvviso" in both the summed field and the chart. The extension and the repeated titles
    // must agree with noticeArchive().
    static const Kind kind{
        .layout = kNoticeFields,
        .extension = QStringLiteral(".avv"),
        .criteria = kNoticeCriteria,
        .line = kNoticeLine,
        .paidField = "saldata",
        .dateField = "data",
        .summed = kNoticeSummed,
        .chartField = "totAvviso",
        .searchObjectName = QStringLiteral("frmTrovaAvvisi"),
        .searchTitle = QStringLiteral(" Trova avvisi di pagamento in archivio"),
        .searchReportTitle = QStringLiteral("Riepilogo avvisi di pagamento emessi"),
        .searchCountNoun = QStringLiteral("riepilogo"),
        .callerKey = QStringLiteral("avvisi"),
        .unpaidObjectName = QStringLiteral("frmSospeseAvv"),
        .unpaidTitle = QStringLiteral(" Riepilogo avvisi di pagamento non saldati"),
        .unpaidReportTitle = QStringLiteral("Riepilogo avvisi di pagamento non saldati"),
        .summaries =
            {
                SummaryTexts{QStringLiteral("frmRiepAnnualeAvv"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo annuale avvisi di pagamento emessi"),
                             QStringLiteral("Avvisi di pagamento emessi nell'anno "),
                             QStringLiteral("Avvisi di pagamento emessi nell'anno solare.")},
                SummaryTexts{QStringLiteral("frmRiepMensileAvv"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo mensile avvisi di pagamento emessi"),
                             QStringLiteral("Avvisi di pagamento emessi nel mese di "),
                             QStringLiteral("Avvisi di pagamento emessi nel mese.")},
                SummaryTexts{
                    QStringLiteral("frmRiepTrimestraleAvv"),
                    QStringLiteral(" Casalvo 2.0 - Riepilogo trimestrale avvisi di pagamento emessi"),
                    QStringLiteral("Avvisi di pagamento emessi nel trimestre di "),
                    QStringLiteral("Avvisi di pagamento emessi nel trimestre.")},
            },
        .summaryCountUnit = QStringLiteral("avvisi di pagamento."),
        .exportColumns = kNoticeExport,
        .exportObjectName = QStringLiteral("frmExpAvvisi"),
        .exportTitle = QStringLiteral(" Esporta archivio avvisi di pagamento in Microsoft Excel"),
        .exportFile = QStringLiteral("Avvisi.xls"),
        .exportWorksheet = QStringLiteral("Riepilogo annuale avvisi"),
        .exportHelpTitle = QStringLiteral("Esportazione archivio avvisi di pagamento in Microsoft Excel."),
        .exportHelpText = exportHelp(QStringLiteral("tutti gli avvisi di pagamento")),
        .chartTitle = QStringLiteral(" Casalvo 2.0 - Statistiche avvisi di pagamento emessi"),
        .chartHeading = QStringLiteral("Rappresentazione grafica degli avvisi emessi nell'anno solare."),
        .chartHeadingPrefix = QStringLiteral("Rappresentazione grafica degli avvisi emessi nell'anno "),
        .chartExplanation =
            QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun "
                           "mese dell'anno in base agli avvisi di pagamento emessi."),
    };
    return kind;
}

// The choice rests on the due date control alone: an archive that has it gets the notice list, and
// one without it gets the receipt list. There is no third outcome and no error, so a further kind
// of archive would need its own test here.
const Kind &listKind(const YearArchive &archive) {
    return hasDueDate(archive) ? noticeList() : receiptList();
}

#include "receipts_notices/core/doclists.h"

#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/records.h"

#include <array>

namespace {

using DocumentList::Kind;
using DocumentList::SummaryTexts;

// The criteria in their Return order; the number criterion differs by kind.
constexpr std::array<ArchiveSearch::Criterion, 10> criteria(const char *numberEdit, const char *numberCaption,
                                                            const char *numberField) {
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

constexpr auto kReceiptCriteria = criteria("txtNumRic", "RICEVUTA N.", "numRic");
constexpr auto kNoticeCriteria = criteria("txtNumAvv", "AVVISO DI PAGAMENTO N.", "numAvv");

constexpr std::array<LineTable::Column, 5> kReceiptLine{{
    {"Ric. n. ", "{numRic} del {data}", 25},
    {"  ", "{cognomeCon01} {nomeCon01}", 30},
    {"  C.F. ", "{codFiscCon01}", 16},
    {"  ", "{causale01}", 45},
    {"  Tot. € ", "{totRicevuta}", 0},
}};

constexpr std::array<LineTable::Column, 6> kNoticeLine{{
    {"Avv. n. ", "{numAvv} del {data}", 22},
    {"  ", "{cognomeCon01} {nomeCon01}", 28},
    {"  C.F. ", "{codFiscCon01}", 16},
    {"  ", "{causale01}", 34},
    {"  Scad. ", "{scadeRata}", 10},
    {"  Tot. € ", "{totAvviso}", 0},
}};

constexpr std::array<DocumentList::SummedField, 1> kReceiptSummed{{{"TOTALE:", "lblTotale", "totRicevuta"}}};
constexpr std::array<DocumentList::SummedField, 1> kNoticeSummed{{{"TOTALE:", "lblTotale", "totAvviso"}}};

} // namespace

const Kind &receiptList() {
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
    };
    return kind;
}

const Kind &noticeList() {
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
    };
    return kind;
}

const Kind &listKind(const YearArchive &archive) {
    return hasDueDate(archive) ? noticeList() : receiptList();
}

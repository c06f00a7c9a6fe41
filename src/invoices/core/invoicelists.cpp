/*
 * Gathers, as constant tables and one descriptor, what the shared document lists need to know
 * about invoices. Four tables give the search criteria, the parts of a text line, the summed
 * amounts and the spreadsheet columns; invoiceList() joins them with the record layout, the window
 * titles and the report texts in a DocumentList::Kind. Record fields are referred to by name, as
 * plain strings, so a field renamed in record.h has to be renamed in these tables too. The
 * descriptor is built once and handed out by const reference.
 */
#include "invoices/core/invoicelists.h"

#include "common/messages.h"
#include "invoices/core/record.h"

#include <array>

namespace {

using DocumentList::SummaryTexts;

// In their Return order.
constexpr std::array<ArchiveSearch::Criterion, 10> kCriteria{{
    {"txtNumFatt", "FATTURA N.", "numFatt", "effNumFatt"},
    {"txtData", "Data emissione (gg/mm/aaaa):", "data", "effData"},
    {"txtCliente", "Cognome e nome o ragione sociale Cliente:", "cliente", "effCliente"},
    {"txtViaCliente", "Via e numero civico:", "viaCliente", "effViaCliente"},
    {"txtCittaCliente", "Città:", "cittaCliente", "effCittaCliente"},
    {"txtPagamento", "Pagamento:", "pagamentoFatt", "effPagamento"},
    {"txtIvaCliente", "Partita IVA:", "ivaCliente", "effIvaCliente"},
    {"txtCodFiscCliente", "Codice fiscale:", "codFiscCliente", "effCodFiscCliente"},
    {"txtRiferimenti", "Riferimenti:", "riferimenti", "effRiferimenti"},
    {"txtNote", "Note:", "note", "effNote"},
}};

// A part is a caption, a template and a number. A name in braces stands for a record field and the
// text around it is kept: with numFatt 12 and data 05/03/2024 the first template reads "12 del
// 05/03/2024". The leading blanks of the later captions keep the parts of a line apart.
constexpr std::array<LineTable::Column, 5> kLine{{
    {"Fatt. n. ", "{numFatt} del {data}", 25},
    {"  ", "{cliente}", 35},
    {"  P.I. ", "{ivaCliente}", 11},
    {"  Rif. ", "{riferimenti}", 35},
    {"  Tot. € ", "{totFattura}", 0},
}};

// Caption, name of the label for the sum, and record field to add up. The fields are those of
// kInvoiceTail; totIva is stored there too but is not summed, so there are four entries although
// an invoice stores five amounts.
constexpr std::array<DocumentList::SummedField, 4> kSummed{{
    {"Imponibile:", "lblTotImponibile", "totImponibile"},
    {"Imposta:", "lblTotImposta", "totImposta"},
    {"Esente:", "lblTotEsente", "totEsente"},
    {"TOTALE:", "lblTotale", "totFattura"},
}};

using C = ExportTable::Column;
// The columns in spreadsheet order. The count is written out: a column added without raising 25
// does not compile, while one removed without lowering it leaves a default column at the end. Two
// columns are headed "Città", the first for cittaDitta and the second for cittaCliente, so a
// heading cannot serve as a key. The item rows and the contract data are not among the columns.
constexpr std::array<ExportTable::Column, 25> kExport{{
    C{"Fattura n.", 160, "{numFatt}", nullptr, false, false, 160},
    C{"Data emissione", 120, "{data}", nullptr, false, false, 120},
    C{"Ditta emittente", 250, "{ditta}", nullptr, false, false, 250},
    C{"Città", 250, "{cittaDitta}", nullptr, false, false, 250},
    C{"Partita IVA", 150, "{ivaDitta}", nullptr, false, false, 150},
    C{"Codice fiscale", 150, "{codFiscDitta}", nullptr, false, false, 150},
    C{"Cognome e nome Cliente", 250, "{cliente}", "Cognome e nome o ragione sociale Cliente", false, false,
      250},
    C{"Via e numero civico", 250, "{viaCliente}", nullptr, false, false, 250},
    C{"CAP", 70, "{capCliente}", nullptr, false, false, 100},
    C{"Città", 250, "{cittaCliente}", nullptr, false, false, 250},
    C{"Prov.", 50, "{provCliente}", nullptr, false, false, 50},
    C{"Partita IVA Cliente", 150, "{ivaCliente}", nullptr, false, false, 150},
    C{"Codice fiscale Cliente", 150, "{codFiscCliente}", nullptr, false, false, 150},
    C{"Riferimenti", 250, "{riferimenti}", nullptr, false, false, 250},
    C{"Pagamento", 250, "{pagamentoFatt}", nullptr, false, false, 250},
    C{"Banca d'appoggio", 250, "{banca}", nullptr, false, false, 250},
    C{"IBAN", 250, "{ibanFatt}", nullptr, false, false, 250},
    C{"Totale imponibile", 150, "{totImponibile}", nullptr, true, false, 150},
    C{"% IVA", 100, "{percIva}", nullptr, true, false, 100},
    C{"Totale imposta", 150, "{totImposta}", nullptr, true, true, 150},
    C{"Totale IVA inclusa", 150, "{totIva}", nullptr, true, true, 150},
    C{"Totale esente", 150, "{totEsente}", nullptr, true, true, 150},
    C{"TOTALE FATTURA", 150, "{totFattura}", nullptr, true, true, 150},
    C{"Note", 350, "{note}", nullptr, false, true, 350},
    C{"Saldata", 100, "{saldata}", nullptr, false, true, 100},
}};

} // namespace

// Gives callers the one descriptor by reference. It lives until the program ends, so its address
// may be kept, as InvoiceEditor does when it puts &invoiceList() in its description.
const DocumentList::Kind &invoiceList() {
    // Built on the first call rather than at program start, so the help text joined with
    // Msg::kParagraphSeparator does not hang on the order in which source files are initialised.
    // The designated initialisers must follow the member order of DocumentList::Kind: a member
    // moved there has to move here too. The summaries run year, month, quarter.
    static const DocumentList::Kind kind{
        .layout = kInvoiceFields,
        .extension = QStringLiteral(".fat"),
        .criteria = kCriteria,
        .line = kLine,
        .paidField = "saldata",
        .dateField = "data",
        .summed = kSummed,
        .chartField = "totFattura",
        .searchObjectName = QStringLiteral("frmTrovaFatture"),
        .searchTitle = QStringLiteral(" Trova fatture in archivio"),
        .searchReportTitle = QStringLiteral("Riepilogo fatture d'affitto emesse"),
        .searchCountNoun = QStringLiteral("elenco"),
        .callerKey = QStringLiteral("fatture"),
        .unpaidObjectName = QStringLiteral("frmSospese"),
        .unpaidTitle = QStringLiteral(" Riepilogo fatture non saldate"),
        .unpaidReportTitle = QStringLiteral("Riepilogo fatture non saldate"),
        .summaries =
            {
                SummaryTexts{QStringLiteral("frmRiepAnnuale"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo annuale fatture emesse"),
                             QStringLiteral("Fatture emesse nell'anno "),
                             QStringLiteral("Fatture emesse nell'anno solare.")},
                SummaryTexts{QStringLiteral("frmRiepMensile"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo mensile fatture emesse"),
                             QStringLiteral("Fatture emesse nel mese di "),
                             QStringLiteral("Fatture emesse nel mese.")},
                SummaryTexts{QStringLiteral("frmRiepTrimestrale"),
                             QStringLiteral(" Casalvo 2.0 - Riepilogo trimestrale fatture emesse"),
                             QStringLiteral("Fatture emesse nel trimestre di "),
                             QStringLiteral("Fatture emesse nel trimestre.")},
            },
        .summaryCountUnit = QStringLiteral("fatture."),
        .exportColumns = kExport,
        .exportObjectName = QStringLiteral("frmExpFatture"),
        .exportTitle = QStringLiteral(" Esporta archivio fatture d'affitto in Microsoft Excel"),
        .exportFile = QStringLiteral("Fatture.xls"),
        .exportWorksheet = QStringLiteral("Riepilogo annuale fatture"),
        .exportHelpTitle = QStringLiteral("Esportazione archivio fatture d'affitto in Microsoft Excel."),
        .exportHelpText =
            QStringLiteral(
                "La funzione di esportazione trasferisce tutte le fatture d'affitto di un anno solare "
                "in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
                "programma in grado di gestire i file in formato .XLS.") +
            Msg::kParagraphSeparator +
            QStringLiteral(
                "Nella finestra con la griglia delle schede, fare clic sull'icona di Excel: il file "
                ".XLS viene creato immediatamente e una domanda offre di aprirlo.") +
            Msg::kParagraphSeparator +
            QStringLiteral("Una volta aperto, il file potrà essere salvato ovunque con qualsiasi nome."),
        .chartTitle = QStringLiteral(" Casalvo 2.0 - Statistiche fatture emesse"),
        .chartHeading = QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."),
        .chartHeadingPrefix = QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno "),
        .chartExplanation =
            QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA "
                           "relativi a ciascun mese dell'anno in base alle fatture emesse."),
    };
    return kind;
}

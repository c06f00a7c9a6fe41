/*
 * Describes the yearly invoice archive as one constant YearArchive record, the type that receipts
 * use as well. The record gathers the file extension, the table and field layout, the control
 * names, the required fields with their messages, and the wording of the menu, editor, printing
 * and statistics windows. invoiceArchive() builds it on the first call, taking the tooltips from
 * hints() and the help from receiptArchive(), and hands out the same object from then on. No
 * invoice is read or computed here; this is configuration only.
 */
#include "invoices/core/invoicearchive.h"

#include "invoices/core/record.h"
#include "receipts_notices/core/archives.h"

namespace {

// Pairs control names with tooltip texts. The fixed list covers the toolbar and the single
// buttons; the loop after it adds two entries for every item row, so thirty rows bring sixty more.
// A name has to match the control's object name exactly, capitals included, for the pair to refer
// to it.
QList<QPair<QString, QString>> hints() {
    // Decodes the literals as UTF-8, so an accented letter added to a hint survives as long as the
    // source is saved in that encoding.
    const auto t = [](const char *text) { return QString::fromUtf8(text); };
    QList<QPair<QString, QString>> out{
        {"cmdNuovo", t("Predispone la schermata per l'emissione di una nuova fattura.")},
        {"cmdSalva", t("Salva o aggiorna la fattura corrente.")},
        {"cmdTrova", t("Trova una fattura in archivio.")},
        {"cmdSospese", t("Visualizza il riepilogo delle fatture non saldate.")},
        {"cmdImporta", t("Importa i dati dall'archivio degli immobili.")},
        {"cmdAnteprima", t("Visualizza l'anteprima di stampa della fattura corrente.")},
        {"cmdStampa", t("Stampa la fattura corrente.")},
        {"cmdPDF", t("Esporta la fattura corrente in formato PDF.")},
        {"cmdPrimo", t("Visualizza la prima fattura in archivio.")},
        {"cmdIndietro", t("Visualizza la fattura precedente in archivio.")},
        {"cmdAvanti", t("Visualizza la fattura successiva in archivio.")},
        {"cmdUltimo", t("Visualizza l'ultima fattura in archivio.")},
        {"cmdNumerazione", t("Imposta il numero iniziale per la numerazione delle fatture.")},
        {"cmdEsporta", t("Esporta le fatture in archivio in un file di Microsoft Excel.")},
        {"cmdRiepMensile", t("Visualizza il riepilogo mensile delle fatture emesse.")},
        {"cmdRiepTrimestrale", t("Visualizza il riepilogo trimestrale delle fatture emesse.")},
        {"cmdRiepAnnuale", t("Visualizza il riepilogo annuale delle fatture emesse.")},
        {"cmdGuida", t("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", t("Esci da questa schermata di lavoro.")},
        {"cmdCalcola", t("Calcola il totale della fattura.")},
        {"cmdDatiComputer", t("Apri la finestra per l'inserimento dei dati del contratto di locazione.")},
        {"btnCancDitta", t("Cancella i dati della Ditta emittente.")},
        {"btnLogo", t("Carica il logo della Ditta emittente.")},
        {"btnCodFiscDitta", t("Controlla il codice fiscale.")},
        {"btnCodFiscCliente", t("Controlla il codice fiscale.")},
        {"btnIvaDitta", t("Controlla il numero di partita IVA.")},
        {"btnIvaCliente", t("Controlla il numero di partita IVA.")},
        {"chkSaldata", t("Contrassegna come fattura saldata.")},
        {"impOggi", t("Inserisci la data corrente.")},
    };
    // Rows are numbered from 1 in control names, while the arrays in InvoiceComputation start at
    // 0: row 1 here is index 0 there. The upper bound is therefore included, and kInvoiceRows sets
    // the number of rows for both.
    for (int r = 1; r <= kInvoiceRows; ++r) {
        out.append({rowControl("chkEs", r), t("Contrassegna come articolo esente da IVA.")});
        out.append({rowControl("impMag", r),
                    t("Importa i dati dalla Tabella delle spese a carico del Conduttore.")});
    }
    return out;
}

} // namespace

// The returned reference stays valid for the rest of the program, so callers may keep it, and it
// is read-only. receiptArchive() is fetched on every call, but its help is used only while the
// record is being built; later calls leave the stored values as they are.
const YearArchive &invoiceArchive() {
    // Receipts, notices and invoices share one help page.
    const YearArchive &receipts = receiptArchive();
    // Initialised once, even if several threads arrive together. Designated initialisers must
    // follow the order in which YearArchive declares its members, so a new entry can't be put just
    // anywhere. txtNumFatt and txtData each appear twice, as number or date control and as
    // required field, and a rename has to reach both places. callerKey is the same text that
    // ContractDialog::apply() compares with before writing back, so the two spellings must stay
    // equal. The empty printing entries leave "Fattura" as the only report named.
    static const YearArchive archive{
        .extension = QStringLiteral(".fat"),
        .fields = kInvoiceTable,
        .layout = kInvoiceFields,
        .numberControl = QStringLiteral("txtNumFatt"),
        .totalControl = QStringLiteral("txtTotFattura"),
        .required = {{QStringLiteral("txtCliente"), InvoiceMsg::kMissingClient},
                     {QStringLiteral("txtNumFatt"), InvoiceMsg::kMissingNumber},
                     {QStringLiteral("txtData"), InvoiceMsg::kMissingDate}},
        .dateControl = QStringLiteral("txtData"),
        .invalidDateMessage = InvoiceMsg::kInvalidDate,
        .callerKey = QStringLiteral("fatture"),
        .statisticsKey = QStringLiteral("statistiche_fat"),
        .menuInstance = QStringLiteral("frmMenuFatture"),
        .editorInstance = QStringLiteral("frmFatture"),
        .statisticsInstance = QStringLiteral("frmStatistiche"),
        .pickerKeyPrefix = QStringLiteral("fat_art_"),
        .numbering =
            {
                .section = QStringLiteral("Numerazione Fatture"),
                .startKey = QStringLiteral("Inizio"),
                .yearFlagKey = QStringLiteral("Indicazione Anno Solare"),
                .dialogClass = QStringLiteral("TfrmNumerazione"),
                .storedTitle = QStringLiteral(" Impostazione inizio numerazione fatture"),
                .title = QStringLiteral("Impostazione inizio numerazione fatture"),
                .lines = {QStringLiteral("Utilizzare la presente funzione se si vuole"),
                          QStringLiteral("far partire la numerazione automatica delle"),
                          QStringLiteral("fatture da un numero superiore a 1.")},
                .yearFlagCaption =
                    QStringLiteral("Indica l'anno solare dopo il numero progressivo della fattura."),
            },
        .menu =
            {
                .className = QStringLiteral("TfrmMenuFatture"),
                .title = QStringLiteral(" Casalvo 2.0 - Emissione Fatture d'Affitto"),
                .info =
                    QStringLiteral("In questo ambiente è possibile emettere fatture d'affitto per i propri "
                                   "Conduttori e visualizzare grafici statistici degli incassi mensili."),
                .archiveHeading = QStringLiteral("Archivio fatture d'affitto:"),
            },
        .editor =
            {
                .className = QStringLiteral("TfrmFatture"),
                .caption = QStringLiteral(" Casalvo 2.0 - Archivio fatture d'affitto"),
                .yearTitle = QStringLiteral(" Casalvo 2.0 - Archivio fatture d'affitto anno "),
                .numberLabel = QStringLiteral("Fattura n."),
                .paidText = QStringLiteral("Saldata"),
                .hints = hints(),
            },
        .printing =
            {
                .printClass = QStringLiteral("TfrmStampaFat"),
                .previewClass = QStringLiteral("TfrmAnteprimaFat"),
                .printTitle = {},
                .printHeading = {},
                .printHeadingPoints = 20,
                .printLowerNames = {},
                .singleChoice = {},
                .doubleChoice = {},
                .singleReport = QStringLiteral("Fattura"),
                .doubleReport = {},
            },
        .statistics =
            {
                .className = QStringLiteral("TfrmStatistiche"),
                .title = QStringLiteral(" Casalvo 2.0 - Statistiche fatture emesse"),
                .heading = QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."),
            },
        .helpTitle = receipts.helpTitle,
        .helpText = receipts.helpText,
    };
    return archive;
}

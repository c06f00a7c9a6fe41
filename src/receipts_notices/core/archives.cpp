/*
 * Builds the two YearArchive descriptors that let one set of windows serve both receipts and
 * payment notices. Each is created on first use and then handed out by reference, while small
 * helpers supply what the two share: the hints, the required fields and the help text. Some
 * strings are repeated in the list definitions of doclists.cpp, among them the extension, the
 * caller key and the statistics title and heading, so a change here has to be made there as well.
 * hasDueDate() tells the two apart by their fields, which lets code that holds just a YearArchive
 * choose between them.
 */
#include "receipts_notices/core/archives.h"

#include "common/messages.h"
#include "receipts_notices/core/records.h"

namespace {

// Returns pairs of control name and hint text for the editor. Both archives get the same control
// names in the same order; the flag changes only the wording, since "ricevuta" and "avviso di
// pagamento" differ in gender and article and a single text with a placeholder would not read
// correctly. A new button that needs a hint is added once here, with both wordings if it mentions
// the document.
QList<QPair<QString, QString>> hints(bool receipt) {
    // Picks one of two wordings by the captured flag. The texts are narrow literals, so they are
    // decoded explicitly as UTF-8.
    const auto r = [receipt](const char *forReceipt, const char *forNotice) {
        return QString::fromUtf8(receipt ? forReceipt : forNotice);
    };
    // For hints that do not mention the kind of document; it keeps those entries in the same form
    // as the others.
    const auto both = [](const char *text) { return QString::fromUtf8(text); };
    // The first member of each pair is a control's name, not something the user sees, so renaming
    // a control in the editor means renaming it here too. The names are the same for both archives
    // even where the text is not: "chkSaldata" is also the notice's paid box, although its hint
    // says "saldato".
    QList<QPair<QString, QString>> out{
        {"cmdNuovo", r("Predispone la schermata per l'emissione di una nuova ricevuta.",
                       "Predispone la schermata per l'emissione di un nuovo avviso di pagamento.")},
        {"cmdSalva",
         r("Salva o aggiorna la ricevuta corrente.", "Salva o aggiorna l'avviso di pagamento corrente.")},
        {"cmdTrova", r("Trova una ricevuta in archivio.", "Trova un avviso di pagamento in archivio.")},
        {"cmdSospese", r("Visualizza il riepilogo delle ricevute non saldate.",
                         "Visualizza il riepilogo degli avvisi di pagamento non saldati.")},
        {"cmdImporta", both("Importa i dati dall'archivio degli immobili.")},
        {"cmdAnteprima", r("Visualizza l'anteprima di stampa della ricevuta corrente.",
                           "Visualizza l'anteprima di stampa dell'avviso di pagamento corrente.")},
        {"cmdStampa", r("Stampa la ricevuta corrente.", "Stampa l'avviso di pagamento corrente.")},
        {"cmdPrimo", r("Visualizza la prima ricevuta in archivio.",
                       "Visualizza il primo avviso di pagamento in archivio.")},
        {"cmdIndietro", r("Visualizza la ricevuta precedente in archivio.",
                          "Visualizza l'avviso di pagamento precedente in archivio.")},
        {"cmdAvanti", r("Visualizza la ricevuta successiva in archivio.",
                        "Visualizza l'avviso di pagamento successivo in archivio.")},
        {"cmdUltimo", r("Visualizza l'ultima ricevuta in archivio.",
                        "Visualizza l'ultimo avviso di pagamento in archivio.")},
        {"cmdNumerazione", r("Imposta il numero iniziale per la numerazione delle ricevute.",
                             "Imposta il numero iniziale per la numerazione degli avvisi di pagamento.")},
        {"cmdEsporta", r("Esporta le ricevute in archivio in un file di Microsoft Excel.",
                         "Esporta gli avvisi di pagamento in archivio in un file di Microsoft Excel.")},
        {"cmdRiepMensile", r("Visualizza il riepilogo mensile delle ricevute emesse.",
                             "Visualizza il riepilogo mensile degli avvisi di pagamento emessi.")},
        {"cmdRiepTrimestrale", r("Visualizza il riepilogo trimestrale delle ricevute emesse.",
                                 "Visualizza il riepilogo trimestrale degli avvisi di pagamento emessi.")},
        {"cmdRiepAnnuale", r("Visualizza il riepilogo annuale delle ricevute emesse.",
                             "Visualizza il riepilogo annuale degli avvisi di pagamento emessi.")},
        {"cmdGuida", both("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", both("Esci da questa schermata di lavoro.")},
        {"cmdCalcola", r("Calcola il totale della ricevuta.", "Calcola il totale dell'avviso di pagamento.")},
        {"cmdIstat", both("Aggiorna l'importo della rata mensile in base all'indice ISTAT.")},
        {"webIstat",
         both("Collegati al sito dell'Istat per calcolare le rivalutazioni monetarie in base all'indice "
              "dei prezzi al consumo.")},
        {"impOggi", both("Inserisci la data corrente.")},
        {"btnCodFiscLoc01", both("Controlla il codice fiscale.")},
        {"btnCodFiscCon01", both("Controlla il codice fiscale.")},
        {"btnLogo", both("Carica il logo del Locatore.")},
        {"chkSaldata",
         r("Contrassegna come ricevuta saldata.", "Contrassegna come avviso di pagamento saldato.")},
    };
    // The eight expense buttons, one for each document line, share one hint. The number is padded
    // to two digits with a zero, so i = 1 gives "impMag01" and i = 8 gives "impMag08"; without the
    // padding the names would come out as "impMag1".
    for (int i = 1; i <= 8; ++i)
        out.append({QStringLiteral("impMag%1").arg(i, 2, 10, QLatin1Char('0')),
                    both("Importa i dati dalla Tabella delle spese a carico del Conduttore.")});
    return out;
}

// One help text serves both archives, which is why it speaks of notices, invoices and receipts
// together. It also describes behaviour that lives elsewhere, such as the two print formats, the
// proposed number, the import from the property archive and the Excel export, so a change to one
// of those may call for a change of wording here.
QString helpText() {
    // Each list element is one paragraph. Neighbouring literals inside an element are joined by
    // the compiler with nothing between them, so the blank between two words has to stand inside
    // one of the literals; a missing comma between elements would merge two paragraphs.
    const QStringList paragraphs{
        QStringLiteral(
            "Per ogni anno solare il programma crea un nuovo archivio, oppure apre quello già esistente, nel "
            "quale "
            "vengono conservati gli avvisi di pagamento, le fatture e le ricevute d'affitto emessi. Gli "
            "avvisi di "
            "pagamento sono pensati per il Locatore che invia ogni mese ai propri Conduttori l'avviso della "
            "rata "
            "in scadenza, con l'elenco delle voci da pagare. È prevista la gestione dei canoni di locazione "
            "aggiornati in base alla variazione dell'indice ISTAT."),
        QStringLiteral(
            "La schermata per la compilazione e stampa degli avvisi di pagamento, delle fatture e delle "
            "ricevute "
            "d'affitto riduce al minimo il lavoro dell'utente: il numero del documento viene proposto "
            "automaticamente con un solo clic, la data di un nuovo documento viene letta dal sistema e il "
            "totale "
            "viene scritto anche in lettere. Per la stampa sono disponibili due formati: piccolo (due copie "
            "del "
            "documento su un foglio A4) e grande (una sola copia su un foglio A4)."),
        QStringLiteral(
            "Quando si compila un avviso di pagamento, una fattura o una ricevuta d'affitto, i dati del "
            "Conduttore, del Locatore, dell'immobile e della registrazione del contratto possono essere "
            "importati "
            "dall'archivio degli immobili con la funzione di importazione. Le descrizioni delle voci possono "
            "essere importate dalla tabella delle spese a carico del Conduttore con i pulsanti posti accanto "
            "a "
            "ciascuna riga."),
        QStringLiteral("Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo, "
                       "compilare i campi "
                       "e fare clic sul pulsante Salva. Con la funzione di impostazione della numerazione è "
                       "possibile far "
                       "partire la numerazione automatica da un numero superiore a 1. Sui documenti stampati "
                       "è possibile "
                       "riprodurre un logo personalizzato."),
        QStringLiteral(
            "Sono inoltre disponibili i riepiloghi annuali, trimestrali e mensili, i grafici statistici "
            "tridimensionali degli incassi mensili, l'elenco dei documenti non ancora saldati (il pulsante "
            "con "
            "la mano e la moneta), l'esportazione dell'intero archivio in un foglio di Microsoft Excel e "
            "l'anteprima di stampa prima della stampa su carta."),
    };
    // The separator goes only between paragraphs, so the text neither starts nor ends with one.
    return paragraphs.join(Msg::kParagraphSeparator);
}

QString helpTitle() {
    return QStringLiteral("Emissione di avvisi di pagamento, fatture e ricevute di affitto.");
}
// Pairs each field that must be filled before saving with the message for its absence. Landlord,
// tenant and date use the same controls in both archives; the number control differs, and so do
// the messages for number and date, because they name the document. The caller therefore passes
// just those three strings.
QList<RequiredField> required(const QString &numberControl, const QString &missingNumber,
                              const QString &missingDate) {
    // The list runs landlord, tenant, number, date. Only the surnames are required of the two
    // parties, as the messages in ReceiptMsg say.
    return {{QStringLiteral("txtCognomeLoc01"), ReceiptMsg::kMissingLandlord},
            {QStringLiteral("txtCognomeCon01"), ReceiptMsg::kMissingTenant},
            {numberControl, missingNumber},
            {QStringLiteral("txtData"), missingDate}};
}

} // namespace

// The descriptor is a function-local static: it is built at the first call, that construction is
// thread-safe, and every later call returns the same object. References and pointers to it
// therefore stay valid for the rest of the run. It copies strings from ReceiptMsg that are
// themselves built during start-up, so the first call belongs after static initialisation, not in
// the initialiser of another global.
const YearArchive &receiptArchive() {
    // Designated initialisers must follow the order in which YearArchive declares its members, so
    // a new entry goes at the matching place, not at the end. The empty yearFlagKey and
    // yearFlagCaption go together: this numbering has no year flag, only a start number. The
    // extension, callerKey, and the statistics title and heading reappear in receiptList() and
    // have to stay equal to it. The number control is named twice, as numberControl and in the
    // required fields, and both must name the same one.
    static const YearArchive archive{
        .extension = QStringLiteral(".ric"),
        .fields = kReceiptTable,
        .layout = kReceiptFields,
        .numberControl = QStringLiteral("txtNumRic"),
        .totalControl = QStringLiteral("txtTotRicevuta"),
        .required =
            required(QStringLiteral("txtNumRic"),
                     QStringLiteral(
                         "Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."),
                     QStringLiteral(
                         "Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.")),
        .dateControl = QStringLiteral("txtData"),
        .invalidDateMessage = ReceiptMsg::kInvalidDate,
        .callerKey = QStringLiteral("ricevute"),
        .statisticsKey = QStringLiteral("statistiche_ric"),
        .menuInstance = QStringLiteral("frmMenuRicevute"),
        .editorInstance = QStringLiteral("frmRicevute"),
        .statisticsInstance = QStringLiteral("frmStatisticheRic"),
        .pickerKeyPrefix = QStringLiteral("ric_art_"),
        .numbering =
            {
                .section = QStringLiteral("Numerazione Ricevute"),
                .startKey = QStringLiteral("Inizio"),
                .yearFlagKey = {},
                .dialogClass = QStringLiteral("TfrmNumerazioneRic"),
                .storedTitle = QStringLiteral(" Impostazione inizio numerazione ricevute"),
                .title = QStringLiteral("Impostazione inizio numerazione ricevute"),
                .lines = {QStringLiteral("Utilizzare la presente funzione se si vuole"),
                          QStringLiteral("far partire la numerazione automatica delle"),
                          QStringLiteral("ricevute da un numero superiore a 1.")},
                .yearFlagCaption = {},
            },
        .menu =
            {
                .className = QStringLiteral("TfrmMenuRicevute"),
                .title = QStringLiteral(" Casalvo 2.0 - Emissione Ricevute d'Affitto"),
                .info =
                    QStringLiteral("In questo ambiente è possibile emettere ricevute d'affitto per i propri "
                                   "Conduttori e visualizzare grafici statistici degli incassi mensili."),
                .archiveHeading = QStringLiteral("Archivio ricevute d'affitto:"),
            },
        .editor =
            {
                .className = QStringLiteral("TfrmRicevute"),
                .caption = QStringLiteral(" Casalvo 2.0 - Archivio ricevute d'affitto"),
                .yearTitle = QStringLiteral(" Casalvo 2.0 - Archivio ricevute d'affitto anno "),
                .numberLabel = QStringLiteral("Ricevuta d'affitto n."),
                .paidText = QStringLiteral("Saldata"),
                .hints = hints(true),
            },
        .printing =
            {
                .printClass = QStringLiteral("TfrmStampaRic"),
                .previewClass = QStringLiteral("TfrmAnteprimaRic"),
                .printTitle = QStringLiteral(" Stampa ricevuta d'affitto"),
                .printHeading = QStringLiteral("Stampa ricevuta"),
                .printHeadingPoints = 20,
                .printLowerNames = {QStringLiteral("lblInfo04"), QStringLiteral("lblInfo05"),
                                    QStringLiteral("lblInfo06"), QStringLiteral("lblInfo07")},
                .singleChoice = QStringLiteral("Stampa una ricevuta grande su foglio A4."),
                .doubleChoice = QStringLiteral("Stampa due ricevute piccole su foglio A4."),
                .singleReport = QStringLiteral("Ricevuta d'affitto"),
                .doubleReport = QStringLiteral("Ricevute d'affitto"),
            },
        .statistics =
            {
                .className = QStringLiteral("TfrmStatisticheRic"),
                .title = QStringLiteral(" Casalvo 2.0 - Statistiche ricevute emesse"),
                .heading = QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno solare."),
            },
        .helpTitle = helpTitle(),
        .helpText = helpText(),
    };
    return archive;
}

// The counterpart of receiptArchive(), built and shared in the same way. The two are kept member
// for member alike so that the shared windows find the same things in both; a member added to one
// normally needs its value in the other.
const YearArchive &noticeArchive() {
    // Differences beyond the wording are easy to miss when copying from the receipt descriptor.
    // The numbering text has four lines instead of three, the print heading is set at 14 points
    // instead of 20, and printLowerNames lists Label1 to Label4 where receipts list lblInfo04 to
    // lblInfo07. The start number has the same key, "Inizio", in both, so only the section name
    // keeps the two numberings apart.
    static const YearArchive archive{
        .extension = QStringLiteral(".avv"),
        .fields = kNoticeTable,
        .layout = kNoticeFields,
        .numberControl = QStringLiteral("txtNumAvv"),
        .totalControl = QStringLiteral("txtTotAvviso"),
        .required = required(
            QStringLiteral("txtNumAvv"),
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero dell'avviso di "
                           "pagamento."),
            QStringLiteral(
                "Attenzione: per salvare la scheda è necessario indicare la data dell'avviso di pagamento.")),
        .dateControl = QStringLiteral("txtData"),
        .invalidDateMessage = ReceiptMsg::kInvalidDate,
        .callerKey = QStringLiteral("avvisi"),
        .statisticsKey = QStringLiteral("statistiche_avv"),
        .menuInstance = QStringLiteral("frmMenuAvvisi"),
        .editorInstance = QStringLiteral("frmAvvisi"),
        .statisticsInstance = QStringLiteral("frmStatisticheAvv"),
        .pickerKeyPrefix = QStringLiteral("avv_art_"),
        .numbering =
            {
                .section = QStringLiteral("Numerazione Avvisi"),
                .startKey = QStringLiteral("Inizio"),
                .yearFlagKey = {},
                .dialogClass = QStringLiteral("TfrmNumerazioneAvv"),
                .storedTitle = QStringLiteral(" Impostazione inizio numerazione avvisi di pagamento"),
                .title = QStringLiteral("Impostazione inizio numerazione avvisi di pagamento"),
                .lines = {QStringLiteral("Utilizzare la presente funzione se si vuole"),
                          QStringLiteral("far partire la numerazione automatica degli"),
                          QStringLiteral("avvisi di pagamento da un numero superiore"),
                          QStringLiteral("a 1.")},
                .yearFlagCaption = {},
            },
        .menu =
            {
                .className = QStringLiteral("TfrmMenuAvvisi"),
                .title = QStringLiteral(" Casalvo 2.0 - Emissione Avvisi di Pagamento"),
                .info =
                    QStringLiteral("In questo ambiente è possibile emettere avvisi di pagamento per i propri "
                                   "Conduttori e visualizzare grafici statistici degli incassi mensili."),
                .archiveHeading = QStringLiteral("Archivio avvisi di pagamento:"),
            },
        .editor =
            {
                .className = QStringLiteral("TfrmAvvisi"),
                .caption = QStringLiteral(" Casalvo 2.0 - Archivio avvisi di pagamento"),
                .yearTitle = QStringLiteral(" Casalvo 2.0 - Archivio avvisi di pagamento anno "),
                .numberLabel = QStringLiteral("Avviso di pagamento n."),
                .paidText = QStringLiteral("Saldato"),
                .hints = hints(false),
            },
        .printing =
            {
                .printClass = QStringLiteral("TfrmStampaAvv"),
                .previewClass = QStringLiteral("TfrmAnteprimaAvv"),
                .printTitle = QStringLiteral(" Stampa avviso di pagamento"),
                .printHeading = QStringLiteral("Stampa avviso di pagamento"),
                .printHeadingPoints = 14,
                .printLowerNames = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                                    QStringLiteral("Label3"), QStringLiteral("Label4")},
                .singleChoice = QStringLiteral("Stampa un avviso grande su foglio A4."),
                .doubleChoice = QStringLiteral("Stampa due avvisi piccoli su foglio A4."),
                .singleReport = QStringLiteral("Avviso di pagamento"),
                .doubleReport = QStringLiteral("Avvisi di pagamento"),
            },
        .statistics =
            {
                .className = QStringLiteral("TfrmStatisticheAvv"),
                .title = QStringLiteral(" Casalvo 2.0 - Statistiche avvisi di pagamento emessi"),
                .heading = QStringLiteral("Rappresentazione grafica degli avvisi emessi nell'anno solare."),
            },
        .helpTitle = helpTitle(),
        .helpText = helpText(),
    };
    return archive;
}

// Decides by the presence of the due date control, not by comparing with noticeArchive(). The
// answer therefore depends on the field table: renaming the control there without changing it here
// would make notices count as receipts, and listKind() would then hand out the receipt list for
// them.
bool hasDueDate(const YearArchive &archive) {
    return archive.hasControl("txtScadeRata");
}

// The "webIstat" hint in hints() describes the link to this site.
QString istatRevaluationAddress() {
    return QStringLiteral("https://rivaluta.istat.it/");
}

#pragma once

#include <QString>

// Message texts shared by every archive and export of the program.
namespace Msg {

inline const QString kArchiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kYearFourDigits =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
inline const QString kExportSpreadsheetFailure =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file di Excel non sia già aperto.");
inline const QString kExportDocumentFailure =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il documento non sia già aperto.");
inline const QString kSettingsFailure = QStringLiteral(
    "Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// A field whose text is not a number stops a computation instead of being counted as zero.
inline const QString kUnreadableAmount =
    QStringLiteral("Attenzione: l'importo indicato non è un numero valido.\n\r\n\r"
                   "Per poter calcolare il totale è necessario correggerlo.");
// The settings file is Windows-1252: a value it cannot hold is refused, never stored changed.
inline const QString kUnrepresentableSetting = QStringLiteral(
    "Attenzione: il valore indicato contiene caratteri che non possono essere memorizzati nelle "
    "impostazioni.\n\r\n\rPer poter salvare le impostazioni è necessario correggerlo.");
// The spreadsheet exports: before writing, after writing, and the status line at first.
inline const QString kExportConfirm =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi "
                   "minuti a seconda del numero di schede presenti in "
                   "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kExportDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kExportReady = QStringLiteral("Esportazione archivio in Microsoft Excel.");
inline const QString kEmptyList =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Paragraphs of help texts are joined by CR LF CR LF.
inline const QString kParagraphSeparator = QStringLiteral("\r\n\r\n");

} // namespace Msg

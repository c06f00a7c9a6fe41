#pragma once

#include <QString>

// Receipts and payment notices are one module twice. Everything that tells the two
// apart is in this table (and in the window texts built on it); the code is shared.
enum class DocKind { Receipt, Notice };

struct KindInfo {
    DocKind kind;
    QString extension;        // of the yearly archive: ".ric" / ".avv"
    QString numberingSection; // Casalvo.ini section holding "Inizio"
    QString callerKey;        // of the searches and the numbering dialog
    QString statisticsKey;    // next-window key of the year window
    QString editorInstance;   // application-wide instances
    QString menuInstance;
    QString statisticsInstance;
    QString pickerKeyPrefix; // + "01".."08": the expense-item rows
    QString numberControl;   // txtNumRic / txtNumAvv
    QString totalControl;    // txtTotRicevuta / txtTotAvviso
    QString missingNumberMessage;
    QString missingDateMessage;
};

const KindInfo &kindInfo(DocKind kind);

namespace ReceiptMsg {
inline const QString kMissingLandlord =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Locatore.");
inline const QString kMissingTenant =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Conduttore.");
inline const QString kInvalidDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
inline const QString kIstatMissingPercent = QStringLiteral(
    "Attenzione: per effettuare l'aggiornamento ISTAT è necessario inserire un valore in percentuale.");
inline const QString kIstatMissingRent =
    QStringLiteral("Attenzione: per effettuare l'aggiornamento ISTAT è necessario specificare l'importo del "
                   "canone di locazione.");
// A field whose text is not a number stops the computation instead of being counted as zero.
inline const QString kUnreadableAmount =
    QStringLiteral("Attenzione: l'importo indicato non è un numero valido.\n\r\n\r"
                   "Per poter calcolare il totale è necessario correggerlo.");
} // namespace ReceiptMsg

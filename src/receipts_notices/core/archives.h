#pragma once

#include "common/messages.h"

#include "common/yeararchive.h"

#include <QString>

// Receipts and payment notices: two yearly archives, one module twice. Everything that
// tells the two apart is in their descriptors; the windows are shared.
const YearArchive &receiptArchive();
const YearArchive &noticeArchive();

// A notice is a receipt with the instalment due date: what its pages say differs by it.
bool hasDueDate(const YearArchive &archive);

// The page of the national statistics institute for revaluing a rent.
QString istatRevaluationAddress();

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
inline const QString &kUnreadableAmount = Msg::kUnreadableAmount;
} // namespace ReceiptMsg

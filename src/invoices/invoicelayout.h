#pragma once

#include "invoices/core/record.h"

#include <QString>
#include <QStringList>

// What the invoice editor's layout and its logic share: the pages of item rows and the totals.
namespace InvoiceLayout {

inline constexpr int kPages = 6;
inline constexpr int kRowsPerPage = 5;
inline constexpr int kPictureSize = 28;
inline const QStringList kTotals{QStringLiteral("txtTotImponibile"), QStringLiteral("txtTotImposta"),
                                 QStringLiteral("txtTotIva"), QStringLiteral("txtTotEsente"),
                                 QStringLiteral("txtTotFattura")};

inline QString row2(const char *family, int row) {
    return rowControl(family, row);
}

} // namespace InvoiceLayout

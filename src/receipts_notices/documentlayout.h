#pragma once

#include <QString>
#include <QStringList>

// What the receipt and notice editor's layout and its logic share.
namespace DocumentLayout {

// The stamp-duty statements, the first one the default.
inline const QStringList kBolloItems{
    QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."),
    QStringLiteral(
        "Esente da imposta di bollo ai sensi della Tabella B del DPR 26/10/1972, n. 642, art. 27-bis."),
};

inline QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

inline QString amountName(int row) {
    return QStringLiteral("txtImporto") + two(row);
}

} // namespace DocumentLayout

#include "ui/list/core/listentry.h"

#include "common/text.h"

#include <algorithm>

namespace ListText {

QString column(const QString &text, int width) {
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), u' ');
}

QString countText(int count, const QString &noun) {
    return QStringLiteral("Il presente %1 contiene %2 schede.").arg(noun).arg(count);
}

int fittedWidth(int lineWidth, int chrome, int minimum, int available) {
    return qMax(minimum, qMin(lineWidth + chrome, available));
}

void sortByLine(QList<ListEntry> &entries) {
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        keys.append({Text::lowerAscii(entries[i].line), i});
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
        return QStringView(a.first).compare(QStringView(b.first)) < 0;
    });
    QList<ListEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto &k : keys)
        sorted.append(std::move(entries[k.second]));
    entries = std::move(sorted);
}

} // namespace ListText

#include "ui/list/core/listentry.h"

#include "common/text.h"

#include <algorithm>
#include <vector>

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
    // Precomputed keys: each line A-Z folded once, and its first four characters packed
    // into a number that orders as they do, so that most comparisons are one of numbers
    // and only lines that begin alike compare their texts.
    struct Key {
        quint64 head;
        qsizetype index;
    };
    const qsizetype n = entries.size();
    QList<QString> folded;
    folded.reserve(n);
    std::vector<Key> keys;
    keys.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        folded.append(Text::lowerAscii(entries[i].line));
        const QString &f = folded.last();
        quint64 head = 0;
        for (qsizetype c = 0; c < 4; ++c)
            head = (head << 16) | (c < f.size() ? f[c].unicode() : 0);
        keys.push_back({head, i});
    }
    // Lines that read alike keep their archive order: the index decides last.
    std::sort(keys.begin(), keys.end(), [&folded](const Key &a, const Key &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = QStringView(folded[a.index]).compare(QStringView(folded[b.index]));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    QList<ListEntry> sorted;
    sorted.reserve(n);
    for (const Key &k : keys)
        sorted.append(std::move(entries[k.index]));
    entries = std::move(sorted);
}

} // namespace ListText

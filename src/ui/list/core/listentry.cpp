/*
 * Shapes text for the lists: padding to a column, the sentence with the count, the width of a
 * window, and the order of entries by their lines. The sort compares folded keys through a list of
 * positions and moves the entries themselves once, at the end.
 */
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

// The minimum wins over the space available: a line of 300 with 40 of chrome gives 320 where 320
// is available, but 200 where 150 is available and the minimum is 200.
int fittedWidth(int lineWidth, int chrome, int minimum, int available) {
    return qMax(minimum, qMin(lineWidth + chrome, available));
}

void sortByLine(QList<ListEntry> &entries) {
    // Every line's folded key computed once, all of them in one buffer (no allocation per
    // line); the positions are sorted by key, stable so that lines alike keep archive order.
    struct Key {
        qsizetype start;
        qsizetype length;
    };
    qsizetype total = 0;
    for (const ListEntry &e : entries)
        total += e.line.size();
    std::vector<char16_t> folded(static_cast<size_t>(total));
    std::vector<Key> keys;
    keys.reserve(size_t(entries.size()));
    qsizetype at = 0;
    for (const ListEntry &e : entries) {
        const char16_t *from = reinterpret_cast<const char16_t *>(e.line.utf16());
        for (qsizetype i = 0; i < e.line.size(); ++i) {
            const char16_t c = from[i];
            // Folding keeps the length, so a key's start and length hold in the buffer. Accented
            // letters stay as they are and sort by their code, after z.
            folded[size_t(at + i)] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        }
        keys.push_back({at, e.line.size()});
        at += e.line.size();
    }
    std::vector<qsizetype> order(size_t(entries.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    const auto view = [&](qsizetype i) {
        const Key &k = keys[size_t(i)];
        return QStringView(folded.data() + k.start, k.length);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return view(a).compare(view(b)) < 0; });
    QList<ListEntry> sorted;
    sorted.reserve(entries.size());
    // Each position occurs once in the order, so no entry is moved from twice.
    for (qsizetype i : order)
        sorted.append(std::move(entries[i]));
    entries = std::move(sorted);
}

} // namespace ListText

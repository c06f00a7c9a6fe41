/*
 * Builds the small texts around a list's lines and sorts entries by handing their lines to a
 * ListLines.
 */
#include "common/lists/listentry.h"

#include "common/lists/listlines.h"

namespace ListText {

QString column(const QString &text, int width) {
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), u' ');
}

QString countText(int count, const QString &noun) {
    return QStringLiteral("Il presente %1 contiene %2 schede.").arg(noun).arg(count);
}

QString placeText(int row, qsizetype count) {
    return QStringLiteral("%1 di %2").arg(row + 1).arg(count);
}

void sortByLine(QList<ListEntry> &entries) {
    // Sorted as the list shows them, each line carrying its index instead of its record.
    ListLines lines;
    // The index travels as the line's position: "b", "A" go in with 0 and 1 and come out as 1, 0.
    for (qsizetype i = 0; i < entries.size(); ++i)
        lines.append(entries[i].line, i);
    lines.sortByLine();
    QList<ListEntry> sorted;
    sorted.reserve(entries.size());
    // Each index comes back once, so its entry can be moved out.
    for (qsizetype row = 0; row < lines.size(); ++row)
        sorted.append(std::move(entries[lines.position(row)]));
    entries = std::move(sorted);
}

} // namespace ListText

#pragma once

#include <QList>
#include <QString>

// One line of a list window and the 1-based position of the record it shows, so that
// choosing the line reaches exactly that record even when two records read alike.
struct ListEntry {
    QString line;
    qint64 position = 0;

    bool operator==(const ListEntry &) const = default;
};

namespace ListText {

// A column of a fixed-width line: blanks appended, then cut to exactly `width`.
QString column(const QString &text, int width);

// "Il presente riepilogo contiene 3 schede." ("elenco" for the lists that call it so).
QString countText(int count, const QString &noun = QStringLiteral("riepilogo"));

// Where a line stands in its list, as a screen reader says it after the line: "1 di 2" for
// the first of two (`row` counts from 0).
QString placeText(int row, qsizetype count);

// Orders the lines by their text, A-Z folded; lines that read alike keep their archive order.
void sortByLine(QList<ListEntry> &entries);

} // namespace ListText

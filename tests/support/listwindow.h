#pragma once

// What every result list window must show of a line longer than its list: the window
// keeps its own size and place when the list is filled, the line is laid out whole (never
// cut short with "…"), and the sideways scroll bar reaches its end.
#include "ui/list/linelistview.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <functional>

namespace ListWindowCheck {

// A line of `length` characters that ends in a word a test can look for.
inline QString longText(qsizetype length, const QString &end = QStringLiteral("FINE")) {
    QString text;
    while (text.size() < length - end.size())
        text += QStringLiteral("Via Vittorio Emanuele 12 ");
    return text.left(length - end.size()) + end;
}

// The longest line of the list, scrolled into view as far as the bar goes: whole and in view.
inline void longestLineScrollsIntoView(LineListView &list) {
    int longest = 0;
    for (int row = 1; row < list.count(); ++row) {
        if (list.item(row)->text().size() > list.item(longest)->text().size())
            longest = row;
    }
    QVERIFY(list.count() > 0);
    const QString line = list.item(longest)->text();
    const int textWidth = QFontMetrics(list.font()).horizontalAdvance(line);
    QVERIFY2(textWidth > list.viewport()->width(), "the line must be longer than the view");
    list.scrollToRow(longest);
    QScrollBar *bar = list.horizontalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    const QRect rect = list.visualItemRect(list.item(longest));
    QVERIFY2(rect.width() >= textWidth, "the line is laid out narrower than its text: it would be cut");
    QVERIFY2(rect.right() <= list.viewport()->width(), "the scroll bar stops before the end of the line");
    QVERIFY(rect.left() < 0); // scrolled: its start has gone out of view
}

// The window shown at `size`, then its list filled by `fill` (nothing for a list that
// fills when shown): the same size and place after, and the longest line scrolls whole.
inline void keepsSizeAndScrolls(QWidget &window, LineListView &list, QSize size,
                                const std::function<void()> &fill = {}) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), size);
    const QPoint place = window.pos();
    if (fill)
        fill();
    QCOMPARE(window.size(), size);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.pos(), place);
    longestLineScrollsIntoView(list);
}

} // namespace ListWindowCheck

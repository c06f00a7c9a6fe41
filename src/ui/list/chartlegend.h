#pragma once

#include <QList>
#include <QObject>

class QChart;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// The chart's legend: its title over the twelve months, each a mark in its month's colour,
// outlined so that a pale one shows on the white ground, and its name, whole, in as few
// rows as the chart's width holds them (one row of twelve, or two of six, three of
// four...), the columns lined up. It stands in the toolkit's legend, which keeps its place
// at the chart's foot and makes its room, but whose own entries, a single row, would be
// cut short where the row does not fit: those are hidden.
class ChartLegend : public QObject {
    Q_OBJECT
public:
    ChartLegend(QChart *chart, const QString &title);

    // The chart's series changed: the toolkit's entries for it are hidden.
    void hideOwnEntries();

private:
    void relayout();

    QChart *m_chart;
    QGraphicsSimpleTextItem *m_title;
    struct Entry {
        QGraphicsRectItem *mark;
        QGraphicsSimpleTextItem *name;
    };
    QList<Entry> m_entries;
};

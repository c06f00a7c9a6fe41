#pragma once

#include "common/charts/chartlook.h"

#include <QGraphicsItem>
#include <QList>
#include <QPointer>

class QChart;
class QPieSeries;

// Shows the chart's pie series as a solid: tilted back, the front of its rim drawn as a
// wall in each slice's darker colour, each slice's label in a column beside the pie, tied
// to its slice by a leader. The series itself is drawn at no size, so the chart keeps its
// points and its legend while this item draws the pie; it follows the plot area, so it
// fits when the chart is resized or printed.
class PieDepth : public QGraphicsItem {
public:
    explicit PieDepth(QChart *chart);

    // The series to draw; none hides the pie.
    void setSeries(QPieSeries *series);
    // The chart's layout changed: the pie moves with it.
    void relayout();

    // Where each slice's label is written, in chart coordinates and slice order; an empty
    // rectangle for a slice that takes no room.
    QList<QRectF> labels() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Layout {
        ChartLook::PiePrism pie;
        ChartLook::PieLabels labels;
    };
    Layout layout() const;

    QChart *m_chart;
    QPointer<QPieSeries> m_series;
};

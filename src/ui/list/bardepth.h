#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPointer>
#include <QRectF>

class QAbstractBarSeries;
class QChart;

// Gives the bars of a bar series a solid look, where each set stands alone in its own slot
// of the category axis (set i holds its value at i, nothing elsewhere): the top and right
// faces of each bar, drawn just behind the bars that the chart draws itself, and the outline
// of its front, over it, so that even a bar coloured almost white shows on the white ground.
// Each bar's value is written above its top face (the chart's own labels would sit on that
// face). The faces follow the chart's own geometry, so they stay on their bars when the
// chart is resized or printed. A bar of no value has no faces.
class BarDepth : public QGraphicsItem {
public:
    explicit BarDepth(QChart *chart);

    // The series to give depth to; none hides the faces.
    void setSeries(QAbstractBarSeries *series);
    // The chart's layout changed: the faces move with it.
    void relayout();

    // The front faces, as the chart draws them, in chart coordinates and set order.
    QList<QRectF> fronts() const;
    // How far the faces recede: right and up, at forty-five degrees.
    QPointF depth() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Where each bar's value is written, in chart coordinates and set order: over its top
    // face, within the plot.
    QList<QRectF> marks() const;
    // How far a value reaches beyond its bar, in the chart's pixels: over a bar, past its top
    // face, and under a bar below zero. The value axis leaves that room in the plot.
    qreal markReachOver() const;
    qreal markReachUnder() const;

private:
    class Marks;
    qreal value(int set) const;
    QChart *m_chart;
    QPointer<QAbstractBarSeries> m_series;
    Marks *m_marks;
};

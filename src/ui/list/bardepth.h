#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPointer>
#include <QRectF>

class QBarSeries;
class QChart;

// Gives the bars of a one-category bar series a solid look: the top and right faces of
// each bar, drawn just behind the bars that the chart draws itself, so that a bar hides
// the part of its left neighbour's side that it stands in front of. Each bar's value is
// written above its top face (the chart's own labels would sit on that face). The faces
// follow the chart's own geometry, so they stay on their bars when the chart is resized
// or printed.
class BarDepth : public QGraphicsItem {
public:
    explicit BarDepth(QChart *chart);

    // The series to give depth to; none hides the faces.
    void setSeries(QBarSeries *series);
    // The chart's layout changed: the faces move with it.
    void relayout();

    // The front faces, as the chart draws them, in chart coordinates and set order.
    QList<QRectF> fronts() const;
    // How far the faces recede: right and up, at forty-five degrees.
    QPointF depth() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Where each bar's value is written, in chart coordinates and set order.
    QList<QRectF> marks() const;

private:
    class Marks;
    QChart *m_chart;
    QPointer<QBarSeries> m_series;
    Marks *m_marks;
};

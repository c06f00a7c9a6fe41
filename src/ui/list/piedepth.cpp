#include "ui/list/piedepth.h"

#include "common/charts/barprism.h"
#include "ui/list/charttext.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>

namespace {
// Over the series, below the legend (as the bars' values).
constexpr qreal kOverSeries = 4.5;
} // namespace

PieDepth::PieDepth(QChart *chart) : QGraphicsItem(chart), m_chart(chart) {
    setZValue(kOverSeries);
    setVisible(false);
}

void PieDepth::setSeries(QPieSeries *series) {
    m_series = series;
    setVisible(series != nullptr);
    relayout();
}

void PieDepth::relayout() {
    prepareGeometryChange();
    update();
}

QRectF PieDepth::boundingRect() const {
    return m_chart->rect();
}

ChartLook::PiePrism PieDepth::prism() const {
    QList<qreal> values;
    if (m_series) {
        const QList<QPieSlice *> slices = m_series->slices();
        for (const QPieSlice *s : slices)
            values.append(s->value());
    }
    return ChartLook::PiePrism::of(values, m_chart->plotArea());
}

QList<QRectF> PieDepth::labels() const {
    return labelsOf(prism());
}

QList<QRectF> PieDepth::labelsOf(const ChartLook::PiePrism &pie) const {
    QList<QRectF> out;
    if (!m_series)
        return out;
    const QList<QPieSlice *> slices = m_series->slices();
    // Each month with takings is named beside its slice, away from the pie.
    for (int i = 0; i < pie.slices.size() && i < slices.size(); ++i) {
        if (pie.slices[i].span == 0 || slices[i]->label().isEmpty()) {
            out.append(QRectF());
            continue;
        }
        const QFontMetricsF fm(slices[i]->labelFont());
        const QSizeF size(fm.horizontalAdvance(slices[i]->label()), fm.height());
        const QPointF anchor = pie.slices[i].labelAnchor;
        // Beside the pie the label starts (or ends) at the rim; above or below it, it is
        // centred there.
        const qreal fromCentre = anchor.x() - pie.top.center().x();
        const bool beside = qAbs(fromCentre) > pie.top.width() * 0.1;
        const qreal left = !beside          ? anchor.x() - size.width() / 2
                           : fromCentre > 0 ? anchor.x()
                                            : anchor.x() - size.width();
        const qreal top = beside                              ? anchor.y() - size.height() / 2
                          : anchor.y() < pie.top.center().y() ? anchor.y() - size.height()
                                                              : anchor.y();
        out.append(QRectF(QPointF(left, top), size));
    }
    return out;
}

void PieDepth::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    if (!m_series)
        return;
    const QList<QPieSlice *> slices = m_series->slices();
    const ChartLook::PiePrism pie = prism();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The walls first: each slice's top then covers the upper edge of its wall.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < pie.slices.size() && i < slices.size(); ++i) {
            const QColor face = slices[i]->color();
            const QPainterPath &path = pass == 0 ? pie.slices[i].wall : pie.slices[i].top;
            if (path.isEmpty())
                continue;
            painter->setPen(QPen(ChartLook::outline(face), 1));
            painter->setBrush(pass == 0 ? BarPrism::sideShade(face) : face);
            painter->drawPath(path);
        }
    }
    const QList<QRectF> where = labelsOf(pie);
    for (int i = 0; i < where.size() && i < slices.size(); ++i) {
        if (where[i].isNull())
            continue;
        painter->setPen(slices[i]->labelColor());
        ChartText::draw(painter, where[i], slices[i]->labelFont(), slices[i]->label());
    }
    painter->restore();
}

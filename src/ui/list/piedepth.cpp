#include "ui/list/piedepth.h"

#include "common/charts/barprism.h"
#include "common/charts/chartlook.h"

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

void PieDepth::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    if (!m_series)
        return;
    const QList<QPieSlice *> slices = m_series->slices();
    QList<qreal> values;
    for (const QPieSlice *s : slices)
        values.append(s->value());
    const ChartLook::PiePrism pie = ChartLook::PiePrism::of(values, m_chart->plotArea());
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
    // Each month with takings is named beside its slice, away from the pie.
    for (int i = 0; i < pie.slices.size() && i < slices.size(); ++i) {
        if (pie.slices[i].span == 0 || slices[i]->label().isEmpty())
            continue;
        const QString text = slices[i]->label();
        const QFontMetricsF fm(slices[i]->labelFont());
        const QSizeF size(fm.horizontalAdvance(text), fm.height());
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
        painter->setFont(slices[i]->labelFont());
        painter->setPen(slices[i]->labelColor());
        painter->drawText(QRectF(QPointF(left, top), size), Qt::AlignCenter, text);
    }
    painter->restore();
}

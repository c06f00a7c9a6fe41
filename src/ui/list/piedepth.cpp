/*
 * Draws a pie series as a tilted solid with labels beside it, as an overlay item on the chart.
 * layout() turns the slices' values and label sizes into shapes and label boxes within the plot
 * area; paint() and labels() each call it afresh, so no layout is cached and both use the same
 * calculation. relayout() therefore only has to mark the item for redrawing. Slice indexes tie
 * together the series, the shapes and the labels, so their order must stay the same.
 */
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

// The chart becomes the parent item and so owns this one, which keeps m_chart valid. The item
// stays hidden until setSeries() gets a series.
PieDepth::PieDepth(QChart *chart) : QGraphicsItem(chart), m_chart(chart) {
    setZValue(kOverSeries);
    setVisible(false);
}

void PieDepth::setSeries(QPieSeries *series) {
    // m_series turns null by itself if the series is deleted; layout() then works with no slices
    // and paint() draws nothing.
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

PieDepth::Layout PieDepth::layout() const {
    QList<qreal> values;
    QList<QSizeF> sizes;
    qreal widest = 0;
    const QList<QPieSlice *> slices = m_series ? m_series->slices() : QList<QPieSlice *>();
    for (const QPieSlice *s : slices) {
        values.append(s->value());
        // A month without takings takes no room and is not named.
        QSizeF size;
        if (s->value() > 0 && !s->label().isEmpty()) {
            const QFontMetricsF fm(s->labelFont());
            size = QSizeF(fm.horizontalAdvance(s->label()), fm.height());
            widest = qMax(widest, size.width());
        }
        // Appended for a skipped slice too, keeping sizes parallel to values: 10, 0, 30 give three
        // sizes, the second left invalid.
        sizes.append(size);
    }
    const QRectF room = m_chart->plotArea();
    Layout out{ChartLook::PiePrism::of(values, room, ChartLook::pieLabelsBeside(widest)), {}};
    out.labels = ChartLook::pieLabels(out.pie, sizes, room);
    return out;
}

QList<QRectF> PieDepth::labels() const {
    QList<QRectF> out;
    const Layout l = layout();
    for (const ChartLook::PieLabel &label : l.labels.labels)
        out.append(label.box);
    return out;
}

void PieDepth::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    if (!m_series)
        return;
    const QList<QPieSlice *> slices = m_series->slices();
    const Layout l = layout();
    const ChartLook::PiePrism &pie = l.pie;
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
    // Each leader in its slice's outline colour, from a dot on the slice to its label.
    const QList<ChartLook::PieLabel> &labels = l.labels.labels;
    for (int i = 0; i < labels.size() && i < slices.size(); ++i) {
        // A slice without a box gets no leader or text; leader.first() further down needs at least
        // one point.
        if (labels[i].box.isNull())
            continue;
        const QColor edge = ChartLook::outline(slices[i]->color());
        painter->setPen(QPen(edge, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(labels[i].leader);
        painter->setBrush(edge);
        painter->drawEllipse(labels[i].leader.first(), 2, 2);
        painter->setPen(slices[i]->labelColor());
        QFont font = slices[i]->labelFont();
        if (l.labels.scale < 1) {
            // A font is sized in points or in pixels, and pointSizeF() is -1 for the latter. At
            // scale 0.8, 10 points become 8, and 12 pixels become 10 (9.6 rounded); the floor of 1
            // keeps the pixel size valid.
            if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() * l.labels.scale);
            else
                font.setPixelSize(qMax(1, qRound(font.pixelSize() * l.labels.scale)));
        }
        ChartText::draw(painter, labels[i].box, font, slices[i]->label());
    }
    painter->restore();
}

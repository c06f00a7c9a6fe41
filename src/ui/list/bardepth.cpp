#include "ui/list/bardepth.h"

#include "common/charts/barprism.h"
#include "common/charts/chartlook.h"
#include "ui/list/charttext.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QPainter>

namespace {
// The chart stacks its grid and axes below its series and its legend above them; the
// faces go between the axes and the bars.
constexpr qreal kBehindBars = 3.5;
// The depth of a bar against its width: enough to read as a solid, small enough that a
// bar's faces stay within its own slot.
constexpr qreal kDepthOfWidth = 0.45;
// The outlines and the values go over the bars, below the legend.
constexpr qreal kOverBars = 4.5;
constexpr qreal kMarkGap = 2;

QString markText(qreal value) {
    return QString::number(qint64(value)); // the chart shows whole euros
}
} // namespace

class BarDepth::Marks : public QGraphicsItem {
public:
    Marks(BarDepth *faces, QChart *chart) : QGraphicsItem(chart), m_faces(faces), m_chart(chart) {
        setZValue(kOverBars);
    }
    void relayout() {
        prepareGeometryChange();
        update();
    }
    QRectF boundingRect() const override { return m_chart->rect(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override {
        const QList<QRectF> where = m_faces->marks();
        const QList<QRectF> fronts = m_faces->fronts();
        const QList<QBarSet *> sets = m_faces->m_series ? m_faces->m_series->barSets() : QList<QBarSet *>();
        for (int i = 0; i < where.size() && i < fronts.size() && i < sets.size(); ++i) {
            const qreal value = m_faces->value(i);
            if (value == 0)
                continue; // a month without takings has no bar and no value to show
            painter->setPen(QPen(ChartLook::outline(sets[i]->color()), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(fronts[i]);
            painter->setPen(sets[i]->labelColor());
            ChartText::draw(painter, where[i], sets[i]->labelFont(), markText(value));
        }
    }

private:
    BarDepth *m_faces;
    QChart *m_chart;
};

BarDepth::BarDepth(QChart *chart) : QGraphicsItem(chart), m_chart(chart), m_marks(new Marks(this, chart)) {
    setZValue(kBehindBars);
    setVisible(false);
    m_marks->setVisible(false);
}

void BarDepth::setSeries(QAbstractBarSeries *series) {
    m_series = series;
    setVisible(series != nullptr);
    m_marks->setVisible(series != nullptr);
    relayout();
}

void BarDepth::relayout() {
    prepareGeometryChange();
    update();
    m_marks->relayout();
}

qreal BarDepth::value(int set) const {
    const QList<QBarSet *> sets = m_series ? m_series->barSets() : QList<QBarSet *>();
    return set < sets.size() && set < sets[set]->count() ? sets[set]->at(set) : 0;
}

QList<QRectF> BarDepth::fronts() const {
    QList<QRectF> out;
    if (!m_series)
        return out;
    for (int i = 0; i < m_series->count(); ++i) {
        const QRectF front = BarPrism::front(i, value(i), m_series->barWidth());
        out.append(QRectF(m_chart->mapToPosition(front.topLeft(), m_series),
                          m_chart->mapToPosition(front.bottomRight(), m_series))
                       .normalized());
    }
    return out;
}

QPointF BarDepth::depth() const {
    const QList<QRectF> bars = fronts();
    const qreal d = bars.isEmpty() ? 0 : bars.first().width() * kDepthOfWidth;
    return {d, -d};
}

QList<QRectF> BarDepth::marks() const {
    QList<QRectF> out;
    if (!m_series)
        return out;
    const QList<QBarSet *> sets = m_series->barSets();
    const QList<QRectF> bars = fronts();
    const QPointF d = depth();
    const QRectF plot = m_chart->plotArea();
    for (int i = 0; i < bars.size() && i < sets.size(); ++i) {
        const QFontMetricsF fm(sets[i]->labelFont());
        const QString text = markText(value(i));
        const QSizeF size(fm.horizontalAdvance(text) + 2 * kMarkGap, fm.height());
        // Centred on the top face; a bar below zero has its value under it. A value wider
        // than its month keeps clear of the value axis' labels.
        const qreal x = qBound(plot.left(), bars[i].center().x() + d.x() / 2 - size.width() / 2,
                               qMax(plot.left(), plot.right() - size.width()));
        const qreal y =
            value(i) < 0 ? bars[i].bottom() + kMarkGap : bars[i].top() + d.y() - kMarkGap - size.height();
        out.append(QRectF(QPointF(x, y), size));
    }
    return out;
}

qreal BarDepth::markReachUnder() const {
    const QList<QBarSet *> sets = m_series ? m_series->barSets() : QList<QBarSet *>();
    return kMarkGap + QFontMetricsF(sets.isEmpty() ? QFont() : sets.first()->labelFont()).height();
}

qreal BarDepth::markReachOver() const {
    // The depth of a bar as wide as the chart would make it without the value axis' labels,
    // so that the room does not change with those labels.
    const qreal widest =
        m_series ? m_chart->size().width() / qMax(1, m_series->count()) * m_series->barWidth() : 0;
    return markReachUnder() + widest * kDepthOfWidth;
}

QRectF BarDepth::boundingRect() const {
    return m_chart->rect();
}

void BarDepth::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) {
    if (!m_series)
        return;
    const QList<QBarSet *> sets = m_series->barSets();
    const QList<QRectF> bars = fronts();
    const QPointF d = depth();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < bars.size() && i < sets.size(); ++i) {
        if (value(i) == 0)
            continue;
        const BarPrism prism = BarPrism::of(bars[i], d);
        const QColor front = sets[i]->color();
        painter->setPen(QPen(ChartLook::outline(front), 1));
        painter->setBrush(BarPrism::sideShade(front));
        painter->drawPolygon(prism.side);
        painter->setBrush(BarPrism::topShade(front));
        painter->drawPolygon(prism.top);
    }
    painter->restore();
}

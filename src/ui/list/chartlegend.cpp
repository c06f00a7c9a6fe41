#include "ui/list/chartlegend.h"

#include "common/charts/chartlook.h"

#include <QChart>
#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPen>

#include <cmath>

namespace {
constexpr qreal kTitleGap = 8; // over the title, setting it apart from the axis' labels
constexpr qreal kRowGap = 4;   // between the title and the rows, and between two rows
constexpr qreal kMarkGap = 4;  // between a mark and its name
constexpr qreal kSpacing = 12; // between two columns
} // namespace

ChartLegend::ChartLegend(QChart *chart, const QString &title)
    : QObject(chart), m_chart(chart), m_title(new QGraphicsSimpleTextItem(title, chart->legend())) {
    QLegend *legend = chart->legend();
    m_title->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
    for (const ChartLook::Month &month : ChartLook::months()) {
        const QColor colour = QColor::fromRgba(month.colour);
        Entry e{new QGraphicsRectItem(legend),
                new QGraphicsSimpleTextItem(QLatin1String(month.label), legend)};
        e.mark->setBrush(colour);
        e.mark->setPen(QPen(ChartLook::outline(colour), 1));
        e.name->setFont(legend->font());
        e.name->setBrush(legend->labelColor());
        m_entries.append(e);
    }
    if (legend->layout())
        legend->layout()->setContentsMargins(0, 0, 0, 0);
    connect(legend, &QGraphicsWidget::geometryChanged, this, &ChartLegend::relayout);
    relayout();
}

void ChartLegend::hideOwnEntries() {
    const auto markers = m_chart->legend()->markers();
    for (QLegendMarker *marker : markers)
        marker->setVisible(false);
}

void ChartLegend::relayout() {
    QLegend *legend = m_chart->legend();
    const QFontMetricsF fm(legend->font());
    const qreal mark = std::round(fm.height() * 0.6);
    QList<qreal> widths;
    for (const Entry &e : std::as_const(m_entries))
        widths.append(mark + kMarkGap + fm.horizontalAdvance(e.name->text()));
    const qreal across = legend->size().width();
    const ChartLook::LegendGrid grid = ChartLook::legendGrid(widths, across - 2 * kSpacing, kSpacing);
    const int rows = grid.columns > 0 ? int((m_entries.size() + grid.columns - 1) / grid.columns) : 0;

    // The room the legend takes in the chart: the title, then the rows. The toolkit keeps
    // a row's height for its hidden entries, which the rows take first.
    const qreal title = m_title->boundingRect().height();
    const qreal top = kTitleGap + title + kRowGap;
    const qreal kept = legend->layout() ? legend->layout()->effectiveSizeHint(Qt::PreferredSize).height() : 0;
    const qreal below = qMax<qreal>(0, rows * fm.height() + (rows - 1) * kRowGap + kRowGap - kept);
    qreal left, oldTop, right, oldBelow;
    legend->getContentsMargins(&left, &oldTop, &right, &oldBelow);
    if (!qFuzzyCompare(oldTop, top) || !qFuzzyCompare(oldBelow, below))
        legend->setContentsMargins(0, top, 0, below); // the chart lays itself out again

    m_title->setPos((across - m_title->boundingRect().width()) / 2, kTitleGap);
    const qreal x0 = (across - grid.width) / 2;
    for (int i = 0; i < m_entries.size() && grid.columns > 0; ++i) {
        const qreal x = x0 + grid.lefts[i % grid.columns];
        const qreal y = top + (i / grid.columns) * (fm.height() + kRowGap);
        m_entries[i].mark->setRect(x, y + (fm.height() - mark) / 2, mark, mark);
        m_entries[i].name->setPos(x + mark + kMarkGap, y);
    }
}

#include "ui/list/takingschartview.h"

#include "common/lists/listentry.h"
#include "ui/reader/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QChart>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QTimer>

namespace {

// One figure as a screen reader reads it: a line with its place among the figures.
class FigureAccessible : public QAccessibleInterface {
public:
    FigureAccessible(TakingsChartView *view, int figure) : m_view(view), m_figure(figure) {}

    bool isValid() const override { return m_view && m_figure < m_view->figures().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return m_view->figures().at(m_figure);
        if (t == QAccessible::Description)
            return ListText::placeText(m_figure, m_view->figures().size());
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect area = m_view->figureArea(m_figure);
        return QRect(m_view->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = m_view->hasFocus() && m_view->currentFigure() == m_figure;
        s.invisible = !m_view->isVisible();
        return s;
    }

private:
    QPointer<TakingsChartView> m_view;
    int m_figure;
};

// The chart as the list of its figures, by the chart's name (the toolkit gives a chart view
// the role of a plain area, which a reader passes in silence, and the parts of a scroll
// area). A list, not a chart: a reader says a list's name and count as the focus enters one
// of its lines ("Statistiche incassi annuali.", "List with 12 items."), where it says
// nothing of a chart that holds the line; and it drops the chart's own focus, told just
// before the line's.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::List) {}
    ~ChartAccessible() override {
        for (QAccessible::Id id : std::as_const(m_figures))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(view()->figures().size()); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made when first asked for, and kept, so that a reader meets the same part again.
        while (m_figures.size() <= index)
            m_figures.append(QAccessible::registerAccessibleInterface(
                new FigureAccessible(view(), int(m_figures.size()))));
        return QAccessible::accessibleInterface(m_figures[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (qsizetype i = 0; i < m_figures.size(); ++i) {
            if (QAccessible::accessibleInterface(m_figures[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override {
        return view()->hasFocus() ? child(view()->currentFigure()) : nullptr;
    }
    // The figure with the keyboard holds the focus, the chart not beside it.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (focusChild())
            s.focused = false;
        return s;
    }

private:
    TakingsChartView *view() const { return static_cast<TakingsChartView *>(widget()); }

    mutable QList<QAccessible::Id> m_figures;
};

// Given before the view exists, so that the toolkit never keeps another interface for it.
QChart *readable(QChart *chart) {
    installAccessibleInterface<TakingsChartView, ChartAccessible>();
    return chart;
}

} // namespace

TakingsChartView::TakingsChartView(QChart *chart, QWidget *parent) : QChartView(readable(chart), parent) {}

void TakingsChartView::setFigures(const QStringList &figures) {
    m_figures = figures;
    m_current = 0;
    tellCurrent();
}

QRect TakingsChartView::figureArea(int figure) const {
    QChart *shown = chart();
    QRectF area = shown->plotArea();
    // The bars stand each in its month's column across the axis; the pie is one.
    if (!shown->axes(Qt::Horizontal).isEmpty() && !m_figures.isEmpty()) {
        const qreal column = area.width() / qreal(m_figures.size());
        area = QRectF(area.left() + column * figure, area.top(), column, area.height());
    }
    return mapFromScene(shown->mapToScene(area)).boundingRect();
}

void TakingsChartView::keyPressEvent(QKeyEvent *event) {
    const int last = int(m_figures.size()) - 1;
    if (last >= 0 && !(event->modifiers() & ~Qt::KeypadModifier)) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveTo(qMin(m_current + 1, last));
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveTo(qMax(m_current - 1, 0));
            return;
        case Qt::Key_Home:
            moveTo(0);
            return;
        case Qt::Key_End:
            moveTo(last);
            return;
        default:
            break;
        }
    }
    QChartView::keyPressEvent(event);
}

void TakingsChartView::focusInEvent(QFocusEvent *event) {
    QChartView::focusInEvent(event);
    viewport()->update();
    // The chart's own focus is told once this returns: its current figure after it, as a
    // list's line follows the list, so that a reader says the figure rather than only the
    // chart.
    QTimer::singleShot(0, this, &TakingsChartView::tellCurrent);
}

void TakingsChartView::focusOutEvent(QFocusEvent *event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void TakingsChartView::paintEvent(QPaintEvent *event) {
    QChartView::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = palette().color(backgroundRole());
    QPainter painter(viewport());
    // The frame's edge alone: a style that fills its focus frame would tint the whole chart.
    painter.setClipRegion(QRegion(frame.rect) - QRegion(frame.rect.adjusted(3, 3, -3, -3)));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void TakingsChartView::moveTo(int figure) {
    if (figure == m_current)
        return;
    m_current = figure;
    tellCurrent();
}

void TakingsChartView::tellCurrent() {
    if (!hasFocus() || m_figures.isEmpty())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
}

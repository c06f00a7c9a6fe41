#pragma once

#include <QChartView>
#include <QStringList>

// The takings chart, and its figures in words for whoever cannot see it. The chart is a
// stop of the Tab key, as it always was; to a screen reader it is the list of its figures,
// by the chart's name, each said with its place ("Marzo: € 1420,50", "3 di 12"), as the
// program's lists say their lines. The arrows (Down and Right forward, Up and Left back), Home and End
// move among the figures, and each figure reached is told to the reader as the focus of
// that part, the current one also as the chart takes the focus. The chart is drawn as
// before; only while it has the focus the style's focus frame is drawn round it, as round
// any control, and never into a printout.
class TakingsChartView : public QChartView {
    Q_OBJECT
public:
    explicit TakingsChartView(QChart *chart, QWidget *parent = nullptr);

    // The figures, in the chart's order; the first becomes the current one.
    void setFigures(const QStringList &figures);
    const QStringList &figures() const { return m_figures; }
    int currentFigure() const { return m_current; }
    // Where a figure is drawn, in the viewport's coordinates: its month's column of the
    // bars, or the pie.
    QRect figureArea(int figure) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void moveTo(int figure);
    void tellCurrent();

    QStringList m_figures;
    int m_current = 0;
};

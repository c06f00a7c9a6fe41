#pragma once

#include "common/decimal.h"
#include "common/lists/documentlist.h"
#include "ui/workwindow.h"

class BarDepth;
class ChartLegend;
class PieDepth;
class QAbstractSeries;
class QChart;
class QLabel;
class QLineEdit;
class QPainter;
class QWidget;
class TakingsChartView;

// The monthly takings of one year of a document archive, charted as twelve bars or as a
// pie (TfrmStatisticheRic, TfrmStatisticheAvv): a year panel, then the chart panel. The
// kind of chart is kept between showings; the archive is only read.
class TakingsChartWindow : public WorkWindow {
    Q_OBJECT
public:
    TakingsChartWindow(AppContext &context, const DocumentList::Kind &kind, const QString &className,
                       QWidget *parent = nullptr);

    QLineEdit *yearEdit() const { return m_year; }
    QChart *chart() const { return m_chart; }
    TakingsChartView *chartView() const { return m_view; }
    BarDepth *barDepth() const { return m_depth; }
    PieDepth *pieDepth() const { return m_pieDepth; }
    bool showingChart() const;
    bool pie() const { return m_pie; }

    // The twelve points of the series: month, value and colour.
    struct Point {
        QString label;
        qreal value;
        QColor colour;
    };
    QList<Point> points() const;

public slots:
    void openYear();   // btnApri
    void showBars();   // btnBarre
    void showPie();    // btnTorta
    void printChart(); // btnStampa
    void showHelp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildYearPanel();
    QWidget *buildChartPanel();
    void rebuildSeries();
    void fitBars();
    void paintChart(QPainter *painter, const QRectF &page) const;

    const DocumentList::Kind &m_kind;
    QList<Decimal> m_sums; // the last charted months, whole euros
    bool m_pie = false;
    QWidget *m_yearPanel = nullptr;
    QWidget *m_chartPanel = nullptr;
    QLineEdit *m_year = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_info = nullptr;
    QLabel *m_foot = nullptr;
    QChart *m_chart = nullptr;
    TakingsChartView *m_view = nullptr;
    ChartLegend *m_legend = nullptr;
    BarDepth *m_depth = nullptr;
    PieDepth *m_pieDepth = nullptr;
    static constexpr int kFits = 8;
    int m_fitsLeft = kFits;
    bool m_fitQueued = false;
};

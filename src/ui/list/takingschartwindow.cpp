/*
 * Asks for a year, loads that year's twelve month sums and charts them as bars or as a pie, on
 * screen and on paper. Opening a year stores the sums and rebuilds the series; changing the kind
 * of chart rebuilds them from the stored sums without reading the archive again. The series hold
 * the values while two depth helpers draw the shapes, so the helpers let go of a series before the
 * chart deletes it. The bars' axes are refitted as the plot changes size, within a limited number
 * of passes. Printing renders the view as it stands.
 */
#include "ui/list/takingschartwindow.h"

#include "common/charts/chartlook.h"
#include "common/messages.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/list/bardepth.h"
#include "ui/list/chartlegend.h"
#include "ui/list/charttext.h"
#include "ui/list/piedepth.h"
#include "ui/list/takingschartview.h"
#include "ui/reader/announcement.h"
#include "ui/report/reportoutput.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedBarSeries>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");
// What a reader is told as the chart changes its kind.
const QString kBarsShown = QStringLiteral("Grafico a barre.");
const QString kPieShown = QStringLiteral("Grafico a torta.");
// Used by the label's style sheet and by the printout's pen, so that the foot has one colour on
// screen and on paper.
const QColor kFootColour(0x72, 0x94, 0xF9);

QToolButton *picture(QWidget *parent, const QString &name, const QString &icon, const QString &hint) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, 28, Icons::Look::Painted));
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(hint);
    // The button carries an icon and no text, so the hint also serves as the name a reader says.
    b->setAccessibleName(hint);
    return b;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // In a dialog Qt makes push buttons auto-default, and Return pressed elsewhere could then set
    // one off.
    b->setAutoDefault(false);
    b->setMinimumWidth(200);
    return b;
}

// Rounds to no decimals and passes through text to reach an integer, so 1234.56 is charted as
// 1235. Text that does not parse as a 64-bit integer would give 0.
qreal wholeEuros(const Decimal &d) {
    return qreal(d.rounded(0).toString(0).toLongLong());
}

} // namespace

// The kind is kept by reference and must outlive the window. Twelve sums exist from the start, so
// that a rebuild can index every month even before a year has been opened.
TakingsChartWindow::TakingsChartWindow(AppContext &context, const DocumentList::Kind &kind,
                                       const QString &className, QWidget *parent)
    : WorkWindow(context, kind.chartTitle, parent), m_kind(kind), m_sums(12) {
    setProperty("className", className);
    auto *layout = new QVBoxLayout(this);
    m_yearPanel = buildYearPanel();
    m_chartPanel = buildChartPanel();
    layout->addWidget(m_yearPanel);
    layout->addWidget(m_chartPanel);
    m_chartPanel->hide();
    applyAccessibleNames(this);
    setOpensMaximised(this);
}

QWidget *TakingsChartWindow::buildYearPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(panel);
    // One part of the spare height goes above the prompt and two below it, which holds it higher
    // than the middle.
    layout->addStretch(1);
    auto *open = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), panel);
    open->setObjectName(QStringLiteral("lblApri"));
    open->setAlignment(Qt::AlignCenter);
    layout->addWidget(open);

    m_year = new QLineEdit(panel);
    m_year->setObjectName(QStringLiteral("txtAnno"));
    // This caps the length but not the shortness: a field left empty or with fewer digits is
    // caught in openYear.
    m_year->setMaxLength(4);
    m_year->setAlignment(Qt::AlignCenter);
    m_year->setFont(QFont(QStringLiteral("Verdana"), 28, QFont::Bold));
    m_year->setFixedWidth(180);
    m_year->setAccessibleName(open->text());
    setDigitsOnly(m_year);
    auto *openButton = button(panel, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    setReturnMovesFocusTo(m_year, openButton);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_year);
    row->addWidget(openButton);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(2);

    auto *icons = new QHBoxLayout;
    icons->addStretch(1);
    QToolButton *help =
        picture(panel, QStringLiteral("imgGuida"), QStringLiteral("guida"), QStringLiteral("Guida"));
    QToolButton *exit =
        picture(panel, QStringLiteral("imgEsci"), QStringLiteral("esci"), QStringLiteral("Esci"));
    icons->addWidget(help);
    icons->addWidget(exit);
    layout->addLayout(icons);
    ToolKeys::toolbar({help, exit});

    connect(openButton, &QPushButton::clicked, this, &TakingsChartWindow::openYear);
    connect(help, &QToolButton::clicked, this, &TakingsChartWindow::showHelp);
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
    return panel;
}

// Builds the chart without any series or axes; rebuildSeries adds them when a year is opened. The
// legend and both depth helpers come before the signal's connection, since its handler calls the
// helpers.
QWidget *TakingsChartWindow::buildChartPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    auto *layout = new QVBoxLayout(panel);

    auto *top = new QHBoxLayout;
    m_heading = new QLabel(m_kind.chartHeading, panel);
    m_heading->setObjectName(QStringLiteral("lblTitolo"));
    m_heading->setFont(QFont(QStringLiteral("Verdana"), 20, QFont::Bold));
    m_heading->setWordWrap(true);
    top->addWidget(m_heading, 1);
    QToolButton *help =
        picture(panel, QStringLiteral("cmdGuida"), QStringLiteral("guida"), QStringLiteral("Guida"));
    top->addWidget(help);
    layout->addLayout(top);
    ToolKeys::toolbar(QList<QAbstractButton *>{help});
    auto *line4 = new QLabel(m_kind.chartExplanation, panel);
    line4->setObjectName(QStringLiteral("lblRigo04"));
    auto *line5 =
        new QLabel(QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico "
                                  "desiderato e per mandarlo in stampa."),
                   panel);
    line5->setObjectName(QStringLiteral("lblRigo05"));
    layout->addWidget(line4);
    layout->addWidget(line5);

    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Statistiche incassi annuali"));
    m_chart->setTitleFont(QFont(QStringLiteral("Verdana"), 20, QFont::Bold));
    m_chart->setTitleBrush(QColor(0xD0, 0x44, 0x98));
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    // With animation on, a printout taken just after a change of kind could catch the chart
    // halfway.
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_legend = new ChartLegend(m_chart, QStringLiteral("Incassi:"));
    m_depth = new BarDepth(m_chart);
    m_pieDepth = new PieDepth(m_chart);
    // Both helpers hear of each new plot area, though rebuildSeries leaves only one of them with a
    // series.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        m_depth->relayout();
        m_pieDepth->relayout();
        // The bars' axes follow the plot once the chart is laid out: changing them lays it
        // out again, which must not happen within its layout.
        if (!m_fitQueued) {
            // Several plot changes before the event loop comes round again share a single fit.
            m_fitQueued = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared before the fit, so that a plot change brought about by the fit itself
                // can queue the next one.
                m_fitQueued = false;
                fitBars();
            });
        }
    });
    // A plot of a new size may have its axes changed a few times over, never for ever.
    connect(m_chart, &QGraphicsWidget::geometryChanged, this, [this] { m_fitsLeft = kFits; });
    m_view = new TakingsChartView(m_chart, panel);
    m_view->setObjectName(QStringLiteral("ChartStats"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setAccessibleName(QStringLiteral("Statistiche incassi annuali"));
    layout->addWidget(m_view, 1);

    // The chart has no foot of its own: a label under it, which the printout copies.
    auto *foot = new QHBoxLayout;
    m_foot = new QLabel(QStringLiteral("Tutti gli importi sono arrotondati all'euro"), panel);
    m_foot->setObjectName(QStringLiteral("lblPiede"));
    m_foot->setFont(QFont(QStringLiteral("Verdana"), 11, QFont::Bold));
    m_foot->setStyleSheet(QStringLiteral("color: %1;").arg(kFootColour.name()));
    foot->addStretch(1);
    foot->addWidget(m_foot);
    foot->addStretch(1);
    layout->addLayout(foot);

    auto *buttons = new QHBoxLayout;
    QPushButton *pieButton =
        button(panel, QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"));
    QPushButton *barsButton =
        button(panel, QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"));
    QPushButton *print = button(panel, QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"));
    QPushButton *exit = button(panel, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    buttons->addStretch(1);
    for (QPushButton *b : {pieButton, barsButton, print, exit})
        buttons->addWidget(b);
    ToolKeys::giveKey(print, QStringLiteral("cmdStampa"));
    ToolKeys::giveKey(exit);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_info = new QLabel(QStringLiteral("Grafico statistico degli incassi annuali."), panel);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setFrameShape(QFrame::Panel);
    m_info->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_info);
    auto *hints = new StatusHints(this, m_info);
    hints->add(help, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    hints->add(pieButton, QStringLiteral("Visualizza le statistiche degli affitti percepiti sotto forma di "
                                         "grafico a torta tridimensionale."));
    hints->add(barsButton, QStringLiteral("Visualizza le statistiche degli affitti percepiti sotto forma di "
                                          "grafico a barre tridimensionali."));
    hints->add(print, QStringLiteral("Stampa il grafico corrente."));
    hints->add(exit, QStringLiteral("Esci da questo ambiente di lavoro."));

    connect(help, &QToolButton::clicked, this, &TakingsChartWindow::showHelp);
    connect(pieButton, &QPushButton::clicked, this, &TakingsChartWindow::showPie);
    connect(barsButton, &QPushButton::clicked, this, &TakingsChartWindow::showBars);
    connect(print, &QPushButton::clicked, this, &TakingsChartWindow::printChart);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    return panel;
}

// Asks whether the panel was hidden, not whether it is visible: the answer then holds even while
// the window itself is off the screen.
bool TakingsChartWindow::showingChart() const {
    return !m_chartPanel->isHidden();
}

// Each showing by the program starts again at the year panel with the current year. Spontaneous
// events come from the window system, as when a minimised window is restored, and must leave an
// open chart alone.
void TakingsChartWindow::showEvent(QShowEvent *event) {
    WorkWindow::showEvent(event);
    if (event->spontaneous())
        return;
    m_year->setText(QString::number(m_context.clock.today().year()));
    m_depth->setSeries(nullptr);
    m_pieDepth->setSeries(nullptr);
    // This deletes the series but not the axes, which stay in the chart until the next
    // rebuildSeries.
    m_chart->removeAllSeries();
    m_chartPanel->hide();
    m_yearPanel->show();
    m_year->setFocus(Qt::OtherFocusReason);
}

// Nothing is replaced until the sums have been loaded: a refused year or a failed read leaves the
// year panel in place and the stored sums as they were.
void TakingsChartWindow::openYear() {
    const QString year = m_year->text();
    if (year.size() != 4 || !Text::isDigits(year)) {
        m_context.messages.warning(this, Msg::kYearFourDigits);
        m_year->setFocus(Qt::OtherFocusReason);
        return;
    }
    // For the year 2024 the file name is 2024 followed directly by the kind's extension, which
    // therefore has to bring its own dot if one is wanted.
    const QString path = m_context.file(Text::trim(year) + m_kind.extension);
    const DocumentList::MonthSums sums = DocumentList::monthSums(m_kind, path, year);
    if (!sums.ok) {
        m_context.messages.plain(this, Msg::kArchiveFailure);
        return;
    }
    // rebuildSeries indexes 0 to 11 without a check, so a successful load must bring twelve sums.
    m_sums = sums.sums;
    // The view's figures are made from the exact sums, while the bars and slices show rounded
    // ones. value(i) gives a default for a month the list lacks, where an index would fail.
    QStringList figures;
    for (int i = 0; i < 12; ++i)
        figures << QString::fromLatin1(ChartLook::months()[size_t(i)].label) + QStringLiteral(": ") +
                       DocumentList::totalText(sums.exact.value(i));
    m_view->setFigures(figures);
    m_heading->setText(m_kind.chartHeadingPrefix + Text::trim(year) + u'.');
    // Done while the chart panel is still hidden; if showing it changes the plot area, the queued
    // fit brings the axes into line.
    rebuildSeries();
    m_yearPanel->hide();
    m_chartPanel->show();
    // "Apri" went with its panel, and the focus with it: it goes on to the chart, the first
    // stop after "Apri", which a reader says with its first figure.
    m_view->setFocus(Qt::OtherFocusReason);
    // Records that could not be read or summed are left out; say so once.
    if (sums.unreadable > 0)
        m_context.messages.plain(this, Msg::kArchiveFailure);
}

void TakingsChartWindow::showBars() {
    // Only showBars and showPie change this flag, so the kind last chosen also serves the next
    // year opened.
    m_pie = false;
    rebuildSeries();
    // The focus stays on the button, and a reader is told what the chart shows now.
    Announcement::say(this, kBarsShown);
}

void TakingsChartWindow::showPie() {
    m_pie = true;
    rebuildSeries();
    Announcement::say(this, kPieShown);
}

// Takes the chart down to nothing and builds it anew from m_sums and m_pie, so it can be called in
// any state. The helpers are detached first because removeAllSeries deletes the series they were
// given.
void TakingsChartWindow::rebuildSeries() {
    m_depth->setSeries(nullptr);
    m_pieDepth->setSeries(nullptr);
    m_chart->removeAllSeries();
    const auto axes = m_chart->axes();
    for (QAbstractAxis *axis : axes) {
        // removeAxis hands the axis back to the caller, hence the delete. Left in place, the
        // former axes would stand beside the new ones, or round a pie that has none.
        m_chart->removeAxis(axis);
        delete axis;
    }
    const auto &months = ChartLook::months();
    if (m_pie) {
        auto *series = new QPieSeries;
        series->setObjectName(QStringLiteral("Series1"));
        for (int i = 0; i < 12; ++i) {
            QPieSlice *slice =
                series->append(QString::fromLatin1(months[size_t(i)].label), wholeEuros(m_sums[i]));
            slice->setColor(QColor::fromRgba(months[size_t(i)].colour));
            // The integer cast matters: a double put in by arg is written with six significant
            // digits, so 1234567 would read 1.23457e+06.
            slice->setLabel(QStringLiteral("%1: %2").arg(slice->label()).arg(qint64(slice->value())));
            slice->setLabelVisible(false);
        }
        // The pie is drawn solid by its depth, which names the slices too; the series keeps
        // the points.
        series->setPieSize(0);
        m_chart->addSeries(series);
        m_pieDepth->setSeries(series);
    } else {
        // One set per month, standing alone in the month's own slot, so that each bar keeps
        // its month's colour and the twelve share the whole axis.
        auto *series = new QStackedBarSeries;
        series->setObjectName(QStringLiteral("Series1"));
        // A bar fills half of its month's slot, with a quarter left free on either side.
        series->setBarWidth(0.5);
        auto *monthAxis = new QBarCategoryAxis;
        for (int i = 0; i < 12; ++i) {
            const QString month = QString::fromLatin1(months[size_t(i)].label);
            auto *set = new QBarSet(month);
            // The set with i = 2 has its sum in slot 2 and 0 in the other eleven, so no two months
            // are ever piled on each other. points() relies on this diagonal.
            for (int slot = 0; slot < 12; ++slot)
                set->append(slot == i ? wholeEuros(m_sums[i]) : 0);
            set->setColor(QColor::fromRgba(months[size_t(i)].colour));
            // The empty slots of a set would show as lines across the other months' bars;
            // the depth outlines each bar instead.
            set->setPen(Qt::NoPen);
            set->setLabelColor(Qt::black);
            series->append(set);
            monthAxis->append(month);
        }
        // The values are written by the bars' depth, above their top faces.
        series->setLabelsVisible(false);
        m_chart->addSeries(series);
        monthAxis->setGridLineVisible(false);
        // A name cut short is no name: they are tilted instead where they do not fit.
        monthAxis->setTruncateLabels(false);
        auto *euros = new QValueAxis;
        euros->setLabelFormat(QStringLiteral("%.0f"));
        // The series and the axes must all belong to the chart before attachAxis can join them.
        m_chart->addAxis(monthAxis, Qt::AlignBottom);
        m_chart->addAxis(euros, Qt::AlignLeft);
        series->attachAxis(monthAxis);
        series->attachAxis(euros);
        m_depth->setSeries(series);
        // New axes get a full allowance; with a spent one, fitBars would return at once and leave
        // them at their default range.
        m_fitsLeft = kFits;
        fitBars();
    }
    // The chart makes new legend markers for a new series, so this has to follow each rebuild.
    m_legend->hideOwnEntries();
}

// The bars' axes follow the plot.
void TakingsChartWindow::fitBars() {
    // A pie has no axes, so both lookups give null and a fit queued before the change of kind does
    // nothing.
    auto *euros = qobject_cast<QValueAxis *>(m_chart->axes(Qt::Vertical).value(0));
    auto *monthAxis = qobject_cast<QBarCategoryAxis *>(m_chart->axes(Qt::Horizontal).value(0));
    if (!euros || !monthAxis || m_fitsLeft <= 0)
        return;
    const QRectF plot = m_chart->plotArea();
    bool changed = false;
    // The months' names, whole, turned as their columns require.
    if (!plot.isEmpty()) {
        const QFontMetricsF fm(monthAxis->labelsFont());
        qreal widest = 0;
        for (const QString &month : monthAxis->categories())
            widest = qMax(widest, fm.horizontalAdvance(month));
        // The widest name decides for all twelve. A plot 960 wide gives each month a column of 80;
        // qMax keeps an axis without categories from dividing by zero.
        const int angle = ChartLook::monthAngle(
            widest, fm.height(), plot.width() / qMax(1, int(monthAxis->count())), monthAxis->labelsAngle());
        // Set only when it differs, since setting it lays the chart out again and may call for
        // another fit.
        if (angle != monthAxis->labelsAngle()) {
            monthAxis->setLabelsAngle(angle);
            changed = true;
        }
    }
    // The value of each bar written over it within the plot, clear of the chart's title,
    // however tall the bar.
    qreal lowest = 0, highest = 0;
    // Both ends start from 0, so the range handed on includes the base line: sums of 300 and 500
    // give 0 and 500, and a sum of -40 would lower the first to -40.
    for (const Decimal &sum : std::as_const(m_sums)) {
        lowest = qMin(lowest, wholeEuros(sum));
        highest = qMax(highest, wholeEuros(sum));
    }
    const ChartLook::ValueScale scale = ChartLook::valueScale(
        lowest, highest, plot.height(), m_depth->markReachOver(), m_depth->markReachUnder());
    // The exact comparison is meant: the axis gives back the numbers it was last given, so an
    // unchanged scale counts as no change and the chain of fits ends.
    if (euros->min() != scale.min || euros->max() != scale.max || euros->tickCount() != scale.ticks) {
        euros->setRange(scale.min, scale.max);
        euros->setTickCount(scale.ticks);
        // A new range need not alter the plot area, so plotAreaChanged may not come, and the bars
        // would keep the heights of the old scale.
        m_depth->relayout();
        changed = true;
    }
    // Only a fit that changed something uses up a pass. A new angle or scale can alter the plot
    // area, which queues a further fit; if two layouts kept undoing each other, this would stop
    // them after eight passes. A change of the chart's geometry or a rebuild of the bars restores
    // the allowance.
    if (changed)
        --m_fitsLeft;
}

// Reads the points back from the series in the chart, not from m_sums, so the list is empty until
// a year has been opened and again after the window is shown anew.
QList<TakingsChartWindow::Point> TakingsChartWindow::points() const {
    QList<Point> out;
    const auto series = m_chart->series();
    if (series.isEmpty())
        return out;
    if (auto *pie = qobject_cast<QPieSeries *>(series.first())) {
        const auto slices = pie->slices();
        // The names come from the month table because the slices' own labels already have the
        // value added.
        for (int i = 0; i < slices.size(); ++i)
            out.append({QString::fromLatin1(ChartLook::months()[size_t(i)].label), slices[i]->value(),
                        slices[i]->color()});
    } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(series.first())) {
        const auto sets = bars->barSets();
        // Set i keeps its sum in slot i, the others being zero, so at(i) picks the month's value.
        for (int i = 0; i < sets.size(); ++i)
            out.append({sets[i]->label(), sets[i]->at(i), sets[i]->color()});
    }
    return out;
}

// Each refusal on the way, from the question to the printer's choice, ends the method before
// anything is painted. The failure warning is kept for a print that was really begun or tried.
void TakingsChartWindow::printChart() {
    if (!m_context.messages.question(this, kPrintQuestion))
        return;
    QString answer;
    if (!m_context.messages.askText(this, QStringLiteral("Numero copie da stampare"),
                                    QStringLiteral("Copie:"), QStringLiteral("1"), &answer))
        return;
    const int asked = DocumentList::copiesToPrint(answer);
    // The print dialog cannot hold zero copies: nothing to print, nothing to ask.
    if (asked <= 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(asked);
    if (!m_context.printing.choosePrinter(this, &printer))
        return;
    // The dialog may have changed the number: with 3 asked for and 5 set there, five pages are
    // painted.
    const int copies = printer.copyCount();
    printer.setCopyCount(1); // each copy is painted here, once
    // Set after the dialog, so that landscape holds whatever was chosen in it, and before the
    // painter begins, so that the first page has it too.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (copies <= 0)
        return;
    QPainter painter;
    bool ok = painter.begin(&printer);
    for (int i = 0; ok && i < copies; ++i) {
        // begin has already opened the first page, so a new one is needed only from the second
        // copy on. The first failure stops the loop.
        if (i > 0)
            ok = printer.newPage();
        if (ok)
            paintChart(&painter, painter.viewport());
    }
    // end stands first in the condition so that it runs even when a page has failed. When begin
    // failed the painter is not active, and ok is already false.
    if (painter.isActive())
        ok = painter.end() && ok;
    if (!ok)
        m_context.messages.warning(this, ReportOutput::kPrintFailure);
}

// The chart as the screen shows it, with its foot under it where the screen has it, the
// two scaled together to fill the page as far as they can.
void TakingsChartWindow::paintChart(QPainter *painter, const QRectF &page) const {
    // The viewport is measured, not the view, so that the view's frame stays out of the printout.
    const QWidget *shown = m_view->viewport();
    const QRectF chart = shown->rect();
    // Both corners are mapped to the window and subtracted, which places the foot in the
    // viewport's coordinates: a viewport at (10, 100) and a foot at (300, 520) give (290, 420).
    const QRectF foot(QPointF(m_foot->mapTo(this, QPoint(0, 0)) - shown->mapTo(this, QPoint(0, 0))),
                      QSizeF(m_foot->size()));
    const QRectF whole = chart | foot;
    if (whole.isEmpty())
        return;
    // The smaller ratio lets both sides fit. A whole of 1000 by 500 on a page of 3000 by 2000
    // gives 3 and 4, so 3 is used; the drawing is 3000 by 1500 and its origin, centred, is (0,
    // 250).
    const qreal scale = qMin(page.width() / whole.width(), page.height() / whole.height());
    const QPointF origin = page.center() - QPointF(whole.width(), whole.height()) * scale / 2;
    const auto onPage = [&](const QRectF &r) {
        return QRectF(origin + (r.topLeft() - whole.topLeft()) * scale, r.size() * scale);
    };
    // Target and source have the same proportions, so render, which keeps the aspect ratio by
    // default, adds no margin that would part the chart from its foot.
    m_view->render(painter, onPage(chart), chart.toRect());
    painter->save();
    // Moved first and scaled second: the other way round, the page position would be multiplied by
    // the scale as well.
    painter->translate(onPage(foot).topLeft());
    painter->scale(scale, scale);
    painter->setPen(kFootColour);
    ChartText::draw(painter, QRectF(QPointF(0, 0), foot.size()), m_foot->font(), m_foot->text());
    painter->restore();
}

// The help buttons of both panels lead here.
void TakingsChartWindow::showHelp() {
    m_context.shared.help(m_context, this, DocumentList::kChartHelpTitle, DocumentList::kChartHelpText);
}

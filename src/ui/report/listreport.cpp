/*
 * Builds the landscape printout of a list and sends it to the printer or the preview. print() and
 * preview() both go through filled(), which makes a new template and puts in the title, the lines
 * and the clock's date, so nothing of an earlier list stays in it. fill() reaches its three
 * objects by the names makeTemplate() gives them, so a name changed in one must be changed in the
 * other.
 */
#include "ui/report/listreport.h"

#include "common/datetext.h"
#include "ui/appcontext.h"
#include "ui/report/reportoutput.h"

namespace ListReport {

namespace {
const QColor kSlateGrey(0x70, 0x80, 0x90);
// The list's line pitch and the room under the lines, as the list printouts have always
// had them: 12.822 and 10 report units of 1/96 inch.
constexpr double kUnit = 25.4 / 96.0;
// In millimetres a line is 12.822 * 25.4 / 96, about 3.39, and the gap about 2.65, so the data
// band is given a height of about 6.04.
constexpr double kLinePitch = 12.822 * kUnit;
constexpr double kBandGap = 10 * kUnit;

ReportTemplate filled(const AppContext &context, const QString &title, const QStringList &lines) {
    ReportTemplate report = makeTemplate();
    fill(report, title, lines, context.clock.today());
    return report;
}
} // namespace

ReportTemplate makeTemplate() {
    ReportTemplate t;
    t.name = QStringLiteral("Riepilogo dati");
    t.orientation = QPageLayout::Landscape;
    t.margins = QMarginsF(10, 10, 10, 10);
    // Read only after the orientation and the margins are set; the three boxes and the foot's line
    // all take this width.
    const double width = t.printableSize().width();

    ReportBand title{QStringLiteral("ReportTitle"), ReportBand::Kind::ReportTitle, 14, {}};
    ReportObject titleText = ReportTemplate::memo(QStringLiteral("txtTitolo"), QRectF(0, 0, width, 10),
                                                  {QStringLiteral("Verdana"), 14, true}, Qt::AlignCenter);
    titleText.color = Qt::white;
    titleText.fill = kSlateGrey;
    title.objects.append(titleText);
    t.bands.append(title);

    ReportBand data{QStringLiteral("MasterData"), ReportBand::Kind::MasterData, kLinePitch + kBandGap, {}};
    ReportObject lines =
        ReportTemplate::memo(QStringLiteral("txtRiepilogo"), QRectF(0, 0, width, kLinePitch),
                             {QStringLiteral("Courier New"), 8}, Qt::AlignLeft | Qt::AlignTop);
    // The box is laid out one line high and marked to stretch with its text. Its height and its
    // line height both come from kLinePitch, so they change together.
    lines.stretch = true;
    lines.lineHeight = kLinePitch;
    data.objects.append(lines);
    t.bands.append(data);

    ReportBand footer{QStringLiteral("Footer"), ReportBand::Kind::PageFooter, 8, {}};
    ReportObject page =
        ReportTemplate::memo(QStringLiteral("txtPagina"), QRectF(0, 2, width, 6),
                             {QStringLiteral("Verdana"), 8}, Qt::AlignRight | Qt::AlignVCenter);
    page.color = kSlateGrey;
    // Stands here until fill() replaces it with the same words and the date.
    page.text = QStringLiteral("Stampa eseguita in data");
    footer.objects.append(page);
    footer.objects.append(ReportTemplate::line(QStringLiteral("linPiede"), {0, 1}, {width, 1}, kSlateGrey));
    t.bands.append(footer);
    return t;
}

QString footerText(const QDate &today) {
    return QStringLiteral("Stampa eseguita in data ") + DateText::format(today);
}

void fill(ReportTemplate &report, const QString &title, const QStringList &lines, const QDate &today) {
    report.setText(QStringLiteral("txtTitolo"), title);
    report.setLines(QStringLiteral("txtRiepilogo"), lines);
    report.setText(QStringLiteral("txtPagina"), footerText(today));
}

bool print(AppContext &context, QWidget *parent, const QString &title, const QStringList &lines) {
    return ReportOutput::print(context, parent, filled(context, title, lines));
}

void preview(AppContext &context, QWidget *parent, const QString &title, const QStringList &lines) {
    ReportOutput::preview(context, parent, filled(context, title, lines));
}

} // namespace ListReport

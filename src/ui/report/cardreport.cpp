/*
 * Lays out and fills a one-page record card. makeTemplate() places the fixed objects and the
 * numbered caption and value boxes; fill() later reaches the title, the boxes and the footer again
 * by name and replaces their text. Both take the numbered names from captionName() and
 * valueName(), so the two passes agree on the same objects. The positions are fixed, whatever the
 * number of rows given.
 */
#include "ui/report/cardreport.h"

#include "common/datetext.h"

#include <QPainter>
#include <QPainterPath>

namespace CardReport {

namespace {
const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kRule(0x9E, 0x9E, 0x9E);
} // namespace

// The number is padded with a zero to two digits, so row 3 gives "titCampo03"; valueName() pads in
// the same way.
QString captionName(int row) {
    return QStringLiteral("titCampo%1").arg(row, 2, 10, QChar(u'0'));
}

QString valueName(int row) {
    return QStringLiteral("txtCampo%1").arg(row, 2, 10, QChar(u'0'));
}

QImage logo() {
    QImage image(340, 260, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled; the transparent ground lets the page
    // show around the house.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A house: orange roof over a teal body with a white door and window.
    QPainterPath roof;
    roof.moveTo(170, 10);
    roof.lineTo(320, 120);
    roof.lineTo(20, 120);
    roof.closeSubpath();
    p.setBrush(kDarkOrange);
    p.drawPath(roof);
    p.setBrush(kTeal);
    p.drawRect(60, 120, 220, 130);
    p.setBrush(Qt::white);
    p.drawRect(150, 170, 44, 80);
    p.drawRect(85, 145, 40, 36);
    p.drawRect(220, 145, 40, 36);
    return image;
}

ReportTemplate makeTemplate() {
    ReportTemplate t;
    t.name = QStringLiteral("Scheda informativa");
    t.orientation = QPageLayout::Portrait;
    t.margins = QMarginsF(10, 10, 10, 10);

    t.pageObjects.append(ReportTemplate::picture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), logo()));

    ReportObject title = ReportTemplate::memo(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9),
                                              {QStringLiteral("Arial"), 16}, Qt::AlignCenter);
    title.color = Qt::white;
    title.fill = kDarkOrange;
    title.text = QStringLiteral("Titolo scheda");
    t.pageObjects.append(title);
    t.pageObjects.append(ReportTemplate::line(QStringLiteral("linSepara01"), {23, 16}, {188, 16}, kRule));

    for (int k = 1; k <= kRowCount; ++k) {
        // Rows are 10 apart and 6 tall: the first starts at 24, the last at 24 + 10 * 23 = 254 and
        // ends at 260, above the line at 265. One row more would run from 264 to 270, across that
        // line and into the footer at 269.
        const double top = 24 + 10 * (k - 1);
        ReportObject caption =
            ReportTemplate::memo(captionName(k), QRectF(3, top, 52, 6), {QStringLiteral("Arial"), 9});
        caption.color = Qt::white;
        caption.fill = kTeal;
        caption.text = QStringLiteral("Campo %1").arg(k);
        t.pageObjects.append(caption);

        ReportObject value =
            ReportTemplate::memo(valueName(k), QRectF(60, top, 129, 6), {QStringLiteral("Arial"), 10});
        t.pageObjects.append(value);
    }

    t.pageObjects.append(ReportTemplate::line(QStringLiteral("linSepara02"), {3, 265}, {188, 265}, kRule));
    ReportObject footer = ReportTemplate::memo(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6),
                                               {QStringLiteral("Arial"), 10}, Qt::AlignCenter);
    footer.color = Qt::white;
    footer.fill = kDarkOrange;
    footer.text = QStringLiteral("Termine scheda");
    t.pageObjects.append(footer);
    return t;
}

QString footerText(const QDateTime &when) {
    return QStringLiteral("Stampa eseguita in data ") + DateText::format(when.date()) +
           QStringLiteral(" alle ore ") + DateText::formatTime(when.time());
}

void fill(ReportTemplate &report, const QString &title, const QList<Row> &rows, const QDateTime &when) {
    report.orientation = QPageLayout::Portrait;
    report.setText(QStringLiteral("txtTitolo"), title);
    for (int k = 1; k <= kRowCount; ++k) {
        // A short list gives blank rows for the rest, which clears what an earlier fill left
        // there: with 3 rows given, k = 4 to 24 write empty text. Rows past kRowCount are not
        // printed.
        const Row row = k <= rows.size() ? rows.at(k - 1) : Row{};
        report.setText(captionName(k), row.caption);
        report.setText(valueName(k), row.value);
    }
    report.setText(QStringLiteral("txtCalce"), footerText(when));
}

} // namespace CardReport

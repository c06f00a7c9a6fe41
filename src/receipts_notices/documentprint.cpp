/*
 * Builds the printable sheet of a receipt or notice and hands it to preview or print. A template
 * is laid out first as named objects at fixed positions, either one portrait page or two copies
 * side by side on a landscape page; the composed texts and the logo are then put in by object
 * name. Those names are the only link between layout and values, so a name changed here must
 * change in what PrintTexts::compose yields too, or the object stays unfilled without an error.
 * Layout must come before filling, and both steps must be given the same layout value.
 */
#include "receipts_notices/documentprint.h"

#include "common/markup.h"
#include "ui/report/reportoutput.h"
#include "ui/report/sheetbuilder.h"

#include <QPainter>

namespace DocumentPrint {

namespace {

// Lavender backs the number box of the single page and grey its heading bars; light blue and beige
// tell the two halves of the double sheet apart.
const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kLightBlue(0xD6, 0xEA, 0xF8);
const QColor kBeige(0xF5, 0xF0, 0xDC);
const QColor kHeadingBar(0xEE, 0xEE, 0xEE);

// The stamp box: a perforated frame where the revenue stamp goes.
QImage stampFrame() {
    // The image has ten pixels for each unit of the 55 by 40 area it is placed in, so the
    // proportions match and the frame is not distorted.
    QImage image(550, 400, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting; transparency lets
    // the sheet show through inside the frame.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x70, 0x70, 0x70), 6, Qt::DashLine);
    p.setPen(pen);
    // The inset of 8 keeps the stroke whole: a pen 6 wide reaches 3 pixels outside the rectangle,
    // so its outer edge lies 5 pixels from the border of the image.
    p.drawRoundedRect(QRectF(8, 8, 534, 384), 18, 18);
    return image;
}

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Lays out the portrait page. Everything sits inside a frame from 10 to 200 across and 10 to 288
// down, with the content mostly between 14 and 196, so a block that is moved or made taller must
// still clear the one below it.
void single(ReportTemplate &report, const YearArchive &info) {
    const bool notice = hasDueDate(info);
    report.name = info.printing.singleReport;
    report.orientation = QPageLayout::Portrait;
    SheetBuilder page(report, 10);

    page.line(QStringLiteral("lineTop"), 10, 10, 200, 10, 0.35);
    page.line(QStringLiteral("lineLeft"), 10, 10, 10, 288, 0.35);
    page.line(QStringLiteral("lineRight"), 200, 10, 200, 288, 0.35);
    page.line(QStringLiteral("lineBottom"), 10, 288, 200, 288, 0.35);
    page.picture(QStringLiteral("imgLogo"), 14, 15, 77, 38);

    // A notice gets taller lines than a receipt, so its box grows as well. The date line ends at
    // 21.4 + 4.8 = 26.2 in a box ending at 28 for a notice, and at 20.5 + 4.5 = 25 in a box ending
    // at 26 for a receipt.
    page.box(QStringLiteral("shpNumFatt"), 100, 14, 96, notice ? 14 : 12, kLavender);
    // The object name comes from the archive, so it differs by archive and the composed texts must
    // use the same one.
    page.text(info.numberControl, 103, 15.5, 90, 9, false, Qt::AlignLeft | Qt::AlignVCenter,
              notice ? 4.8 : 4.5);
    page.text(QStringLiteral("txtData"), 103, notice ? 21.4 : 20.5, 90, 9, false,
              Qt::AlignLeft | Qt::AlignVCenter, notice ? 4.8 : 4.5);

    page.picture(QStringLiteral("icoBollo"), 141, 30, 55, 40, stampFrame());
    // The caption is fixed, so it is written into the object at layout time instead of waiting for
    // the fill step.
    page.text(QStringLiteral("titBollo"), 141, 46, 55, 8, false, kCentre, 5).text =
        QStringLiteral("BOLLO VIGENTE");
    // Ends at 14 + 125 = 139, just short of the stamp frame, which starts at 141 and reaches down
    // to 70.
    page.text(QStringLiteral("txtBollo"), 14, 66, 125, 7);

    page.box(QStringLiteral("shpContratto"), 14, 72, 182, 6, kHeadingBar);
    page.text(QStringLiteral("titContratto"), 14, 72, 182, 9, false, kCentre, 6);
    page.box(QStringLiteral("shpDatiContratto"), 14, 79, 182, 34);
    // Title and value names, one pair per line of the contract box. The loop below has its own
    // count of 5, and a sixth pair would start at 112 in a box that ends at 113.
    const char *contract[][2] = {{"titUfficioTer", "txtUfficioTer"},
                                 {"titDataStipula", "txtDataStipula"},
                                 {"titDataReg", "txtDataReg"},
                                 {"titCodContratto", "txtCodContratto"},
                                 {"titDurataCon", "txtDurataCon"}};
    for (int i = 0; i < 5; ++i) {
        page.text(QLatin1String(contract[i][0]), 16, 82 + i * 6, 67, 9);
        page.text(QLatin1String(contract[i][1]), 86, 82 + i * 6, 109, 9);
    }

    page.box(QStringLiteral("shpDescImmobile"), 14, 117, 182, 6, kHeadingBar);
    page.text(QStringLiteral("titDescImmobile"), 14, 117, 182, 9, false, kCentre, 6);
    page.box(QStringLiteral("shpDatiImmobile"), 14, 124, 182, 28);
    page.text(QStringLiteral("titImmobile"), 16, 127, 41, 9);
    page.text(QStringLiteral("txtImmobile"), 60, 127, 135, 9);
    page.text(QStringLiteral("titLocatore"), 16, 133, 41, 9);
    // Narrower than the value above it: it stops at 149 to leave room for the code field that
    // starts at 151 on the same line. The txtConduttore line does the same.
    page.text(QStringLiteral("txtLocatore"), 60, 133, 89, 9);
    page.text(QStringLiteral("txtCodFiscLoc01"), 151, 133, 44, 9);
    page.text(QStringLiteral("titConduttore"), 16, 139, 41, 9);
    page.text(QStringLiteral("txtConduttore"), 60, 139, 89, 9);
    page.text(QStringLiteral("txtCodFiscCon01"), 151, 139, 44, 9);
    page.text(QStringLiteral("titNote"), 16, 145, 41, 9);
    page.text(QStringLiteral("txtNote"), 60, 145, 135, 9);

    page.text(QStringLiteral("titTitoli01"), 14, 156, 182, 9);
    page.text(QStringLiteral("titTitoli02"), 14, 161, 182, 9);
    page.box(QStringLiteral("titTotRicevuta"), 14, 168, 182, 6, kHeadingBar);
    page.text(info.totalControl, 14, 168, 182, 9, false, kCentre, 6);
    page.text(QStringLiteral("titTitoli03"), 14, 177, 182, 9);

    page.box(QStringLiteral("shpCausali"), 14, 183, 137, 6, kHeadingBar);
    page.box(QStringLiteral("shpImporti"), 152, 183, 44, 6, kHeadingBar);
    // Without a number, txtCausale and txtImporto are the column headings; the charge lines carry
    // the same names with 01 to 08 added.
    page.text(QStringLiteral("txtCausale"), 14, 183, 137, 9, false, kCentre, 6);
    page.text(QStringLiteral("txtImporto"), 152, 183, 44, 9, false, kCentre, 6);
    page.box(QStringLiteral("shpCausale"), 14, 190, 137, 50);
    page.box(QStringLiteral("shpImporto"), 152, 190, 44, 50);
    for (int row = 1; row <= 8; ++row) {
        const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        page.text(QStringLiteral("txtCausale") + n, 16, 192 + (row - 1) * 6, 134, 9);
        page.text(QStringLiteral("txtImporto") + n, 153, 192 + (row - 1) * 6, 41, 9, false, kRight);
    }

    page.box(QStringLiteral("shpFirma"), 14, 242, 95, 30);
    page.box(QStringLiteral("shpQuietanza"), 15, 243, 93, 6, kHeadingBar);
    page.text(QStringLiteral("titQuietanza"), 15, 243, 93, 9, false, kCentre, 6);
    page.line(QStringLiteral("lineFirma"), 18, 265, 105, 265);

    const char *totals[][3] = {{"shpTotImporti", "titTotImporti", "txtTotImporti"},
                               {"shpPercIstat", "titPercIstat", "txtPercIstat"},
                               {"shpIstat", "titIstat", "txtIstat"},
                               {"shpTotale", "titTotale", "txtTotale"}};
    // The boxes start at 242, 250, 258 and 266; the last ends at 272, level with the bottom of the
    // signature box on the left.
    for (int i = 0; i < 4; ++i) {
        const double y = 242 + i * 8;
        page.box(QLatin1String(totals[i][0]), 111, y, 85, 6);
        page.text(QLatin1String(totals[i][1]), 113, y, 39, 9, false, Qt::AlignLeft | Qt::AlignVCenter, 6);
        page.text(QLatin1String(totals[i][2]), 153, y, 41, 9, false, kRight, 6);
    }

    page.box(QStringLiteral("Shape6"), 14, 274, 182, 4);
    page.text(QStringLiteral("Memo10"), 14, 274, 182, 6, false, kCentre, 4).text =
        QStringLiteral("Tutti gli importi sono espressi in euro e centesimi di euro.");
    page.text(QStringLiteral("titPrivacy01"), 14, 280, 184, 7);
    page.text(QStringLiteral("titPrivacy02"), 14, 283.6, 184, 7);
}

// Lays out the landscape sheet by running the same drawing code twice, once per copy. Each
// coordinate across is an offset from the left edge of the half, so a change to the layout reaches
// both copies alike.
void copies(ReportTemplate &report, const YearArchive &info) {
    report.name = info.printing.doubleReport;
    report.orientation = QPageLayout::Landscape;
    SheetBuilder page(report, 5);
    // Painted once, before the loop, because both halves show the same frame.
    const QImage stamp = stampFrame();

    for (const bool left : {true, false}) {
        const QString s = left ? QStringLiteral("_A") : QStringLiteral("_B");
        // Each half is 135 wide: the left one runs from 10 to 145 and the right one from 150 to
        // 285, leaving a gap of 5 between them.
        const double x = left ? 10 : 150;
        const QColor tint = left ? kLightBlue : kBeige;
        // Adds the suffix of the current half. Object names must differ between the copies because
        // filling finds objects by name; txtData, for example, becomes txtData_A and txtData_B.
        const auto n = [&s](const char *name) { return QLatin1String(name) + s; };

        page.line(n("lineTop"), x, 10, x + 135, 10, 0.3);
        page.line(n("lineLeft"), x, 10, x, 200, 0.3);
        page.line(n("lineRight"), x + 135, 10, x + 135, 200, 0.3);
        page.line(n("lineBottom"), x, 200, x + 135, 200, 0.3);
        page.picture(n("imgLogo"), x + 2, 12, 60, 38);

        page.box(n("shpNumRic"), x + 64, 12, 69, 11, tint);
        page.text(info.numberControl + s, x + 66, 13, 65, 9, false, Qt::AlignLeft | Qt::AlignVCenter, 4.4);
        page.text(n("txtData"), x + 66, 17.4, 65, 9, false, Qt::AlignLeft | Qt::AlignVCenter, 4.4);
        page.picture(n("icoBollo"), x + 78, 25, 55, 40, stamp);
        page.text(n("titBollo"), x + 78, 41, 55, 8, false, kCentre, 5).text = QStringLiteral("BOLLO VIGENTE");

        page.box(n("shpCopia"), x + 2, 59, 72, 6, tint);
        page.text(n("titCopia"), x + 2, 59, 72, 8, true, kCentre, 6).text =
            left ? QStringLiteral("COPIA PER IL CONDUTTORE") : QStringLiteral("COPIA PER IL LOCATORE");

        page.box(n("shpDatiContratto"), x + 2, 67, 131, 26);
        page.text(n("titContratto"), x + 2, 67.8, 131, 8, false, kCentre, 4);
        const char *contract[][2] = {{"titUfficioTer", "txtUfficioTer"},
                                     {"titDataStipula", "txtDataStipula"},
                                     {"titDataReg", "txtDataReg"},
                                     {"titCodContratto", "txtCodContratto"},
                                     {"titDurataCon", "txtDurataCon"}};
        for (int i = 0; i < 5; ++i) {
            page.text(n(contract[i][0]), x + 4, 72.2 + i * 4, 54, 7, false, Qt::AlignLeft | Qt::AlignVCenter,
                      3.6);
            page.text(n(contract[i][1]), x + 60.6, 72.2 + i * 4, 71.2, 7, false,
                      Qt::AlignLeft | Qt::AlignVCenter, 3.6);
        }

        page.box(n("shpDatiImmobile"), x + 2, 95, 131, 23);
        page.text(n("titDescImmobile"), x + 2, 96, 131, 8, false, kCentre, 4);
        // One title and value line of the property box. The width is a parameter because two of
        // the lines share their space with a code field: 50 ends the value at x + 91, before the
        // field at x + 94, while 91 uses the full line up to x + 132.
        const auto row = [&](const char *title, const char *value, double y, double width) {
            page.text(n(title), x + 4, y, 35, 7, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
            page.text(n(value), x + 41, y, width, 7, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
        };
        row("titImmobile", "txtImmobile", 101, 91);
        row("titLocatore", "txtLocatore", 105, 50);
        page.text(n("txtCodFiscLoc01"), x + 94, 105, 38, 7, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
        row("titConduttore", "txtConduttore", 109, 50);
        page.text(n("txtCodFiscCon01"), x + 94, 109, 38, 7, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
        row("titNote", "txtNote", 113, 91);

        page.text(n("titTitoli01"), x + 2, 119, 131, 8, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
        page.text(n("titTitoli02"), x + 2, 122.2, 131, 8, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
        page.box(n("titTotRicevuta"), x + 2, 127, 131, 6, tint);
        page.text(info.totalControl + s, x + 2, 127, 131, 8, false, kCentre, 6);
        page.text(n("titTitoli03"), x + 2, 134, 131, 8, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);

        page.box(n("shpCausale"), x + 2, 139, 90, 41);
        page.box(n("shpImporto"), x + 94, 139, 39, 41);
        page.text(n("txtCausale"), x + 2, 140, 90, 8, false, kCentre, 4);
        page.text(n("txtImporto"), x + 94, 140, 39, 8, false, kCentre, 4);
        for (int r = 1; r <= 8; ++r) {
            const QString nn = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
            const double y = 145 + (r - 1) * 4.4;
            // The number goes before the suffix of the half, as in txtCausale03_B.
            page.text(QStringLiteral("txtCausale") + nn + s, x + 4, y, 86, 7, false,
                      Qt::AlignLeft | Qt::AlignVCenter, 3.6);
            page.text(QStringLiteral("txtImporto") + nn + s, x + 95, y, 36, 7, false, kRight, 3.6);
        }

        page.box(n("shpFirma"), x + 2, 182, 64, 16);
        page.text(n("titQuietanza"), x + 2, 183, 64, 8, false, kCentre, 4);
        page.line(n("lineFirma"), x + 5, 194, x + 63.2, 194);

        page.box(n("shpTotali"), x + 68, 182, 65, 16);
        const char *totals[][2] = {{"titTotImporti", "txtTotImporti"},
                                   {"titPercIstat", "txtPercIstat"},
                                   {"titIstat", "txtIstat"},
                                   {"titTotale", "txtTotale"}};
        for (int i = 0; i < 4; ++i) {
            // The fourth line starts at 194.2 and ends at 197.8, just inside the box that ends at
            // 198.
            const double y = 182.8 + i * 3.8;
            page.text(n(totals[i][0]), x + 69, y, 33, 7, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
            page.text(n(totals[i][1]), x + 103, y, 28, 7, false, kRight, 3.6);
        }
        // Placed below the frame, whose bottom line is at 200, and as wide as the whole half.
        page.text(n("txtBollo"), x, 201, 135, 7, false, Qt::AlignLeft | Qt::AlignVCenter, 3.6);
    }
}

// The program's own markup around escaped values.
QString markupOf(const PrintTexts::ObjectText &text) {
    QString out;
    for (const PrintTexts::Run &run : text.runs) {
        // Escaping has to come before the tags are added: done afterwards it would also turn the
        // program's own tags into visible text, and left out it would let characters typed in a
        // value be read as markup.
        QString part = Markup::escape(run.text);
        if (run.bold)
            part = QStringLiteral("<b>") + part + QStringLiteral("</b>");
        if (run.italic)
            part = QStringLiteral("<i>") + part + QStringLiteral("</i>");
        out += part;
    }
    return out;
}

} // namespace

// Returns the sheet with its objects in place but no document values; only fixed captions and the
// stamp frame are already set. Any layout other than Single gives the double sheet.
ReportTemplate makeTemplate(const YearArchive &archive, PrintTexts::Layout layout) {
    ReportTemplate report;
    if (layout == PrintTexts::Layout::Single)
        single(report, archive);
    else
        copies(report, archive);
    return report;
}

// Copies the composed texts and the logo into a template made for the same layout. A text whose
// object is not in the template is skipped.
void fill(ReportTemplate &report, const Document &shown, PrintTexts::Layout layout, const QImage &logo) {
    for (const PrintTexts::ObjectText &text : PrintTexts::compose(shown, layout)) {
        if (ReportObject *o = report.find(text.object)) {
            // The flag and the text are set together because they must agree: escaped text with
            // tags goes with markup on, the plain text with it off.
            o->markup = text.markup;
            o->text = text.markup ? markupOf(text) : text.plain();
        }
    }
    // The three names cover both layouts. A template holds either the first or the other two, so
    // setPicture is also called with names that the template lacks.
    for (const QString &name :
         {QStringLiteral("imgLogo"), QStringLiteral("imgLogo_A"), QStringLiteral("imgLogo_B")})
        report.setPicture(name, logo);
}

// The document's archive pointer is dereferenced here, so it must be set before a preview or a
// print.
ReportTemplate filled(const Document &shown, PrintTexts::Layout layout, const QImage &logo) {
    ReportTemplate report = makeTemplate(*shown.archive, layout);
    fill(report, shown, layout, logo);
    return report;
}

// Shows the single page in every case, whatever layout is later chosen for printing.
void preview(AppContext &context, QWidget *parent, const Document &shown, const QImage &logo) {
    ReportOutput::preview(context, parent, filled(shown, PrintTexts::Layout::Single, logo));
}

// The result is passed on unchanged from ReportOutput::print.
bool print(AppContext &context, QWidget *parent, const Document &shown, PrintTexts::Layout layout,
           const QImage &logo) {
    return ReportOutput::print(context, parent, filled(shown, layout, logo));
}

} // namespace DocumentPrint

#include "support/pdftext.h"
#include "ui/report/reportoutput.h"
#include "ui/report/reportrenderer.h"
#include "ui/report/sheetbuilder.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// Forms printed over pages the program draws: fixed pages, each with its own background
// and objects, and rows of character boxes with one character centred in each box.
class TestFormPages : public QObject {
    Q_OBJECT
private slots:
    void everyCharacterLandsInItsBox_data();
    void everyCharacterLandsInItsBox();
    void inkOnlyInsideTheBoxes();
    void copiesArePagesWithTheirOwnBackgrounds();
};

namespace {

constexpr double kPerInch = 25.4;

// The tax code row of a form header: 16 boxes of 4.0 x 4.8 mm every 5.1 mm.
constexpr BoxRow kTaxCodeRow{40.9, 37.6, 16, 5.1, 4.0, 4.8};

ReportTemplate formWith(const ReportObject &boxes) {
    ReportTemplate report;
    report.name = QStringLiteral("Modulo");
    report.margins = QMarginsF();
    report.pages.append({QStringLiteral("pagina"), {}, {boxes}});
    return report;
}

ReportObject taxCodeBoxes(const BoxRow &row, double pt, const QString &text) {
    ReportFont font;
    font.pointSize = pt;
    ReportObject o = ReportTemplate::boxGroup(QStringLiteral("txtCodFiscCont"), row, font);
    o.text = text;
    return o;
}

QImage sheet(int dotsPerInch) {
    QImage image(qRound(210 / kPerInch * dotsPerInch), qRound(297 / kPerInch * dotsPerInch),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return image;
}

} // namespace

void TestFormPages::everyCharacterLandsInItsBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("date");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<QString>("shown"); // one character per box, '_' for a blank box
    QTest::newRow("tax code") << "RSSMRA70A41F205X" << 16 << false << 10.0 << "RSSMRA70A41F205X";
    QTest::newRow("short code leaves the last boxes blank")
        << "12345678901" << 16 << false << 10.0 << "12345678901_____";
    QTest::newRow("long code is cut") << "TNR24T001234000KJXYZ" << 17 << false << 8.0 << "TNR24T001234000KJ";
    QTest::newRow("blank inside") << "AB CD" << 5 << false << 10.0 << "AB_CD";
    QTest::newRow("control character is blank") << QStringLiteral("A\u0001B") << 3 << false << 10.0 << "A_B";
    QTest::newRow("wide, tall and deep letters") << "WM@QgjÉ§" << 8 << false << 10.0 << "WM@QgjÉ§";
    QTest::newRow("date") << "01/02/2013" << 8 << true << 8.0 << "01022013";
    QTest::newRow("date typed short, laid by place") << "1/2/2013" << 8 << true << 8.0 << "1//213__";
    QTest::newRow("outside the basic plane") << "A𝐀B" << 3 << false << 10.0 << "A𝐀B";
}

void TestFormPages::everyCharacterLandsInItsBox() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(bool, date);
    QFETCH(double, pointSize);
    QFETCH(QString, shown);
    BoxRow row = kTaxCodeRow;
    row.count = count;
    ReportObject boxes = taxCodeBoxes(row, pointSize, text);
    if (date)
        boxes.boxSources = ReportObject::kDateDigits;

    const QList<uint> expected = shown.toUcs4();
    QCOMPARE(expected.size(), count);
    for (const int dpi : {96, 300, 1200}) {
        const QImage device = sheet(dpi);
        const auto placed = ReportRenderer::placeCharacters(boxes, &device);
        const double perMm = dpi / kPerInch;
        int next = 0;
        for (int k = 0; k < count; ++k) {
            const QString want = QString::fromUcs4(reinterpret_cast<const char32_t *>(&expected[k]), 1);
            if (want == u"_")
                continue;
            QVERIFY2(next < placed.size(),
                     qPrintable(QStringLiteral("box %1 at %2 dpi is blank").arg(k).arg(dpi)));
            const ReportRenderer::PlacedCharacter &c = placed.at(next++);
            QCOMPARE(c.index, k);
            QCOMPARE(c.text, want);
            // The box is where the row says, in device units.
            const QRectF mm(row.left + k * row.pitch, row.top, row.width, row.height);
            QVERIFY(qAbs(c.box.left() - mm.left() * perMm) < 0.01 &&
                    qAbs(c.box.width() - mm.width() * perMm) < 0.01);
            // The glyph's ink lies inside its box (half a device dot of rounding allowed),
            // centred across it within a fifth of the box.
            const QRectF inside = c.box.adjusted(-0.5, -0.5, 0.5, 0.5);
            QVERIFY2(inside.contains(c.ink),
                     qPrintable(QStringLiteral("%1 in box %2 at %3 dpi").arg(c.text).arg(k).arg(dpi)));
            QVERIFY(qAbs(c.ink.center().x() - c.box.center().x()) < c.box.width() / 5);
            // One baseline for the whole row.
            QCOMPARE(c.origin.y(), placed.first().origin.y());
        }
        QCOMPARE(next, placed.size());
    }
}

void TestFormPages::inkOnlyInsideTheBoxes() {
    // The renderer draws where the placement says: every dark dot of the page is inside a
    // box, and every box with a character has ink.
    ReportTemplate report = formWith(taxCodeBoxes(kTaxCodeRow, 10, QStringLiteral("WMWMWMWMWMWMWMWM")));
    const QImage page = ReportRenderer(report).pageImage(0, 200);
    const double perMm = 200 / kPerInch;
    const QList<QRectF> boxes = report.pages.first().objects.first().boxRects();
    QList<int> inkPerBox(boxes.size(), 0);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) > 200)
                continue;
            const QPointF mm((x + 0.5) / perMm, (y + 0.5) / perMm);
            int in = -1;
            for (int k = 0; k < boxes.size() && in < 0; ++k) {
                if (boxes.at(k).adjusted(-0.1, -0.1, 0.1, 0.1).contains(mm))
                    in = k;
            }
            QVERIFY2(in >= 0, qPrintable(QStringLiteral("ink at %1, %2 mm").arg(mm.x()).arg(mm.y())));
            ++inkPerBox[in];
        }
    }
    for (int k = 0; k < boxes.size(); ++k)
        QVERIFY2(inkPerBox.at(k) > 0, qPrintable(QString::number(k)));
}

void TestFormPages::copiesArePagesWithTheirOwnBackgrounds() {
    // Three copies of one form page: the same objects at the same places, renamed per
    // copy, each copy with its own line drawn at the foot.
    ReportPage first;
    first.name = QStringLiteral("picSfondo");
    SheetBuilder form(first.objects, 0);
    form.boxes(QStringLiteral("txtCodFiscCont"), kTaxCodeRow, 10);
    form.text(QStringLiteral("txtCognomeCont"), 41, 46, 103, 10, false, Qt::AlignLeft | Qt::AlignVCenter, 5);
    const auto footLine = [](double left) {
        return [left](QPainter &p) {
            p.fillRect(QRectF(10, 10, 190, 20), QColor(0xDD, 0xDD, 0xDD)); // the form's header band
            p.fillRect(QRectF(left, 285, 40, 4), Qt::black);               // the copy's own line
        };
    };
    ReportTemplate report;
    report.name = QStringLiteral("Modello");
    report.margins = QMarginsF();
    const QList<QPair<QString, double>> copies{
        {QString(), 10}, {QStringLiteral("X"), 80}, {QStringLiteral("Y"), 150}};
    for (const auto &[suffix, left] : copies) {
        ReportPage page = first.renamed(suffix);
        page.background = footLine(left);
        report.pages.append(page);
    }
    // A banded part, were it there, would not add pages to a fixed form.
    report.bands.append({QStringLiteral("band"), ReportBand::Kind::MasterData, 10, {}});

    for (const auto &[suffix, left] : copies) {
        QVERIFY(
            report.setText(QStringLiteral("txtCodFiscCont") + suffix, QStringLiteral("RSSMRA70A41F205X")));
        QVERIFY(report.setText(QStringLiteral("txtCognomeCont") + suffix, QStringLiteral("ROSSI ") + suffix));
    }
    QVERIFY(!report.setText(QStringLiteral("txtCodFiscContZ"), QStringLiteral("x")));

    const ReportRenderer renderer(report);
    QCOMPARE(renderer.pageCount(), 3);
    const double perMm = 100 / kPerInch;
    for (int p = 0; p < 3; ++p) {
        const QList<ReportObject> &objects = renderer.pageObjects(p);
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects.at(0).name, QStringLiteral("txtCodFiscCont") + copies.at(p).first);
        QCOMPARE(objects.at(0).rect, renderer.pageObjects(0).at(0).rect);
        QCOMPARE(objects.at(0).text, QStringLiteral("RSSMRA70A41F205X"));
        // Each page shows its own background only, in millimetres, under the objects.
        const QImage image = renderer.pageImage(p, 100);
        for (int q = 0; q < 3; ++q) {
            const QPoint foot = QPointF((copies.at(q).second + 20) * perMm, 287 * perMm).toPoint();
            QCOMPARE(qGray(image.pixel(foot)) < 50, p == q);
        }
        QCOMPARE(image.pixel(QPointF(15 * perMm, 12 * perMm).toPoint()), qRgb(0xDD, 0xDD, 0xDD));
        bool inkOverBand = false;
        for (int x = qRound(41 * perMm); x < qRound(100 * perMm) && !inkOverBand; ++x) {
            for (int y = qRound(46 * perMm); y < qRound(51 * perMm); ++y)
                inkOverBand = inkOverBand || qGray(image.pixel(x, y)) < 100;
        }
        QVERIFY(inkOverBand);
    }

    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modello.pdf"));
    QVERIFY(ReportOutput::writePdf(report, path));
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 3);
    for (int p = 0; p < 3; ++p)
        QVERIFY2(pages.at(p).contains((QStringLiteral("ROSSI ") + copies.at(p).first).trimmed()),
                 qPrintable(pages.at(p)));
}

QTEST_MAIN(TestFormPages)
#include "tst_formpages.moc"

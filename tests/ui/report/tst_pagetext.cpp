/*
 * Checks how positioned pieces of text become reading lines, first with hand-made runs and then
 * with a whole page. The table gives coordinates directly, so each row isolates one rule of
 * ordering, joining or spacing. The page test goes through the renderer, which has to collect the
 * text from the background and the objects before the same kind of lines can come out.
 */
#include "ui/report/pagetext.h"
#include "ui/report/reportrenderer.h"

#include <QPainter>
#include <QTest>

Q_DECLARE_METATYPE(QList<PageText::Run>)

// The words of a page as a screen reader is given them: what the painting draws, in lines.
class TestPageText : public QObject {
    Q_OBJECT
private slots:
    void runsMakeLines_data();
    void runsMakeLines();
    void aPageReadsAsItIsPainted();
};

namespace {

// A run of a 10-unit font: `left` to `left + width`, on `baseline`.
PageText::Run run(const QString &text, double left, double width, double baseline, double height = 10) {
    // The table rows give widths, while a run stores its right edge; the gap to the next run is
    // that run's left minus this edge.
    return {text, left, left + width, baseline, height};
}

} // namespace

void TestPageText::runsMakeLines_data() {
    QTest::addColumn<QList<PageText::Run>>("runs");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing") << QList<PageText::Run>{} << QStringList{};
    QTest::newRow("lines top to bottom, whatever the order drawn")
        << QList{run("terza", 0, 20, 60), run("prima", 0, 20, 20), run("seconda", 0, 30, 40)}
        << QStringList{"prima", "seconda", "terza"};
    QTest::newRow("a caption and its value, drawn value first")
        << QList{run("ROSSI MARIO", 60, 40, 20), run("Cognome:", 0, 30, 20)}
        << QStringList{"Cognome: ROSSI MARIO"};
    // The baselines differ by 1.5 with heights of 10 and 8, which still counts as one line; the
    // gap from 30 to 40 becomes a space.
    QTest::newRow("a value in a smaller font beside its caption, baselines apart")
        << QList{run("Importo:", 0, 30, 20), run("1250,00", 40, 25, 21.5, 8)}
        << QStringList{"Importo: 1250,00"};
    // Each run starts where the last one ends, at 28 and at 48, so no space is added to those
    // already in the text.
    QTest::newRow("runs of one line of a memo touch: one word")
        << QList{run("Il sig. ", 0, 28, 20), run("Rossi", 28, 20, 20), run(" nato a Roma", 48, 40, 20)}
        << QStringList{"Il sig. Rossi nato a Roma"};
    // Neighbouring boxes leave a gap of 8, from 6 to 14, and are joined. The gap before the "1"
    // runs from 34 to 60, so an empty box in between reads as a space.
    QTest::newRow("the characters of boxes a box apart: one word")
        << QList{run("R", 0, 6, 20), run("S", 14, 6, 20), run("S", 28, 6, 20), run("1", 60, 6, 20)}
        << QStringList{"RSS 1"};
    // The baselines are 10 apart, 14 against 24, so the overlapping horizontal positions do not
    // merge the two.
    QTest::newRow("a caption over its boxes: two lines")
        << QList{run("Codice fiscale", 0, 30, 14, 5), run("1", 0, 6, 24), run("2", 14, 6, 24)}
        << QStringList{"Codice fiscale", "12"};
    // A run of blanks makes no line, leading blanks are dropped, and the caption's trailing blank
    // together with the gap of 8 gives a single space.
    QTest::newRow("blank runs and a caption's own blanks")
        << QList{run("   ", 0, 10, 10), run("  Vani: ", 0, 32, 20), run("4", 40, 5, 20)}
        << QStringList{"Vani: 4"};
}

void TestPageText::runsMakeLines() {
    QFETCH(QList<PageText::Run>, runs);
    QFETCH(QStringList, lines);
    QCOMPARE(PageText::lines(runs), lines);
}

// A page's words from every part of its painting: the background's own words, a memo's lines
// and its bold run, a box group's characters; pictures and lines say nothing.
void TestPageText::aPageReadsAsItIsPainted() {
    ReportTemplate report;
    ReportPage page;
    page.background = [](QPainter &p) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(2); // on a painter scaled to millimetres
        p.setFont(font);
        p.drawText(QPointF(10, 8), QStringLiteral("QUADRO A - CONTRATTO"));
        p.drawRect(QRectF(10, 10, 100, 20));
    };
    ReportFont font;
    ReportObject memo = ReportTemplate::memo(QStringLiteral("txtTesto"), QRectF(10, 40, 150, 12), font,
                                             Qt::AlignLeft | Qt::AlignTop);
    memo.markup = true;
    // The line break must split the memo into two lines, while the change to bold and back must
    // not split the first.
    memo.text = QStringLiteral("Il sig. <b>ROSSI</b> dichiara\nsotto la propria responsabilità");
    page.objects << memo;
    // Six boxes, 4 mm wide, start every 5 mm from 10 mm. The blank third box leaves a gap between
    // B, ending at 19, and C, starting at 25, which must read as a space; the unused sixth box
    // adds nothing.
    BoxRow row{10, 70, 6, 5, 4, 6};
    ReportObject boxes = ReportTemplate::boxGroup(QStringLiteral("txtCodice"), row, font);
    boxes.text = QStringLiteral("AB CD");
    page.objects << boxes;
    page.objects << ReportTemplate::line(QStringLiteral("linea"), QPointF(0, 90), QPointF(100, 90),
                                         Qt::black);
    report.pages << page;
    const ReportRenderer renderer(report);
    const QStringList expected{"QUADRO A - CONTRATTO", "Il sig. ROSSI dichiara",
                               "sotto la propria responsabilità", "AB CD"};
    // The lines must not depend on the resolution, so the joining distances have to scale with the
    // dots.
    for (const int dpi : {300, 1200})
        QCOMPARE(renderer.pageText(0, dpi), expected);
    // The report has one page, so index 1 is past the end and gives an empty list.
    QCOMPARE(renderer.pageText(1, 300), QStringList());
}

QTEST_MAIN(TestPageText)
#include "tst_pagetext.moc"

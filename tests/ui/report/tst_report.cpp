/*
 * Follows the two printed reports, the card and the list, from their template objects through the
 * page layout to the text of the finished PDF. A test builds a template and fills it, then asks
 * ReportRenderer for page counts, page objects or a page image, or has ReportOutput write a PDF
 * that is read back. The helpers supply fixed rows and numbered lines, so expected texts can be
 * spelled out. Tests that read a PDF's text need pdftotext and skip themselves without it. A
 * TestContext supplies the temporary folder and records messages and print requests in place of
 * real dialogs.
 */
#include "common/markup.h"
#include "common/pdfinfo.h"
#include "common/safefile.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"
#include "support/recorders.h"
#include "ui/report/cardreport.h"
#include "ui/report/listreport.h"
#include "ui/report/reportoutput.h"
#include "ui/report/reportrenderer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Captions are numbered from 1 but list positions from 0, so rows[14] is the row the template
// numbers 15. The rows replaced after the loop bring in accented letters and text that looks like
// markup. The colon ends a caption's number, so a search for "Didascalia 2:" does not stop at
// "Didascalia 20:".
QList<CardReport::Row> filledRows() {
    QList<CardReport::Row> rows;
    for (int k = 1; k <= CardReport::kRowCount; ++k)
        rows.append({QStringLiteral("Didascalia %1:").arg(k), QStringLiteral("Valore numero %1").arg(k)});
    rows[0] = {QStringLiteral("Cognome e nome Locatore:"), QStringLiteral("ROSSI MARIO")};
    rows[14] = {QStringLiteral("Immobili di proprietà:"), QStringLiteral("Appartamento in città, Via Po 3")};
    rows[15] = {QStringLiteral("Comproprietari:"), QStringLiteral("Rossi & Figli <srl> <b>x</b>")};
    return rows;
}

ReportTemplate filledCard() {
    ReportTemplate card = CardReport::makeTemplate();
    CardReport::fill(card, QStringLiteral("SCHEDA ANAGRAFICA LOCATORE"), filledRows(),
                     QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5)));
    return card;
}

// arg() replaces both %1 markers with the number padded to four digits: 7 gives "Riga 0007
// Immobile di prova numero 0007". The fixed width lets a test pick the number out with a
// four-digit pattern. A count of 0 gives an empty list.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riga %1  Immobile di prova numero %1").arg(i, 4, 10, QChar(u'0'));
    return lines;
}

// Collapses the runs of blanks pdftotext puts between words laid out apart.
QString simplified(const QString &text) {
    return text.simplified();
}

// Scans from top up to but not including bottom and expects exact white, so the palest grey of a
// smoothed glyph edge counts as ink. An empty range passes as white.
bool columnIsWhite(const QImage &image, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        if (image.pixel(x, y) != qRgb(255, 255, 255))
            return false;
    }
    return true;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void cardTemplateObjects();
    void cardPdfHoldsEveryRow();
    void longValueIsCutAtTheBoxEdge();
    void markupOnlyWhereTheProgramPutsIt();
    void pdfFailureKeepsTheEarlierFile();
    void listPaginates_data();
    void listPaginates();
    void longListPrintsEveryLine();
    void previewAndPrintGoThroughTheSeams();
};

void TestReport::cardTemplateObjects() {
    ReportTemplate card = CardReport::makeTemplate();
    QCOMPARE(card.name, QStringLiteral("Scheda informativa"));
    QCOMPARE(card.orientation, QPageLayout::Portrait);
    // In millimetres: an A4 portrait sheet of 210 by 297 less 10 on each side. The pixel test
    // below adds the same 10 to turn object positions into page positions.
    QCOMPARE(card.printableSize(), QSizeF(190, 277));
    for (const QString &name :
         {QStringLiteral("imgLogo"), QStringLiteral("txtTitolo"), QStringLiteral("txtCalce"),
          QStringLiteral("linSepara01"), QStringLiteral("linSepara02")})
        QVERIFY2(card.find(name), qPrintable(name));
    for (int k = 1; k <= CardReport::kRowCount; ++k) {
        const ReportObject *caption = card.find(CardReport::captionName(k));
        const ReportObject *value = card.find(CardReport::valueName(k));
        QVERIFY(caption && value);
        // Row k starts 10 mm below row k - 1: row 1 at 24, row 15 at 164, row 24 at 254, whose 6
        // mm end at 260, clear of the footer at 269. Captions end at 55 and values begin at 60.
        QCOMPARE(caption->rect, QRectF(3, 24 + 10 * (k - 1), 52, 6));
        QCOMPARE(value->rect, QRectF(60, 24 + 10 * (k - 1), 129, 6));
        QVERIFY(!value->wordWrap && !value->markup);
    }
    QCOMPARE(CardReport::captionName(7), QStringLiteral("titCampo07"));
    QCOMPARE(card.find(QStringLiteral("txtCalce"))->rect, QRectF(3, 269, 185, 6));
    QVERIFY(!card.setText(QStringLiteral("txtNessuno"), QStringLiteral("x")));
    QVERIFY(!card.setText(QStringLiteral("imgLogo"), QStringLiteral("x")));

    // Filling replaces every design text, also of rows the caller leaves out.
    CardReport::fill(card, QStringLiteral("TITOLO"), {{QStringLiteral("Uno:"), QStringLiteral("1")}},
                     QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7)));
    QCOMPARE(card.find(QStringLiteral("txtCalce"))->text,
             QStringLiteral("Stampa eseguita in data 02/01/2026 alle ore 09.05.07"));
    QCOMPARE(card.find(QStringLiteral("titCampo01"))->text, QStringLiteral("Uno:"));
    QCOMPARE(card.find(QStringLiteral("titCampo02"))->text, QString());
    QCOMPARE(card.find(QStringLiteral("txtCampo24"))->text, QString());
    QCOMPARE(ReportRenderer(card).pageCount(), 1);
}

void TestReport::cardPdfHoldsEveryRow() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    const QString path = t.file(QStringLiteral("Locatore.pdf"));
    QVERIFY(ReportOutput::writePdf(t.context, nullptr, filledCard(), path));
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(readAll(path).startsWith("%PDF"));

    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList lines = pages.first().split(u'\n');
    // Returns the first line holding the text, its blanks collapsed, or an empty string. A missing
    // caption therefore fails the value check below too, since no value is empty.
    const auto lineWith = [&lines](const QString &text) {
        for (const QString &l : lines) {
            if (simplified(l).contains(text))
                return simplified(l);
        }
        return QString();
    };
    QVERIFY(!lineWith(QStringLiteral("SCHEDA ANAGRAFICA LOCATORE")).isEmpty());
    // Caption and value share their row.
    for (const CardReport::Row &row : filledRows()) {
        const QString line = lineWith(row.caption);
        QVERIFY2(line.contains(row.value), qPrintable(row.caption + QStringLiteral(" -> ") + line));
    }
    QVERIFY(!lineWith(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10.30.05")).isEmpty());
    // None of the rows filled in contains this text, so finding it would mean that text of the
    // template itself had survived the filling.
    QVERIFY(!pages.first().contains(QStringLiteral("Campo 1")));
}

void TestReport::longValueIsCutAtTheBoxEdge() {
    ReportTemplate card = CardReport::makeTemplate();
    // The list starts with kRowCount blank rows, so the 250 letters of row 15 are the one text
    // that can put ink in the strips examined below.
    QList<CardReport::Row> rows(CardReport::kRowCount);
    rows[14] = {QStringLiteral("Immobili di proprietà:"), QString(250, u'W')};
    CardReport::fill(card, QStringLiteral("T"), rows, QDateTime(QDate(2026, 12, 12), QTime(10, 30)));
    const QImage page = ReportRenderer(card).pageImage(0, 150);
    // Pixels per millimetre at 150 dots per inch, about 5.9. The row starts at the margin of 10
    // plus 24 plus 14 rows of 10, which is 174 mm or pixel 1028. Moving top and bottom one pixel
    // inwards, to 1029 and 1062, keeps rounding at the box edges out of the result.
    const double px = 150 / 25.4;
    const int top = qRound((10 + 24 + 140) * px) + 1;
    const int bottom = qRound((10 + 24 + 140 + 6) * px) - 1;
    // Ink inside the value box, none to its right, none spilling into the next row.
    QVERIFY(!columnIsWhite(page, qRound((10 + 185) * px), top, bottom));
    for (int x = qRound((10 + 189) * px) + 1; x < page.width(); ++x)
        QVERIFY2(columnIsWhite(page, x, top, bottom), qPrintable(QString::number(x)));
    // Looks at the gap under the row, pixels 1065 to 1085, before row 16 begins. Ink there would
    // mean that the value had wrapped or grown downwards.
    for (int x = qRound((10 + 60) * px); x < qRound((10 + 189) * px); ++x)
        QVERIFY(columnIsWhite(page, x, bottom + 3, qRound((10 + 24 + 150) * px) - 1));
}

void TestReport::markupOnlyWhereTheProgramPutsIt() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    // Holds tags, a bare ampersand and a ready-made entity. If "&amp;" came out as a plain "&",
    // the value would have been read as markup somewhere on the way.
    const QString value = QStringLiteral("<i>Rossi</i> & <b>Figli</b> &amp;");
    ReportTemplate report = CardReport::makeTemplate();
    CardReport::fill(report, QStringLiteral("T"), {{QStringLiteral("Nome:"), value}},
                     QDateTime::currentDateTime());
    // A memo that takes markup, with the value inserted the only sound way.
    ReportObject *memo = report.find(QStringLiteral("txtCampo02"));
    // fill() got one row and blanked this one; from here on its text is read as markup. The value
    // must come out of Markup::bold escaped, or its own tags would vanish from the PDF.
    memo->markup = true;
    memo->text = QStringLiteral("Ditta: ") + Markup::bold(value);
    const QString path = dir.filePath(QStringLiteral("m.pdf"));
    QVERIFY(ReportOutput::writePdf(report, path));
    const QString text = simplified(pdfPages(path).join(QString()));
    QVERIFY2(text.contains(QStringLiteral("Nome: ") + value), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Ditta: ") + value), qPrintable(text));
}

void TestReport::pdfFailureKeepsTheEarlierFile() {
    TestContext t;
    // The folder the file should go into is a regular file: refused, even to root.
    const QString blocker = t.file(QStringLiteral("Documenti"));
    QVERIFY(saveFile(blocker, "non una cartella"));
    QVERIFY(
        !ReportOutput::writePdf(t.context, nullptr, filledCard(), blocker + QStringLiteral("/Locatore.pdf")));
    QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
    QCOMPARE(t.messages.last(), ReportOutput::kPdfFailure);
    QCOMPARE(readAll(blocker), QByteArray("non una cartella"));

    // The disk fills up while the file is written: the earlier file is kept whole.
    const QString path = t.file(QStringLiteral("Locatore.pdf"));
    QVERIFY(ReportOutput::writePdf(filledCard(), path));
    const QByteArray earlier = readAll(path);
    t.messages.clear();
    {
        // The limit lasts until the closing brace, so it covers this one write and is gone before
        // the files are read and written again. The test depends on the card's PDF being larger
        // than 4096 bytes; a smaller one would fit and the write would succeed.
        const FileSizeLimit limit(4096);
        QVERIFY(!ReportOutput::writePdf(t.context, nullptr, filledCard(), path));
    }
    QCOMPARE(t.messages.texts(), QStringList{ReportOutput::kPdfFailure});
    QCOMPARE(readAll(path), earlier);
    // The two files are the blocker and Locatore.pdf. Hidden files are counted too, so a
    // half-written temporary file left beside them would show.
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // The program's folder has lost the module that sets the document information: a
    // document without it is not written as if it were whole.
    t.messages.clear();
    // Nothing in this test creates a file of that name. The setting outlives the call, so the
    // result is kept in a variable and the setting put back before the first check: a failing
    // QVERIFY returns at once and would leave the wrong module path to the tests that follow.
    PdfInfo::useModule(t.file(QStringLiteral("casalvo_pdfinfo.so")));
    const bool written = ReportOutput::writePdf(t.context, nullptr, filledCard(), path);
    PdfInfo::useModule(QString());
    QVERIFY(!written);
    QCOMPARE(t.messages.texts(), QStringList{ReportOutput::kPdfFailure});
    QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
    QCOMPARE(readAll(path), earlier);
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The first page holds 48 lines, because the title takes room there, and later pages hold 52. The
// rows sit on both sides of those limits. An empty list still makes one page.
void TestReport::listPaginates_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    // 190 mm of printable height, 14 of title and 8 of footer, lines 12.822/96 inch apart.
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("first page full") << 48 << 1;
    QTest::newRow("one more") << 49 << 2;
    QTest::newRow("two pages full") << 48 + 52 << 2;
    // Adding 51 before dividing by 52 rounds up: 1000 - 48 leaves 952 lines, (952 + 51) / 52 is
    // 19, and the first page makes 20.
    QTest::newRow("long") << 1000 << 1 + (1000 - 48 + 51) / 52;
}

void TestReport::listPaginates() {
    QFETCH(int, lines);
    QFETCH(int, pages);
    ReportTemplate list = ListReport::makeTemplate();
    const QStringList text = numberedLines(lines);
    ListReport::fill(list, QStringLiteral("Riepilogo Immobili"), text, QDate(2026, 12, 12));
    const ReportRenderer renderer(list);
    QCOMPARE(renderer.pageCount(), pages);

    // Gathers the lines of txtRiepilogo page by page. Equality with the input at the end shows
    // that a page break loses, repeats or reorders nothing.
    QStringList printed;
    for (int p = 0; p < renderer.pageCount(); ++p) {
        int titles = 0, footers = 0;
        for (const ReportObject &o : renderer.pageObjects(p)) {
            titles += o.name == QStringLiteral("txtTitolo");
            footers += o.name == QStringLiteral("txtPagina");
            // The small tolerance absorbs floating-point rounding; without it an object that ends
            // exactly at the page's edge could fail.
            QVERIFY(o.rect.bottom() <= list.printableSize().height() + 1e-6);
            if (o.name == QStringLiteral("txtRiepilogo"))
                printed += o.lines();
        }
        QCOMPARE(titles, p == 0 ? 1 : 0);
        QCOMPARE(footers, 1);
    }
    QCOMPARE(printed, text);
}

void TestReport::longListPrintsEveryLine() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    // 230 lines are 48 on the first page, 156 on the next three and 26 on a fifth, so several page
    // breaks are crossed.
    const int count = 230;
    QStringList lines = numberedLines(count);
    // Position 7 is the eighth line, and the replacement keeps the number 0008 so that the
    // sequence check still holds. The line break and the tab must come out as blanks between the
    // words.
    lines[7] = QStringLiteral("Riga 0008  con a capo\r\ne tabulazione\tdentro");
    ReportTemplate list = ListReport::makeTemplate();
    ListReport::fill(list, QStringLiteral("Riepilogo Anagrafica Locatori"), lines, QDate(2026, 12, 12));
    const QString path = dir.filePath(QStringLiteral("lista.pdf"));
    QVERIFY(ReportOutput::writePdf(list, path));

    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), ReportRenderer(list).pageCount());
    QVERIFY(pages.size() >= 4);
    // Matches once per line, since a line's second number follows "numero" and not "Riga".
    const QRegularExpression row(QStringLiteral("Riga (\\d{4})"));
    QList<int> seen;
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages.at(p).contains(QStringLiteral("Riepilogo Anagrafica Locatori")), p == 0);
        QVERIFY(pages.at(p).contains(QStringLiteral("Stampa eseguita in data 12/12/2026")));
        for (auto it = row.globalMatch(pages.at(p)); it.hasNext();)
            seen.append(it.next().captured(1).toInt());
    }
    QList<int> expected;
    for (int i = 1; i <= count; ++i)
        expected.append(i);
    QCOMPARE(seen, expected);
    QVERIFY(simplified(pages.first()).contains(QStringLiteral("Riga 0008 con a capo e tabulazione dentro")));
}

void TestReport::previewAndPrintGoThroughTheSeams() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    t.printing.outputPdf = t.file(QStringLiteral("anteprima.pdf"));
    ListReport::preview(t.context, nullptr, QStringLiteral("Riepilogo Immobili"), numberedLines(60));
    QCOMPARE(t.printing.previews, 1);
    QStringList pages = pdfPages(t.printing.outputPdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.first().contains(QStringLiteral("Riepilogo Immobili")));
    QVERIFY(pages.last().contains(QStringLiteral("Riga 0060")));

    t.printing.outputPdf = t.file(QStringLiteral("stampa.pdf"));
    QVERIFY(ListReport::print(t.context, nullptr, QStringLiteral("Tabella spese"), numberedLines(3)));
    QCOMPARE(t.printing.printAsked, 1);
    pages = pdfPages(t.printing.outputPdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains(QStringLiteral("Riga 0003")));

    // Cancelling the print dialog prints nothing and says nothing.
    t.printing.acceptPrint = false;
    // The file of the previous print goes first; otherwise the check below would find it and blame
    // the cancelled run.
    QFile::remove(t.printing.outputPdf);
    QVERIFY(!ListReport::print(t.context, nullptr, QStringLiteral("Tabella spese"), numberedLines(3)));
    QVERIFY(!QFile::exists(t.printing.outputPdf));
    QVERIFY(t.messages.shown.isEmpty());

    // A list window's title and lines.
    t.printing.acceptPrint = true;
    t.printing.outputPdf = t.file(QStringLiteral("lista.pdf"));
    QVERIFY(ListReport::print(t.context, nullptr, QStringLiteral("Riepilogo Anagrafica Conduttori"),
                              numberedLines(5)));
    // Counts the first print, the cancelled one and this one: a dialog that is cancelled was still
    // asked for.
    QCOMPARE(t.printing.printAsked, 3);
    pages = pdfPages(t.printing.outputPdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains(QStringLiteral("Riepilogo Anagrafica Conduttori")));
    QVERIFY(pages.first().contains(QStringLiteral("Riga 0005")));

    // A card preview shows the same page as its PDF: the preview's printer output beside
    // the file the PDF button writes.
    t.printing.outputPdf = t.file(QStringLiteral("anteprima-scheda.pdf"));
    ReportOutput::preview(t.context, nullptr, filledCard());
    const QStringList previewed = pdfPages(t.printing.outputPdf);
    // Guards first() and also the comparison below, which two empty lists would pass.
    QVERIFY(!previewed.isEmpty());
    QVERIFY(previewed.first().contains(QStringLiteral("ROSSI MARIO")));
    const QString written = t.file(QStringLiteral("scheda.pdf"));
    QVERIFY(ReportOutput::writePdf(filledCard(), written));
    QCOMPARE(pdfPages(written), previewed);

    // The comparison sees a difference: another card's PDF is not the preview's page.
    ReportTemplate other = CardReport::makeTemplate();
    // Differs from filledCard() in the day alone, 13 instead of 12, so the comparison has to
    // notice a single character in the footer.
    CardReport::fill(other, QStringLiteral("SCHEDA ANAGRAFICA LOCATORE"), filledRows(),
                     QDateTime(QDate(2026, 12, 13), QTime(10, 30, 5)));
    const QString otherPdf = t.file(QStringLiteral("altra-scheda.pdf"));
    QVERIFY(ReportOutput::writePdf(other, otherPdf));
    QVERIFY(pdfPages(otherPdf) != previewed);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"

/*
 * Checks the printed F24 model at three depths: the objects of the report template, the pixels of
 * the drawn page and the text of the finished PDF. A template is made for paper or for PDF and
 * then filled through a lookup that turns a control name into its text, so the tests can use a
 * plain table in place of the editor. The output window joins these steps with a second callback
 * that decides whether printing may go ahead. Failures are brought about by a directory or a size
 * limit in the way of the output file.
 */
#include "support/filesizelimit.h"
#include "support/pdftext.h"
#include "support/recorders.h"
#include "taxforms/core/f24geometry.h"
#include "taxforms/f24editor.h"
#include "taxforms/f24print.h"
#include "ui/report/reportoutput.h"
#include "ui/report/reportrenderer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

// The F24 model printed over the pages the program draws: three copies for paper and the
// preview, one page for the PDF, every object filled from the editor.
class TestF24Print : public QObject {
    Q_OBJECT
private slots:
    void threeCopiesWithEqualValues();
    void valuesLandInTheirBoxes_data();
    void valuesLandInTheirBoxes();
    void drawnBoxesSurroundTheirObjects();
    void previewAndPrintShowWhatTheEditorShows();
    void unreadableAmountIsNotPrinted();
    void pdfHoldsTheValues();
    void pdfThatCannotBeWrittenAsksNothing();

private:
    // Control names with their texts. Names left out read as empty through QHash::value(), so the
    // rest of the form stays blank.
    static QHash<QString, QString> editorTexts() {
        return {{"txtDelegato", "BANCA DI PROVA"}, {"txtCodFiscCont", "12345678901"},
                {"txtCognomeCont", "ROSSI"},       {"txtNomeCont", "MARIO"},
                {"txtDataNasc", "01/02/1970"},     {"txtData", "05/03/2024"},
                {"txtImporto01", "1234,56"},       {"txtImporto02", ""},
                {"txtTotale", "1234,56"},          {"txtElementi01", "TNR24T001234000KJ"},
                {"txtCodice01", "1501"},           {"txtProvNasc", "RM"}};
    }
    // Makes the template and fills it for the same target. Both calls need the same target, as it
    // sets the number of pages and the way the euro part is written.
    static ReportTemplate filled(F24Print::Target target,
                                 const QHash<QString, QString> &texts = editorTexts()) {
        ReportTemplate report = F24Print::formTemplate(target);
        F24Print::fill(report, target, [&texts](const QString &c) { return texts.value(c); });
        return report;
    }
    static QString textOf(const ReportTemplate &report, const QString &name) {
        const ReportObject *o = report.find(name);
        return o ? o->text : QStringLiteral("<none>");
    }
};

void TestF24Print::threeCopiesWithEqualValues() {
    const ReportTemplate paper = filled(F24Print::Target::Paper);
    QCOMPARE(paper.name, QStringLiteral("Modello F24 ELIDE"));
    // No margins: the positions on the form count from the edge of the sheet.
    QCOMPARE(paper.margins, QMarginsF());
    QCOMPARE(paper.pages.size(), 3);
    const QStringList suffixes{"", "X", "Y"};
    for (int p = 0; p < 3; ++p) {
        const ReportPage &page = paper.pages.at(p);
        QCOMPARE(page.name, QStringLiteral("picSfondo") + suffixes.at(p));
        QCOMPARE(page.objects.size(), 112);
        for (int i = 0; i < 112; ++i) {
            const ReportObject &o = page.objects.at(i);
            const ReportObject &first = paper.pages.first().objects.at(i);
            // The copies repeat the first page object by object, in the same order. Only the names
            // differ, by the suffix X or Y, which keeps them unique in the report.
            QCOMPARE(o.name, first.name + suffixes.at(p));
            QCOMPARE(o.text, first.text);
            QVERIFY(qAbs(o.rect.left() - first.rect.left()) < 0.1 &&
                    qAbs(o.rect.top() - first.rect.top()) < 0.1);
        }
    }
    // Names are found whatever their letter case.
    QCOMPARE(textOf(paper, QStringLiteral("TXTCODFISCCONT01y")), QStringLiteral("1"));

    // Each copy draws its own line at the foot; the PDF page draws none.
    const ReportRenderer renderer(paper);
    const ReportTemplate pdf = filled(F24Print::Target::Pdf);
    QCOMPARE(pdf.pages.size(), 1);
    QCOMPARE(pdf.pages.first().objects.size(), 112);
    // Cuts out the strip from 284 mm to 294 mm of a page 297 mm high, where the copy's line
    // stands. The multiplication must come before the division: 284 / 297 alone is 0 in whole
    // numbers.
    const auto foot = [](const QImage &image) {
        return image.copy(0, image.height() * 284 / 297, image.width(), image.height() * 10 / 297);
    };
    const QImage a = foot(renderer.pageImage(0, 100));
    const QImage b = foot(renderer.pageImage(1, 100));
    const QImage c = foot(renderer.pageImage(2, 100));
    QVERIFY(a != b && b != c && a != c);
    const QImage none = foot(ReportRenderer(pdf).pageImage(0, 100));
    QCOMPARE(none.convertToFormat(QImage::Format_Mono).bitPlaneCount(), 1);
    // Grey above 200 counts as paper, and both loops stop at the first darker pixel.
    bool blank = true;
    for (int y = 0; y < none.height() && blank; ++y)
        for (int x = 0; x < none.width() && blank; ++x)
            blank = qGray(none.pixel(x, y)) > 200;
    QVERIFY(blank);
    // A page at 300 dpi is the A4 picture of the form.
    QCOMPARE(renderer.pageImage(0, 300).size(), QSize(2480, 3508));
}

// Each row names one object and its text on paper and in the PDF. The date loses its slashes, so
// 05/03/2024 fills eight boxes with 05032024: box 4 holds 3 and box 8 holds 4.
void TestF24Print::valuesLandInTheirBoxes_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("date box 1") << "txtData01"
                                << "0"
                                << "0";
    QTest::newRow("date box 4") << "txtData04"
                                << "3"
                                << "3";
    QTest::newRow("date box 8") << "txtData08"
                                << "4"
                                << "4";
    QTest::newRow("VAT number box 11") << "txtCodFiscCont11"
                                       << "1"
                                       << "1";
    // The number has eleven digits, so the boxes after the eleventh stay empty.
    QTest::newRow("VAT number box 12 blank") << "txtCodFiscCont12"
                                             << ""
                                             << "";
    // 1234,56 is split into 1234 and two single cents. In the PDF alone the euro part ends with a
    // space.
    QTest::newRow("euro part") << "txtImporto01"
                               << "1234"
                               << "1234 ";
    QTest::newRow("first cent") << "txtCentA_01"
                                << "5"
                                << "5";
    QTest::newRow("second cent") << "txtCentA_02"
                                 << "6"
                                 << "6";
    // An empty amount prints as nothing, not as 0 with two zero cents.
    QTest::newRow("empty amount") << "txtImporto02"
                                  << ""
                                  << "";
    QTest::newRow("empty cents") << "txtCentB_01"
                                 << ""
                                 << "";
    QTest::newRow("whole text") << "txtCognomeCont"
                                << "ROSSI"
                                << "ROSSI";
    QTest::newRow("code") << "txtCodice01"
                          << "1501"
                          << "1501";
    QTest::newRow("province box") << "txtProvNasc02"
                                  << "M"
                                  << "M";
}

void TestF24Print::valuesLandInTheirBoxes() {
    QFETCH(QString, object);
    QFETCH(QString, paper);
    QFETCH(QString, pdf);
    QCOMPARE(textOf(filled(F24Print::Target::Paper), object), paper);
    // The same object on the second copy, found by its X suffix.
    QCOMPARE(textOf(filled(F24Print::Target::Paper), object + u'X'), paper);
    QCOMPARE(textOf(filled(F24Print::Target::Pdf), object), pdf);
    // Amounts print as their leave rule writes them: typed and not yet left, or imported.
    QHash<QString, QString> raw = editorTexts();
    raw[QStringLiteral("txtImporto01")] = QStringLiteral("1250");
    raw[QStringLiteral("txtTotale")] = QStringLiteral("0");
    const ReportTemplate r = filled(F24Print::Target::Paper, raw);
    QCOMPARE(textOf(r, QStringLiteral("txtImporto01")), QStringLiteral("1250"));
    QCOMPARE(textOf(r, QStringLiteral("txtCentA_01")), QStringLiteral("0"));
    QCOMPARE(textOf(r, QStringLiteral("txtTotale")), QStringLiteral("0"));
    QCOMPARE(textOf(r, QStringLiteral("txtCentTot_02")), QStringLiteral("0"));
}

void TestF24Print::drawnBoxesSurroundTheirObjects() {
    // On the drawn page, the four sides around every box object are ink and its middle is
    // paper: the object lies inside the box the same row drew.
    const ReportTemplate empty = filled(F24Print::Target::Paper, {});
    const int dpi = 200;
    const QImage page = ReportRenderer(empty).pageImage(0, dpi);
    const double perMm = dpi / 25.4;
    // Looks at nine pixels around the point. At 200 dpi a pixel is about 0.13 mm and the pen less
    // than two pixels wide, so a line rounded to the next pixel would be missed by a single probe.
    const auto dark = [&](double xMm, double yMm) {
        // Within a third of a millimetre: the pen is 0.2 mm.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(page.pixel(qRound(xMm * perMm) + dx, qRound(yMm * perMm) + dy)) < 160)
                    return true;
        return false;
    };
    // Takes the boxes from the table of groups instead of a list of its own, so a group added
    // there is checked as well.
    for (const FormGeometry::Group &g : F24Geometry::kGroups) {
        const QRectF frame = FormGeometry::frameRect(g);
        for (int k = 0; k < g.count; ++k) {
            const QRectF r = FormGeometry::objectRect(g, k);
            const QString name = FormGeometry::objectName(g, k);
            QVERIFY2(!dark(r.center().x(), r.center().y()), qPrintable(name));
            // Top and bottom are probed above and below each object's own centre, because one
            // frame may hold several objects. Left and right belong to the whole frame and are
            // checked once per group, after this loop.
            QVERIFY2(dark(r.center().x(), frame.top()) && dark(r.center().x(), frame.bottom()),
                     qPrintable(name));
        }
        QVERIFY2(dark(frame.left(), frame.center().y()) && dark(frame.right(), frame.center().y()), g.name);
    }
}

void TestF24Print::previewAndPrintShowWhatTheEditorShows() {
    // The text of a PDF is read with an outside program; without it the test is skipped, not
    // failed.
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    F24Editor editor(t.context);
    editor.show();
    // Typed, not saved.
    editor.setText(QStringLiteral("txtCognomeCont"), QStringLiteral("VERDI"));
    editor.setText(QStringLiteral("txtImporto01"), QStringLiteral("1250"));
    // The pages that would go to the screen are written to this file, which has to be named before
    // run().
    t.printing.outputPdf = t.file(QStringLiteral("preview.pdf"));
    // The first callback reads the live controls, so unsaved text is printed. The second always
    // agrees here, which leaves the amount check out of this test.
    F24OutputWindow preview(t.context,
                            {[&](const QString &c) { return editor.text(c); }, [] { return true; }},
                            F24OutputWindow::Mode::Preview, &editor);
    QCOMPARE(preview.windowTitle(), QStringLiteral(" Anteprima di stampa"));
    QVERIFY(preview.findChild<QLabel *>(QStringLiteral("lblAttendere")));
    preview.run();
    QCOMPARE(t.printing.previews, 1);
    const QStringList pages = pdfPages(t.printing.outputPdf);
    QCOMPARE(pages.size(), 3);
    for (const QString &p : pages) {
        // The surname and the amount must be on all three copies, not only on the first.
        QVERIFY2(p.contains(u"VERDI") && p.contains(u"1250"), qPrintable(p));
    }
    QVERIFY(pages.at(0).contains(u"1ª copia") && pages.at(2).contains(u"soggetto che effettua"));
    // Showing a preview must not save the card: the archive is missing or still empty.
    QVERIFY(!QFileInfo::exists(editor.archivePath()) || QFileInfo(editor.archivePath()).size() == 0);

    F24OutputWindow print(t.context, {[&](const QString &c) { return editor.text(c); }, [] { return true; }},
                          F24OutputWindow::Mode::Print, &editor);
    QCOMPARE(print.windowTitle(), QStringLiteral(" Stampa Modello F24 ELIDE"));
    t.printing.outputPdf = t.file(QStringLiteral("print.pdf"));
    print.run();
    QCOMPARE(t.printing.printAsked, 1);
    QCOMPARE(pdfPages(t.printing.outputPdf).size(), 3);

    // A printer that cannot take the pages: the print-failure warning.
    t.printing.outputPdf = t.file(QStringLiteral("in-the-way"));
    // A directory under the output's name stands in for a printer that fails, since no file can be
    // written there.
    QVERIFY(QDir().mkpath(t.printing.outputPdf));
    F24OutputWindow failing(t.context,
                            {[&](const QString &c) { return editor.text(c); }, [] { return true; }},
                            F24OutputWindow::Mode::Print, &editor);
    failing.run();
    QCOMPARE(t.messages.last(), ReportOutput::kPrintFailure);
}

// Here the second callback is the editor's own check. It refuses 1.250,00 because of the point, so
// no preview is made, the warning appears and the total typed by hand is emptied.
void TestF24Print::unreadableAmountIsNotPrinted() {
    TestContext t;
    F24Editor editor(t.context);
    editor.show();
    editor.setText(QStringLiteral("txtImporto02"), QStringLiteral("1.250,00"));
    editor.setText(QStringLiteral("txtTotale"), QStringLiteral("3,00"));
    F24OutputWindow window(
        t.context,
        {[&](const QString &c) { return editor.text(c); }, [&] { return editor.amountsPrintable(); }},
        F24OutputWindow::Mode::Preview, &editor);
    window.run();
    QCOMPARE(t.printing.previews, 0);
    QCOMPARE(t.messages.last(), Msg::kUnreadableAmount);
    QCOMPARE(editor.text(QStringLiteral("txtTotale")), QString());
}

void TestF24Print::pdfHoldsTheValues() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    const QHash<QString, QString> texts = editorTexts();
    // No editor and no parent window are needed: the texts come straight from the table.
    F24OutputWindow window(t.context, {[&](const QString &c) { return texts.value(c); }, [] { return true; }},
                           F24OutputWindow::Mode::Pdf, nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral(" Esporta in PDF"));
    // The answer No to the question whether to open the file; the export itself has already
    // succeeded by then.
    t.messages.answers = {false};
    window.run();
    const QString path = t.file(QStringLiteral("Modello_F24_ELIDE.pdf"));
    QCOMPARE(t.messages.last(),
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                            "Si vuole aprire il file?"));
    QVERIFY(t.opener.opened.isEmpty());
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first().contains(u"ROSSI") && pages.first().contains(u"BANCA DI PROVA") &&
                 pages.first().contains(u"1234"),
             qPrintable(pages.first()));
    // The line at the foot that tells the copies apart must not reach the single PDF page.
    QVERIFY(!pages.first().contains(u"copia"));
    QCOMPARE(documentInfoOf(path),
             documentInfo(QStringLiteral("Modello F24 ELIDE"), QStringLiteral("Modello F24 ELIDE"),
                          QStringLiteral("Vardesca Software")));
    // Yes opens the file.
    window.run();
    QCOMPARE(t.opener.opened, QStringList{path});
}

// An export that fails half-way must leave the earlier PDF as it was and must not go on to ask
// whether to open it.
void TestF24Print::pdfThatCannotBeWrittenAsksNothing() {
    TestContext t;
    const QString path = t.file(QStringLiteral("Modello_F24_ELIDE.pdf"));
    const QByteArray earlier("%PDF-1.4 the model written before");
    {
        // The block closes the file, so the earlier text is on disk before the export starts.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    const QHash<QString, QString> texts = editorTexts();
    F24OutputWindow window(t.context, {[&](const QString &c) { return texts.value(c); }, [] { return true; }},
                           F24OutputWindow::Mode::Pdf, nullptr);
    {
        // The earlier text fits well within 512 bytes but a whole PDF of the form does not, so the
        // write fails part of the way.
        const FileSizeLimit limit(512);
        window.run();
    }
    QCOMPARE(t.messages.last(), ReportOutput::kPdfFailure);
    // The message list is new with this context, so the loop covers everything shown during the
    // export.
    for (const auto &shown : t.messages.shown)
        QVERIFY(shown.kind != u"question");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), earlier);
}

// Gives the test a QApplication, needed for the windows and for drawing text on the page images.
QTEST_MAIN(TestF24Print)
#include "tst_f24print.moc"

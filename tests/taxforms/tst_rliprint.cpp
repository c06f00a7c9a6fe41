/*
 * Fills the RLI form template from lookups by control name and checks the outcome in three places:
 * the text of single template objects, the words on the finished pages, and the room around the
 * captions. The object tests call RliPrint::fill straight on a template, while the window tests go
 * through RliOutputWindow, whose two callbacks give a control's text and its tick. The printing
 * recorder in TestContext counts the requests and holds the answer to the print dialog and the PDF
 * path, so these have to be set before the window runs.
 */
#include "support/pdftext.h"
#include "support/recorders.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rligeometry.h"
#include "taxforms/rliprint.h"
#include "ui/reader/announcement.h"
#include "ui/report/previewwindow.h"
#include "ui/report/reportrenderer.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

// The RLI model printed and previewed over the four pages the program draws, filled from
// the editor's controls at the click.
class TestRliPrint : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row, so the two names must stay in step.
    void windowsHaveTheirTexts_data();
    void windowsHaveTheirTexts();
    void printAndPreviewGiveTheSameFourPages();
    void thePreviewReadsEachPage();
    void cancelledPrintStillClosesTheWindow();
    void emptyCardPrintsBlankBoxesAndNoMarks();
    void valuesLandInTheirObjects_data();
    void valuesLandInTheirObjects();
    void filingDateIsPrintedNowhere();
    void captionsKeepClearOfOtherBoxes();

private:
    using Texts = QHash<QString, QString>;
    using Ticks = QSet<QString>;
    // Fills a fresh template through lambdas over the two containers. A control missing from texts
    // reads as an empty string and one missing from ticks as not ticked, so a test names just the
    // controls it needs.
    static ReportTemplate filled(const Texts &texts, const Ticks &ticks = {}) {
        ReportTemplate report = RliPrint::formTemplate();
        RliPrint::fill(
            report, [&](const QString &c) { return texts.value(c); },
            [&](const QString &c) { return ticks.contains(c); });
        return report;
    }
    // A name the template lacks gives a marker and not an empty string; otherwise a misspelt
    // object would pass wherever a blank box is expected.
    static QString textOf(const ReportTemplate &report, const QString &name) {
        const ReportObject *o = report.find(name);
        return o ? o->text : QStringLiteral("<none>");
    }
    // Sample values for the tests that read whole pages. Their checks repeat these as literals
    // (1250 on the first page, the surname on the second, the municipality on the third, 1300 on
    // the fourth), so a change here has to be made there too.
    static Texts card() {
        return {{"txtCodFiscContr", "RSSMRA70A01H501U"},
                {"txtModNum", "1"},
                {"txtCognomeLoc01", "ROSSI"},
                {"txtNomeLoc01", "MARIO"},
                {"txtDurataDAL", "01/02/2013"},
                {"txtImpCanone", "1250"},
                {"txtCentCanone", "5"},
                {"txtComune01", "BOLOGNA"},
                {"txtImpCanone05", "1300"},
                {"txtData", "05/03/2024"}};
    }
};

// The mode travels as an int and is cast back in the test. The window titles begin with a blank
// that the headings lack; the comparison is exact, so that blank is part of what is checked.
void TestRliPrint::windowsHaveTheirTexts_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("print") << int(RliOutputWindow::Mode::Print) << "TfrmStampaRLI"
                           << " Stampa Modello RLI"
                           << "Stampa Modello RLI"
                           << "Stampa"
                           << "Questa operazione provvederà a";
    QTest::newRow("preview") << int(RliOutputWindow::Mode::Preview) << "TfrmAnteprimaRLI"
                             << " Anteprima di stampa"
                             << "Anteprima di stampa"
                             << "Mostra anteprima"
                             << "Questa operazione consente di";
}

// Checks the texts before the click, then sends the press and the release apart to see the state
// between them. The callbacks give nothing, as the printed values do not matter here.
void TestRliPrint::windowsHaveTheirTexts() {
    QFETCH(int, mode);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, button);
    QFETCH(QString, firstLine);
    TestContext t;
    t.printing.acceptPrint = false;
    RliOutputWindow w(
        t.context, nullptr, RliOutputWindow::Mode(mode), [](const QString &) { return QString(); },
        [](const QString &) { return false; });
    w.show();
    QCOMPARE(w.objectName(), className);
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), heading);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblInfo01"))->text(), firstLine);
    auto *go = w.findChild<QPushButton *>(QStringLiteral("btnStampa"));
    QCOMPARE(go->text(), button);
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->text(), QStringLiteral("Annulla"));
    // The wait label is hidden until the button goes down.
    auto *wait = w.findChild<QLabel *>(QStringLiteral("lblAttendere"));
    QCOMPARE(wait->text(), QStringLiteral("Elaborazione in corso. Attendere..."));
    QVERIFY(wait->font().italic());
    QVERIFY(!wait->isVisible());
    // A mouseClick would send both events in one call and leave no moment to look at the wait
    // label.
    QTest::mousePress(go, Qt::LeftButton);
    QVERIFY(wait->isVisible());
    QTest::mouseRelease(go, Qt::LeftButton);
    // The release ran it (the print dialog cancelled here), then the window closed.
    QCOMPARE(t.printing.printAsked + t.printing.previews, 1);
    QVERIFY(!w.isVisible());
    // The window ends as Accepted even when the print dialog was refused, so its result does not
    // tell whether anything was printed.
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

// Runs a preview and a print into two PDF files and compares the words of their pages. The surname
// changes after the print window is built and before it runs, which proves that the values are
// read in run() and not in the constructor.
void TestRliPrint::printAndPreviewGiveTheSameFourPages() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    Texts texts = card();
    // The capture is by reference, so both windows see a later change to texts; a copy would hide
    // the new surname from the print.
    const auto text = [&texts](const QString &c) { return texts.value(c); };
    const auto checked = [](const QString &c) { return c == u"chkDurata" || c == u"chkCedSi01"; };

    t.printing.outputPdf = t.file(QStringLiteral("preview.pdf"));
    RliOutputWindow preview(t.context, nullptr, RliOutputWindow::Mode::Preview, text, checked);
    preview.run();
    QCOMPARE(t.printing.previews, 1);
    const QStringList shown = pdfPages(t.printing.outputPdf);

    // The print gets a path of its own. If it wrote nothing, pdfPages could not pick up the
    // preview's file in its place.
    t.printing.outputPdf = t.file(QStringLiteral("print.pdf"));
    RliOutputWindow print(t.context, nullptr, RliOutputWindow::Mode::Print, text, checked);
    // What the editor shows at the click, saved or not.
    texts[QStringLiteral("txtCognomeLoc01")] = QStringLiteral("VERDI");
    print.run();
    QCOMPARE(t.printing.printAsked, 1);
    QStringList printed = pdfPages(t.printing.outputPdf);

    // QCOMPARE leaves the test on a mismatch, so the page counts come before the at() calls that
    // rely on them.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(printed.size(), 4);
    QVERIFY2(shown.at(1).contains(u"ROSSI") && printed.at(1).contains(u"VERDI"), qPrintable(printed.at(1)));
    // The surname is the one difference made on purpose. With it set back on the second page, the
    // two lists must be equal, and a difference on another page still shows.
    printed[1].replace(QStringLiteral("VERDI"), QStringLiteral("ROSSI"));
    QCOMPARE(printed, shown);
    QVERIFY(shown.at(0).contains(u"1250") && shown.at(2).contains(u"BOLOGNA") &&
            shown.at(3).contains(u"1300"));
    // The list counts from 0 and the footer from 1: p = 0 looks for "pagina 1 di 4".
    for (int p = 0; p < 4; ++p)
        QVERIFY2(shown.at(p).contains(QStringLiteral("pagina %1 di 4").arg(p + 1)), qPrintable(shown.at(p)));
}

// The preview of the four pages, by keys: each page's words as a reader reads them, the words
// of the form with the values in its boxes, and the page told as it turns.
void TestRliPrint::thePreviewReadsEachPage() {
    TestContext t;
    const Texts texts = card();
    QList<QStringList> pages;
    QStringList notices;
    // The callback gets the preview window while preview.run() is under way, as the lists it fills
    // are compared right after. A failed check in here leaves the lambda alone, not the test, so
    // the sizes are checked again outside.
    t.printing.look = [&](PreviewWindow &w) {
        w.show();
        // hasFocus() can be true only in the active window, so the window is activated and waited
        // for before the text box is asked.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *text = w.findChild<QPlainTextEdit *>(QStringLiteral("txtTestoPagina"));
        QVERIFY(text && text->hasFocus());
        QCOMPARE(w.pageCount(), 4);
        for (int p = 1; p <= 4; ++p) {
            QTRY_COMPARE(w.page(), p);
            pages << text->toPlainText().split(u'\n');
            // Page Down from page 1 must announce page 2. On the last page qMin(5, 4) expects page
            // 4 once more, which is why the notices end with the same text twice.
            QTest::keyClick(text, Qt::Key_PageDown);
            QTRY_VERIFY(Announcement::lastSaid(&w) == QStringLiteral("Pagina %1 di 4").arg(qMin(p + 1, 4)));
            notices << Announcement::lastSaid(&w);
        }
    };
    RliOutputWindow preview(
        t.context, nullptr, RliOutputWindow::Mode::Preview,
        [&texts](const QString &c) { return texts.value(c); },
        [](const QString &c) { return c == u"chkDurata"; });
    preview.run();
    QCOMPARE(t.printing.previews, 1);
    QCOMPARE(notices, (QStringList{"Pagina 2 di 4", "Pagina 3 di 4", "Pagina 4 di 4", "Pagina 4 di 4"}));
    QCOMPARE(pages.size(), 4);
    // The form's own words and the values in its boxes, each box group one word, a line of
    // the page a line; the taxpayer's code heads every page.
    const QList<QStringList> somewhere{
        {"QUADRO A - DATI GENERALI", "01022013", "SEZIONE III - RICHIEDENTE E IMPOSTE"},
        {"QUADRO B - SEZIONE I - 1° LOCATORE", "cognome o denominazione nome", "ROSSI MARIO"},
        {"QUADRO C - 1° IMMOBILE", "BOLOGNA", "QUADRO D - OPZIONE PER LA CEDOLARE SECCA"},
        {"QUADRO E - CANONI DELLE ANNUALITÀ SUCCESSIVE", "1300"},
    };
    for (int p = 0; p < 4; ++p) {
        const QStringList &lines = pages[p];
        QCOMPARE(lines.first(), QStringLiteral("Pagina %1 di 4").arg(p + 1));
        QVERIFY2(lines.at(2).startsWith(u"E ADEMPIMENTI SUCCESSIVI RSSMRA70A01H501U"),
                 qPrintable(lines.at(2)));
        // QStringList::contains compares whole lines, not parts of them. So 1300 must stand alone
        // on its line, and the date 01/02/2013 must read as 01022013, its eight boxes joined
        // without the slashes.
        for (const QString &line : somewhere[p])
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" not in ") + lines.join(u'|')));
        QCOMPARE(lines.last(), QStringLiteral("Modello RLI - pagina %1 di 4").arg(p + 1));
    }
}

// A refused dialog is not an error: it is asked for once, no message appears, and the window
// closes. The window is shown first so that its closing can be seen at the end.
void TestRliPrint::cancelledPrintStillClosesTheWindow() {
    TestContext t;
    t.printing.acceptPrint = false;
    RliOutputWindow w(
        t.context, nullptr, RliOutputWindow::Mode::Print, [](const QString &) { return QString(); },
        [](const QString &) { return false; });
    w.show();
    w.run();
    QCOMPARE(t.printing.printAsked, 1);
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(!w.isVisible());
}

void TestRliPrint::emptyCardPrintsBlankBoxesAndNoMarks() {
    // Filled over a template whose objects all hold text: every one is emptied.
    ReportTemplate report = RliPrint::formTemplate();
    QCOMPARE(report.name, QStringLiteral("Modello RLI"));
    QCOMPARE(report.margins, QMarginsF());
    QCOMPARE(report.orientation, QPageLayout::Portrait);
    QCOMPARE(report.pages.size(), 4);
    // The question mark plays a leftover value: an object that fill passes over keeps it and is
    // named by the failing check below.
    for (ReportPage &page : report.pages)
        for (ReportObject &o : page.objects)
            o.text = QStringLiteral("?");
    RliPrint::fill(
        report, [](const QString &) { return QString(); }, [](const QString &) { return false; });
    // Objects on each page, in page order. The numbers are exact, so a box added to the form or
    // taken from it has to be counted here as well.
    const QList<int> counts{230, 223, 251, 32};
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(report.pages.at(p).objects.size(), counts.at(p));
        for (const ReportObject &o : report.pages.at(p).objects)
            QVERIFY2(o.text.isEmpty(), qPrintable(o.name));
    }
    // The drawn page without values is the A4 sheet at 300 dpi.
    QCOMPARE(ReportRenderer(report).pageImage(3, 300).size(), QSize(2480, 3508));
}

// Each row gives one control a value or ticks some check boxes, then names objects and the text
// each must hold. The objects and texts are read in pairs by index, so both lists need the same
// length.
void TestRliPrint::valuesLandInTheirObjects_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("texts");
    const QStringList none;
    // The code is laid from the left: characters 1 and 11 are both 1, and boxes 12 and 16 stay
    // blank.
    QTest::newRow("11-character tax code, page A")
        << "txtCodFiscContr"
        << "12345678901" << none
        << QStringList{"txtCodFiscContrA_01", "txtCodFiscContrA_11", "txtCodFiscContrA_12",
                       "txtCodFiscContrA_16"}
        << QStringList{"1", "1", "", ""};
    // One control fills a set of boxes on each page, told apart by the letter in the object name,
    // such as txtCodFiscContrB_01. Character 10 of the value is 0 and character 11 is 1, so a
    // shift by one box would show.
    for (const QChar letter : {u'B', u'C', u'D'}) {
        const QString base = QStringLiteral("txtCodFiscContr") + letter + u'_';
        QTest::addRow("11-character tax code, page %c", letter.toLatin1())
            << "txtCodFiscContr"
            << "12345678901" << none << QStringList{base + "01", base + "10", base + "11", base + "12"}
            << QStringList{"1", "0", "1", ""};
    }
    QTest::newRow("sheet number on pages B and C")
        << "txtModNum"
        << "12" << none << QStringList{"txtModNumB_01", "txtModNumB_02", "txtModNumB_03", "txtModNumC_02"}
        << QStringList{"1", "2", "", "2"};
    // Eight boxes take the ten characters without the slashes: 01/02/2013 gives 0 1 0 2 2 0 1 3.
    QTest::newRow("date") << "txtDurataDAL"
                          << "01/02/2013" << none
                          << QStringList{"txtDurataDAL01", "txtDurataDAL02", "txtDurataDAL03",
                                         "txtDurataDAL04", "txtDurataDAL05", "txtDurataDAL06",
                                         "txtDurataDAL07", "txtDurataDAL08"}
                          << QStringList{"0", "1", "0", "2", "2", "0", "1", "3"};
    // The text is not parsed as a date. The boxes take characters 1, 2, 4, 5, 7, 8, 9 and 10
    // whatever they are, so 1/2/2013 gives 1, /, /, 2, 1, 3, and the last two boxes find nothing.
    QTest::newRow("short date laid by places")
        << "txtDurataDAL"
        << "1/2/2013" << none
        << QStringList{"txtDurataDAL01", "txtDurataDAL02", "txtDurataDAL03", "txtDurataDAL04",
                       "txtDurataDAL05", "txtDurataDAL06", "txtDurataDAL07", "txtDurataDAL08"}
        << QStringList{"1", "/", "/", "2", "1", "3", "", ""};
    QTest::newRow("euro part whole") << "txtImpCanone"
                                     << "1250" << none << QStringList{"txtImpCanone"} << QStringList{"1250"};
    QTest::newRow("cents as typed") << "txtCentCanone"
                                    << "5" << none << QStringList{"txtCentCanone"} << QStringList{"5"};
    QTest::newRow("surname without its trailing blank, in lower case")
        << "txtCognomeLoc01"
        << "rossi " << none << QStringList{"txtCognomeLoc01"} << QStringList{"rossi"};
    QTest::newRow("code cut at its last box")
        << "txtCodComune02"
        << "H501ZY" << none << QStringList{"txtCodComune02_01", "txtCodComune02_04", "txtCodComune02_05"}
        << QStringList{"H", "1", "Z"};
    // Ticks print as they stand: neither box of the pair clears the other, and the second
    // landlord's box stays blank.
    QTest::newRow("both flat-tax boxes")
        << ""
        << "" << QStringList{"chkCedSi01", "chkCedNo01"}
        << QStringList{"txtCedSi01", "txtCedNo01", "txtCedSi02"} << QStringList{"X", "X", ""};
    // The check box is chkNpLoc01 and the object txtNploc01, with a small l. An exact match
    // between the two names would lose the mark.
    QTest::newRow("landlord not present, found whatever the case")
        << ""
        << "" << QStringList{"chkNpLoc01"} << QStringList{"txtNploc01", "txtNploc02"} << QStringList{"X", ""};
}

void TestRliPrint::valuesLandInTheirObjects() {
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, objects);
    QFETCH(QStringList, texts);
    const ReportTemplate report = filled({{control, value}}, Ticks(ticked.cbegin(), ticked.cend()));
    for (int i = 0; i < objects.size(); ++i)
        QCOMPARE(textOf(report, objects.at(i)), texts.at(i));
}

// Notes every name that fill asks for and then looks for txtData among them. The lookup still
// answers that name with a date, so a fill that printed it would also leave text in an object.
void TestRliPrint::filingDateIsPrintedNowhere() {
    // Both callbacks write to one set, and a name asked for on several pages counts once. Its size
    // can therefore be held against the number of fields, less one for txtData.
    QSet<QString> asked;
    ReportTemplate report = RliPrint::formTemplate();
    RliPrint::fill(
        report,
        [&asked](const QString &c) {
            asked.insert(c);
            return c == u"txtData" ? QStringLiteral("31/12/2099") : QString();
        },
        [&asked](const QString &c) {
            asked.insert(c);
            return false;
        });
    QVERIFY(!asked.contains(QStringLiteral("txtData")));
    // Every other field is asked for: each prints once, or once per page that carries it.
    QCOMPARE(asked.size(), Rli::kFieldCount - 1);
    for (const ReportPage &page : report.pages)
        for (const ReportObject &o : page.objects)
            QVERIFY2(o.text.isEmpty(), qPrintable(o.name));
    // 1250 euro at the right of its part, 5 cents at the left of theirs.
    QVERIFY(report.find(QStringLiteral("txtImpCanone"))->alignment & Qt::AlignRight);
    // The alignment is a set of flags, so the horizontal bit is tested by itself and a vertical
    // one beside it does no harm.
    QVERIFY(report.find(QStringLiteral("txtCentCanone"))->alignment & Qt::AlignLeft);
}

// Works in millimetres on the form's geometry, without drawing a page. The list of taken places
// starts with the frames of the page and grows by each caption that passes, so a caption is held
// against all boxes, its own included, and the captions before it.
void TestRliPrint::captionsKeepClearOfOtherBoxes() {
    // Each caption, as wide as the drawing's font makes it, stays inside its frame of the
    // form and touches no other box and no other caption: the places leave room for the words.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    // 5 pt are 5 * 25.4 / 72 = 1.764 mm, spread over the 100 pixels of the measuring font. A
    // caption 1000 pixels wide therefore takes 17.64 mm on paper.
    const double mmPerPixel = 5 * 25.4 / 72 / 100; // the captions print at 5 pt
    for (int p = 0; p < RliGeometry::kPageCount; ++p) {
        const FormGeometry::Page &page = RliGeometry::page(p);
        QList<QRectF> taken;
        // The frames are all gathered before the first caption is tried, so a caption is also held
        // against boxes that come later in the list.
        for (const FormGeometry::Group &g : page.groups)
            taken.append(FormGeometry::frameRect(g));
        for (const FormGeometry::Group &g : page.groups) {
            const QString caption = QString::fromUtf8(g.caption);
            if (caption.isEmpty())
                continue;
            const QRectF frame = FormGeometry::frameRect(g);
            // The baseline lies above the frame by the caption gap, and the letters reach below it
            // by the descent. The words clear their own box only while that descent is no greater
            // than the gap; a shared edge does not count as an intersection in QRectF.
            const double baseline = frame.top() - FormGeometry::kCaptionGap;
            const QRectF words(frame.left(), baseline - metrics.ascent() * mmPerPixel,
                               metrics.horizontalAdvance(caption) * mmPerPixel,
                               (metrics.ascent() + metrics.descent()) * mmPerPixel);
            for (const QRectF &other : taken)
                QVERIFY2(!words.intersects(other), g.name);
            // One section must hold the caption whole; lying partly in each of two is not enough.
            bool inside = false;
            for (const FormGeometry::Section &s : page.sections)
                inside = inside || QRectF(s.left, s.top, s.width, s.height).contains(words);
            QVERIFY2(inside, g.name);
            // Added after the checks, or the caption would collide with itself.
            taken.append(words);
        }
    }
}

// The class is declared in a .cpp file, so the output of moc is included below it, where the class
// is already known.
QTEST_MAIN(TestRliPrint)
#include "tst_rliprint.moc"

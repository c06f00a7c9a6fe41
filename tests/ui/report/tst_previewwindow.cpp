#include "support/pdftext.h"
#include "support/recorders.h"
#include "support/testscreen.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/announcement.h"
#include "ui/reader/screenreader.h"
#include "ui/report/cardreport.h"
#include "ui/report/listreport.h"
#include "ui/report/previewwindow.h"
#include "ui/report/reportoutput.h"
#include "ui/report/reportrenderer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

// The print preview every document opens, driven by keys alone over a report of three pages
// and a one-page card, as the documents' windows open it: through the print seam.
class TestPreviewWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesTurnByKeys_data();
    void pagesTurnByKeys();
    void everyControlIsNamedAndReachedByTab();
    void theZoomByKeys();
    void allPagesAndFullScreenByKeys();
    void printsThePagesItShows_data();
    void printsThePagesItShows();
    void closesByKeys_data();
    void closesByKeys();
    void aPageOfItsOwnReadsAsACard();
    void fitsASmallScreen_data();
    void fitsASmallScreen();
};

namespace {

constexpr int kListLines = 120; // three landscape pages of the list printout

ReportTemplate threePages() {
    ReportTemplate report = ListReport::makeTemplate();
    QStringList lines;
    for (int i = 1; i <= kListLines; ++i)
        lines << QStringLiteral("Riga %1 Immobile di prova").arg(i);
    ListReport::fill(report, QStringLiteral("Elenco degli immobili"), lines, QDate(2026, 12, 12));
    return report;
}

ReportTemplate oneCard() {
    ReportTemplate card = CardReport::makeTemplate();
    QList<CardReport::Row> rows{{QStringLiteral("Cognome e nome Locatore:"), QStringLiteral("ROSSI MARIO")},
                                {QStringLiteral("Codice fiscale:"), QStringLiteral("RSSMRA70A01H501U")}};
    CardReport::fill(card, QStringLiteral("SCHEDA ANAGRAFICA LOCATORE"), rows,
                     QDateTime(QDate(2026, 12, 12), QTime(10, 30, 5)));
    return card;
}

// Opens the report's preview through the seam, shown and in front, and hands it to `drive`.
void withPreview(TestContext &t, const ReportTemplate &report,
                 const std::function<void(PreviewWindow &)> &drive) {
    t.printing.look = [&drive](PreviewWindow &w) {
        w.show();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            QFAIL("the preview did not come to the front");
        drive(w);
    };
    ReportOutput::preview(t.printing, nullptr, report);
    QCOMPARE(t.printing.previews, 1);
}

template <typename W = QWidget> W *child(PreviewWindow &w, const char *name) {
    auto *found = w.findChild<W *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

QStringList textLines(PreviewWindow &w) {
    return child<QPlainTextEdit>(w, "txtTestoPagina")->toPlainText().split(u'\n');
}

// Presses a key where the focus is, and waits for the button it presses to come up again.
void press(const QKeySequence &key) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keySequence(focus, key);
    for (QAbstractButton *b : focus->window()->findChildren<QAbstractButton *>()) {
        if (ToolKeys::keyOf(b) == key)
            QTRY_VERIFY(!b->isDown());
    }
}

} // namespace

void TestPreviewWindow::initTestCase() {
    // What a reader is given: the buttons' keys among it.
    ScreenReader::install();
}

void TestPreviewWindow::pagesTurnByKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("notice"); // what a reader was told last
    const QKeySequence down(Qt::Key_PageDown), up(Qt::Key_PageUp);
    const QKeySequence first(Qt::CTRL | Qt::Key_Home), last(Qt::CTRL | Qt::Key_End);
    QTest::newRow("Page Down in the page's text") << "txtTestoPagina" << QList{down} << 2 << "Pagina 2 di 3";
    QTest::newRow("Page Down twice on the picture")
        << "imgPagina" << QList{down, down} << 3 << "Pagina 3 di 3";
    QTest::newRow("Ctrl+End in the zoom list") << "cboZoom" << QList{last} << 3 << "Pagina 3 di 3";
    QTest::newRow("Ctrl+End, Page Up on a button") << "btnRiduci" << QList{last, up} << 2 << "Pagina 2 di 3";
    QTest::newRow("Ctrl+End, Ctrl+Home") << "txtTestoPagina" << QList{last, first} << 1 << "Pagina 1 di 3";
    // At either end the page stays, and the reader hears where it is.
    QTest::newRow("Page Up on the first page") << "txtTestoPagina" << QList{up} << 1 << "Pagina 1 di 3";
    QTest::newRow("Page Down on the last page")
        << "txtTestoPagina" << QList{last, down} << 3 << "Pagina 3 di 3";
    // The page field says its own value: no notice over it.
    QTest::newRow("Up in the page field") << "spnPagina" << QList{QKeySequence(Qt::Key_Up)} << 2 << "";
    QTest::newRow("a page number typed")
        << "spnPagina"
        << QList{QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_3), QKeySequence(Qt::Key_Return)} << 3
        << "";
}

// Every page key turns the page from wherever the focus is; the page field, the page's text
// and the reader's notice follow the page shown.
void TestPreviewWindow::pagesTurnByKeys() {
    QFETCH(QString, focus);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(int, page);
    QFETCH(QString, notice);
    TestContext t;
    withPreview(t, threePages(), [&](PreviewWindow &w) {
        QCOMPARE(w.pageCount(), 3);
        QTRY_COMPARE(w.page(), 1);
        QCOMPARE(QApplication::focusWidget(), child(w, "txtTestoPagina"));
        QCOMPARE(textLines(w).first(), QStringLiteral("Pagina 1 di 3"));
        QWidget *start = child(w, qPrintable(focus));
        start->setFocus(Qt::TabFocusReason);
        for (const QKeySequence &key : keys)
            press(key);
        QTRY_COMPARE(w.page(), page);
        QCOMPARE(QApplication::focusWidget(), start);
        QCOMPARE(child<QSpinBox>(w, "spnPagina")->value(), page);
        QCOMPARE(child<QSpinBox>(w, "spnPagina")->text(), QStringLiteral("%1 di 3").arg(page));
        const QStringList lines = textLines(w);
        QCOMPARE(lines.first(), QStringLiteral("Pagina %1 di 3").arg(page));
        // The page's own words after it: the title on the first page alone, the lines of the
        // page and the foot of every page.
        const QList<int> firstRow{1, 49, 101};
        const auto row = [](int k) { return QStringLiteral("Riga %1 Immobile di prova").arg(k); };
        QCOMPARE(lines.at(1) == u"Elenco degli immobili", page == 1);
        QCOMPARE(lines.at(page == 1 ? 2 : 1), row(firstRow[page - 1]));
        QCOMPARE(lines.at(lines.size() - 2), row(page < 3 ? firstRow[page] - 1 : kListLines));
        QCOMPARE(lines.last(), QStringLiteral("Stampa eseguita in data 12/12/2026"));
        QCOMPARE(Announcement::lastSaid(&w), notice);
    });
}

// Tab reaches every control of the preview, each named in Italian, and each button tells the
// key that presses it.
void TestPreviewWindow::everyControlIsNamedAndReachedByTab() {
    const QList<std::pair<QString, QString>> expected{
        {"btnPrimaPagina", "Prima pagina"},
        {"btnPaginaPrecedente", "Pagina precedente"},
        {"spnPagina", "Pagina"},
        {"btnPaginaSuccessiva", "Pagina successiva"},
        {"btnUltimaPagina", "Ultima pagina"},
        {"btnRiduci", "Riduci"},
        {"cboZoom", "Zoom"},
        {"btnIngrandisci", "Ingrandisci"},
        {"btnMiniature", "Miniature"},
        {"btnSchermoIntero", "Schermo intero"},
        {"cmdStampa", "Stampa"},
        {"btnChiudi", "Chiudi"},
        {"imgPagina", "Immagine della pagina"},
        {"txtTestoPagina", "Testo della pagina"},
    };
    const QHash<QString, QString> told{
        {"btnPrimaPagina", "<Control>Home"},
        {"btnPaginaPrecedente", "Page_Up"},
        {"btnPaginaSuccessiva", "Page_Down"},
        {"btnUltimaPagina", "<Control>End"},
        {"btnRiduci", "<Control>minus"},
        {"btnIngrandisci", "<Control>plus"},
        {"btnMiniature", "F9"},
        {"btnSchermoIntero", "F11"},
        {"cmdStampa", "<Control>p"},
        {"btnChiudi", "<Control>w"},
    };
    TestContext t;
    withPreview(t, threePages(), [&](PreviewWindow &w) {
        // Everything the Tab key can stop on, none left out.
        QStringList tabbable;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if ((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(&w) && c->isEnabled() && !c->focusProxy())
                tabbable << c->objectName();
        }
        QStringList reached;
        QWidget *start = QApplication::focusWidget();
        do {
            QWidget *at = QApplication::focusWidget();
            QVERIFY(at && at->window() == &w);
            reached << at->objectName();
            QTest::keyClick(at, Qt::Key_Tab);
        } while (QApplication::focusWidget() != start && reached.size() <= tabbable.size());
        QCOMPARE(reached.first(), QStringLiteral("txtTestoPagina"));
        reached.append(reached.takeFirst()); // the bar's order, then the page
        QStringList names;
        for (const auto &e : expected)
            names << e.first;
        QCOMPARE(reached, names);
        tabbable.sort();
        names.sort();
        QCOMPARE(tabbable, names);

        for (const auto &[name, caption] : expected) {
            QWidget *c = child(w, qPrintable(name));
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), caption);
            if (auto *b = qobject_cast<QAbstractButton *>(c)) {
                QCOMPARE(ToolKeys::keyBinding(b), QStringLiteral(";;") + told.value(name));
                QAccessibleActionInterface *action = a->actionInterface();
                QVERIFY(action);
                const QString press = action->actionNames().value(0);
                QCOMPARE(action->keyBindingsForAction(press),
                         QStringList{QStringLiteral(";;") + told.value(name)});
            }
        }
    });
}

// Ctrl++ and Ctrl+- step through the zoom list's sizes from the size shown, and stop at its
// ends; the list chooses the page whole or its width as well.
void TestPreviewWindow::theZoomByKeys() {
    TestContext t;
    withPreview(t, threePages(), [&](PreviewWindow &w) {
        auto *zoom = child<QComboBox>(w, "cboZoom");
        QCOMPARE(zoom->currentText(), QStringLiteral("Pagina intera"));
        const double whole = w.zoom();
        const QList<int> sizes{25, 50, 75, 100, 125, 150, 200, 300, 400};
        int at = 0;
        while (at < sizes.size() && sizes[at] <= whole * 100)
            ++at;
        // Each size is told as it is reached, and at either end the size it stays at.
        press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QTRY_COMPARE(zoom->currentText(), QStringLiteral("%1%").arg(sizes[at]));
        QCOMPARE(w.zoom(), sizes[at] / 100.0);
        QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Zoom %1%").arg(sizes[at]));
        for (int i = 0; i < 10; ++i)
            press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QTRY_COMPARE(zoom->currentText(), QStringLiteral("400%"));
        QCOMPARE(w.zoom(), 4.0);
        QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Zoom 400%"));
        press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QTRY_COMPARE(zoom->currentText(), QStringLiteral("300%"));
        QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Zoom 300%"));
        for (int i = 0; i < 10; ++i)
            press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QTRY_COMPARE(zoom->currentText(), QStringLiteral("25%"));
        QCOMPARE(w.zoom(), 0.25);
        QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Zoom 25%"));
        // The page read stays the page it was.
        QCOMPARE(w.page(), 1);

        zoom->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zoom, Qt::Key_Home);
        QCOMPARE(zoom->currentText(), QStringLiteral("Pagina intera"));
        QCOMPARE(w.zoom(), whole);
        QTest::keyClick(zoom, Qt::Key_Down);
        QCOMPARE(zoom->currentText(), QStringLiteral("Larghezza della pagina"));
        QVERIFY(w.zoom() > whole);
        QCOMPARE(w.page(), 1);
    });
}

// F9 shows every page side by side and the page keys still choose the page read; F11 fills the
// screen, and Esc leaves full screen before it closes anything. Each change is told.
void TestPreviewWindow::allPagesAndFullScreenByKeys() {
    TestContext t;
    withPreview(t, threePages(), [&](PreviewWindow &w) {
        auto *all = child<QAbstractButton>(w, "btnMiniature");
        auto *full = child<QAbstractButton>(w, "btnSchermoIntero");
        const double one = w.zoom();
        press(QKeySequence(Qt::Key_F9));
        QTRY_VERIFY(w.showsAllPages());
        QVERIFY(all->isChecked());
        QVERIFY(w.zoom() < one);
        QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Miniature attivate"));
        press(QKeySequence(Qt::Key_PageDown));
        QTRY_COMPARE(w.page(), 2);
        QCOMPARE(textLines(w).first(), QStringLiteral("Pagina 2 di 3"));
        const double small = w.zoom();
        press(QKeySequence(Qt::Key_F9));
        QTRY_VERIFY(!w.showsAllPages());
        QCOMPARE(w.page(), 2);
        QVERIFY(w.zoom() > small);
        QCOMPARE(child<QComboBox>(w, "cboZoom")->currentText(), QStringLiteral("Pagina intera"));
        QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Miniature disattivate"));

        press(QKeySequence(Qt::Key_F11));
        QTRY_VERIFY(w.isFullScreen());
        QVERIFY(full->isChecked());
        QTRY_COMPARE(Announcement::lastSaid(&w), QStringLiteral("Schermo intero attivato"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w.isFullScreen());
        QVERIFY(!full->isChecked());
        QVERIFY(w.isVisible());
        QTRY_COMPARE(Announcement::lastSaid(&w), QStringLiteral("Schermo intero disattivato"));
        press(QKeySequence(Qt::Key_F11));
        QTRY_VERIFY(w.isFullScreen());
        press(QKeySequence(Qt::Key_F11));
        QTRY_VERIFY(!w.isFullScreen());
        QVERIFY(w.isVisible());
    });
}

void TestPreviewWindow::printsThePagesItShows_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("printer chosen") << true;
    QTest::newRow("print dialog cancelled") << false;
}

// Ctrl+P asks for the printer and prints there the very pages shown, then the preview closes;
// a cancelled print leaves it open.
void TestPreviewWindow::printsThePagesItShows() {
    QFETCH(bool, accepted);
    TestContext t;
    t.printing.acceptPrint = accepted;
    t.printing.outputPdf = t.file(QStringLiteral("stampa.pdf"));
    withPreview(t, threePages(), [&](PreviewWindow &w) {
        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        QTRY_COMPARE(t.printing.printAsked, 1);
        QCOMPARE(w.isVisible(), !accepted);
        QCOMPARE(QFile::exists(t.printing.outputPdf), accepted);
        if (accepted && havePdfToText()) {
            const QStringList pages = pdfPages(t.printing.outputPdf);
            QCOMPARE(pages.size(), w.pageCount());
            QVERIFY(pages.at(2).contains(QStringLiteral("Riga %1 Immobile di prova").arg(kListLines)));
        }
    });
}

void TestPreviewWindow::closesByKeys_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
}

void TestPreviewWindow::closesByKeys() {
    QFETCH(QKeySequence, key);
    TestContext t;
    withPreview(t, oneCard(), [&](PreviewWindow &w) {
        press(key);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(t.printing.printAsked, 0);
    });
}

// A one-page card: its captions beside their values, a line each, and no page to turn to.
void TestPreviewWindow::aPageOfItsOwnReadsAsACard() {
    TestContext t;
    withPreview(t, oneCard(), [&](PreviewWindow &w) {
        QCOMPARE(w.pageCount(), 1);
        const QStringList lines = textLines(w);
        QCOMPARE(lines.first(), QStringLiteral("Pagina 1 di 1"));
        QVERIFY2(lines.contains(QStringLiteral("SCHEDA ANAGRAFICA LOCATORE")), qPrintable(lines.join(u'|')));
        QVERIFY2(lines.contains(QStringLiteral("Cognome e nome Locatore: ROSSI MARIO")),
                 qPrintable(lines.join(u'|')));
        QVERIFY(lines.contains(QStringLiteral("Codice fiscale: RSSMRA70A01H501U")));
        QCOMPARE(lines.last(), QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10.30.05"));
        // No page to turn to: the page key takes the words' caret to their end, as a text's own
        // does, and there says the page again.
        auto *words = child<QPlainTextEdit>(w, "txtTestoPagina");
        QCOMPARE(QApplication::focusWidget(), words);
        press(QKeySequence(Qt::Key_PageDown));
        QTRY_VERIFY(words->textCursor().atEnd());
        QCOMPARE(Announcement::lastSaid(&w), QString());
        press(QKeySequence(Qt::Key_PageDown));
        QTRY_COMPARE(Announcement::lastSaid(&w), QStringLiteral("Pagina 1 di 1"));
        QVERIFY(words->textCursor().atEnd());
        QCOMPARE(w.page(), 1);
        QCOMPARE(child<QSpinBox>(w, "spnPagina")->text(), QStringLiteral("1 di 1"));
    });
}

void TestPreviewWindow::fitsASmallScreen_data() {
    QTest::addColumn<bool>("fullScreen");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QTest::addRow("%dx%d in a window", screen.width(), screen.height()) << false;
    QTest::addRow("%dx%d in full screen", screen.width(), screen.height()) << true;
}

// On a small screen (1024x768, and in a run of its own the smallest the program's other
// windows take) the window is within the screen, in a window and in full screen, and every
// control is whole and apart from the others, where a click reaches it; the page's words show
// lines of some length, and some lines of them.
void TestPreviewWindow::fitsASmallScreen() {
    QFETCH(bool, fullScreen);
    const QScreen *screen = QGuiApplication::primaryScreen();
    TestContext t;
    t.printing.look = [&](PreviewWindow &w) {
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE(w.page(), 1);
        if (fullScreen) {
            press(QKeySequence(Qt::Key_F11));
            QTRY_VERIFY(w.isFullScreen());
        }
        const QRect room = fullScreen ? screen->geometry() : screen->availableGeometry();
        QTRY_VERIFY2(
            room.contains(w.frameGeometry()),
            qPrintable(
                QStringLiteral("%1x%2").arg(w.frameGeometry().width()).arg(w.frameGeometry().height())));
        QList<QWidget *> controls;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if ((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(&w) && !c->focusProxy())
                controls << c;
        }
        QCOMPARE(controls.size(), 14);
        QList<QRect> places;
        for (QWidget *c : std::as_const(controls)) {
            const QRect place(c->mapTo(&w, QPoint(0, 0)), c->size());
            const QString name = c->objectName();
            QVERIFY2(c->isVisible() && c->isEnabled(), qPrintable(name));
            QVERIFY2(w.rect().contains(place), qPrintable(name));
            QVERIFY2(place.width() >= c->minimumSizeHint().width() &&
                         place.height() >= c->minimumSizeHint().height(),
                     qPrintable(name));
            for (const QRect &other : std::as_const(places))
                QVERIFY2(!place.intersects(other), qPrintable(name));
            places << place;
            QWidget *hit = w.childAt(place.center());
            QVERIFY2(hit && (hit == c || c->isAncestorOf(hit)), qPrintable(name));
        }
        const auto *words = child<QPlainTextEdit>(w, "txtTestoPagina");
        const QFontMetrics metrics(words->font());
        QVERIFY(words->viewport()->width() >= 40 * metrics.averageCharWidth());
        QVERIFY(words->viewport()->height() >= 8 * metrics.lineSpacing());
    };
    ReportOutput::preview(t.printing, nullptr, threePages());
    QCOMPARE(t.printing.previews, 1);
}

// The offscreen platform's one screen: 1024x768, or the size CASALVO_TEST_SCREEN names.
int main(int argc, char *argv[]) {
    const TestScreen screen;
    QApplication app(argc, argv);
    TestPreviewWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_previewwindow.moc"

/*
 * Drives a live start window inside a test context and checks what its pictures open, what comes
 * back when those windows close, and how the window reads and paints. Before each test a fresh
 * context, a window builder over the shared catalogue and a shown start window are made; the tests
 * press controls found by object name under m_start. They then look the opened windows up by name
 * in m_t->windows. Messages, modal dialogs and opened pages are not left to a user: the context
 * notes them or hands them to a hook, and the tests read the result there.
 */
#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "shell/avviowindow.h"
#include "shell/secondarywindows.h"
#include "shell/starthelp.h"
#include "shell/startup.h"
#include "support/recorders.h"
#include "ui/everywindow.h"
#include "ui/fieldbehaviour.h"
#include "ui/kit/clickablepicture.h"
#include "ui/kit/shellwindowstyle.h"
#include "ui/workwindow.h"

#include <QDialog>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QTest>

#include <functional>

// The start window: its tiles, icons and banner, and the way back to it.
class TestStartWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: init() and cleanup() run around each test and again
    // around each row that a slot ending in _data supplies, so rows share no windows.
    void init();
    void cleanup();
    void tileShowsItsWindowAndClosingReturns_data();
    void tileShowsItsWindowAndClosingReturns();
    void taxFormsTileAlwaysStartsFromAvvio();
    void contractWindowReturnsToTheStartWindow();
    void menuEntriesOpenByReturn_data();
    void menuEntriesOpenByReturn();
    void iconsOpenNewModalWindows();
    void bannerOpensTheMakersPage();
    void exitIconAndCloseBoxEndTheProgram();
    void startHelpText();
    void italianConventionsAndNames();
    void backgroundIsTheGradientAtEverySize();

private:
    // Each new context gets this object's address in init(), so it is declared ahead of m_t and is
    // destroyed after it.
    ProgramSharedWindows m_program;
    const WindowCatalog m_catalog = programCatalog();
    std::unique_ptr<TestContext> m_t;
    // Built on m_t->context, hence declared after m_t and released before it.
    std::unique_ptr<Startup::WindowBuilder> m_builder;
    // Not owned here; valid only between init() and cleanup(), and set anew for the next test or
    // row.
    TfrmAvvio *m_start = nullptr;
};

void TestStartWindow::init() {
    // As the program runs: Return presses a focused tile.
    EveryWindow::install();
    m_t = std::make_unique<TestContext>();
    // As the program runs: each window made when it is opened.
    m_builder = std::make_unique<Startup::WindowBuilder>(m_t->context, m_catalog);
    m_start = m_t->windows.window<TfrmAvvio>(QStringLiteral("frmAvvio"));
    // A failure in init() makes Qt Test skip the test itself, so the tests use m_start without
    // checking it for null.
    QVERIFY(m_start);
    m_t->shared.forward = &m_program;
    // The default hook turns an unexpected modal dialog into a failure. QFAIL leaves only the
    // lambda, so the test runs on but is still reported as failed. A test that expects dialogs
    // replaces the hook.
    m_t->dialogs.look = [](QDialog &) { QFAIL("no window may be shown modally here"); };
    m_start->show();
}

void TestStartWindow::cleanup() {
    // The reverse of the order in init(): the builder goes while the context it was given still
    // exists.
    m_builder.reset();
    m_t.reset();
}

void TestStartWindow::tileShowsItsWindowAndClosingReturns_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("target");
    // Picture, caption control, words on the tile, window opened. The words also name the row in
    // the test report. Targets are spelled out because they do not follow from the tile's name:
    // imgImmobili opens frmImmobili, but imgAvvisi opens frmMenuAvvisi.
    const QList<QStringList> rows{
        {"imgImmobili", "btnImmobili", "IMMOBILI", "frmImmobili"},
        {"imgLocatori", "btnLocatori", "LOCATORI", "frmLocatori"},
        {"imgConduttori", "btnConduttori", "CONDUTTORI", "frmConduttori"},
        {"imgContratti", "btnContratti", "CONTRATTI", "frmContratti"},
        {"imgCorrispondenza", "btnCorrispondenza", "CORRISPONDENZA", "frmCorrispondenza"},
        {"imgModelli", "btnModelli", "MOD. ELIDE E RLI", "frmMenuModelli"},
        {"imgAvvisi", "btnAvvisi", "AVVISI", "frmMenuAvvisi"},
        {"imgRicevute", "btnRicevute", "RICEVUTE", "frmMenuRicevute"},
        {"imgFatture", "btnFatture", "FATTURE", "frmMenuFatture"},
        {"imgScadenzario", "btnScadenzario", "SCADENZARIO", "frmScadenzario"},
    };
    for (const QStringList &r : rows)
        QTest::newRow(qPrintable(r[2])) << r[0] << r[1] << r[2] << r[3];
}

void TestStartWindow::tileShowsItsWindowAndClosingReturns() {
    QFETCH(QString, picture);
    QFETCH(QString, caption);
    QFETCH(QString, words);
    QFETCH(QString, target);
    // Without this flag a picture missing from tiles() would pass, since the comparisons in the
    // loop run only for a match.
    bool found = false;
    for (const TfrmAvvio::Tile &tile : TfrmAvvio::tiles()) {
        if (tile.picture == picture) {
            found = true;
            QCOMPARE(tile.captionName, caption);
            QCOMPARE(tile.caption, words);
        }
    }
    QVERIFY(found);

    // The picture and its caption do the same thing; the caption, where Tab stops, opens by
    // Return, by Enter on the keypad and by Space as it does by the mouse. Keys go to the
    // caption as the focus brings them.
    const auto focused = [](QWidget *w) {
        // Returns the widget so that focusing and pressing fit into one call.
        w->setFocus(Qt::TabFocusReason);
        return w;
    };
    const auto mouse = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); };
    // Return and the keypad's Enter are different key codes in Qt, so each has its own entry.
    const QList<std::pair<QString, std::function<void(QWidget *)>>> ways{
        {picture, mouse},
        {caption, mouse},
        {caption, [focused](QWidget *w) { QTest::keyClick(focused(w), Qt::Key_Return); }},
        {caption, [focused](QWidget *w) { QTest::keyClick(focused(w), Qt::Key_Enter, Qt::KeypadModifier); }},
        {caption, [focused](QWidget *w) { QTest::keyClick(focused(w), Qt::Key_Space); }},
    };
    for (const auto &[control, press] : ways) {
        auto *button = m_start->findChild<ClickablePicture *>(control);
        QVERIFY2(button, qPrintable(control));
        press(button);
        QWidget *window = m_t->windows.existing(target);
        // Null when the press opened nothing; stopping here keeps the lines below from using it.
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!m_start->isVisible());
        // Closing must restore the state the next way starts from, so the later rounds also show
        // that a window opens again after it was closed.
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(m_start->isVisible());
    }
    QVERIFY(m_t->messages.shown.isEmpty());
}

void TestStartWindow::taxFormsTileAlwaysStartsFromAvvio() {
    auto *menu = m_t->windows.window<MenuWindow>(QStringLiteral("frmMenuModelli"));
    QVERIFY(menu);
    // Plants a value other than the expected one, as an earlier choice would leave it, so the
    // check for "avvio" proves that the click wrote it.
    menu->setMemory(QStringLiteral("rli"));
    m_start->findChild<ClickablePicture *>(QStringLiteral("imgModelli"))->click();
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    menu->close();
    QVERIFY(m_start->isVisible());
    // The planted "rli" must not lead on to its editor when the menu is closed without a choice.
    QVERIFY(!m_t->windows.window(QStringLiteral("frmModello_RLI"))->isVisible());

    // A choice there leads to its editor, whose closing leads back here.
    m_start->findChild<ClickablePicture *>(QStringLiteral("btnModelli"))->click();
    // Fetched again after each opening, so the test does not depend on the menu staying the same
    // object.
    menu = m_t->windows.existing<MenuWindow>(QStringLiteral("frmMenuModelli"));
    QVERIFY(menu && menu->isVisible());
    menu->choose(QStringLiteral("rli"));
    QVERIFY(!menu->isVisible());
    QWidget *editor = m_t->windows.existing(QStringLiteral("frmModello_RLI"));
    QVERIFY(editor && editor->isVisible());
    editor->close();
    QVERIFY(m_start->isVisible());
    // The last choice was "rli", made through the menu itself this time; the next click on the
    // tile must again put "avvio" in its place.
    m_start->findChild<ClickablePicture *>(QStringLiteral("imgModelli"))->click();
    menu = m_t->windows.existing<MenuWindow>(QStringLiteral("frmMenuModelli"));
    QVERIFY(menu);
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
}

void TestStartWindow::contractWindowReturnsToTheStartWindow() {
    auto *menu = m_t->windows.window<MenuWindow>(QStringLiteral("frmContratti"));
    QVERIFY(menu);
    m_start->findChild<ClickablePicture *>(QStringLiteral("imgContratti"))->click();
    // The choice hides the menu and opens the handover window. Closing that one skips the menu:
    // the way is frmAvvio, frmContratti, frmCon_Riconsegna, then straight back to frmAvvio.
    menu->choose(QStringLiteral("riconsegna"));
    QWidget *handover = m_t->windows.existing(QStringLiteral("frmCon_Riconsegna"));
    QVERIFY(handover && handover->isVisible());
    QVERIFY(!menu->isVisible());
    handover->close();
    QVERIFY(m_start->isVisible());
    QVERIFY(!menu->isVisible());
}

void TestStartWindow::menuEntriesOpenByReturn_data() {
    // Each row is a path of names: the tile's caption, the menu it opens, the link pressed there
    // and the window that link opens.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::newRow("contracts") << "btnContratti"
                               << "frmContratti"
                               << "lnkAbitativo"
                               << "frmCon_Abitativo";
    QTest::newRow("letters") << "btnCorrispondenza"
                             << "frmCorrispondenza"
                             << "lnkCedolare"
                             << "frmCedolare";
}

// From the start window to a contract or a letter with Return alone, and back.
void TestStartWindow::menuEntriesOpenByReturn() {
    QFETCH(QString, caption);
    QFETCH(QString, menu);
    QFETCH(QString, link);
    QFETCH(QString, target);
    // Each key goes to the control the focus is on, as Tab leaves it there.
    auto *tile = m_start->findChild<ClickablePicture *>(caption);
    tile->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tile, Qt::Key_Return);
    QWidget *menuWindow = m_t->windows.existing(menu);
    QVERIFY(menuWindow && menuWindow->isVisible());
    auto *entry = menuWindow->findChild<LinkButton *>(link);
    QVERIFY(entry);
    // An exact comparison: Qt::StrongFocus, which also takes the focus on a click, would fail
    // here.
    QCOMPARE(entry->focusPolicy(), Qt::TabFocus);
    entry->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entry, Qt::Key_Return);
    QWidget *window = m_t->windows.existing(target);
    QVERIFY(window && window->isVisible());
    QVERIFY(!menuWindow->isVisible());
    window->close();
    QVERIFY(m_start->isVisible());
    QVERIFY(m_t->messages.shown.isEmpty());
}

void TestStartWindow::iconsOpenNewModalWindows() {
    // Holds copies of what the checks need, because the dialog is gone once its click returns. The
    // owner is only compared as a pointer; title and text stay empty for a dialog other than
    // TfrmGuida.
    struct Shown {
        QString className;
        QWidget *owner;
        QString title;
        QString text;
    };
    QList<Shown> shown;
    // Replaces the failing hook from init(). It writes to a local list, so the clicks that use it
    // must happen within this function.
    m_t->dialogs.look = [&shown](QDialog &dialog) {
        Shown s{QString::fromLatin1(dialog.metaObject()->className()), dialog.parentWidget(), {}, {}};
        if (auto *help = qobject_cast<TfrmGuida *>(&dialog)) {
            s.title = help->title();
            s.text = help->text();
        }
        shown.append(s);
    };
    // imgGuida comes twice to show that a second click opens the help again; the list keeps the
    // order of the clicks.
    for (const char *icon : {"imgInfo", "imgGuida", "imgCopyright", "imgGuida"})
        m_start->findChild<ClickablePicture *>(QString::fromLatin1(icon))->click();

    // Comes first because the lines below index the list up to 3.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[0].className, QStringLiteral("TfrmInfo"));
    QCOMPARE(shown[1].className, QStringLiteral("TfrmGuida"));
    QCOMPARE(shown[2].className, QStringLiteral("TfrmSplash"));
    QCOMPARE(shown[3].className, QStringLiteral("TfrmGuida"));
    for (const Shown &s : shown)
        QCOMPARE(s.owner, m_start);
    QCOMPARE(shown[1].title, QStringLiteral("Uno sguardo a Casalvo 2.0."));
    QCOMPARE(shown[1].text, StartHelp::text());
    // Each click made its own window, released when it closed.
    QVERIFY(m_start->findChildren<QDialog *>().isEmpty());
    QVERIFY(m_start->isVisible());
}

void TestStartWindow::bannerOpensTheMakersPage() {
    m_start->findChild<ClickablePicture *>(QStringLiteral("imgSito"))->click();
    // Comparing the whole list also fails when one click opens the page twice.
    QCOMPARE(m_t->opener.opened, QStringList{QStringLiteral("https://www.example.com/")});
}

void TestStartWindow::exitIconAndCloseBoxEndTheProgram() {
    int ended = 0;
    // The callback only counts, so the test goes on after the program's end is signalled. The
    // count must go from 0 to 1 with the icon and to 2 with the close box: once for each way, and
    // with no message shown.
    Startup::connectProgramEnd(m_t->windows, [&ended] { ++ended; });
    m_start->findChild<ClickablePicture *>(QStringLiteral("imgEsci"))->click();
    QCOMPARE(ended, 1);
    QVERIFY(m_t->messages.shown.isEmpty());
    m_start->close();
    QCOMPARE(ended, 2);
    QVERIFY(m_t->messages.shown.isEmpty());
}

void TestStartWindow::startHelpText() {
    QCOMPARE(StartHelp::title(), QStringLiteral("Uno sguardo a Casalvo 2.0."));
    const QString text = StartHelp::text();
    QVERIFY(!text.startsWith(QStringLiteral("\r")));
    QVERIFY(!text.endsWith(QStringLiteral("\n")));
    // A blank line parts the paragraphs. An extra line break does not get through:
    // "A\r\n\r\n\r\nB" splits into "A" and "\r\nB", and the loop below refuses the second for its
    // leading break.
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 43);
    QCOMPARE(paragraphs, StartHelp::paragraphs());
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QString &p = paragraphs.at(i);
        QVERIFY2(!p.trimmed().isEmpty() && !p.contains(u'\r') && !p.contains(u'\n'),
                 qPrintable(QString::number(i + 1)));
        // Numbers here count from 1, as in the failure message: paragraphs 8 to 19 and 33 to 37
        // are bullets. For i = 18 the number is 19, a bullet; for i = 19 it is 20, plain text. The
        // comparison works both ways, so a bullet anywhere else fails too.
        const bool bullet = (i + 1 >= 8 && i + 1 <= 19) || (i + 1 >= 33 && i + 1 <= 37);
        QCOMPARE(p.startsWith(QStringLiteral("• ")), bullet);
    }
    // at() counts from 0, so this is paragraph 42 and the next check is paragraph 41. Adding or
    // removing a paragraph of the help text moves these, the bullet ranges and the total together.
    QVERIFY(paragraphs.at(41).contains(QStringLiteral("\"girasolebianco\"")));
    QVERIFY(paragraphs.at(40).contains(QStringLiteral(".XLS")));
}

void TestStartWindow::italianConventionsAndNames() {
    QCOMPARE(m_start->windowTitle(), QStringLiteral(" Casalvo 2.0"));
    // QLocale() without arguments is the program's default locale, which this test reads and does
    // not set.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    // Day 5 and month 3 differ, so swapping them would show as 03/05/2026.
    QCOMPARE(QLocale().toString(QDate(2026, 3, 5), QStringLiteral("dd/MM/yyyy")),
             QStringLiteral("05/03/2026"));
    const QList<QWidget *> unnamed = controlsWithoutAccessibleName(m_start);
    QVERIFY2(unnamed.isEmpty(), unnamed.isEmpty() ? "" : qPrintable(unnamed.first()->objectName()));
    // A tile's picture says its caption again: Tab and a reader meet each tile once, at its caption.
    const QStringList alike = controlsNotToldApart(m_start);
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(u'\n')));
    // A bit test, looser than an equality: a caption that also takes the focus by a click passes.
    for (const TfrmAvvio::Tile &tile : TfrmAvvio::tiles())
        QVERIFY(m_start->findChild<ClickablePicture *>(tile.captionName)->focusPolicy() & Qt::TabFocus);
    QCOMPARE(m_start->findChild<ClickablePicture *>(QStringLiteral("imgEsci"))->accessibleName(),
             QStringLiteral("Esci dal programma"));
    QCOMPARE(m_start->findChild<ClickablePicture *>(QStringLiteral("btnModelli"))->accessibleName(),
             QStringLiteral("MOD. ELIDE E RLI"));
}

// The background is painted from a strip drawn once per height: it must give exactly the
// pixels of the gradient over the whole window, after every change of height too.
void TestStartWindow::backgroundIsTheGradientAtEverySize() {
    const QColor top(0xC9, 0xD9, 0xEA);
    const QColor bottom(0xF4, 0xF7, 0xFA);
    // One window goes through the sizes in turn, so a strip kept from the height before would
    // show. The heights run 400, 1024, 1080, 200, growing and then shrinking, while the widths
    // change too.
    QWidget window;
    ShellStyle::setGradientBackground(&window, top, bottom);
    for (const QSize size : {QSize(560, 400), QSize(1280, 1024), QSize(300, 1080), QSize(1920, 200)}) {
        window.resize(size);
        QImage expected(size, QImage::Format_RGB32);
        {
            // In ObjectMode the coordinates are fractions of the filled shape: 0 to 1 runs from
            // the top edge to the bottom edge at whatever height the image has.
            QLinearGradient gradient(0, 0, 0, 1);
            gradient.setCoordinateMode(QGradient::ObjectMode);
            gradient.setColorAt(0, top);
            gradient.setColorAt(1, bottom);
            // The inner block ends the painter before the image is compared.
            QPainter p(&expected);
            p.fillRect(expected.rect(), QBrush(gradient));
        }
        // grab() paints the window without its being shown. Both images are in Format_RGB32, so
        // the comparison is about pixels and not about formats.
        const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Holds at a device pixel ratio of 1; at 2 a grab of 560x400 would be 1120x800 pixels.
        QCOMPARE(painted.size(), size);
        QVERIFY2(painted == expected,
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
}

// The class is declared in a .cpp file, so the file moc makes for it is included after it, below.
QTEST_MAIN(TestStartWindow)
#include "tst_startwindow.moc"

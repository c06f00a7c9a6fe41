/*
 * Checks which windows start-up makes, when and in what order. Each case gets its own TestContext,
 * whose window registry is filled either all at once by createApplicationWindows or one window at
 * a time through a Startup::WindowBuilder. Some cases use a small catalog whose makers write their
 * names into a list, so that the list shows the real order of making; the others run the program's
 * own catalog and drive its windows. With a builder alive, asking the registry for a catalogued
 * window makes it, so a lookup in these cases can itself change what exists.
 */
#include "app/programcatalog.h"
#include "shell/avviowindow.h"
#include "shell/passwordfile.h"
#include "shell/passwordwindow.h"
#include "shell/startup.h"
#include "support/recorders.h"
#include "ui/workwindow.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// Start-up: the login window first and alone; every other window made when it is first
// opened, and the fixed creation order when all are made at once.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared, but no case relies on an
    // earlier one: each builds its own context and catalog.
    void creationOrder();
    void windowsAreCreatedInOrderAndHidden();
    void programHasEveryMainAndMenuWindow();
    void loginExitEndsTheProgram();
    void loginFirstTheRestWhenOpened();
    void startWindowIsMadeWhileTheLoginWaits();
    void lookUpMakesThatWindowAndWhatItsMakingAsks();
    void programEndsFromWindowsBuiltLater();
    void invoiceEditorMakesNoUnrelatedWindow();
};

namespace {
// A catalog of plain windows that records the order they are made in; `avvio` is the
// maker of frmAvvio when given.
WindowCatalog recordingCatalog(QStringList &made, WindowCatalog::Maker avvio = {}) {
    // The makers keep a reference to `made`, so the caller's list must outlive every use of the
    // catalog; `avvio` is copied into them. Without an `avvio`, frmAvvio is a plain widget like
    // the others.
    WindowCatalog catalog;
    for (const char *name : {"frmExtra", "frmScadenzario", "frmAvvio", "frmPassword", "frmMenuModelli"}) {
        const QString n = QString::fromLatin1(name);
        // The name is captured by value because `n` ends with each turn of the loop, while the
        // maker runs much later.
        catalog.add(n, [n, &made, avvio](AppContext &c) {
            made << n;
            return avvio && n == QStringLiteral("frmAvvio") ? avvio(c) : new QWidget;
        });
    }
    return catalog;
}
const QStringList kRecordedOrder{QStringLiteral("frmPassword"), QStringLiteral("frmAvvio"),
                                 QStringLiteral("frmMenuModelli"), QStringLiteral("frmScadenzario"),
                                 QStringLiteral("frmExtra")};
} // namespace

void TestStartup::creationOrder() {
    const QStringList &order = Startup::creationOrder();
    QCOMPARE(order.size(), 119);
    // A set drops repeats: a name listed twice would leave 119 entries in the list but only 118
    // here.
    QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 119);
    QCOMPARE(order.mid(0, 3), (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmAvvio"),
                                           QStringLiteral("frmCambiaPassword")}));
    QCOMPARE(order.indexOf(QStringLiteral("frmMenuModelli")), 11); // the 12th window
    QCOMPARE(order.last(), QStringLiteral("frmCodici_Contratto"));
    for (const QString &name : order)
        QVERIFY2(name.startsWith(QStringLiteral("frm")), qPrintable(name));
}

void TestStartup::windowsAreCreatedInOrderAndHidden() {
    TestContext t;
    QStringList made;
    WindowCatalog catalog;
    // Added in another order than the program's; one name is not in the program's list.
    for (const char *name : {"frmExtra", "frmScadenzario", "frmAvvio", "frmPassword", "frmMenuModelli"}) {
        const QString n = QString::fromLatin1(name);
        catalog.add(n, [n, &made](AppContext &) {
            made << n;
            return new QWidget;
        });
    }
    // Of the five names, frmExtra is the one the program's order lacks. It is added first yet
    // expected last, after the four known windows have been made in the program's order.
    QWidget *login = createApplicationWindows(t.context, catalog);
    QCOMPARE(made, (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmAvvio"),
                                QStringLiteral("frmMenuModelli"), QStringLiteral("frmScadenzario"),
                                QStringLiteral("frmExtra")}));
    // The registry lists the windows in the order they were made, not the order they were
    // catalogued.
    QCOMPARE(t.windows.names(), made);
    QCOMPARE(login, t.windows.window(QStringLiteral("frmPassword")));
    for (const QString &name : made)
        QVERIFY(!t.windows.window(name)->isVisible());
    // Not catalogued (a secondary window): skipped.
    QVERIFY(!t.windows.window(QStringLiteral("frmGuida")));
}

void TestStartup::programHasEveryMainAndMenuWindow() {
    TestContext t;
    createApplicationWindows(t.context, programCatalog());
    QStringList main{QStringLiteral("frmPassword"),       QStringLiteral("frmCambiaPassword"),
                     QStringLiteral("frmAvvio"),          QStringLiteral("frmLocatori"),
                     QStringLiteral("frmConduttori"),     QStringLiteral("frmImmobili"),
                     QStringLiteral("frmScadenzario"),    QStringLiteral("frmRicevute"),
                     QStringLiteral("frmAvvisi"),         QStringLiteral("frmFatture"),
                     QStringLiteral("frmModello_RLI"),    QStringLiteral("frmModello_F24_Elide"),
                     QStringLiteral("frmStatisticheRic"), QStringLiteral("frmStatisticheAvv"),
                     QStringLiteral("frmStatistiche")};
    const QStringList menus{QStringLiteral("frmContratti"),   QStringLiteral("frmCorrispondenza"),
                            QStringLiteral("frmMenuModelli"), QStringLiteral("frmMenuRicevute"),
                            QStringLiteral("frmMenuAvvisi"),  QStringLiteral("frmMenuFatture")};
    // Cedolare and Abitativo occur in this list and in the next one; the prefixes keep them apart,
    // as in frmCedolare and frmCon_Cedolare.
    for (const char *letter : {"Cedolare", "Pattuito", "Istat", "Riparazioni", "Visita", "Sfratto",
                               "Abitativo", "NonAbitativo", "Diniego", "Disdetta", "Fumi", "Prelazione",
                               "Locazione", "Difetti", "NonLocazione", "Esposto", "Certificato"})
        main << QStringLiteral("frm") + QString::fromLatin1(letter);
    for (const char *kind :
         {"Abitativo", "Concordato", "Transitorio", "Cedolare", "Comodato", "Studenti", "Azienda", "Diverso",
          "Turistico", "Cantina", "Deposito", "Autorimessa", "Risoluzione", "Riconsegna"})
        main << QStringLiteral("frmCon_") + QString::fromLatin1(kind);
    // 15 windows named outright, 17 from the first loop and 14 from the second make 46, and the 6
    // menus bring the total to 52. A name added to a list above must be counted here too.
    QCOMPARE(main.size() + menus.size(), 52);

    for (const QString &name : main + menus) {
        QWidget *w = t.windows.window(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(!w->isVisible(), qPrintable(name));
        QVERIFY2(w->windowTitle().startsWith(QStringLiteral(" ")), qPrintable(name));
    }
    for (const QString &name : menus) {
        // The typed lookup must find a MenuWindow, not just some widget under that name; all six
        // menus share the one memory name.
        auto *menu = t.windows.window<MenuWindow>(name);
        QVERIFY2(menu, qPrintable(name));
        QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    }
    // Every window the program made comes in the program's order.
    QStringList expected;
    // Filtering the fixed order by what exists gives the expected list. A window registered under
    // a name outside that order would be missing from it, and the comparison would fail.
    for (const QString &name : Startup::creationOrder()) {
        if (t.windows.window(name))
            expected << name;
    }
    QCOMPARE(t.windows.names(), expected);
}

void TestStartup::loginExitEndsTheProgram() {
    TestContext t;
    createApplicationWindows(t.context, programCatalog());
    int ended = 0;
    // The callback only counts, so the test goes on after the program would have ended, and an end
    // reported twice would show as 2.
    Startup::connectProgramEnd(t.windows, [&ended] { ++ended; });
    auto *login = t.windows.window<TfrmPassword>(QStringLiteral("frmPassword"));
    login->show();
    // The button is found by its object name, so renaming it in the window means renaming it here
    // too.
    login->findChild<QPushButton *>(QStringLiteral("cmdEsci"))->click();
    QCOMPARE(ended, 1);
}

void TestStartup::loginFirstTheRestWhenOpened() {
    TestContext t;
    QStringList made;
    const WindowCatalog catalog = recordingCatalog(made);
    Startup::WindowBuilder builder(t.context, catalog);
    QWidget *login = builder.buildLogin();
    QCOMPARE(made, QStringList{QStringLiteral("frmPassword")});
    QCOMPARE(login, t.windows.window(QStringLiteral("frmPassword")));
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    // Gives the event loop time to run anything put off until after the login appeared. Nothing
    // should be, since this case never asks for the start window to be built after the first
    // paint.
    QTest::qWait(50);
    QCOMPARE(made.size(), 1); // nothing is made while the program waits

    // This lookup is what makes the window, and it comes back hidden: showing it is left to
    // whoever asked.
    QWidget *scheduler = t.windows.window(QStringLiteral("frmScadenzario"));
    QVERIFY(scheduler);
    QVERIFY(!scheduler->isVisible());
    QCOMPARE(t.windows.window(QStringLiteral("frmScadenzario")), scheduler); // made once
    QVERIFY(!t.windows.window(QStringLiteral("frmGuida")));                  // not catalogued
    QCOMPARE(made, (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmScadenzario")}));
    QCOMPARE(t.windows.names(), made);
    QVERIFY(login->isVisible());
}

// The start window is made once the login has painted, before the password's Return;
// nothing else is.
void TestStartup::startWindowIsMadeWhileTheLoginWaits() {
    TestContext t;
    QStringList made;
    const WindowCatalog catalog = recordingCatalog(made);
    Startup::WindowBuilder builder(t.context, catalog);
    QWidget *login = builder.buildLogin();
    builder.buildStartAfterFirstPaint(login);
    // Turns the event loop with the login still hidden, so a making tied to a mere timer instead
    // of the paint would show up here.
    QCoreApplication::processEvents();
    QCOMPARE(made, QStringList{QStringLiteral("frmPassword")}); // not before the login shows
    login->show();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    // Polled rather than checked at once, because the making follows the paint and may come some
    // turns of the event loop after the window is exposed.
    QTRY_COMPARE(made, (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmAvvio")}));
    QVERIFY(!t.windows.existing(QStringLiteral("frmAvvio"))->isVisible());
    QVERIFY(login->isVisible());
    // Asks for a second paint; the count must stay at 2, as only the first one sets off the
    // making.
    login->update();
    QTest::qWait(50);
    QCOMPARE(made.size(), 2);
}

void TestStartup::lookUpMakesThatWindowAndWhatItsMakingAsks() {
    TestContext t;
    QStringList made;
    QStringList seen;
    // frmA's making asks for frmB, whose making asks for frmA again: frmB finds it missing,
    // as a window under construction does not exist yet, and nothing loops.
    WindowCatalog catalog;
    for (const char *name : {"frmA", "frmB", "frmC"}) {
        const QString n = QString::fromLatin1(name);
        catalog.add(n, [n, &made, &seen](AppContext &c) {
            // Noted when the making starts, whereas the registry lists a window once it is
            // finished. So `made` reads frmA, frmB while names() reads frmB, frmA.
            made << n;
            const QString other = n == QStringLiteral("frmA")   ? QStringLiteral("frmB")
                                  : n == QStringLiteral("frmB") ? QStringLiteral("frmA")
                                                                : QString();
            // The nested lookup runs before this entry is appended, so the inner window reports
            // first. frmA asks for frmB, frmB asks for the unfinished frmA and notes "frmB:0",
            // then frmA gets its frmB and notes "frmA:1".
            if (!other.isEmpty())
                seen << n + u':' + QString::number(c.windows.window(other) != nullptr);
            return new QWidget;
        });
    }
    {
        Startup::WindowBuilder builder(t.context, catalog);
        // The catalog has no frmPassword, so there is no login to return, and nothing else is made
        // in its place.
        QVERIFY(!builder.buildLogin());
        QVERIFY(made.isEmpty());
        QWidget *a = t.windows.window(QStringLiteral("frmA"));
        QVERIFY(a);
        QCOMPARE(made, (QStringList{QStringLiteral("frmA"), QStringLiteral("frmB")}));
        QCOMPARE(seen, (QStringList{QStringLiteral("frmB:0"), QStringLiteral("frmA:1")}));
        // Finished first, so destroyed after the window that asked for it.
        QCOMPARE(t.windows.names(), (QStringList{QStringLiteral("frmB"), QStringLiteral("frmA")}));
        QCOMPARE(t.windows.window(QStringLiteral("frmA")), a);
    }
    // Without its builder the registry makes nothing more.
    QVERIFY(!t.windows.window(QStringLiteral("frmC")));
    QCOMPARE(made.size(), 2);
}

void TestStartup::programEndsFromWindowsBuiltLater() {
    TestContext t;
    const WindowCatalog catalog = programCatalog();
    Startup::WindowBuilder builder(t.context, catalog);
    int ended = 0;
    // Connected before any window exists, so it must also take in those the builder makes
    // afterwards: first the login, then the rest from buildAll.
    Startup::connectProgramEnd(builder, [&ended] { ++ended; });
    auto *login = qobject_cast<TfrmPassword *>(builder.buildLogin());
    QVERIFY(login);
    login->show();
    login->findChild<QPushButton *>(QStringLiteral("cmdEsci"))->click();
    QCOMPARE(ended, 1);
    builder.buildAll();
    QWidget *start = t.windows.window(QStringLiteral("frmAvvio"));
    start->show();
    start->close();
    // The login's exit button counted one end; closing the start window, made only after that,
    // counts the second.
    QCOMPARE(ended, 2);
}

// After the login only the start window exists; the invoice editor, opened from its tile and
// its year window, brings only itself with it (the year window is gone once it has opened it).
void TestStartup::invoiceEditorMakesNoUnrelatedWindow() {
    TestContext t;
    {
        // The inner scope closes the file at its end, so the bytes are written out before the
        // login window is built.
        QFile f(t.file(Password::kFileName));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Password::fileBytes(Password::kFirstAccess));
    }
    const WindowCatalog catalog = programCatalog();
    Startup::WindowBuilder builder(t.context, catalog);
    auto *login = qobject_cast<TfrmPassword *>(builder.buildLogin());
    QVERIFY(login);
    login->show();
    QTest::keyClicks(login->passwordField(), QStringLiteral("girasolebianco"));
    login->okButton()->click();
    // This lookup would make a missing start window, but a hidden one; being visible shows that
    // the login opened it.
    auto *start = t.windows.window<TfrmAvvio>(QStringLiteral("frmAvvio"));
    QVERIFY(start && start->isVisible());
    // The login has left the registry once the password is accepted, so `login` is not used past
    // this point.
    QCOMPARE(t.windows.names(), QStringList{QStringLiteral("frmAvvio")});

    start->openTile(QStringLiteral("frmMenuFatture"));
    QWidget *menu = t.windows.existing(QStringLiteral("frmMenuFatture"));
    QVERIFY(menu && menu->isVisible());
    menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"))->setText(QStringLiteral("2026"));
    // Opening the editor takes the year window out of the registry, so `menu` must not be used
    // after this click.
    menu->findChild<QPushButton *>(QStringLiteral("btnApriFatture"))->click();
    QWidget *editor = t.windows.existing(QStringLiteral("frmFatture"));
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(t.windows.names(), (QStringList{QStringLiteral("frmAvvio"), QStringLiteral("frmFatture")}));
}

// The test class is declared in a source file, so the .moc include below supplies the meta-object
// code through which Qt Test finds its slots.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

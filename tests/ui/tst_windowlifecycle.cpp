#include "support/recorders.h"
#include "ui/workwindow.h"

#include <QBackingStore>
#include <QPointer>
#include <QTest>

// The life-cycle rules every main and menu window follows.
class TestWindowLifecycle : public QObject {
    Q_OBJECT
private slots:
    void closingAMainWindowShowsTheStartWindow();
    void menuShowsTheChosenWindowOrTheStartWindow();
    void hiddenWindowKeepsNoDrawingBuffer();
    void windowForOneShowingIsMadeAgainAfterItsHiding();
    void registryDestroysWindowsItReleased();
    void memoryGoesBackOnceTheWindowsAreGone();
};

void TestWindowLifecycle::closingAMainWindowShowsTheStartWindow() {
    TestContext t;
    auto *start = new QWidget;
    t.windows.add(QStringLiteral("frmAvvio"), start);
    auto *main = new WorkWindow(t.context, QStringLiteral(" Prova"));
    t.windows.add(QStringLiteral("frmProva"), main);
    t.windows.showInstead(start, QStringLiteral("frmProva"));
    QVERIFY(main->isVisible());
    QVERIFY(!start->isVisible());
    main->close();
    QVERIFY(start->isVisible());
    QVERIFY(!main->isVisible());
    QCOMPARE(t.windows.names(), (QStringList{QStringLiteral("frmAvvio"), QStringLiteral("frmProva")}));
}

void TestWindowLifecycle::menuShowsTheChosenWindowOrTheStartWindow() {
    TestContext t;
    auto *start = new QWidget;
    t.windows.add(QStringLiteral("frmAvvio"), start);
    auto *target = new WorkWindow(t.context, QStringLiteral(" Ricevute"));
    t.windows.add(QStringLiteral("frmRicevute"), target);
    auto *menu = new MenuWindow(t.context, QStringLiteral(" Menu"),
                                {{QStringLiteral("ricevute"), QStringLiteral("frmRicevute")}}, true);
    t.windows.add(QStringLiteral("frmMenuRicevute"), menu);

    menu->setMemory(QStringLiteral("ricevute"));
    menu->show(); // showing resets the choice
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    menu->close();
    QVERIFY(start->isVisible());
    QVERIFY(!target->isVisible());

    start->hide();
    menu->show();
    menu->choose(QStringLiteral("  ricevute "));
    QVERIFY(target->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(!start->isVisible());
}

// A window-sized buffer per hidden window adds up (8 MiB each at 1920x1080).
void TestWindowLifecycle::hiddenWindowKeepsNoDrawingBuffer() {
    TestContext t;
    auto *start = new QWidget;
    t.windows.add(QStringLiteral("frmAvvio"), start);
    auto *main = new WorkWindow(t.context, QStringLiteral(" Prova"));
    main->resize(800, 600);
    t.windows.add(QStringLiteral("frmProva"), main);
    for (int round = 0; round < 2; ++round) {
        t.windows.showInstead(start, QStringLiteral("frmProva"));
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTRY_COMPARE(main->backingStore()->size(), main->size());
        main->close();
        QCOMPARE(main->backingStore()->size(), QSize(1, 1));
        QVERIFY(QTest::qWaitForWindowExposed(start));
    }
}

// A window living for one showing goes whichever way it is hidden (its own closing, or an
// opener showing another window in its place), and the next look-up makes a new one; a
// kept window stays, and a look-up never makes a window twice while it exists.
void TestWindowLifecycle::windowForOneShowingIsMadeAgainAfterItsHiding() {
    TestContext t;
    auto *start = new QWidget;
    t.windows.add(QStringLiteral("frmAvvio"), start);
    int made = 0;
    t.windows.setMaker([&t, &made](const QString &name) -> WindowRegistry::Made {
        if (name == QStringLiteral("frmProva")) {
            ++made;
            return {new WorkWindow(t.context, QStringLiteral(" Prova")), WindowRegistry::Life::PerShowing};
        }
        if (name == QStringLiteral("frmTenuta"))
            return {new WorkWindow(t.context, QStringLiteral(" Tenuta")), WindowRegistry::Life::Kept};
        return {};
    });

    QPointer<QWidget> first = t.windows.window(QStringLiteral("frmProva"));
    QCOMPARE(t.windows.window(QStringLiteral("frmProva")), first.data());
    t.windows.showInstead(start, QStringLiteral("frmProva"));
    QVERIFY(first->isVisible());
    first->close();
    QVERIFY(!t.windows.existing(QStringLiteral("frmProva")));
    QVERIFY(first); // until the event loop runs
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    QPointer<QWidget> second = t.windows.window(QStringLiteral("frmProva"));
    QVERIFY(second);
    QCOMPARE(made, 2);
    t.windows.showInstead(start, QStringLiteral("frmProva"));
    t.windows.showInstead(second, QStringLiteral("frmTenuta")); // hidden by an opener
    QVERIFY(!t.windows.existing(QStringLiteral("frmProva")));
    QWidget *kept = t.windows.existing(QStringLiteral("frmTenuta"));
    QVERIFY(kept && kept->isVisible());
    kept->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QCOMPARE(t.windows.existing(QStringLiteral("frmTenuta")), kept);
    QCOMPARE(t.windows.names(), (QStringList{QStringLiteral("frmAvvio"), QStringLiteral("frmTenuta")}));
}

// A window released while no event loop runs (the program ending, a test) is still the
// registry's: it goes with the registry, never after the context it was made with.
void TestWindowLifecycle::registryDestroysWindowsItReleased() {
    QPointer<QWidget> released;
    {
        TestContext t;
        t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
        auto *window = new WorkWindow(t.context, QStringLiteral(" Prova"));
        t.windows.add(QStringLiteral("frmProva"), window, WindowRegistry::Life::PerShowing);
        released = window;
        t.windows.showInstead(nullptr, QStringLiteral("frmProva"));
        window->close();
        QVERIFY(released);
    }
    QVERIFY(!released);
}

// Windows destroyed in one turn of the event loop (one released by the registry, two made
// for one use) hand their memory back once, after they are all gone; a hand-back still
// waiting when the registry goes goes with it.
void TestWindowLifecycle::memoryGoesBackOnceTheWindowsAreGone() {
    int given = 0;
    {
        TestContext t;
        t.windows.setGiveBack([&given] { ++given; });
        auto *start = new QWidget;
        t.windows.add(QStringLiteral("frmAvvio"), start);
        auto *window = new WorkWindow(t.context, QStringLiteral(" Prova"));
        t.windows.add(QStringLiteral("frmProva"), window, WindowRegistry::Life::PerShowing);
        QPointer<QWidget> released = window;
        auto *list = new QWidget;
        auto *search = new QWidget;
        t.windows.giveBackWhenDestroyed(list);
        t.windows.giveBackWhenDestroyed(search);
        auto *kept = new QWidget;
        t.windows.add(QStringLiteral("frmTenuta"), kept);

        t.windows.showInstead(start, QStringLiteral("frmProva"));
        window->close();
        delete list;
        delete search;
        kept->show();
        kept->hide(); // a kept window's hiding destroys nothing
        QCOMPARE(given, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!released);
        QCOMPARE(given, 0);
        QCoreApplication::processEvents();
        QCOMPARE(given, 1);
        QCoreApplication::processEvents();
        QCOMPARE(given, 1);

        auto *late = new QWidget;
        t.windows.giveBackWhenDestroyed(late);
        delete late;
    }
    QCoreApplication::processEvents();
    QCOMPARE(given, 1);
}

QTEST_MAIN(TestWindowLifecycle)
#include "tst_windowlifecycle.moc"

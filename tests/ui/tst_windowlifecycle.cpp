#include "support/recorders.h"
#include "ui/workwindow.h"

#include <QBackingStore>
#include <QTest>

// The life-cycle rules every main and menu window follows.
class TestWindowLifecycle : public QObject {
    Q_OBJECT
private slots:
    void closingAMainWindowShowsTheStartWindow();
    void menuShowsTheChosenWindowOrTheStartWindow();
    void hiddenWindowKeepsNoDrawingBuffer();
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

QTEST_MAIN(TestWindowLifecycle)
#include "tst_windowlifecycle.moc"

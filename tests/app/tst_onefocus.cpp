#include "support/focusedobjects.h"
#include "support/programwalk.h"
#include "ui/everywindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSet>
#include <QTest>

// Every window of the program, and every secondary window its buttons open, walked with the
// keyboard: after every key exactly one object of the program holds the focused state, the
// one the keyboard is in, as the platform's bridge hands the objects to an assistive tool.
// Each window is walked by Tab from its first stop to its last, again whenever a press shows
// other controls (a section, a year's record page); at a drop-down the list is opened, moved
// in and closed again, and in a list, a grid or the calendar the arrows and the page keys
// move its line. A closed drop-down's hidden list, a list left for another control, a
// drop-down whose edit has the keyboard, a calendar and its own day table: each held it too.
//
// The windows are walked in two halves, each a test of its own, so that neither comes near
// its limit on a busy machine.
class TestOneFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oneFocusAtEveryKey();
};

namespace {

// The control a focus widget belongs to (a drop-down's edit is the drop-down's).
QWidget *controlOf(QWidget *focus) {
    for (QWidget *up = focus->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (up->focusProxy() == focus)
            return up;
    }
    return focus;
}

class Walk : public ProgramWalk {
public:
    Walk(TestContext &t, int half) : ProgramWalk(t), m_half(half) {}

    QStringList faults;
    int keys = 0;
    int stops = 0;
    int lists = 0;
    int windowsTabbed = 0;

private:
    void look(QWidget *window, const QString &name) override {
        if (!mine(name) || !showAsTheProgramDoes(window))
            return;
        // Walked again where a press has shown other controls.
        const QString shown = stopsShown(window);
        if (m_walked.contains(shown))
            return;
        m_walked.insert(shown);
        walkTheTabKey(window, name);
    }

    // The walk's windows are split by the order they are met in; a secondary window goes with
    // the window that opened it, or with the first half.
    bool mine(const QString &name) {
        if (!m_half)
            return true;
        const QStringList order = Startup::creationOrder();
        const qsizetype at = order.indexOf(name);
        if (at >= 0)
            m_current = at < order.size() / 2 ? 1 : 2;
        else if (m_current == 0)
            m_current = 1;
        return m_current == m_half;
    }

    // The window and the stops of the Tab key it shows now.
    static QString stopsShown(QWidget *window) {
        QStringList names{QString::number(quintptr(window))};
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() == window && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus))
                names << QString::number(quintptr(w));
        }
        return names.join(u' ');
    }

    // Every window is looked at as each walk begins; after the keys of a walk, the windows on
    // the screen (the others are many, and a look at all after every key would take minutes).
    void check(const QString &where, FocusedObjects::Windows windows = FocusedObjects::Windows::Shown) {
        ++keys;
        const QString fault = FocusedObjects::fault(windows);
        if (!fault.isEmpty() && !faults.contains(where + QStringLiteral(": ") + fault))
            faults << where + QStringLiteral(": ") + fault;
    }

    // Tab from the window's first stop to its last, a look after every key.
    void walkTheTabKey(QWidget *window, const QString &name) {
        const bool tabbed = tabThrough(window, [&](QWidget *now, int stop) {
            ++stops;
            const QString where = QStringLiteral("%1, Tab to %2").arg(name, controlOf(now)->objectName());
            check(where, stop == 1 ? FocusedObjects::Windows::All : FocusedObjects::Windows::Shown);
            if (auto *box = qobject_cast<QComboBox *>(controlOf(now)))
                openAndClose(box, where);
            else if (auto *view = qobject_cast<QAbstractItemView *>(now))
                moveIn(view, where);
        });
        if (tabbed)
            ++windowsTabbed;
    }

    // Alt+Down opens the list, Down moves its line, Esc closes it; a look after each.
    void openAndClose(QComboBox *box, const QString &where) {
        if (box->count() == 0 || !box->isEnabled())
            return;
        ++lists;
        const QPointer<QComboBox> still(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        if (!still || !QTest::qWaitFor([box] { return box->view()->isVisible(); }, 5000)) {
            faults << where + QStringLiteral(", Alt+Down: no list opens");
            return;
        }
        check(where + QStringLiteral(", Alt+Down"));
        QTest::keyClick(box->view(), Qt::Key_Down);
        check(where + QStringLiteral(", Alt+Down, Down"));
        QTest::keyClick(box->view(), Qt::Key_Escape);
        if (!QTest::qWaitFor([&still] { return !still || !still->view()->isVisible(); }, 5000)) {
            faults << where + QStringLiteral(", Esc: the list stays open");
            return;
        }
        check(where + QStringLiteral(", Alt+Down, Down, Esc"));
    }

    // The line (cell, day) moved by the arrows and the page keys.
    void moveIn(QAbstractItemView *view, const QString &where) {
        ++lists;
        const QPointer<QAbstractItemView> still(view);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Up}) {
            if (!still || QApplication::focusWidget() != view)
                return;
            QTest::keyClick(view, key);
            check(where + QStringLiteral(", ") + QKeySequence(key).toString());
        }
    }

    int m_half;
    int m_current = 0;
    QSet<QString> m_walked;
};

} // namespace

void TestOneFocus::initTestCase() {
    EveryWindow::install();
}

void TestOneFocus::oneFocusAtEveryKey() {
    const int half = qEnvironmentVariableIntValue("CASALVO_TEST_HALF");
    TestContext t;
    Walk walk(t, half);
    walk.walkProgram();
    for (const QString &fault : std::as_const(walk.faults))
        qWarning().noquote() << fault;
    qInfo("%d keys: %d stops of the Tab key in %d walks, %d lists opened or moved in", walk.keys, walk.stops,
          walk.windowsTabbed, walk.lists);
    QVERIFY(walk.stops > 0);
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, above").arg(walk.faults.size())));
}

QTEST_MAIN(TestOneFocus)
#include "tst_onefocus.moc"

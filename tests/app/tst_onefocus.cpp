#include "support/focusedobjects.h"
#include "support/programwalk.h"
#include "support/waitlimit.h"
#include "ui/everywindow.h"
#include "ui/keys/toolkeys.h"
#include "ui/report/previewwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <algorithm>

// Every window of the program, and every secondary window its buttons open, walked with the
// keyboard: after every key exactly one object of the program holds the focused state, the
// one the keyboard is in, as the platform's bridge hands the objects to an assistive tool.
// Each window is walked by Tab from its first stop to its last and by Shift+Tab back round to
// the first, again whenever a press shows other controls (a section, a year's record page)
// and on every page of rows Alt+PgDown turns to (an invoice's items); at a drop-down the list
// is opened, moved in and closed again, in a list, a grid or the calendar the arrows and the
// page keys move its line, and a password field is typed in. The print previews and the
// message boxes the presses open are the program's own, walked as the other windows. A closed
// drop-down's hidden list, a list left for another control, a drop-down whose edit has the
// keyboard, a calendar and its own day table, the inside of the preview's page picture and a
// message box's row of buttons: each held it too.
//
// The windows are walked in four parts, each a test of its own, so that none comes near its
// limit on a busy machine.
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
    // The windows of part `part` (from 1), or all of them for 0.
    Walk(TestContext &t, int part) : ProgramWalk(t), m_part(part) { meetPreviewsAndBoxes(); }

    // The window that begins each part after the first, in the order the windows are met: the
    // parts take about as long (an invoice, with its six pages of rows, a quarter of the whole).
    static QStringList partsBegin() {
        return {QStringLiteral("frmFatture"), QStringLiteral("frmImmobili"), QStringLiteral("frmAbitativo")};
    }

    QStringList faults;
    int keys = 0;
    int faultyKeys = 0;
    int stops = 0;
    int lists = 0;
    int windowsTabbed = 0;
    int previews = 0;
    int boxes = 0;
    int pagesTurned = 0;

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
        turnPages(window, name);
    }

    // A dialog (a secondary window, a preview, a message box) goes with the window it opens
    // over: the help or a search opened from a window is walked in that window's part.
    void lookAtDialog(QDialog &dialog) override {
        ++m_nested;
        ProgramWalk::lookAtDialog(dialog);
        --m_nested;
    }

    // The walk's windows are split by the order they are met in, each part from the window
    // that begins it; a dialog goes with the window it opens over, another window met outside
    // that order with the one before it, or with the first part.
    bool mine(const QString &name) {
        if (m_part == 0)
            return true;
        if (m_nested > 0)
            return m_current == m_part;
        const QStringList order = Startup::creationOrder();
        const qsizetype at = order.indexOf(name);
        if (at >= 0) {
            m_current = 1;
            for (const QString &begins : partsBegin())
                m_current += order.indexOf(begins) <= at ? 1 : 0;
        } else if (m_current == 0) {
            m_current = 1;
        }
        return m_current == m_part;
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
        if (!fault.isEmpty())
            ++faultyKeys;
        if (!fault.isEmpty() && !faults.contains(where + QStringLiteral(": ") + fault))
            faults << where + QStringLiteral(": ") + fault;
    }

    // Tab from the window's first stop to its last, then Shift+Tab back round to the first, a
    // look after every key.
    void walkTheTabKey(QWidget *window, const QString &name) {
        const bool tabbed = tabThrough(window, [&](QWidget *now, int stop) {
            ++stops;
            const QString where = QStringLiteral("%1, Tab to %2").arg(name, controlOf(now)->objectName());
            check(where, stop == 1 ? FocusedObjects::Windows::All : FocusedObjects::Windows::Shown);
            if (auto *box = qobject_cast<QComboBox *>(controlOf(now)))
                openAndClose(box, where);
            else if (auto *view = qobject_cast<QAbstractItemView *>(now))
                moveIn(view, where);
            else if (auto *edit = qobject_cast<QLineEdit *>(now);
                     edit && edit->echoMode() != QLineEdit::Normal)
                typeIn(edit, where);
        });
        if (!tabbed)
            return;
        ++windowsTabbed;
        previews += qobject_cast<PreviewWindow *>(window) ? 1 : 0;
        boxes += qobject_cast<QMessageBox *>(window) ? 1 : 0;
        tabThrough(
            window,
            [&](QWidget *now, int) {
                ++stops;
                check(QStringLiteral("%1, Shift+Tab to %2").arg(name, controlOf(now)->objectName()));
            },
            true);
    }

    // A password typed: its text is masked, and the window's OK waits for it.
    void typeIn(QLineEdit *edit, const QString &where) {
        if (edit->isReadOnly() || !edit->isEnabled())
            return;
        QTest::keyClick(edit, Qt::Key_X);
        check(where + QStringLiteral(", x"));
    }

    // Pages of rows a key turns (an invoice's items, five to a page): each page Alt+PgDown
    // turns to is walked as the first, then Alt+PgUp turns back to the first page.
    void turnPages(QWidget *window, const QString &name) {
        for (const auto &[key, back] : {std::pair{QKeySequence(Qt::ALT | Qt::Key_PageDown), false},
                                        std::pair{QKeySequence(Qt::ALT | Qt::Key_PageUp), true}}) {
            const QPointer<QWidget> still(window);
            while (still && window->isVisible() && answersKey(window, key)) {
                const QString before = stopsShown(window);
                // The keyboard given back to the window, as after the last key of its walk (the
                // screen's late answer to a list opened and closed on the way would take it).
                QApplication::processEvents();
                QApplication::setActiveWindow(window);
                QWidget *focus = QApplication::focusWidget();
                QTest::keySequence(focus && focus->window() == window ? focus : window, key);
                // The button is pressed as the toolkit presses one for its key, seen going down.
                const bool up = QTest::qWaitFor(
                    [&] {
                        if (!still)
                            return true;
                        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
                        return std::none_of(buttons.begin(), buttons.end(),
                                            [](const QAbstractButton *b) { return b->isDown(); });
                    },
                    kWaitLimit);
                if (!still)
                    return;
                const QString shown = stopsShown(window);
                if (!up || shown == before) {
                    faults << QStringLiteral("%1, %2: no page turned").arg(name, key.toString());
                    return;
                }
                ++pagesTurned;
                check(QStringLiteral("%1, %2").arg(name, key.toString()));
                if (!back && !m_walked.contains(shown)) {
                    m_walked.insert(shown);
                    walkTheTabKey(window, name);
                }
            }
        }
    }

    // Whether a button on the screen answers `key` now.
    static bool answersKey(QWidget *window, const QKeySequence &key) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->isVisible() && b->isEnabled() && ToolKeys::keyOf(b) == key)
                return true;
        }
        return false;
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

    int m_part;
    int m_current = 0;
    int m_nested = 0; // dialogs open, one over another
    QSet<QString> m_walked;
};

} // namespace

void TestOneFocus::initTestCase() {
    EveryWindow::install();
}

void TestOneFocus::oneFocusAtEveryKey() {
    const int part = qEnvironmentVariableIntValue("CASALVO_TEST_PART");
    for (const QString &begins : Walk::partsBegin())
        QVERIFY2(Startup::creationOrder().contains(begins),
                 qPrintable(begins + QStringLiteral(" is met no more")));
    QVERIFY(part <= Walk::partsBegin().size() + 1);
    TestContext t;
    Walk walk(t, part);
    walk.walkProgram();
    for (const QString &fault : std::as_const(walk.faults))
        qWarning().noquote() << fault;
    qInfo(
        "%d keys, %d with a fault: %d stops of Tab and Shift+Tab in %d walks (%d print previews, %d message "
        "boxes), %d lists opened or moved in, %d pages turned",
        walk.keys, walk.faultyKeys, walk.stops, walk.windowsTabbed, walk.previews, walk.boxes, walk.lists,
        walk.pagesTurned);
    QVERIFY(walk.stops > 0);
    // Every part's windows open both.
    QVERIFY(walk.previews > 0);
    QVERIFY(walk.boxes > 0);
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, above").arg(walk.faults.size())));
}

QTEST_MAIN(TestOneFocus)
#include "tst_onefocus.moc"

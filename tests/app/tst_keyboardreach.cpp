#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "shell/startup.h"
#include "support/recorders.h"
#include "ui/checks/checkdialog.h"
#include "ui/toolkeys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTest>

// Every window of the program, and every secondary window its buttons open, walked as
// tst_accessiblenames walks them: every button a pointer can press must be within the
// keyboard's reach (in the Tab order, by a key of its own, in the window's F6 ring, or by F4
// from the field it acts for), no two buttons of a window may share a key, and a key must
// mean one action in every window.
class TestKeyboardReach : public QObject {
    Q_OBJECT
private slots:
    void everyButtonIsWithinTheKeyboardsReach();
    void theTableGivesEachActionItsOwnKey();
};

namespace {

bool tabReaches(const QWidget *w, const QWidget *window) {
    return w && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled();
}

class Walk {
public:
    explicit Walk(TestContext &t) {
        t.shared.forward = &m_shared;
        t.printing.acceptPrint = false;
        t.dialogs.look = [this](QDialog &dialog) {
            dialog.show();
            visit(&dialog, nameOf(&dialog));
            dialog.close();
        };
    }

    // Checks the window, then presses each of its buttons once, so that the secondary
    // windows they open are checked in turn, three windows deep, and the window again after
    // each press, in the state that press left it (a quadro shown, a page of rows turned).
    void visit(QWidget *window, const QString &name) {
        walked.insert(name);
        check(window, name);
        if (m_pressed.contains(name) || m_depth >= 3)
            return;
        const QPointer<QWidget> guard(window);
        m_pressed.insert(name);
        ++m_depth;
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
            buttons.append(b);
        for (const QPointer<QAbstractButton> &b : buttons) {
            if (!b || b->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            const bool enabled = b->isEnabled();
            b->setEnabled(true);
            b->click();
            if (b)
                b->setEnabled(enabled);
            if (guard)
                check(guard, name);
        }
        --m_depth;
        if (guard)
            check(guard, name);
    }

    QSet<QString> walked;
    QStringList faults;
    int buttonsSeen = 0;
    int byTabAlone = 0; // the buttons the Tab order reaches by itself
    // Every key met, with the buttons' names that carry it.
    QHash<QKeySequence, QSet<QString>> namesByKey;

private:
    void check(QWidget *window, const QString &name) {
        QSet<QAbstractButton *> inRing;
        for (const QList<QAbstractButton *> &stop : ToolKeys::ring(window)) {
            for (QAbstractButton *b : stop)
                inRing.insert(b);
        }
        QHash<QKeySequence, QString> keyed;
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->window() != window || !b->isVisibleTo(window) || !b->isEnabled() ||
                b->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            ++buttonsSeen;
            const QString what =
                QStringLiteral("%1: %2 (\"%3\")").arg(name, b->objectName(), b->accessibleName());
            const QKeySequence key = ToolKeys::keyOf(b);
            const QWidget *field = ToolKeys::fieldOf(b);
            const QWidget *twin = ToolKeys::twinOf(b);
            const bool reached = tabReaches(b, window) || !key.isEmpty() || inRing.contains(b) ||
                                 tabReaches(field, window) || tabReaches(twin, window);
            if (tabReaches(b, window))
                ++byTabAlone;
            if (!reached)
                note(what + QStringLiteral(" cannot be reached from the keyboard"));
            if (key.isEmpty())
                continue;
            if (key != ToolKeys::keyOf(b->objectName()))
                note(what + QStringLiteral(" has the key %1, not the table's").arg(key.toString()));
            namesByKey[key].insert(b->objectName());
            const QString other = keyed.value(key);
            if (!other.isEmpty() && other != b->objectName())
                note(QStringLiteral("%1: %2 and %3 share the key %4")
                         .arg(name, other, b->objectName(), key.toString()));
            keyed.insert(key, b->objectName());
        }
    }

    void note(const QString &fault) {
        if (!faults.contains(fault))
            faults << fault;
    }

    static QString nameOf(QWidget *w) {
        QString name = w->objectName();
        if (name.isEmpty())
            name = w->property("className").toString();
        if (name.isEmpty())
            name = QString::fromLatin1(w->metaObject()->className());
        return name.startsWith(QStringLiteral("Tfrm")) ? name.mid(1) : name;
    }

    ProgramSharedWindows m_shared;
    QSet<QString> m_pressed;
    int m_depth = 0;
};

} // namespace

void TestKeyboardReach::everyButtonIsWithinTheKeyboardsReach() {
    TestContext t;
    Walk walk(t);
    const WindowCatalog catalog = programCatalog();
    Startup::WindowBuilder builder(t.context, catalog);
    builder.buildAll();
    for (const QString &name : Startup::creationOrder()) {
        if (QWidget *window = t.windows.window(name))
            walk.visit(window, name);
    }
    TfrmIban iban(t.context);
    walk.visit(&iban, QStringLiteral("frmIban"));
    TfrmCarta card(t.context);
    walk.visit(&card, QStringLiteral("frmCarta"));
    for (const QString &fault : std::as_const(walk.faults))
        qWarning("%s", qPrintable(fault));
    qInfo("%d buttons met in %d windows (a button once per state of its window), %d in the Tab order",
          walk.buttonsSeen, int(walk.walked.size()), walk.byTabAlone);
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults among %2 buttons in %3 windows")
                                                   .arg(walk.faults.size())
                                                   .arg(walk.buttonsSeen)
                                                   .arg(walk.walked.size())));
    // Every key of the table is met on some button: none is listed for nothing.
    for (const ToolKeys::Key &k : ToolKeys::table())
        QVERIFY2(walk.namesByKey.contains(k.key),
                 qPrintable(k.action + QStringLiteral(": no button has its key")));
}

void TestKeyboardReach::theTableGivesEachActionItsOwnKey() {
    QHash<QKeySequence, QString> actionOf;
    QSet<QString> names;
    const QList<QKeySequence> reserved{QKeySequence(Qt::Key_F4), QKeySequence(Qt::Key_F6),
                                       QKeySequence(Qt::SHIFT | Qt::Key_F6)};
    for (const ToolKeys::Key &k : ToolKeys::table()) {
        QVERIFY2(!k.key.isEmpty() && k.key.count() == 1, qPrintable(k.action));
        QVERIFY2(!actionOf.contains(k.key),
                 qPrintable(QStringLiteral("%1 and %2 share a key").arg(actionOf.value(k.key), k.action)));
        QVERIFY2(!reserved.contains(k.key),
                 qPrintable(k.action + QStringLiteral(": the key moves the focus")));
        actionOf.insert(k.key, k.action);
        for (const QString &name : k.names) {
            QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" is listed twice")));
            names.insert(name);
        }
    }
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"

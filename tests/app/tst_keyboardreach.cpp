#include "support/programwalk.h"
#include "ui/everywindow.h"
#include "ui/keys/buttonkeys.h"
#include "ui/keys/toolkeys.h"
#include "ui/report/outputwindow.h"
#include "ui/report/previewwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// Every window of the program, and every secondary window its buttons open, walked as
// tst_accessiblenames walks them: every button a pointer can press must be within the
// keyboard's reach (in the Tab order, by a key of its own, in the window's F6 ring, or by F4
// from the field it acts for), a button the keyboard guide's key table names by its caption
// must have that key wherever it is, no two buttons of a window may share a key, a key must
// mean one action in every window, and Tab must leave every list and grid the Tab order
// reaches.
// In every dialog holding a check box or a radio button, Return on each presses the button
// that confirms the dialog, and that button alone.
class TestKeyboardReach : public QObject {
    Q_OBJECT
private slots:
    void everyButtonIsWithinTheKeyboardsReach();
    void theTableGivesEachActionItsOwnKey();
    void theGuidesTableIsTheKeyTable();
};

namespace {

bool tabReaches(const QWidget *w, const QWidget *window) {
    return w && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled();
}

// Of a group of radio buttons the Tab order reaches the one that last had the focus, and the
// arrows the others.
bool arrowsReach(const QAbstractButton *b, const QWidget *window) {
    if (!qobject_cast<const QRadioButton *>(b) || !b->autoExclusive() || !b->parentWidget())
        return false;
    for (const QAbstractButton *other :
         b->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (other != b && qobject_cast<const QRadioButton *>(other) && other->autoExclusive() &&
            tabReaches(other, window))
            return true;
    }
    return false;
}

// The buttons the keyboard guide's key table names by their caption, with the key it gives
// them in every window: a list's or a summary's print and close buttons were on screen and
// said without the key their captions promise.
QKeySequence promisedKey(const QAbstractButton *b, const QString &window) {
    static const QHash<QString, QKeySequence> byCaption{
        {QStringLiteral("Stampa"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {QStringLiteral("Stampa riepilogo"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {QStringLiteral("Stampa grafico"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {QStringLiteral("Trova"), QKeySequence(Qt::CTRL | Qt::Key_F)},
        {QStringLiteral("Esci"), QKeySequence(Qt::CTRL | Qt::Key_W)},
        {QStringLiteral("Chiudi"), QKeySequence(Qt::CTRL | Qt::Key_W)},
    };
    // The print window's "Stampa" answers the key that opened it (Return presses it), and the
    // login's "Esci" ends the program, as the start window's "Esci dal programma": no key does.
    if (qobject_cast<const OutputWindow *>(b->window()) || window == u"frmPassword")
        return {};
    return byCaption.value(b->text().remove(u'&').trimmed());
}

class Walk : public ProgramWalk {
public:
    using ProgramWalk::ProgramWalk;

    QStringList faults;
    int buttonsSeen = 0;
    int byTabAlone = 0; // the buttons the Tab order reaches by itself
    // Every key met, with the buttons' names that carry it.
    QHash<QKeySequence, QSet<QString>> namesByKey;
    // The dialogs met that hold a check box or a radio button, by object name.
    QSet<QString> withChoices;

private:
    void look(QWidget *window, const QString &name) override {
        if (auto *dialog = qobject_cast<QDialog *>(window))
            returnOnTheChoices(dialog, name);
        QSet<QAbstractButton *> inRing;
        for (const QList<QAbstractButton *> &stop : ToolKeys::ring(window)) {
            for (QAbstractButton *b : stop) {
                inRing.insert(b);
                // F6 and the arrows stop only where Space can press.
                if (!b->isEnabled() || !b->isVisibleTo(window))
                    note(QStringLiteral("%1: the F6 ring stops on %2, which cannot be pressed")
                             .arg(name, b->objectName()));
            }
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
            const bool reached = tabReaches(b, window) || arrowsReach(b, window) || !key.isEmpty() ||
                                 inRing.contains(b) || tabReaches(field, window) || tabReaches(twin, window);
            if (tabReaches(b, window))
                ++byTabAlone;
            if (!reached)
                note(what + QStringLiteral(" cannot be reached from the keyboard"));
            const QKeySequence promised = promisedKey(b, name);
            if (!promised.isEmpty() && key != promised)
                note(what + QStringLiteral(" has not the key %1 of the keyboard guide's table")
                                .arg(promised.toString()));
            if (key.isEmpty())
                continue;
            if (key != ToolKeys::keyOf(ToolKeys::keyedAs(b)))
                note(what + QStringLiteral(" has the key %1, not the table's").arg(key.toString()));
            namesByKey[key].insert(ToolKeys::keyedAs(b));
            const QString other = keyed.value(key);
            if (!other.isEmpty() && other != b->objectName())
                note(QStringLiteral("%1: %2 and %3 share the key %4")
                         .arg(name, other, b->objectName(), key.toString()));
            keyed.insert(key, b->objectName());
        }
        // The arrows move among a list's lines or a grid's cells; Tab and Shift+Tab go on to
        // the next and previous control (a grid that kept Tab for its cells held the focus
        // through hundreds of presses).
        for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
            if (view->window() == window && tabReaches(view, window) && view->tabKeyNavigation())
                note(QStringLiteral("%1: Tab does not leave %2").arg(name, view->objectName()));
        }
    }

    // Return on each check box and radio button presses the button the table names for the
    // dialog: "Annulla", the first button, was pressed in its place and what was ticked lost.
    void returnOnTheChoices(QDialog *dialog, const QString &name) {
        QList<QAbstractButton *> choices;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if (b->window() == dialog && b->isVisibleTo(dialog) && b->isEnabled() &&
                (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)))
                choices << b;
        }
        if (choices.isEmpty() || withChoices.contains(dialog->objectName()))
            return;
        withChoices.insert(dialog->objectName());
        QString confirming;
        for (const ButtonKeys::Confirming &row : ButtonKeys::confirming()) {
            if (row.dialog == dialog->objectName())
                confirming = row.button;
        }
        if (confirming.isEmpty()) {
            note(QStringLiteral("%1: holds a check box or a radio button, and no button confirms it")
                     .arg(name));
            return;
        }
        for (QAbstractButton *choice : std::as_const(choices)) {
            dialog->show(); // again, after the last Return closed it
            QList<QSignalSpy *> spies;
            QStringList pressed;
            const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
            for (QAbstractButton *b : buttons)
                spies << new QSignalSpy(b, &QAbstractButton::clicked);
            const bool wasChecked = choice->isChecked();
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Return);
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                if (!spies[i]->isEmpty())
                    pressed << buttons[i]->objectName();
            }
            qDeleteAll(spies);
            if (pressed != QStringList{confirming} || choice->isChecked() != wasChecked)
                note(QStringLiteral("%1: Return on %2 pressed %3, not %4 alone")
                         .arg(name, choice->objectName(), pressed.join(u','), confirming));
        }
    }

    void note(const QString &fault) {
        if (!faults.contains(fault))
            faults << fault;
    }
};

} // namespace

void TestKeyboardReach::everyButtonIsWithinTheKeyboardsReach() {
    EveryWindow::install();
    TestContext t;
    Walk walk(t);
    walk.walkProgram();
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
    // Every dialog of the table holds a check box or a radio button: none is listed for nothing.
    for (const ButtonKeys::Confirming &row : ButtonKeys::confirming())
        QVERIFY2(walk.withChoices.contains(row.dialog),
                 qPrintable(row.dialog + QStringLiteral(": met with no check box or radio button")));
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

// The keys the keyboard guide (docs/keyboard.md) promises are the table's and the print
// preview's, no more and no fewer: a key taken out of the table (Duplica's) would still leave
// its button within reach through the F6 ring.
void TestKeyboardReach::theGuidesTableIsTheKeyTable() {
    QFile guide(QStringLiteral(CASALVO_KEYBOARD_GUIDE));
    QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
    const QString text = QString::fromUtf8(guide.readAll());
    const qsizetype section = text.indexOf(QStringLiteral("## The keys of the toolbars"));
    QVERIFY(section >= 0);
    QList<QKeySequence> promised;
    // "| Ctrl+Shift+D      | Duplica |", and "Alt+A ... Alt+E" for the five quadri.
    static const QRegularExpression row(
        QStringLiteral("^\\s*\\|\\s*((?:Ctrl|Alt|Shift|F\\d|PgUp|PgDown)[^|]*?)\\s*\\|"),
        QRegularExpression::MultilineOption);
    const QString table = text.mid(section, text.indexOf(QStringLiteral("\n## "), section + 1) - section);
    for (auto it = row.globalMatch(table); it.hasNext();) {
        const QString keys = it.next().captured(1);
        if (keys == u"Alt+A ... Alt+E") {
            for (char q = 'A'; q <= 'E'; ++q)
                promised << QKeySequence(QStringLiteral("Alt+") + QLatin1Char(q));
            continue;
        }
        const QKeySequence key(keys, QKeySequence::PortableText);
        QVERIFY2(!key.isEmpty() && key.count() == 1, qPrintable(keys));
        promised << key;
    }
    // The print preview's own keys, a document viewer's, are in the same table.
    QList<QKeySequence> given;
    for (const ToolKeys::Key &k : ToolKeys::table() + PreviewWindow::keys())
        given << k.key;
    for (const QKeySequence &key : std::as_const(promised))
        QVERIFY2(given.contains(key),
                 qPrintable(key.toString() + QStringLiteral(" is in the keyboard guide, not in the table")));
    for (const QKeySequence &key : std::as_const(given))
        QVERIFY2(promised.contains(key),
                 qPrintable(key.toString() + QStringLiteral(" is in the table, not in the keyboard guide")));
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"

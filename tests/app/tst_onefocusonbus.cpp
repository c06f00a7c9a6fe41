#include "app/programwindows.h"
#include "support/busclient.h"
#include "support/focusedobjects.h"
#include "support/waitlimit.h"
#include "ui/everywindow.h"
#include "ui/qtseams.h"
#include "ui/report/previewwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

// What an assistive tool finds holding the focus, asked over the accessibility bus as it asks:
// the program's objects walked from its root through the children each gives, each asked its
// state. After every key one holds the focused state, the one the keyboard is in: in a
// contract's first field (the window's closed drop-downs below it), in a letter's province and
// its list opened, moved in and closed, in the scheduler's hour and its list, and in the
// scheduler's calendar moved in and left; in the print preview of a receipt, an invoice and a
// letter, onto the page picture and back; among a message box's buttons. tst_onefocus asks the
// same of every window in the program itself, where the bus would take too long.
class TestOneFocusOnBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void oneFocusOnTheBus_data();
    void oneFocusOnTheBus();
    void oneFocusInPreviewsAndBoxes_data();
    void oneFocusInPreviewsAndBoxes();

private:
    QStringList focusedOnTheBus(QString *why);
    void keysOnTheBus(QWidget *w, const QString &window, const QString &field, const QString &keys);
    BusClient m_tool;
};

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
constexpr int kFocusedBit = 12; // the focused state's place in the states a tool is given

struct Reference {
    QString service;
    QString path;
};

QList<Reference> references(const QDBusMessage &reply) {
    QList<Reference> out;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return out;
    const QDBusArgument array = reply.arguments().at(0).value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        Reference r;
        QDBusObjectPath path;
        array.beginStructure();
        array >> r.service >> path;
        array.endStructure();
        r.path = path.path();
        out << r;
    }
    array.endArray();
    return out;
}

QList<uint> states(const QDBusMessage &reply) {
    QList<uint> out;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return out;
    const QDBusArgument array = reply.arguments().at(0).value<QDBusArgument>();
    array >> out;
    return out;
}

// The object at a bridge's path, as the program knows it.
QAccessibleInterface *objectAt(const QString &path) {
    bool ok = false;
    const QAccessible::Id id = path.mid(path.lastIndexOf(u'/') + 1).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

void pressKeys(const QString &keys) {
    for (const QString &key : keys.split(u',', Qt::SkipEmptyParts)) {
        QWidget *to = QApplication::focusWidget();
        QVERIFY2(to, qPrintable(key));
        const QKeySequence sequence(key.trimmed());
        QTest::keyClick(to, sequence[0].key(), sequence[0].keyboardModifiers());
        QCoreApplication::processEvents();
    }
}

} // namespace

void TestOneFocusOnBus::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 30000);
    EveryWindow::install();
    QString why;
    QVERIFY2(m_tool.join(&why), qPrintable(why));
}

// The paths, with what each is, of the objects a tool finds focused.
QStringList TestOneFocusOnBus::focusedOnTheBus(QString *why) {
    QStringList focused;
    QList<QString> toAsk{QStringLiteral("/org/a11y/atspi/accessible/root")};
    int asked = 0;
    while (!toAsk.isEmpty() && asked < 20000) {
        const QString path = toAsk.takeFirst();
        ++asked;
        const QList<uint> state = states(m_tool.call(path, kAccessible, QStringLiteral("GetState")));
        if (state.size() == 2 && (state.at(kFocusedBit / 32) & (1u << (kFocusedBit % 32))))
            focused << path;
        const QDBusMessage children = m_tool.call(path, kAccessible, QStringLiteral("GetChildren"));
        if (children.type() == QDBusMessage::ErrorMessage && children.errorName() == u"no answer") {
            *why = QStringLiteral("no answer at %1").arg(path);
            return {};
        }
        for (const Reference &child : references(children))
            toAsk << child.path;
    }
    return focused;
}

void TestOneFocusOnBus::oneFocusOnTheBus_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::newRow("contract, first field") << "frmCon_Abitativo"
                                           << "txtLocatore01"
                                           << "Tab,Tab";
    QTest::newRow("contract, a province and its list") << "frmCon_Abitativo"
                                                       << "txtProvLoc01"
                                                       << "Down,Alt+Down,Down,Esc,Tab";
    QTest::newRow("letter, the addressee's province and its list") << "frmDisdetta"
                                                                   << "txtProvRes"
                                                                   << "Down,Alt+Down,Down,Return,Shift+Tab";
    QTest::newRow("scheduler, the hour and its list") << "frmScadenzario"
                                                      << "txtOreApp"
                                                      << "Down,Alt+Down,Down,Esc,Tab";
    QTest::newRow("scheduler, the calendar") << "frmScadenzario"
                                             << "qt_calendar_calendarview"
                                             << "Right,Down,PgDown,Tab,Shift+Tab,Shift+Tab";
}

// The field given the keyboard, then each key: after each one object is focused on the bus,
// the one the keyboard is in.
void TestOneFocusOnBus::oneFocusOnTheBus() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    ProgramWindows p(true);
    QWidget *w = p.show(window);
    QVERIFY(w);
    if (window == u"frmScadenzario" && field == u"txtOreApp") { // the record page of a year
        w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2026"));
        w->findChild<QAbstractButton *>(QStringLiteral("btnApri"))->click();
    }
    keysOnTheBus(w, window, field, keys);
}

void TestOneFocusOnBus::oneFocusInPreviewsAndBoxes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    // From the bar's last button to the page picture, back and on to the page's words.
    for (const char *window : {"frmRicevute", "frmFatture", "frmCedolare"})
        QTest::addRow("%s, the preview's picture", window) << window << "preview"
                                                           << "btnChiudi"
                                                           << "Tab,Shift+Tab,Tab,Tab";
    QTest::newRow("a question's buttons") << "frmRicevute"
                                          << "question"
                                          << "Sì"
                                          << "Tab,Tab";
}

// The print preview a window's "Anteprima" opens (through the window that asks for it, where
// there is one), or a message box over a window, the keyboard in one of its controls, then
// each key: after each one object is focused on the bus.
void TestOneFocusOnBus::oneFocusInPreviewsAndBoxes() {
    QFETCH(QString, window);
    QFETCH(QString, opened);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    ProgramWindows p(true);
    QWidget *w = p.show(window);
    QVERIFY(w);
    if (opened == u"question") {
        const std::unique_ptr<QMessageBox> box =
            QtMessageService::box(QtMessageService::Kind::Question, w, QStringLiteral("Procedere?"));
        box->show();
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box.get(), kWaitLimit));
        keysOnTheBus(box.get(), QStringLiteral("QMessageBox"), field, keys);
        return;
    }
    int previews = 0;
    p.t.dialogs.look = [](QDialog &asking) {
        asking.show();
        if (auto *run = asking.findChild<QAbstractButton *>(QStringLiteral("btnStampa")))
            run->click();
    };
    p.t.printing.look = [&](PreviewWindow &preview) {
        ++previews;
        preview.show();
        preview.activateWindow();
        if (!QTest::qWaitForWindowActive(&preview, kWaitLimit))
            qWarning("the preview did not become active");
        keysOnTheBus(&preview, window + QStringLiteral("'s preview"), field, keys);
    };
    auto *anteprima = w->findChild<QAbstractButton *>(QStringLiteral("cmdAnteprima"));
    QVERIFY(anteprima);
    anteprima->click();
    QCOMPARE(previews, 1);
}

// The control named `field` (or captioned so) given the keyboard, then each key.
void TestOneFocusOnBus::keysOnTheBus(QWidget *w, const QString &window, const QString &field,
                                     const QString &keys) {
    QWidget *start = w->findChild<QWidget *>(field);
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (!start && b->text() == field)
            start = b;
    }
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(start->hasFocus());
    QStringList steps{QString()};
    steps << keys.split(u',');
    QString done;
    for (const QString &key : std::as_const(steps)) {
        if (!key.isEmpty()) {
            pressKeys(key);
            done += (done.isEmpty() ? QString() : QStringLiteral(", ")) + key;
            // A list opening or closing is shown by the next turns of the event loop.
            QTest::qWait(0);
        }
        QString why;
        const QStringList focused = focusedOnTheBus(&why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QStringList held;
        for (const QString &path : focused) {
            QAccessibleInterface *object = objectAt(path);
            held << (object ? FocusedObjects::describe(object) : path);
        }
        const QString where = QStringLiteral("%1 at %2 after %3: %4 focused on the bus (%5)")
                                  .arg(window, field, done.isEmpty() ? QStringLiteral("no key") : done)
                                  .arg(focused.size())
                                  .arg(held.join(QStringLiteral(", ")));
        QVERIFY2(focused.size() == 1, qPrintable(where));
        QAccessibleInterface *object = objectAt(focused.front());
        QVERIFY2(object && FocusedObjects::isTheKeyboards(object), qPrintable(where));
    }
}

QTEST_MAIN(TestOneFocusOnBus)
#include "tst_onefocusonbus.moc"

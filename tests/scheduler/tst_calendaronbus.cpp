#include "fixture.h"
#include "support/busevents.h"
#include "support/keydelivered.h"
#include "ui/reader/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDBusArgument>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>

#include <memory>

// The scheduler's calendar as a screen reader hears it over the accessibility bus: reached, it
// is a list named "Calendario" standing on a day said as a person says a date; every key that
// moves the day says the new day once, also into another month, whose name and year the day
// says; a key that moves nothing says nothing; a click says the day clicked, once, whether the
// keyboard comes into the calendar with it or is there already. And the keyboard is in one
// place only: the day holds the focused state while the keyboard is in the calendar, and
// nothing of the calendar holds it while the keyboard is elsewhere.
class TestCalendarOnBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void reachedByTabItSaysItsNameAndDay();
    void everyMoveSaysTheNewDayOnce_data();
    void everyMoveSaysTheNewDayOnce();
    void aClickSaysTheDayClickedOnce();
    void aClickOnAnotherDayInTheCalendarSaysItOnce();
    void onlyTheKeyboardsPlaceIsFocused();
    void theDayAndMonthButtonsSayWhatTheyList();

private:
    QWidget *part(const char *name) const { return m_f->window->findChild<QWidget *>(QLatin1String(name)); }
    // Gives the keyboard to `to` and waits until the bus has heard all it caused.
    QList<BusEvents::Heard> focus(QWidget *to);

    std::unique_ptr<SchedulerFixture> m_f;
    std::unique_ptr<BusEvents> m_bus;
    QCalendarWidget *m_calendar = nullptr;
    QTableView *m_days = nullptr;
};

namespace {

// A key, as the user presses it, to `to`, waited for until it is there.
bool press(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    KeyDelivered delivered(to, key);
    QTest::keyClick(to, Qt::Key(key), modifiers);
    return QTest::qWaitFor([&delivered] { return delivered.done; }, 30000);
}

bool takesFocus(const BusEvents::Heard &h) {
    return h.kind == u"object:state-changed:focused" && h.detail1 == 1;
}

// The names of the objects that took the focus, in order: what a reader says as the keyboard
// moves.
QStringList focusNames(const QList<BusEvents::Heard> &heard) {
    QStringList names;
    for (const BusEvents::Heard &h : heard) {
        if (takesFocus(h))
            names << h.name;
    }
    return names;
}

QDate day(const char *date) {
    return QDate::fromString(QString::fromLatin1(date), QStringLiteral("dd/MM/yyyy"));
}

// Every accessible object of the calendar, itself and its parts, down to its days.
void collect(QAccessibleInterface *object, QList<QAccessibleInterface *> &into) {
    if (!object || into.contains(object))
        return;
    into << object;
    for (int i = 0; i < object->childCount(); ++i)
        collect(object->child(i), into);
}

} // namespace

void TestCalendarOnBus::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 30000);
    ScreenReader::install();
    m_bus = std::make_unique<BusEvents>();
    QString why;
    QVERIFY2(m_bus->listen(&why), qPrintable(why));
    m_f = std::make_unique<SchedulerFixture>();
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f->window));
    m_f->window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == m_f->window, 30000);
    m_calendar = m_f->window->findChild<QCalendarWidget *>(QStringLiteral("calAppuntamenti"));
    QVERIFY(m_calendar);
    m_days = m_calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(m_days);
    m_bus->mark();
}

void TestCalendarOnBus::cleanupTestCase() {
    m_f.reset();
    m_bus.reset();
}

QList<BusEvents::Heard> TestCalendarOnBus::focus(QWidget *to) {
    to->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([to] { return to->hasFocus(); }, 30000))
        qWarning() << "the keyboard never reached" << to->objectName();
    return m_bus->mark();
}

void TestCalendarOnBus::reachedByTabItSaysItsNameAndDay() {
    m_calendar->setSelectedDate(day("01/12/2026"));
    focus(part("imgEsci"));
    QVERIFY(press(QApplication::focusWidget(), Qt::Key_Tab));
    QTRY_VERIFY_WITH_TIMEOUT(m_days->hasFocus(), 30000);
    const QList<BusEvents::Heard> heard = m_bus->mark();
    QVERIFY(!m_bus->failed());
    // The day alone takes the focus, once: not the calendar, nor a table, nor a week's row.
    QCOMPARE(focusNames(heard), QStringList{QStringLiteral("martedì 1 dicembre 2026")});
    // Inside the list named as the calendar, of the month's days, which a reader says first.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_days);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Calendario"));
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 31);
    QAccessibleInterface *current = list->focusChild();
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("martedì 1 dicembre 2026"));
    QCOMPARE(list->indexOfChild(current), 0);
    QCOMPARE(current->parent(), list);
}

void TestCalendarOnBus::everyMoveSaysTheNewDayOnce_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("said"); // "" for a key that moves nothing
    const auto row = [](const char *name, const char *from, int key, const char *said, int modifiers = 0) {
        QTest::newRow(name) << day(from) << key << modifiers << QString::fromUtf8(said);
    };
    row("Right", "12/12/2026", Qt::Key_Right, "domenica 13 dicembre 2026");
    row("Left", "12/12/2026", Qt::Key_Left, "venerdì 11 dicembre 2026");
    row("Down", "12/12/2026", Qt::Key_Down, "sabato 19 dicembre 2026");
    row("Up", "12/12/2026", Qt::Key_Up, "sabato 5 dicembre 2026");
    row("Home", "12/12/2026", Qt::Key_Home, "martedì 1 dicembre 2026");
    row("End", "12/12/2026", Qt::Key_End, "giovedì 31 dicembre 2026");
    row("PgDown", "12/12/2026", Qt::Key_PageDown, "martedì 12 gennaio 2027");
    row("PgUp", "12/12/2026", Qt::Key_PageUp, "giovedì 12 novembre 2026");
    row("PgDown onto a shorter month", "31/01/2027", Qt::Key_PageDown, "domenica 28 febbraio 2027");
    row("Right past the month's end", "31/12/2026", Qt::Key_Right, "venerdì 1 gennaio 2027");
    row("Left past the month's start", "01/12/2026", Qt::Key_Left, "lunedì 30 novembre 2026");
    row("Down past the month's end", "28/12/2026", Qt::Key_Down, "lunedì 4 gennaio 2027");
    row("Up past the month's start", "03/12/2026", Qt::Key_Up, "giovedì 26 novembre 2026");
    row("Ctrl+Home", "12/12/2026", Qt::Key_Home, "martedì 1 dicembre 2026", Qt::ControlModifier);
    row("Ctrl+End", "12/12/2026", Qt::Key_End, "giovedì 31 dicembre 2026", Qt::ControlModifier);
    row("Home on the first day", "01/12/2026", Qt::Key_Home, "");
    row("End on the last day", "31/12/2026", Qt::Key_End, "");
    row("Return", "12/12/2026", Qt::Key_Return, "");
}

void TestCalendarOnBus::everyMoveSaysTheNewDayOnce() {
    QFETCH(QDate, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, said);
    focus(m_days);
    m_calendar->setSelectedDate(from);
    m_bus->mark();
    QVERIFY(press(m_days, key, Qt::KeyboardModifiers(modifiers)));
    const QList<BusEvents::Heard> heard = m_bus->mark();
    QVERIFY(!m_bus->failed());
    QCOMPARE(focusNames(heard), said.isEmpty() ? QStringList() : QStringList{said});
    QVERIFY(m_days->hasFocus());
}

void TestCalendarOnBus::aClickSaysTheDayClickedOnce() {
    m_calendar->setSelectedDate(day("12/12/2026"));
    focus(part("btnApri"));
    // The 23rd, found where the list of days puts it.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_days);
    QAccessibleInterface *target = list->child(22);
    QVERIFY(target);
    QCOMPARE(target->text(QAccessible::Name), QStringLiteral("mercoledì 23 dicembre 2026"));
    const QRect square = target->rect();
    QVERIFY(!square.isEmpty());
    QTest::mouseClick(m_days->viewport(), Qt::LeftButton, {},
                      m_days->viewport()->mapFromGlobal(square.center()));
    QTRY_COMPARE_WITH_TIMEOUT(m_calendar->selectedDate(), day("23/12/2026"), 30000);
    QVERIFY(m_days->hasFocus());
    const QList<BusEvents::Heard> heard = m_bus->mark();
    QVERIFY(!m_bus->failed());
    QCOMPARE(focusNames(heard), QStringList{QStringLiteral("mercoledì 23 dicembre 2026")});
}

// A click on another day while the keyboard is in the calendar already: no focus comes in to
// say it, the move itself must.
void TestCalendarOnBus::aClickOnAnotherDayInTheCalendarSaysItOnce() {
    focus(m_days);
    m_calendar->setSelectedDate(day("12/12/2026"));
    m_bus->mark();
    QAccessibleInterface *target = QAccessible::queryAccessibleInterface(m_days)->child(8);
    QCOMPARE(target->text(QAccessible::Name), QStringLiteral("mercoledì 9 dicembre 2026"));
    const QRect square = target->rect();
    QVERIFY(!square.isEmpty());
    QTest::mouseClick(m_days->viewport(), Qt::LeftButton, {},
                      m_days->viewport()->mapFromGlobal(square.center()));
    QTRY_COMPARE_WITH_TIMEOUT(m_calendar->selectedDate(), day("09/12/2026"), 30000);
    const QList<BusEvents::Heard> heard = m_bus->mark();
    QVERIFY(!m_bus->failed());
    QCOMPARE(focusNames(heard), QStringList{QStringLiteral("mercoledì 9 dicembre 2026")});
    QVERIFY(m_days->hasFocus());
}

// Asked over the bus, as another tool asks: at each place of the keyboard, the objects of the
// calendar that say they hold the focus.
void TestCalendarOnBus::onlyTheKeyboardsPlaceIsFocused() {
    BusClient tool;
    QString why;
    QVERIFY2(tool.join(&why), qPrintable(why));
    const auto focusedInCalendar = [&] {
        QList<QAccessibleInterface *> objects;
        collect(QAccessible::queryAccessibleInterface(m_calendar), objects);
        QStringList focused;
        for (QAccessibleInterface *object : std::as_const(objects)) {
            const QDBusMessage reply =
                tool.call(BusClient::path(object), QStringLiteral("org.a11y.atspi.Accessible"),
                          QStringLiteral("GetState"));
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                return QStringList{QStringLiteral("no state: ") + reply.errorMessage()};
            const QVariant answer = reply.arguments().constFirst();
            QList<uint> states;
            if (answer.canConvert<QDBusArgument>())
                answer.value<QDBusArgument>() >> states;
            else
                states = answer.value<QList<uint>>();
            if (!states.isEmpty() && (states.constFirst() & (1u << 12))) // the focused state
                focused << object->text(QAccessible::Name);
        }
        return focused;
    };
    m_calendar->setSelectedDate(day("15/12/2026"));
    for (const char *name : {"txtAnno", "btnApri", "imgEsci", "btnGiorno"}) {
        // The keyboard in the calendar first, so that its day was the focus last.
        focus(m_days);
        focus(part(name));
        QVERIFY2(focusedInCalendar().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(
                                                    QLatin1String(name), focusedInCalendar().join(u','))));
    }
    focus(m_days);
    QCOMPARE(focusedInCalendar(), QStringList{QStringLiteral("martedì 15 dicembre 2026")});
}

// "SCADENZE DEL GIORNO" and "SCADENZE DEL MESE" list the calendar's day and month: a reader
// reaching them hears which, after the day was moved by a key too.
void TestCalendarOnBus::theDayAndMonthButtonsSayWhatTheyList() {
    const auto description = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(part(name))->text(QAccessible::Description);
    };
    m_calendar->setSelectedDate(day("01/12/2026"));
    QCOMPARE(description("btnGiorno"), QStringLiteral("martedì 1 dicembre 2026"));
    QCOMPARE(description("btnMese"), QStringLiteral("dicembre 2026"));
    focus(m_days);
    QVERIFY(press(m_days, Qt::Key_PageDown));
    QCOMPARE(description("btnGiorno"), QStringLiteral("venerdì 1 gennaio 2027"));
    QCOMPARE(description("btnMese"), QStringLiteral("gennaio 2027"));
}

QTEST_MAIN(TestCalendarOnBus)
#include "tst_calendaronbus.moc"

// The mouse's presses and releases go through the window system, as a hand's do: the program
// knows a button is held between them.
#define QTEST_QPA_MOUSE_HANDLING

#include "fixture.h"
#include "support/busevents.h"
#include "support/keydelivered.h"
#include "ui/everywindow.h"
#include "ui/list/exportgridwindow.h"
#include "ui/reader/calendaraccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

// The scheduler's calendar as a screen reader hears it over the accessibility bus: reached, it
// is a list named "Calendario" standing on a day said as a person says a date; every key that
// moves the day says the new day once, also into another month, whose name and year the day
// says; a key that moves nothing says nothing; a click says the day clicked, once, whether the
// keyboard comes into the calendar with it or is there already. Whatever shows another month
// (the arrows, the month and year buttons, the wheel, the keys) moves the day to it: the day is
// said once, the bus says it is the day selected, and the two buttons under the calendar list
// that day and month. And the keyboard is in one place only: the day holds the focused state
// while the keyboard is in the calendar, and nothing of the calendar holds it while the
// keyboard is elsewhere.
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
    void anotherMonthShownMovesTheDay_data();
    void anotherMonthShownMovesTheDay();
    void onlyTheKeyboardsPlaceIsFocused();
    void theDayAndMonthButtonsSayWhatTheyList();

private:
    QWidget *part(const char *name) const { return m_f->window->findChild<QWidget *>(QLatin1String(name)); }
    // Gives the keyboard to `to` and waits until the bus has heard all it caused.
    QList<BusEvents::Heard> focus(QWidget *to);
    // The names of the calendar's days that say they are selected, asked over the bus.
    QStringList selectedOnBus();
    // The dates (dd/mm/yyyy) of the rows the list that `button` opens shows, in its order.
    QStringList listedBy(const char *button);

    std::unique_ptr<SchedulerFixture> m_f;
    std::unique_ptr<BusEvents> m_bus;
    std::unique_ptr<BusClient> m_tool;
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

// The due dates the archives hold: two in November and two in December 2026 (the year's file),
// and January, February and December 2027 (the next year's).
const char *const kDueDates[] = {"15/11/2026", "28/11/2026", "05/12/2026", "15/12/2026",
                                 "15/01/2027", "28/02/2027", "15/12/2027"};

// The seeded due dates of `date`'s month (`sameDay`: of its day), in their order.
QStringList dueIn(const QDate &date, bool sameDay) {
    QStringList dates;
    for (const char *due : kDueDates) {
        const QDate d = day(due);
        if (d.year() == date.year() && d.month() == date.month() && (!sameDay || d == date))
            dates << QString::fromLatin1(due);
    }
    return dates;
}

// What changes the month shown, by the mouse or by a key.
enum class Change { PreviousArrow, NextArrow, MonthMenu, YearBox, Wheel, Key };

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
    // The reader, the keys and the wheel as the program has them: over a control without the
    // keyboard the wheel changes nothing.
    EveryWindow::install();
    m_bus = std::make_unique<BusEvents>();
    QString why;
    QVERIFY2(m_bus->listen(&why), qPrintable(why));
    m_tool = std::make_unique<BusClient>();
    QVERIFY2(m_tool->join(&why), qPrintable(why));
    m_f = std::make_unique<SchedulerFixture>();
    for (const char *due : kDueDates) {
        const QString date = QString::fromLatin1(due);
        m_f->store(SchedulerFixture::due(date), date.right(4));
    }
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
    m_tool.reset();
    m_bus.reset();
}

QList<BusEvents::Heard> TestCalendarOnBus::focus(QWidget *to) {
    to->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([to] { return to->hasFocus(); }, 30000))
        qWarning() << "the keyboard never reached" << to->objectName();
    return m_bus->mark();
}

QStringList TestCalendarOnBus::selectedOnBus() {
    QStringList selected;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_days);
    for (int i = 0; i < list->childCount(); ++i) {
        const QString path = BusClient::path(list->child(i));
        const QDBusMessage state =
            m_tool->call(path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
        if (state.type() != QDBusMessage::ReplyMessage || state.arguments().isEmpty())
            return {QStringLiteral("no state: ") + state.errorMessage()};
        QList<uint> states;
        const QVariant answer = state.arguments().constFirst();
        if (answer.canConvert<QDBusArgument>())
            answer.value<QDBusArgument>() >> states;
        else
            states = answer.value<QList<uint>>();
        if (states.isEmpty() || !(states.constFirst() & (1u << 23))) // the selected state
            continue;
        const QDBusMessage name =
            m_tool->call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                         {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        selected << (name.arguments().isEmpty()
                         ? QStringLiteral("no name: ") + name.errorMessage()
                         : name.arguments().constFirst().value<QDBusVariant>().variant().toString());
    }
    return selected;
}

QStringList TestCalendarOnBus::listedBy(const char *button) {
    QStringList dates;
    m_f->t.dialogs.look = [&dates](QDialog &dialog) {
        auto &grid = dynamic_cast<ExportGridWindow &>(dialog);
        grid.show();
        const QAbstractItemModel *rows = grid.grid()->model();
        for (int r = 0; r < rows->rowCount(); ++r)
            dates << rows->index(r, 1).data().toString();
        grid.close();
    };
    qobject_cast<QAbstractButton *>(part(button))->click();
    m_f->t.dialogs.look = nullptr;
    // The list's window came and went: the keyboard back in the scheduler's.
    m_f->window->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_f->window; }, 30000))
        qWarning() << "the scheduler never came back to the front";
    m_bus->mark();
    return dates;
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

void TestCalendarOnBus::anotherMonthShownMovesTheDay_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("keyboardIn"); // where the keyboard is as the change is made
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("detail");   // the month chosen, the year typed, the wheel's turn, the key
    QTest::addColumn<QString>("said"); // "" for a change that moves nothing
    QTest::addColumn<QDate>("to");
    const auto row = [](const char *name, const char *from, const char *keyboardIn, Change change, int detail,
                        const char *said, const char *to) {
        QTest::newRow(name) << day(from) << QString::fromLatin1(keyboardIn) << int(change) << detail
                            << QString::fromUtf8(said) << day(to);
    };
    const char *days = "qt_calendar_calendarview";
    row("Mese precedente", "15/12/2026", days, Change::PreviousArrow, 0, "domenica 15 novembre 2026",
        "15/11/2026");
    row("Mese successivo into the next year", "15/12/2026", days, Change::NextArrow, 0,
        "venerdì 15 gennaio 2027", "15/01/2027");
    row("Mese successivo onto a shorter month", "31/01/2027", days, Change::NextArrow, 0,
        "domenica 28 febbraio 2027", "28/02/2027");
    row("Mese precedente with the keyboard in Anno", "15/12/2026", "txtAnno", Change::PreviousArrow, 0,
        "domenica 15 novembre 2026", "15/11/2026");
    row("Mese successivo with the keyboard on SCADENZE DEL MESE", "15/12/2026", "btnMese", Change::NextArrow,
        0, "venerdì 15 gennaio 2027", "15/01/2027");
    row("the month button: novembre", "15/12/2026", days, Change::MonthMenu, 11, "domenica 15 novembre 2026",
        "15/11/2026");
    row("the month button: febbraio, shorter", "31/12/2026", days, Change::MonthMenu, 2,
        "sabato 28 febbraio 2026", "28/02/2026");
    row("the month button with the keyboard in Anno", "15/12/2026", "txtAnno", Change::MonthMenu, 11,
        "domenica 15 novembre 2026", "15/11/2026");
    row("the month button: the month shown", "15/12/2026", days, Change::MonthMenu, 12, "", "15/12/2026");
    row("the year box: 2027", "15/12/2026", days, Change::YearBox, 2027, "mercoledì 15 dicembre 2027",
        "15/12/2027");
    row("the year box: from 29 February to a common year", "29/02/2028", days, Change::YearBox, 2027,
        "domenica 28 febbraio 2027", "28/02/2027");
    // The keyboard leaves the box for the days, where it is said to be.
    row("the year box: the year shown", "15/12/2026", days, Change::YearBox, 2026, "martedì 15 dicembre 2026",
        "15/12/2026");
    row("the wheel down", "15/12/2026", days, Change::Wheel, -120, "venerdì 15 gennaio 2027", "15/01/2027");
    row("the wheel up", "15/12/2026", days, Change::Wheel, 120, "domenica 15 novembre 2026", "15/11/2026");
    row("PgUp", "15/12/2026", days, Change::Key, Qt::Key_PageUp, "domenica 15 novembre 2026", "15/11/2026");
    row("PgDown", "15/12/2026", days, Change::Key, Qt::Key_PageDown, "venerdì 15 gennaio 2027", "15/01/2027");
    row("Right past the month's end", "31/12/2026", days, Change::Key, Qt::Key_Right,
        "venerdì 1 gennaio 2027", "01/01/2027");
}

void TestCalendarOnBus::anotherMonthShownMovesTheDay() {
    QFETCH(QDate, from);
    QFETCH(QString, keyboardIn);
    QFETCH(int, change);
    QFETCH(int, detail);
    QFETCH(QString, said);
    QFETCH(QDate, to);
    m_calendar->setSelectedDate(from);
    focus(m_days);
    focus(part(keyboardIn.toLatin1().constData()));
    const auto button = [this](const char *name) { return qobject_cast<QToolButton *>(part(name)); };
    QList<BusEvents::Heard> heard;
    switch (Change(change)) {
    case Change::PreviousArrow:
    case Change::NextArrow: {
        // Pressed and released as a hand does, what the press causes heard before the release.
        QToolButton *arrow = button(Change(change) == Change::PreviousArrow ? "qt_calendar_prevmonth"
                                                                            : "qt_calendar_nextmonth");
        QTest::mousePress(arrow, Qt::LeftButton);
        heard = m_bus->mark();
        QTest::mouseRelease(arrow, Qt::LeftButton);
        break;
    }
    case Change::MonthMenu: {
        // The button opens its menu as it is pressed and waits in it; the month is chosen, by a
        // click, from within that wait.
        QMenu *months = button("qt_calendar_monthbutton")->menu();
        QVERIFY(months);
        QAction *month = nullptr;
        for (QAction *a : months->actions()) {
            if (a->data().toInt() == detail)
                month = a;
        }
        QVERIFY(month);
        QTimer choose;
        QElapsedTimer waited;
        waited.start();
        connect(&choose, &QTimer::timeout, this, [&] {
            if (months->isVisible()) {
                choose.stop();
                QTest::mouseClick(months, Qt::LeftButton, {}, months->actionGeometry(month).center());
            } else if (waited.elapsed() > 30000) {
                choose.stop();
                months->close();
            }
        });
        choose.start(10);
        QTest::mouseClick(button("qt_calendar_monthbutton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!months->isVisible(), 30000);
        break;
    }
    case Change::YearBox: {
        QTest::mouseClick(button("qt_calendar_yearbutton"), Qt::LeftButton);
        auto *year = qobject_cast<QSpinBox *>(part("qt_calendar_yearedit"));
        QTRY_VERIFY_WITH_TIMEOUT(year->hasFocus(), 30000);
        QTest::keyClicks(year, QString::number(detail));
        // What the box says as it comes and as it is typed in is its own: the change is Return.
        m_bus->mark();
        QVERIFY(press(year, Qt::Key_Return));
        break;
    }
    case Change::Wheel: {
        QWidget *area = m_days->viewport();
        const QPoint at = area->rect().center();
        QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, detail), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
        break;
    }
    case Change::Key:
        QVERIFY(press(m_days, detail));
        break;
    }
    heard += m_bus->mark();
    QVERIFY(!m_bus->failed());
    const QDate shown(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    QCOMPARE(shown, QDate(to.year(), to.month(), 1));
    // What a reader says: the new day once, or nothing, and then the keyboard is in the
    // calendar, on that day. The lines the month's menu says as it is walked are its own.
    QStringList names;
    for (const BusEvents::Heard &h : heard) {
        if (takesFocus(h) && h.role != QAccessible::MenuItem && h.role != QAccessible::PopupMenu)
            names << h.name;
    }
    QCOMPARE(names.join(QStringLiteral(" | ")), said);
    QVERIFY(m_days->hasFocus());
    QCOMPARE(selectedOnBus(), QStringList{CalendarAccessible::spoken(to)});
    // The two buttons say, and list, that day and that month.
    const auto description = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(part(name))->text(QAccessible::Description);
    };
    QCOMPARE(description("btnGiorno"), CalendarAccessible::spoken(to));
    QCOMPARE(description("btnMese"), QLocale(QLocale::Italian).toString(to, QStringLiteral("MMMM yyyy")));
    QCOMPARE(listedBy("btnMese"), dueIn(to, false));
    QCOMPARE(listedBy("btnGiorno"), dueIn(to, true));
}

// Asked over the bus, as another tool asks: at each place of the keyboard, the objects of the
// calendar that say they hold the focus.
void TestCalendarOnBus::onlyTheKeyboardsPlaceIsFocused() {
    BusClient &tool = *m_tool;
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

#include "ui/reader/calendaraccessible.h"

#include "ui/mouserelease.h"
#include "ui/reader/absentitem.h"
#include "ui/reader/screenreader.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace {

const char *const kAttached = "casalvoSpokenCalendar";

QLocale italian() {
    return QLocale(QLocale::Italian, QLocale::Italy);
}

QCalendarWidget *calendarOf(const QWidget *days) {
    auto *calendar = days ? qobject_cast<QCalendarWidget *>(days->parentWidget()) : nullptr;
    return calendar && calendar->property(kAttached).toBool() ? calendar : nullptr;
}

// The square of `date` in the calendar's table of days, in the screen's coordinates; none
// while the table shows another month. Found from the square of the day it stands on, the
// days following each other along the rows of the table's last seven columns.
QRect squareOf(const QCalendarWidget *calendar, const QTableView *days, const QDate &date) {
    const QModelIndex current = days->currentIndex();
    if (!current.isValid() || date.month() != calendar->monthShown() || date.year() != calendar->yearShown())
        return {};
    const int firstDay = days->model()->columnCount() - 7;
    const qint64 at = current.row() * 7 + (current.column() - firstDay) +
                      (date.toJulianDay() - calendar->selectedDate().toJulianDay());
    const QModelIndex index = days->model()->index(int(at / 7), firstDay + int(at % 7));
    if (!index.isValid())
        return {};
    const QRect square = days->visualRect(index);
    return QRect(days->viewport()->mapToGlobal(square.topLeft()), square.size());
}

// One day of the calendar, a line of its list of days. Each day is an object of its own on the
// bus, the same for the same day: a reader says an object taking the focus only where it is not
// already, so a move to another day, of this month or another, is always said.
class DayAccessible : public QAccessibleInterface {
public:
    DayAccessible(QTableView *days, QDate date) : m_days(days), m_date(date) {}

    bool isValid() const override { return m_days && calendarOf(m_days); }
    // No object of its own: the cache would take the day for the table.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        const QAccessibleInterface *table = parent();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return m_days ? QAccessible::queryAccessibleInterface(m_days.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? CalendarAccessible::spoken(m_date) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // Focused only while the keyboard is in the calendar and on this day: the keyboard is in
    // one place, and a tool asking what has the focus is told that place alone.
    QAccessible::State state() const override {
        QAccessible::State s;
        const QCalendarWidget *calendar = calendarOf(m_days);
        if (!calendar) {
            s.invalid = true;
            return s;
        }
        const bool current = calendar->selectedDate() == m_date;
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        s.focused = current && m_days->hasFocus();
        s.invisible = !m_days->isVisible() || rect().isEmpty();
        return s;
    }
    QRect rect() const override {
        const QCalendarWidget *calendar = calendarOf(m_days);
        return calendar ? squareOf(calendar, m_days, m_date) : QRect();
    }

private:
    QPointer<QTableView> m_days;
    QDate m_date;
};

// The calendar's table of days as a list named by the calendar, whose lines are the days of the
// month it stands on and whose current line is that day: no week numbers, no header of
// weekdays, no rows a reader reads whole.
class DaysAccessible : public QAccessibleWidget {
public:
    explicit DaysAccessible(QWidget *days) : QAccessibleWidget(days, QAccessible::List) {}
    ~DaysAccessible() override {
        for (const QAccessible::Id day : std::as_const(m_dayIds))
            QAccessible::deleteAccessibleInterface(day);
        if (m_noDay)
            QAccessible::deleteAccessibleInterface(m_noDay);
    }

    QString text(QAccessible::Text t) const override {
        const QCalendarWidget *calendar = calendarOf(widget());
        if (t == QAccessible::Name && calendar)
            return calendar->accessibleName();
        return QAccessibleWidget::text(t);
    }
    // The day holds the focus, not the list around it.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
    int childCount() const override {
        const QCalendarWidget *calendar = calendarOf(widget());
        return calendar ? calendar->selectedDate().daysInMonth() : 0;
    }
    QAccessibleInterface *child(int index) const override {
        const QCalendarWidget *calendar = calendarOf(widget());
        if (!calendar || index < 0)
            return nullptr;
        // The toolkit numbers the table's cells, headers and week numbers too, and asks for
        // the cell of each change of its own by that number before the change is left untold:
        // a number past the days is no day, and is not one the toolkit warns of.
        if (index >= childCount())
            return noDay();
        const QDate selected = calendar->selectedDate();
        return day(QDate(selected.year(), selected.month(), index + 1));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (auto at = m_dayIds.cbegin(); at != m_dayIds.cend(); ++at) {
            if (QAccessible::accessibleInterface(at.value()) == child)
                return index(at.key());
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override {
        const QCalendarWidget *calendar = calendarOf(widget());
        return calendar && widget()->hasFocus() ? day(calendar->selectedDate()) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface *line = child(i); line->rect().contains(x, y))
                return line;
        }
        return nullptr;
    }

private:
    // Where `date` is in the list: its day, while the calendar stands on its month.
    int index(const QDate &date) const {
        const QCalendarWidget *calendar = calendarOf(widget());
        if (!calendar)
            return -1;
        const QDate selected = calendar->selectedDate();
        return date.year() == selected.year() && date.month() == selected.month() ? date.day() - 1 : -1;
    }

    // Made when first asked for; the cache owns it. The days of a month the calendar has left
    // go, and a tool holding one is then answered nothing.
    QAccessibleInterface *day(const QDate &date) const {
        QAccessibleInterface *line = QAccessible::accessibleInterface(m_dayIds.value(date));
        if (line)
            return line;
        for (auto at = m_dayIds.begin(); at != m_dayIds.end();) {
            if (index(at.key()) >= 0) {
                ++at;
                continue;
            }
            QAccessible::deleteAccessibleInterface(at.value());
            at = m_dayIds.erase(at);
        }
        line = new DayAccessible(static_cast<QTableView *>(widget()), date);
        m_dayIds.insert(date, QAccessible::registerAccessibleInterface(line));
        return line;
    }

    QAccessibleInterface *noDay() const {
        if (!m_noDay)
            m_noDay =
                QAccessible::registerAccessibleInterface(new AbsentItem(const_cast<DaysAccessible *>(this)));
        return QAccessible::accessibleInterface(m_noDay);
    }

    mutable QHash<QDate, QAccessible::Id> m_dayIds;
    mutable QAccessible::Id m_noDay = 0;
};

// The calendar around its parts: only layout, unnamed (its list of days says its name), never
// focused itself: the toolkit said it was a table with the focus whenever its day table had it,
// so that two tables and the day held the focus at once.
class CalendarFrameAccessible : public QAccessibleWidget {
public:
    explicit CalendarFrameAccessible(QWidget *calendar) : QAccessibleWidget(calendar, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
};

QAccessibleInterface *calendarParts(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QCalendarWidget") && widget->property(kAttached).toBool())
        return new CalendarFrameAccessible(widget);
    if (className == QLatin1String("QCalendarView") && calendarOf(widget))
        return new DaysAccessible(widget);
    return nullptr;
}

// Tells the day the calendar stands on as the keyboard comes into its table, and at every move,
// once. The keyboard comes in at the press of a mouse button, on a day or on the bar above the
// days (the toolkit hands it to the calendar); the day is said when the button is up and no menu
// is open, so a click that moves the day (to the day clicked, to another month) says only the
// day it moves to: said at the press, the day left was said too. A menu closing over the table
// (the month's) gives back a keyboard that never left it, and says nothing of its own.
class DaysTeller : public QObject {
public:
    DaysTeller(QCalendarWidget *calendar, QTableView *days) : QObject(calendar), m_days(days) {
        days->installEventFilter(this);
        connect(calendar, &QCalendarWidget::selectionChanged, this, [this] {
            if (m_days->hasFocus())
                tell();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (watched != m_days)
            return false;
        // The day is owed from the moment the keyboard leaves: a control that closes as the
        // keyboard leaves it (the year box) may move the day before the table hears the
        // keyboard is back.
        if (type == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            m_due = true;
        else if (type == QEvent::FocusIn)
            later();
        return false;
    }

private:
    // Says the day the keyboard came to, once the event that brought it is done, unless a move
    // has said a day since.
    void later() {
        QTimer::singleShot(0, this, [this] {
            // An open menu gives the keyboard back as it closes, and comes here again.
            if (!m_due || !m_days->hasFocus() || QApplication::activePopupWidget())
                return;
            if (QGuiApplication::mouseButtons() != Qt::NoButton) {
                MouseRelease::afterClick(this, [this] { later(); });
                return;
            }
            tell();
        });
    }

    void tell() {
        m_due = false;
        ScreenReader::tellLine(m_days);
    }

    QTableView *m_days;
    bool m_due = true; // no day said since the keyboard came in
};

// The parts the toolkit names in English or not at all, in the window's words; its year was
// announced as bare digits. Named anew for every month shown.
void nameParts(QCalendarWidget *calendar) {
    const auto part = [calendar](const char *name) {
        return calendar->findChild<QWidget *>(QLatin1String(name));
    };
    const QDate shown(calendar->yearShown(), calendar->monthShown(), 1);
    if (QWidget *w = part("qt_calendar_prevmonth"))
        w->setAccessibleName(QStringLiteral("Mese precedente"));
    if (QWidget *w = part("qt_calendar_nextmonth"))
        w->setAccessibleName(QStringLiteral("Mese successivo"));
    if (QWidget *w = part("qt_calendar_monthbutton"))
        w->setAccessibleName(QStringLiteral("Mese: ") + italian().standaloneMonthName(shown.month()));
    if (QWidget *w = part("qt_calendar_yearbutton"))
        w->setAccessibleName(QStringLiteral("Anno: %1").arg(shown.year()));
    if (QWidget *w = part("qt_calendar_yearedit"))
        w->setAccessibleName(QStringLiteral("Anno"));
}

} // namespace

namespace CalendarAccessible {

void attach(QCalendarWidget *calendar) {
    static const bool installed = [] {
        QAccessible::installFactory(calendarParts);
        return true;
    }();
    Q_UNUSED(installed);
    auto *days = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    if (!days || calendar->property(kAttached).toBool())
        return;
    calendar->setProperty(kAttached, true);
    // An interface the toolkit made already (a name set while the window was built) is made anew.
    for (QObject *part : {static_cast<QObject *>(calendar), static_cast<QObject *>(days)}) {
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(part))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // The corner button of the day table has no text of its own.
    if (auto *corner = days->findChild<QAbstractButton *>())
        corner->setAccessibleName(calendar->accessibleName());
    ScreenReader::tellsOwnLines(days);
    new DaysTeller(calendar, days);
    nameParts(calendar);
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar,
                     [calendar] { nameParts(calendar); });
}

QString spoken(const QDate &date) {
    return date.isValid() ? italian().toString(date, QStringLiteral("dddd d MMMM yyyy")) : QString();
}

} // namespace CalendarAccessible

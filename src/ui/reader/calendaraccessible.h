#pragma once

#include <QString>

class QCalendarWidget;
class QDate;

// A calendar as a screen reader says it: a control named by the calendar's own name that stands
// on one day, said as a person says a date ("martedì 1 dicembre 2026"), and says the day again
// at every move, once. The toolkit gives the calendar as two tables, one inside the other: a
// reader said the whole week row with its week number at every Up or Down, the column's
// header at Left or Right, nothing at Home, and never the month. Its parts (the month and year
// buttons and the year box) are named in the window's words, with the month and year shown.
namespace CalendarAccessible {

// Makes `calendar` told so from now on, its parts named for the month shown, and keeps them so.
void attach(QCalendarWidget *calendar);

// A date as the calendar says it: weekday, day, month and year, in Italian.
QString spoken(const QDate &date);

} // namespace CalendarAccessible

/*
 * Converts dates and times to and from their text forms, testing the shape of a date before its
 * numbers are read.
 */
#include "common/datetext.h"

#include "common/text.h"

namespace DateText {

std::optional<QDate> parse(QStringView text) {
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return std::nullopt;
    const QStringView d = text.mid(0, 2), m = text.mid(3, 2), y = text.mid(6, 4);
    if (!Text::isDigits(d) || !Text::isDigits(m) || !Text::isDigits(y))
        return std::nullopt;
    // QDate judges the calendar: "31/02/2024" has the right shape but names no real day, so it
    // gives nullopt.
    const QDate date(y.toInt(), m.toInt(), d.toInt());
    if (!date.isValid() || date.year() < 1)
        return std::nullopt;
    return date;
}

QString format(const QDate &date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString formatTime(const QTime &time) {
    return time.toString(QStringLiteral("hh.mm.ss"));
}

bool isYear(QStringView text) {
    return text.size() == 4 && Text::isDigits(text);
}

} // namespace DateText

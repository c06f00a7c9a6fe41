#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates are stored and typed as "dd/mm/yyyy": two, two and four digits, a real date.
namespace DateText {

std::optional<QDate> parse(QStringView text);
inline bool isValid(QStringView text) {
    return parse(text).has_value();
}
QString format(const QDate &date);     // "dd/mm/yyyy"
QString formatTime(const QTime &time); // "hh.mm.ss"

// A year typed in a year window: exactly four digits.
bool isYear(QStringView text);

} // namespace DateText

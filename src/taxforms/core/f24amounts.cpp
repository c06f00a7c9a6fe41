/*
 * Turns typed amounts into the text that the form and the archive take. Reading parses, rounds to
 * cents and formats; take then turns an unreadable or too long amount into a problem with its
 * field number, and balance and forPrint stop at the first one.
 */
#include "taxforms/core/f24amounts.h"

#include "common/decimal.h"

namespace F24Amounts {

namespace {

struct Read {
    bool readable = true;
    QString text; // as the leave rule writes it
    Decimal value;
};

// A blank text is readable and keeps an empty text, unlike a typed zero, which becomes "0,00".
Read read(QStringView text) {
    Read r;
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return r;
    const auto value = Decimal::parse(trimmed);
    if (!value) {
        r.readable = false;
        return r;
    }
    r.value = value->rounded(2);
    r.text = Amount::format(r.value, 2);
    return r;
}

} // namespace

QString leave(QStringView text) {
    if (text.trimmed().isEmpty())
        return QString();
    const Read r = read(text);
    if (!r.readable)
        return QStringLiteral("0,00");
    if (r.text.size() > kWidth)
        return text.toString();
    return r.text;
}

namespace {

bool take(const Read &r, int field, Balance &b) {
    if (!r.readable) {
        b.problem = Balance::Unreadable;
        b.field = field;
        return false;
    }
    if (r.text.size() > kWidth) {
        b.problem = Balance::TooLong;
        b.field = field;
        return false;
    }
    return true;
}

} // namespace

Balance balance(QStringView line1, QStringView line2) {
    Balance b;
    const Read a = read(line1);
    const Read c = read(line2);
    if (!take(a, 0, b) || !take(c, 1, b))
        return b;
    b.line1 = a.text;
    b.line2 = c.text;
    // The rounded values are added, so the total agrees with the lines shown: "0,005" twice gives
    // "0,01" twice and "0,02", not "0,01".
    b.total = Amount::format(a.value + c.value, 2);
    if (b.total.size() > kWidth) {
        // The total is fed by the lines: the first filled one is where to look.
        b.problem = Balance::TooLong;
        b.field = a.text.isEmpty() ? 1 : 0;
    }
    return b;
}

Balance forPrint(QStringView line1, QStringView line2, QStringView total) {
    Balance b;
    const Read a = read(line1);
    const Read c = read(line2);
    const Read t = read(total);
    if (!take(a, 0, b) || !take(c, 1, b) || !take(t, 2, b))
        return b;
    b.line1 = a.text;
    b.line2 = c.text;
    b.total = t.text;
    return b;
}

FormAmount split(QStringView amount) {
    FormAmount f;
    // The padding lets fixed positions work for short texts: "12,00" becomes ten blanks and
    // "12,00" in the last 15 characters, whose first 12 trim to "12".
    const QString s = QString(15, u' ') + amount.toString();
    f.cents = s.right(2);
    f.euro = s.right(15).left(12).trimmed();
    return f;
}

} // namespace F24Amounts

/*
 * Does exact decimal arithmetic on an integer count of units and a scale, so "2,50" is read as 25
 * at scale 1. Addition and comparison first bring both sides to a common scale. Results that may
 * have grown pass through checked, which turns whatever leaves the 38-digit range into
 * not-a-number. Scale -1 marks that state, so isValid has to be tested before the scale is used as
 * a power of ten. The Amount functions work on field text; only format starts from a computed
 * value.
 */
#include "common/decimal.h"

#include "common/text.h"

#include <limits>

// 10^38 still fits the signed 128-bit Wide and 10^39 does not, which sets the bound. Callers that
// may go past it test for the 0.
Decimal::Wide Decimal::pow10(int n) {
    if (n < 0 || n > kMaxDigits)
        return 0;
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// When the flag is set, units holds a wrapped product or sum, so its size alone would prove
// nothing.
Decimal Decimal::checked(Wide units, int scale, bool overflow) {
    const Wide limit = pow10(kMaxDigits);
    if (overflow || scale < 0 || units >= limit || units <= -limit)
        return notANumber();
    return Decimal(units, scale);
}

Decimal Decimal::withScale(int scale) const {
    if (!isValid())
        return *this;
    if (scale < m_scale)
        return rounded(scale);
    // Raising 2,5 (25 at scale 1) to scale 3 multiplies by 10^2 and gives 2500. A factor of 0 must
    // count as overflow, or the value would silently become zero.
    const Wide factor = pow10(scale - m_scale);
    Wide units = 0;
    const bool overflow = factor == 0 || __builtin_mul_overflow(m_units, factor, &units);
    return checked(units, scale, overflow);
}

Decimal Decimal::normalized() const {
    return m_scale > kMaxScale ? rounded(kMaxScale) : *this;
}

std::optional<Decimal> Decimal::parse(QStringView input) {
    const QString text = Text::trim(input);
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    Wide units = 0;
    int scale = 0;
    int digits = 0;
    int significant = 0;
    int zeros = 0; // decimal zeros not yet taken in: trailing ones never are
    bool comma = false;
    bool roundUp = false;
    bool beyond = false; // digits past kMaxScale only decide the rounding
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u',') {
            if (comma)
                return std::nullopt;
            comma = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ++digits;
        const int d = c.digitValue();
        // Waiting zeros occupy places too, so they count towards the 12. The first digit past them
        // settles the rounding; later ones are only checked to be digits.
        if (comma && scale + zeros == kMaxScale) {
            if (!beyond)
                roundUp = d >= 5;
            beyond = true;
            continue;
        }
        if (comma && d == 0) {
            ++zeros;
            continue;
        }
        // Leading zeros are not significant: "0,05" has one significant digit, "1,05" has three.
        if (units != 0)
            significant += zeros;
        if (units != 0 || d != 0)
            ++significant;
        if (significant > 30)
            return std::nullopt; // far beyond any amount; keeps the arithmetic exact
        // Waiting zeros enter together with the next non-zero digit: in "1,005" the 5 finds two of
        // them, so units becomes 1 * 1000 + 5 and the scale 3.
        units = units * pow10(zeros + 1) + d;
        if (comma)
            scale += zeros + 1;
        zeros = 0;
    }
    // A lone comma reads as zero, while empty text or a lone sign is no number.
    if (digits == 0 && !comma)
        return std::nullopt;
    if (roundUp) {
        if (units != 0 && significant + zeros + 1 > 30)
            return std::nullopt;
        // The 1 belongs on the 12th decimal, so waiting zeros are taken in first:
        // "0,0000000000005" ends as 1 unit at scale 12.
        units = units * pow10(zeros) + 1;
        scale += zeros;
    }
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::rounded(int decimals) const {
    if (!isValid() || decimals >= m_scale)
        return *this;
    if (decimals < 0)
        return notANumber();
    const Wide div = pow10(m_scale - decimals);
    Wide q = m_units / div;
    // Division truncates toward zero and the remainder takes the sign of the value, hence the two
    // branches. For 2,675 at 2 places the quotient is 267 and the remainder 5 of 10, giving 268.
    // Doubling r outright could exceed Wide, so it is compared with div - r.
    const Wide r = m_units % div;
    // Half away from zero: compare twice the remainder with the divisor.
    if (r > 0 && r >= div - r)
        ++q;
    else if (r < 0 && -r >= div + r)
        --q;
    return Decimal(q, decimals);
}

QString Decimal::toString(int decimals) const {
    // rounded leaves a smaller scale alone, so withScale adds the missing places: 3 at 2 places
    // becomes 300 units.
    const Decimal r = rounded(decimals).withScale(decimals);
    if (!r.isValid())
        return QString();
    Wide u = r.m_units < 0 ? -r.m_units : r.m_units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(u % 10)));
        u /= 10;
    } while (u != 0);
    // One digit must stand before the comma: 5 units at 2 places become "005" and print as "0,05".
    while (digits.size() <= decimals)
        digits.prepend(u'0');
    // The sign is taken after rounding, so -0,001 at 2 places prints "0,00" without a minus.
    QString out = r.m_units < 0 ? QStringLiteral("-") : QString();
    out += digits.left(digits.size() - decimals);
    if (decimals > 0)
        out += u',' + digits.right(decimals);
    return out;
}

QString Decimal::toPlainString() const {
    if (!isValid())
        return QString();
    QString s = toString(m_scale);
    // At scale 0 the zeros belong to the whole part: 100 must not shrink to 1.
    if (m_scale > 0) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u','))
            s.chop(1);
    }
    return s;
}

qint64 Decimal::integerPart() const {
    if (!isValid())
        return 0;
    // Truncates toward zero: -2,7 gives -2.
    const Wide whole = m_units / pow10(m_scale);
    // Beyond what words or counts ever need: saturate rather than wrap.
    if (whole > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (whole < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return qint64(whole);
}

Decimal Decimal::operator+(const Decimal &o) const {
    if (!isValid() || !o.isValid())
        return notANumber();
    const int s = qMax(m_scale, o.m_scale);
    const Decimal a = withScale(s), b = o.withScale(s);
    if (!a.isValid() || !b.isValid())
        return notANumber();
    Wide sum = 0;
    const bool overflow = __builtin_add_overflow(a.m_units, b.m_units, &sum);
    return checked(sum, s, overflow);
}

Decimal Decimal::operator-(const Decimal &o) const {
    // Negation keeps scale -1, so not-a-number is still caught in operator+.
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal &o) const {
    if (!isValid() || !o.isValid())
        return notANumber();
    Wide product = 0;
    const bool overflow = __builtin_mul_overflow(m_units, o.m_units, &product);
    return checked(product, m_scale + o.m_scale, overflow).normalized();
}

std::optional<Decimal> Decimal::dividedBy(const Decimal &divisor, int decimals) const {
    // Not-a-number holds 0 units, so it must be caught before the zero-divisor test, which would
    // otherwise answer nullopt.
    if (!isValid() || !divisor.isValid() || decimals < 0 || decimals > kMaxScale)
        return notANumber();
    if (divisor.m_units == 0)
        return std::nullopt;
    // (a / 10^sa) / (b / 10^sb) at `decimals` + 1 places, then rounded once.
    const int extra = decimals + 1;
    // For 2 / 3 at 2 places, num is 2000 and den 3; the quotient 666 at scale 3 rounds to 0,67.
    // One extra digit is enough to tell which side of the half the result lies on.
    const Wide f1 = pow10(divisor.m_scale + extra), f2 = pow10(m_scale);
    Wide num = 0, den = 0;
    if (f1 == 0 || f2 == 0 || __builtin_mul_overflow(m_units, f1, &num) ||
        __builtin_mul_overflow(divisor.m_units, f2, &den))
        return notANumber();
    return checked(num / den, extra, false).rounded(decimals);
}

std::partial_ordering Decimal::operator<=>(const Decimal &o) const {
    if (!isValid() || !o.isValid())
        return std::partial_ordering::unordered;
    // Whole parts first, then the fractions at a common scale: nothing can overflow.
    const Wide pa = pow10(m_scale), pb = pow10(o.m_scale);
    // 2,5 and 2,45 share the whole part 2 and then compare as 50 and 45. Remainders keep their
    // sign, so -0,5 still sorts below 0,5 although both whole parts are 0.
    const Wide wa = m_units / pa, wb = o.m_units / pb;
    if (wa != wb)
        return wa < wb ? std::partial_ordering::less : std::partial_ordering::greater;
    const int s = qMax(m_scale, o.m_scale);
    const Wide fa = (m_units % pa) * pow10(s - m_scale), fb = (o.m_units % pb) * pow10(s - o.m_scale);
    return fa < fb ? std::partial_ordering::less
                   : (fa > fb ? std::partial_ordering::greater : std::partial_ordering::equivalent);
}

namespace Amount {

QString pad(QStringView input) {
    QString text = input.toString();
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return text + QStringLiteral(",00");
    if (text == u",")
        return QStringLiteral("0,00");
    if (comma == 0)
        text.prepend(u'0');
    // The comma is looked up again because a "0" put in front moves it: ",5" becomes "0,5", then
    // "0,50".
    const qsizetype decimals = text.size() - text.indexOf(u',') - 1;
    if (decimals == 0)
        text += QStringLiteral("00");
    else if (decimals == 1)
        text += u'0';
    return text;
}

QString normalizeField(QStringView text) {
    if (text.isEmpty())
        return QString();
    // parse serves only as a test; the typed text itself is padded, so "1,234" keeps its three
    // decimals.
    if (!Decimal::parse(text))
        return QStringLiteral("0,00");
    return pad(text);
}

QString format(const Decimal &value, int decimals) {
    return value.toString(decimals);
}

} // namespace Amount

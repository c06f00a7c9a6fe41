#include "decimal.h"

#include "text.h"

Decimal::Wide Decimal::pow10(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

Decimal Decimal::withScale(int scale) const {
    if (scale >= m_scale)
        return Decimal(m_units * pow10(scale - m_scale), scale);
    return rounded(scale);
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
        if (comma && scale == kMaxScale) {
            if (!beyond)
                roundUp = d >= 5;
            beyond = true;
            continue;
        }
        if (units != 0 || d != 0)
            ++significant;
        if (significant > 30)
            return std::nullopt; // far beyond any amount; keeps the arithmetic exact
        units = units * 10 + d;
        if (comma)
            ++scale;
    }
    if (digits == 0 && !comma)
        return std::nullopt;
    if (roundUp)
        ++units;
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::rounded(int decimals) const {
    if (decimals >= m_scale)
        return *this;
    const Wide div = pow10(m_scale - decimals);
    Wide q = m_units / div;
    const Wide r = m_units % div;
    // Half away from zero: compare twice the remainder with the divisor.
    if (r * 2 >= div)
        ++q;
    else if (r * 2 <= -div)
        --q;
    return Decimal(q, decimals);
}

QString Decimal::toString(int decimals) const {
    const Decimal r = rounded(decimals).withScale(decimals);
    Wide u = r.m_units < 0 ? -r.m_units : r.m_units;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(u % 10)));
        u /= 10;
    } while (u != 0);
    while (digits.size() <= decimals)
        digits.prepend(u'0');
    QString out = r.m_units < 0 ? QStringLiteral("-") : QString();
    out += digits.left(digits.size() - decimals);
    if (decimals > 0)
        out += u',' + digits.right(decimals);
    return out;
}

QString Decimal::toPlainString() const {
    QString s = toString(m_scale);
    if (m_scale > 0) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u','))
            s.chop(1);
    }
    return s;
}

qint64 Decimal::integerPart() const {
    return qint64(m_units / pow10(m_scale));
}

Decimal Decimal::operator+(const Decimal &o) const {
    const int s = qMax(m_scale, o.m_scale);
    return Decimal(withScale(s).m_units + o.withScale(s).m_units, s);
}

Decimal Decimal::operator-(const Decimal &o) const {
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal &o) const {
    return Decimal(m_units * o.m_units, m_scale + o.m_scale).normalized();
}

std::optional<Decimal> Decimal::dividedBy(const Decimal &divisor, int decimals) const {
    if (divisor.m_units == 0)
        return std::nullopt;
    // (a / 10^sa) / (b / 10^sb) at `decimals` + 1 places, then rounded once.
    const int extra = decimals + 1;
    Wide num = m_units * pow10(divisor.m_scale + extra);
    Wide den = divisor.m_units * pow10(m_scale);
    const Wide q = num / den;
    return Decimal(q, extra).rounded(decimals);
}

std::strong_ordering Decimal::operator<=>(const Decimal &o) const {
    const int s = qMax(m_scale, o.m_scale);
    const Wide a = withScale(s).m_units;
    const Wide b = o.withScale(s).m_units;
    return a < b ? std::strong_ordering::less
                 : (a > b ? std::strong_ordering::greater : std::strong_ordering::equal);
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
    if (!Decimal::parse(text))
        return QStringLiteral("0,00");
    return pad(text);
}

QString format(const Decimal &value, int decimals) {
    return value.toString(decimals);
}

} // namespace Amount

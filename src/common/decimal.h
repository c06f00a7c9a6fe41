#pragma once

#include <QString>

#include <compare>
#include <optional>

// An exact decimal number for money and rates: value = units / 10^scale.
// Money is never held in binary floating point: 2,675 rounds to 2,68, -80 stays -80,00.
// A result too large to hold exactly is "not a number" (isValid() false), never a wrong
// value; it stays so through every later step, compares unordered and prints as "".
class Decimal {
public:
    static constexpr int kMaxScale = 12;

    constexpr Decimal() = default;
    static Decimal fromInt(qint64 value) { return Decimal(value, 0); }
    static Decimal fromUnits(qint64 units, int scale) { return checked(units, scale, scale > kMaxDigits); }

    // Reads the program's number text: optional blanks around, an optional sign, digits
    // with at most one comma (",5" and "5," count). Decimals past kMaxScale are rounded.
    // Anything else (a point, a second sign, letters, "1-2", empty) is not a number.
    static std::optional<Decimal> parse(QStringView text);

    // Rounded half away from zero at `decimals` places.
    Decimal rounded(int decimals) const;

    // Comma text with exactly `decimals` places (rounding first): "1234,50", "-80,00".
    QString toString(int decimals) const;

    // Comma text with the decimals it holds, trailing zeros dropped ("2,5", "3").
    QString toPlainString() const;

    bool isValid() const { return m_scale >= 0; }
    static Decimal notANumber() { return Decimal(0, -1); }

    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }
    Decimal abs() const { return m_units < 0 ? Decimal(-m_units, m_scale) : *this; }

    // Whole part and the value in hundredths, for spelling amounts out.
    qint64 integerPart() const;

    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const;
    Decimal operator*(const Decimal &o) const;
    Decimal operator-() const { return Decimal(-m_units, m_scale); } // |units| < 10^38: no overflow
    Decimal &operator+=(const Decimal &o) { return *this = *this + o; }
    Decimal &operator-=(const Decimal &o) { return *this = *this - o; }

    // Division rounded half away from zero to `decimals` places; nullopt for a zero divisor.
    std::optional<Decimal> dividedBy(const Decimal &divisor, int decimals) const;

    // Exact at any scales; unordered when either is not a number.
    std::partial_ordering operator<=>(const Decimal &o) const;
    bool operator==(const Decimal &o) const { return (*this <=> o) == std::partial_ordering::equivalent; }

private:
    using Wide = __int128;
    constexpr Decimal(Wide units, int scale) : m_units(units), m_scale(scale) {}
    static constexpr int kMaxDigits = 38; // |units| stays below 10^38
    static Wide pow10(int n);             // 0 when n is out of 0..kMaxDigits
    static Decimal checked(Wide units, int scale, bool overflow);
    Decimal withScale(int scale) const; // exact when scale >= m_scale, or not a number
    Decimal normalized() const;         // keeps the scale within kMaxScale

    Wide m_units = 0;
    int m_scale = 0;
};

namespace Amount {

// The padding of an amount text on leaving its field: no comma gives ",00", "," alone
// gives "0,00", a leading comma gets "0" before it, a trailing comma "00" after it,
// one decimal digit gets a "0". Other texts are returned as they are.
QString pad(QStringView text);

// Leaving an amount field: empty stays empty, a text that is not a number becomes
// "0,00", anything else is padded.
QString normalizeField(QStringView text);

// Rounded at `decimals` and then padded: how computed amounts are shown.
QString format(const Decimal &value, int decimals = 2);

} // namespace Amount

#pragma once

#include <QString>

// The amounts of an F24 model: the two tax lines and the final balance, on exact decimals.
namespace F24Amounts {

// The width of an amount field in the archive.
inline constexpr int kWidth = 15;

// Leaving an amount edit: a blank text becomes empty; a text that is not a number becomes
// "0,00"; any other is rounded half away from zero to cents and written with two decimals
// ("12" -> "12,00", "0,005" -> "0,01"). A result too long for the field leaves the text as
// typed, so that the save refuses it instead of the edit cutting it to another number.
QString leave(QStringView text);

// What the form and the archive take of the three amounts: each as its leave rule writes
// it, the total as the sum of the two lines so written. The first amount that is not a
// number, or too long for its field, is named (0, 1: the lines; 2: the total) and nothing
// else counts.
struct Balance {
    enum Problem { None, Unreadable, TooLong };
    Problem problem = None;
    int field = -1;
    QString line1;
    QString line2;
    QString total;
    bool ok() const { return problem == None; }
};

// "Calcola" and the save: the total is computed; an empty line counts as zero.
Balance balance(QStringView line1, QStringView line2);

// Printing: the total is taken as the edit shows it, through its leave rule.
Balance forPrint(QStringView line1, QStringView line2, QStringView total);

// An amount laid into the form: the euro part right-aligned in twelve characters and the
// two cents characters, from the text its leave rule writes. An empty amount gives blanks.
struct FormAmount {
    QString euro;  // trimmed: the digits before the comma
    QString cents; // two characters, blanks for an empty amount
};
FormAmount split(QStringView amount);

} // namespace F24Amounts

#pragma once

#include <QString>

#include <array>

// The amounts of a receipt or notice: ten amount fields (eight lines, the ISTAT
// percentage and the ISTAT adjustment), the totals, the cents and the euros in words.
// Everything is exact decimal arithmetic on the field texts.
namespace DocumentAmounts {

// Leaving an amount field: blank stays empty, a text that is not a number becomes
// "0,00", any other text is only padded ("650" -> "650,00", ",5" -> "0,50"; "12,345" stays).
QString normalizeField(QStringView text);

// The ISTAT adjustment of the rent line: rent x percentage / 100, rounded to cents.
struct IstatResult {
    enum Status { Ok, MissingPercent, MissingRent, UnreadablePercent, UnreadableRent } status = Ok;
    QString adjustment; // for Ok: "15,00"
};
IstatResult istatAdjustment(QStringView rent, QStringView percent);

// The compute action. Inputs are the eight line amounts and the ISTAT adjustment;
// blank counts as zero. A text that is not a number stops the computation and is named
// by its index: 0..7 the lines, 8 the adjustment.
struct Totals {
    QString total;             // the total label, two decimals
    QString totalWithoutIstat; // the eight lines alone
    QString cents;             // last two digits of the total
    QString words;             // whole euros of the total in words
    int unreadable = -1;       // index of the first field that is not a number
    bool ok() const { return unreadable < 0; }
};
Totals compute(const std::array<QString, 8> &lines, const QString &istat);

// 0..999 in lower-case Italian words, joined without blanks ("" for 0).
QString wordsUpTo999(int n);

// Whole euros in upper-case Italian words: "ZERO", "MILLEVENTUNO", "- OTTANTA".
// At most four groups of three digits are spelled; digits beyond the twelfth add nothing.
QString amountInWords(qint64 euros);

} // namespace DocumentAmounts

/*
 * Does the arithmetic and wording for the amount fields of a receipt or notice, from field texts
 * to field texts. compute() adds the lines and the adjustment, then passes the whole euros to
 * amountInWords(), which spells them in groups of three digits with wordsUpTo999(). No state is
 * kept between calls.
 */
#include "receipts_notices/core/amounts.h"

#include "common/decimal.h"
#include "common/text.h"

namespace DocumentAmounts {

QString normalizeField(QStringView input) {
    const QString text = Text::trim(input);
    if (text.isEmpty())
        return QString();
    // The parsed value is only a test; padding works on the typed text, so extra decimals survive.
    if (!Decimal::parse(text))
        return QStringLiteral("0,00");
    return Amount::pad(text);
}

// The first failing check decides the status, so with both fields blank the result is
// MissingPercent.
IstatResult istatAdjustment(QStringView rent, QStringView percent) {
    if (Text::trim(percent).isEmpty())
        return {IstatResult::MissingPercent, {}};
    if (Text::trim(rent).isEmpty())
        return {IstatResult::MissingRent, {}};
    const std::optional<Decimal> r = Decimal::parse(rent);
    if (!r)
        return {IstatResult::UnreadableRent, {}};
    const std::optional<Decimal> p = Decimal::parse(percent);
    if (!p)
        return {IstatResult::UnreadablePercent, {}};
    // Multiplying before dividing leaves a single rounding: 750 x 2 = 1500, then / 100 gives
    // "15,00".
    const std::optional<Decimal> adjustment = (*r * *p).dividedBy(Decimal::fromInt(100), 2);
    return {IstatResult::Ok, Amount::format(*adjustment, 2)};
}

Totals compute(const std::array<QString, 8> &lines, const QString &istat) {
    Totals totals;
    const auto value = [&](const QString &text, int index) -> Decimal {
        if (Text::trim(text).isEmpty())
            return Decimal();
        const std::optional<Decimal> d = Decimal::parse(text);
        // Only the first bad index is kept. The zero lets the loop go on; the sum is discarded
        // below.
        if (!d) {
            if (totals.unreadable < 0)
                totals.unreadable = index;
            return Decimal();
        }
        return *d;
    };
    Decimal linesSum;
    for (int i = 0; i < 8; ++i)
        linesSum += value(lines[size_t(i)], i);
    const Decimal adjustment = value(istat, 8);
    // On failure the four texts stay empty and only the index is set.
    if (!totals.ok())
        return totals;
    const Decimal total = (linesSum + adjustment).rounded(2);
    totals.total = Amount::format(total, 2);
    totals.totalWithoutIstat = Amount::format(linesSum, 2);
    // The text ends in two decimals, so "650,50" gives "50".
    totals.cents = totals.total.right(2);
    totals.words = amountInWords(total.integerPart());
    return totals;
}

// For 321, h = 3, t = 2 and u = 1 give "trecento" + "ventuno". Out of range gives an empty text,
// as 0 does.
QString wordsUpTo999(int n) {
    static const char *const units[] = {"",       "uno", "due",   "tre",  "quattro",
                                        "cinque", "sei", "sette", "otto", "nove"};
    static const char *const teens[] = {"dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                        "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
    static const char *const tens[] = {"",          "",         "venti",    "trenta",  "quaranta",
                                       "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
    // Tens lose their last vowel before "uno" (venti, ventuno), hence a table of their own.
    static const char *const tensOne[] = {
        "",           "",           "ventuno",   "trentuno", "quarantuno", "cinquantuno",
        "sessantuno", "settantuno", "ottantuno", "novantuno"};
    static const char *const hundreds[] = {
        "",         "cento",      "duecento",  "trecento", "quattrocento", "cinquecento",
        "seicento", "settecento", "ottocento", "novecento"};
    if (n < 0 || n > 999)
        return QString();
    const int h = n / 100, t = (n / 10) % 10, u = n % 10;
    QString words;
    if (t == 0)
        words = QLatin1String(units[u]);
    else if (t == 1)
        words = QLatin1String(teens[u]);
    else if (u == 1)
        words = QLatin1String(tensOne[t]);
    else
        words = QLatin1String(tens[t]) + QLatin1String(units[u]);
    return QLatin1String(hundreds[h]) + words;
}

QString amountInWords(qint64 euros) {
    // Negating as unsigned avoids overflow for the smallest qint64.
    const bool negative = euros < 0;
    // Only twelve digits are spelled; the rest never reaches the words.
    quint64 value = negative ? quint64(0) - quint64(euros) : quint64(euros);
    // The remainder has at most four groups, matching one[] and many[] below.
    value %= 1000000000000ULL;
    QString words;
    if (value == 0) {
        words = QStringLiteral("zero");
    } else {
        static const char *const one[] = {"", "mille", "unmilione", "unmiliardo"};
        static const char *const many[] = {"", "mila", "milioni", "miliardi"};
        // Groups run from the lowest up, so each is put in front. 2001000 gives "", then "mille",
        // then "duemilioni": "duemilionimille".
        for (int group = 0; group < 4 && value > 0; ++group, value /= 1000) {
            const QString w = wordsUpTo999(int(value % 1000));
            if (group == 0)
                words = w;
            else if (w.isEmpty())
                continue;
            else if (w == u"uno")
                words.prepend(QLatin1String(one[group]));
            else
                words.prepend(w + QLatin1String(many[group]));
        }
    }
    if (negative)
        words.prepend(QStringLiteral("- "));
    return words.toUpper();
}

} // namespace DocumentAmounts

/*
 * Turns the texts of the invoice rows into row amounts and totals, and normalises single fields.
 * compute() works in two passes: the first fills defaults and amounts into a copy of the rows, the
 * second reads the amounts back as text and sums them. Any unreadable text ends it through
 * failed(), which hands back the untouched input. overlongRow() then checks the lengths of a
 * finished result.
 */
#include "invoices/core/computation.h"

#include "common/decimal.h"
#include "common/text.h"

namespace InvoiceComputation {

namespace {

constexpr int kAmountWidth = 10; // of every row amount and total field

// Nothing, or a number; `ok` false for a text that is not one.
std::optional<Decimal> readOrZero(const QString &text, bool &ok) {
    // `ok` is written only for text that isn't blank, so callers must set it to true beforehand.
    const QString trimmed = Text::trim(text);
    if (trimmed.isEmpty())
        return Decimal();
    const std::optional<Decimal> d = Decimal::parse(trimmed);
    ok = d.has_value();
    return d;
}

// Callers pass the original input, not the working copy, so defaults and amounts already filled in
// for earlier rows are discarded.
Result failed(const Rows &rows, const QString &vatRate, Unreadable what, int row) {
    Result r;
    r.rows = rows;
    r.vatRate = vatRate;
    r.unreadable = what;
    r.unreadableRow = row;
    return r;
}

} // namespace

QString general(const Decimal &value) {
    return value.toPlainString();
}

Result compute(const Rows &input, const QString &vatRate) {
    Result result;
    result.rows = input;
    const Decimal hundredth = Decimal::fromUnits(1, 2);
    for (int i = 0; i < kInvoiceRows; ++i) {
        Row &row = result.rows[std::size_t(i)];
        if (Text::trim(row.quantity).isEmpty() && Text::trim(row.price).isEmpty())
            continue;
        result.counted[std::size_t(i)] = true;
        if (Text::trim(row.quantity).isEmpty())
            row.quantity = QStringLiteral("1");
        if (Text::trim(row.price).isEmpty())
            row.price = QStringLiteral("0,00");
        bool ok = true;
        const std::optional<Decimal> discount = readOrZero(row.discount, ok);
        if (!ok)
            return failed(input, vatRate, Unreadable::Discount, i + 1);
        // Price and quantity need no blank case, as the defaults above have replaced blanks.
        const std::optional<Decimal> price = Decimal::parse(row.price);
        if (!price)
            return failed(input, vatRate, Unreadable::Price, i + 1);
        const std::optional<Decimal> quantity = Decimal::parse(row.quantity);
        if (!quantity)
            return failed(input, vatRate, Unreadable::Quantity, i + 1);
        // Price 12,50, quantity 3 and discount 10 give 37,50 less 3,75, so 33,75. Rounding comes
        // last, after the discount.
        Decimal amount = *price * *quantity;
        amount -= amount * *discount * hundredth;
        row.amount = Amount::pad(general(amount.rounded(4)));
    }
    Decimal taxable, exempt;
    for (int i = 0; i < kInvoiceRows; ++i) {
        const Row &row = result.rows[std::size_t(i)];
        bool ok = true;
        // Uncounted rows take part as well: an amount typed without quantity or price still enters
        // the sums, and one that isn't a number stops the computation.
        const std::optional<Decimal> shown = readOrZero(row.amount, ok);
        if (!ok)
            return failed(input, vatRate, Unreadable::Amount, i + 1);
        (row.exempt ? exempt : taxable) += *shown;
    }
    result.vatRate = Text::trim(vatRate).isEmpty() ? QStringLiteral("0") : vatRate;
    const std::optional<Decimal> rate = Decimal::parse(result.vatRate);
    if (!rate)
        return failed(input, vatRate, Unreadable::VatRate, 0);
    // Each total is formatted from the unrounded values, so the shown figures may differ by a
    // cent: taxable 10,044 at 10 per cent shows 10,04 and 1,00, but 11,05 with VAT.
    const Decimal vat = *rate * taxable * hundredth;
    const Decimal withVat = taxable + vat;
    result.totals.taxable = Amount::format(taxable, 2);
    result.totals.vat = Amount::format(vat, 2);
    result.totals.withVat = Amount::format(withVat, 2);
    result.totals.exempt = Amount::format(exempt, 2);
    result.totals.total = Amount::format(withVat + exempt, 2);
    return result;
}

std::optional<int> overlongRow(const Result &result) {
    int firstCounted = 0;
    for (int i = 0; i < kInvoiceRows; ++i) {
        if (!result.counted[std::size_t(i)])
            continue;
        if (firstCounted == 0)
            firstCounted = i + 1;
        if (result.rows[std::size_t(i)].amount.size() > kAmountWidth)
            return i + 1;
    }
    const Totals &t = result.totals;
    for (const QString *total : {&t.taxable, &t.vat, &t.withVat, &t.exempt, &t.total}) {
        // A total belongs to no row, so the first counted one stands in for it.
        if (total->size() > kAmountWidth)
            return firstCounted > 0 ? firstCounted : 1;
    }
    return std::nullopt;
}

QString leaveQuantity(QStringView text) {
    if (Text::trim(text).isEmpty())
        return text.toString();
    const std::optional<Decimal> d = Decimal::parse(text);
    return d ? general(d->rounded(4)) : QString();
}

QString leavePrice(QStringView text) {
    if (Text::trim(text).isEmpty())
        return QString();
    const std::optional<Decimal> d = Decimal::parse(text);
    return d ? Amount::pad(general(d->rounded(4))) : QStringLiteral("0,00");
}

} // namespace InvoiceComputation

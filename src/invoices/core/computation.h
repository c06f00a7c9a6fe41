#pragma once

#include "common/decimal.h"
#include "invoices/core/record.h"

#include <QString>

#include <array>
#include <optional>

// The invoice's arithmetic: the thirty item rows, the VAT rate and the five totals, and
// the normalisation of the amount fields when they are left. Everything works on the
// field texts with exact decimals; nothing here touches a window.
namespace InvoiceComputation {

struct Row {
    QString quantity;
    QString price;
    QString discount;
    QString amount; // as shown: an output for a counted row, an input of the sums for any row
    bool exempt = false;
};
using Rows = std::array<Row, kInvoiceRows>;

struct Totals {
    QString taxable; // "Tot. imponibile"
    QString vat;     // "Tot. imposta"
    QString withVat; // "Tot. IVA inclusa"
    QString exempt;  // "Tot. esente"
    QString total;   // "TOTALE FATTURA"
};

// The field a computation could not read, in the order it reads them.
enum class Unreadable { None, Discount, Price, Quantity, Amount, VatRate };

struct Result {
    Rows rows;       // the rows as they are to be shown (defaults and amounts written)
    QString vatRate; // "0" for an empty rate
    Totals totals;
    std::array<bool, kInvoiceRows> counted{}; // rows with a quantity or a price

    // A text that is not a number stops the computation: nothing is to be written, and
    // `rows` and `vatRate` are the inputs unchanged.
    Unreadable unreadable = Unreadable::None;
    int unreadableRow = 0; // 1..30; 0 for the VAT rate
    bool ok() const { return unreadable == Unreadable::None; }
};

// Rows with neither quantity nor price are skipped (their amount counts as shown); a
// counted row gets the defaults "1" and "0,00", its amount p x q less the discount at
// four decimals. The taxable and exempt totals add the amounts as shown; the VAT, the
// VAT-inclusive total and the invoice total come from the unrounded sums.
Result compute(const Rows &rows, const QString &vatRate);

// The row whose quantity gets the focus when an amount or a total is too long for its
// archive field: the first counted row whose amount is, else the first counted row when a
// total is (row 1 when no row was counted). nullopt when everything fits.
std::optional<int> overlongRow(const Result &result);

// The general number format: the decimals the value holds, trailing zeros dropped.
QString general(const Decimal &value);

// Leaving a row quantity or discount: blank stays, rounded to four decimals and written
// without padding ("1,50" -> "1,5"), not a number -> empty.
QString leaveQuantity(QStringView text);
// Leaving a row price: blank -> empty, rounded to four decimals and padded
// ("12,5" -> "12,50"), not a number -> "0,00". The contract's rent amount is left alike.
QString leavePrice(QStringView text);

} // namespace InvoiceComputation

#pragma once

#include <QString>

// Check digits of the identifiers the program holds: the personal tax code, the VAT
// number with the office that issued it, the IBAN and payment-card numbers. Pure
// functions; the check dialogs only show the verdicts built here.
namespace CodeChecks {

// The check character of a 16-character tax code (lower case accepted). A character
// the conversion tables do not cover, or a length other than 16, makes it wrong.
bool taxCodeCheckCharacterOk(QStringView code);

// Eleven digits whose last one is the check digit of the first ten.
bool vatNumberOk(QStringView text);

// Name of the VAT office of a three-digit code; empty when the code is not in the table.
QString vatOfficeName(QStringView code);

// Remainder modulo 97 of the number an IBAN spells (country and check moved to the end,
// letters as 10..35); 0 when it holds something that is neither a letter nor a digit.
int ibanRemainder(QStringView text);
// Blanks removed, the remainder is 1.
bool ibanOk(QStringView text);

// Digits among the first 20 characters, in order.
QString cardDigits(QStringView text);
// Luhn test on the digits; no digits fails.
bool luhnOk(QStringView digits);
// The network a card number's leading digits name; empty when none.
QString cardNetwork(QStringView digits);

// Which dialog a tax-code button opens for its field: a code made only of digits is a
// firm's VAT number; anything else, the empty code included, is a personal tax code.
enum class Route { TaxCode, VatNumber };
Route routeTaxCodeButton(QStringView fieldText);

// What a check dialog says and whether it stays open for another attempt.
struct Verdict {
    enum Kind {
        Retry,   // warning, the dialog stays open with the focus in its edit
        Valid,   // information, the dialog closes
        Invalid, // warning, the dialog closes
    };
    Kind kind;
    QString message;
};

Verdict checkTaxCode(QStringView text);
Verdict checkVatNumber(QStringView text);
Verdict checkIban(QStringView text);
Verdict checkCard(QStringView text);

} // namespace CodeChecks

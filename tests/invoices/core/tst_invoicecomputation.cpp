/*
 * Tests the invoice arithmetic and the tidying of amounts when the user leaves a field, all on
 * text with a decimal comma. Cases are compact strings that rowsOf() turns into form rows, which
 * compute() returns filled in together with the totals. Its result must be ok() before amounts or
 * totals mean anything; otherwise it names the unreadable field and its row. overlongRow() then
 * looks at a good result for amounts too long for their fields. Row numbers in results count from
 * 1, while the rows array is indexed from 0.
 */
#include "invoices/core/computation.h"

#include <QTest>

using namespace InvoiceComputation;

// The invoice computation and the amount fields left by the user, as tables of cases.
class TestInvoiceComputation : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void unreadableTextWritesNothing_data();
    void unreadableTextWritesNothing();
    void tooLongForItsField_data();
    void tooLongForItsField();
    void leavingFields_data();
    void leavingFields();
};

namespace {

// Rows as "quantity|price|discount|amount shown|x" (x: exempt); row n is the n-th entry.
Rows rowsOf(const QStringList &lines) {
    Rows rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Empty parts are kept, so the position gives the meaning: "|99,99|||" has no quantity and
        // a price of 99,99. value() gives an empty text for a part left out.
        const QStringList p = lines[i].split(u'|');
        rows[size_t(i)] = Row{p.value(0), p.value(1), p.value(2), p.value(3), p.value(4) == u"x"};
    }
    return rows;
}

} // namespace

void TestInvoiceComputation::compute_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("amounts"); // of the listed rows, as shown afterwards
    QTest::addColumn<QStringList>("totals");  // taxable, VAT, with VAT, exempt, total
    // 2 × 150,00 less 10% is 270,00, and with 99,99 the taxable sum is 369,99. VAT at 22% is
    // 81,3978. The total is rounded only at the end: 451,3878 + 37,0368 = 488,4246, shown as
    // 488,42, whereas adding the rounded 451,39 and 37,04 would give 488,43.
    QTest::newRow("worked example") << QStringList{"2|150,00|10||", "|99,99|||", "3|12,3456|||x"} << "22"
                                    << QStringList{"270,00", "99,99", "37,0368"}
                                    << QStringList{"369,99", "81,40", "451,39", "37,04", "488,42"};
    // The row keeps its three decimals and only the totals are rounded to two. A binary double
    // holds 2,675 as slightly less and could round it down to 2,67.
    QTest::newRow("2,675 rounds up") << QStringList{"1|2,675|||"} << "" << QStringList{"2,675"}
                                     << QStringList{"2,68", "0,00", "2,68", "0,00", "2,68"};
    // A discount above 100 is accepted and turns the sign: 5 less 200% is -5.
    QTest::newRow("negative row") << QStringList{"1|5|200||"} << "0" << QStringList{"-5,00"}
                                  << QStringList{"-5,00", "0,00", "-5,00", "0,00", "-5,00"};
    QTest::newRow("full discount") << QStringList{"4|12,50|100||"} << "22" << QStringList{"0,00"}
                                   << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // 0,00005 lies halfway at the fourth decimal and goes up to 0,0001, which is still too small
    // to show in the exempt total.
    QTest::newRow("four decimals, half away from zero")
        << QStringList{"3|33,3333|||", "1|0,00005|||x"} << "10" << QStringList{"99,9999", "0,0001"}
        << QStringList{"100,00", "10,00", "110,00", "0,00", "110,00"};
    // A quantity alone is enough for the row to be computed: the missing price counts as zero and
    // is filled in as 0,00.
    QTest::newRow("quantity without price") << QStringList{"5||||"} << "22" << QStringList{"0,00"}
                                            << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // A row without quantity and price is skipped, but its amount as shown is still added.
    QTest::newRow("skipped row counts as shown")
        << QStringList{"||50|12,00|", "|||7,5|x", "1|10|||"} << "20" << QStringList{"12,00", "7,5", "10,00"}
        << QStringList{"22,00", "4,40", "26,40", "7,50", "33,90"};
}

void TestInvoiceComputation::compute() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, totals);
    // The namespace is spelled out because inside this class a plain compute names the test slot.
    const Result r = InvoiceComputation::compute(rowsOf(rows), rate);
    QVERIFY(r.ok());
    for (qsizetype i = 0; i < amounts.size(); ++i)
        QCOMPARE(r.rows[size_t(i)].amount, amounts[i]);
    // The extra parentheses keep the commas of the braced list from being taken as separators of
    // the macro's arguments.
    QCOMPARE((QStringList{r.totals.taxable, r.totals.vat, r.totals.withVat, r.totals.exempt, r.totals.total}),
             totals);
    // An empty rate counts as zero and is returned as "0".
    if (rate.isEmpty())
        QCOMPARE(r.vatRate, QStringLiteral("0"));
    if (QTest::currentDataTag() == QByteArray("worked example")) {
        // A row with a price but no quantity gets the quantity 1.
        QCOMPARE(r.rows[1].quantity, QStringLiteral("1"));
        QCOMPARE(r.rows[3].amount, QString()); // rows after the last are untouched
    }
    if (QTest::currentDataTag() == QByteArray("quantity without price"))
        QCOMPARE(r.rows[0].price, QStringLiteral("0,00"));
}

// One unreadable text rejects the whole computation. Where row 2 is the bad one, row 1 is
// computable, so an amount of 10,00 left in it would show that results were written too early.
void TestInvoiceComputation::unreadableTextWritesNothing_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("row");
    // The rate belongs to no row, so the row number is 0.
    QTest::newRow("VAT rate from the settings")
        << QStringList{"|10|||", "2|5|||"} << "ventidue" << int(Unreadable::VatRate) << 0;
    QTest::newRow("price with two commas")
        << QStringList{"1|10|||", "|1,2,3|||"} << "22" << int(Unreadable::Price) << 2;
    QTest::newRow("discount") << QStringList{"1|10|5-||"} << "22" << int(Unreadable::Discount) << 1;
    // The decimal separator is the comma; a dot makes the text unreadable.
    QTest::newRow("quantity") << QStringList{"1.5|10|||"} << "22" << int(Unreadable::Quantity) << 1;
    // The row has neither quantity nor price, but its shown amount would enter the totals, so it
    // must be readable; exponent notation is not.
    QTest::newRow("amount of a skipped row")
        << QStringList{"1|10|||", "|||1E15|"} << "22" << int(Unreadable::Amount) << 2;
}

void TestInvoiceComputation::unreadableTextWritesNothing() {
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(int, what);
    QFETCH(int, row);
    const Rows input = rowsOf(rows);
    const Result r = InvoiceComputation::compute(input, rate);
    QVERIFY(!r.ok());
    QCOMPARE(int(r.unreadable), what);
    QCOMPARE(r.unreadableRow, row);
    // The rows come back as they were typed, with no default quantity, reformatted price or new
    // amount.
    for (size_t i = 0; i < input.size(); ++i) {
        QCOMPARE(r.rows[i].quantity, input[i].quantity);
        QCOMPARE(r.rows[i].price, input[i].price);
        QCOMPARE(r.rows[i].amount, input[i].amount);
    }
    // The rate too is returned as given, even when it is the unreadable text.
    QCOMPARE(r.vatRate, rate);
    QVERIFY(r.totals.taxable.isEmpty() && r.totals.vat.isEmpty() && r.totals.withVat.isEmpty() &&
            r.totals.exempt.isEmpty() && r.totals.total.isEmpty());
}

void TestInvoiceComputation::tooLongForItsField_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("focusRow"); // 0: everything fits
    // 9999999,99 has ten characters and is the longest amount used here that fits. The blank first
    // row shows that the number reported is the row's place on the form, not its rank among filled
    // rows.
    QTest::newRow("fits") << QStringList{"||||", "1|9999999,99|||"} << 0;
    // 3 × 9999999,99 = 29999999,97, eleven characters.
    QTest::newRow("row amount") << QStringList{"1|10|||", "3|9999999,99|||"} << 2;
    // Decimals count towards the length: 7 × 33333,3333 = 233333,3331 is a smaller sum but also
    // eleven characters.
    QTest::newRow("row amount with four decimals") << QStringList{"||||", "1|10|||", "7|33333,3333|||"} << 3;
    // Both amounts fit, but their total 19999999,98 does not; the row reported is then 2, the
    // first of the two equal amounts.
    QTest::newRow("only the total") << QStringList{"||||", "1|9999999,99|||", "1|9999999,99|||x"} << 2;
}

void TestInvoiceComputation::tooLongForItsField() {
    QFETCH(QStringList, rows);
    QFETCH(int, focusRow);
    const Result r = InvoiceComputation::compute(rowsOf(rows), QStringLiteral("0"));
    // Being too long is not a failure of compute(), which still succeeds; it is found only by
    // asking overlongRow().
    QVERIFY(r.ok());
    QCOMPARE(overlongRow(r).value_or(0), focusRow);
}

// A price is shown with two to four decimals, a quantity with up to four and no trailing zeros.
// Discounts follow the quantity rule and rents the price rule, so those rows name the rule in the
// field column.
void TestInvoiceComputation::leavingFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("price 12") << "price"
                              << "12"
                              << "12,00";
    QTest::newRow("price 12,5") << "price"
                                << "12,5"
                                << "12,50";
    QTest::newRow("price 12,34567") << "price"
                                    << "12,34567"
                                    << "12,3457";
    // Exactly halfway at the fifth decimal: it goes up to 12,3457, where rounding half to even
    // would give 12,3456.
    QTest::newRow("price 12,34565") << "price"
                                    << "12,34565"
                                    << "12,3457";
    QTest::newRow("price 0,00004") << "price"
                                   << "0,00004"
                                   << "0,00";
    QTest::newRow("price 0,00005") << "price"
                                   << "0,00005"
                                   << "0,0001";
    // An unreadable price becomes 0,00, while a blank one stays empty; an unreadable quantity is
    // emptied instead.
    QTest::newRow("price 1,2,3") << "price"
                                 << "1,2,3"
                                 << "0,00";
    QTest::newRow("price blank") << "price"
                                 << "  "
                                 << "";
    QTest::newRow("price -5") << "price"
                              << "-5"
                              << "-5,00";
    QTest::newRow("quantity 1,50") << "quantity"
                                   << "1,50"
                                   << "1,5";
    QTest::newRow("quantity 1,0000") << "quantity"
                                     << "1,0000"
                                     << "1";
    QTest::newRow("quantity 2") << "quantity"
                                << "2"
                                << "2";
    QTest::newRow("quantity 1,2,3") << "quantity"
                                    << "1,2,3"
                                    << "";
    QTest::newRow("discount 12,345") << "quantity"
                                     << "12,345"
                                     << "12,345";
    // Another halfway case: 0,1235, where half to even would give 0,1234.
    QTest::newRow("discount 0,12345") << "quantity"
                                      << "0,12345"
                                      << "0,1235";
    QTest::newRow("rent 750") << "price"
                              << "750"
                              << "750,00";
    QTest::newRow("rent 750,5") << "price"
                                << "750,5"
                                << "750,50";
}

void TestInvoiceComputation::leavingFields() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    // Any field name other than "price" goes to leaveQuantity.
    QCOMPARE(field == u"price" ? leavePrice(typed) : leaveQuantity(typed), left);
}

QTEST_GUILESS_MAIN(TestInvoiceComputation)
#include "tst_invoicecomputation.moc"

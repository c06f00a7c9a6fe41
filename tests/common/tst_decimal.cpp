/*
 * Checks the decimal type behind amounts with a comma: parsing, exact arithmetic, rounding to text
 * and the clean-up of typed fields. Data tables feed most tests as text, so each expected value is
 * compared digit by digit. Two kinds of failure are kept apart: text that does not parse and
 * division by zero give an empty optional, while a result too large gives a Decimal whose
 * isValid() is false.
 */
#include "common/decimal.h"

#include <QTest>

class TestDecimal : public QObject {
    Q_OBJECT
private slots:
    void normalizesFieldText_data();
    void normalizesFieldText();
    void roundsHalfAwayFromZero_data();
    void roundsHalfAwayFromZero();
    void arithmeticIsExact();
    void rejectsWhatIsNotANumber();
    void overflowIsNotANumber_data();
    void overflowIsNotANumber();
};

// Values that parse (up to 30 significant digits) but whose result does not fit: the
// result is "not a number", never a wrapped value (the sanitizer build catches UB here).
void TestDecimal::overflowIsNotANumber_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result"); // "" for not a number
    // Thirty nines fill the 30 significant digits that parsing accepts, so the rows below start at
    // the edge.
    const QString big = QString(30, u'9');
    // The small operand has 12 decimals, so the exact sum would need 30 + 12 = 42 digits. It must
    // become invalid, not silently drop the small part.
    QTest::newRow("sum across scales") << big << "+"
                                       << "0,000000000001"
                                       << "";
    QTest::newRow("difference across scales") << "-" + big << "-"
                                              << "0,000000000001"
                                              << "";
    // Adding zero needs no more digits, so the value survives, and writing its two decimals must
    // not overflow either.
    QTest::newRow("thirty digits, exact") << big << "+"
                                          << "0" << big + ",00";
    QTest::newRow("product") << big << "*" << big << "";
    // Dividing by 10^-12 appends 12 zeros to the 30 nines, again 42 digits.
    QTest::newRow("quotient") << big << "/"
                              << "0,000000000001"
                              << "";
    // The sum is 10^30, which has 31 digits: a result may be longer than the longest text that
    // parses.
    QTest::newRow("large but exact sum") << big << "+"
                                         << "1"
                                         << "1" + QString(30, u'0') + ",00";
    // (10^15 - 1)^2 = 10^30 - 2*10^15 + 1, which is 14 nines, an 8, 14 zeros and a 1.
    QTest::newRow("large but exact product") << QString(15, u'9') << "*" << QString(15, u'9')
                                             << QString(14, u'9') + "8" + QString(14, u'0') + "1,00";
}

void TestDecimal::overflowIsNotANumber() {
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(QString, result);
    QVERIFY(Decimal::parse(a) && Decimal::parse(b));
    const Decimal x = *Decimal::parse(a), y = *Decimal::parse(b);
    // value() throws on an empty optional, so the quotient row also shows that overflow comes back
    // as a filled optional holding an invalid number, unlike division by zero.
    const Decimal r = op == u"+"   ? x + y
                      : op == u"-" ? x - y
                      : op == u"*" ? x * y
                                   : x.dividedBy(y, 2).value();
    QCOMPARE(r.isValid(), !result.isEmpty());
    // An invalid number is written as empty text, which is why the table marks it with "".
    QCOMPARE(r.toString(2), result);
    // Not a number stays so, and compares with nothing.
    if (!r.isValid()) {
        QVERIFY(!(r + Decimal::fromInt(1)).isValid());
        // As with a floating-point NaN, even equality with itself is false, so use isValid() and
        // not a comparison to detect this state.
        QVERIFY(!(r == r) && !(r < x) && !(r > x));
    }
    // Comparing is exact at any scales, whatever the sizes.
    QVERIFY(x + Decimal() == x);
    // Bringing both sides to 12 decimals would overflow for thirty nines, so comparing has to work
    // without that step. abs() is there for the row whose first operand is negative.
    QVERIFY(*Decimal::parse(u"0,000000000001") < x.abs() || x.isZero());
}

void TestDecimal::normalizesFieldText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // An empty field means no amount and must not turn into 0,00, as unreadable text does further
    // down.
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("no comma") << "650"
                              << "650,00";
    QTest::newRow("comma alone") << ","
                                 << "0,00";
    QTest::newRow("leading comma") << ",5"
                                   << "0,50";
    QTest::newRow("leading comma two") << ",55"
                                       << "0,55";
    QTest::newRow("trailing comma") << "12,"
                                    << "12,00";
    QTest::newRow("one decimal") << "3,5"
                                 << "3,50";
    QTest::newRow("two decimals") << "3,55"
                                  << "3,55";
    // Short fractions are padded to two decimals, but longer ones are not rounded here, so no
    // typed digit is lost.
    QTest::newRow("three decimals kept") << "2,675"
                                         << "2,675";
    QTest::newRow("not a number") << "1-2"
                                  << "0,00";
    QTest::newRow("letters") << "abc"
                             << "0,00";
    // The comma is the decimal separator. A point makes the whole text unreadable, so 1.5 becomes
    // zero and not 1,50 or 15,00.
    QTest::newRow("point") << "1.5"
                           << "0,00";
    QTest::newRow("negative") << "-80"
                              << "-80,00";
}

void TestDecimal::normalizesFieldText() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(Amount::normalizeField(typed), shown);
}

void TestDecimal::roundsHalfAwayFromZero_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // In binary floating point 2,675 is stored slightly below the half and would round to 2,67.
    QTest::newRow("2,675") << "2,675" << 2 << "2,68";
    QTest::newRow("0,015") << "0,015" << 2 << "0,02";
    QTest::newRow("1,115") << "1,115" << 2 << "1,12";
    QTest::newRow("-80") << "-80" << 2 << "-80,00";
    // Away from zero means that a negative half grows in size: -2,675 gives -2,68, not -2,67.
    QTest::newRow("-2,675") << "-2,675" << 2 << "-2,68";
    QTest::newRow("-2,674") << "-2,674" << 2 << "-2,67";
    QTest::newRow("0,00005 at four") << "0,00005" << 4 << "0,0001";
    QTest::newRow("0,00004 at four") << "0,00004" << 4 << "0,0000";
    // The carry runs through the decimals into the whole part: 890,995 becomes 891,00.
    QTest::newRow("big") << "1234567890,995" << 2 << "1234567891,00";
    QTest::newRow("zero") << "0" << 2 << "0,00";
    // With no decimals the comma goes too.
    QTest::newRow("whole") << "7,5" << 0 << "8";
}

void TestDecimal::roundsHalfAwayFromZero() {
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    const auto d = Decimal::parse(value);
    QVERIFY(d);
    QCOMPARE(d->toString(decimals), text);
    // Both ways of writing a number must agree, or the same amount could show differently in two
    // places.
    QCOMPARE(Amount::format(*d, decimals), text);
}

void TestDecimal::arithmeticIsExact() {
    // 0,1 added ten times is exactly 1: no binary drift in running totals.
    Decimal sum;
    for (int i = 0; i < 10; ++i)
        sum += *Decimal::parse(u"0,1");
    QCOMPARE(sum, Decimal::fromInt(1));
    QCOMPARE(sum.toString(2), QStringLiteral("1,00"));

    // 1000 at 1,5 per cent is 15,00.
    const Decimal rate = *Decimal::parse(u"1,5");
    const Decimal istat = (Decimal::fromInt(1000) * rate).dividedBy(Decimal::fromInt(100), 2).value();
    QCOMPARE(istat.toString(2), QStringLiteral("15,00"));

    QCOMPARE((*Decimal::parse(u"10") - *Decimal::parse(u"10,01")).toString(2), QStringLiteral("-0,01"));
    // A default Decimal is zero, and dividing by it gives an empty optional, so callers must test
    // the result before using it.
    QVERIFY(!Decimal::fromInt(1).dividedBy(Decimal(), 2));
    // The second argument is the number of decimals kept: 0,66666... becomes 0,6667 at four and,
    // with a minus sign, -0,67 at two.
    QCOMPARE(Decimal::fromInt(2).dividedBy(Decimal::fromInt(3), 4)->toString(4), QStringLiteral("0,6667"));
    QCOMPARE(Decimal::fromInt(-2).dividedBy(Decimal::fromInt(3), 2)->toString(2), QStringLiteral("-0,67"));
    // Equality goes by value, not by the number of decimals typed.
    QVERIFY(*Decimal::parse(u"2,50") == *Decimal::parse(u"2,5"));
    QVERIFY(*Decimal::parse(u"-1") < Decimal());
    QCOMPARE(Decimal::parse(u"1234,56")->integerPart(), 1234);
    // The plain form drops trailing zeros, where toString() pads to the decimals asked for.
    QCOMPARE(Decimal::parse(u"12,50")->toPlainString(), QStringLiteral("12,5"));
}

void TestDecimal::rejectsWhatIsNotANumber() {
    for (const char16_t *text : {u"", u"-", u"1,2,3", u"1 2", u"1e3", u"--1", u"€5", u"12,5a"})
        QVERIFY2(!Decimal::parse(text), QString::fromUtf16(text).toUtf8());
    // Blanks around the number and a single leading plus are accepted, while a blank inside it is
    // not.
    QVERIFY(Decimal::parse(u" 12,5 "));
    QVERIFY(Decimal::parse(u"+3"));
}

QTEST_APPLESS_MAIN(TestDecimal)
#include "tst_decimal.moc"

/*
 * Amounts typed with a decimal comma are tidied, adjusted by a percentage, added up and written
 * out in Italian words, and each step is compared with tables of expected texts. The functions
 * under test take their whole input as arguments, so the rows share no state and may run in any
 * order. The totals tie the steps together: line amounts and adjustment are added, then the whole
 * euros become words and the cents stay digits. Failures come back as a status or an index, with
 * the result texts left empty.
 */
#include "common/decimal.h"
#include "receipts_notices/core/amounts.h"

#include <QTest>

// The amounts of receipts and notices, as tables of cases.
class TestDocumentAmounts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by the "_data" suffix. Both must be renamed together, or
    // the slot would run without rows for QFETCH to read.
    void normalization_data();
    void normalization();
    void istat_data();
    void istat();
    void totals_data();
    void totals();
    void words_data();
    void words();
};

// A readable amount is filled up to two decimals, with a zero before a leading comma: "650,5"
// gives "650,50" and ",5" gives "0,50".
void TestDocumentAmounts::normalization_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("whole") << "650"
                           << "650,00";
    QTest::newRow("one decimal") << "650,5"
                                 << "650,50";
    QTest::newRow("leading comma") << ",5"
                                   << "0,50";
    QTest::newRow("trailing comma") << "12,"
                                    << "12,00";
    QTest::newRow("comma alone") << ","
                                 << "0,00";
    // More than two decimals are left as typed. Rounding comes later, when amounts are multiplied
    // or added.
    QTest::newRow("three decimals stay") << "12,345"
                                         << "12,345";
    QTest::newRow("negative") << "-40"
                              << "-40,00";
    // A minus is accepted only in front. Text that is not a number becomes "0,00", unlike a blank
    // field below, which stays empty.
    QTest::newRow("minus inside") << "1-2"
                                  << "0,00";
    QTest::newRow("two commas") << "1,2,3"
                                << "0,00";
    // An empty field is not turned into zero, so a line left blank remains blank on the form.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("blanks around") << " 7 "
                                   << "7,00";
    QTest::newRow("percentage") << "1,5"
                                << "1,50";
}

void TestDocumentAmounts::normalization() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QCOMPARE(DocumentAmounts::normalizeField(typed), left);
}

void TestDocumentAmounts::istat_data() {
    using R = DocumentAmounts::IstatResult;
    QTest::addColumn<QString>("rent");
    QTest::addColumn<QString>("percent");
    // The status is cast to int here and in the test, so a plain int column serves and a mismatch
    // is printed as two numbers.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("adjustment");
    // The adjustment is rent times percent divided by 100: 1000 x 1,5 / 100 = 15,00.
    QTest::newRow("1000 at 1,5") << "1000"
                                 << "1,5" << int(R::Ok) << "15,00";
    QTest::newRow("650 at 1,5") << "650,00"
                                << "1,50" << int(R::Ok) << "9,75";
    // The exact result 2,675 is a half cent and goes up to 2,68. A binary double holds 2.675
    // slightly too low and would give 2,67, so this row depends on decimal arithmetic.
    QTest::newRow("rounded half away") << "2,675"
                                       << "100" << int(R::Ok) << "2,68";
    // 333,33 x 1,7 / 100 = 5,66661, rounded to 5,67 only at the end.
    QTest::newRow("rounded to cents") << "333,33"
                                      << "1,7" << int(R::Ok) << "5,67";
    QTest::newRow("negative percent") << "1000"
                                      << "-0,5" << int(R::Ok) << "-5,00";
    // With both fields missing the percentage is the one reported, so it is tested before the
    // rent. A field with only a blank counts as missing.
    QTest::newRow("no percent, no rent") << ""
                                         << " " << int(R::MissingPercent) << "";
    QTest::newRow("no rent") << ""
                             << "1,5" << int(R::MissingRent) << "";
    QTest::newRow("rent not a number") << "1-2"
                                       << "1,5" << int(R::UnreadableRent) << "";
    QTest::newRow("percent not a number") << "100"
                                          << "1,,5" << int(R::UnreadablePercent) << "";
}

void TestDocumentAmounts::istat() {
    QFETCH(QString, rent);
    QFETCH(QString, percent);
    QFETCH(int, status);
    QFETCH(QString, adjustment);
    const DocumentAmounts::IstatResult r = DocumentAmounts::istatAdjustment(rent, percent);
    QCOMPARE(int(r.status), status);
    // Checked for failures too: the adjustment must then be empty, not zero.
    QCOMPARE(r.adjustment, adjustment);
}

void TestDocumentAmounts::totals_data() {
    QTest::addColumn<QStringList>("lines"); // eight line amounts, then the adjustment
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("withoutIstat");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("cents");
    QTest::addColumn<int>("unreadable");
    // Makes the nine texts of a row: eight line amounts, those not given left empty, then the
    // adjustment at index 8. The set may hold at most eight amounts, since the list is indexed
    // without a check.
    const auto row = [](std::initializer_list<QString> set, const QString &istat) {
        QStringList l(8);
        int i = 0;
        for (const QString &s : set)
            l[i++] = s;
        l << istat;
        return l;
    };
    // 650 + 9,75 = 659,75. The words come from the total with the adjustment, so they say 659 and
    // not 650.
    QTest::newRow("rent with istat") << row({"650"}, "9,75") << "659,75"
                                     << "650,00"
                                     << "SEICENTOCINQUANTANOVE"
                                     << "75" << -1;
    QTest::newRow("two lines") << row({"500", "28,40"}, "") << "528,40"
                               << "528,40"
                               << "CINQUECENTOVENTIOTTO"
                               << "40" << -1;
    QTest::newRow("1000 and 21") << row({"1000", "21"}, "") << "1021,00"
                                 << "1021,00"
                                 << "MILLEVENTUNO"
                                 << "00" << -1;
    QTest::newRow("2021,30") << row({"2021,30"}, "") << "2021,30"
                             << "2021,30"
                             << "DUEMILAVENTUNO"
                             << "30" << -1;
    QTest::newRow("cents only") << row({"0,40"}, "") << "0,40"
                                << "0,40"
                                << "ZERO"
                                << "40" << -1;
    QTest::newRow("0,99") << row({"", "", "0,99"}, "") << "0,99"
                          << "0,99"
                          << "ZERO"
                          << "99" << -1;
    QTest::newRow("all empty") << row({}, "") << "0,00"
                               << "0,00"
                               << "ZERO"
                               << "00" << -1;
    // The lines are added with all their decimals and the sum is rounded once: 12,345 + 0,001 =
    // 12,346, hence 12,35. Cutting each line to cents first would give 12,34.
    QTest::newRow("three decimals count") << row({"12,345", "0,001"}, "") << "12,35"
                                          << "12,35"
                                          << "DODICI"
                                          << "35" << -1;
    QTest::newRow("2,675 rounds up") << row({"2,675"}, "") << "2,68"
                                     << "2,68"
                                     << "DUE"
                                     << "68" << -1;
    QTest::newRow("0,1 and 0,2") << row({"0,1", "0,2"}, "") << "0,30"
                                 << "0,30"
                                 << "ZERO"
                                 << "30" << -1;
    // The sign goes into the words as a minus and a blank, and the cents carry no sign.
    QTest::newRow("negative stays exact") << row({"-80"}, "") << "-80,00"
                                          << "-80,00"
                                          << "- OTTANTA"
                                          << "00" << -1;
    // Shows that no line is skipped: 1 to 8 add up to 36, and the adjustment brings the total to
    // 36,50.
    QTest::newRow("all eight lines") << row({"1", "2", "3", "4", "5", "6", "7", "8"}, "0,50") << "36,50"
                                     << "36,00"
                                     << "TRENTASEI"
                                     << "50" << -1;
    QTest::newRow("line 3 unreadable") << row({"10", "", "1-2", "x"}, "") << ""
                                       << ""
                                       << ""
                                       << "" << 2;
    // Index 8, one past the last line, stands for the adjustment. In the rows that succeed the
    // value is -1.
    QTest::newRow("istat unreadable") << row({"10"}, "1,2,3") << ""
                                      << ""
                                      << ""
                                      << "" << 8;
}

void TestDocumentAmounts::totals() {
    QFETCH(QStringList, lines);
    QFETCH(QString, total);
    QFETCH(QString, withoutIstat);
    QFETCH(QString, words);
    QFETCH(QString, cents);
    QFETCH(int, unreadable);
    std::array<QString, 8> l;
    for (int i = 0; i < 8; ++i)
        l[size_t(i)] = lines[i];
    const DocumentAmounts::Totals t = DocumentAmounts::compute(l, lines[8]);
    // Compared first because QCOMPARE leaves the test at the first mismatch: an amount refused by
    // mistake is then reported by its index, not as an empty total.
    QCOMPARE(t.unreadable, unreadable);
    QCOMPARE(t.total, total);
    QCOMPARE(t.totalWithoutIstat, withoutIstat);
    QCOMPARE(t.words, words);
    QCOMPARE(t.cents, cents);
}

void TestDocumentAmounts::words_data() {
    QTest::addColumn<qint64>("euros");
    QTest::addColumn<QString>("words");
    // The cast is needed: Qt Test wants the exact type of the column, and a plain 0 is an int.
    QTest::newRow("0") << qint64(0) << "ZERO";
    QTest::newRow("1") << qint64(1) << "UNO";
    QTest::newRow("21") << qint64(21) << "VENTUNO";
    QTest::newRow("23") << qint64(23) << "VENTITRE";
    QTest::newRow("28") << qint64(28) << "VENTIOTTO";
    // After CENTO the vowel is kept, giving CENTOUNO, while 21 above joins into VENTUNO.
    QTest::newRow("101") << qint64(101) << "CENTOUNO";
    QTest::newRow("108") << qint64(108) << "CENTOOTTO";
    QTest::newRow("111") << qint64(111) << "CENTOUNDICI";
    QTest::newRow("180") << qint64(180) << "CENTOOTTANTA";
    // One thousand is MILLE without a number before it. From two on the count is followed by MILA,
    // as in DUEMILAVENTUNO.
    QTest::newRow("1000") << qint64(1000) << "MILLE";
    QTest::newRow("1001") << qint64(1001) << "MILLEUNO";
    QTest::newRow("2021") << qint64(2021) << "DUEMILAVENTUNO";
    QTest::newRow("21000") << qint64(21000) << "VENTUNOMILA";
    QTest::newRow("1000000") << qint64(1000000) << "UNMILIONE";
    // Each group of three digits is written by itself and joined without blanks: 1 | 001 | 001
    // gives UNMILIONE, MILLE, UNO.
    QTest::newRow("1001001") << qint64(1001001) << "UNMILIONEMILLEUNO";
    QTest::newRow("1250000") << qint64(1250000) << "UNMILIONEDUECENTOCINQUANTAMILA";
    QTest::newRow("2000000") << qint64(2000000) << "DUEMILIONI";
    QTest::newRow("1000000000") << qint64(1000000000) << "UNMILIARDO";
    QTest::newRow("2000000000") << qint64(2000000000) << "DUEMILIARDI";
    // Covers the four groups at once: 1 | 234 | 567 | 890, each with its own word for billions,
    // millions or thousands.
    QTest::newRow("1234567890")
        << qint64(1234567890)
        << "UNMILIARDODUECENTOTRENTAQUATTROMILIONICINQUECENTOSESSANTASETTEMILAOTTOCENTONOVANTA";
    QTest::newRow("-80") << qint64(-80) << "- OTTANTA";
    // Only the last twelve digits are written. 5000000000021 ends in 000000000021, so the leading
    // 5 disappears and VENTUNO is left.
    QTest::newRow("beyond twelve digits") << qint64(5000000000021) << "VENTUNO";
}

void TestDocumentAmounts::words() {
    QFETCH(qint64, euros);
    QFETCH(QString, words);
    QCOMPARE(DocumentAmounts::amountInWords(euros), words);
}

QTEST_GUILESS_MAIN(TestDocumentAmounts)
#include "tst_documentamounts.moc"

/*
 * Pins down which texts DateText takes as a date, two-digit day and month and four-digit year
 * between slashes naming a day that exists, and which it takes as a year. Rows from parses_data()
 * go through isValid(), and the valid ones also through parse() and format(), which must give back
 * the same text.
 */
#include "common/datetext.h"

#include <QTest>

class TestDateText : public QObject {
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void years();
};

void TestDateText::parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "12/12/2026" << true;
    QTest::newRow("leap day") << "29/02/2024" << true;
    QTest::newRow("no leap") << "29/02/2023" << false;
    QTest::newRow("31 feb") << "31/02/2024" << false;
    QTest::newRow("short day") << "1/02/2024" << false;
    QTest::newRow("two-digit year") << "01/02/24" << false;
    QTest::newRow("dashes") << "01-02-2024" << false;
    QTest::newRow("month 13") << "01/13/2024" << false;
    QTest::newRow("letters") << "ab/cd/efgh" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDateText::parses() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(DateText::isValid(text), valid);
    // The parse result is dereferenced, so this runs just for rows that hold a date.
    if (valid)
        QCOMPARE(DateText::format(*DateText::parse(text)), text);
}

void TestDateText::years() {
    QVERIFY(DateText::isYear(u"2026"));
    QVERIFY(!DateText::isYear(u"026"));
    QVERIFY(!DateText::isYear(u"20a6"));
    QVERIFY(!DateText::isYear(u" 2026"));
    QVERIFY(!DateText::isYear(u"20266"));
}

QTEST_APPLESS_MAIN(TestDateText)
#include "tst_datetext.moc"

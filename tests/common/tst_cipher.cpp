/*
 * Checks that text survives encrypt followed by decrypt, and that both calls report refused input
 * through an empty optional. roundTrips runs once for each row that roundTrips_data adds, while
 * the other slot uses fixed inputs.
 */
#include "common/cipher.h"

#include <QTest>

class TestCipher : public QObject {
    Q_OBJECT
private slots:
    void roundTrips_data();
    void roundTrips();
    void rejectsBadHexAndForeignText();
};

void TestCipher::roundTrips_data() {
    QTest::addColumn<QString>("clear");
    QTest::newRow("empty") << QString();
    QTest::newRow("first access") << QStringLiteral("GIRASOLEBIANCO");
    QTest::newRow("accented") << QStringLiteral("CITTÀ€");
    QTest::newRow("long") << QString(300, u'X');
}

void TestCipher::roundTrips() {
    QFETCH(QString, clear);
    const auto hex = Cipher::encrypt(clear);
    // QVERIFY returns from the test on failure, so hex holds a value wherever it is dereferenced
    // below.
    QVERIFY(hex);
    // The six characters of CITTÀ€ must give 12 digits, so accents and the euro sign take one byte
    // each.
    QCOMPARE(hex->size(), clear.size() * 2);
    for (QChar c : *hex)
        QVERIFY(QStringLiteral("0123456789ABCDEF").contains(c));
    QCOMPARE(Cipher::decrypt(*hex), std::optional<QString>(clear));
    QCOMPARE(Cipher::decrypt(hex->toLower()), std::optional<QString>(clear));
    QCOMPARE(Cipher::decrypt(*hex + u'7'), std::optional<QString>(clear)); // odd last digit ignored
}

void TestCipher::rejectsBadHexAndForeignText() {
    QVERIFY(!Cipher::decrypt(u"A1ZZ"));
    QVERIFY(!Cipher::encrypt(u"pass\u03C9"));
    // Same letters, different cipher text: the running key depends on what came before.
    const QString hex = *Cipher::encrypt(u"AA");
    QVERIFY(hex.left(2) != hex.mid(2, 2));
}

QTEST_APPLESS_MAIN(TestCipher)
#include "tst_cipher.moc"

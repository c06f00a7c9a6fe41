/*
 * Checks the conversion between Windows-1252 bytes and QString, and the text helpers, whose case
 * rules change ASCII letters only.
 */
#include "common/cp1252.h"
#include "common/text.h"

#include <QTest>

class TestTextCodec : public QObject {
    Q_OBJECT
private slots:
    void roundTripsEveryByte();
    void replacesForeignCharacters();
    void textRules();
};

void TestTextCodec::roundTripsEveryByte() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString decoded = Cp1252::decode(all);
    // One character for each byte, even for the five that Windows-1252 leaves undefined; they must
    // survive the way back too.
    QCOMPARE(decoded.size(), 256);
    QCOMPARE(decoded.at(0x80), QChar(0x20AC)); // euro
    QCOMPARE(decoded.at(0xE0), QChar(0xE0));   // à
    QCOMPARE(decoded.at(0x92), QChar(0x2019)); // right single quote
    bool ok = false;
    QCOMPARE(Cp1252::encode(decoded, &ok), all);
    QVERIFY(ok);
}

void TestTextCodec::replacesForeignCharacters() {
    bool ok = true;
    // Each foreign character gives one question mark, the emoji included although it is two UTF-16
    // units. The flag starts as true so that a call that leaves it alone would fail.
    QCOMPARE(Cp1252::encode(QStringLiteral("aω😀b"), &ok), QByteArray("a??b"));
    QVERIFY(!ok);
    QVERIFY(!Cp1252::canEncode(QStringLiteral("ω")));
    QVERIFY(Cp1252::canEncode(QStringLiteral("Perché € œ")));
}

void TestTextCodec::textRules() {
    QCOMPARE(Text::trim(QStringLiteral("\x01\t  Rossi \r\n")), QStringLiteral("Rossi"));
    QCOMPARE(Text::trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0")); // only <= U+0020
    QCOMPARE(Text::upperAscii(QStringLiteral("girasolebianco è")), QStringLiteral("GIRASOLEBIANCO è"));
    QCOMPARE(Text::lowerAscii(QStringLiteral("ROSSI À")), QStringLiteral("rossi À"));
    QVERIFY(Text::containsFolded(QStringLiteral("Via ROMA 1"), QStringLiteral("roma")));
    // Folding stops at ASCII, so À and à stay different.
    QVERIFY(!Text::containsFolded(QStringLiteral("CITTÀ"), QStringLiteral("città")));
    QVERIFY(Text::isDigits(u"0123"));
    // An empty text does not count as digits.
    QVERIFY(!Text::isDigits(u""));
    QVERIFY(!Text::isDigits(u"12a"));
}

QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"

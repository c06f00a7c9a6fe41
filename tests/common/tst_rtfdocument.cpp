/*
 * Checks how letters are built and saved as RTF. Rtf::escapeValue() makes inserted data harmless
 * to the syntax, while Rtf::fixedText() leaves the syntax of the template alone and converts just
 * its letters. Rtf::Document uses both: addSegment() fills the marked fields through a lookup
 * function, addText() adds plain template text, and bytes() joins the segments. The last two tests
 * cover save(), which must replace a file completely or leave it as it was.
 */
#include "common/rtfdocument.h"
#include "support/filesizelimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Puts a name between the white square brackets that mark a field. Braces cannot serve here, since
// RTF uses them for its groups.
QString field(const char *name) {
    return QChar(0x27E6) + QLatin1String(name) + QChar(0x27E7);
}
} // namespace

class TestRtfDocument : public QObject {
    Q_OBJECT
private slots:
    void escapesValues_data();
    void escapesValues();
    void fixedTextAsWritten_data();
    void fixedTextAsWritten();
    void segmentsJoinWithNothingBetween();
    void saveReplacesTheWholeFile();
    void failedSaveKeepsThePreviousFile();
};

void TestRtfDocument::escapesValues_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("braces") << QStringLiteral("Edil {Nord}") << QByteArray("Edil \\{Nord\\}");
    QTest::newRow("backslash") << QStringLiteral("C:\\casa") << QByteArray("C:\\\\casa");
    // The byte E0 is à. Values hold such letters as raw bytes, where fixed text writes them as
    // escapes.
    QTest::newRow("Windows-1252 letter stays one byte") << QStringLiteral("Città") << QByteArray("Citt\xE0");
    QTest::newRow("euro sign stays one byte") << QStringLiteral("€ 5") << QByteArray("\x80 5");
    // Ł is 321 and ź is 378, each followed by the ? that older readers show instead. ó exists in
    // Windows-1252 and stays one byte. The literal is split because the d after \xF3 would be read
    // as another hex digit.
    QTest::newRow("outside Windows-1252") << QStringLiteral("Łódź")
                                          << QByteArray("\\u321?\xF3"
                                                        "d\\u378?");
    // RTF takes the number as a signed 16-bit value: 0xFF21 is 65313, and 65313 - 65536 = -223.
    QTest::newRow("above 32767 is negative") << QString(QChar(0xFF21)) << QByteArray("\\u-223?");
    // Each character is replaced on its own, so CR LF leaves two blanks.
    QTest::newRow("tab and line breaks become blanks") << QStringLiteral("a\tb\r\nc") << QByteArray("a b  c");
    // The brackets are U+27E6 and U+27E7, or 10214 and 10215, so a value that holds them cannot
    // form a field.
    QTest::newRow("document marks are not syntax") << field("x") << QByteArray("\\u10214?x\\u10215?");
}

void TestRtfDocument::escapesValues() {
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Rtf::escapeValue(value), bytes);
}

// The templates hold their wording as typed; the file holds what the RTF reader expects:
// the escape of the Windows-1252 byte, as the fixed text always wrote it.
void TestRtfDocument::fixedTextAsWritten_data() {
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QByteArray>("bytes");
    // Braces and backslashes pass unchanged here, the opposite of escapeValue(), because in fixed
    // text they are the formatting itself.
    QTest::newRow("RTF syntax stays")
        << QStringLiteral("\\par \\b0\\f1 {x}") << QByteArray("\\par \\b0\\f1 {x}");
    QTest::newRow("accented letters")
        << QStringLiteral("è dovrà È ¹²") << QByteArray("\\'e8 dovr\\'e0 \\'c8 \\'b9\\'b2");
    QTest::newRow("euro and typographic apostrophe")
        << QStringLiteral("€ 5, l’unità") << QByteArray("\\'80 5, l\\'92unit\\'e0");
    // The second character lies above U+FFFF and is written as its two surrogates: 0xD834 - 65536
    // = -10188 and 0xDD1E - 65536 = -8930.
    QTest::newRow("outside Windows-1252, never a lost character")
        << QStringLiteral("☃\U0001D11E") << QByteArray("\\u9731?\\u-10188?\\u-8930?");
}

void TestRtfDocument::fixedTextAsWritten() {
    QFETCH(QString, fixed);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Rtf::fixedText(fixed), bytes);
    // A segment writes its fixed text so, around the values it escapes.
    Rtf::Document doc;
    // The same letter takes both routes: è from the lookup becomes the raw byte E8, while è in the
    // fixed text around it becomes an escape. The {x} in the first row is no field and stays as
    // text.
    doc.addSegment(fixed + field("v") + fixed, [](const QString &) { return QStringLiteral("è"); });
    QCOMPARE(doc.bytes(), bytes + "\xE8" + bytes);
}

void TestRtfDocument::segmentsJoinWithNothingBetween() {
    Rtf::Document doc;
    doc.addText(u"{\\rtf1\\ansi");
    // Values are trimmed; a value never reads as a field name again.
    doc.addSegment(QStringLiteral("\\par ") + field("txtComune") + QStringLiteral(" (") + field("txtProv") +
                       QStringLiteral(")"),
                   [](const QString &name) {
                       // This value tries everything at once: outer blanks are trimmed, the line
                       // feed becomes a blank, the brace is escaped and the marked name is written
                       // as characters, not looked up again.
                       return name == QLatin1String("txtComune")
                                  ? QStringLiteral("  Roma\n} ") + field("txtComune")
                                  : QStringLiteral(" rm");
                   });
    doc.addText(u"\\par }");
    // Each add call makes one segment, however many fields it holds.
    QCOMPARE(doc.segments().size(), 3);
    QCOMPARE(doc.bytes(), QByteArray("{\\rtf1\\ansi\\par Roma \\} \\u10214?txtComune\\u10215? (rm)\\par }"));
    // Line breaks between segments would be easy to miss in a viewer, since RTF readers ignore
    // them.
    QVERIFY(!doc.bytes().contains('\r'));
    QVERIFY(!doc.bytes().contains('\n'));
}

void TestRtfDocument::saveReplacesTheWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lettera.rtf"));
    Rtf::Document first;
    // The first text is longer on purpose: writing over it in place would leave its tail after the
    // second letter.
    first.addText(u"{\\rtf1 a much longer first letter}");
    QVERIFY(first.save(path));
    Rtf::Document second;
    second.addText(u"{\\rtf1 ");
    second.addText(u"b}");
    QVERIFY(second.save(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("{\\rtf1 b}"));
}

void TestRtfDocument::failedSaveKeepsThePreviousFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lettera.rtf"));
    Rtf::Document old;
    old.addText(u"{\\rtf1 old}");
    QVERIFY(old.save(path));

    // A disk that fills after a few bytes: the later segments cannot be written.
    Rtf::Document big;
    // 64 pieces of 1024 characters make 65536 bytes, well past the limit of 4096 set below, so the
    // failure comes partway through the writing.
    for (int i = 0; i < 64; ++i)
        big.addText(QString(1024, QChar(u'x')));
    QString error;
    {
        // The limit lasts for this block, so the checks after it run under normal conditions.
        FileSizeLimit limit(4096);
        QVERIFY(!big.save(path, &error));
    }
    QVERIFY(!error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old letter must still be whole, so the new content may not touch it until all of it has
    // been written.
    QCOMPARE(f.readAll(), QByteArray("{\\rtf1 old}"));
    // A failed save must not leave a half-written temporary file in the user's folder either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Lettera.rtf")});

    // A folder that does not exist.
    QVERIFY(!old.save(dir.filePath(QStringLiteral("missing/Lettera.rtf")), &error));
}

QTEST_APPLESS_MAIN(TestRtfDocument)
#include "tst_rtfdocument.moc"

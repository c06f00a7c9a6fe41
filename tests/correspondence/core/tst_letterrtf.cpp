/*
 * Checks the bytes of the RTF document that rtfDocument makes from a letter and a lookup of field
 * values. Some tests compare fragments of chosen letters, one compares whole documents with golden
 * files, and one runs over the full list of letters to prove that braces balance and that values
 * cannot break the markup. The values come from a Lookup, a function from field name to text, so
 * each test decides what an unfilled field yields: nothing, or a text that carries the field's
 * name.
 */
#include "correspondence/core/letters.h"

#include <QFile>
#include <QHash>
#include <QTest>

using namespace Letters;

class TestLetterRtf : public QObject {
    Q_OBJECT
private slots:
    void untouchedVisitLetter();
    void agreedUpdateWritesTheProvinceBare();
    void goldenLetters_data();
    void goldenLetters();
    void everyLetterIsOneWellFormedLine_data();
    void everyLetterIsOneWellFormedLine();
    void separatorsBetweenNamedLetterSegments();
};

namespace {

// The lambda holds its own copy of the map, so callers may pass a temporary. The fallback serves
// only names that are absent from the map: txtTelUffLoc01 is listed in kFilled with an empty text
// and so stays empty even when namesForTheRest is true, while an unlisted txtX would read
// "v:txtX".
Lookup values(const QHash<QString, QString> &map, bool namesForTheRest = false) {
    return [map, namesForTheRest](const QString &name) {
        return map.value(name, namesForTheRest ? QStringLiteral("v:") + name : QString());
    };
}

// A filled letter: real-looking sender and addressee, every other field its own name.
const QHash<QString, QString> kFilled{
    {"txtLocatore01", "Mario Rossi"},
    {"txtViaDom", "Via Roma 1"},
    {"txtCapLoc01", "00184"},
    {"txtComuneDom", "Roma"},
    {"txtProvDom", "RM"},
    {"txtTelCasaLoc01", "06 1234"},
    {"txtTelUffLoc01", ""},
    {"txtTelCelLoc01", "333 1"},
    {"txtConduttore01", "Anna Bianchi"},
    {"txtViaRes", "Via Po 2"},
    {"txtCapCon01", "20100"},
    {"txtComuneRes", "Città di Castello"},
    {"txtProvRes", "PG"},
    {"txtLuogo", "Roma"},
    {"txtData", "05/03/2024"},
    {"txtDestinatario", "Edil {Nord}"},
    {"txtViaDest", "Via Lago 3"},
    {"txtCapDest", "10100"},
    {"txtComuneDest", "Torino"},
    {"txtProvDest", "TO"},
};

// A file that cannot be opened gives empty bytes, so a missing golden file shows up as a failed
// comparison.
QByteArray readGolden(const QString &name) {
    QFile f(QString::fromLocal8Bit(qgetenv("CASALVO_TEST_DATA")) + QStringLiteral("/golden/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestLetterRtf::untouchedVisitLetter() {
    const QByteArray bytes =
        rtfDocument(*find(u"visita"), values({{"txtLuogo", "Roma"}, {"txtData", "05/03/2024"}})).bytes();
    // The last characters are the sender's empty lines: a space ends each \par control word, and
    // the two further spaces and the parentheses are the fixed text around the empty postcode,
    // town and province. In the raw literal the first closing parenthesis is text and the second
    // ends the string.
    QVERIFY(bytes.startsWith(
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;}{\f1\fnil\fcharset0 Verdana;}{\f2\fnil Tahoma;}}{\colortbl ;\red0\green0\blue0;}\viewkind4\uc1\pard\cf1\f0\fs20 \par \par   ())"));
    QVERIFY(bytes.endsWith(
        R"(\par\par Con l'occasione, porgo cordiali saluti.\par\par \pard\qr\b\f0\par FIRMATO: ______________________\par \cf0\b0\f2\fs16\par })"));
    // Variant V of the place line; an empty addressee keeps its parentheses.
    QVERIFY(bytes.contains(R"(\par \tab\tab\tab\tab\tab\tab\f1 Roma\f0 , \f1 05/03/2024\f0 .)"));
    QVERIFY(bytes.contains(R"(\par \tab\tab\tab\tab\tab\tab   ()\par)"));
    QVERIFY(bytes.contains(R"(sia visitato da \b \b0\par)"));
    QVERIFY(!bytes.contains('\r') && !bytes.contains('\n'));
}

void TestLetterRtf::agreedUpdateWritesTheProvinceBare() {
    const QByteArray bytes = rtfDocument(*find(u"pattuito"), values(kFilled)).bytes();
    QVERIFY(bytes.contains(R"(\par 00184 Roma RM\par)"));
    // An ordinary literal, not a raw one, because \xE0 must become the single byte for à in code
    // page 1252, the one the header declares. The space after it ends the hex escape.
    QVERIFY(bytes.contains("\\par \\tab\\tab\\tab\\tab\\tab\\tab 20100 Citt\xE0 di Castello PG\\par"));
    QVERIFY(!bytes.contains("(RM)"));
    // Variant P: the place line without font changes.
    QVERIFY(bytes.contains(R"(\par \tab\tab\tab\tab\tab\tab Roma, 05/03/2024.\par)"));
    // The same values in another letter do get the parentheses, so leaving them out is particular
    // to pattuito.
    const QByteArray visit = rtfDocument(*find(u"visita"), values(kFilled)).bytes();
    QVERIFY(visit.contains(R"(\par 00184 Roma (RM)\par)"));
}

void TestLetterRtf::goldenLetters_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("tenant letter, variant V") << QStringLiteral("cedolare");
    QTest::newRow("province without parentheses") << QStringLiteral("pattuito");
    QTest::newRow("named addressee, separated segments") << QStringLiteral("difetti");
    QTest::newRow("istat, own closing paragraph") << QStringLiteral("istat");
}

void TestLetterRtf::goldenLetters() {
    QFETCH(QString, key);
    // With true, a field outside kFilled prints its own name, so two fields swapped in a letter
    // change the bytes.
    const QByteArray bytes = rtfDocument(*find(key), values(kFilled, true)).bytes();
    const QString name = QStringLiteral("Lettera_%1.rtf").arg(key);
    // With this variable set the run first rewrites the golden file. The file object closes at the
    // end of the block, before readGolden opens the same path, so the comparison then reads back
    // what was just written.
    if (qEnvironmentVariableIsSet("CASALVO_WRITE_GOLDEN")) {
        QFile f(QString::fromLocal8Bit(qgetenv("CASALVO_TEST_DATA")) + QStringLiteral("/golden/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QCOMPARE(bytes, readGolden(name));
}

void TestLetterRtf::everyLetterIsOneWellFormedLine_data() {
    QTest::addColumn<QString>("key");
    for (const LetterDef &l : letters())
        QTest::newRow(qPrintable(l.key)) << l.key;
}

void TestLetterRtf::everyLetterIsOneWellFormedLine() {
    QFETCH(QString, key);
    const LetterDef &l = *find(key);
    // Braces and backslashes in every value: they must stay text.
    const QByteArray bytes =
        rtfDocument(l, [](const QString &name) { return QStringLiteral("{x\\} ") + name + u'\t'; }).bytes();
    QVERIFY(bytes.startsWith(
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;})"
        R"({\f1\fnil\fcharset0 Verdana;}{\f2\fnil Tahoma;}}{\colortbl ;\red0\green0\blue0;})"));
    QVERIFY(bytes.endsWith(R"(\par \cf0\b0\f2\fs16\par })"));
    QVERIFY(!bytes.contains('\r') && !bytes.contains('\n') && !bytes.contains('\t'));
    int depth = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\') {
            ++i; // an escaped character or the first letter of a control word
            continue;
        }
        depth += bytes[i] == '{' ? 1 : bytes[i] == '}' ? -1 : 0;
        // The opening brace makes depth 1 at the first byte; it may fall back to 0 only at the
        // last byte, so a single group encloses everything.
        QVERIFY2(depth > 0 || i == bytes.size() - 1, "the document closes early");
    }
    QCOMPARE(depth, 0);
    // Every fixed line of the letter's template reaches the file.
    for (const QString &segment : templateSegments(l)) {
        // Character 27E6 opens a field mark. A segment that has one is written with a value in its
        // place, so it cannot be found word for word.
        if (!segment.contains(QChar(0x27E6)))
            QVERIFY2(bytes.contains(Rtf::fixedText(segment)), qPrintable(segment));
    }
    // The test value must also be present in its escaped form; balanced braces alone would not
    // show that it was written.
    QVERIFY(bytes.contains("\\{x\\\\\\} "));
}

void TestLetterRtf::separatorsBetweenNamedLetterSegments() {
    // Listed segments with a \par between each two: an empty defects line sits between two
    // empty separator paragraphs; "DENUNCIA" stands alone between them.
    const QByteArray defects = rtfDocument(*find(u"difetti"), values({})).bytes();
    // No values are given, so the line between the two pairs of \par is the empty field itself.
    QVERIFY(defects.contains(
        R"(si sono verificati i seguenti vizi e difetti:\b\par\par \par\par \b0\f0 La invito)"));
    const QByteArray complaint = rtfDocument(*find(u"esposto"), values({})).bytes();
    QVERIFY(complaint.contains(R"(\b0 ,\b\par\par \pard\qc\b0\f0 DENUNCIA\par\par \pard ai sensi)"));
    QVERIFY(complaint.contains(R"(\par \f0\fs24 __________________________________________\par)"));
    // The two notices to vacate differ only in their words.
    const QByteArray dwelling = rtfDocument(*find(u"abitativo"), values({})).bytes();
    const QByteArray other = rtfDocument(*find(u"nonabitativo"), values({})).bytes();
    QVERIFY(dwelling.contains("ad uso abitativo con codice") &&
            other.contains("ad uso non abitativo con codice"));
    QVERIFY(other.contains("ai sensi degli articoli 29, 59 e 73 della legge 27 luglio 1978"));
}

QTEST_APPLESS_MAIN(TestLetterRtf)
#include "tst_letterrtf.moc"

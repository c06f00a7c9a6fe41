/*
 * Follows F24 data from the archive to the printed page: records are stored and read back as raw
 * bytes, typed amounts are normalised, added and split, and texts are spread over the form's
 * boxes. A slot ending in _data fills a table of rows, and Qt Test runs the slot of the same name
 * once for each row, so a new case is a new row. The tests share no state and can run in any
 * order; what two of them have in common is the group() lookup. Expected values are written out as
 * literals, so a change to the layout or to the geometry tables must be matched here.
 */
#include "common/archivefile.h"
#include "common/recordlayout.h"
#include "taxforms/core/f24amounts.h"
#include "taxforms/core/f24geometry.h"
#include "taxforms/core/f24lists.h"
#include "taxforms/core/f24record.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The F24 model without its windows: the record, the amount rules, the list lines and the
// page geometry with its filling rules.
class TestF24Core : public QObject {
    Q_OBJECT
private slots:
    void recordsFollowOneAnotherInTheFile();
    void leavingAnAmount_data();
    void leavingAnAmount();
    void finalBalance_data();
    void finalBalance();
    void printTakesAmountsAsTheirLeaveRuleWritesThem();
    void amountsSplitIntoEuroAndCents_data();
    void amountsSplitIntoEuroAndCents();
    void groupsFillTheirBoxes_data();
    void groupsFillTheirBoxes();
    void resultLineAndCodeTable();
    void geometryPlacesEveryObjectInsideItsBox();
};

// The file is read back as plain bytes and not through the archive's own functions, so a mistake
// made alike in writing and reading would still show.
void TestF24Core::recordsFollowOneAnotherInTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(kF24ArchiveFile);
    RecordBuffer record(kF24Layout);
    for (int n = 1; n <= 3; ++n) {
        // One buffer serves all three records, so it is emptied before each is filled.
        record.clear();
        QVERIFY(record.setField("cognomeCont", QStringLiteral("ROSSI %1").arg(n)));
        QVERIFY(record.setField("importo01", QStringLiteral("12,50")));
        QVERIFY(record.setField("totale", QStringLiteral("12,50")));
        // The last argument stays 0 while the result counts 1, 2, 3: with 0 the record is
        // appended, and its number, counted from 1, comes back.
        QCOMPARE(Archive::store(path, record.bytes(), 0), std::optional<qint64>(n));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Records lie end to end with no header or separator: 3 * 535 = 1605 bytes, so record n starts
    // at (n - 1) * 535.
    QCOMPARE(bytes.size(), 3 * 535);
    // Record 3 starts at byte 1070; the amounts' length bytes sit at 457 and 519 in it.
    QCOMPARE(bytes.mid(1070 + fieldOffset(kF24Layout, "cognomeCont") + 1, 7), QByteArray("ROSSI 3"));
    // A field is a length byte followed by its text. For importo01 the byte at 457 holds 5, the
    // length of "12,50", and the text itself starts at 458.
    QCOMPARE(int(bytes.at(1070 + 457)), 5);
    QCOMPARE(bytes.mid(1070 + 458, 5), QByteArray("12,50"));
    QCOMPARE(int(bytes.at(1070 + 519)), 5);
    // Every field's control is the editor's own name for it.
    for (const ArchiveField &f : kF24Fields)
        QVERIFY(QString::fromUtf8(f.control.data(), f.control.size()).startsWith(u"txt"));
}

// The rule under test: a readable amount gets exactly two decimals after a comma, halves round up,
// unreadable text turns into zero, and blank text stays empty so that "no amount" and "zero"
// remain distinct.
void TestF24Core::leavingAnAmount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("whole") << "12"
                           << "12,00";
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    QTest::newRow("half a cent rounds up") << "0,005"
                                           << "0,01";
    // As a double, 1.005 is slightly less than 1.005 and would round down to 1,00. The rounding
    // therefore has to work on the decimal digits as typed.
    QTest::newRow("binary would say 1,00") << "1,005"
                                           << "1,01";
    QTest::newRow("comma alone") << ","
                                 << "0,00";
    QTest::newRow("leading comma") << ",5"
                                   << "0,50";
    // Leaving the field replaces unreadable text by 0,00 without a word, whereas balance() and
    // forPrint() report such text as Unreadable.
    QTest::newRow("not a number") << "1,2,3"
                                  << "0,00";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("blanks become empty") << "   "
                                         << "";
    QTest::newRow("twelve euro digits fit") << "123456789012"
                                            << "123456789012,00";
    // Twelve euro digits are the limit. A longer number comes back untouched, without even ",00",
    // and balance() reports it as TooLong.
    QTest::newRow("thirteen are left as typed") << "1234567890123"
                                                << "1234567890123";
}

void TestF24Core::leavingAnAmount() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QCOMPARE(F24Amounts::leave(typed), left);
}

// The field column is the index of the line to blame, 0 or 1, and -1 when there is no problem.
void TestF24Core::finalBalance_data() {
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("total");
    // The enum values travel as int, so the column needs no meta type for the enum.
    const int ok = F24Amounts::Balance::None;
    const int unreadable = F24Amounts::Balance::Unreadable;
    const int tooLong = F24Amounts::Balance::TooLong;
    QTest::newRow("one line") << "10,10"
                              << "" << ok << -1 << "10,10";
    QTest::newRow("no lines") << ""
                              << "" << ok << -1 << "0,00";
    // Each line is rounded before the sum: 1,005 becomes 1,01 twice, which gives 2,02. Adding
    // first and rounding after would give 2,01.
    QTest::newRow("sum of the lines as they read") << "1,005"
                                                   << "1,005" << ok << -1 << "2,02";
    QTest::newRow("not yet left") << "1250"
                                  << "0,5" << ok << -1 << "1250,50";
    // A point between thousands is not accepted, so the first line (field 0) is refused rather
    // than read as some other amount.
    QTest::newRow("imported with a point") << "1.250,00"
                                           << "3" << unreadable << 0 << "";
    QTest::newRow("second line unreadable") << "3"
                                            << "abc" << unreadable << 1 << "";
    QTest::newRow("line too long") << "1"
                                   << "1234567890123" << tooLong << 1 << "";
    // Each line fits by itself, but the sum 1000000000000 has thirteen euro digits. With neither
    // line at fault, the problem is put on field 0.
    QTest::newRow("total too long") << "999999999999"
                                    << "1" << tooLong << 0 << "";
}

void TestF24Core::finalBalance() {
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(int, problem);
    QFETCH(int, field);
    QFETCH(QString, total);
    const F24Amounts::Balance b = F24Amounts::balance(line1, line2);
    QCOMPARE(int(b.problem), problem);
    QCOMPARE(b.field, field);
    // Failing rows are judged by problem and field alone; their empty total column is not
    // compared.
    if (b.ok()) {
        QCOMPARE(b.total, total);
        QCOMPARE(b.line1, F24Amounts::leave(line1));
        QCOMPARE(b.line2, F24Amounts::leave(line2));
    }
}

void TestF24Core::printTakesAmountsAsTheirLeaveRuleWritesThem() {
    // A total typed by hand prints as typed (normalised); nothing is computed for print.
    F24Amounts::Balance b = F24Amounts::forPrint(u"1250", u"120,5", u"7");
    QVERIFY(b.ok());
    QCOMPARE(b.line1, QStringLiteral("1250,00"));
    QCOMPARE(b.line2, QStringLiteral("120,50"));
    // The two lines add up to 1370,50, yet the total stays the 7 that was passed in, which shows
    // that no sum is made.
    QCOMPARE(b.total, QStringLiteral("7,00"));
    b = F24Amounts::forPrint(u"", u"", u"x");
    QCOMPARE(b.problem, F24Amounts::Balance::Unreadable);
    QCOMPARE(b.field, 2);
}

void TestF24Core::amountsSplitIntoEuroAndCents_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QString>("cents");
    QTest::newRow("amount") << "1234,56"
                            << "1234"
                            << "56";
    QTest::newRow("zero") << "0,00"
                          << "0"
                          << "00";
    // An empty amount has no euro text but two blanks for the cents, so the cents part is two
    // characters wide in this row as in the others.
    QTest::newRow("empty") << ""
                           << ""
                           << "  ";
    QTest::newRow("twelve euro digits") << "123456789012,34"
                                        << "123456789012"
                                        << "34";
}

void TestF24Core::amountsSplitIntoEuroAndCents() {
    QFETCH(QString, amount);
    QFETCH(QString, euro);
    QFETCH(QString, cents);
    const F24Amounts::FormAmount f = F24Amounts::split(amount);
    QCOMPARE(f.euro, euro);
    QCOMPARE(f.cents, cents);
}

namespace {

// Finds a group by its exact name, letter case included, and returns a reference into the geometry
// table. An unknown name ends the whole test program through qFatal, which does not return, so no
// value is needed after it.
const FormGeometry::Group &group(const char *name) {
    for (const FormGeometry::Group &g : F24Geometry::kGroups) {
        if (qstrcmp(g.name, name) == 0)
            return g;
    }
    qFatal("no group %s", name);
}

} // namespace

void TestF24Core::groupsFillTheirBoxes_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QStringList>("texts");
    const QString none;
    QTest::newRow("date") << "txtData"
                          << "05/03/2024" << none << QStringList{"0", "5", "0", "3", "2", "0", "2", "4"};
    // The boxes take fixed positions of the text, 0, 1, 3, 4, 6, 7, 8 and 9, and skip the places
    // where the slashes of dd/mm/yyyy stand. In "5/3/2024" these positions give 5, /, /, 2, 2 and
    // 4, then nothing for the last two boxes.
    QTest::newRow("date typed short")
        << "txtData"
        << "5/3/2024" << none << QStringList{"5", "/", "/", "2", "2", "4", "", ""};
    QStringList vat = QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"};
    vat << ""
        << ""
        << ""
        << ""
        << "";
    // Outer blanks go before the characters are dealt out, so the first digit lands in the first
    // box. Boxes beyond the text get an empty string, and the result still has 16 entries.
    QTest::newRow("VAT number fills 11 of 16") << "txtCodFiscCont"
                                               << " 12345678901 " << none << vat;
    QStringList cut;
    for (const QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQ"))
        cut << QString(c);
    // The group has 17 boxes and the text 19 characters: A to Q are placed, R and S are dropped
    // without an error.
    QTest::newRow("characters past the last box") << "txtElementiA_"
                                                  << "ABCDEFGHIJKLMNOPQRS" << none << cut;
    // A group with a single object takes the whole text, trimmed at the ends and with its inner
    // blanks kept.
    QTest::newRow("whole text") << "txtCognomeCont"
                                << "  ROSSI & C. " << none << QStringList{"ROSSI & C."};
    QTest::newRow("euro part") << "txtImporto01"
                               << "1234,56" << none << QStringList{"1234"};
    // The tail is added after the euro part: "1234" and " " give "1234 ".
    QTest::newRow("euro part for the PDF") << "txtImporto01"
                                           << "1234,56"
                                           << " " << QStringList{"1234 "};
    // With no euro part the tail is left out too, so the object stays empty and does not hold a
    // lone blank.
    QTest::newRow("empty euro part") << "txtTotale"
                                     << ""
                                     << " " << QStringList{""};
    QTest::newRow("cents") << "txtCentA_"
                           << "1234,56" << none << QStringList{"5", "6"};
    QTest::newRow("zero cents") << "txtCentTot_"
                                << "0,00" << none << QStringList{"0", "0"};
    // split() gives two blanks for the cents of an empty amount, but the boxes are expected empty.
    QTest::newRow("empty cents") << "txtCentB_"
                                 << "" << none << QStringList{"", ""};
}

void TestF24Core::groupsFillTheirBoxes() {
    QFETCH(QString, group);
    QFETCH(QString, source);
    QFETCH(QString, tail);
    QFETCH(QStringList, texts);
    // The leading :: is needed because the fetched QString named group hides the function. The
    // temporary byte array lives until the call is over, so the pointer into it stays valid.
    QCOMPARE(FormGeometry::fill(::group(group.toUtf8().constData()), source, tail), texts);
}

void TestF24Core::resultLineAndCodeTable() {
    RecordBuffer record(kF24Layout);
    record.setField("cognomeCont", u"ROSSI");
    record.setField("nomeCont", u"MARIO");
    record.setField("codFiscCont", u"RSSMRA70A01H501U");
    record.setField("annoRif01", u"2024");
    record.setField("data", u"05/03/2024");
    record.setField("totale", u"1234,56");
    // The columns have fixed widths: the co-obligor's code was not set, and blanks fill its place
    // so that the columns after it still line up.
    QCOMPARE(F24Lists::resultLine(record),
             QStringLiteral("ROSSI MARIO                          C.F. RSSMRA70A01H501U  C.F. Coobbligato: "
                            "                  Anno rif. 2024  Data: 05/03/2024  Tot. € 1234,56"));

    const QStringList lines = F24Lists::taxCodeLines();
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.at(1), QStringLiteral("1501  -  Imposta di Registro per annualità successive"));
    QCOMPARE(lines.last().left(4), QStringLiteral("A138"));
    QCOMPARE(F24Lists::codeOfLine(lines.at(1)), QStringLiteral("1501"));
    // The outer blanks are dropped and the "f24_" prefix becomes "txt" with a capital after it, so
    // the source name "f24_codice02" leads to the control txtCodice02.
    QCOMPARE(F24Lists::codeTarget(QStringLiteral(" f24_codice02 ")), QStringLiteral("txtCodice02"));
    QCOMPARE(F24Lists::codeTarget(QStringLiteral("f24_codice01")), QStringLiteral("txtCodice01"));
    // A name without a code field gives an empty string, so a caller has to test for that before
    // looking up a control.
    QCOMPARE(F24Lists::codeTarget(QStringLiteral("f24")), QString());
}

// Goes through the whole page table, then checks a few names and positions as fixed points, since
// a table could agree with itself and still lie in the wrong place on the form.
void TestF24Core::geometryPlacesEveryObjectInsideItsBox() {
    const FormGeometry::Page &page = F24Geometry::kPage;
    QCOMPARE(FormGeometry::objectCount(page), 112);
    QSet<QString> names;
    // An A4 sheet, so the geometry is in millimetres with its origin at the top left.
    const QRectF sheet(0, 0, 210, 297);
    for (const FormGeometry::Group &g : page.groups) {
        const QRectF frame = FormGeometry::frameRect(g);
        const QList<double> dividers = FormGeometry::dividers(g);
        // A group of n boxes has n - 1 dividers, and none when it has one object. The indexes k -
        // 1 and k used below rely on this.
        QCOMPARE(dividers.size(), g.count - 1);
        bool inSection = false;
        for (const FormGeometry::Section &s : page.sections)
            inSection = inSection || QRectF(s.left, s.top, s.width, s.height).contains(frame);
        QVERIFY2(inSection, g.name);
        for (int k = 0; k < g.count; ++k) {
            const QString name = FormGeometry::objectName(g, k);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            const QRectF r = FormGeometry::objectRect(g, k);
            QVERIFY(sheet.contains(r));
            QVERIFY2(frame.contains(r), qPrintable(name));
            // Between the dividers on its sides, by the centre: the character is centred in
            // its object, whose centre is the box's.
            const double left = k == 0 ? frame.left() : dividers.at(k - 1);
            const double right = k == g.count - 1 ? frame.right() : dividers.at(k);
            // The centre must keep more than 1 mm from the line on either side; at the ends of the
            // group the frame's edge takes the place of a divider.
            QVERIFY2(left < r.center().x() - 1.0 && r.center().x() + 1.0 < right, qPrintable(name));
        }
    }
    // Box numbers have two digits and start at 1, so the last of the 16 tax code boxes is
    // txtCodFiscCont16.
    for (const char *name : {"txtDelegato", "txtCodFiscCont16", "txtDataNasc08", "txtElementiA_17",
                             "txtElementiB_01", "txtCentA_02", "txtCentTot_01", "txtData08", "txtTipo02"})
        QVERIFY2(names.contains(QString::fromLatin1(name)), name);

    // The first boxes where the form measures them.
    struct Expected {
        const char *group;
        // Left, top, width and height of the first object, in millimetres.
        QRectF first;
        // The step from one box's left edge to the next: the second tax code box starts at 40.9 +
        // 5.1 = 46.0. It is 0 for a group of one object.
        double pitch;
    };
    const QList<Expected> expected{
        {"txtCodFiscCont", {40.9, 37.6, 4.0, 4.8}, 5.1}, {"txtDataNasc", {41.0, 55.8, 4.0, 4.2}, 5.1},
        {"txtElementiB_", {20.8, 114.6, 4.0, 4.2}, 5.1}, {"txtImporto01", {146.0, 111.0, 51.6, 3.2}, 0},
        {"txtCentTot_", {198.0, 246.0, 2.6, 3.2}, 2.4},  {"txtData", {10.6, 270.4, 4.0, 4.2}, 5.1},
    };
    for (const Expected &e : expected) {
        const FormGeometry::Group &g = group(e.group);
        QCOMPARE(FormGeometry::objectRect(g, 0), e.first);
        QCOMPARE(g.pitch, e.pitch);
    }
}

// Runs without a GUI application, so a test added here cannot use widgets or pixmaps. The moc file
// below has to be included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestF24Core)
#include "tst_f24core.moc"

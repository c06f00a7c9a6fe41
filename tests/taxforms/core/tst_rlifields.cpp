/*
 * Checks the RLI field table against fixed totals and byte offsets, then checks the two copies
 * that it drives. fromEditor() asks callbacks for the text or tick of a control, and toEditor()
 * hands values to callbacks, so lambdas over a set and hashes serve as the editor and no window is
 * needed. The controls' names tie everything together: Rli::indexOf() turns a name into a table
 * position, which is also the field's index in a RecordBuffer. Adding or resizing a field moves
 * the totals and the offsets after it, and these must be changed together.
 */
#include "common/recordlayout.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlirecord.h"

#include <QHash>
#include <QSet>
#include <QTest>

// The RLI field table: the record it lays out and the editor and print facts it carries;
// the two copies between a record and the editor's controls.
class TestRliFields : public QObject {
    Q_OBJECT
private slots:
    void countsComeOutOfTheTable();
    void offsets_data();
    void offsets();
    void sectionsHoldEveryFieldOnce();
    void printObjectsPerPage();
    void editorToRecord_data();
    void editorToRecord();
    void recordToEditorFlags_data();
    void recordToEditorFlags();
};

// One pass over the table gathers the tallies, which are compared afterwards. Texts and flags
// split the table between them: 219 + 48 = 267.
void TestRliFields::countsComeOutOfTheTable() {
    const QList<Rli::FieldDef> &all = Rli::fields();
    QCOMPARE(all.size(), 267);
    int text = 0, flags = 0, upper = 0, digits = 0, yellow = 0;
    QSet<QString> controls, standing;
    for (const Rli::FieldDef &f : all) {
        f.flag ? ++flags : ++text;
        upper += f.upper;
        digits += f.digits;
        yellow += f.hasHighlight();
        // A field may force upper case or accept digits, not both.
        QVERIFY2(!(f.upper && f.digits), qPrintable(f.name));
        QVERIFY2(f.control.startsWith(f.flag ? u"chk" : u"txt"), qPrintable(f.control));
        // A flag is stored as "Sì" or "No", so two characters are enough for it.
        if (f.flag)
            QCOMPARE(f.width, 2);
        if (!f.standingFrame.isEmpty())
            standing.insert(f.standingFrame);
        controls.insert(f.control);
        // The distance from the list's first element is the field's own position. A second field
        // with the same control name would fail here if the lookup found the first one.
        QCOMPARE(Rli::indexOf(f.control), int(&f - all.data()));
    }
    QCOMPARE(text, 219);
    QCOMPARE(flags, 48);
    QCOMPARE(upper, 121);
    QCOMPARE(digits, 56);
    QCOMPARE(yellow, 213);
    QCOMPARE(controls.size(), 267); // no control edits two fields
    QCOMPARE(standing,
             (QSet<QString>{"effDurata", "effDataStipula", "effNumPagine", "effNumCopie", "effEsenzioni"}));
    // An unknown control gives -1, which must not be used as an index.
    QCOMPARE(Rli::indexOf(u"txtNothing"), -1);
    QCOMPARE(recordSize(Rli::layout()), Rli::kRecordSize);
    QCOMPARE(Rli::layout().size(), size_t(267));
}

void TestRliFields::offsets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::newRow("filing date") << "data" << 21;
    QTest::newRow("landlord 1") << "locNum01" << 585;
    QTest::newRow("landlord 2") << "locNum02" << 726;
    QTest::newRow("landlord 3 tax code") << "codFiscLoc03" << 870;
    QTest::newRow("tenant 1") << "conNum01" << 1008;
    QTest::newRow("tenant 2 type") << "tipoCon02" << 1277;
    QTest::newRow("tenant 3") << "conNum03" << 1288;
    QTest::newRow("property 1") << "immNum01" << 1428;
    QTest::newRow("property 2 street") << "indirizzo02" << 1706;
    QTest::newRow("property 3") << "immNum03" << 1754;
    QTest::newRow("arrays") << "immSecca01" << 1917;
    QTest::newRow("landlord no. row 8") << "locSecca08" << 1977;
    QTest::newRow("flat tax no") << "cedNo01" << 2194;
    // The last field of the record: its length byte at 2327 and two characters after it fill the
    // record up to its size of 2330.
    QTest::newRow("annuity 9 cents") << "centCanone09" << 2327;
}

void TestRliFields::offsets() {
    QFETCH(QString, name);
    QFETCH(int, offset);
    QCOMPARE(fieldOffset(Rli::layout(), name.toStdString()), offset);
    RecordBuffer record(Rli::layout());
    QCOMPARE(record.size(), 2330);
    // Record 3 of a file starts at 4660: its filing date's length byte is at 4681.
    QCOMPARE(2 * record.size() + record.offsetOf(record.indexOf("data")), 4681);
}

// Within a section the order runs 1, 2, 3 without gaps or repeats. The sizes must then add up to
// the whole table, so a field that no section holds would leave the sum short of 267.
void TestRliFields::sectionsHoldEveryFieldOnce() {
    int seen = 0;
    for (const Rli::Section &s : Rli::sections()) {
        const QList<Rli::FieldDef> fields = Rli::sectionFields(s.quadro, s.section);
        QVERIFY(!fields.isEmpty());
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(fields[i].order, i + 1);
        seen += int(fields.size());
    }
    QCOMPARE(seen, 267);
    QCOMPARE(Rli::sections().size(), 10);
    // Return orders that differ from the record's: exemptions among the guarantees,
    // Quadro D row by row, Quadro E annuity by annuity.
    const auto order = [](const char *control) {
        // The control must exist, as indexOf() gives -1 for an unknown one. The order starts again
        // at 1 in each section, so two results can be compared just for controls of the same
        // section.
        return Rli::fields()[Rli::indexOf(QString::fromLatin1(control))].order;
    };
    QCOMPARE(order("txtEsenzioni"), order("txtCodFiscGar01") + 1);
    QCOMPARE(order("txtImmSecca02"), order("chkCedNo01") + 1);
    QCOMPARE(order("txtImpCanone03"), order("txtCentCanone02") + 1);
}

void TestRliFields::printObjectsPerPage() {
    // Objects per page: the header tax code prints on all four pages, the sheet number on
    // pages 2 and 3; the filing date nowhere.
    int objects[5] = {};
    for (const Rli::FieldDef &f : Rli::fields()) {
        // Page 0 means "not printed", and it goes with the print kind None in both directions. In
        // the same way a field prints as a mark exactly when it is a flag.
        QVERIFY2((f.page == 0) == (f.print == Rli::PrintKind::None), qPrintable(f.name));
        QVERIFY2((f.print == Rli::PrintKind::Mark) == f.flag, qPrintable(f.name));
        objects[f.page] += f.boxes;
    }
    // The filing date still counts one box although it prints nowhere, so slot 0 is 1 and not 0.
    QCOMPARE(objects[0], 1);
    // The table names one page for each field, so the repeats on other pages are added by hand:
    // page 2 has 207 objects from the table and 16 repeated ones, 223 in all.
    objects[2] += 16;     // codFiscContr, page letter B
    objects[3] += 16 + 3; // codFiscContr and modNum, page letter C
    objects[4] += 16;     // codFiscContr, page letter D
    QCOMPARE(objects[1], 230);
    QCOMPARE(objects[2], 223);
    QCOMPARE(objects[3], 251);
    QCOMPARE(objects[4], 32);
}

void TestRliFields::editorToRecord_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Twenty-six letters and five accented vowels. The cut to 30 drops the ù and keeps the other
    // four, so the width counts characters and not UTF-8 bytes.
    const QString name31 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZàèìòù");
    QTest::newRow("31 characters into 30") << "txtCognomeLoc01" << name31 << name31.left(30);
    QTest::newRow("blanks and control characters around") << "txtNomeRic"
                                                          << " \tMario Rossi \r\n"
                                                          << "Mario Rossi";
    // Amounts are stored as typed: unlike the F24 leave rule, the copy adds no cents.
    QTest::newRow("euro without cents") << "txtImpCanone"
                                        << "1250"
                                        << "1250";
    QTest::newRow("empty cents stay empty") << "txtCentCanone"
                                            << ""
                                            << "";
    QTest::newRow("contract type cut to 2") << "txtTipoContratto"
                                            << "L1X"
                                            << "L1";
    QTest::newRow("last field") << "txtCentCanone09"
                                << "05"
                                << "05";
}

void TestRliFields::editorToRecord() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Both boxes of the yes/no pair in row 1 are ticked, and both are expected as "Sì": the copy
    // stores what the editor shows and does not settle contradictions.
    const QSet<QString> ticked{"chkCedSi01", "chkCedNo01", "chkNpLoc03"};
    const RliRecord record =
        RliRecord::fromEditor([&](const QString &c) { return c == control ? typed : QString(); },
                              [&](const QString &c) { return ticked.contains(c); });
    QCOMPARE(record.bytes().size(), 2330);
    QCOMPARE(record.value(control), stored);
    // The bytes are put into a plain RecordBuffer so that the fields can be read by table index,
    // without going through RliRecord::value().
    RecordBuffer raw(Rli::layout());
    raw.bytes() = record.bytes();
    for (const Rli::FieldDef &f : Rli::fields()) {
        // An unticked flag is stored as "No" and not left empty. The difference matters on the way
        // back, where an empty flag leaves its box alone.
        if (f.flag)
            QCOMPARE(raw.field(Rli::indexOf(f.control)), ticked.contains(f.control) ? Rli::kYes : Rli::kNo);
        else if (f.control != control)
            QCOMPARE(raw.field(Rli::indexOf(f.control)), QString());
    }
}

// A stored flag has three outcomes: "Sì" ticks the box, "No" clears it, and anything else leaves
// it as it was. "SI" without the accent belongs to the last kind.
void TestRliFields::recordToEditorFlags_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("Sì ticks") << "Sì" << false << true;
    QTest::newRow("No clears") << "No" << true << false;
    QTest::newRow("empty leaves a ticked box") << "" << true << true;
    QTest::newRow("empty leaves a clear box") << "" << false << false;
    QTest::newRow("other text leaves it") << "SI" << true << true;
}

void TestRliFields::recordToEditorFlags() {
    QFETCH(QString, stored);
    QFETCH(bool, before);
    QFETCH(bool, after);
    RliRecord record;
    record.setValue(QStringLiteral("chkContrIva"), stored);
    record.setValue(QStringLiteral("txtCognomeCon02"), QStringLiteral(" Bianchi "));
    // The hash starts with this one box, so a call for any other flag would add an entry and show
    // in the size checked at the end.
    QHash<QString, bool> boxes{{"chkContrIva", before}};
    QHash<QString, QString> texts;
    record.toEditor([&](const QString &c, const QString &t) { texts.insert(c, t); },
                    [&](const QString &c, bool on) { boxes.insert(c, on); });
    QCOMPARE(boxes.value(QStringLiteral("chkContrIva")), after);
    QCOMPARE(texts.size(), 219); // every edit is written, the empty ones too
    // The outer blanks are gone after the round trip; the test does not tell whether setValue() or
    // toEditor() drops them.
    QCOMPARE(texts.value(QStringLiteral("txtCognomeCon02")), QStringLiteral("Bianchi"));
    QVERIFY(boxes.size() == 1); // the other flags are empty in a fresh record: left alone
}

QTEST_MAIN(TestRliFields)
#include "tst_rlifields.moc"

#include "common/recordlayout.h"
#include "taxforms/core/rlifields.h"

#include <QSet>
#include <QTest>

// The RLI field table: the record it lays out and the editor and print facts it carries.
class TestRliFields : public QObject {
    Q_OBJECT
private slots:
    void countsComeOutOfTheTable();
    void offsets_data();
    void offsets();
    void sectionsHoldEveryFieldOnce();
    void printObjectsPerPage();
};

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
        QVERIFY2(!(f.upper && f.digits), qPrintable(f.name));
        QVERIFY2(f.control.startsWith(f.flag ? u"chk" : u"txt"), qPrintable(f.control));
        if (f.flag)
            QCOMPARE(f.width, 2);
        if (!f.standingFrame.isEmpty())
            standing.insert(f.standingFrame);
        controls.insert(f.control);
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
        QVERIFY2((f.page == 0) == (f.print == Rli::PrintKind::None), qPrintable(f.name));
        QVERIFY2((f.print == Rli::PrintKind::Mark) == f.flag, qPrintable(f.name));
        objects[f.page] += f.boxes;
    }
    QCOMPARE(objects[0], 1);
    objects[2] += 16;     // codFiscContr, page letter B
    objects[3] += 16 + 3; // codFiscContr and modNum, page letter C
    objects[4] += 16;     // codFiscContr, page letter D
    QCOMPARE(objects[1], 230);
    QCOMPARE(objects[2], 223);
    QCOMPARE(objects[3], 251);
    QCOMPARE(objects[4], 32);
}

QTEST_MAIN(TestRliFields)
#include "tst_rlifields.moc"

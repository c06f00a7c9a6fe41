/*
 * Checks the four generated RLI pages: each page is a list of groups, each group prints one field
 * of the table, and the group's source is the control name that leads back to that field. The
 * tests walk pages, groups and boxes and compare counts, names, sizes and positions with literals
 * measured from the form or with the field's print kind. Page indexes start at 0 in the calls,
 * while names and test rows count pages from 1 or letter them from A. No state passes between the
 * tests.
 */
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rligeometry.h"

#include <QHash>
#include <QSet>
#include <QTest>

// The four RLI pages as generated from the field table and the places: how many objects of
// which kind, their names, sizes and fonts, and where they sit.
class TestRliGeometry : public QObject {
    Q_OBJECT
private slots:
    void everyPrintedFieldHasItsPlace();
    void objectsPerPageAndKind();
    void kindsHaveTheirSizesAndFonts();
    void objectNames_data();
    void objectNames();
    void headerTaxCodeOnEveryPage();
    void boxesDoNotOverlapAndStayInTheirFrames();
    void printedTextDropsOnlyTheEnds_data();
    void printedTextDropsOnlyTheEnds();

private:
    // Leads from a group back to its table field. The source must be a control of the table: for
    // any other name indexOf() gives -1, which at() cannot take.
    static const Rli::FieldDef &fieldOf(const FormGeometry::Group &g) {
        return Rli::fields().at(Rli::indexOf(QString::fromUtf8(g.source)));
    }
    // Names of all objects, page by page. Repeats are kept on purpose, since the callers look for
    // them by counting.
    static QStringList allNames() {
        QStringList names;
        for (int p = 0; p < RliGeometry::kPageCount; ++p)
            for (const FormGeometry::Group &g : RliGeometry::page(p).groups)
                for (int k = 0; k < g.count; ++k)
                    names.append(FormGeometry::objectName(g, k));
        return names;
    }
};

// problems() lists where the field table and the places disagree. Comparing with an empty list,
// rather than testing for emptiness, lets a failure show what the list holds.
void TestRliGeometry::everyPrintedFieldHasItsPlace() {
    QCOMPARE(RliGeometry::problems(), QStringList());
    // The filing date is the one field printed nowhere.
    for (int p = 0; p < RliGeometry::kPageCount; ++p)
        for (const FormGeometry::Group &g : RliGeometry::page(p).groups)
            QVERIFY(QByteArray(g.source) != "txtData");
    QCOMPARE(RliGeometry::pageName(0), QStringLiteral("imgPagina01"));
    QCOMPARE(RliGeometry::pageName(2), QStringLiteral("imgPagina03"));
    // The last page does not follow the numbered pattern, so its name cannot be worked out from
    // the page index.
    QCOMPARE(RliGeometry::pageName(3), QStringLiteral("Picture1"));
}

// The three kinds counted do not add up to the page: on page 1 they make 145 + 40 + 8 = 193 of 230
// objects, and the other 37 are whole values, text lines and amounts.
void TestRliGeometry::objectsPerPageAndKind() {
    using K = Rli::PrintKind;
    // Objects, character boxes, date boxes and marks of each page.
    const int expected[RliGeometry::kPageCount][4] = {
        {230, 145, 40, 8}, {223, 115, 48, 21}, {251, 167, 0, 19}, {32, 16, 0, 0}};
    int total = 0;
    for (int p = 0; p < RliGeometry::kPageCount; ++p) {
        QHash<K, int> byKind;
        // A group counts with all its boxes, so a tax code adds 16 and not 1. A kind not met
        // before starts from 0.
        for (const FormGeometry::Group &g : RliGeometry::page(p).groups)
            byKind[fieldOf(g).print] += g.count;
        const int objects = FormGeometry::objectCount(RliGeometry::page(p));
        QCOMPARE(objects, expected[p][0]);
        QCOMPARE(byKind.value(K::Boxes), expected[p][1]);
        QCOMPARE(byKind.value(K::DateBoxes), expected[p][2]);
        QCOMPARE(byKind.value(K::Mark), expected[p][3]);
        total += objects;
    }
    QCOMPARE(total, 736);
    // Every name once, also when the letter case is ignored (objects are found so).
    const QStringList names = allNames();
    QSet<QString> folded;
    for (const QString &n : names)
        folded.insert(n.toLower());
    QCOMPARE(folded.size(), 736);
}

void TestRliGeometry::kindsHaveTheirSizesAndFonts() {
    using K = Rli::PrintKind;
    using A = FormGeometry::Align;
    // Width may vary between two limits within a kind, while height, font size and alignment have
    // one value each.
    struct Range {
        double minWidth, maxWidth, height, points;
        A align;
    };
    const QHash<K, Range> ranges{
        {K::Boxes, {3.9, 4.0, 4.8, 10, A::Centre}},     {K::DateBoxes, {3.6, 3.6, 3.4, 8, A::Centre}},
        {K::SmallValue, {3.6, 8.6, 3.4, 8, A::Centre}}, {K::Value, {7.0, 13.8, 4.8, 10, A::Centre}},
        {K::TextLine, {24.6, 105.6, 4.8, 10, A::Left}}, {K::Euro, {11.8, 28.8, 4.8, 10, A::Right}},
        {K::Cents, {5.2, 6.8, 4.8, 10, A::Left}},       {K::Mark, {3.6, 5.0, 3.4, 8, A::Centre}},
    };
    for (int p = 0; p < RliGeometry::kPageCount; ++p) {
        // Filled in the first pass and read in the second, so a cents group may come before its
        // euro group in the page. It is made anew for each page, so both parts have to be on the
        // same one.
        QHash<QString, const FormGeometry::Group *> euros;
        for (const FormGeometry::Group &g : RliGeometry::page(p).groups) {
            const Rli::FieldDef &f = fieldOf(g);
            // A kind missing from the table gives a Range of zeros, and the width check then fails
            // for it.
            Range r = ranges.value(f.print);
            // As a QByteArray the name is compared by its characters; two plain char pointers
            // would be compared by address.
            const QByteArray name = g.source;
            // Two exceptions to the kind's usual size: txtTelematica has its own box, and the
            // marks of Quadro D are larger than the others, 4.8 high at 10 points instead of 3.4
            // at 8.
            if (name == "txtTelematica")
                r = {4.8, 4.8, 4.4, 8, A::Centre};
            else if (f.print == K::Mark && f.quadro == 'D')
                r = {4.6, 4.6, 4.8, 10, A::Centre};
            // The small margin keeps a width that lies on a limit, such as 3.6, from failing
            // through floating-point rounding.
            QVERIFY2(g.width >= r.minWidth - 1e-9 && g.width <= r.maxWidth + 1e-9, name);
            QVERIFY2(qFuzzyCompare(g.height, r.height), name);
            QVERIFY2(qFuzzyCompare(g.pointSize, r.points), name);
            QVERIFY2(g.align == r.align, name);
            // The sheet number's boxes are the narrow ones.
            if (f.print == K::Boxes)
                QVERIFY2(qFuzzyCompare(g.width, name == "txtModNum" ? 3.9 : 4.0), name);
            // Six characters, "txtImp", are cut here and seven, "txtCent", for the cents, so
            // txtImpCanone09 and txtCentCanone09 meet under the key "Canone09".
            if (f.print == K::Euro)
                euros.insert(f.control.mid(6), &g);
        }
        // A cents part sits just right of its euro part, on the same line.
        for (const FormGeometry::Group &g : RliGeometry::page(p).groups) {
            const Rli::FieldDef &f = fieldOf(g);
            if (f.print != K::Cents)
                continue;
            // A cents part without a partner on this page gives a null pointer, which the next
            // check catches before it is used.
            const FormGeometry::Group *euro = euros.value(f.control.mid(7));
            QVERIFY2(euro, g.source);
            const double gap = g.left - (euro->left + euro->width);
            QVERIFY2(gap > 0 && gap < 1.0 && qFuzzyCompare(g.top, euro->top), g.source);
        }
    }
}

// The naming rule in examples: a box number has two digits and starts at 1, with an underscore
// before it when the name ends in a digit (txtCodFiscLoc01_01) and none after a letter
// (txtNumAdemp01). Fields repeated on several pages get the page's letter and an underscore. A
// single object has no number, and a mark trades "chk" for "txt".
void TestRliGeometry::objectNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::newRow("name ending in a letter") << "txtNumAdemp01" << 1;
    QTest::newRow("its last box") << "txtNumAdemp06" << 1;
    QTest::newRow("name ending in digits") << "txtCodFiscLoc01_01" << 2;
    QTest::newRow("its last box") << "txtCodFiscLoc01_16" << 2;
    QTest::newRow("date box") << "txtDurataDAL08" << 1;
    QTest::newRow("birth date box") << "txtDataNascCon03_08" << 2;
    QTest::newRow("tax code, page A") << "txtCodFiscContrA_01" << 1;
    QTest::newRow("tax code, page B") << "txtCodFiscContrB_16" << 2;
    QTest::newRow("tax code, page C") << "txtCodFiscContrC_05" << 3;
    QTest::newRow("tax code, page D") << "txtCodFiscContrD_16" << 4;
    QTest::newRow("sheet number, page B") << "txtModNumB_01" << 2;
    QTest::newRow("sheet number, page C") << "txtModNumC_03" << 3;
    QTest::newRow("mark") << "txtDurata" << 1;
    QTest::newRow("landlord not present") << "txtNpLoc03" << 2;
    QTest::newRow("flat tax yes") << "txtCedSi08" << 3;
    QTest::newRow("whole value") << "txtCognomeLoc02" << 2;
    QTest::newRow("cents") << "txtCentCanone09" << 4;
    QTest::newRow("property code") << "txtCodComune03_05" << 3;
}

void TestRliGeometry::objectNames() {
    QFETCH(QString, name);
    QFETCH(int, page);
    QStringList onPage;
    // The rows count pages from 1, page() from 0.
    for (const FormGeometry::Group &g : RliGeometry::page(page - 1).groups)
        for (int k = 0; k < g.count; ++k)
            onPage.append(FormGeometry::objectName(g, k));
    QVERIFY2(onPage.contains(name), qPrintable(name));
    // No page but its own holds it; no object keeps the check box's "chk".
    QCOMPARE(allNames().count(name), 1);
    QVERIFY(allNames().filter(QStringLiteral("chk"), Qt::CaseInsensitive).isEmpty());
}

void TestRliGeometry::headerTaxCodeOnEveryPage() {
    for (int p = 0; p < RliGeometry::kPageCount; ++p) {
        const FormGeometry::Group *header = nullptr;
        for (const FormGeometry::Group &g : RliGeometry::page(p).groups)
            if (QByteArray(g.source) == "txtCodFiscContr")
                header = &g;
        QVERIFY(header);
        QCOMPARE(header->count, 16);
        QVERIFY(qFuzzyCompare(header->left, 81.7) && qFuzzyCompare(header->top, 11.3));
        // The step is allowed a small deviation. Over the 15 steps to the last box it adds up to
        // less than 0.75, and at exactly 5.1 that box starts at 81.7 + 76.5 = 158.2.
        QVERIFY(qAbs(header->pitch - 5.1) < 0.05);
        QCOMPARE(FormGeometry::objectName(*header, 0),
                 QStringLiteral("txtCodFiscContr%1_01").arg(QChar(u'A' + p)));
    }
}

// Each frame is compared with those before it, which covers every pair on a page once. Frames that
// share just an edge do not count as intersecting, so groups may touch.
void TestRliGeometry::boxesDoNotOverlapAndStayInTheirFrames() {
    for (int p = 0; p < RliGeometry::kPageCount; ++p) {
        const FormGeometry::Page &page = RliGeometry::page(p);
        QList<QRectF> frames;
        for (const FormGeometry::Group &g : page.groups) {
            const QRectF frame = FormGeometry::frameRect(g);
            for (const QRectF &other : frames)
                QVERIFY2(!frame.intersects(other), g.name);
            frames.append(frame);
            // One section has to hold the whole frame; lying across two neighbouring sections is
            // not enough.
            bool inside = false;
            for (const FormGeometry::Section &s : page.sections)
                inside = inside || QRectF(s.left, s.top, s.width, s.height).contains(frame);
            QVERIFY2(inside, g.name);
        }
    }
}

void TestRliGeometry::printedTextDropsOnlyTheEnds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("printed");
    QTest::newRow("trailing blank") << "Rossi "
                                    << "Rossi";
    QTest::newRow("lower case stays") << "  rossi"
                                      << "rossi";
    // The tab also ends the hex escape: with \x01 directly before BIANCHI, the B and the A would
    // be read as further hex digits.
    QTest::newRow("control characters") << QStringLiteral("\x01\tBIANCHI\r\n") << "BIANCHI";
    QTest::newRow("inner blanks stay") << "DE  LUCA"
                                       << "DE  LUCA";
    // The text is printed as it was typed, with no ",00" added, which differs from the F24
    // amounts.
    QTest::newRow("amount as typed") << "1250"
                                     << "1250";
    QTest::newRow("empty") << ""
                           << "";
}

void TestRliGeometry::printedTextDropsOnlyTheEnds() {
    QFETCH(QString, typed);
    QFETCH(QString, printed);
    QCOMPARE(RliGeometry::printedText(typed), printed);
}

// The geometry needs no GUI application, and a test added here cannot count on one.
QTEST_GUILESS_MAIN(TestRliGeometry)
#include "tst_rligeometry.moc"

/*
 * Checks the RLI lists by comparing exact text, record positions and file bytes, with no window
 * shown. Tests that need stored records make an archive in a fresh temporary folder, where store()
 * writes them through the same layout the list code reads, and then run the search or the export
 * on that path. Functions ending in _data supply named rows for the test of the same name, which
 * runs once for each row. The tables of criteria, columns and contract types are checked directly.
 */
#include "common/archivefile.h"
#include "common/recordlayout.h"
#include "common/safefile.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlilists.h"
#include "common/lists/listentry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The RLI lists without their windows: which records a search lists and how it orders
// them, the export's cells and headers, and the contract-type table.
class TestRliLists : public QObject {
    Q_OBJECT
private slots:
    void everyNameIsARecordField();
    void searchListsRecordsMatchingEveryFilledCriterion_data();
    void searchListsRecordsMatchingEveryFilledCriterion();
    void resultLineHasFixedColumnsAndSortsByDayFirst();
    void exportCells_data();
    void exportCells();
    void fileHeadersDifferFromTheGridsInThreeColumns();
    void contractTypeTable();

private:
    using Fields = QList<std::pair<const char *, QString>>;
    // Builds a new buffer on each call, so a field left out of the list stays empty. A failed
    // QVERIFY returns from this helper and marks the running test failed, but the caller goes on
    // to its next line.
    static void store(const QString &path, const Fields &fields) {
        RecordBuffer r(Rli::layout());
        for (const auto &[name, text] : fields)
            QVERIFY(r.setField(name, text));
        // Position 0 adds a record at the end: three calls on a new path give positions 1, 2 and
        // 3.
        QVERIFY(Archive::store(path, r.bytes(), 0).has_value());
    }
};

void TestRliLists::everyNameIsARecordField() {
    // A field added or widened in the layout changes this sum, so kRecordSize must follow.
    QCOMPARE(recordSize(Rli::layout()), Rli::kRecordSize);
    // fieldIndex() gives a negative number for a name the layout lacks; the name is passed as the
    // message so that a failure tells which one.
    for (const ArchiveSearch::Criterion &c : RliLists::kCriteria)
        QVERIFY2(fieldIndex(Rli::layout(), c.field) >= 0, c.field);
    // A pattern with two opening braces must yield two fields from the layout; any other number
    // fails.
    const auto countNames = [](const char *pattern) { return int(QByteArray(pattern).count('{')); };
    for (const LineTable::Column &c : RliLists::kResultLine)
        QCOMPARE(FieldPattern(Rli::layout(), QString::fromUtf8(c.pattern)).fields().size(),
                 countNames(c.pattern));
    for (const ExportTable::Column &c : RliLists::kExportColumns)
        QCOMPARE(FieldPattern(Rli::layout(), QString::fromUtf8(c.pattern)).fields().size(),
                 countNames(c.pattern));
}

// Rows give criteria only up to the last one they fill. Positions refer to the records the test
// stores: 1 is Rossi, 2 Grossetti, 3 Bianchi.
void TestRliLists::searchListsRecordsMatchingEveryFilledCriterion_data() {
    // Criteria in the window's order: date, taxpayer, signing date, contract code, landlord's
    // surname, landlord's tax code, tenant's surname, tenant's tax code, town, address.
    QTest::addColumn<QStringList>("criteria");
    QTest::addColumn<QList<qint64>>("positions");
    QTest::newRow("none filled lists all") << QStringList() << QList<qint64>{1, 2, 3};
    // "ross" starts Rossi but lies inside Grossetti, so a match may begin anywhere in the field.
    QTest::newRow("part of a surname, any case")
        << QStringList{{}, {}, {}, {}, "ross"} << QList<qint64>{1, 2};
    // RM occurs in RSSRMN70A01H501U but not in GRSLCU80B02F205X, which drops record 2.
    QTest::newRow("and the tax code") << QStringList{{}, {}, {}, {}, "ross", "RM"} << QList<qint64>{1};
    // Criteria are not trimmed: "Rossi " with its blank does not match the stored Rossi.
    QTest::newRow("a trailing blank is looked for")
        << QStringList{{}, {}, {}, {}, "Rossi "} << QList<qint64>{};
    // Blanks alone count as no criterion; were they looked for in the date, the town could not
    // bring up record 3.
    QTest::newRow("a blank criterion is not filled")
        << QStringList{"  ", {}, {}, {}, {}, {}, {}, {}, "milano"} << QList<qint64>{3};
    // The surname matches record 3 and the address records 1 and 2, so nothing is left in common.
    QTest::newRow("no record has both")
        << QStringList{{}, {}, {}, {}, "bianchi", {}, {}, {}, {}, "appia"} << QList<qint64>{};
    QTest::newRow("last criterion") << QStringList{{}, {}, {}, {}, {}, {}, {}, {}, {}, "APPIA"}
                                    << QList<qint64>{1, 2};
}

void TestRliLists::searchListsRecordsMatchingEveryFilledCriterion() {
    QFETCH(QStringList, criteria);
    QFETCH(QList<qint64>, positions);
    QTemporaryDir dir;
    const QString path = dir.filePath(Rli::kArchiveFile);
    store(path, {{"cognomeLoc01", "Rossi"}, {"codFiscLoc01", "RSSRMN70A01H501U"}, {"indirizzo01", "Appia"}});
    store(path,
          {{"cognomeLoc01", "Grossetti"}, {"codFiscLoc01", "GRSLCU80B02F205X"}, {"indirizzo01", "Appia"}});
    store(path, {{"cognomeLoc01", "Bianchi"}, {"comune01", "Milano"}});
    // The matcher pairs criteria with fields by index, so the short rows are filled up to ten with
    // empty, unfilled ones.
    while (criteria.size() < 10)
        criteria.append(QString());
    const ArchiveSearch::Matcher matcher(Rli::layout(), ArchiveSearch::fields(RliLists::kCriteria), criteria);
    const ArchiveSearch::Result found = ArchiveSearch::run(
        path, Rli::layout(), matcher, [](const RecordBuffer &r) { return RliLists::resultLine(r); });
    // Checked before the positions, because a search that failed could otherwise pass for one of
    // the rows that expect an empty list.
    QVERIFY(found.ok);
    QList<qint64> listed;
    for (const ListEntry &e : found.entries)
        listed.append(e.position);
    QCOMPARE(listed, positions);
}

void TestRliLists::resultLineHasFixedColumnsAndSortsByDayFirst() {
    RecordBuffer r(Rli::layout());
    r.setField("data", u"12/03/2014");
    r.setField("codContratto", u"TXX14T000123000AB");
    r.setField("codFiscContr", u"RSSMRA70A01H501U");
    // Blanks around a name are dropped before it is padded: ROSSI takes 5 of the 18 places and 13
    // blanks follow. The longer tenant's name is cut at 18, after BIANCH.
    r.setField("cognomeLoc01", u"  ROSSI ");
    r.setField("cognomeCon01", u"DELLA VALLE BIANCHINI");
    r.setField("comune01", u"ROMA");
    r.setField("via01", u"VIA");
    r.setField("indirizzo01", u"APPIA NUOVA");
    r.setField("civico01", u"12");
    const QString line = RliLists::resultLine(r);
    QCOMPARE(line,
             QStringLiteral("Data: 12/03/2014  ID: TXX14T000123000AB  C.F. RSSMRA70A01H501U  "
                            "Loc. ROSSI               Con. DELLA VALLE BIANCH  ROMA VIA APPIA NUOVA 12"));
    // Empty parts keep their place; the place parts are not padded.
    RecordBuffer empty(Rli::layout());
    empty.setField("data", u"05/01/2015");
    const QString emptyLine = RliLists::resultLine(empty);
    // The widths are 17 for the code, 16 for the tax code and 18 for each name. The five blanks at
    // the end are the two that part the columns and the three that join the four empty place
    // parts.
    QCOMPARE(emptyLine, QStringLiteral("Data: 05/01/2015  ID: %1  C.F. %2  Loc. %3  Con. %3     ")
                            .arg(QString(17, u' '), QString(16, u' '), QString(18, u' ')));
    // The text order puts the day first: a January 2015 model before a March 2014 one.
    QList<ListEntry> entries{{line, 1}, {emptyLine, 2}, {line, 3}};
    // Entries 1 and 3 have the same line, so this also checks that equal lines stay in order of
    // position.
    ListText::sortByLine(entries);
    QCOMPARE(entries, (QList<ListEntry>{{emptyLine, 2}, {line, 1}, {line, 3}}));
}

// Cells made of two fields differ when these are empty: amounts and parcels keep their comma or
// slash, while names and addresses lose the blanks at their ends.
void TestRliLists::exportCells_data() {
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("column"); // 1-based, as the grid counts after "N."
    QTest::addColumn<QString>("cell");
    // A braced list cannot stand on the right of <<, so this gives it the type of the "fields"
    // column.
    const auto fields = [](std::initializer_list<std::pair<const char *, QString>> f) { return Fields(f); };
    QTest::newRow("empty rent keeps its comma") << fields({}) << 8 << ",";
    QTest::newRow("rent with empty cents") << fields({{"impCanone", "1250"}}) << 8 << "1250,";
    QTest::newRow("rent") << fields({{"impCanone", "1250"}, {"centCanone", "50"}}) << 8 << "1250,50";
    QTest::newRow("empty consideration") << fields({}) << 12 << ",";
    QTest::newRow("empty first landlord is an empty cell") << fields({}) << 13 << "";
    // No blank is left in front where the surname would be.
    QTest::newRow("landlord's given name alone") << fields({{"nomeLoc01", "MARIO"}}) << 13 << "MARIO";
    QTest::newRow("landlord") << fields({{"cognomeLoc01", "ROSSI"}, {"nomeLoc01", "MARIO"}}) << 13
                              << "ROSSI MARIO";
    QTest::newRow("empty tenant") << fields({}) << 15 << "";
    QTest::newRow("town without province") << fields({{"comune01", "ROMA"}}) << 17 << "ROMA";
    QTest::newRow("empty address") << fields({}) << 18 << "";
    // Only the ends are trimmed: both blanks around the missing street name stay, so the two parts
    // are two blanks apart.
    QTest::newRow("address with an empty middle")
        << fields({{"via01", "VIA"}, {"civico01", "3"}}) << 18 << "VIA  3";
    QTest::newRow("empty cadastral income") << fields({}) << 20 << ",";
    QTest::newRow("empty parcel keeps its slash") << fields({}) << 24 << "/";
    QTest::newRow("parcel") << fields({{"particellaA01", "123"}, {"particellaB01", "4"}}) << 24 << "123/4";
    // Cell text goes into markup, so the ampersand and the angle brackets must come out as
    // entities.
    QTest::newRow("escaped") << fields({{"ufficioTer", "R&D <1>"}}) << 3 << "R&amp;D &lt;1&gt;";
}

void TestRliLists::exportCells() {
    QFETCH(Fields, fields);
    QFETCH(int, column);
    QFETCH(QString, cell);
    QTemporaryDir dir;
    const QString path = dir.filePath(Rli::kArchiveFile);
    store(path, fields);
    ExportTable::Rows rows(Rli::layout(), RliLists::kExportColumns);
    QVERIFY(rows.read(path));
    QCOMPARE(rows.rowCount(), 1);
    QByteArray bytes;
    // The rows count columns from 0 and the test data from 1, so column 8 is asked for as 7.
    rows.appendFileCell(bytes, 0, column - 1);
    QCOMPARE(QString::fromLatin1(bytes), cell);
}

void TestRliLists::fileHeadersDifferFromTheGridsInThreeColumns() {
    QStringList differ;
    for (size_t i = 0; i < RliLists::kExportColumns.size(); ++i) {
        // A column has a screenCaption only where the grid's header differs from the file's; the
        // numbers collected are 1-based.
        if (RliLists::kExportColumns[i].screenCaption)
            differ.append(QString::number(i + 1));
    }
    QCOMPARE(differ, (QStringList{"12", "14", "16"}));
    // Index 11 is column 12 in the list above.
    QCOMPARE(QString::fromUtf8(RliLists::kExportColumns[11].caption),
             QStringLiteral("Corrispettivo cessione/risoluzione"));
    QStringList editable;
    for (size_t i = 0; i < RliLists::kExportColumns.size(); ++i) {
        if (RliLists::kExportColumns[i].editable)
            editable.append(QString::number(i + 1));
    }
    QCOMPARE(editable, (QStringList{"6", "14", "16", "17", "18", "19", "21", "22", "23", "24", "25"}));

    // An empty archive gives the header row alone.
    QTemporaryDir dir;
    ExportTable::Rows rows(Rli::layout(), RliLists::kExportColumns);
    // No record was stored, so there is no file at this path; read() must still succeed and give
    // no rows.
    QVERIFY(rows.read(dir.filePath(Rli::kArchiveFile)));
    QCOMPARE(rows.rowCount(), 0);
    const QString out = dir.filePath(RliLists::kExportFile);
    SafeFileWriter file(out);
    QVERIFY(file.open());
    QVERIFY(ExportTable::write(file, RliLists::kWorksheet, RliLists::kExportColumns, rows));
    // The file is read back from its final path, so it must be committed first.
    QVERIFY(file.commit());
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("Riepilogo Modelli RLI"));
    // The degree sign must be the single Latin-1 byte B0; in UTF-8 another byte would come before
    // it and the text would not be found.
    QVERIFY(bytes.contains("Codice fiscale 1\xb0 Conduttore"));
    QVERIFY(bytes.contains("Subalterno"));
    // With no rows, no left-aligned cell may be written.
    QVERIFY(!bytes.contains("<td style=\"text-align: left;\">"));
}

void TestRliLists::contractTypeTable() {
    const QStringList lines = RliLists::contractTypeLines();
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.first(), QStringLiteral("L1  -  Locazione di immobile ad uso abitativo"));
    QCOMPARE(lines.at(5),
             QStringLiteral("S2  -  Locazione di immobile strumentale con locatore soggetto ad IVA"));
    QCOMPARE(lines.last(),
             QStringLiteral("T4  -  Affitto di terreni edificabili o non edificabili destinati a "
                            "parcheggio (contratto assoggettato ad IVA)"));
    // Taking the code back out of each line checks codeOfLine() and the order of the whole table
    // together.
    QStringList codes;
    for (const QString &l : lines)
        codes.append(RliLists::codeOfLine(l));
    QCOMPARE(codes, (QStringList{"L1", "L2", "L3", "L4", "S1", "S2", "S3", "T1", "T2", "T3", "T4"}));
}

// Runs on a core application, so no display is needed. The moc file is included below because the
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestRliLists)
#include "tst_rlilists.moc"

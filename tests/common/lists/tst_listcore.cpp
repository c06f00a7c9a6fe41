// The window-free list layer over a small record of its own: list lines from a column
// table, the criteria matcher and archive scan, and the export table's rows, file and model.
#include "common/archivefile.h"
#include "common/safefile.h"
#include "common/lists/archivesearch.h"
#include "common/lists/exportgridmodel.h"
#include "common/lists/exporttable.h"
#include "common/lists/linetable.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A field takes one length byte plus its width, so givenName's length byte sits at offset 11,
// right after the ten characters of surname. exportRows damages that byte.
constexpr std::array<FieldDef, 4> kLayout{{{"surname", 10}, {"givenName", 8}, {"town", 6}, {"amount", 9}}};

// Without an amount the field stays empty, which leaves the text around {amount} in a pattern
// standing alone: Rossini's third export cell is "€ " with nothing after it.
RecordBuffer person(const QString &surname, const QString &givenName, const QString &town,
                    const QString &amount = {}) {
    RecordBuffer r(kLayout);
    r.setField("surname", surname);
    r.setField("givenName", givenName);
    r.setField("town", town);
    r.setField("amount", amount);
    return r;
}

// Builds the archive through the same call the program saves with. It stops at the first record
// refused, and those stored before it stay in the file.
bool store(const QString &path, const QList<RecordBuffer> &records) {
    for (const RecordBuffer &r : records) {
        // Position 0 appends, so records get positions 1, 2, 3 and so on in list order, and the
        // tests rely on those numbers.
        if (!Archive::store(path, r.bytes(), 0))
            return false;
    }
    return true;
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of crashing.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 1 Rossi Mario Roma, 2 BIANCHI Anna Città, 3 Rossini Luca Milano, 4 Verdi (blank name) Roma
QList<RecordBuffer> fourPeople() {
    // The values are picked to overlap: "ross" fits records 1 and 3, "roma" fits 1 and 4, and the
    // blank name in 4 tests sorting and trimming. Changing a value shifts the expected positions
    // in several tests.
    return {person(QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("Roma"),
                   QStringLiteral("10,50")),
            person(QStringLiteral("BIANCHI"), QStringLiteral("Anna"), QStringLiteral("Città"),
                   QStringLiteral("7,00")),
            person(QStringLiteral("Rossini"), QStringLiteral("Luca"), QStringLiteral("Milano")),
            person(QStringLiteral("Verdi"), QString(), QStringLiteral("Roma"), QStringLiteral("1,00"))};
}

// The fourth value, where given, replaces the first as the grid's heading; nullptr keeps the
// first. The two flags make the amount right-aligned and editable, and the other columns leave
// them off.
const std::array<ExportTable::Column, 3> kExportColumns{{
    {"Nominativo", 250, "{surname} {givenName}", "Cognome e nome"},
    {"Comune & città", 200, "({town})"},
    {"Importo", 150, "€ {amount}", nullptr, true, true},
}};

} // namespace

// QtTest runs the private slots in turn and calls a slot ending in _data first, to supply the rows
// for the slot of the same name. Tests that need an archive build it in a temporary folder of
// their own, so none depends on what another left.
class TestListCore : public QObject {
    Q_OBJECT
private slots:
    void lineTable_data();
    void lineTable();
    void matcherOverAnArchive_data();
    void matcherOverAnArchive();
    void scanFailures();
    void exportRows();
    void exportRowsFilterSortAndEdits();
    void exportFile();
    void exportModel();
};

void TestListCore::lineTable_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("line");
    // "Rossi Ugo" is 9 characters and gets two blanks to reach 11; " C.F. " then adds its own
    // leading blank, which makes three. "Roma" is filled to 6.
    QTest::newRow("padded") << "Rossi"
                            << "Ugo"
                            << "Rossi Ugo   C.F. Roma  |";
    // The blank between the two fields belongs to the pattern, so "Rossi " counts 6 characters and
    // five more fill the column.
    QTest::newRow("a blank name keeps the blank") << "Rossi"
                                                  << ""
                                                  << "Rossi       C.F. Roma  |";
    // Two cuts follow each other: the record keeps 10 characters of the surname, then "Abbondanzi
    // Ugo" is cut to the column's 11, which leaves the blank and drops the whole name.
    QTest::newRow("cut to the width") << "Abbondanzieri"
                                      << "Ugo"
                                      << "Abbondanzi  C.F. Roma  |";
    // Widths count characters, not UTF-8 bytes: "Niccolò €uro" has 12 and loses just the last one.
    QTest::newRow("accented letters and the euro sign") << "Niccolò"
                                                        << "€uro"
                                                        << "Niccolò €ur C.F. Roma  |";
}

void TestListCore::lineTable() {
    QFETCH(QString, surname);
    QFETCH(QString, givenName);
    QFETCH(QString, line);
    // A column is the text put before it, a pattern and a width. The last one has width 0 and an
    // empty amount, so the line ends at the bar.
    const std::array<LineTable::Column, 3> table{{
        {"", "{surname} {givenName}", 11},
        {" C.F. ", "{town}", 6},
        {"|", "{amount}", 0},
    }};
    const LineTable::Line build(kLayout, table);
    // The town goes in with blanks on both sides and comes out as "Roma" filled to 6, because the
    // record trims a text when it is set.
    QCOMPARE(build(person(surname, givenName, QStringLiteral("  Roma  "))), line);
}

// Criteria: surname, town (in this order).
void TestListCore::matcherOverAnArchive_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("town");
    QTest::addColumn<QList<qint64>>("listed");
    // A town of blanks alone counts as not filled; taken literally, two blanks would match none of
    // the four towns.
    QTest::newRow("nothing filled lists everything") << ""
                                                     << "  " << QList<qint64>{1, 2, 3, 4};
    QTest::newRow("A-Z folded both ways") << "bianchi"
                                          << "" << QList<qint64>{2};
    // Only A-Z and a-z are treated as equal, so "À" does not find the "à" of "Città", while the
    // later row with "cITTà" does.
    QTest::newRow("accents are not folded") << ""
                                            << "CITTÀ" << QList<qint64>{};
    // The trailing blank is part of the search text, and neither "Rossi" nor "Rossini" contains
    // "rossi ".
    QTest::newRow("the text is not trimmed") << "rossi "
                                             << "" << QList<qint64>{};
    // "ross" alone would list 1 and 3, "roma" alone 1 and 4; record 1 is the one that meets both.
    QTest::newRow("every filled criterion holds") << "ross"
                                                  << "roma" << QList<qint64>{1};
    QTest::newRow("an accented letter finds itself") << ""
                                                     << "cITTà" << QList<qint64>{2};
    QTest::newRow("inside the text") << "SSIN"
                                     << "" << QList<qint64>{3};
    // The snowman has no place in the archive's character set. Dropping it from the search would
    // leave "ross" and wrongly list records 1 and 3.
    QTest::newRow("a character no archive holds finds nothing") << "ross☃"
                                                                << "" << QList<qint64>{};
}

void TestListCore::matcherOverAnArchive() {
    QFETCH(QString, surname);
    QFETCH(QString, town);
    QFETCH(QList<qint64>, listed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Persone.pro"));
    QVERIFY(store(path, fourPeople()));
    const std::array<ArchiveSearch::Criterion, 2> criteria{{
        {"txtCognome", "Cognome:", "surname", "effCampo01"},
        {"txtComune", "Comune:", "town", "effCampo02"},
    }};
    // The texts are paired with the criteria by order, surname first and town second, so the two
    // lists must be kept in step.
    const ArchiveSearch::Matcher matcher(kLayout, ArchiveSearch::fields(criteria), {surname, town});
    const ArchiveSearch::Result result =
        ArchiveSearch::run(path, kLayout, matcher, [](const RecordBuffer &r) { return r.field("surname"); });
    QVERIFY(result.ok);
    QList<qint64> positions;
    for (const ListEntry &e : result.entries)
        positions.append(e.position);
    // Comparing whole lists checks the order too: entries come in archive order, with positions
    // counted from 1.
    QCOMPARE(positions, listed);
}

void TestListCore::scanFailures() {
    QTemporaryDir dir;
    // With no fields and no texts there is nothing to refuse a record, so the outcome of a scan
    // here depends on the file alone.
    const ArchiveSearch::Matcher all(kLayout, {}, {});
    const auto line = [](const RecordBuffer &) { return QString(); };
    const QString missing = dir.filePath(QStringLiteral("Nuovo.pro"));
    QVERIFY(ArchiveSearch::run(missing, kLayout, all, line).ok);
    QCOMPARE(QFile(missing).size(), 0); // created empty

    const QString folder = dir.filePath(QStringLiteral("Cartella.pro"));
    // A folder under the archive's name exists but cannot be opened as a file, which tells a real
    // failure apart from a missing archive.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!ArchiveSearch::run(folder, kLayout, all, line).ok);
    ExportTable::Rows rows(kLayout, kExportColumns);
    QVERIFY(!rows.read(folder));
    QCOMPARE(rows.rowCount(), 0);
}

// The compact rows give exactly what the patterns give over whole records, a damaged
// length byte included (clamped to its field, never reading into the next one).
void TestListCore::exportRows() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Persone.pro"));
    QList<RecordBuffer> records = fourPeople();
    // Offset 11 is the length byte of givenName in Rossini's record. 200 must be cut to the width
    // of 8, which covers "Luca" and four zero bytes; read as it stands it would run on into
    // "Milano".
    records[2].bytes()[fieldOffset(kLayout, 1)] = char(200);
    QVERIFY(store(path, records));

    ExportTable::Rows rows(kLayout, kExportColumns);
    QVERIFY(rows.read(path));
    QCOMPARE(rows.rowCount(), 4);
    QCOMPARE(rows.columnCount(), 3);
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(rows.position(r), r + 1);
        for (int c = 0; c < 3; ++c) {
            const FieldPattern pattern(kLayout, QString::fromUtf8(kExportColumns[size_t(c)].pattern));
            // The expected text comes from the same records in memory, damaged byte included, so
            // both ways of reading must agree on it.
            QCOMPARE(rows.cell(r, c), pattern.fill(records[r]));
        }
    }
    QCOMPARE(rows.cells(1), (QStringList{"BIANCHI Anna", "(Città)", "€ 7,00"}));
    // The blank of the pattern survives in the rows; it is the writing of the file that trims it,
    // as exportFile checks.
    QCOMPARE(rows.cell(3, 0), QStringLiteral("Verdi "));
    QCOMPARE(rows.cell(2, 0), QStringLiteral("Rossini Luca")); // nothing of the town
}

void TestListCore::exportRowsFilterSortAndEdits() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Persone.pro"));
    QVERIFY(store(path, fourPeople()));
    ExportTable::Rows rows(kLayout, kExportColumns);
    const auto inRoma = [](const RecordBuffer &r) { return r.field("town") != u"Milano"; };
    const auto byGivenName = [](const RecordBuffer &r) { return r.field("givenName"); };
    // The filter drops record 3 and the key orders the rest as "", "Anna", "Mario", so from here a
    // row number no longer follows the archive position.
    QVERIFY(rows.read(path, inRoma, byGivenName));
    QCOMPARE(rows.rowCount(), 3);
    QCOMPARE(rows.position(0), 4); // blank name first
    QCOMPARE(rows.position(1), 2); // Anna
    QCOMPARE(rows.position(2), 1); // Mario

    // Rows are addressed as sorted: row 1 is record 2, whose amount was "€ 7,00".
    rows.setCell(1, 2, QStringLiteral("€ 8,00"));
    QVERIFY(rows.isEdited(1, 2));
    QVERIFY(!rows.isEdited(2, 2));
    QCOMPARE(rows.cell(1, 2), QStringLiteral("€ 8,00"));
    QCOMPARE(rows.cell(2, 2), QStringLiteral("€ 10,50"));

    // Reading anew forgets the edits.
    QVERIFY(rows.read(path));
    QCOMPARE(rows.rowCount(), 4);
    // Unsorted, row 1 is record 2 again, the very one edited above, so the old amount shows that
    // the edit is gone.
    QCOMPARE(rows.cell(1, 2), QStringLiteral("€ 7,00"));
}

// The file holds what Spreadsheet::document makes of the same cells, edits included.
void TestListCore::exportFile() {
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("Persone.pro"));
    QVERIFY(store(archive, fourPeople()));
    ExportTable::Rows rows(kLayout, kExportColumns);
    QVERIFY(rows.read(archive));
    // The angle brackets are there to be escaped in the file; the edit also shows that the file
    // takes its cells from the rows and not from the archive.
    rows.setCell(0, 2, QStringLiteral("€ 11,00 <rivisto>"));

    const QString path = dir.filePath(QStringLiteral("Persone.xls"));
    SafeFileWriter file(path);
    QVERIFY(file.open());
    QVERIFY(ExportTable::write(file, QStringLiteral("Persone"), kExportColumns, rows));
    // The file is read back under its final name only after the commit.
    QVERIFY(file.commit());

    QList<QStringList> cells;
    for (int r = 0; r < rows.rowCount(); ++r)
        cells.append(rows.cells(r));
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes, Spreadsheet::document(QStringLiteral("Persone"), ExportTable::fileColumns(kExportColumns),
                                          cells));
    // \x80 is the euro sign in Windows-1252. The blank after it also ends the escape, which would
    // otherwise swallow a following hex digit.
    QVERIFY(bytes.contains("<td style=\"text-align: right;\">\x80 11,00 &lt;rivisto&gt;</td>"));
    QVERIFY(bytes.contains("width=200>Comune &amp; citt\xE0</td>"));
    QVERIFY(bytes.contains("<td style=\"text-align: left;\">Verdi</td>")); // each cell trimmed
}

void TestListCore::exportModel() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Persone.pro"));
    QVERIFY(store(path, fourPeople()));
    // A heading for the row number adds a column in front, so model column c shows export column c
    // - 1.
    ExportGridModel model(kLayout, kExportColumns, QStringLiteral("N."));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(model.read(path));
    // One reset and no row insertions: the rows are replaced as a whole, so a view refreshes once
    // however long the archive is.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(inserted.size(), 0);

    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cognome e nome"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Comune & città"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("3"));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("BIANCHI Anna"));
    QCOMPARE(model.index(1, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model.index(1, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    // Only the editable column takes an edit; the records stay as they were.
    QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(1, 1), QStringLiteral("Altro")));
    // The number column refuses edits as well, though it has no export column behind it.
    QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("9")));
    QVERIFY(model.flags(model.index(1, 3)) & Qt::ItemIsEditable);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(1, 3), QStringLiteral("€ 9,00")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.index(1, 3).data().toString(), QStringLiteral("€ 9,00"));
    // The rows do not know the number column, so model column 3 is their column 2.
    QCOMPARE(model.rows().cell(1, 2), QStringLiteral("€ 9,00"));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("BIANCHI Anna"));

    // An empty heading leaves the number column out, and model and export columns then have the
    // same indexes.
    ExportGridModel plain(kLayout, kExportColumns, QString());
    QVERIFY(plain.read(path));
    QCOMPARE(plain.columnCount(), 3);
    QCOMPARE(plain.index(0, 0).data().toString(), QStringLiteral("Rossi Mario"));
}

// Runs with a QCoreApplication, which is enough for the model and its signals, so no display is
// needed.
QTEST_GUILESS_MAIN(TestListCore)
#include "tst_listcore.moc"

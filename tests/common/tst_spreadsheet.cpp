/*
 * Pins the spreadsheet export down to its bytes: an HTML table in Windows-1252 on a single line,
 * with cell text trimmed and markup characters escaped. One test compares a whole document with
 * hand-written bytes; the tests of writing then use Spreadsheet::document as the reference for
 * what Spreadsheet::write leaves on disk, so they rest on that first comparison. The failure cases
 * write a good file first and check that a failed export leaves it as it was.
 */
#include "common/cp1252.h"
#include "common/spreadsheet.h"
#include "common/text.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives a marker instead of nothing when the file cannot be opened, so that a missing file does
// not compare equal to an empty one.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Stops inside the open worksheet element: the sheet's name goes between this and kOptions.
const QByteArray kHead = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                         "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                         "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                         "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
// Closes the head begun in kHead, then opens the table and its first row, so what follows it in an
// expected document starts with a header cell.
const QByteArray kOptions = "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                            "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
                            "<x:ProtectContents>False</x:ProtectContents>"
                            "<x:ProtectObjects>False</x:ProtectObjects>"
                            "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
                            "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
                            "</head><body><table x:str><tr>";
const QByteArray kTail = "</table></body></html>";

// The number becomes the header cell's width. The third value aligns the data cells to the right,
// while the header cell above them stays left-aligned.
const QList<Spreadsheet::Column> kColumns{
    {QStringLiteral("Cognome Locatore"), 250},
    {QStringLiteral("Immobili di proprietà"), 350},
    {QStringLiteral("Importo rata canone"), 200, true},
};

} // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    void wholeDocumentByteForByte();
    void headerOnlyWithoutRecords();
    // Qt Test runs cells_data first and then cells once for each row it added.
    void cells_data();
    void cells();
    void cellsFromArchiveBytes();
    void largeExportMatchesTheDocument();
    void writeReplacesTheFile();
    void failuresKeepTheEarlierFile();
};

void TestSpreadsheet::wholeDocumentByteForByte() {
    // The second record covers the edges: the tab and blank around Bianchi go, a lone blank gives
    // an empty cell, and an amount without digits passes as it is.
    const QList<QStringList> rows{
        {QStringLiteral("Rossi & Figli <srl>"), QStringLiteral("Via Po 3, città"),
         QStringLiteral("€ 500,00")},
        {QStringLiteral(" Bianchi\t"), QStringLiteral(" "), QStringLiteral("€ ,")},
    };
    const QByteArray expected =
        kHead + "<x:Name>Riepilogo Anagrafica Locatori</x:Name>" + kOptions +
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Cognome Locatore</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=350>Immobili di propriet\xE0</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo rata canone</td>"
        "</tr>"
        "<tr><td style=\"text-align: left;\">Rossi &amp; Figli &lt;srl&gt;</td>"
        "<td style=\"text-align: left;\">Via Po 3, citt\xE0</td>"
        "<td style=\"text-align: right;\">\x80 500,00</td></tr>"
        "<tr><td style=\"text-align: left;\">Bianchi</td>"
        "<td style=\"text-align: left;\"></td>"
        "<td style=\"text-align: right;\">\x80 ,</td></tr>" +
        kTail;
    const QByteArray doc =
        Spreadsheet::document(QStringLiteral("Riepilogo Anagrafica Locatori"), kColumns, rows);
    QCOMPARE(doc, expected);
    QVERIFY(!doc.contains('\r'));
    QVERIFY(!doc.contains('\n'));
}

void TestSpreadsheet::headerOnlyWithoutRecords() {
    const QByteArray doc = Spreadsheet::document(QStringLiteral("Riepilogo Immobili"), kColumns, {});
    QVERIFY(doc.startsWith(kHead + "<x:Name>Riepilogo Immobili</x:Name>" + kOptions));
    QVERIFY(doc.endsWith("Importo rata canone</td></tr>" + kTail));
    // The single row is the header's, opened at the end of kOptions.
    QCOMPARE(doc.count("<tr>"), 1);
    QCOMPARE(doc.count("<td "), 3);
}

void TestSpreadsheet::cells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringLiteral("Mario Rossi") << QByteArray("Mario Rossi");
    QTest::newRow("accents stay single bytes")
        << QStringLiteral("proprietà è perché") << QByteArray("propriet\xE0 \xE8 perch\xE9");
    QTest::newRow("euro is byte 80") << QStringLiteral("€ 1,00") << QByteArray("\x80 1,00");
    QTest::newRow("markup characters")
        << QStringLiteral("Rossi & Figli <srl>") << QByteArray("Rossi &amp; Figli &lt;srl&gt;");
    // The ampersand is escaped even where the text already looks like an entity, so the reader
    // sees what was typed.
    QTest::newRow("an entity typed by the user") << QStringLiteral("&amp;") << QByteArray("&amp;amp;");
    // Characters the code page lacks become decimal references: U+0141 is 321 and U+017A is 378,
    // while ó stays the byte F3. The literal is split there because the d after it is a hex digit
    // and would be read into the escape.
    QTest::newRow("outside the code page") << QStringLiteral("Łódź")
                                           << QByteArray("&#321;\xF3"
                                                         "d&#378;");
    // The character is a surrogate pair in a QString but gives one reference: 0x1F3E0 is 127968.
    QTest::newRow("outside the basic plane")
        << QString::fromUcs4(U"casa \U0001F3E0") << QByteArray("casa &#127968;");
    // Each control character turns into its own blank, so CR LF leaves two.
    QTest::newRow("line breaks and tabs")
        << QStringLiteral("riga\r\nuno\tdue") << QByteArray("riga  uno due");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestSpreadsheet::cells() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Spreadsheet::cellBytes(text), bytes);
}

// Exports that write straight from archive bytes give what the decoded, trimmed text gives,
// for every byte: at an edge (trimmed or not) and inside a text.
void TestSpreadsheet::cellsFromArchiveBytes() {
    // The counter is an int because a char cannot reach 256, and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        for (const QByteArray &bytes :
             {QByteArray(1, c), "a" + QByteArray(1, c) + "b", " \t" + QByteArray(1, c) + "x "}) {
            QByteArray direct = "<td>";
            // The cell is appended: the text already in the buffer has to stay in front of it.
            Spreadsheet::appendCellFromCp1252(direct, bytes);
            QCOMPARE(direct, "<td>" + Spreadsheet::cellBytes(Text::trim(Cp1252::decode(bytes))));
        }
    }
}

void TestSpreadsheet::largeExportMatchesTheDocument() {
    // Enough rows for several blocks to go to the file.
    QList<QStringList> rows;
    // Markup alone takes 115 bytes a row, so 3000 rows pass 345,000 bytes; bytes lost or repeated
    // between two blocks would show in the comparison.
    for (int i = 0; i < 3000; ++i)
        rows.append({QStringLiteral("Cognome %1").arg(i), QStringLiteral("Immobile à %1").arg(i),
                     QStringLiteral("€ %1,00").arg(i)});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.xls"));
    QString error;
    QVERIFY2(Spreadsheet::write(path, QStringLiteral("Foglio"), kColumns, rows, &error), qPrintable(error));
    QCOMPARE(readAll(path), Spreadsheet::document(QStringLiteral("Foglio"), kColumns, rows));
}

void TestSpreadsheet::writeReplacesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Conduttori.xls"));
    QVERIFY(Spreadsheet::write(path, QStringLiteral("A"), kColumns, {{QStringLiteral("uno")}}));
    // With no rows this document is shorter than the first, so an overwrite in place would leave
    // the old tail behind.
    QVERIFY(Spreadsheet::write(path, QStringLiteral("B"), kColumns, {}));
    QCOMPARE(readAll(path), Spreadsheet::document(QStringLiteral("B"), kColumns, {}));
    // Hidden files are listed too, or a temporary whose name starts with a dot would go unnoticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Conduttori.xls")});
}

void TestSpreadsheet::failuresKeepTheEarlierFile() {
    QTemporaryDir dir;
    QList<QStringList> rows;
    for (int i = 0; i < 2000; ++i)
        rows.append({QStringLiteral("Cognome %1").arg(i), QStringLiteral("x"), QStringLiteral("y")});

    // A folder that is a regular file: the export cannot even start.
    const QString blocker = dir.filePath(QStringLiteral("cartella"));
    QVERIFY(Spreadsheet::write(blocker, QStringLiteral("vecchio"), kColumns, {}));
    const QByteArray blockerBytes = readAll(blocker);
    QString error;
    QVERIFY(!Spreadsheet::write(blocker + QStringLiteral("/Locatori.xls"), QStringLiteral("F"), kColumns,
                                rows, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(blocker), blockerBytes);

    // The disk fills up half-way: the short write is a failure and the earlier file stays.
    const QString path = dir.filePath(QStringLiteral("Immobili.xls"));
    QVERIFY(Spreadsheet::write(path, QStringLiteral("vecchio"), kColumns, {{QStringLiteral("prima")}}));
    const QByteArray before = readAll(path);
    {
        // Set after the earlier file is written, and confined to this block. The 2000 rows need at
        // least 230,000 bytes, so the limit of 20,000 is reached in the middle of the export.
        const FileSizeLimit limit(20000);
        QVERIFY(!Spreadsheet::write(path, QStringLiteral("F"), kColumns, rows));
    }
    QCOMPARE(readAll(path), before);
    // The two entries are cartella and Immobili.xls; the refused Locatori.xls must not have
    // appeared.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left
}

QTEST_APPLESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"

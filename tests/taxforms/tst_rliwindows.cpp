/*
 * Writes small RLI archives through the record layout, drives the list windows over them and looks
 * at what comes back: rows, records handed to callbacks, the exported file and the recorders in
 * TestContext. The search and the contract table pass on a choice through a callback if the caller
 * key fits, and close either way. The export works in two steps, fillGrid() from the archive to
 * the grid and cmdEsportaClick() from the grid to the file, so the grid has to be filled first.
 */
#include "common/archivefile.h"
#include "common/messages.h"
#include "common/recordlayout.h"
#include "support/listwindow.h"
#include "support/recorders.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlilists.h"
#include "taxforms/rliwindows.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

// The RLI search, export and contract-type table as the editor opens them.
class TestRliWindows : public QObject {
    Q_OBJECT
private slots:
    void searchCriteriaLoopOnReturn();
    void searchLoadsTheClickedLineWithItsPosition();
    void searchLinesScrollInTheWindowsOwnSize();
    void contractTableWritesTheCodeForItsKeyOnly();
    void exportWritesTheGridAndReportsALockedFile();

private:
    // Adds one record built from named fields. With position 0 the record goes in as a new one:
    // three calls give the positions 1, 2 and 3 that the search test expects. A failed check
    // returns from this helper alone, so the calling test runs on, though marked as failed.
    static void store(const QString &path, const QList<std::pair<const char *, QString>> &fields) {
        RecordBuffer r(Rli::layout());
        for (const auto &[name, text] : fields)
            QVERIFY(r.setField(name, text));
        QVERIFY(Archive::store(path, r.bytes(), 0).has_value());
    }
    // A file that cannot be opened reads as empty, so a check that some text is absent tells
    // something only next to one that other text is present.
    static QByteArray readAll(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Return must lead through the ten criteria and back to the first. The load callback is left empty
// because no line is chosen here.
void TestRliWindows::searchCriteriaLoopOnReturn() {
    TestContext t;
    RliSearchWindow search(t.context, nullptr, {});
    search.show();
    QVERIFY(QTest::qWaitForWindowActive(&search));
    QCOMPARE(search.windowTitle(), QStringLiteral(" Trova Modelli RLI in archivio"));
    QCOMPARE(search.focusWidget(), search.criterion(0));
    QStringList visited;
    // The name is noted before the key is sent, so entry 0 is the starting box and entry 10, after
    // ten steps, must be that box again.
    for (int i = 0; i < 11; ++i) {
        QWidget *focus = search.focusWidget();
        visited.append(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Return);
    }
    QCOMPARE(visited, (QStringList{"txtData", "txtCodFiscContr", "txtDataStipula", "txtCodContratto",
                                   "txtCognomeLoc01", "txtCodFiscLoc01", "txtCognomeCon01", "txtCodFiscCon01",
                                   "txtComune01", "txtIndirizzo01", "txtData"}));
    // The number is padded to two digits, giving effCampo01 to effCampo10.
    for (int i = 1; i <= 10; ++i)
        QVERIFY(search.findChild<QFrame *>(QStringLiteral("effCampo%1").arg(i, 2, 10, QLatin1Char('0'))));
    QVERIFY(search.findChild<QLabel *>(QStringLiteral("lblAttendere"))->isHidden());
}

// Two of the three stored models give the same line in the list, so the text cannot tell which one
// was clicked. The position kept with each entry must lead to the right record.
void TestRliWindows::searchLoadsTheClickedLineWithItsPosition() {
    TestContext t;
    const QString path = t.file(Rli::kArchiveFile);
    store(path, {{"data", "12/03/2014"}, {"cognomeLoc01", "ROSSI"}, {"nomeLoc01", "MARIO"}});
    store(path, {{"data", "05/01/2015"}, {"cognomeLoc01", "GROSSETTI"}});
    store(path, {{"data", "12/03/2014"}, {"cognomeLoc01", "ROSSI"}, {"nomeLoc01", "LUCA"}});
    QList<std::pair<QByteArray, qint64>> loaded;
    RliSearchWindow search(t.context, nullptr, [&loaded](const QByteArray &record, qint64 position) {
        loaded.append({record, position});
    });
    search.setCallerKey(QStringLiteral("rli"));
    search.show();
    // Criterion 4, counted from 0, is the first landlord's surname. The lower-case text must be
    // found in any part of the field and whatever the case, as one of the surnames has it after
    // its first letter.
    search.criterion(4)->setText(QStringLiteral("ross"));
    search.search();
    // Sorted by text: the 2015 model first (its day is 05); records 1 and 3 read alike.
    QList<qint64> positions;
    for (const ListEntry &e : search.entries())
        positions.append(e.position);
    // The entries keep their archive positions, counted from 1, after the sorting. The two equal
    // lines stay in archive order, 1 before 3.
    QCOMPARE(positions, (QList<qint64>{2, 1, 3}));
    QCOMPARE(search.entries().at(1).line, search.entries().at(2).line);
    QCOMPARE(search.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 3 schede."));
    search.printList();
    QCOMPARE(t.shared.opened.last().key, QStringLiteral("Riepilogo Modelli RLI"));
    QCOMPARE(t.shared.opened.last().lines.size(), 3);

    // The earlier of the two is clicked, and it is the one loaded.
    search.chooseRow(1);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first().second, 1);
    // The bytes go into a buffer of the same layout so that a field can be read by name. The first
    // name is what sets record 1 apart from record 3.
    RecordBuffer record(Rli::layout());
    record.bytes() = loaded.first().first;
    QCOMPARE(record.size(), Rli::kRecordSize);
    QCOMPARE(record.field("nomeLoc01"), QStringLiteral("MARIO"));
    QCOMPARE(search.result(), int(QDialog::Accepted));

    // Another caller key loads nothing; the window still closes.
    search.setCallerKey(QStringLiteral("f24"));
    // The first choice closed the window. Without showing it again, the last check would hold even
    // if the second choice closed nothing.
    search.show();
    search.search();
    search.chooseRow(0);
    // The list still holds the one entry from the first choice, so nothing was added.
    QCOMPARE(loaded.size(), 1);
    QVERIFY(!search.isVisible());
}

void TestRliWindows::contractTableWritesTheCodeForItsKeyOnly() {
    TestContext t;
    QStringList written;
    const auto write = [&written](const QString &code) { written.append(code); };
    {
        // The block ends the life of this table before the next one is made, so the remembered
        // search text must be kept outside the window.
        RliContractCodeWindow table(t.context, nullptr, write);
        table.setCallerKey(QStringLiteral("rli_tipocontratto"));
        table.show();
        QCOMPARE(table.list()->count(), 11);
        QVERIFY(table.list()->alternatingRowColors());
        QCOMPARE(table.focusWidget(), table.findChild<QLineEdit *>(QStringLiteral("txtTrova")));
        table.findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setText(QStringLiteral("strumentale"));
        table.findNext();
        // Rows count from 0, so the search stops at the sixth of the 11 lines. Choosing that row
        // hands over its code alone, S2, without the description.
        QCOMPARE(table.list()->currentRow(), 5);
        table.printList();
        QCOMPARE(t.shared.opened.last().key,
                 QStringLiteral("Tabella Codici Tipologia di Contratto per compilazione Modello RLI"));
        QCOMPARE(t.shared.opened.last().lines, RliLists::contractTypeLines());
        table.chooseRow(table.list()->currentRow());
        QCOMPARE(written, QStringList{QStringLiteral("S2")});
        QCOMPARE(table.result(), int(QDialog::Accepted));
    }
    // Made anew, the table remembers what was looked for; another key writes nothing but closes.
    RliContractCodeWindow other(t.context, nullptr, write);
    other.setCallerKey(QStringLiteral("rli"));
    other.show();
    QCOMPARE(other.findBox().memory(), QStringLiteral("strumentale"));
    QCOMPARE(other.list()->item(0)->text(), QStringLiteral("L1  -  Locazione di immobile ad uso abitativo"));
    other.chooseRow(0);
    QCOMPARE(written.size(), 1);
    QVERIFY(!other.isVisible());
}

// Exports three times to the same path: from an empty archive, from two records with one cell
// edited, and with the path blocked.
void TestRliWindows::exportWritesTheGridAndReportsALockedFile() {
    TestContext t;
    const QString out = t.file(RliLists::kExportFile);
    {
        // An empty archive: the header row alone.
        RliExportWindow window(t.context, nullptr);
        window.fillGrid();
        QCOMPARE(window.model()->rowCount(), 0);
        QCOMPARE(window.model()->columnCount(), 26);
        QCOMPARE(window.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QCOMPARE(window.model()->headerData(14, Qt::Horizontal).toString(),
                 QStringLiteral("Codice Fiscale 1° Locatore"));
        window.cmdEsportaClick();
        const QByteArray bytes = readAll(out);
        QVERIFY(bytes.contains("Riepilogo Modelli RLI"));
        // The degree sign is the single byte B0, so the file is in a one-byte encoding; in UTF-8 a
        // byte C2 would stand before it and this search would fail. The wording also differs from
        // the grid's own header, which has a capital F.
        QVERIFY(bytes.contains("Codice fiscale 1\xb0 Locatore"));
        QVERIFY(!bytes.contains("<td style=\"text-align: left;\">"));
        // The opener gets the path within double quotes, which keep a path with blanks in one
        // piece.
        QCOMPARE(t.opener.opened, QStringList{u'"' + out + u'"'});
        window.cmdGuidaClick();
        QCOMPARE(t.shared.opened.last().window, QStringLiteral("help"));
        QCOMPARE(t.shared.opened.last().key,
                 QStringLiteral("Esportazione archivio Modelli RLI in Microsoft Excel."));
    }
    const QString path = t.file(Rli::kArchiveFile);
    store(path, {{"data", "12/03/2014"}, {"cognomeLoc01", "ROSSI"}, {"codFiscLoc01", "RSSMRA70A01H501U"}});
    store(path, {{"data", "05/01/2015"}});
    RliExportWindow window(t.context, nullptr);
    window.fillGrid();
    QCOMPARE(window.model()->rowCount(), 2);
    // The first column numbers the records from 1, so row 1 shows 2.
    QCOMPARE(window.model()->index(1, 0).data().toString(), QStringLiteral("2"));
    // An edit on the grid reaches the file, never the archive.
    const QModelIndex taxCode = window.model()->index(0, 14);
    // Editing is allowed by column: the tax code in column 14 takes it, column 13 beside it does
    // not.
    QVERIFY(window.model()->flags(taxCode) & Qt::ItemIsEditable);
    QVERIFY(!(window.model()->flags(window.model()->index(0, 13)) & Qt::ItemIsEditable));
    QVERIFY(window.model()->setData(taxCode, QStringLiteral("BNCLCU80A01F205X")));
    const QByteArray archive = readAll(path);
    window.cmdEsportaClick();
    const QByteArray bytes = readAll(out);
    // The brackets around the code tie the match to the full text of a cell.
    QVERIFY(bytes.contains(">BNCLCU80A01F205X<"));
    QVERIFY(!bytes.contains("RSSMRA70A01H501U"));
    QCOMPARE(readAll(path), archive);

    // A file held by another program cannot be replaced: the failure is shown, nothing else.
    QVERIFY(QFile::remove(out));
    // A folder under the export's name cannot be replaced by a file, which brings about the
    // failure without a second program. The old file has to go first, since mkdir fails where the
    // name is taken.
    QVERIFY(QDir(t.dir.path()).mkdir(RliLists::kExportFile));
    // Clears what the exports before this one left, so that the count below is for this one alone.
    t.messages.clear();
    window.cmdEsportaClick();
    QCOMPARE(t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(t.messages.last(), Msg::kExportSpreadsheetFailure);
    QCOMPARE(t.messages.shown.size(), 2); // the question before, the failure after
}

// The search keeps its size and place after Cerca; the line with the long address (not
// the last in the list) scrolls sideways into view whole.
void TestRliWindows::searchLinesScrollInTheWindowsOwnSize() {
    TestContext t;
    const QString path = t.file(Rli::kArchiveFile);
    store(path, {{"data", "01/03/2014"},
                 {"cognomeLoc01", "ROSSI"},
                 {"comune01", "Castelnuovo di Garfagnana"},
                 {"via01", "Via"},
                 {"indirizzo01", "Vittorio Emanuele II, scala B interno 7"}});
    store(path, {{"data", "12/03/2014"}, {"cognomeLoc01", "BIANCHI"}});
    RliSearchWindow search(t.context, nullptr, {});
    // The search is passed in as a callback so that the helper can run it between its own checks.
    ListWindowCheck::keepsSizeAndScrolls(search, *search.list(), QSize(862, 560), [&] { search.search(); });
    // The day 01 sorts before the day 12, so the line with the long address is item 0.
    QVERIFY(search.list()->item(0)->text().contains(QStringLiteral("scala B interno 7")));
}

QTEST_MAIN(TestRliWindows)
#include "tst_rliwindows.moc"

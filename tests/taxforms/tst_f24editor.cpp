/*
 * Drives the F24 editor and the windows around it with key presses, clicks, focus changes and
 * direct calls, then checks the card, the messages and the files on disk. Each test builds its own
 * set of windows, registered under the names by which they find one another. A saved card becomes
 * one record of 535 bytes, so file size and card position together tell an append from an update;
 * position 0 stands for a card not yet stored. Searching, browsing and exporting start from
 * records written straight into the archive, which must be there before a list or grid is filled.
 */
#include "common/archivefile.h"
#include "common/messages.h"
#include "common/recordlayout.h"
#include "support/filesizelimit.h"
#include "support/listwindow.h"
#include "support/recorders.h"
#include "taxforms/core/f24record.h"
#include "taxforms/f24editor.h"
#include "taxforms/f24windows.h"
#include "taxforms/windows.h"
#include "ui/windowcatalog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The F24 editor, its search, export and tax-code table and the menu, as the user drives them.
class TestF24Editor : public QObject {
    Q_OBJECT
private slots:
    void savingAppendsThenUpdates();
    void anArchiveThatCannotBeOpenedIsLeftAsItWas();
    void leavingAnAmountNormalisesIt();
    // Qt Test pairs this slot with the test by its name plus "_data"; renaming one without the
    // other leaves the test without its rows.
    void unreadableAmountStopsCalcolaAndSave_data();
    void unreadableAmountStopsCalcolaAndSave();
    void finalBalance();
    void checksInTheirOrder();
    void browsing();
    void searchCombinesCriteriaAndLoadsTheClickedRecord();
    void searchLinesScrollInTheWindowsOwnSize();
    void taxCodeTableWritesTheCodeOfItsRow();
    void exportWritesTheGrid();
    void menuLeadsToTheEditorAndBack();

private:
    // One test's private set of windows. The start window is a plain widget, enough to check that
    // it is shown or hidden, while the other three come from the catalog under the same names they
    // are registered with. A name missing from the loop cannot be found by the windows that lead
    // to it.
    struct Windows {
        TestContext t;
        QWidget *start = nullptr;
        Windows() {
            start = new QWidget;
            t.windows.add(QStringLiteral("frmAvvio"), start);
            WindowCatalog catalog;
            addTaxformsWindows(catalog);
            for (const char *name : {"frmMenuModelli", "frmModello_F24_Elide", "frmModello_RLI"})
                t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
        }
        F24Editor *editor() { return t.windows.window<F24Editor>(QStringLiteral("frmModello_F24_Elide")); }
        // Shows the editor and waits until it is active, because QApplication::focusWidget() and
        // the leaving of a field depend on an active window. A desktop that does not activate it
        // gives only a warning here, so a later focus check may be what fails.
        F24Editor *open() {
            F24Editor *e = editor();
            e->show();
            e->activateWindow();
            if (!QTest::qWaitForWindowActive(e))
                qWarning("the editor did not become active");
            return e;
        }
        QString archive() const { return t.file(kF24ArchiveFile); }
    };

    // Sets the two fields without which a save is refused, with a date in the full dd/mm/yyyy
    // form. Whatever a test sets beyond them is then the only thing that can stop the save.
    static void fill(F24Editor *e, const QString &surname,
                     const QString &date = QStringLiteral("05/03/2024")) {
        e->setText(QStringLiteral("txtCognomeCont"), surname);
        e->setText(QStringLiteral("txtData"), date);
    }
    // Writes records without passing through the editor, so its checks don't apply and a record
    // may hold a surname alone. QStringList::value() gives an empty string past the end, which
    // lets {"PRIMO"} stand for a record of seven fields. A failing QVERIFY leaves this helper
    // only, not the test that called it.
    static void storeRecords(const QString &path, const QList<QStringList> &records) {
        // Each record: surname, given name, reference year, date, total, branch, province.
        for (const QStringList &r : records) {
            RecordBuffer b(kF24Layout);
            b.setField("cognomeCont", r.value(0));
            b.setField("nomeCont", r.value(1));
            b.setField("annoRif01", r.value(2));
            b.setField("data", r.value(3));
            b.setField("totale", r.value(4));
            b.setField("agenzia", r.value(5));
            b.setField("provAg", r.value(6));
            // Position 0 asks for an append, so the records get positions 1, 2, 3 and so on in
            // list order.
            QVERIFY(Archive::store(path, b.bytes(), 0));
        }
    }
    // Gives null when the control is not a QLineEdit. The callers use the result unchecked, so
    // pass only names of line edits.
    static QLineEdit *edit(F24Editor *e, const char *name) {
        return qobject_cast<QLineEdit *>(e->form().control(QLatin1String(name)));
    }
};

void TestF24Editor::savingAppendsThenUpdates() {
    Windows w;
    F24Editor *e = w.open();
    QVERIFY(e->isMaximized() || e->windowState() & Qt::WindowMaximized);
    // An editor just opened has no date; only a new card writes one, as the end of this test
    // shows.
    QCOMPARE(e->text(QStringLiteral("txtData")), QString());
    fill(e, QStringLiteral("ROSSI"));
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("67,50"));
    QVERIFY(e->binding().save());
    // One record is 535 bytes: the first save takes the file from nothing to 535, and the second
    // must leave it there, since it rewrites record 1 in place.
    QCOMPARE(QFileInfo(w.archive()).size(), 535);
    QCOMPARE(e->binding().position(), 1);
    QCOMPARE(w.t.messages.last(), Msg::kAppended);
    // The total was never typed: the save worked it out from 67,50 and an empty second line.
    QCOMPARE(e->text(QStringLiteral("txtTotale")), QStringLiteral("67,50"));
    e->setText(QStringLiteral("txtNomeCont"), QStringLiteral("MARIO"));
    QVERIFY(e->binding().save());
    QCOMPARE(QFileInfo(w.archive()).size(), 535);
    QCOMPARE(w.t.messages.last(), Msg::kUpdated);
    RecordBuffer stored(kF24Layout);
    // Read back from the disk rather than from the card, to prove that the update reached the file
    // and kept the fields it did not change.
    QVERIFY(Archive::read(w.archive(), 535, 1, stored.bytes()));
    QCOMPARE(stored.field("nomeCont"), QStringLiteral("MARIO"));
    QCOMPARE(stored.field("totale"), QStringLiteral("67,50"));
    // A new card clears everything but writes today's date.
    e->newCard();
    QCOMPARE(e->text(QStringLiteral("txtCognomeCont")), QString());
    // Compared with a constant, so this holds only while the day given to the editor is
    // 12/12/2026.
    QCOMPARE(e->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    // Back to 0, so that the next save appends instead of overwriting record 1.
    QCOMPARE(e->binding().position(), 0);
}

void TestF24Editor::anArchiveThatCannotBeOpenedIsLeftAsItWas() {
    Windows w;
    F24Editor *e = w.open();
    // A directory under the archive's own name makes opening it as a file fail, whatever rights
    // the user running the test has.
    QVERIFY(QDir().mkpath(w.archive()));
    fill(e, QStringLiteral("ROSSI"));
    QVERIFY(!e->binding().save());
    QCOMPARE(w.t.messages.last(), Msg::kArchiveFailure);
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(QFileInfo(w.archive()).isDir());
    // The card still counts as new after the failure, so saving again would append it and not look
    // for a record to update.
    QCOMPARE(e->binding().position(), 0);
}

void TestF24Editor::leavingAnAmountNormalisesIt() {
    Windows w;
    F24Editor *e = w.open();
    QLineEdit *amount = edit(e, "txtImporto01");
    amount->setFocus();
    // The letter and the minus are swallowed one key at a time, so "1a2-,5" arrives as "12,5".
    QTest::keyClicks(amount, QStringLiteral("1a2-,5"));
    QCOMPARE(amount->text(), QStringLiteral("12,5")); // the amount filter passes digits and the comma
    // Moving the focus to another control is what triggers the leave rule: 12,5 is completed to
    // 12,50.
    edit(e, "txtTipo02")->setFocus();
    QCOMPARE(amount->text(), QStringLiteral("12,50"));
    amount->setFocus();
    // setText() doesn't pass through the key filter, so it can put two commas in the field. The
    // leave rule can't read that as an amount and writes 0,00.
    amount->setText(QStringLiteral("1,2,3"));
    edit(e, "txtTipo02")->setFocus();
    QCOMPARE(amount->text(), QStringLiteral("0,00"));
    // Pasted text is typed through the same filter.
    amount->clear();
    // The clipboard is shared by the whole program, so it is set again right before each paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2-"));
    QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(amount->text(), QStringLiteral("12"));
    amount->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("12,5"));
    QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(amount->text(), QStringLiteral("12,5"));
    // The year takes digits only.
    QLineEdit *year = edit(e, "txtAnnoRif01");
    year->setFocus();
    // Unlike in the amounts, the comma is dropped here too: "2a0,24" leaves 2024.
    QTest::keyClicks(year, QStringLiteral("2a0,24"));
    QCOMPARE(year->text(), QStringLiteral("2024"));
}

void TestF24Editor::unreadableAmountStopsCalcolaAndSave_data() {
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("focus");
    QTest::newRow("imported with a point") << "1.250,00"
                                           << "3"
                                           << "txtImporto01";
    QTest::newRow("thirteen euro digits") << "1"
                                          << "1234567890123"
                                          << "txtImporto02";
}

// Tries the same unreadable amounts twice, first through save and then through computeBalance().
// Both must refuse with a single message and put the focus on the faulty line.
void TestF24Editor::unreadableAmountStopsCalcolaAndSave() {
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, focus);
    Windows w;
    F24Editor *e = w.open();
    fill(e, QStringLiteral("ROSSI"));
    e->setText(QStringLiteral("txtImporto01"), line1);
    e->setText(QStringLiteral("txtImporto02"), line2);
    // A leftover total that belongs to neither line. The refused save must empty it, or the card
    // would go on showing a sum that its lines don't give.
    e->setText(QStringLiteral("txtTotale"), QStringLiteral("9,99"));
    // Saved as imported, never touched: nothing is stored.
    QVERIFY(!e->binding().save());
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kUnreadableAmount});
    QCOMPARE(QApplication::focusWidget(), e->form().control(focus));
    QCOMPARE(e->text(QStringLiteral("txtTotale")), QString());
    // Opening the archive may already have created an empty file, so a missing file and one of
    // size 0 both count as nothing stored.
    QVERIFY(!QFileInfo::exists(w.archive()) || QFileInfo(w.archive()).size() == 0);
    // The focus must move before the lines are written again: leaving the faulty line runs the
    // leave rule, which may rewrite its text. It also makes the focus check at the end mean
    // something, since the focus starts elsewhere.
    edit(e, "txtDelegato")->setFocus();
    e->setText(QStringLiteral("txtImporto01"), line1);
    e->setText(QStringLiteral("txtImporto02"), line2);
    w.t.messages.clear();
    QVERIFY(!e->computeBalance());
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kUnreadableAmount});
    QCOMPARE(QApplication::focusWidget(), e->form().control(focus));
}

void TestF24Editor::finalBalance() {
    Windows w;
    F24Editor *e = w.open();
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("10,10"));
    QVERIFY(e->computeBalance());
    QCOMPARE(e->text(QStringLiteral("txtTotale")), QStringLiteral("10,10"));
    // The empty line counts as zero in the sum but stays empty on the card.
    QCOMPARE(e->text(QStringLiteral("txtImporto02")), QString());
    e->setText(QStringLiteral("txtImporto01"), QString());
    QVERIFY(e->computeBalance());
    // With both lines empty the balance succeeds and reads 0,00, unlike the refusal for an amount
    // that can't be read.
    QCOMPARE(e->text(QStringLiteral("txtTotale")), QStringLiteral("0,00"));
    // Any key but Return in an amount line empties the total, even one the filter swallows.
    for (const char *line : {"txtImporto01", "txtImporto02"}) {
        // Written again before each key, because the key tested before it may have emptied the
        // total.
        e->setText(QStringLiteral("txtTotale"), QStringLiteral("5,00"));
        QTest::keyClick(edit(e, line), Qt::Key_X);
        QCOMPARE(e->text(QStringLiteral("txtTotale")), QString());
        e->setText(QStringLiteral("txtTotale"), QStringLiteral("5,00"));
        QTest::keyClick(edit(e, line), Qt::Key_Return);
        QCOMPARE(e->text(QStringLiteral("txtTotale")), QStringLiteral("5,00"));
    }
    // A total typed by hand is replaced on save by the sum of the lines as they read.
    fill(e, QStringLiteral("ROSSI"));
    // Rounding comes before adding: each 1,005 becomes 1,01 and the total is 2,02. Adding first
    // would give 2,01, which would not match the two lines shown.
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("1,005"));
    e->setText(QStringLiteral("txtImporto02"), QStringLiteral("1,005"));
    e->setText(QStringLiteral("txtTotale"), QStringLiteral("99,00"));
    QVERIFY(e->binding().save());
    QCOMPARE(e->text(QStringLiteral("txtImporto01")), QStringLiteral("1,01"));
    QCOMPARE(e->text(QStringLiteral("txtTotale")), QStringLiteral("2,02"));
}

// Puts right only the field just complained about, so that each new message proves which check
// comes next: surname, missing date, malformed date, birth date.
void TestF24Editor::checksInTheirOrder() {
    Windows w;
    F24Editor *e = w.open();
    // Clearing the messages first lets the comparison demand exactly one message, so a save that
    // reported two faults at once would fail here. The focus must also land on the field to
    // correct.
    const auto saveWarns = [&](const QString &message, const char *focus) {
        w.t.messages.clear();
        QVERIFY(!e->binding().save());
        QCOMPARE(w.t.messages.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), e->form().control(QLatin1String(focus)));
    };
    saveWarns(F24Msg::kMissingSurname, "txtCognomeCont");
    e->setText(QStringLiteral("txtCognomeCont"), QStringLiteral("ROSSI"));
    saveWarns(F24Msg::kMissingDate, "txtData");
    // A real day, but refused for its missing zeros; 05/03/2024 below is accepted.
    e->setText(QStringLiteral("txtData"), QStringLiteral("5/3/2024"));
    saveWarns(F24Msg::kInvalidDate, "txtData");
    e->setText(QStringLiteral("txtData"), QStringLiteral("05/03/2024"));
    // The right shape but no such day, so the check has to know the calendar and not only the
    // pattern.
    e->setText(QStringLiteral("txtDataNasc"), QStringLiteral("31/02/2020"));
    saveWarns(F24Msg::kInvalidBirthDate, "txtDataNasc");
    QVERIFY(!QFileInfo::exists(w.archive()) || QFileInfo(w.archive()).size() == 0);
    // The birth date may be left out: empty passes, and only a wrong one is refused.
    e->setText(QStringLiteral("txtDataNasc"), QString());
    QVERIFY(e->binding().save());
}

// Walks three records in both directions and past both ends. Text typed but not saved serves as a
// probe: loading any record would overwrite it, so its survival shows that nothing was loaded.
void TestF24Editor::browsing() {
    Windows w;
    storeRecords(w.archive(), {{"PRIMO"}, {"SECONDO"}, {"TERZO"}});
    F24Editor *e = w.open();
    // From a card with no record yet, Next leads to record 1.
    e->binding().navigate(CardNavigation::Move::Next);
    QCOMPARE(e->text(QStringLiteral("txtCognomeCont")), QStringLiteral("PRIMO"));
    QCOMPARE(e->binding().position(), 1);
    // On a cleared card Previous leads to the first record as well.
    e->clearCard();
    e->binding().navigate(CardNavigation::Move::Previous);
    QCOMPARE(e->text(QStringLiteral("txtCognomeCont")), QStringLiteral("PRIMO"));
    w.t.messages.clear();
    e->setText(QStringLiteral("txtNomeCont"), QStringLiteral("typed"));
    // Already at record 1: the move does nothing and keeps the typed name.
    e->binding().navigate(CardNavigation::Move::Previous);
    QCOMPARE(e->text(QStringLiteral("txtNomeCont")), QStringLiteral("typed"));
    e->binding().navigate(CardNavigation::Move::Last);
    QCOMPARE(e->text(QStringLiteral("txtCognomeCont")), QStringLiteral("TERZO"));
    e->setText(QStringLiteral("txtNomeCont"), QStringLiteral("typed"));
    e->binding().navigate(CardNavigation::Move::Next);
    QCOMPARE(e->text(QStringLiteral("txtNomeCont")), QStringLiteral("typed"));
    QCOMPARE(e->binding().position(), 3);
    // Running into either end is silent; no message has been shown since the list was cleared.
    QVERIFY(w.t.messages.shown.isEmpty());
    // A new card saved into three records becomes the fourth.
    e->newCard();
    fill(e, QStringLiteral("QUARTO"));
    QVERIFY(e->binding().save());
    QCOMPARE(e->binding().position(), 4);
    QCOMPARE(QFileInfo(w.archive()).size(), 4 * 535);
}

void TestF24Editor::searchCombinesCriteriaAndLoadsTheClickedRecord() {
    Windows w;
    // Records 1 and 4 are alike on purpose, record 2 differs in name and year, and record 3 shares
    // only the year 2024 with them.
    storeRecords(w.archive(), {{"ROSSI", "MARIO", "2024", "05/03/2024", "10,00"},
                               {"ROSSI", "LUCA", "2023", "05/03/2024", "10,00"},
                               {"BIANCHI", "ANNA", "2024", "01/02/2024", "20,00"},
                               {"ROSSI", "MARIO", "2024", "05/03/2024", "10,00"}});
    F24Editor *e = w.open();
    F24SearchWindow search(w.t.context, *e, e);
    search.setCallerKey(QStringLiteral("f24"));
    search.show();
    // Runs a search and returns the positions found, in list order. All ten criteria are written
    // on each call, the ones not given as empty, so nothing is left over from the search before.
    const auto find = [&](const QStringList &texts) {
        for (int i = 0; i < 10; ++i)
            search.criterion(i)->setText(texts.value(i));
        search.search();
        QList<qint64> positions;
        for (const ListEntry &entry : search.entries())
            positions << entry.position;
        return positions;
    };
    // Criteria: date, total, surname, given name, ... year of row 1 is the eighth.
    QCOMPARE(find({{}, {}, "rossi"}), (QList<qint64>{1, 2, 4}));
    // Criteria narrow each other: the year 2024 drops record 2, stored with 2023.
    QCOMPARE(find({{}, {}, "rossi", {}, {}, {}, {}, "2024"}), (QList<qint64>{1, 4}));
    // A criterion made only of spaces counts as empty.
    QCOMPARE(find({"  ", {}, "bianchi"}), QList<qint64>{3});
    // A leading space before real text does count, so " 2024" finds nothing.
    QCOMPARE(find({{}, {}, {}, {}, {}, {}, {}, " 2024"}), QList<qint64>{});
    // No criteria list the whole archive. This search must come last, as the count, the printed
    // list and the clicked row below all use its four lines.
    QCOMPARE(find({}), (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(search.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 4 schede."));
    search.printList();
    QCOMPARE(w.t.shared.opened.last().key, QStringLiteral("Riepilogo Modelli F24 ELIDE"));
    QCOMPARE(w.t.shared.opened.last().lines.size(), 4);
    // Records 1 and 4 read alike: the one clicked is loaded.
    QCOMPARE(search.entries().at(0).line, search.entries().at(3).line);
    // Two lines with the same text can be told apart only by the position kept with each entry;
    // loading by text could give record 4.
    search.chooseRow(0);
    QCOMPARE(e->binding().position(), 1);
    QCOMPARE(e->text(QStringLiteral("txtCognomeCont")), QStringLiteral("ROSSI"));
    QCOMPARE(e->text(QStringLiteral("txtAnnoRif01")), QStringLiteral("2024"));
}

void TestF24Editor::taxCodeTableWritesTheCodeOfItsRow() {
    Windows w;
    F24Editor *e = w.open();
    // The hook is set before the click because the dialog is shown, used and finished within that
    // click. The cast relies on the tax-code table being the one dialog this test opens.
    w.t.dialogs.look = [](QDialog &dialog) {
        auto &table = static_cast<F24TaxCodeWindow &>(dialog);
        dialog.show();
        QCOMPARE(table.list()->count(), 15);
        table.findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setText(QStringLiteral("Bollo"));
        table.findNext();
        // The search for "Bollo" only moves the current row; what gets written is the row chosen
        // next, row 1 with code 1501.
        QCOMPARE(table.list()->currentRow(), 5);
        table.chooseRow(1);
    };
    QTest::mouseClick(e->findChild<QWidget *>(QStringLiteral("impCodice02")), Qt::LeftButton);
    QCOMPARE(w.t.dialogs.shown, QStringList{QStringLiteral("TfrmCodici_Tributo")});
    QCOMPARE(e->text(QStringLiteral("txtCodice02")), QStringLiteral("1501"));
    QCOMPARE(e->text(QStringLiteral("txtCodice01")), QString());
    // Any other key writes nothing.
    F24TaxCodeWindow other(w.t.context, *e, e);
    other.setCallerKey(QStringLiteral("f24"));
    other.show();
    // The table is made anew, its find memory is not.
    QCOMPARE(other.findBox().memory(), QStringLiteral("bollo"));
    other.printList();
    QCOMPARE(w.t.shared.opened.last().key,
             QStringLiteral("Tabella Codici Tributo per versamenti con Modello F24 ELIDE"));
    QCOMPARE(w.t.shared.opened.last().lines.first(),
             QStringLiteral("1500  -  Imposta di Registro per prima registrazione"));
    other.chooseRow(0);
    QCOMPARE(e->text(QStringLiteral("txtCodice01")), QString());
}

void TestF24Editor::exportWritesTheGrid() {
    Windows w;
    F24Editor *e = w.open();
    const QString path = w.t.file(QStringLiteral("Versamenti.xls"));
    {
        // The first export runs with no records stored. The inner block closes the file and drops
        // the window before the same path is written again.
        F24ExportWindow window(w.t.context, e);
        window.fillGrid();
        window.cmdEsportaClick();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("Riepilogo versamenti"));
        QVERIFY(bytes.contains("Saldo finale"));
        QVERIFY(!bytes.contains("<td>")); // no row but the header
    }
    // Must come before fillGrid() of the second window, which takes its rows from the archive. The
    // name holds the three characters that need escaping in markup.
    storeRecords(w.archive(), {{"R&D <srl>", "", "2024", "05/03/2024", "10,00", "FILIALE 3", ""}});
    F24ExportWindow window(w.t.context, e);
    window.fillGrid();
    QCOMPARE(window.model()->rowCount(), 1);
    window.cmdEsportaClick();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Closed here so that the export can write the path again and the same object can reopen it
    // for the last comparison.
    f.close();
    QVERIFY(bytes.contains("R&amp;D &lt;srl&gt;"));
    QVERIFY(bytes.contains(">FILIALE 3<"));
    // A file that cannot be written whole shows the failure and stays as it was.
    w.t.messages.clear();
    {
        // At most 256 bytes can be written, less than the export needs. The block lifts the limit
        // as soon as the failed export is over.
        const FileSizeLimit limit(256);
        window.cmdEsportaClick();
    }
    QCOMPARE(w.t.messages.last(), Msg::kExportSpreadsheetFailure);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Byte for byte the earlier export: a failed one must neither cut it short nor leave part of
    // the new text.
    QCOMPARE(f.readAll(), bytes);
}

void TestF24Editor::menuLeadsToTheEditorAndBack() {
    Windows w;
    auto *menu = w.t.windows.window<MenuWindow>(QStringLiteral("frmMenuModelli"));
    menu->setMemory(QStringLiteral("avvio"));
    menu->show();
    // Help opens as a shared window on top and the menu stays, while the F24 button hides it.
    QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("imgGuida")), Qt::LeftButton);
    QCOMPARE(w.t.shared.opened.size(), 1);
    QCOMPARE(w.t.shared.opened.first().key, F24Msg::kHelpTitle);
    QVERIFY(menu->isVisible());
    // The object name says nothing about F24, so the label is checked to be sure that this is the
    // right button.
    QPushButton *f24 = menu->findChild<QPushButton *>(QStringLiteral("btnStatsRicevute"));
    QCOMPARE(f24->text(), QStringLiteral("Archivio Modelli F24 ELIDE"));
    f24->click();
    F24Editor *e = w.editor();
    QVERIFY(e->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(e->text(QStringLiteral("txtCognomeCont")), QString());
    QCOMPARE(e->binding().position(), 0);
    // Closing the editor leads to the start window, not to the menu it was opened from.
    e->close();
    QVERIFY(w.start->isVisible());
    // The start window writes "avvio" before showing the menu again; the exit leads back to it.
    menu->setMemory(QStringLiteral("avvio"));
    menu->show();
    // Hidden first, or the check after the click would hold even if the exit did nothing.
    w.start->hide();
    QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("imgEsci")), Qt::LeftButton);
    QVERIFY(w.start->isVisible());
    QVERIFY(!e->isVisible());
}

// The search keeps its size and place after Cerca; its lines scroll sideways whole.
void TestF24Editor::searchLinesScrollInTheWindowsOwnSize() {
    Windows w;
    // The long total makes the two lines differ in length.
    storeRecords(w.archive(), {{"ROSSI", "MARIO", "2024", "05/03/2024", "10,00"},
                               {"BIANCHI", "ANNA", "2024", "01/02/2024", "1234567,89"}});
    F24Editor *e = w.open();
    F24SearchWindow search(w.t.context, *e, e);
    // The search goes in as a callback instead of being run here, so that the check decides when
    // the list is filled.
    ListWindowCheck::keepsSizeAndScrolls(search, *search.list(), QSize(862, 560), [&] { search.search(); });
}

// Supplies the QApplication that widgets need. The moc file is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestF24Editor)
#include "tst_f24editor.moc"

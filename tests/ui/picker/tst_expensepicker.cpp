/*
 * Checks the window that offers a fixed table of expense items and writes the chosen one into a
 * numbered row of another window. The item table, the key lookup and the finder are first tried
 * without a window. Then a real picker runs on a TestContext whose window registry holds plain
 * widgets in place of the editors, and the results are read back from their line edits. A caller's
 * key set on the picker decides which window and which edit get the text. Later tests drive the
 * same path by keyboard, reopen the picker to see its state reset, and read its printout back from
 * a PDF.
 */
#include "support/pdftext.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/picker/expensepicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The expense-item picker: its items, its find rule and where a pick is written.
class TestExpensePicker : public QObject {
    Q_OBJECT
private slots:
    void itemsAreTheSortedTable();
    void findSequence();
    void findEmptyTextAndEmptyList();
    // Qt Test runs the _data slot first, then calls the slot of the same name once for each row it
    // added.
    void keysAndTheirTargets_data();
    void keysAndTheirTargets();
    void pickWritesOnlyTheCallersRow_data();
    void pickWritesOnlyTheCallersRow();
    void pickWithoutSelectionWritesNothing();
    void anItemIsPickedByKeys();
    void showingResetsTheWindow();
    void printsTheList();
};

namespace {

// A stand-in for an editor: a window with the given line edits.
QWidget *editorWith(const QString &prefix, int rows) {
    // The edits are children of the widget, so findChild and findChildren reach them and they are
    // deleted with it. The widget itself has no parent.
    auto *w = new QWidget;
    for (int i = 1; i <= rows; ++i) {
        auto *e = new QLineEdit(QStringLiteral("prima"), w);
        // Row numbers are padded to two digits: prefix "txtCausale" and i = 3 give "txtCausale03",
        // the form the picker's targets use.
        e->setObjectName(prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    // An extra edit with the same number as row 3 but another name and text. A write that went by
    // the row number alone would change it.
    auto *amount = new QLineEdit(QStringLiteral("100,00"), w);
    amount->setObjectName(QStringLiteral("txtImporto03"));
    return w;
}

} // namespace

void TestExpensePicker::itemsAreTheSortedTable() {
    const QStringList &items = ExpenseItems::items();
    QCOMPARE(items.size(), 34);
    // The comparison is strict, so it rules out duplicates too, even two items that differ only in
    // case.
    for (int i = 1; i < items.size(); ++i)
        QVERIFY2(items[i - 1].compare(items[i], Qt::CaseInsensitive) < 0, qPrintable(items[i]));
    QCOMPARE(items.first(), QStringLiteral("Acquisto materiale per pulizie"));
    QCOMPARE(items.last(), QStringLiteral("Verniciatura di opere in legno e metallo"));
}

void TestExpensePicker::findSequence() {
    const QStringList &items = ExpenseItems::items();
    // One finder serves the whole sequence because it remembers the last text. The outcome of each
    // call depends on the calls before it, so their order matters.
    ItemFinder finder;
    const auto at = [&](const QString &text) { return items.indexOf(text); };
    // Row -1 means nothing is selected yet. Feeding the result back in as the current row is what
    // lets the next call go on to the following hit.
    int sel = finder.find(items, -1, QStringLiteral("manutenzione"));
    QCOMPARE(items[sel], QStringLiteral("Manutenzione ordinaria aree verdi"));
    sel = finder.find(items, sel, QStringLiteral("manutenzione"));
    QCOMPARE(items[sel], QStringLiteral("Manutenzione ordinaria ascensore"));
    sel = finder.find(items, at(QStringLiteral("Manutenzione ordinaria macchinari per pulizia")),
                      QStringLiteral("MANUTENZIONE"));
    // Upper case is the same text for the finder: it goes on, and wraps to the first hit.
    QCOMPARE(items[sel], QStringLiteral("Manutenzione ordinaria aree verdi"));
    // A new text starts again from the top.
    sel = finder.find(items, at(QStringLiteral("Sgombero neve")), QStringLiteral("locazione"));
    QCOMPARE(items[sel], QStringLiteral("Rata canone di locazione mensile"));
    // A text nothing holds leaves the selection.
    QCOMPARE(finder.find(items, 5, QStringLiteral("piscina")), 5);
    // The only hit, searched again, comes back to itself.
    const int bollo = at(QStringLiteral("Marca da bollo"));
    // The first call makes "bollo" the remembered text. The second, started on the hit itself,
    // then has to go right round the list to reach it again.
    QCOMPARE(finder.find(items, 2, QStringLiteral("bollo")), bollo);
    QCOMPARE(finder.find(items, bollo, QStringLiteral("bollo")), bollo);
}

void TestExpensePicker::findEmptyTextAndEmptyList() {
    ItemFinder finder;
    // An empty text is not stepped through like other repeated texts: asked again on row 7 it
    // stays there and does not move to 8.
    QCOMPARE(finder.find(ExpenseItems::items(), -1, QString()), 0); // the first row gets selected
    QCOMPARE(finder.find(ExpenseItems::items(), 7, QString()), 7);
    // With no items the finder just hands back the row it was given. The message about an empty
    // list comes from the picker, as checked below.
    QCOMPARE(finder.find({}, -1, QStringLiteral("x")), -1);

    TestContext t;
    ExpensePicker picker(t.context);
    picker.show();
    // The list has to be cleared after show(), because showing the picker fills it.
    picker.findChild<QListWidget *>(QStringLiteral("lstRecords"))->clear();
    picker.find();
    QCOMPARE(t.messages.texts(),
             QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

void TestExpensePicker::keysAndTheirTargets_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // An empty window column in the rows below means the key must give no target.
    QTest::newRow("ric 01") << "ric_art_01"
                            << "frmRicevute"
                            << "txtCausale01";
    QTest::newRow("ric 08") << "ric_art_08"
                            << "frmRicevute"
                            << "txtCausale08";
    QTest::newRow("avv 03") << "avv_art_03"
                            << "frmAvvisi"
                            << "txtCausale03";
    QTest::newRow("fat 01") << "fat_art_01"
                            << "frmFatture"
                            << "txtDesc01";
    // Blanks around a key are ignored, and 30 is the last invoice row.
    QTest::newRow("fat 30, untrimmed") << " fat_art_30 "
                                       << "frmFatture"
                                       << "txtDesc30";
    // One past the last row: "ric" keys stop at 08, while "fat" keys go on to 30.
    QTest::newRow("ric 09") << "ric_art_09"
                            << ""
                            << "";
    QTest::newRow("fat 31") << "fat_art_31"
                            << ""
                            << "";
    QTest::newRow("ric 00") << "ric_art_00"
                            << ""
                            << "";
    // The row number needs both digits, so "1" is not taken for "01".
    QTest::newRow("one digit") << "ric_art_1"
                               << ""
                               << "";
    QTest::newRow("upper case") << "RIC_ART_01"
                                << ""
                                << "";
    QTest::newRow("other") << "ricevute"
                           << ""
                           << "";
}

void TestExpensePicker::keysAndTheirTargets() {
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(QString, control);
    const auto target = ExpenseItems::targetOf(key);
    // Both sides are booleans: a target must exist exactly when the data row names a window.
    QCOMPARE(target.has_value(), !window.isEmpty());
    // Reading through an empty optional is undefined, so rows without a target stop at the check
    // above.
    if (target) {
        QCOMPARE(target->window, window);
        QCOMPARE(target->control, control);
    }
}

void TestExpensePicker::pickWritesOnlyTheCallersRow_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("receipt row 3") << "ric_art_03"
                                   << "frmRicevute"
                                   << "txtCausale03";
    QTest::newRow("notice row 8") << "avv_art_08"
                                  << "frmAvvisi"
                                  << "txtCausale08";
    QTest::newRow("invoice row 17") << "fat_art_17"
                                    << "frmFatture"
                                    << "txtDesc17";
    // With window and control empty no edit counts as the target, so the loop in the test expects
    // each one to keep its first text.
    QTest::newRow("unknown key") << "ric_art_10"
                                 << ""
                                 << "";
}

void TestExpensePicker::pickWritesOnlyTheCallersRow() {
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(QString, control);
    TestContext t;
    // All three windows are present whatever the key. Two of them use the same control names, so a
    // write to the right name in the wrong window would be seen.
    t.windows.add(QStringLiteral("frmRicevute"), editorWith(QStringLiteral("txtCausale"), 8));
    t.windows.add(QStringLiteral("frmAvvisi"), editorWith(QStringLiteral("txtCausale"), 8));
    t.windows.add(QStringLiteral("frmFatture"), editorWith(QStringLiteral("txtDesc"), 30));

    ExpensePicker picker(t.context);
    picker.setCallerKey(key);
    picker.show();
    auto *list = picker.findChild<QListWidget *>(QStringLiteral("lstRecords"));
    QCOMPARE(list->count(), 34);
    list->setCurrentRow(int(ExpenseItems::items().indexOf(QStringLiteral("Marca da bollo"))));
    picker.pick();
    // The picker closes after a pick even when the key is unknown and nothing was written.
    QVERIFY(!picker.isVisible());
    QCOMPARE(list->count(), 0); // closing empties the list

    for (const QString &w :
         {QStringLiteral("frmRicevute"), QStringLiteral("frmAvvisi"), QStringLiteral("frmFatture")}) {
        for (QLineEdit *e : t.windows.window(w)->findChildren<QLineEdit *>()) {
            // Window and name must both match. For "ric_art_03" only txtCausale03 in frmRicevute
            // expects "Marca da bollo"; its namesake in frmAvvisi still expects "prima", and
            // txtImporto03 expects "100,00".
            const bool target = w == window && e->objectName() == control;
            const QString expected = target ? QStringLiteral("Marca da bollo")
                                            : (e->objectName() == u"txtImporto03" ? QStringLiteral("100,00")
                                                                                  : QStringLiteral("prima"));
            QCOMPARE(e->text(), expected);
        }
    }
}

void TestExpensePicker::pickWithoutSelectionWritesNothing() {
    TestContext t;
    t.windows.add(QStringLiteral("frmRicevute"), editorWith(QStringLiteral("txtCausale"), 8));
    ExpensePicker picker(t.context);
    picker.setCallerKey(QStringLiteral("ric_art_01"));
    picker.show();
    picker.findChild<QListWidget *>(QStringLiteral("lstRecords"))->setCurrentRow(-1);
    picker.pick();
    QCOMPARE(t.windows.window(QStringLiteral("frmRicevute"))
                 ->findChild<QLineEdit *>(QStringLiteral("txtCausale01"))
                 ->text(),
             QStringLiteral("prima"));
    // Calling pick() with no item still closes the picker, unlike Return in the list, which leaves
    // it open when there is no current item.
    QVERIFY(!picker.isVisible());
}

// Found by the find box (selected, and current once Tab enters the list) and picked by Return,
// with keys alone; entered by Tab the list is on its first item and Down goes to the second;
// Return with no item writes nothing, keeps the picker open and never presses Trova, the
// picker's default button.
void TestExpensePicker::anItemIsPickedByKeys() {
    TestContext t;
    t.windows.add(QStringLiteral("frmRicevute"), editorWith(QStringLiteral("txtCausale"), 8));
    // The pointer is into the registered window, so it stays good over both rounds and shows what
    // the picker wrote.
    auto *row = t.windows.window(QStringLiteral("frmRicevute"))
                    ->findChild<QLineEdit *>(QStringLiteral("txtCausale02"));
    ExpensePicker picker(t.context);
    picker.setCallerKey(QStringLiteral("ric_art_02"));
    auto *list = picker.findChild<QListWidget *>(QStringLiteral("lstRecords"));
    auto *find = picker.findChild<QPushButton *>(QStringLiteral("btnTrova"));
    // Sends the key to whatever has the focus at that moment, so the steps follow the focus as a
    // user would. It needs an active window, hence the wait after each show.
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    // Both rounds use the same picker, so the second also starts from a window that was closed by
    // a pick and shown again.
    for (int round = 0; round < 2; ++round) {
        picker.show();
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        if (round == 0) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bollo"));
            // Return in the find edit only moves the focus to the button. Space then presses it.
            key(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), find);
            key(Qt::Key_Space);
            // Found, not current: the focus is still on Trova.
            QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("Marca da bollo"));
            QCOMPARE(list->currentItem(), nullptr);
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), list);
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Marca da bollo"));
            key(Qt::Key_Return);
            QCOMPARE(row->text(), QStringLiteral("Marca da bollo"));
            QVERIFY(!picker.isVisible());
            // Puts the first text back, so that a wrong write in the second round can be told from
            // the pick just made.
            row->setText(QStringLiteral("prima"));
        } else {
            // The first Tab goes from the find edit to Trova, the second on into the list.
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), list);
            QCOMPARE(list->currentRow(), 0);
            QVERIFY(list->currentItem()->isSelected());
            key(Qt::Key_Down);
            QCOMPARE(list->currentRow(), 1);
            find->setDefault(true);
            // Entering the list made a row current, so it has to be cleared again to try Return
            // with no item.
            list->setCurrentRow(-1);
            key(Qt::Key_Return);
            QCOMPARE(row->text(), QStringLiteral("prima"));
            QVERIFY(picker.isVisible());
            QCOMPARE(list->currentRow(), -1);
            QVERIFY(t.messages.shown.isEmpty());
        }
    }
}

void TestExpensePicker::showingResetsTheWindow() {
    TestContext t;
    ExpensePicker picker(t.context);
    QCOMPARE(picker.windowTitle(), QStringLiteral(" Tabella delle spese a carico del Conduttore"));
    picker.show();
    picker.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto *find = picker.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    QCOMPARE(QApplication::focusWidget(), find);
    auto *list = picker.findChild<QListWidget *>(QStringLiteral("lstRecords"));
    QTest::keyClicks(find, QStringLiteral("rata"));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), picker.findChild<QPushButton *>(QStringLiteral("btnTrova")));
    picker.find();
    // The item found is selected; the focus is on Trova.
    QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("Rata canone di locazione mensile"));
    // Closing and showing again is the step under test: the text, the list and the finder's memory
    // must all start afresh.
    picker.reject();
    picker.show();
    QCOMPARE(find->text(), QString());
    QCOMPARE(list->count(), 34);
    // The remembered text is forgotten: the same text starts from the top again.
    find->setText(QStringLiteral("rata"));
    // Gives the search a row in the middle of the list, from which a text still remembered would
    // go on instead of starting at the top.
    list->setCurrentRow(20);
    picker.find();
    QCOMPARE(list->selectedItems().value(0)->text(), QStringLiteral("Rata canone di locazione mensile"));
    QVERIFY(controlsWithoutAccessibleName(&picker).isEmpty());
}

void TestExpensePicker::printsTheList() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is needed to read the printout back");
    TestContext t;
    // Has to be set before the print button is pressed, as the printout is read back from this
    // file.
    t.printing.outputPdf = t.file(QStringLiteral("voci.pdf"));
    ExpensePicker picker(t.context);
    picker.show();
    picker.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
    QCOMPARE(t.printing.printAsked, 1);
    // Pages are joined into one text so that the search below can run on across a page break.
    const QString text = pdfPages(t.printing.outputPdf).join(u'\n');
    QVERIFY(text.contains(QStringLiteral("Tabella spese a carico del Conduttore")));
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026")));
    qsizetype from = 0;
    for (const QString &item : ExpenseItems::items()) {
        const qsizetype at = text.indexOf(item, from);
        QVERIFY2(at >= 0, qPrintable(item)); // every item, in the list's order
        // The next search starts behind this item, so an item printed out of order, or found only
        // inside an earlier one, fails the check.
        from = at + item.size();
    }
    QVERIFY(picker.isVisible()); // printing leaves the picker open
}

// The test class has Q_OBJECT and is defined in a .cpp file, so the moc output must be included
// after it or the program will not link.
QTEST_MAIN(TestExpensePicker)
#include "tst_expensepicker.moc"

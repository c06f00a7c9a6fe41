#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "common/inifile.h"
#include "common/messages.h"
#include "programwindows.h"
#include "receipts_notices/core/archives.h"
#include "receipts_notices/printwindow.h"
#include "registries/propertyfixture.h"
#include "support/recorders.h"
#include "support/waitlimit.h"
#include "ui/card/cardwindow.h"
#include "ui/editor/editorframe.h"
#include "ui/list/listsearchwindow.h"
#include "ui/picker/expensepicker.h"
#include "ui/reader/announcement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <algorithm>

// A record chosen from a list with the keyboard alone, through the program's own windows: the
// list window opened by its key, Cerca pressed by Space, Tab into the list, Down to a line and
// Return, which does what a double click does: the record is copied or loaded where the window
// was opened from, and the window closes.
class TestListKeys : public QObject {
    Q_OBJECT
private slots:
    void aPropertyIsImportedByKeys_data();
    void aPropertyIsImportedByKeys();
    void aStoredTenantIsLoadedByKeys();
    void aReceiptIsReopenedByKeys();
    void anExpenseItemGoesIntoAReceiptRowByKeys();
    void aFocusedButtonIsPressedByReturn_data();
    void aFocusedButtonIsPressedByReturn();
    void aMenuEntryOrASummaryButtonIsPressedByReturn_data();
    void aMenuEntryOrASummaryButtonIsPressedByReturn();
    void returnOnALineNoLongerChosenDoesNothing();
    void returnOnAChoiceConfirmsWhatWasSet_data();
    void returnOnAChoiceConfirmsWhatWasSet();

private:
    static QWidget *focus() { return QApplication::focusWidget(); }
    // Keys go where the user's keys go: to the widget with the focus.
    static void press(QKeyCombination key) {
        QWidget *to = focus() ? focus() : QApplication::activeWindow();
        QTest::keyClick(to, key.key(), key.keyboardModifiers());
    }
    // A window that opens gets the keyboard, as a desktop gives it.
    static void showActive(QWidget &window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
        window.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &window, kWaitLimit);
    }
    // A toolbar's key draws its button pressed for a moment and presses it after: it has
    // been pressed once no button of the window is drawn pressed.
    static bool anyButtonDown(const QWidget *window) {
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        return std::any_of(buttons.cbegin(), buttons.cend(),
                           [](const QAbstractButton *b) { return b->isDown(); });
    }
    static void tabTo(const QString &name) {
        for (int i = 0; i < 40 && focus() && focus()->objectName() != name; ++i)
            press(Qt::Key_Tab);
        QVERIFY2(focus() && focus()->objectName() == name, qPrintable(name));
    }

    // What the user does in a list window that `key` opens: Cerca by Space when the window
    // asks for criteria, Tab into the list, which is then on its first line, Down `downs`
    // times and Return. Returns the window's class; empty when none opened.
    static QString chooseByKeys(ProgramWindows &p, QKeyCombination key, int downs) {
        QString opened;
        p.t.dialogs.look = [&](QDialog &dialog) {
            opened = QString::fromLatin1(dialog.metaObject()->className());
            auto *list = qobject_cast<ListSearchWindow *>(&dialog);
            QVERIFY(list);
            showActive(dialog);
            if (!list->showingList()) {
                tabTo(QStringLiteral("btnCerca"));
                press(Qt::Key_Space);
                QVERIFY(list->showingList());
            }
            tabTo(QStringLiteral("lstRecords"));
            QCOMPARE(list->list()->currentRow(), 0);
            for (int i = 0; i < downs; ++i)
                press(Qt::Key_Down);
            QCOMPARE(list->list()->currentRow(), downs);
            press(Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        };
        press(key);
        // A toolbar's key presses its button as a click would, drawn pressed for a moment; a
        // busy machine may take seconds to turn that moment's end.
        (void)QTest::qWaitFor([&] { return !opened.isEmpty(); }, 30000);
        p.t.dialogs.look = {};
        return opened;
    }
};

void TestListKeys::aPropertyIsImportedByKeys_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("receipt") << "frmRicevute"
                             << "txtImmobile"
                             << "Appartamento trilocale con terrazzo";
    QTest::newRow("letter") << "frmCedolare"
                            << "txtLocatore01"
                            << "Mario Rossi";
    QTest::newRow("contract") << "frmCon_Abitativo"
                              << "txtLocatore01"
                              << "Rossi Mario";
    QTest::newRow("invoice") << "frmFatture"
                             << "txtCliente"
                             << "Bianchi Giulia";
    QTest::newRow("scheduler") << "frmScadenzario"
                               << "txtManutenzione"
                               << "Rossi Mario";
    QTest::newRow("RLI") << "frmModello_RLI"
                         << "txtCognomeRic"
                         << "Rossi";
}

// Ctrl+N, then Ctrl+Shift+I: the stored property is brought into the window by keys alone.
void TestListKeys::aPropertyIsImportedByKeys() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, value);
    ProgramWindows p{true};
    QVERIFY(Fixture::store(p.t.file(PropertyRecord::fileName()), {Fixture::property()}));
    QWidget *w = p.show(window);
    QVERIFY(w);
    if (window == u"frmScadenzario") {
        // The year first: Return from it to "Apri", Space opens its records.
        auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtAnno"));
        year->setText(QStringLiteral("2026"));
        year->setFocus();
        press(Qt::Key_Return);
        press(Qt::Key_Space);
    }
    press(Qt::CTRL | Qt::Key_N);
    QVERIFY(QTest::qWaitFor([w] { return !anyButtonDown(w); }, 30000));
    QCOMPARE(chooseByKeys(p, Qt::CTRL | Qt::SHIFT | Qt::Key_I, 0), QStringLiteral("TfrmTrovaImmobili"));
    auto *edit = w->findChild<QLineEdit *>(field);
    QVERIFY2(edit, qPrintable(field));
    QCOMPARE(edit->text(), value);
    QVERIFY(p.t.messages.shown.isEmpty());
}

// Ctrl+F in the tenants' card, the second tenant chosen: the card shows it.
void TestListKeys::aStoredTenantIsLoadedByKeys() {
    ProgramWindows p{true};
    RecordBuffer first(TenantRecord::kLayout);
    first.setField("surname", QStringLiteral("Verdi"));
    RecordBuffer second(TenantRecord::kLayout);
    second.setField("surname", QStringLiteral("Bianchi"));
    QVERIFY(Fixture::store(p.t.file(TenantRecord::fileName()), {first, second}));
    auto *card = p.show<CardWindow>(QStringLiteral("frmConduttori"));
    QVERIFY(card);
    // The lines in text order: Bianchi, then Verdi, the first record.
    QCOMPARE(chooseByKeys(p, Qt::CTRL | Qt::Key_F, 1), QStringLiteral("TfrmTrovaConduttori"));
    QCOMPARE(card->position(), QStringLiteral("1"));
    QCOMPARE(card->fieldText(QStringLiteral("txtCognomeCon01")), QStringLiteral("Verdi"));
}

// A receipt saved, a new one begun, and the saved one reopened from the receipts' search.
void TestListKeys::aReceiptIsReopenedByKeys() {
    ProgramWindows p{true};
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    e->setText(receiptArchive().numberControl, QStringLiteral("7"));
    e->setText(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
    e->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
    e->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Bianchi"));
    e->control(QStringLiteral("txtCognomeLoc01"))->setFocus();
    press(Qt::CTRL | Qt::Key_S);
    QTRY_COMPARE(p.t.messages.texts(), QStringList{Msg::kAppended});
    press(Qt::CTRL | Qt::Key_N);
    QTRY_COMPARE(e->text(QStringLiteral("txtCognomeCon01")), QString());
    QCOMPARE(chooseByKeys(p, Qt::CTRL | Qt::Key_F, 0), QStringLiteral("DocumentSearchWindow"));
    QCOMPARE(e->position(), 1);
    QCOMPARE(e->text(QStringLiteral("txtCognomeCon01")), QStringLiteral("Bianchi"));
}

// F4 in a receipt row opens the expense items; "bollo" found by Trova and Return puts
// "Marca da bollo" into that row.
void TestListKeys::anExpenseItemGoesIntoAReceiptRowByKeys() {
    ProgramWindows p{true};
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    e->control(QStringLiteral("txtCausale02"))->setFocus();
    bool picked = false;
    p.t.dialogs.look = [&](QDialog &dialog) {
        QVERIFY(qobject_cast<ExpensePicker *>(&dialog));
        showActive(dialog);
        QTest::keyClicks(focus(), QStringLiteral("bollo"));
        press(Qt::Key_Return);
        press(Qt::Key_Space);
        QVERIFY(Announcement::lastSaid(&dialog).startsWith(QStringLiteral("Marca da bollo. ")));
        press(Qt::Key_Tab);
        QCOMPARE(focus()->objectName(), QStringLiteral("lstRecords"));
        press(Qt::Key_Return);
        picked = !dialog.isVisible();
    };
    press(Qt::Key_F4);
    QTRY_VERIFY(picked);
    QCOMPARE(e->text(QStringLiteral("txtCausale02")), QStringLiteral("Marca da bollo"));
    QCOMPARE(e->text(QStringLiteral("txtCausale01")), QString());
}

void TestListKeys::aFocusedButtonIsPressedByReturn_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// In a card's search, Return (or keypad Enter) presses the button that has the focus, and no
// other: "Chiudi" closes without searching; in the list, Return from the find box goes to
// "Trova" and Return there finds the line, the focus staying there; "Chiudi" below the list
// closes.
void TestListKeys::aFocusedButtonIsPressedByReturn() {
    QFETCH(int, key);
    const auto returnKey = [key] {
        QWidget *to = focus() ? focus() : QApplication::activeWindow();
        QTest::keyClick(to, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    ProgramWindows p{true};
    QList<RecordBuffer> landlords;
    for (const char *surname : {"Rossi", "Verdi", "Bianchi"}) {
        RecordBuffer r(LandlordRecord::kLayout);
        r.setField("surname", QString::fromLatin1(surname));
        landlords.append(r);
    }
    QVERIFY(Fixture::store(p.t.file(LandlordRecord::fileName()), landlords));
    auto *card = p.show<CardWindow>(QStringLiteral("frmLocatori"));
    QVERIFY(card);

    // The criteria: Shift+Tab twice from the first field reaches "Chiudi".
    bool closedUnsearched = false;
    p.t.dialogs.look = [&](QDialog &dialog) {
        auto *search = qobject_cast<ListSearchWindow *>(&dialog);
        QVERIFY(search);
        showActive(dialog);
        QVERIFY(!search->showingList());
        press(Qt::SHIFT | Qt::Key_Backtab);
        press(Qt::SHIFT | Qt::Key_Backtab);
        QCOMPARE(focus()->objectName(), QStringLiteral("btnAnnulla"));
        returnKey();
        closedUnsearched =
            !dialog.isVisible() && dialog.result() == QDialog::Rejected && !search->showingList();
    };
    press(Qt::CTRL | Qt::Key_F);
    QTRY_VERIFY(closedUnsearched);
    // The card in front again, as the desktop brings it back.
    showActive(*card);

    // The list: "Verdi" typed in the find box, Return to "Trova", Return finds it; then
    // "Chiudi" by Tab and Return.
    bool found = false;
    bool closed = false;
    p.t.dialogs.look = [&](QDialog &dialog) {
        auto *search = qobject_cast<ListSearchWindow *>(&dialog);
        QVERIFY(search);
        showActive(dialog);
        tabTo(QStringLiteral("btnCerca"));
        press(Qt::Key_Space);
        QVERIFY(search->showingList());
        tabTo(QStringLiteral("txtTrova"));
        QTest::keyClicks(focus(), QStringLiteral("Verdi"));
        returnKey();
        QCOMPARE(focus()->objectName(), QStringLiteral("btnTrova"));
        returnKey();
        QVERIFY(dialog.isVisible());
        const int row = search->list()->currentRow();
        found = row >= 0 && search->entries().value(row).line.startsWith(QStringLiteral("Verdi"));
        // Found, not focused: the focus stays on "Trova", where Return finds the next, and a
        // reader is told the line with its place; Tab then enters the list on it.
        QCOMPARE(focus()->objectName(), QStringLiteral("btnTrova"));
        QVERIFY(!search->list()->currentIndex().isValid());
        const QString said = Announcement::lastSaid(&dialog);
        QVERIFY2(said.startsWith(QStringLiteral("Verdi")) && said.endsWith(QStringLiteral(". 3 di 3")),
                 qPrintable(said));
        press(Qt::Key_Tab);
        QCOMPARE(focus()->objectName(), QStringLiteral("lstRecords"));
        QCOMPARE(search->list()->currentIndex().row(), row);
        tabTo(QStringLiteral("btnChiudi"));
        returnKey();
        closed = !dialog.isVisible() && dialog.result() == QDialog::Rejected;
    };
    press(Qt::CTRL | Qt::Key_F);
    QTRY_VERIFY(closed);
    QVERIFY(found);
    // Nothing was loaded into the card by either window.
    QCOMPARE(card->position(), QString());
}

void TestListKeys::aMenuEntryOrASummaryButtonIsPressedByReturn_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("choice");
    QTest::newRow("F24 ELIDE") << "btnStatsRicevute"
                               << "f24";
    QTest::newRow("RLI") << "btnStatsFatture"
                         << "rli";
}

// The tax-forms menu's entries open by Return as by Space, and a summary's "Stampa riepilogo"
// prints by Return.
void TestListKeys::aMenuEntryOrASummaryButtonIsPressedByReturn() {
    QFETCH(QString, entry);
    QFETCH(QString, choice);
    ProgramWindows p;
    QWidget *menu = p.show(QStringLiteral("frmMenuModelli"));
    QVERIFY(menu);
    tabTo(entry);
    press(Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("lblMemory"))->text(), choice);

    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    QVERIFY(e);
    bool printed = false;
    p.t.dialogs.look = [&](QDialog &dialog) {
        showActive(dialog);
        tabTo(QStringLiteral("btnStampa"));
        press(Qt::Key_Return);
        printed = !p.t.shared.opened.isEmpty() && p.t.shared.opened.last().window == u"listPrint";
        QVERIFY(dialog.isVisible());
    };
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Y);
    QTRY_VERIFY(printed);
}

// Ctrl+Space takes the selection off the current line: Return then chooses nothing, and the
// window stays open, as a double click on no line would.
void TestListKeys::returnOnALineNoLongerChosenDoesNothing() {
    ProgramWindows p{true};
    RecordBuffer tenant(TenantRecord::kLayout);
    tenant.setField("surname", QStringLiteral("Verdi"));
    QVERIFY(Fixture::store(p.t.file(TenantRecord::fileName()), {tenant}));
    auto *card = p.show<CardWindow>(QStringLiteral("frmConduttori"));
    QVERIFY(card);
    bool stayed = false;
    p.t.dialogs.look = [&](QDialog &dialog) {
        auto *search = qobject_cast<ListSearchWindow *>(&dialog);
        showActive(dialog);
        tabTo(QStringLiteral("btnCerca"));
        press(Qt::Key_Space);
        tabTo(QStringLiteral("lstRecords"));
        QCOMPARE(search->list()->currentRow(), 0);
        press(Qt::CTRL | Qt::Key_Space);
        QVERIFY(search->list()->selectionModel()->selectedIndexes().isEmpty());
        press(Qt::Key_Return);
        stayed = dialog.isVisible();
        press(Qt::Key_Escape);
    };
    press(Qt::CTRL | Qt::Key_F);
    QTRY_VERIFY(stayed);
    QCOMPARE(card->position(), QString());
    QCOMPARE(card->fieldText(QStringLiteral("txtCognomeCon01")), QString());
}

void TestListKeys::returnOnAChoiceConfirmsWhatWasSet_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QKeySequence>("opens");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("sets"); // the key that ticks or chooses
    QTest::newRow("invoice numbering: the year ticked")
        << "frmFatture" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N) << "chkTipo" << int(Qt::Key_Space);
    QTest::newRow("receipt print: two copies chosen")
        << "frmRicevute" << QKeySequence(Qt::CTRL | Qt::Key_P) << "optUno" << int(Qt::Key_Down);
}

// Return on a dialog's check box or radio button confirms what was set there, as its confirming
// button does: the numbering dialog closed by "Annulla" in its place and wrote nothing.
void TestListKeys::returnOnAChoiceConfirmsWhatWasSet() {
    QFETCH(QString, editor);
    QFETCH(QKeySequence, opens);
    QFETCH(QString, choice);
    QFETCH(int, sets);
    ProgramWindows p;
    p.t.printing.acceptPrint = false;
    p.show<EditorFrame>(editor);
    bool confirmed = false;
    QString layout;
    p.t.dialogs.look = [&](QDialog &dialog) {
        showActive(dialog);
        tabTo(choice);
        press(Qt::Key(sets));
        press(Qt::Key_Return);
        confirmed = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        if (auto *print = qobject_cast<PrintWindow *>(&dialog))
            layout = print->layoutChoice();
    };
    press(opens[0]);
    QTRY_VERIFY(confirmed);
    if (editor == u"frmFatture") {
        IniFile ini(p.t.file(QStringLiteral("Casalvo.ini")));
        QVERIFY(ini.load());
        QCOMPARE(
            ini.rawValue(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare")),
            QStringLiteral("Sì"));
        QCOMPARE(ini.rawValue(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")),
                 QStringLiteral("1"));
    } else {
        QCOMPARE(p.t.printing.printAsked, 1);
        QCOMPARE(layout, QStringLiteral("due"));
    }
}

QTEST_MAIN(TestListKeys)
#include "tst_listkeys.moc"

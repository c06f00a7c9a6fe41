/*
 * Drives the RLI editor window through its public calls, button clicks and key events, then checks
 * the form, the recorded messages and dialogs, and the bytes of the archive. Each test builds its
 * own Windows fixture, opens the editor from it and works on that one window, so what one test
 * leaves on the form does not reach the next. Records that have to exist beforehand are stored
 * before the editor is opened. Saving and browsing go through the editor's binding, whose position
 * is 0 for a new card and otherwise the number of the record on screen, counted from 1.
 */
#include "app/sharedwindows.h"
#include "common/archivefile.h"
#include "common/messages.h"
#include "registries/records/propertyrecord.h"
#include "registries/search/registrysearchwindow.h"
#include "support/recorders.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlirecord.h"
#include "taxforms/rlieditor.h"
#include "taxforms/rliwindows.h"
#include "taxforms/windows.h"
#include "ui/checks/checkdialog.h"
#include "ui/fieldbehaviour.h"
#include "ui/reader/screenreader.h"
#include "ui/windowcatalog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

// The RLI editor as the user drives it: the archive, the save checks, browsing and the
// view, the fields' own behaviour, the tax-code checks and the property import.
class TestRliEditor : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared and calls a slot ending in
    // _data first, to get the rows for the test of the same name. A new test has to be declared
    // here to run at all; the helpers further down are not slots and are therefore not taken for
    // tests.
    void theArchiveGrowsByWholeRecords();
    void saveChecksInTheirOrder_data();
    void saveChecksInTheirOrder();
    void archiveFailures();
    void browsing();
    void anEmptyArchive_data();
    void anEmptyArchive();
    void duplicate();
    void theViewFollowsTabsAndSections();
    void everySectionIsToldApartByAReader();
    void repeatedCaptionsSayTheirBlock_data();
    void repeatedCaptionsSayTheirBlock();
    void fieldBehaviour_data();
    void fieldBehaviour();
    void framesKeyRulesAndLengthsComeFromTheTable();
    void taxCodeChecks_data();
    void taxCodeChecks();
    void propertyImport();
    void secondaryWindows_data();
    void secondaryWindows();

private:
    // The setting of one test: the recorders and files held by the TestContext, plus the editor
    // registered under its window name. Tests reach into t to read messages, to look at dialogs or
    // to forward shared windows.
    struct Windows {
        TestContext t;
        Windows() {
            t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
            WindowCatalog catalog;
            addTaxformsWindows(catalog);
            // The editor is made by the same catalogue registration the taxforms module provides,
            // not constructed directly, so a wrong or missing entry for this name would show up
            // here too.
            t.windows.add(QStringLiteral("frmModello_RLI"),
                          catalog.make(QStringLiteral("frmModello_RLI"), t.context));
        }
        // Shows the editor and waits until it is active, because the tests compare
        // QApplication::focusWidget(), which is only set while a window of the application has the
        // focus. QVERIFY cannot be used in a function that returns a value, so a failure to
        // activate is only a warning and the test goes on.
        RliEditor *open() {
            auto *e = t.windows.window<RliEditor>(QStringLiteral("frmModello_RLI"));
            e->show();
            e->activateWindow();
            if (!QTest::qWaitForWindowActive(e))
                qWarning("the editor did not become active");
            return e;
        }
        QString archive() const { return t.file(Rli::kArchiveFile); }
        // Appends one record per surname, in the order given, so the first surname becomes record
        // 1. Only four values are set; the other flags stay neither yes nor no, which the last
        // part of browsing() depends on. The date differs from the one duplicate() expects in the
        // copy, so keep the two apart.
        void store(const QStringList &surnames) {
            for (const QString &s : surnames) {
                RliRecord r;
                r.setValue(QStringLiteral("txtCodFiscContr"), QStringLiteral("RSSMRA70A01H501U"));
                r.setValue(QStringLiteral("txtData"), QStringLiteral("01/02/2015"));
                r.setValue(QStringLiteral("txtCognomeLoc01"), s);
                r.setValue(QStringLiteral("chkCedSi01"), Rli::kYes);
                // Position 0 asks for an append. A failing QVERIFY leaves this helper only, so the
                // calling test still runs on, though it is marked as failed.
                QVERIFY(Archive::store(archive(), r.bytes(), 0));
            }
        }
        // Reads a record straight from the file, past the editor, so a test sees what was really
        // written. Positions count from 1.
        RliRecord record(qint64 position) const {
            QByteArray bytes;
            if (!Archive::read(archive(), Rli::kRecordSize, position, bytes))
                qWarning("record %lld cannot be read", position);
            return RliRecord(bytes);
        }
    };
    // Gives the two values without which a save is refused. The default date is a real one, since
    // 2016 is a leap year. Setting the text directly sends no key events, so filters and
    // upper-casing tied to keys play no part.
    static void fill(RliEditor *e, const QString &code = QStringLiteral("RSSMRA70A01H501U"),
                     const QString &date = QStringLiteral("29/02/2016")) {
        e->setText(QStringLiteral("txtCodFiscContr"), code);
        e->setText(QStringLiteral("txtData"), date);
    }
    // Gives null when the control is a check box or anything else that is not a QLineEdit, so
    // callers pass names of text fields.
    static QLineEdit *edit(RliEditor *e, const QString &name) {
        return qobject_cast<QLineEdit *>(e->form().control(name));
    }
    static bool shown(RliEditor *e, const QString &name) {
        QWidget *w = e->findChild<QWidget *>(name);
        // isHidden() asks about the widget's own state, not that of its parents. A section panel
        // that is switched on inside a hidden quadro therefore counts as shown, which lets a test
        // read the section chosen in quadro B while quadro A is on screen. isVisible() would say
        // no there.
        return w && !w->isHidden();
    }
    // Brings a field's quadro and section on screen and gives it the focus.
    static QLineEdit *reach(RliEditor *e, const QString &name) {
        // The index is used unchecked, so the name has to be in the field table.
        const Rli::FieldDef &f = Rli::fields()[Rli::indexOf(name)];
        // Fields marked 'H' belong to no tab and can take the focus whatever quadro is on screen.
        // For the others the tab comes first, then the section if the quadro has any; section 0
        // means it has none. A widget inside a hidden panel would not get the focus.
        if (f.quadro != 'H') {
            e->showQuadro(f.quadro);
            if (f.section > 0)
                e->showSection(f.quadro, f.section, false);
        }
        QLineEdit *field = edit(e, name);
        field->setFocus();
        return field;
    }
    // Types as the keyboard would, also letters that have no key code of their own.
    static void type(QWidget *w, const QString &text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, char(c.unicode()));
                continue;
            }
            // Key code 0 with the letter as text is what a field gets for a character such as "è".
            // Both press and release are sent, because some fields change their text on the
            // release. sendEvent() delivers at once, so the events may live on the stack.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
    // Presses a button by object name, whether or not it is on screen. click() does not move the
    // focus by itself, so a focus change seen afterwards comes from the editor's own handling.
    static void click(RliEditor *e, const QString &name) {
        auto *button = e->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
};

// Follows the file size through append, update and append again, then looks at single bytes to pin
// the record layout. With records of 2330 bytes, three cards make 2330, 4660 and 6990 bytes.
void TestRliEditor::theArchiveGrowsByWholeRecords() {
    Windows w;
    RliEditor *e = w.open();
    QVERIFY(e->isMaximized() || e->windowState() & Qt::WindowMaximized);
    QCOMPARE(e->windowTitle(), QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello RLI"));
    // Browsing an archive that is not there creates it empty.
    e->binding().navigate(CardNavigation::Move::First);
    QCOMPARE(QFileInfo(w.archive()).size(), 0);

    fill(e);
    // The blanks round the name are there to show that saving trims: the record read back below
    // holds "Rossi", with its capitals and small letters unchanged.
    e->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("  Rossi "));
    e->setText(QStringLiteral("txtImpCanone"), QStringLiteral("1250"));
    QVERIFY(e->binding().save());
    QCOMPARE(w.t.messages.last(), Msg::kAppended);
    QCOMPARE(e->binding().position(), 1);
    QCOMPARE(QFileInfo(w.archive()).size(), 2330);
    // The first save moved the position from 0 to 1, so this one overwrites record 1 and the size
    // stays the same.
    QVERIFY(e->binding().save());
    QCOMPARE(w.t.messages.last(), Msg::kUpdated);
    QCOMPARE(QFileInfo(w.archive()).size(), 2330);
    for (int n = 2; n <= 3; ++n) {
        // Without a new card the position would still name the last record, and the save would
        // update it instead of adding one.
        e->newCard();
        fill(e, QStringLiteral("RSSMRA70A01H501U"), QStringLiteral("12/12/2026"));
        QVERIFY(e->binding().save());
        QCOMPARE(QFileInfo(w.archive()).size(), 2330 * n);
    }
    const RliRecord first = w.record(1);
    QCOMPARE(first.value(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Rossi"));
    QCOMPARE(first.value(QStringLiteral("txtImpCanone")), QStringLiteral("1250"));
    QCOMPARE(first.value(QStringLiteral("txtCentCanone")), QString());
    // A box that was never ticked is saved as an explicit "no", not left blank.
    QCOMPARE(first.value(QStringLiteral("chkDurata")), Rli::kNo);
    // Record 3 starts at byte 4660; its filing date's length byte is byte 4681.
    QFile file(w.archive());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Texts are stored behind a byte that holds their length: 4660 + 21 = 4681 holds 10 for
    // "12/12/2026", and the text itself starts one byte later.
    QCOMPARE(bytes.at(4681), char(10));
    QCOMPARE(bytes.mid(4682, 10), QByteArray("12/12/2026"));
    // The tax code is the first field of the record. The escape \x10 is its length, 16, and ends
    // there because R is no hexadecimal digit, so the literal is 1 + 16 = 17 bytes long.
    QCOMPARE(bytes.mid(4660, 17), QByteArray("\x10RSSMRA70A01H501U"));
    // The edit itself stops at the field's width.
    QLineEdit *surname = reach(e, QStringLiteral("txtCognomeLoc01"));
    surname->clear();
    // Types 31 letters; the field holds 30, so the final E is lost.
    QTest::keyClicks(surname, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE"));
    QCOMPARE(surname->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"));
}

void TestRliEditor::saveChecksInTheirOrder_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("other"); // a text for txtComuneCon02
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString code = QStringLiteral("RSSMRA70A01H501U");
    // Both values are missing in this row, and the message expected is the one for the tax code.
    // That is what fixes the order of the two checks. The code is two blanks, so blanks alone
    // count as missing.
    QTest::newRow("tax code before date") << "  "
                                          << ""
                                          << "" << RliMsg::kMissingTaxCode << "txtCodFiscContr";
    QTest::newRow("no date") << code << " "
                             << "" << RliMsg::kMissingDate << "txtData";
    QTest::newRow("31 February") << code << "31/02/2014"
                                 << "" << RliMsg::kInvalidDate << "txtData";
    // The day exists, but the check wants two digits for day and month: "01/02/2016" would pass
    // where "1/2/2016" does not.
    QTest::newRow("short form") << code << "1/2/2016"
                                << "" << RliMsg::kInvalidDate << "txtData";
    // A letter the archive cannot hold is refused; its quadro and section come on screen.
    QTest::newRow("not Windows-1252")
        << code << "29/02/2016"
        << "Łódź" << ArchiveBinding::unstorableMessage(QStringLiteral("Ł")) << "txtComuneCon02";
    // An empty focus column marks the row in which the save is expected to succeed.
    QTest::newRow("29 February of a leap year") << code << "29/02/2016"
                                                << "Lodz" << Msg::kAppended << "";
}

// Each row saves one card and expects exactly one message. When the save is refused, the focus has
// to land on the field at fault and the archive has to stay without a record.
void TestRliEditor::saveChecksInTheirOrder() {
    QFETCH(QString, code);
    QFETCH(QString, date);
    QFETCH(QString, other);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Windows w;
    RliEditor *e = w.open();
    fill(e, code, date);
    e->setText(QStringLiteral("txtComuneCon02"), other);
    // Puts quadro C on screen and the focus on a field that no row reports. The focus on the
    // faulty field afterwards must then be the work of the refused save, and the 'C' checked at
    // the end shows that a good save does not switch tabs.
    reach(e, QStringLiteral("txtComune01"));
    QCOMPARE(e->binding().save(), focus.isEmpty());
    QCOMPARE(w.t.messages.texts(), QStringList{message});
    if (!focus.isEmpty()) {
        QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
        QCOMPARE(QApplication::focusWidget(), e->form().control(focus));
        // QFileInfo reports size 0 for a file that does not exist as well, so this holds whether
        // or not the archive has been created by then.
        QCOMPARE(QFileInfo(w.archive()).size(), 0);
    } else {
        QCOMPARE(e->binding().position(), 1);
        QCOMPARE(e->quadro(), 'C'); // saving leaves the view as it was
    }
}

void TestRliEditor::archiveFailures() {
    Windows w;
    // A directory under the archive's name makes every attempt to open it as a file fail, without
    // depending on access rights. It has to be there before the editor touches the archive.
    QVERIFY(QDir().mkpath(w.archive()));
    RliEditor *e = w.open();
    fill(e);
    QVERIFY(!e->binding().save());
    QCOMPARE(w.t.messages.last(), Msg::kArchiveFailure);
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    for (auto move : {CardNavigation::Move::First, CardNavigation::Move::Previous, CardNavigation::Move::Next,
                      CardNavigation::Move::Last}) {
        // All four moves give the same text, so without clearing, the message of an earlier move
        // could pass for that of the current one. A failed move is an error, while the failed save
        // above is a warning.
        w.t.messages.clear();
        e->binding().navigate(move);
        QCOMPARE(w.t.messages.last(), Msg::kArchiveFailure);
        QCOMPARE(w.t.messages.lastKind(), QStringLiteral("error"));
    }
    QVERIFY(QFileInfo(w.archive()).isDir());
}

// Walks three records and checks both ends: moving past the last or before the first record keeps
// the card and the position and says nothing.
void TestRliEditor::browsing() {
    Windows w;
    w.store({"PRIMO", "SECONDO", "TERZO"});
    RliEditor *e = w.open();
    const auto surname = [e] { return e->text(QStringLiteral("txtCognomeLoc01")); };
    // On a new card previous and next both load record 1.
    e->binding().navigate(CardNavigation::Move::Previous);
    QCOMPARE(surname(), QStringLiteral("PRIMO"));
    QCOMPARE(e->binding().position(), 1);
    QVERIFY(e->isChecked(QStringLiteral("chkCedSi01")));
    // Clearing the card puts the position back to 0, so the next move starts from a new card
    // again; otherwise it would go from record 1 to record 2.
    e->clearCard();
    e->binding().navigate(CardNavigation::Move::Next);
    QCOMPARE(e->binding().position(), 1);
    e->binding().navigate(CardNavigation::Move::Last);
    QCOMPARE(surname(), QStringLiteral("TERZO"));
    w.t.messages.clear();
    e->binding().navigate(CardNavigation::Move::Next);
    QCOMPARE(surname(), QStringLiteral("TERZO"));
    QCOMPARE(e->binding().position(), 3);
    QVERIFY(w.t.messages.shown.isEmpty());
    e->binding().navigate(CardNavigation::Move::Previous);
    QCOMPARE(surname(), QStringLiteral("SECONDO"));
    QCOMPARE(e->binding().position(), 2);
    e->binding().navigate(CardNavigation::Move::First);
    e->binding().navigate(CardNavigation::Move::Previous);
    QCOMPARE(e->binding().position(), 1);
    QVERIFY(w.t.messages.shown.isEmpty());
    // A load keeps what the record does not say: an edit gets its (empty) text, a box
    // whose flag is neither "Sì" nor "No" keeps its tick.
    e->setChecked(QStringLiteral("chkDurata"), true);
    e->setText(QStringLiteral("txtEventi"), QStringLiteral("X"));
    e->binding().navigate(CardNavigation::Move::Next);
    QVERIFY(e->isChecked(QStringLiteral("chkDurata")));
    QCOMPARE(e->text(QStringLiteral("txtEventi")), QString());
}

void TestRliEditor::anEmptyArchive_data() {
    QTest::addColumn<int>("move");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << int(CardNavigation::Move::First) << "2";
    QTest::newRow("previous") << int(CardNavigation::Move::Previous) << "2";
    QTest::newRow("next empties the label") << int(CardNavigation::Move::Next) << "";
    QTest::newRow("last") << int(CardNavigation::Move::Last) << "2";
}

// The position is set to 2 by hand so that the label has something to show or lose. With no
// records, each move gives one information message; only the move to the next record also empties
// the label, the others leave "2" standing.
void TestRliEditor::anEmptyArchive() {
    QFETCH(int, move);
    QFETCH(QString, label);
    Windows w;
    RliEditor *e = w.open();
    e->binding().setPosition(2);
    e->binding().navigate(CardNavigation::Move(move));
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kEmptyArchive});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("information"));
    QCOMPARE(e->findChild<QLabel *>(QStringLiteral("lblPosizione"))->text(), label);
}

// Duplicating turns the card on screen into a new, unsaved one. A card that is itself new is
// refused with a warning; a loaded one keeps its contents but drops its position to 0, so that the
// next save appends.
void TestRliEditor::duplicate() {
    Windows w;
    w.store({"UNO", "DUE", "TRE", "QUATTRO", "CINQUE"});
    RliEditor *e = w.open();
    click(e, QStringLiteral("cmdDuplica"));
    QCOMPARE(w.t.messages.texts(), QStringList{RliMsg::kDuplicateNew});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));

    e->binding().navigate(CardNavigation::Move::Last);
    // This tick is made on screen only and is not in record 5. Finding it in the copy shows that
    // the duplicate is taken from the form and not read again from the archive.
    e->setChecked(QStringLiteral("chkClausola"), true);
    // Leaves the standard view, so that the return to quadro A and to section 1 of quadro B can be
    // seen below.
    e->showQuadro('B');
    e->showSection('B', 2);
    w.t.messages.clear();
    click(e, QStringLiteral("cmdDuplica"));
    QCOMPARE(w.t.messages.texts(), QStringList{RliMsg::kDuplicated});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("information"));
    QCOMPARE(e->binding().position(), 0);
    QCOMPARE(e->text(QStringLiteral("txtCognomeLoc01")), QStringLiteral("CINQUE"));
    // The stored cards are dated 01/02/2015, so this date is not carried over with the rest: the
    // copy gets a filing date of its own.
    QCOMPARE(e->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QVERIFY(e->isChecked(QStringLiteral("chkClausola")));
    QCOMPARE(e->quadro(), 'A');
    QCOMPARE(e->section('B'), 1);
    QCOMPARE(QApplication::focusWidget(), e->form().control(QStringLiteral("txtCodFiscContr")));
    QCOMPARE(QFileInfo(w.archive()).size(), 5 * 2330); // nothing written yet
    // Kept from before the save, to show byte for byte that the source record is left alone when
    // the copy is written as record 6.
    const QByteArray fifth = w.record(5).bytes();
    QVERIFY(e->binding().save());
    QCOMPARE(e->binding().position(), 6);
    QCOMPARE(w.record(5).bytes(), fifth);
    const RliRecord copy = w.record(6);
    QCOMPARE(copy.value(QStringLiteral("txtCognomeLoc01")), QStringLiteral("CINQUE"));
    QCOMPARE(copy.value(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QCOMPARE(copy.value(QStringLiteral("chkClausola")), Rli::kYes);
}

// Checks which panels, tab pictures and backgrounds are switched on after each click. A quadro's
// tab has two pictures: the one ending in _Red shows while that quadro is open, the one ending in
// _Blu while it is not, and the latter is the one to click.
void TestRliEditor::theViewFollowsTabsAndSections() {
    Windows w;
    w.store({"UNO"});
    RliEditor *e = w.open();
    // The standard view.
    QVERIFY(shown(e, QStringLiteral("panQuadroA")) && shown(e, QStringLiteral("panQuadroA_Sez01")));
    QVERIFY(shown(e, QStringLiteral("cmdQuadroA_Red")) && !shown(e, QStringLiteral("cmdQuadroA_Blu")));
    QVERIFY(shown(e, QStringLiteral("bkgQuadroA_Sez01")) && !shown(e, QStringLiteral("bkgQuadroA_Sez02")));

    click(e, QStringLiteral("cmdQuadroC_Blu"));
    QVERIFY(shown(e, QStringLiteral("panQuadroC")) && !shown(e, QStringLiteral("panQuadroA")));
    QVERIFY(shown(e, QStringLiteral("cmdQuadroC_Red")) && shown(e, QStringLiteral("cmdQuadroA_Blu")));
    // Loading a record leaves the open tab alone, unlike clearing or duplicating the card.
    e->binding().navigate(CardNavigation::Move::First);
    QCOMPARE(e->quadro(), 'C');
    QVERIFY(shown(e, QStringLiteral("panQuadroC")));

    click(e, QStringLiteral("cmdQuadroB_Blu"));
    click(e, QStringLiteral("btnQuadroB_Sez02"));
    QCOMPARE(QApplication::focusWidget(), e->form().control(QStringLiteral("txtConNum01")));
    click(e, QStringLiteral("cmdQuadroA_Blu"));
    click(e, QStringLiteral("btnQuadroA_Sez03"));
    QCOMPARE(QApplication::focusWidget(), e->form().control(QStringLiteral("txtTipoSoggetto")));
    // Quadro B was left on section 2 before the visit to quadro A. Coming back finds section 2
    // again, with its title, because each quadro remembers its own section.
    click(e, QStringLiteral("cmdQuadroB_Blu"));
    QVERIFY(shown(e, QStringLiteral("panQuadroB_Sez02")) && !shown(e, QStringLiteral("panQuadroB_Sez01")));
    QCOMPARE(e->findChild<QLabel *>(QStringLiteral("titTitoloQB"))->text(),
             QStringLiteral("DATI DEL CONDUTTORE"));

    // Clearing resets the sections of both quadros, also of the one not on screen, besides
    // emptying the fields and boxes.
    e->clearCard();
    QCOMPARE(e->quadro(), 'A');
    QCOMPARE(e->section('A'), 1);
    QCOMPARE(e->section('B'), 1);
    QVERIFY(shown(e, QStringLiteral("panQuadroB_Sez01")) && !shown(e, QStringLiteral("panQuadroB_Sez02")));
    QCOMPARE(e->findChild<QLabel *>(QStringLiteral("titTitoloQB"))->text(),
             QStringLiteral("DATI DEL LOCATORE"));
    QCOMPARE(e->text(QStringLiteral("txtCognomeLoc01")), QString());
    QVERIFY(!e->isChecked(QStringLiteral("chkCedSi01")));
    QCOMPARE(e->binding().position(), 0);
}

// Each quadro and section in turn, as the tabs and the section buttons show them: a reader
// tells every field from every other one on the screen, and says what each holds.
void TestRliEditor::everySectionIsToldApartByAReader() {
    ScreenReader::install(); // a named frame is announced as a group
    Windows w;
    RliEditor *e = w.open();
    // Section 0 stands for a quadro without sections; for these only the tab is switched.
    const QList<QPair<char, int>> views{{'A', 1}, {'A', 2}, {'A', 3}, {'B', 1},
                                        {'B', 2}, {'C', 0}, {'D', 0}, {'E', 0}};
    for (const auto &[quadro, section] : views) {
        e->showQuadro(quadro);
        if (section > 0)
            e->showSection(quadro, section);
        // The views share one test instead of having rows of their own, so the view is put in
        // front of each failure text, for instance "A/2: ".
        const QString view = QStringLiteral("%1/%2: ").arg(QLatin1Char(quadro)).arg(section);
        const QStringList faults = controlsNotToldApart(e);
        QVERIFY2(faults.isEmpty(), qPrintable(view + faults.join(u'\n')));
        QStringList unnamed;
        for (QWidget *u : controlsWithoutAccessibleName(e))
            unnamed << u->objectName();
        QVERIFY2(unnamed.isEmpty(), qPrintable(view + unnamed.join(u' ')));
    }
}

// Captions such as "Cognome" or "Tipo" come back for each landlord, tenant, property or row. The
// rows pair a control with the name a reader should speak: txtLocNum02 gives "N. 2° Locatore",
// txtCentPoss08 gives "riga 8" with "(decimali)" for the cents part. Where the visible caption is
// already clear it is spoken as it stands, colon included.
void TestRliEditor::repeatedCaptionsSayTheirBlock_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("groups");
    const QString a1 = QStringLiteral("Quadro A - Sezione I");
    const QString a3 = QStringLiteral("Quadro A - Sezione III");
    const QString b1 = QStringLiteral("Quadro B - Sezione I - Dati del locatore");
    const QString b2 = QStringLiteral("Quadro B - Sezione II - Dati del conduttore");
    const QString c = QStringLiteral("Quadro C - Dati degli immobili");
    const QString d = QStringLiteral("Quadro D - Locazione ad uso abitativo e opzione/revoca cedolare secca");
    QTest::newRow("period start") << "txtDurataDAL"
                                  << "Inizio della durata del contratto" << a1;
    QTest::newRow("period end") << "txtDurataAL"
                                << "Fine della durata del contratto" << a1;
    QTest::newRow("own caption") << "txtDataStipula"
                                 << "Data stipula:" << a1;
    QTest::newRow("representative") << "txtNomeRap"
                                    << "Nome Rappresentante legale" << a3;
    QTest::newRow("stamp duty cents") << "txtCentSanzioni"
                                      << "Sanzioni dell'imposta di bollo (decimali)" << a3;
    QTest::newRow("landlord number") << "txtLocNum02"
                                     << "N. 2° Locatore" << b1;
    QTest::newRow("landlord province") << "txtProvLoc03"
                                       << "Provincia di nascita 3° Locatore" << b1;
    QTest::newRow("caption names it") << "txtCognomeLoc02"
                                      << "Cognome 2° Locatore:" << b1;
    QTest::newRow("landlord box") << "chkCesLoc01"
                                  << "Cessionario 1° Locatore" << b1;
    QTest::newRow("tenant kind") << "txtTipoCon02"
                                 << "Tipo 2° Conduttore" << b2;
    QTest::newRow("parcel suffix") << "txtParticellaB03"
                                   << "Particella 3° Immobile (dopo la barra)" << c;
    QTest::newRow("property box") << "chkAccatasta02"
                                  << "In via di accatastamento 2° Immobile" << c;
    QTest::newRow("row share cents") << "txtCentPoss08"
                                     << "% Possesso riga 8 (decimali)" << d;
    QTest::newRow("row flat tax no") << "chkCedNo04"
                                     << "Cedolare: No riga 4" << d;
}

void TestRliEditor::repeatedCaptionsSayTheirBlock() {
    QFETCH(QString, control);
    QFETCH(QString, spoken);
    QFETCH(QString, groups);
    ScreenReader::install();
    Windows w;
    RliEditor *e = w.open();
    QWidget *field = e->form().control(control);
    QCOMPARE(spokenName(field), spoken);
    // Comparing with a list of one also makes sure that no second, enclosing frame is announced as
    // a group.
    QCOMPARE(spokenGroups(field, e), QStringList{groups});
}

void TestRliEditor::fieldBehaviour_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // "\r" is the Return key
    QTest::addColumn<QString>("text");  // the field's text afterwards
    QTest::addColumn<QString>("focus"); // where the focus is afterwards
    // The rows with "\r" follow the Return key from field to field. Several start on the last
    // field of a block and expect the first one again, so that Return goes round within the block;
    // others check a step across to a neighbouring block.
    QTest::newRow("landlords loop") << "txtDataNascLoc03"
                                    << "\r"
                                    << ""
                                    << "txtLocNum01";
    QTest::newRow("Quadro E loops") << "txtCentCanone09"
                                    << "\r"
                                    << ""
                                    << "txtImpCanone02";
    QTest::newRow("Quadro D loops") << "txtCodFiscSecca04"
                                    << "\r"
                                    << ""
                                    << "txtImmSecca01";
    QTest::newRow("section III goes on") << "txtCentRegistro"
                                         << "\r"
                                         << ""
                                         << "txtImpSanzioniReg";
    QTest::newRow("to the stamp duty") << "txtCentInteressiReg"
                                       << "\r"
                                       << ""
                                       << "txtImpBollo";
    QTest::newRow("events to cases") << "txtEventi"
                                     << "\r"
                                     << ""
                                     << "txtCasi";
    QTest::newRow("cases back to events") << "txtCasi"
                                          << "\r"
                                          << ""
                                          << "txtEventi";
    QTest::newRow("exemptions among the guarantees") << "txtCodFiscGar01"
                                                     << "\r"
                                                     << ""
                                                     << "txtEsenzioni";
    QTest::newRow("header loops") << "txtData"
                                  << "\r"
                                  << ""
                                  << "txtCodFiscContr";
    // Point and comma are dropped as they are typed and the digits close up, so "1.250,50" becomes
    // "125050" and not a rounded amount.
    QTest::newRow("digits only") << "txtImpCanone"
                                 << "1.250,50"
                                 << "125050"
                                 << "txtImpCanone";
    QTest::newRow("ownership digits") << "txtCentPoss08"
                                      << "-5a"
                                      << "5"
                                      << "txtCentPoss08";
    QTest::newRow("upper-cased") << "txtCodFiscLoc01"
                                 << "rss"
                                 << "RSS"
                                 << "txtCodFiscLoc01";
    // Only the plain letters are raised; compare "rss", which becomes "RSS" in the row above.
    QTest::newRow("accented letter stays small") << "txtSessoLoc01"
                                                 << "è"
                                                 << "è"
                                                 << "txtSessoLoc01";
    // The blank is removed while it is still the last character: "AB " becomes "AB" before C and D
    // arrive, which gives "ABCD". The surname in the next row has no such rule and keeps its
    // blank.
    QTest::newRow("blank at the end vanishes") << "txtCodFiscCon02"
                                               << "AB CD"
                                               << "ABCD"
                                               << "txtCodFiscCon02";
    QTest::newRow("a name keeps its blank") << "txtCognomeLoc01"
                                            << "AB CD"
                                            << "AB CD"
                                            << "txtCognomeLoc01";
    QTest::newRow("term start as typed") << "txtDurataDAL"
                                         << "1 gen"
                                         << "1 gen"
                                         << "txtDurataDAL";
    QTest::newRow("filing date upper-cased") << "txtData"
                                             << "1 gen"
                                             << "1GEN"
                                             << "txtData";
    // The field is one character wide, so the B is not taken.
    QTest::newRow("tenant type takes one character") << "txtTipoCon01"
                                                     << "AB"
                                                     << "A"
                                                     << "txtTipoCon01";
}

// Brings the field on screen, sends either Return or the typed text, then checks the text, the
// focus and the highlight frame in that order.
void TestRliEditor::fieldBehaviour() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    Windows w;
    RliEditor *e = w.open();
    QLineEdit *edit = reach(e, field);
    QCOMPARE(QApplication::focusWidget(), edit);
    if (typed == u"\r")
        QTest::keyClick(edit, Qt::Key_Return);
    else
        type(edit, typed);
    QCOMPARE(edit->text(), text);
    QCOMPARE(QApplication::focusWidget(), e->form().control(focus));
    // The frame follows the focus; a field on a standing frame has none of its own.
    const auto *frame = e->findChild<HighlightFrame *>(QStringLiteral("eff") + focus.mid(3));
    if (Rli::fields()[Rli::indexOf(focus)].hasHighlight()) {
        QVERIFY(frame && frame->isVisible());
        // The frame reaches 4 pixels beyond the field on each side: a field of 100 x 20 at (50,
        // 60) has a frame of 108 x 28 at (46, 56).
        QCOMPARE(frame->geometry(), e->form().control(focus)->geometry().adjusted(-4, -4, 4, 4));
    } else
        QVERIFY(!frame);
    if (focus != field)
        QVERIFY(!e->findChild<HighlightFrame *>(QStringLiteral("eff") + field.mid(3))->isVisible());
}

// Counts what the form built from the field table, so a changed entry shows up as a wrong total.
// When a field is added or its key rule changes, the totals below have to change with it.
void TestRliEditor::framesKeyRulesAndLengthsComeFromTheTable() {
    Windows w;
    RliEditor *e = w.open();
    int edits = 0, boxes = 0, upper = 0, digits = 0, frames = 0;
    for (const FormField &f : e->form().fields()) {
        if (f.kind == FormField::Check) {
            ++boxes;
            QVERIFY(qobject_cast<QCheckBox *>(e->form().control(f.name)));
            continue;
        }
        ++edits;
        // The comparisons give 0 or 1, so adding them counts the fields with each rule.
        upper += f.rule == FormField::UpperOnRelease;
        digits += f.rule == FormField::Digits;
        QCOMPARE(edit(e, f.name)->maxLength(), Rli::fields()[Rli::indexOf(f.name)].width);
        frames += e->findChild<HighlightFrame *>(QStringLiteral("eff") + f.name.mid(3)) != nullptr;
    }
    QCOMPARE(edits, 219);
    QCOMPARE(boxes, 48);
    QCOMPARE(upper, 121);
    QCOMPARE(digits, 56);
    // Six of the 219 text fields have no highlight frame, because they sit on the five standing
    // ones: effDurata serves both term dates, the other four one field each. 219 - 6 = 213.
    QCOMPARE(frames, 213);
    for (const char *standing :
         {"effDurata", "effDataStipula", "effNumPagine", "effNumCopie", "effEsenzioni"}) {
        auto *frame = e->findChild<QWidget *>(QLatin1String(standing));
        QVERIFY2(frame && frame->isVisible(), standing);
    }
    // The standing frame goes round both term dates.
    const QRect both = e->form()
                           .control(QStringLiteral("txtDurataDAL"))
                           ->geometry()
                           .united(e->form().control(QStringLiteral("txtDurataAL"))->geometry());
    QVERIFY(e->findChild<QWidget *>(QStringLiteral("effDurata"))->geometry().contains(both));
    // Pasted text is typed through the digit filter too.
    QLineEdit *rent = reach(e, QStringLiteral("txtImpCanone"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1.250"));
    QTest::keyClick(rent, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rent->text(), QStringLiteral("1250"));
    // The field still holds the first paste; without clearing, the second would be added to it.
    rent->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("1250"));
    QTest::keyClick(rent, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rent->text(), QStringLiteral("1250"));
    // Every control can be named by a screen reader.
    QCOMPARE(controlsWithoutAccessibleName(e).size(), 0);
}

void TestRliEditor::taxCodeChecks_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("code");
    // The blanks round the digits show that the code is trimmed before it is judged and handed
    // over. Eleven digits open TfrmPartitaIva; anything else, eleven characters with one letter
    // among them or nothing at all, opens TfrmCodFisc.
    QTest::newRow("eleven digits") << "cmdCodFiscContr"
                                   << " 01234567890 "
                                   << "TfrmPartitaIva"
                                   << "01234567890";
    QTest::newRow("letters") << "btnCodFiscSecca04"
                             << "RSSMRA70A01H501U"
                             << "TfrmCodFisc"
                             << "RSSMRA70A01H501U";
    QTest::newRow("digits and a letter") << "cmdCodFiscGar02"
                                         << "0123456789X"
                                         << "TfrmCodFisc"
                                         << "0123456789X";
    QTest::newRow("empty") << "btnCodFiscCon03"
                           << ""
                           << "TfrmCodFisc"
                           << "";
}

void TestRliEditor::taxCodeChecks() {
    QFETCH(QString, picture);
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    QFETCH(QString, code);
    Windows w;
    ProgramSharedWindows program;
    // With the forward set, the request goes on to the program's own shared windows and a real
    // check dialog appears; its name and code can then be read in the look callback.
    w.t.shared.forward = &program;
    RliEditor *e = w.open();
    QStringList seen;
    w.t.dialogs.look = [&](QDialog &d) {
        // Each dialog adds two entries, so the comparison below also proves that exactly one was
        // opened. The cast is unchecked: only check dialogs may appear in this test.
        seen << d.objectName() << static_cast<CheckDialog &>(d).code();
        QCOMPARE(d.parentWidget(), e);
    };
    // Picture and field share everything after the three-letter prefix: cmdCodFiscContr and
    // btnCodFiscSecca04 belong to txtCodFiscContr and txtCodFiscSecca04.
    QString field = QStringLiteral("txt") + picture.mid(3);
    e->setText(field, value);
    click(e, picture);
    QCOMPARE(seen, QStringList({dialog, code}));
    QCOMPARE(e->text(field), value); // nothing is written back

    // All seventeen pictures check their own field.
    w.t.shared.forward = nullptr;
    w.t.shared.opened.clear();
    const QList<QToolButton *> pictures = e->findChildren<QToolButton *>();
    int checks = 0;
    for (QToolButton *b : pictures) {
        if (b->accessibleName() != u"Controlla il codice fiscale.")
            continue;
        ++checks;
        field = QStringLiteral("txt") + b->objectName().mid(3);
        // Each field gets a different value, CF1 to CF17, so a picture wired to another field
        // would hand over the wrong one. The blanks check the trimming again.
        e->setText(field, QStringLiteral(" CF%1 ").arg(checks));
        b->click();
        QCOMPARE(w.t.shared.opened.last().key, QStringLiteral("CF%1").arg(checks));
    }
    QCOMPARE(checks, 17);
    QCOMPARE(w.t.shared.opened.size(), 17);
}

// Stores one property with all its fields filled, picks it in the search window that the import
// opens, and counts which controls of the form were written.
void TestRliEditor::propertyImport() {
    Windows w;
    ProgramSharedWindows program;
    w.t.shared.forward = &program;
    // Every property field holds something, so each control the import writes shows.
    RecordBuffer property(PropertyRecord::kLayout);
    for (const FieldDef &f : PropertyRecord::kLayout)
        property.setField(f.name, QStringLiteral("7"));
    // These flags come after the loop because they replace the "7" it put there. They account for
    // the five ticks counted below.
    for (const char *flag :
         {"beingRegistered", "flatTaxYes", "flatTaxNo", "vatContract", "suspensiveCondition"})
        property.setField(flag, Rli::kYes);
    // One character too long on purpose: the contract type on the form takes two, so "L1" is
    // expected there and in the saved record.
    property.setField("contractTypeCode", QStringLiteral("L1X"));
    property.setField("landlordSurname", QStringLiteral("ROSSI"));
    QVERIFY(Archive::store(w.t.file(PropertyRecord::fileName()), property.bytes(), 0));

    RliEditor *e = w.open();
    // A save needs a filing date. As the test sets it itself, txtData is left out when the
    // imported texts are counted.
    e->setText(QStringLiteral("txtData"), QStringLiteral("12/12/2026"));
    QString key;
    // Plays the user's part while the import has the search window open: search, then choose the
    // first row. The caller key is noted because the window learns from it who asked.
    w.t.dialogs.look = [&key](QDialog &dialog) {
        auto *search = qobject_cast<TfrmTrovaImmobili *>(&dialog);
        QVERIFY(search);
        key = search->callerKey();
        search->show();
        search->search();
        search->chooseRow(0);
    };
    click(e, QStringLiteral("cmdImporta"));
    QCOMPARE(key, QStringLiteral("rli"));
    int texts = 0, ticks = 0;
    for (const Rli::FieldDef &f : Rli::fields()) {
        if (f.flag)
            ticks += e->isChecked(f.control);
        else if (f.control != u"txtData")
            texts += !e->text(f.control).isEmpty();
    }
    QCOMPARE(texts, 63);
    QCOMPARE(ticks, 5);
    QCOMPARE(e->text(QStringLiteral("txtTipoContratto")), QStringLiteral("L1"));
    QCOMPARE(e->text(QStringLiteral("txtCognomeRic")), QStringLiteral("ROSSI"));
    QCOMPARE(e->text(QStringLiteral("txtCodFiscContr")), e->text(QStringLiteral("txtCodFiscSecca01")));
    // The import fills the form only; the card is still new, and it is the save that writes record
    // 1.
    QCOMPARE(e->binding().position(), 0);
    QVERIFY(e->binding().save());
    QCOMPARE(w.record(1).value(QStringLiteral("txtTipoContratto")), QStringLiteral("L1"));
    QCOMPARE(w.record(1).value(QStringLiteral("chkAccatasta01")), Rli::kYes);
}

void TestRliEditor::secondaryWindows_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("window");
    QTest::newRow("search") << "cmdTrova"
                            << "TfrmTrovaRLI";
    QTest::newRow("code table") << "impTipoContratto"
                                << "TfrmCodici_Contratto";
    QTest::newRow("export") << "cmdExcel"
                            << "TfrmExpRLI";
    QTest::newRow("print") << "cmdStampa"
                           << "TfrmStampaRLI";
    // Help is not opened as a dialog but asked for through the shared windows, so this row holds
    // the topic's key instead of a window name.
    QTest::newRow("help") << "cmdGuida"
                          << "Gestione Modello F24 ELIDE e Modello RLI.";
    QTest::newRow("preview") << "cmdAnteprima"
                             << "TfrmAnteprimaRLI";
}

// Clicks each picture, notes which dialog appears with the editor as its parent, and for the two
// windows that return a choice makes one and checks what the editor does with it.
void TestRliEditor::secondaryWindows() {
    QFETCH(QString, picture);
    QFETCH(QString, window);
    Windows w;
    w.store({"UNO", "DUE"});
    RliEditor *e = w.open();
    reach(e, QStringLiteral("txtTipoContratto"));
    QString opened;
    w.t.dialogs.look = [&](QDialog &d) {
        opened = d.objectName();
        QCOMPARE(d.parentWidget(), e);
        // The search and the code table hand their choice to the editor.
        if (auto *search = qobject_cast<RliSearchWindow *>(&d)) {
            search->show();
            search->search();
            QCOMPARE(search->list()->count(), 2);
            search->chooseRow(1);
        } else if (auto *table = qobject_cast<RliContractCodeWindow *>(&d)) {
            table->show();
            // Rows count from 0, so this is the sixth entry, the contract code "S2" expected at
            // the end.
            table->chooseRow(5);
        }
    };
    click(e, picture);
    if (picture == u"cmdGuida") {
        QCOMPARE(w.t.shared.opened.last().window, QStringLiteral("help"));
        opened = w.t.shared.opened.last().key;
    }
    QCOMPARE(opened, window);
    if (picture == u"cmdTrova") {
        // The order of the search list is not taken for granted: if the chosen row was "DUE" the
        // position must be 2, if it was "UNO" it must be 1. Either way card and position have to
        // agree.
        QCOMPARE(e->binding().position(), 1 + int(e->text(QStringLiteral("txtCognomeLoc01")) == u"DUE"));
        QVERIFY(!e->text(QStringLiteral("txtCognomeLoc01")).isEmpty());
        QCOMPARE(e->quadro(), 'A');
    }
    if (picture == u"impTipoContratto")
        QCOMPARE(e->text(QStringLiteral("txtTipoContratto")), QStringLiteral("S2"));
}

// Makes the QApplication the widgets need and runs the class. As the class with Q_OBJECT is
// defined in a .cpp file, its generated code has to be included after it.
QTEST_MAIN(TestRliEditor)
#include "tst_rlieditor.moc"

/*
 * Drives the landlord, tenant and property cards by control name and checks the result on the
 * screen, in the recorded messages and in the bytes of the archive file. Each test builds its own
 * TestContext, which supplies the file folder and records messages, dialogs and opened targets,
 * and then makes its card through makeCard. The card's position label decides what a save does:
 * empty appends a record, a valid number overwrites that one. Showing clears the property card, so
 * most tests that need a visible window show the card first and fill it afterwards.
 */
#include "app/sharedwindows.h"
#include "common/archivefile.h"
#include "common/messages.h"
#include "registries/records/registryrecords.h"
#include "registries/tfrmconduttori.h"
#include "registries/tfrmimmobili.h"
#include "registries/tfrmlocatori.h"
#include "support/recorders.h"
#include "ui/checks/checkdialog.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

// What differs between the three cards, so that one test body can serve them all through a data
// row.
struct Kind {
    QString instance;
    QString file;
    // Length of one record in bytes. Records have a fixed length, so n cards make a file of n
    // times this: two landlords give 2 * 3219 = 6438.
    int size;
    // Control that may not be blank when the card is saved; if it is, the card shows the warning
    // below and writes nothing.
    QString required;
    QString warning;
};

// Anything but "landlord" and "tenant" falls through to the property card, so a misspelt name in a
// data row runs the property test instead of failing here.
Kind kindOf(const QString &card) {
    if (card == u"landlord")
        return {"frmLocatori", "Locatori.pro", 3219, "txtCognomeLoc01",
                "Attenzione: per salvare la scheda è necessario indicare il cognome del Locatore."};
    if (card == u"tenant")
        return {"frmConduttori", "Conduttori.pro", 4001, "txtCognomeCon01",
                "Attenzione: per salvare la scheda è necessario indicare il cognome del Conduttore."};
    return {"frmImmobili", "Immobili.pro", 6653, "txtImmobile",
            "Attenzione: per salvare la scheda è necessario indicare la descrizione dell'immobile."};
}

// A card registered as the application-wide instance, as the program creates it.
RegistryCard *makeCard(TestContext &t, const QString &card) {
    RegistryCard *c = nullptr;
    if (card == u"landlord")
        c = new TfrmLocatori(t.context);
    else if (card == u"tenant")
        c = new TfrmConduttori(t.context);
    else
        c = new TfrmImmobili(t.context);
    t.windows.add(kindOf(card).instance, c);
    return c;
}

// Presses a button found by its object name, so the test also covers the link from button to
// handler, which a direct call such as cmdPrimoClick() leaves out. QVERIFY2 returns from this
// helper alone: a button that is not found marks the test as failed, but the caller runs on.
void click(CardWindow *card, const QString &button) {
    auto *b = card->findChild<QToolButton *>(button);
    QVERIFY2(b, qPrintable(button));
    b->click();
}

// A file that cannot be opened reads as empty, the same as a file of no bytes, so tests that care
// about the difference ask QFile::exists as well.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The widget that holds the focus, a drop-down's own edit counted as the drop-down.
QWidget *focused() {
    QWidget *w = QApplication::focusWidget();
    // An editable drop-down holds a line edit as its child, and this makes both count as the same
    // control. A widget without a parent is no special case, as qobject_cast of null gives null.
    if (w && qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

// Stores new cards with the given required texts, through the card itself.
void storeCards(RegistryCard *card, const QString &required, const QStringList &values) {
    // New empties the position before each save, so each value is appended instead of overwriting
    // the one before.
    for (const QString &v : values) {
        card->cmdNuovoClick();
        card->setText(required, v);
        card->cmdSalvaClick();
    }
    // Leaves a blank card without a position, so the caller's next save would append and its next
    // browse starts from a new card. The messages of these saves stay recorded; a caller that
    // checks the whole list clears it first.
    card->cmdNuovoClick();
}

} // namespace

// Qt Test runs the private slots as tests, in the order they stand here. A slot whose name ends in
// _data is not a test: it fills the table for its namesake, which then runs once per row. No state
// passes from one test to the next, since the context is local to each.
class TestRegistryCards : public QObject {
    Q_OBJECT
private slots:
    void saveTwiceGivesOneRecord_data();
    void saveTwiceGivesOneRecord();
    void blankRequiredFieldTouchesNothing_data();
    void blankRequiredFieldTouchesNothing();
    void textTheArchiveCannotHoldIsRefused_data();
    void textTheArchiveCannotHoldIsRefused();
    void firstOnMissingArchive_data();
    void firstOnMissingArchive();
    void navigation_data();
    void navigation();
    void nextOnEmptyArchiveEmptiesPosition();
    void archiveFailures();
    void stalePositionIsNotWritten();
    void onlyTheDescription();
    void landlordBytes();
    void instalmentDigitsStoredAsTyped();
    void importThenSaveOverwritesShownRecord();
    void returnCycles_data();
    void returnCycles();
    void returnEdgeCases_data();
    void returnEdgeCases();
    void typing_data();
    void typing();
    void maximumLengths_data();
    void maximumLengths();
    void checkButtons_data();
    void checkButtons();
    void emailButtons_data();
    void emailButtons();
    void help_data();
    void help();
    void laterButtonsRunTheirHandlers();
    void hintsAndNames_data();
    void hintsAndNames();
    void showingClearsTheCard();
    void propertySections();
    void propertyFlags();
    void propertyBlankDescriptionShowsPropertySection();
};

void TestRegistryCards::saveTwiceGivesOneRecord_data() {
    QTest::addColumn<QString>("card");
    QTest::newRow("landlord") << "landlord";
    QTest::newRow("tenant") << "tenant";
    QTest::newRow("property") << "property";
}

// Checks how the position label steers a save, on an archive that starts missing. The first save
// finds no position, appends and sets the label to 1; the second finds 1 and overwrites record 1,
// so the file stays one record long. After New the label is empty again and the third save appends
// record 2.
void TestRegistryCards::saveTwiceGivesOneRecord() {
    QFETCH(QString, card);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    const Kind k = kindOf(card);
    c->cmdNuovoClick();
    c->setText(k.required, QStringLiteral("  Rossi  "));
    c->cmdSalvaClick();
    QCOMPARE(c->position(), QStringLiteral("1"));
    c->setText(k.required, QStringLiteral("Rossi Mario"));
    c->cmdSalvaClick();
    QCOMPARE(c->position(), QStringLiteral("1"));
    QCOMPARE(t.messages.texts(), QStringList({Msg::kAppended, Msg::kUpdated}));
    QCOMPARE(t.messages.shown[0].kind, QStringLiteral("information"));
    QCOMPARE(QFileInfo(t.file(k.file)).size(), qint64(k.size));

    c->cmdNuovoClick();
    QCOMPARE(c->position(), QString());
    c->setText(k.required, QStringLiteral("Verdi"));
    c->cmdSalvaClick();
    QCOMPARE(c->position(), QStringLiteral("2"));
    QCOMPARE(QFileInfo(t.file(k.file)).size(), qint64(2 * k.size));

    // The size alone would not show which text was kept. Going back to record 1 must give the
    // second text, so the update landed in that record and the later append left it alone.
    c->cmdPrimoClick();
    QCOMPARE(c->text(k.required), QStringLiteral("Rossi Mario"));
}

void TestRegistryCards::blankRequiredFieldTouchesNothing_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("existing"); // an archive with one record is there already
    QTest::newRow("landlord, missing archive") << "landlord"
                                               << "" << false;
    QTest::newRow("landlord, blanks") << "landlord"
                                      << "   " << true;
    QTest::newRow("tenant, blanks") << "tenant"
                                    << " \t " << true;
    QTest::newRow("property, empty") << "property"
                                     << "" << true;
    QTest::newRow("property, missing archive") << "property"
                                               << "  " << false;
}

// A refused save leaves no trace: a missing archive stays missing, an existing one keeps its bytes
// and the position stays empty. The two file checks complete each other, since fileBytes gives the
// same empty result for a missing file and an empty one.
void TestRegistryCards::blankRequiredFieldTouchesNothing() {
    QFETCH(QString, card);
    QFETCH(QString, value);
    QFETCH(bool, existing);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    const Kind k = kindOf(card);
    if (existing)
        storeCards(c, k.required, {QStringLiteral("Esistente")});
    const QByteArray before = fileBytes(t.file(k.file));
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    t.messages.clear();

    c->setText(k.required, value);
    // A filled attachment path does not stand in for the required text, so the save is still
    // refused.
    c->setText(QStringLiteral("lblFile01"), QStringLiteral("/tmp/x.pdf"));
    c->cmdSalvaClick();
    QCOMPARE(t.messages.texts(), QStringList{k.warning});
    QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
    QCOMPARE(QFile::exists(t.file(k.file)), existing);
    QCOMPARE(fileBytes(t.file(k.file)), before);
    QCOMPARE(c->position(), QString());
    QTRY_COMPARE(focused(), c->control(k.required));
}

void TestRegistryCards::textTheArchiveCannotHoldIsRefused_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("field");
    QTest::newRow("landlord, surname") << "landlord"
                                       << "txtCognomeLoc01";
    QTest::newRow("tenant, a drop-down") << "tenant"
                                         << "txtProvRes";
    // On the property card the refused field's section comes to the screen.
    QTest::newRow("property, tenant section") << "property"
                                              << "txtNomeCon01";
}

// Tries to save a letter that the archive's character set lacks. The whole save is refused: the
// file keeps its bytes, the warning names the letter, and the focus goes to the field that holds
// it, which need not be the required one.
void TestRegistryCards::textTheArchiveCannotHoldIsRefused() {
    QFETCH(QString, card);
    QFETCH(QString, field);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    const Kind k = kindOf(card);
    storeCards(c, k.required, {QStringLiteral("Città €")});
    const QByteArray before = fileBytes(t.file(k.file));
    // In Windows-1252 à is the byte E0 and € the byte 80; UTF-8 would need two and three bytes.
    // The blank between them also ends the first hex escape.
    QVERIFY(before.contains("Citt\xe0 \x80"));
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    // Loads record 1, so the save below would be an update. It has to follow show(), which empties
    // the position on the property card.
    c->cmdPrimoClick();
    t.messages.clear();

    c->setText(field, QStringLiteral("Łucja"));
    c->cmdSalvaClick();
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(t.messages.last().startsWith(QStringLiteral("Attenzione: ")));
    QVERIFY(t.messages.last().contains(QStringLiteral("Ł")));
    QCOMPARE(fileBytes(t.file(k.file)), before);
    QTRY_COMPARE(focused(), c->control(field));
}

void TestRegistryCards::firstOnMissingArchive_data() {
    saveTwiceGivesOneRecord_data();
}

// Browsing, unlike a refused save, creates the archive: First on a missing file leaves one of 0
// bytes and reports that it holds no cards. The unsaved text must survive, because no record was
// loaded to replace it.
void TestRegistryCards::firstOnMissingArchive() {
    QFETCH(QString, card);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    const Kind k = kindOf(card);
    c->setText(k.required, QStringLiteral("non salvato"));
    QVERIFY(!QFile::exists(t.file(k.file)));
    click(c, QStringLiteral("cmdPrimo"));
    QVERIFY(QFile::exists(t.file(k.file)));
    QCOMPARE(QFileInfo(t.file(k.file)).size(), qint64(0));
    QCOMPARE(t.messages.texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    QCOMPARE(t.messages.lastKind(), QStringLiteral("information"));
    QCOMPARE(c->text(k.required), QStringLiteral("non salvato")); // the card keeps its fields
}

void TestRegistryCards::navigation_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("start"); // position label before the button
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // position label after
    QTest::addColumn<QString>("value"); // required field after

    const QStringList cards{"landlord", "tenant", "property"};
    for (const QString &card : cards) {
        // Returns the row by reference so the << chains below can fill its five cells. The card
        // goes into the row name, which keeps the names apart across the three cards.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(card), name);
        };
        row("new, previous") << card << ""
                             << "cmdIndietro"
                             << "1"
                             << "Uno";
        row("new, next") << card << ""
                         << "cmdAvanti"
                         << "1"
                         << "Uno";
        // A button with nowhere to go loads nothing: the label stays at 1 and the required field
        // stays blank, as storeCards left it. Had record 1 been read again, the field would hold
        // "Uno".
        row("1, previous") << card << "1"
                           << "cmdIndietro"
                           << "1"
                           << "";
        row("3, next") << card << "3"
                       << "cmdAvanti"
                       << "3"
                       << "";
        row("2, previous") << card << "2"
                           << "cmdIndietro"
                           << "1"
                           << "Uno";
        row("2, next") << card << "2"
                       << "cmdAvanti"
                       << "3"
                       << "Tre";
        row("new, first") << card << ""
                          << "cmdPrimo"
                          << "1"
                          << "Uno";
        row("1, last") << card << "1"
                       << "cmdUltimo"
                       << "3"
                       << "Tre";
    }
}

// Sets the start through the label, without loading that record, so a text in the required field
// can come only from the button under test. With label 2, Next reads record 3 and the blank field
// turns to "Tre". Stopping at either end gives no message.
void TestRegistryCards::navigation() {
    QFETCH(QString, card);
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    const Kind k = kindOf(card);
    storeCards(c, k.required, {QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")});
    t.messages.clear();

    c->positionLabel()->setText(start);
    click(c, button);
    QCOMPARE(c->position(), shown);
    QCOMPARE(c->text(k.required), value);
    QVERIFY(t.messages.shown.isEmpty());
}

// Next on an empty archive empties the position: the label goes from 4 to blank, which makes the
// card a new one. The typed text stays, so the stale number is lost but not the entry.
void TestRegistryCards::nextOnEmptyArchiveEmptiesPosition() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("landlord"));
    c->positionLabel()->setText(QStringLiteral("4"));
    c->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
    click(c, QStringLiteral("cmdAvanti"));
    QCOMPARE(c->position(), QString());
    QCOMPARE(c->text(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Rossi"));
    QCOMPARE(t.messages.texts(), QStringList{Msg::kEmptyArchive});

    // Previous on the first record says nothing, even on an empty archive.
    t.messages.clear();
    c->positionLabel()->setText(QStringLiteral("1"));
    click(c, QStringLiteral("cmdIndietro"));
    QVERIFY(t.messages.shown.isEmpty());
    click(c, QStringLiteral("cmdUltimo"));
    QCOMPARE(t.messages.texts(), QStringList{Msg::kEmptyArchive});
}

// The same failure text comes as an error when browsing and as a warning when saving. The card
// keeps what it had in both cases: the typed text is still there after First, and position 2 after
// the save.
void TestRegistryCards::archiveFailures() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("tenant"));
    // A folder where the archive should be: it can be neither opened nor created.
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Conduttori.pro")));
    c->positionLabel()->setText(QStringLiteral("2"));
    c->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Neri"));
    click(c, QStringLiteral("cmdPrimo"));
    QCOMPARE(t.messages.lastKind(), QStringLiteral("error"));
    QCOMPARE(t.messages.last(), Msg::kArchiveFailure);
    QCOMPARE(c->text(QStringLiteral("txtCognomeCon01")), QStringLiteral("Neri"));
    click(c, QStringLiteral("cmdSalva"));
    QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
    QCOMPARE(t.messages.last(), Msg::kArchiveFailure);
    QCOMPARE(c->position(), QStringLiteral("2"));
}

// A label that names no record must not lead to an append or an overwrite. With one record stored,
// 5 lies past the end and x is no number at all; both saves report the failure, keep the label and
// leave the file's bytes as they were.
void TestRegistryCards::stalePositionIsNotWritten() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("landlord"));
    storeCards(c, QStringLiteral("txtCognomeLoc01"), {QStringLiteral("Uno")});
    const QByteArray before = fileBytes(t.file(QStringLiteral("Locatori.pro")));
    t.messages.clear();
    for (const QString &label : {QStringLiteral("5"), QStringLiteral("x")}) {
        c->positionLabel()->setText(label);
        c->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Altro"));
        c->cmdSalvaClick();
        QCOMPARE(t.messages.last(), Msg::kArchiveFailure);
        QCOMPARE(c->position(), label);
        QCOMPARE(fileBytes(t.file(QStringLiteral("Locatori.pro"))), before);
    }
    // Showing a record past the end fails the same way and leaves the label.
    c->positionLabel()->setText(QStringLiteral("7"));
    // Previous from 7 aims at record 6 of an archive that holds 1, so the read fails and the label
    // does not move to 6.
    click(c, QStringLiteral("cmdIndietro"));
    QCOMPARE(t.messages.lastKind(), QStringLiteral("error"));
    QCOMPARE(c->position(), QStringLiteral("7"));
}

// Fixes the byte layout of a nearly empty property. A text is stored as a length byte followed by
// its characters, at a fixed offset: "Villa" gives 05 and five letters at offset 0. A blank text
// has length 0.
void TestRegistryCards::onlyTheDescription() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("property"));
    c->show();
    c->setText(QStringLiteral("txtImmobile"), QStringLiteral("Villa"));
    c->cmdSalvaClick();
    const QByteArray b = fileBytes(t.file(QStringLiteral("Immobili.pro")));
    QCOMPARE(b.size(), 6653);
    QCOMPARE(b.mid(0, 6), QByteArray("\x05Villa"));
    // The flags are texts too. Each takes three bytes, a length of 2 and two characters, so the
    // five start at 5132 and follow every 3 bytes. An unticked box is written as "No", not left
    // blank.
    for (int at : {5132, 5135, 5138, 5141, 5144})
        QCOMPARE(b.mid(at, 3), QByteArray("\x02No"));
    // Field 0 is the description and is filled. The other fields up to 129 must have a zero length
    // byte, except the flags, which hold "No".
    for (int i = 1; i < 130; ++i) {
        if (!PropertyRecord::kFlags.contains(i))
            QCOMPARE(int(uchar(b[fieldOffset(PropertyRecord::kLayout, i)])), 0);
    }
}

// Looks for three of the texts at literal offsets, so a shift in the layout shows here even if
// reading and writing still agree with each other. The length byte is written in hexadecimal: 10
// is 16, the characters of the e-mail address, and 0b is 11, the letters of "Planimetria".
void TestRegistryCards::landlordBytes() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("landlord"));
    c->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
    c->setText(QStringLiteral("txtEmailLoc01"), QStringLiteral("rossi@example.it"));
    c->setText(QStringLiteral("txtProvDom"), QStringLiteral("MI"));
    c->setText(QStringLiteral("lblDesc03"), QStringLiteral("Planimetria"));
    c->cmdSalvaClick();
    const QByteArray b = fileBytes(t.file(QStringLiteral("Locatori.pro")));
    QCOMPARE(b.size(), 3219);
    QCOMPARE(b.mid(429, 17), QByteArray("\x10rossi@example.it"));
    QCOMPARE(b.mid(177, 3), QByteArray("\x02MI"));
    QCOMPARE(b.mid(2968, 12), QByteArray("\x0bPlanimetria"));
    // Counts the fields whose length byte is 0: of 39 fields the four set above are filled, which
    // leaves 35. A value that also landed in a second field would lower the count.
    int empty = 0;
    for (int i = 0; i < 39; ++i)
        empty += b[fieldOffset(LandlordRecord::kLayout, i)] == 0 ? 1 : 0;
    QCOMPARE(empty, 35);
}

// The key rules shape the text and the save keeps it: 65a0 loses its letter on entry and is stored
// as "650", and 5 cents stay "5" without padding. The contract code keeps its small letters. The
// fields are typed rather than set, so that the rules see each key.
void TestRegistryCards::instalmentDigitsStoredAsTyped() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("tenant"));
    c->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Neri"));
    QTest::keyClicks(c->control(QStringLiteral("txtImpRata")), QStringLiteral("65a0"));
    QTest::keyClicks(c->control(QStringLiteral("txtCentRata")), QStringLiteral("5"));
    QTest::keyClicks(c->control(QStringLiteral("txtCodContratto")), QStringLiteral("tlq24t000123"));
    c->cmdSalvaClick();
    const QByteArray b = fileBytes(t.file(QStringLiteral("Conduttori.pro")));
    // The literal is split because a hex escape takes in every hex digit that follows it: joined
    // to 650, the 03 would become one escape too large for a char.
    QCOMPARE(b.mid(2481, 4), QByteArray("\x03"
                                        "650"));
    QCOMPARE(b.mid(2492, 2), QByteArray("\x01"
                                        "5"));
    QCOMPARE(b.mid(731, 13), QByteArray("\x0c"
                                        "tlq24t000123"));
}

// Filling fields by name does not touch the position, so a save after an import replaces the
// record on the card. Here record 2 is shown, its texts are changed and the file stays at 2 * 3219
// = 6438 bytes.
void TestRegistryCards::importThenSaveOverwritesShownRecord() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("landlord"));
    storeCards(c, QStringLiteral("txtCognomeLoc01"), {QStringLiteral("Uno"), QStringLiteral("Due")});
    c->cmdPrimoClick();
    c->cmdAvantiClick();
    QCOMPARE(c->position(), QStringLiteral("2"));
    // What a property import writes: the landlord fields, by name; the position stays.
    c->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Importato"));
    c->setText(QStringLiteral("txtCodFiscLoc01"), QStringLiteral("RSSMRA80A01H501U"));
    c->cmdSalvaClick();
    QCOMPARE(t.messages.last(), Msg::kUpdated);
    QCOMPARE(QFileInfo(t.file(QStringLiteral("Locatori.pro"))).size(), qint64(2 * 3219));
    // Reads record 2 again, so the two texts compared come from the file and not from what setText
    // left in the controls.
    c->cmdUltimoClick();
    QCOMPARE(c->text(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Importato"));
    QCOMPARE(c->text(QStringLiteral("txtCodFiscLoc01")), QStringLiteral("RSSMRA80A01H501U"));
}

// Each cycle lists the controls in the order Return visits them; the last one leads back to the
// first. The landlord and tenant orders differ in places: from the street, the landlord card goes
// to the postcode and the tenant card to the contact.
void TestRegistryCards::returnCycles_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("cycle");

    QTest::newRow("landlord") << "landlord" << 0
                              << QStringList{"txtCognomeLoc01",    "txtNomeLoc01",      "txtSessoLoc01",
                                             "txtCodFiscLoc01",    "txtComuneLoc01",    "txtProvLoc01",
                                             "txtDataNascLoc01",   "txtComuneDom",      "txtProvDom",
                                             "txtViaDom",          "txtCapLoc01",       "txtRecapitoLoc01",
                                             "txtPartitaIvaLoc01", "txtTelCasaLoc01",   "txtTelUffLoc01",
                                             "txtTelCelLoc01",     "txtFaxLoc01",       "txtEmailLoc01",
                                             "txtImmobili",        "txtComproprietari", "txtTipoDoc",
                                             "txtNumDoc",          "txtEnteRil",        "txtDataRil",
                                             "txtDataSca",         "txtCognomeRap",     "txtNomeRap",
                                             "txtCodFiscRap",      "txtCodCarica",      "txtAgenzia",
                                             "txtRecapitoAge",     "txtContattoAge",    "txtClausoleAge"};
    QTest::newRow("tenant") << "tenant" << 0
                            << QStringList{"txtCognomeCon01",    "txtNomeCon01",    "txtSessoCon01",
                                           "txtCodFiscCon01",    "txtComuneCon01",  "txtProvCon01",
                                           "txtDataNascCon01",   "txtComuneRes",    "txtProvRes",
                                           "txtViaRes",          "txtRecapitoCon",  "txtCapCon01",
                                           "txtPartitaIvaCon01", "txtTelCasaCon01", "txtTelUffCon01",
                                           "txtTelCelCon01",     "txtFaxCon01",     "txtEmailCon01",
                                           "txtImmobile",        "txtCodContratto", "txtConviventi",
                                           "txtTipoDoc",         "txtNumDoc",       "txtEnteRil",
                                           "txtDataRil",         "txtDataSca",      "txtCriteri",
                                           "txtPagamento",       "txtStatoImm",     "txtVisitaImm",
                                           "txtPattuizioni",     "txtLocatore",     "txtImpRata",
                                           "txtCentRata"};
    // The property card: one cycle per section, in the record's order.
    const FieldRange sections[] = {PropertyRecord::kPropertyBlock, PropertyRecord::kLandlordBlock,
                                   PropertyRecord::kTenantBlock, PropertyRecord::kContractBlock};
    // Number of edits in each section. The sum, 33 + 28 + 24 + 34 = 119, is the count that
    // maximumLengths expects for the property card. Since the cycles are built from the record's
    // own ranges, this check keeps a range that shrank from passing as a shorter cycle.
    const int lengths[] = {33, 28, 24, 34};
    for (int s = 0; s < 4; ++s) {
        QStringList cycle;
        for (int i = sections[s].first; i < sections[s].end(); ++i)
            cycle << controlName(PropertyRecord::kFields[i]);
        QCOMPARE(cycle.size(), lengths[s]);
        QTest::addRow("property section %d", s) << "property" << s << cycle;
    }
}

// Starts in the first control and presses Return once per control, so the last press must wrap
// round: in the landlord cycle of 33, the step from index 32 expects index 33 % 33 = 0. The key
// goes to whatever holds the focus, and a wrong turn is reported at the step where it happens.
void TestRegistryCards::returnCycles() {
    QFETCH(QString, card);
    QFETCH(int, section);
    QFETCH(QStringList, cycle);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    // A control in a hidden section cannot take the focus, so the section comes first. The cast
    // gives null for the other two cards, which makes their section column count for nothing.
    if (auto *p = qobject_cast<TfrmImmobili *>(c))
        p->showSection(TfrmImmobili::Section(section));
    c->control(cycle.first())->setFocus();
    QTRY_COMPARE(focused(), c->control(cycle.first()));
    for (int i = 0; i < cycle.size(); ++i) {
        QWidget *from = focused();
        QTest::keyClick(from, Qt::Key_Return);
        const QString expected = cycle[(i + 1) % cycle.size()];
        QVERIFY2(focused() == c->control(expected),
                 qPrintable(QStringLiteral("Return in %1 should lead to %2, not %3")
                                .arg(cycle[i], expected, focused() ? focused()->objectName() : QString())));
    }
}

// Names single steps outright, without the record's field order from which the property cycles are
// built. The same control can lead elsewhere on another card: from txtViaDom the landlord card
// goes to txtCapLoc01, the property card to txtImpPoss01.
void TestRegistryCards::returnEdgeCases_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("landlord: postcode before contact") << "landlord" << 0 << "txtViaDom"
                                                       << "txtCapLoc01";
    QTest::newRow("landlord: last to first") << "landlord" << 0 << "txtClausoleAge"
                                             << "txtCognomeLoc01";
    QTest::newRow("tenant: contact before postcode") << "tenant" << 0 << "txtViaRes"
                                                     << "txtRecapitoCon";
    QTest::newRow("tenant: cents to surname") << "tenant" << 0 << "txtCentRata"
                                              << "txtCognomeCon01";
    QTest::newRow("property: income cents") << "property" << 0 << "txtCentRend01"
                                            << "txtImmobile";
    QTest::newRow("property: share after street") << "property" << 1 << "txtViaDom"
                                                  << "txtImpPoss01";
    QTest::newRow("property: agency terms") << "property" << 1 << "txtClausoleAge"
                                            << "txtCognomeLoc01";
    QTest::newRow("property: other agreements") << "property" << 2 << "txtPattuizioni"
                                                << "txtCognomeCon01";
    QTest::newRow("property: maps") << "property" << 3 << "txtMappe"
                                    << "txtUfficioTer";
}

void TestRegistryCards::returnEdgeCases() {
    QFETCH(QString, card);
    QFETCH(int, section);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    if (auto *p = qobject_cast<TfrmImmobili *>(c))
        p->showSection(TfrmImmobili::Section(section));
    c->control(from)->setFocus();
    QTRY_COMPARE(focused(), c->control(from));
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), c->control(to));
}

// Each row gives the keys typed and the text left after the last one. Three groups follow: fields
// that turn to capitals, fields that keep their case, and fields that take digits alone.
void TestRegistryCards::typing_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    // Upper-cased and trimmed after every key release.
    QTest::newRow("landlord province") << "landlord"
                                       << "txtProvLoc01"
                                       << "mi "
                                       << "MI";
    QTest::newRow("landlord tax domicile province") << "landlord"
                                                    << "txtProvDom"
                                                    << "to"
                                                    << "TO";
    QTest::newRow("landlord tax code") << "landlord"
                                       << "txtCodFiscLoc01"
                                       << "rssmra80a01h501u"
                                       << "RSSMRA80A01H501U";
    QTest::newRow("landlord sex") << "landlord"
                                  << "txtSessoLoc01"
                                  << "f"
                                  << "F";
    QTest::newRow("landlord role code") << "landlord"
                                        << "txtCodCarica"
                                        << "a1"
                                        << "A1";
    QTest::newRow("representative tax code") << "landlord"
                                             << "txtCodFiscRap"
                                             << "bncgvn"
                                             << "BNCGVN";
    QTest::newRow("tenant province") << "tenant"
                                     << "txtProvRes"
                                     << "rm "
                                     << "RM";
    QTest::newRow("tenant tax code") << "tenant"
                                     << "txtCodFiscCon01"
                                     << "vrdlcu"
                                     << "VRDLCU";
    QTest::newRow("property land or urban") << "property"
                                            << "txtTU01"
                                            << "u "
                                            << "U";
    QTest::newRow("property category") << "property"
                                       << "txtCategoria01"
                                       << "a02"
                                       << "A02";
    QTest::newRow("property parcel suffix") << "property"
                                            << "txtParticellaB01"
                                            << "b"
                                            << "B";
    QTest::newRow("property landlord sex") << "property"
                                           << "txtSessoLoc01"
                                           << "m"
                                           << "M";
    QTest::newRow("property role code") << "property"
                                        << "txtCodCarica"
                                        << "x"
                                        << "X";
    // Left as typed.
    QTest::newRow("landlord given name") << "landlord"
                                         << "txtNomeLoc01"
                                         << "mario"
                                         << "mario";
    QTest::newRow("tenant contract code") << "tenant"
                                          << "txtCodContratto"
                                          << "tlq24"
                                          << "tlq24";
    QTest::newRow("property type drop-down") << "property"
                                             << "txtTipologia"
                                             << "villa"
                                             << "villa";
    // E-mail fields keep their capitals but drop the blanks at both ends.
    QTest::newRow("landlord e-mail") << "landlord"
                                     << "txtEmailLoc01"
                                     << " Mario.Rossi@Example.it "
                                     << "Mario.Rossi@Example.it";
    QTest::newRow("property tenant e-mail") << "property"
                                            << "txtEmailCon01"
                                            << "A@b.IT "
                                            << "A@b.IT";
    // Digits only.
    QTest::newRow("landlord VAT") << "landlord"
                                  << "txtPartitaIvaLoc01"
                                  << "01a2 3-4"
                                  << "01234";
    // A separator is dropped like any other foreign character, not read as a decimal point: 650,00
    // becomes 65000. The field holds text and not a number, which is why the VAT row above keeps
    // its leading zero.
    QTest::newRow("tenant instalment") << "tenant"
                                       << "txtImpRata"
                                       << "650,00"
                                       << "65000";
    QTest::newRow("tenant cents") << "tenant"
                                  << "txtCentRata"
                                  << "x5"
                                  << "5";
    QTest::newRow("tenant VAT") << "tenant"
                                << "txtPartitaIvaCon01"
                                << "IT123"
                                << "123";
    QTest::newRow("property rent") << "property"
                                   << "txtImpCanone"
                                   << "12a00"
                                   << "1200";
    QTest::newRow("property instalment cents") << "property"
                                               << "txtCentRata"
                                               << "ab"
                                               << "";
    QTest::newRow("property share") << "property"
                                    << "txtImpPoss01"
                                    << "5 0"
                                    << "50";
    QTest::newRow("property income") << "property"
                                     << "txtImpRend01"
                                     << "1.234"
                                     << "1234";
    QTest::newRow("property tenant VAT") << "property"
                                         << "txtPartitaIvaCon01"
                                         << "9x9"
                                         << "99";
}

// Types key by key, since the rules act on key events. The card is not shown in this test: QTest
// sends the events straight to the widget, which needs neither a visible window nor the focus.
void TestRegistryCards::typing() {
    QFETCH(QString, card);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    QWidget *w = c->control(control);
    QVERIFY2(w, qPrintable(control));
    QTest::keyClicks(w, typed);
    QCOMPARE(c->text(control), result);
    // E-mail fields are trimmed again when left.
    if (control.startsWith(QStringLiteral("txtEmail"))) {
        // setText goes round the key rules, so the blanks are there when the focus event arrives.
        // The card is hidden and has no focus to lose, so that event is made and sent by hand. The
        // cast relies on the e-mail controls being line edits, not drop-downs.
        static_cast<QLineEdit *>(w)->setText(QStringLiteral(" x@y.it "));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
        QCOMPARE(c->text(control), QStringLiteral("x@y.it"));
    }
}

void TestRegistryCards::maximumLengths_data() {
    saveTwiceGivesOneRecord_data();
}

// Every edit of the card stops taking characters at its field's width.
void TestRegistryCards::maximumLengths() {
    QFETCH(QString, card);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    int edits = 0;
    for (const RegistryField &f : c->fields()) {
        if (f.kind != FieldKind::Edit && f.kind != FieldKind::DropDown)
            continue;
        const QString name = controlName(f);
        QWidget *w = c->control(name);
        QVERIFY2(w, qPrintable(name));
        // A drop-down is no QLineEdit; its limit and its key rule are looked up on the line edit
        // inside it.
        const QLineEdit *edit = qobject_cast<QLineEdit *>(w);
        if (!edit)
            edit = static_cast<QComboBox *>(w)->lineEdit();
        QCOMPARE(edit->maxLength(), f.width);
        // Typing goes through the key rules too: digits for the digits-only fields.
        const FieldRule *rule = FieldRule::of(edit);
        // Types two characters more than fit. K is a capital already, so upper-casing leaves it as
        // it is; a field whose rule refuses it gets 7 instead. With a width of 10, twelve keys
        // must leave ten characters.
        QTest::keyClicks(w, QString(f.width + 2, rule && !rule->accepts(u'K') ? u'7' : u'K'));
        QCOMPARE(c->text(name).size(), f.width);
        ++edits;
    }
    // Guards against a loop that skipped fields. The figures equal the lengths of the Return
    // cycles, with the property card's four sections added up.
    QCOMPARE(edits, card == u"landlord" ? 33 : card == u"tenant" ? 34 : 119);
}

// The tax code button picks its dialog by the content: eleven digits, as in 01234560157, open
// TfrmPartitaIva, while letters or an empty field open TfrmCodFisc. The VAT button opens
// TfrmPartitaIva in all its rows, even with an empty field or a lone 1.
void TestRegistryCards::checkButtons_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("code");
    QTest::newRow("landlord digits") << "landlord"
                                     << "btnCodFiscLoc01"
                                     << "01234560157"
                                     << "TfrmPartitaIva"
                                     << "01234560157";
    // Typed in small letters and passed on in capitals, because the field has upper-cased them by
    // the time the button is pressed.
    QTest::newRow("landlord letters") << "landlord"
                                      << "btnCodFiscLoc01"
                                      << "rssmra80a01h501u"
                                      << "TfrmCodFisc"
                                      << "RSSMRA80A01H501U";
    QTest::newRow("landlord empty") << "landlord"
                                    << "btnCodFiscLoc01"
                                    << ""
                                    << "TfrmCodFisc"
                                    << "";
    QTest::newRow("representative digits") << "landlord"
                                           << "btnCodFiscRap"
                                           << "07431100150"
                                           << "TfrmPartitaIva"
                                           << "07431100150";
    QTest::newRow("landlord VAT") << "landlord"
                                  << "btnPartitaIvaLoc01"
                                  << ""
                                  << "TfrmPartitaIva"
                                  << "";
    QTest::newRow("tenant letters") << "tenant"
                                    << "btnCodFiscCon01"
                                    << "VRDLCU62S41L219L"
                                    << "TfrmCodFisc"
                                    << "VRDLCU62S41L219L";
    QTest::newRow("tenant VAT") << "tenant"
                                << "btnPartitaIvaCon01"
                                << "01234560157"
                                << "TfrmPartitaIva"
                                << "01234560157";
    QTest::newRow("property landlord") << "property"
                                       << "btnCodFiscLoc01"
                                       << "12345670637"
                                       << "TfrmPartitaIva"
                                       << "12345670637";
    QTest::newRow("property representative") << "property"
                                             << "btnCodFiscRap"
                                             << ""
                                             << "TfrmCodFisc"
                                             << "";
    QTest::newRow("property tenant") << "property"
                                     << "btnCodFiscCon01"
                                     << "BNCGVN75L15F205G"
                                     << "TfrmCodFisc"
                                     << "BNCGVN75L15F205G";
    QTest::newRow("property landlord VAT") << "property"
                                           << "btnPartitaIvaLoc01"
                                           << "1"
                                           << "TfrmPartitaIva"
                                           << "1";
    QTest::newRow("property tenant VAT") << "property"
                                         << "btnPartitaIvaCon01"
                                         << ""
                                         << "TfrmPartitaIva"
                                         << "";
}

// Sets the program's own shared windows behind the test's, so that the buttons reach real check
// dialogs. The list seen gets two entries per dialog, its name and its code, so a second dialog,
// or none, would make the final comparison fail.
void TestRegistryCards::checkButtons() {
    QFETCH(QString, card);
    QFETCH(QString, button);
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    QFETCH(QString, code);
    TestContext t;
    ProgramSharedWindows program;
    t.shared.forward = &program;
    RegistryCard *c = makeCard(t, card);
    QStringList seen;
    // Has to be in place before the click. The cast is not checked at run time, so this callback
    // fits only buttons that open a CheckDialog. A failing QCOMPARE leaves the lambda, not the
    // test, but still marks the test as failed.
    t.dialogs.look = [&](QDialog &d) {
        seen << d.objectName() << static_cast<CheckDialog &>(d).code();
        QCOMPARE(d.parentWidget(), c);
    };
    // Field and button share their name after the three-letter prefix: btnCodFiscRap goes with
    // txtCodFiscRap.
    const QString field = QStringLiteral("txt") + button.mid(3);
    QTest::keyClicks(c->control(field), value);
    click(c, button);
    QCOMPARE(seen, QStringList({dialog, code}));
    QVERIFY(t.messages.shown.isEmpty());
}

// The target is the address without its outer blanks, behind mailto: and in double quotes. The
// text itself is not judged: an empty field still opens a bare mailto:, and shell characters stay
// inside the quotes as they were entered.
void TestRegistryCards::emailButtons_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("target");
    QTest::newRow("landlord") << "landlord"
                              << "btnEmailLoc01"
                              << " anna.neri@example.it "
                              << "\"mailto:anna.neri@example.it\"";
    QTest::newRow("landlord empty") << "landlord"
                                    << "btnEmailLoc01"
                                    << ""
                                    << "\"mailto:\"";
    QTest::newRow("tenant, shell characters") << "tenant"
                                              << "btnEmailCon01"
                                              << "a@b.it; rm -rf ~"
                                              << "\"mailto:a@b.it; rm -rf ~\"";
    QTest::newRow("property landlord") << "property"
                                       << "btnEmailLoc01"
                                       << "l@x.it"
                                       << "\"mailto:l@x.it\"";
    QTest::newRow("property tenant") << "property"
                                     << "btnEmailCon01"
                                     << "c@x.it"
                                     << "\"mailto:c@x.it\"";
}

void TestRegistryCards::emailButtons() {
    QFETCH(QString, card);
    QFETCH(QString, button);
    QFETCH(QString, address);
    QFETCH(QString, target);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    c->setText(QStringLiteral("txt") + button.mid(3), address);
    click(c, button);
    QCOMPARE(t.opener.opened, QStringList{target});
}

void TestRegistryCards::help_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("title");
    QTest::newRow("landlord") << "landlord"
                              << "Anagrafica Locatori.";
    QTest::newRow("tenant") << "tenant"
                            << "Anagrafica Conduttori.";
    QTest::newRow("property") << "property"
                              << "Archivio Immobili.";
}

// The title and the text are copied in the callback, while the dialog is at hand, and compared
// once the click has returned. The callback relies on the dialog having a label named lblTitolo
// and a text box named txtGuida.
void TestRegistryCards::help() {
    QFETCH(QString, card);
    QFETCH(QString, title);
    TestContext t;
    ProgramSharedWindows program;
    t.shared.forward = &program;
    RegistryCard *c = makeCard(t, card);
    QString shownTitle;
    QString shownText;
    t.dialogs.look = [&](QDialog &d) {
        shownTitle = d.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        shownText = d.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText();
    };
    click(c, QStringLiteral("cmdGuida"));
    QCOMPARE(shownTitle, title);
    // A blank line parts the paragraphs, so five parts mean four such gaps. The count is the same
    // for all three cards.
    QCOMPARE(shownText.split(QStringLiteral("\n\n")).size(), 5);
}

// These buttons stand on the card but get their work from outside, through setHandler. The first
// round shows that a press without a handler gives no message, the second that each button runs
// its own handler once, since ran must match the list in content and order.
void TestRegistryCards::laterButtonsRunTheirHandlers() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("property"));
    const QStringList buttons{"cmdTrova", "cmdAnteprima", "cmdStampa",    "cmdPDF",
                              "cmdExcel", "impLocatore",  "impConduttore"};
    // Without a handler they do nothing at all.
    for (const QString &b : buttons)
        click(c, b);
    QVERIFY(t.messages.shown.isEmpty());
    QStringList ran;
    // b is captured by value, so each handler carries the name of the button it was made for; ran
    // is captured by reference to collect those names.
    for (const QString &b : buttons)
        c->setHandler(b, [&ran, b](CardWindow &) { ran << b; });
    for (const QString &b : buttons)
        click(c, b);
    QCOMPARE(ran, buttons);
}

// One name may carry a different hint from card to card: impLocatore reads from the properties on
// the landlord card and from the landlords on the property card.
void TestRegistryCards::hintsAndNames_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("new") << "landlord"
                         << "cmdNuovo"
                         << "Predispone la schermata per l'inserimento di una nuova scheda.";
    QTest::newRow("save") << "tenant"
                          << "cmdSalva"
                          << "Salva o aggiorna la scheda corrente.";
    QTest::newRow("attach") << "property"
                            << "cmdAllega"
                            << "Allega file alla scheda corrente.";
    QTest::newRow("export") << "landlord"
                            << "cmdExcel"
                            << "Esporta le schede in archivio in un file di Microsoft Excel.";
    QTest::newRow("help") << "tenant"
                          << "cmdGuida"
                          << "Visualizza la pagina della guida in linea sensibile al contesto.";
    QTest::newRow("exit") << "property"
                          << "cmdEsci"
                          << "Esci dalla schermata di lavoro corrente.";
    QTest::newRow("landlord import") << "landlord"
                                     << "impLocatore"
                                     << "Importa i dati dall'archivio degli immobili.";
    QTest::newRow("tenant import") << "tenant"
                                   << "impConduttore"
                                   << "Importa i dati dall'archivio degli immobili.";
    QTest::newRow("property landlord import") << "property"
                                              << "impLocatore"
                                              << "Importa i dati dall'archivio dei Locatori.";
    QTest::newRow("property tenant import") << "property"
                                            << "impConduttore"
                                            << "Importa i dati dall'archivio dei Conduttori.";
    QTest::newRow("tax code") << "property"
                              << "btnCodFiscRap"
                              << "Controlla il codice fiscale.";
    QTest::newRow("VAT") << "tenant"
                         << "btnPartitaIvaCon01"
                         << "Controlla il numero di partita IVA.";
    QTest::newRow("e-mail") << "landlord"
                            << "btnEmailLoc01"
                            << "Invia una e-mail all'indirizzo indicato.";
    QTest::newRow("contract tab") << "property"
                                  << "cmdContratto_Blu"
                                  << "Visualizza la sezione relativa ai riferimenti del contratto.";
}

// Checks the hint in two places, the tool tip and the status text. Entering the control writes it
// to the status label, and leaving empties the label rather than bringing back the opening text.
// The events are sent by hand, so the card need not be shown and no mouse is involved.
void TestRegistryCards::hintsAndNames() {
    QFETCH(QString, card);
    QFETCH(QString, control);
    QFETCH(QString, hint);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    QWidget *w = c->control(control);
    QVERIFY2(w, qPrintable(control));
    QCOMPARE(w->toolTip(), hint);
    // The hint goes to the status text while the mouse is over the picture.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
    QCOMPARE(c->statusLabel()->text(), hint);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    QCOMPARE(c->statusLabel()->text(), QString());
    QStringList unnamed;
    // Covers the whole card, whichever control the row names, and gathers the controls as
    // name/class so that one failure lists them all.
    for (QWidget *u : controlsWithoutAccessibleName(c))
        unnamed << u->objectName() + u'/' + QString::fromLatin1(u->metaObject()->className());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
}

// Gives the card several kinds of state, a loaded record, a tick, an attachment, a drop-down
// choice and another section, and then expects show() alone to undo it all. This is why other
// tests fill the property card after showing it.
void TestRegistryCards::showingClearsTheCard() {
    TestContext t;
    auto *c = static_cast<TfrmImmobili *>(makeCard(t, QStringLiteral("property")));
    QCOMPARE(c->statusLabel()->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    storeCards(c, QStringLiteral("txtImmobile"), {QStringLiteral("Villa")});
    c->cmdPrimoClick();
    c->setChecked(QStringLiteral("chkSospensiva"), true);
    c->setText(QStringLiteral("lblFile02"), QStringLiteral("/tmp/a.pdf"));
    auto *type = c->control<QComboBox>(QStringLiteral("txtTipologia"));
    type->setCurrentIndex(3);
    c->showSection(TfrmImmobili::Section::Tenant);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QCOMPARE(c->position(), QString());
    QCOMPARE(c->text(QStringLiteral("txtImmobile")), QString());
    QCOMPARE(c->text(QStringLiteral("lblFile02")), QString());
    QVERIFY(!c->isChecked(QStringLiteral("chkSospensiva")));
    // Clearing the edit of a drop-down would leave its index where it was, here 3, so index and
    // text are checked separately.
    QCOMPARE(type->currentIndex(), -1);
    QCOMPARE(type->currentText(), QString());
    QCOMPARE(c->section(), TfrmImmobili::Section::Property);
}

// Each section has a pair of tab buttons and a panel: the _Red button and the panel are visible
// for the current section, the _Blu button for the other three. The two lists follow the numbers
// of the Section values, so one index serves them all.
void TestRegistryCards::propertySections() {
    TestContext t;
    auto *c = static_cast<TfrmImmobili *>(makeCard(t, QStringLiteral("property")));
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    const QStringList names{"Immobile", "Locatore", "Conduttore", "Contratto"};
    const QStringList panels{"panImmobile", "panLocatore", "panConduttore", "panContratto"};
    // Starts away from 0, the section a shown card opens on, and does not ask for the current one,
    // so each click really changes the section and finds its _Blu button visible.
    for (int s : {2, 3, 1, 0}) {
        click(c, QStringLiteral("cmd") + names[s] + QStringLiteral("_Blu"));
        QCOMPARE(int(c->section()), s);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(c->control(QStringLiteral("cmd") + names[i] + QStringLiteral("_Red"))->isVisible(),
                     i == s);
            QCOMPARE(c->control(QStringLiteral("cmd") + names[i] + QStringLiteral("_Blu"))->isVisible(),
                     i != s);
            QCOMPARE(c->control(panels[i])->isVisible(), i == s);
        }
    }
    // Browsing keeps the section on the screen.
    storeCards(c, QStringLiteral("txtImmobile"), {QStringLiteral("Uno"), QStringLiteral("Due")});
    c->showSection(TfrmImmobili::Section::Tenant);
    c->setText(QStringLiteral("txtCognomeCon01"), QString());
    c->cmdPrimoClick();
    c->cmdAvantiClick();
    QCOMPARE(c->section(), TfrmImmobili::Section::Tenant);
    QCOMPARE(c->text(QStringLiteral("txtImmobile")), QStringLiteral("Due"));
    // A new card goes back to the property section with the focus in the description.
    c->cmdNuovoClick();
    QCOMPARE(c->section(), TfrmImmobili::Section::Property);
    QTRY_COMPARE(focused(), c->control(QStringLiteral("txtImmobile")));
}

// The two boxes chkCedSi01 and chkCedNo01 do not exclude each other: both are clicked, both are
// stored as ticked, and both come back ticked when the record is loaded again.
void TestRegistryCards::propertyFlags() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("property"));
    c->setText(QStringLiteral("txtImmobile"), QStringLiteral("Box"));
    c->control<QCheckBox>(QStringLiteral("chkCedSi01"))->click();
    c->control<QCheckBox>(QStringLiteral("chkCedNo01"))->click();
    c->control<QCheckBox>(QStringLiteral("chkAccatasta01"))->click();
    c->cmdSalvaClick();
    const QByteArray b = fileBytes(t.file(QStringLiteral("Immobili.pro")));
    // Five flags of three bytes each. Ticked ones hold "Sì", with ì as the byte EC, and unticked
    // ones "No"; both are two characters long, so a tick changes the text but not its length.
    QCOMPARE(b.mid(5132, 15), QByteArray("\x02S\xec\x02S\xec\x02S\xec\x02No\x02No"));
    c->cmdNuovoClick();
    c->cmdPrimoClick();
    for (const char *box : {"chkAccatasta01", "chkCedSi01", "chkCedNo01"})
        QVERIFY(c->isChecked(QString::fromLatin1(box)));
    QVERIFY(!c->isChecked(QStringLiteral("chkContrIva")));
}

// The required field lies in a hidden section here, while a field on the visible one is filled.
// The save must bring the property section back, since a hidden control cannot take the focus. The
// refused save leaves no archive file behind.
void TestRegistryCards::propertyBlankDescriptionShowsPropertySection() {
    TestContext t;
    auto *c = static_cast<TfrmImmobili *>(makeCard(t, QStringLiteral("property")));
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    c->showSection(TfrmImmobili::Section::Contract);
    c->setText(QStringLiteral("txtUfficioTer"), QStringLiteral("Milano 1"));
    c->cmdSalvaClick();
    QCOMPARE(
        t.messages.texts(),
        QStringList{"Attenzione: per salvare la scheda è necessario indicare la descrizione dell'immobile."});
    QCOMPARE(c->section(), TfrmImmobili::Section::Property);
    QTRY_COMPARE(focused(), c->control(QStringLiteral("txtImmobile")));
    QVERIFY(!QFile::exists(t.file(QStringLiteral("Immobili.pro"))));
}

// Creates a QApplication before the tests run, which the widgets need. The moc include after it is
// there because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestRegistryCards)
#include "tst_registrycards.moc"

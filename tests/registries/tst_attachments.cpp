/*
 * Tests the attachments dialog together with the landlord, tenant and property cards that open it.
 * A card hands its six labels to the dialog, which edits its own copy; Apply writes them back to
 * the card found through the caller key, and Cancel drops them. File choosing, opening, messages
 * and the running of the dialog go through recorders in TestContext, so a test sets the answers or
 * the look callback before it triggers the action. One test follows the attachments further, into
 * the bytes of the saved record.
 */
#include "registries/tfrmallegacartella.h"
#include "registries/tfrmconduttori.h"
#include "registries/tfrmimmobili.h"
#include "registries/tfrmlocatori.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Registers the card under the name the dialog itself derives from the key, because that is how
// Apply finds the card to write to. A key other than the first two gives a property card.
RegistryCard *makeCard(TestContext &t, const QString &key) {
    RegistryCard *c = nullptr;
    if (key == u"locatori")
        c = new TfrmLocatori(t.context);
    else if (key == u"conduttori")
        c = new TfrmConduttori(t.context);
    else
        c = new TfrmImmobili(t.context);
    t.windows.add(TfrmAllegaCartella::instanceForKey(key), c);
    return c;
}

// Stops the whole run with the missing name, so callers can use the result without testing for
// null.
template <typename T> T *child(QWidget *w, const QString &name) {
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// Path then description, for slots 1 to 3. The dialog's lists of attachments use the same order,
// so index 2 is the path of the second slot.
const QStringList kLabels{"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

void setLabels(RegistryCard *c, const QStringList &values) {
    // value() gives an empty string past the end, so a short list clears the labels that remain.
    for (int i = 0; i < kLabels.size(); ++i)
        c->setText(kLabels[i], values.value(i));
}

QStringList labels(RegistryCard *c) {
    QStringList out;
    for (const QString &l : kLabels)
        out << c->text(l);
    return out;
}

} // namespace

class TestAttachments : public QObject {
    Q_OBJECT
private slots:
    // A slot ending in _data is not a test of its own: Qt Test calls it first to fill the rows,
    // then runs the slot of the same name once for each row.
    void openedWithTheCardsLabels_data();
    void openedWithTheCardsLabels();
    void applyWritesBackTrimmed_data();
    void applyWritesBackTrimmed();
    void cancelLeavesTheCard();
    void unknownKeyWritesNothing();
    void browse();
    void browseStartsWhereThereIsSomethingToAttach();
    void pathsTheArchiveCannotHold_data();
    void pathsTheArchiveCannotHold();
    void openPassesTheWholePath();
    void attachmentsReachTheRecordAndAreLostWhenCleared();
    void namesAndLayout();
};

void TestAttachments::openedWithTheCardsLabels_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("landlord") << "locatori";
    QTest::newRow("tenant") << "conduttori";
    QTest::newRow("property") << "immobili";
}

void TestAttachments::openedWithTheCardsLabels() {
    QFETCH(QString, key);
    TestContext t;
    RegistryCard *c = makeCard(t, key);
    // The blanks round the path must be gone in the dialog. The third slot has a description but
    // no path, to show which of the two enables its open button.
    setLabels(c, {" /home/anna/a.pdf ", "Contratto", "", "", "", "Solo descrizione"});
    // The checks sit inside the callback, so without this flag the test would pass if the dialog
    // never opened.
    bool ran = false;
    t.dialogs.look = [&](QDialog &d) {
        ran = true;
        QCOMPARE(d.objectName(), QStringLiteral("TfrmAllegaCartella"));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Allega file"));
        QCOMPARE(d.parentWidget(), c);
        QCOMPARE(child<QLabel>(&d, QStringLiteral("lblMemory"))->text(), key);
        QCOMPARE(child<QLineEdit>(&d, QStringLiteral("txtFile01"))->text(),
                 QStringLiteral("/home/anna/a.pdf"));
        QCOMPARE(child<QLineEdit>(&d, QStringLiteral("txtDesc01"))->text(), QStringLiteral("Contratto"));
        QCOMPARE(child<QLineEdit>(&d, QStringLiteral("txtDesc03"))->text(),
                 QStringLiteral("Solo descrizione"));
        // Opening needs a path: slot 1 has one, slot 2 is empty, and slot 3 has only its
        // description.
        QVERIFY(child<QPushButton>(&d, QStringLiteral("btnApri01"))->isEnabled());
        QVERIFY(!child<QPushButton>(&d, QStringLiteral("btnApri02"))->isEnabled());
        QVERIFY(!child<QPushButton>(&d, QStringLiteral("btnApri03"))->isEnabled());
        QVERIFY(child<QLineEdit>(&d, QStringLiteral("txtFile01"))->isReadOnly());
    };
    // Clicks the real button instead of calling the handler, which also proves that the two are
    // connected.
    c->findChild<QToolButton *>(QStringLiteral("cmdAllega"))->click();
    QVERIFY(ran);
}

void TestAttachments::applyWritesBackTrimmed_data() {
    // Shares the three rows, so a card added there is covered by both tests.
    openedWithTheCardsLabels_data();
}

void TestAttachments::applyWritesBackTrimmed() {
    QFETCH(QString, key);
    TestContext t;
    RegistryCard *c = makeCard(t, key);
    setLabels(c, {"/a.pdf", "A", "/b.pdf", "B", "", ""});
    t.dialogs.look = [&](QDialog &d) {
        QSignalSpy accepted(&d, &QDialog::accepted);
        // Clearing a slot removes its path only; the description "B" is still expected on the card
        // afterwards.
        child<QToolButton>(&d, QStringLiteral("imgCancella02"))->click();
        QVERIFY(!child<QPushButton>(&d, QStringLiteral("btnApri02"))->isEnabled());
        child<QLineEdit>(&d, QStringLiteral("txtDesc03"))->setText(QStringLiteral("  Foto della facciata  "));
        child<QPushButton>(&d, QStringLiteral("btnApplica"))->click();
        QCOMPARE(accepted.size(), 1);
    };
    c->cmdAllegaClick();
    QCOMPARE(labels(c), QStringList({"/a.pdf", "A", "", "B", "", "Foto della facciata"}));
}

void TestAttachments::cancelLeavesTheCard() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("immobili"));
    setLabels(c, {"/a.pdf", "A", "", "", "", ""});
    // The answers are handed out one per click in this order, so the third slot ends with
    // /x/3.pdf.
    t.files.answers = {QStringLiteral("/x/1.pdf"), QStringLiteral("/x/2.pdf"), QStringLiteral("/x/3.pdf")};
    t.dialogs.look = [&](QDialog &d) {
        for (const char *b : {"btnSfoglia01", "btnSfoglia02", "btnSfoglia03"})
            child<QPushButton>(&d, QString::fromLatin1(b))->click();
        // Proves that the dialog really held changes before it was cancelled; otherwise an
        // unchanged card would say nothing.
        QCOMPARE(child<QLineEdit>(&d, QStringLiteral("txtFile03"))->text(), QStringLiteral("/x/3.pdf"));
        child<QPushButton>(&d, QStringLiteral("btnAnnulla"))->click();
    };
    c->cmdAllegaClick();
    QCOMPARE(labels(c), QStringList({"/a.pdf", "A", "", "", "", ""}));
}

void TestAttachments::unknownKeyWritesNothing() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("locatori"));
    TfrmAllegaCartella d(t.context, c);
    // This key names no registry card, so Apply has nowhere to write. The dialog then stays open
    // and keeps its values, and the second Apply below can deliver them once the key is right.
    d.setCallerKey(QStringLiteral("ricevute"));
    d.setAttachments({"/a.pdf", "A", "", "", "", ""});
    QSignalSpy finished(&d, &QDialog::finished);
    child<QPushButton>(&d, QStringLiteral("btnApplica"))->click();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(c->text(QStringLiteral("lblFile01")), QString());
    // The known keys, trimmed, name their cards.
    d.setCallerKey(QStringLiteral(" locatori "));
    child<QPushButton>(&d, QStringLiteral("btnApplica"))->click();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(c->text(QStringLiteral("lblFile01")), QStringLiteral("/a.pdf"));
}

void TestAttachments::browse() {
    TestContext t;
    TfrmAllegaCartella d(t.context);
    d.setAttachments({"/old.pdf", "Vecchio", "", "", "", ""});
    // Cancelling the file dialog keeps the previous path.
    child<QPushButton>(&d, QStringLiteral("btnSfoglia01"))->click();
    // The count shows that the file dialog was really asked for. With no answer prepared, it
    // returns as if cancelled.
    QCOMPARE(t.files.asked, 1);
    QCOMPARE(d.attachments().first(), QStringLiteral("/old.pdf"));
    t.files.answers = {QStringLiteral("/home/anna/Documenti/nuovo contratto.pdf")};
    child<QPushButton>(&d, QStringLiteral("btnSfoglia02"))->click();
    QCOMPARE(d.attachments(),
             QStringList({"/old.pdf", "Vecchio", "/home/anna/Documenti/nuovo contratto.pdf", "", "", ""}));
    QVERIFY(child<QPushButton>(&d, QStringLiteral("btnApri02"))->isEnabled());
    QVERIFY(t.messages.shown.isEmpty());
}

void TestAttachments::browseStartsWhereThereIsSomethingToAttach() {
    TestContext t;
    // A real folder is needed because the starting folder depends on whether it exists. The file
    // in it is never created: its folder is enough.
    QTemporaryDir documents;
    QVERIFY(documents.isValid());
    const QString attached = QDir(documents.path()).filePath(QStringLiteral("contratto.pdf"));
    TfrmAllegaCartella d(t.context);
    d.setAttachments({"", "", attached, "", "/cartella che non esiste/foto.jpg", ""});
    // An empty slot, never the program's own folder; a slot beside its file; a file whose
    // folder has gone, the home folder again.
    const QList<QPair<const char *, QString>> cases{
        {"btnSfoglia01", QDir::homePath()},
        {"btnSfoglia02", documents.path()},
        {"btnSfoglia03", QDir::homePath()},
    };
    // The structured binding gives the button to press and the folder expected. No answer is
    // prepared, so the slots keep their values from one case to the next.
    for (const auto &[button, folder] : cases) {
        child<QPushButton>(&d, QString::fromLatin1(button))->click();
        QCOMPARE(t.files.lastFolder, folder);
        QVERIFY(t.files.lastFolder != t.context.folder.path());
        QCOMPARE(t.files.lastCaption, QStringLiteral("Selezionare il file da allegare:"));
    }
}

void TestAttachments::pathsTheArchiveCannotHold_data() {
    QTest::addColumn<QString>("path");
    // Comes to 260 characters: 6 for the folder, 250 letters and 4 for the extension.
    QTest::newRow("longer than 250") << QStringLiteral("/home/") + QString(250, u'a') +
                                            QStringLiteral(".pdf");
    // Greek letters have no place in Windows-1252, so this path fails for its characters and not
    // for its length.
    QTest::newRow("outside Windows-1252") << QStringLiteral("/home/anna/Αθήνα.jpg");
}

void TestAttachments::pathsTheArchiveCannotHold() {
    QFETCH(QString, path);
    TestContext t;
    TfrmAllegaCartella d(t.context);
    d.setAttachments({"", "", "/old.pdf", "Vecchio", "", ""});
    t.files.answers = {path};
    child<QPushButton>(&d, QStringLiteral("btnSfoglia02"))->click();
    QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(t.messages.last().startsWith(QStringLiteral("Attenzione: ")));
    // A refused path must leave the old one in place; index 2 is the path of the second slot.
    QCOMPARE(d.attachments().at(2), QStringLiteral("/old.pdf"));
}

void TestAttachments::openPassesTheWholePath() {
    TestContext t;
    TfrmAllegaCartella d(t.context);
    d.setAttachments({"", "", "", "", " /home/anna/Le mie foto/casa 1.jpg ", ""});
    child<QPushButton>(&d, QStringLiteral("btnApri03"))->click();
    // The path is trimmed and then put in quotes, which keep a path with blanks in one piece.
    QCOMPARE(t.opener.opened, QStringList{"\"/home/anna/Le mie foto/casa 1.jpg\""});
}

void TestAttachments::attachmentsReachTheRecordAndAreLostWhenCleared() {
    TestContext t;
    RegistryCard *c = makeCard(t, QStringLiteral("conduttori"));
    c->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Neri"));
    t.dialogs.look = [&](QDialog &d) {
        // The callback receives a plain QDialog. The cast is unchecked and holds only because
        // cmdAllegaClick() opens this very type.
        static_cast<TfrmAllegaCartella &>(d).setAttachments({"/doc/a.pdf", "Documento", "", "", "", ""});
        child<QPushButton>(&d, QStringLiteral("btnApplica"))->click();
    };
    c->cmdAllegaClick();
    c->cmdSalvaClick();
    QFile f(t.file(QStringLiteral("Conduttori.pro")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // A text is stored as a length byte followed by its characters: 0x0a is 10, the length of
    // /doc/a.pdf, so 11 bytes are compared. The offsets count from the start of the file, where
    // the first record lies.
    QCOMPARE(b.mid(2495, 11), QByteArray("\x0a/doc/a.pdf"));
    // 0x09 is the length of "Documento". The literal is split in two because the D would otherwise
    // be read as another digit of the hexadecimal escape.
    QCOMPARE(b.mid(3248, 10), QByteArray("\x09"
                                         "Documento"));

    // Changed in the dialog but not saved: gone when the card is cleared.
    t.dialogs.look = [&](QDialog &d) {
        static_cast<TfrmAllegaCartella &>(d).setAttachments({"/doc/b.pdf", "Altro", "", "", "", ""});
        child<QPushButton>(&d, QStringLiteral("btnApplica"))->click();
    };
    c->cmdAllegaClick();
    // Apply has changed the card but not the archive, which is written by cmdSalvaClick().
    QCOMPARE(c->text(QStringLiteral("lblFile01")), QStringLiteral("/doc/b.pdf"));
    c->cmdNuovoClick();
    QCOMPARE(c->text(QStringLiteral("lblFile01")), QString());
    // Reading the first record back brings a.pdf again, so b.pdf never reached the archive.
    c->cmdPrimoClick();
    QCOMPARE(c->text(QStringLiteral("lblFile01")), QStringLiteral("/doc/a.pdf"));
}

void TestAttachments::namesAndLayout() {
    TestContext t;
    TfrmAllegaCartella d(t.context);
    QCOMPARE(d.size(), QSize(634, 534));
    QVERIFY(controlsWithoutAccessibleName(&d).isEmpty());
    // A sample across the kinds of control and the three slots, not the full set; the name doubles
    // as the failure message.
    for (const char *name :
         {"txtFile01", "txtDesc02", "imgCancella03", "btnSfoglia01", "btnApri02", "btnAnnulla", "btnApplica"})
        QVERIFY2(d.findChild<QWidget *>(QString::fromLatin1(name)), name);
    QCOMPARE(child<QPushButton>(&d, QStringLiteral("btnApplica"))->text(),
             QStringLiteral("Applica e chiudi"));
}

QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"

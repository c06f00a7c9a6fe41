/*
 * Checks that requests made to ProgramSharedWindows show the right dialog with the caller as its
 * parent, that a list prints to a PDF, and that sounds which cannot be played raise no message.
 * The dialog test runs from a table whose rows hold the request as a callable, the expected window
 * name and one detail read from that window. Each test makes its own TestContext, sets its hook or
 * output path before the call, and afterwards reads what the context recorded.
 */
#include "app/sharedwindows.h"
#include "shell/secondarywindows.h"
#include "support/pdftext.h"
#include "support/recorders.h"
#include "ui/checks/checkdialog.h"
#include "ui/list/listsearchwindow.h"
#include "ui/picker/expensepicker.h"

#include <QDialog>
#include <QFile>
#include <QTest>

#include <functional>

class TestSharedWindows : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this slot first, pairing it by its _data suffix, then runs the test below once
    // for each row.
    void eachRequestOpensItsWindowOverTheCaller_data();
    void eachRequestOpensItsWindowOverTheCaller();
    void listPrintoutPrintsTitleAndLines();
    void missingOrUnplayableSoundStaysSilent();
};

using Request = std::function<void(SharedWindows &, AppContext &, QWidget *)>;
// Lets QTest store the callable in a table column and QFETCH take it out again by type.
Q_DECLARE_METATYPE(Request)

// What a shown window tells of its request: the caller key, the check's code or the help title.
static QString detailOf(QDialog &dialog) {
    if (auto *search = qobject_cast<ListSearchWindow *>(&dialog))
        return search->callerKey();
    if (auto *picker = qobject_cast<ExpensePicker *>(&dialog))
        return picker->callerKey();
    if (auto *check = qobject_cast<CheckDialog *>(&dialog))
        return check->code();
    if (auto *help = qobject_cast<TfrmGuida *>(&dialog))
        return help->title();
    // A dialog of none of these types gives an empty detail, so a new kind of window needs its own
    // cast above.
    return {};
}

void TestSharedWindows::eachRequestOpensItsWindowOverTheCaller_data() {
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("detail");
    QTest::newRow("help") << Request([](SharedWindows &s, AppContext &c, QWidget *o) {
        s.help(c, o, QStringLiteral("Titolo."), QStringLiteral("Testo."));
    }) << "TfrmGuida"
                          << "Titolo.";
    // The spaces around the code are there on purpose: the window must report it without them.
    QTest::newRow("tax code, letters") << Request([](SharedWindows &s, AppContext &c, QWidget *o) {
        s.checkTaxCode(c, o, QStringLiteral(" RSSMRA80A01H501U "));
    }) << "TfrmCodFisc"
                                       << "RSSMRA80A01H501U";
    // The same checkTaxCode call as the row above, but eleven digits must open TfrmPartitaIva in
    // place of TfrmCodFisc.
    QTest::newRow("tax code, digits go to the VAT check")
        << Request([](SharedWindows &s, AppContext &c, QWidget *o) {
               s.checkTaxCode(c, o, QStringLiteral("01234567890"));
           })
        << "TfrmPartitaIva"
        << "01234567890";
    // Text that is no number still opens the window, which holds it as given.
    QTest::newRow("VAT number") << Request([](SharedWindows &s, AppContext &c, QWidget *o) {
        s.checkVatNumber(c, o, QStringLiteral("ABC"));
    }) << "TfrmPartitaIva"
                                << "ABC";
    QTest::newRow("expense item") << Request([](SharedWindows &s, AppContext &c, QWidget *o) {
        s.pickExpenseItem(c, o, QStringLiteral("ric_art_03"));
    }) << "frmVoci"
                                  << "ric_art_03";
    QTest::newRow("logo") << Request([](SharedWindows &s, AppContext &c, QWidget *o) { s.editLogo(c, o); })
                          << "frmLogo"
                          << "";
    QTest::newRow("property search") << Request([](SharedWindows &s, AppContext &c, QWidget *o) {
        s.searchProperty(c, o, QStringLiteral("ricevute"));
    }) << "frmTrovaImmobili"
                                     << "ricevute";
    QTest::newRow("tenant search") << Request([](SharedWindows &s, AppContext &c, QWidget *o) {
        s.searchTenant(c, o, QStringLiteral("contratti"));
    }) << "frmTrovaConduttori"
                                   << "contratti";
}

void TestSharedWindows::eachRequestOpensItsWindowOverTheCaller() {
    QFETCH(Request, request);
    QFETCH(QString, window);
    QFETCH(QString, detail);
    TestContext t;
    ProgramSharedWindows shared;
    QWidget caller;
    QString seenDetail;
    QWidget *owner = nullptr;
    // Runs while the dialog is alive. The detail is copied out here because the dialog must be
    // gone once the request returns.
    t.dialogs.look = [&](QDialog &dialog) {
        seenDetail = detailOf(dialog);
        owner = dialog.parentWidget();
    };
    request(shared, t.context, &caller);
    // The whole list is compared, so a second window shown by the same request fails too.
    QCOMPARE(t.dialogs.shown, QStringList{window});
    QCOMPARE(seenDetail, detail);
    QCOMPARE(owner, &caller);
    // A dialog kept by its parent, or still waiting on deleteLater, would be found here.
    QVERIFY(caller.findChildren<QDialog *>().isEmpty()); // released after the showing
}

void TestSharedWindows::listPrintoutPrintsTitleAndLines() {
    TestContext t;
    ProgramSharedWindows shared;
    t.printing.outputPdf = t.file(QStringLiteral("lista.pdf"));
    shared.printList(t.context, nullptr, QStringLiteral("Riepilogo Anagrafica Conduttori"),
                     {QStringLiteral("Riga 0001"), QStringLiteral("Riga 0002")});
    // Checked before the skip, so the print request is tested even where pdftotext is missing.
    QCOMPARE(t.printing.printAsked, 1);
    if (!havePdfToText())
        QSKIP("pdftotext is missing");
    const QStringList pages = pdfPages(t.printing.outputPdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains(QStringLiteral("Riepilogo Anagrafica Conduttori")));
    QVERIFY(pages.first().contains(QStringLiteral("Riga 0002")));
}

void TestSharedWindows::missingOrUnplayableSoundStaysSilent() {
    TestContext t;
    MultimediaSoundService sound(QStringLiteral(CASALVO_SOUND_MODULE_PATH));
    sound.stop(); // nothing playing yet
    sound.play(t.file(QStringLiteral("Avviso.mp3")));
    QFile garbage(t.file(QStringLiteral("Rotto.mp3")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a sound at all");
    // Closing flushes the bytes to disk before the player opens the file.
    garbage.close();
    sound.play(garbage.fileName());
    // Turns the event loop, so a failure reported late arrives before the messages are checked.
    QTest::qWait(200); // the player fails on its own, with no message
    sound.stop();
    QVERIFY(t.messages.shown.isEmpty());

    // A program folder without the audio module stays silent too.
    MultimediaSoundService absent(t.file(QStringLiteral("casalvo_sound.so")));
    absent.play(garbage.fileName());
    absent.stop();
}

QTEST_MAIN(TestSharedWindows)
#include "tst_sharedwindows.moc"

/*
 * Exercises the four dialogs that check a tax code, a VAT number, an IBAN or a card number, and
 * the routing that chooses between the first two from a caller's field. Three tests are
 * table-driven: a row gives the input and the expected outcome, and the test body replays it.
 * TestContext records messages and dialog showings, so a test can press btnControlla and read the
 * verdict without a user answering. It is declared before the dialogs built on its context and so
 * outlives them.
 */
#include "support/recorders.h"
#include "ui/checks/checkdialog.h"
#include "ui/checks/checkrouting.h"
#include "ui/fieldbehaviour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds the dialog whose object name a data row gives. A name that matches none of the first
// three yields the card dialog, with no error, so rows have to spell the names exactly.
std::unique_ptr<CheckDialog> makeDialog(const QString &name, AppContext &context) {
    if (name == u"TfrmCodFisc")
        return std::make_unique<TfrmCodFisc>(context);
    if (name == u"TfrmPartitaIva")
        return std::make_unique<TfrmPartitaIva>(context);
    if (name == u"TfrmIban")
        return std::make_unique<TfrmIban>(context);
    return std::make_unique<TfrmCarta>(context);
}

} // namespace

class TestCheckDialogs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test. A slot ending in _data is not a test: it fills the
    // table for the slot of the same name, which then runs once per row.
    void routing_data();
    void routing();
    void verdicts_data();
    void verdicts();
    void typing_data();
    void typing();
    void returnLeadsToCheckButton();
    void callerTextLongerThanTheMaximum();
    void namesAndTitles();
};

void TestCheckDialogs::routing_data() {
    QTest::addColumn<bool>("vatButton");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("edit");
    QTest::newRow("empty tax code") << false << ""
                                    << "TfrmCodFisc"
                                    << "";
    // Three blanks count as an empty field: the dialog opens with no text in its edit, as it does
    // for "".
    QTest::newRow("blank tax code") << false << "   "
                                    << "TfrmCodFisc"
                                    << "";
    QTest::newRow("personal code") << false << " RSSMRA80A01H501U "
                                   << "TfrmCodFisc"
                                   << "RSSMRA80A01H501U";
    // Eleven digits have the shape of an Italian VAT number, so the tax code button hands them to
    // the VAT dialog instead.
    QTest::newRow("eleven digits") << false << "01234560157"
                                   << "TfrmPartitaIva"
                                   << "01234560157";
    // This is also eleven characters, but the final A keeps it with the tax code dialog. Length
    // alone does not decide the route.
    QTest::newRow("digits and a letter") << false << "0123456015A"
                                         << "TfrmCodFisc"
                                         << "0123456015A";
    // The VAT button leads to TfrmPartitaIva even with nothing to judge by, where the tax code
    // button with the same empty field leads to TfrmCodFisc.
    QTest::newRow("VAT button, empty") << true << ""
                                       << "TfrmPartitaIva"
                                       << "";
    QTest::newRow("VAT button, digits") << true << " 01234560157"
                                        << "TfrmPartitaIva"
                                        << "01234560157";
}

void TestCheckDialogs::routing() {
    QFETCH(bool, vatButton);
    QFETCH(QString, field);
    QFETCH(QString, dialog);
    QFETCH(QString, edit);
    TestContext t;
    QWidget caller;
    QStringList seen;
    QString code;
    QWidget *parent = nullptr;
    // The callback sees the dialog while it exists; it is gone once the routing call returns, so
    // name, code and parent are copied out here. The static_cast relies on the routing showing
    // nothing but CheckDialog types.
    t.dialogs.look = [&](QDialog &d) {
        seen << d.objectName();
        code = static_cast<CheckDialog &>(d).code();
        parent = d.parentWidget();
    };
    if (vatButton)
        CheckRouting::vatNumberButton(&caller, t.context, field);
    else
        CheckRouting::taxCodeButton(&caller, t.context, field);
    // Comparing the whole list also proves that exactly one dialog was shown.
    QCOMPARE(seen, QStringList{dialog});
    QCOMPARE(code, edit);
    QCOMPARE(parent, &caller);
    QVERIFY(caller.findChildren<QDialog *>().isEmpty()); // released after the showing
}

void TestCheckDialogs::verdicts_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    // The dialog closes once a code of the right shape has been judged, whether valid or wrong. It
    // stays open when the shape itself is refused, so the user can go on editing.
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("start"); // beginning of the message

    // Lower case is accepted here although the text comes through setCode() and not from the
    // keyboard.
    QTest::newRow("tax code valid") << "TfrmCodFisc"
                                    << "rssmra80a01h501u"
                                    << "information" << true << "Il codice fiscale digitato è VALIDO.";
    QTest::newRow("tax code wrong") << "TfrmCodFisc"
                                    << "RSSMRA80A01H501A"
                                    << "warning" << true
                                    << "Attenzione: il codice fiscale digitato è ERRATO.";
    // The accented letter keeps the length at 16, so the code gets past the length check and is
    // judged wrong, which closes the dialog.
    QTest::newRow("tax code accented")
        << "TfrmCodFisc"
        << "RSSMRÈ80A01H501U"
        << "warning" << true << "Attenzione: il codice fiscale digitato è ERRATO.";
    QTest::newRow("tax code empty") << "TfrmCodFisc"
                                    << ""
                                    << "warning" << false
                                    << "Attenzione: il codice fiscale deve essere composto da 16";
    // The last digit checks the first ten. Places 1, 3, 5, 7 and 9 add up to 13; the others,
    // doubled and with 9 taken off above 9, give 10. The sum 23 needs 7 to reach a multiple of
    // ten, so ending in 7 is valid and the next row's 8 is not.
    QTest::newRow("VAT valid") << "TfrmPartitaIva"
                               << "01234560157"
                               << "information" << true
                               << "Il numero di partita IVA digitato risulta VALIDO.";
    QTest::newRow("VAT wrong") << "TfrmPartitaIva"
                               << "01234560158"
                               << "warning" << true
                               << "Attenzione: il numero di partita IVA digitato risulta ERRATO!";
    QTest::newRow("VAT short") << "TfrmPartitaIva"
                               << "0123"
                               << "warning" << false << "Attenzione: la partita IVA deve essere composta";
    QTest::newRow("IBAN valid") << "TfrmIban"
                                << "IT60X0542811101000000123456"
                                << "information" << true << "L'IBAN digitato è VALIDO.";
    QTest::newRow("IBAN wrong") << "TfrmIban"
                                << "IT60X0542811101000000123457"
                                << "warning" << true << "Attenzione: l'IBAN digitato è ERRATO!";
    // The blanks between the groups are not removed: 27 characters become 33, so the text is
    // refused for its shape before its check digits matter.
    QTest::newRow("IBAN in groups") << "TfrmIban"
                                    << "IT60 X054 2811 1010 0000 0123 456"
                                    << "warning" << false << "Attenzione: l'IBAN deve essere composto";
    QTest::newRow("card Visa") << "TfrmCarta"
                               << "4111111111111111"
                               << "information" << true
                               << "Il numero di carta di credito 4111111111111111 risulta valido.";
    // The Luhn sum of this number is right: 37 from the doubled places and 33 from the others make
    // 70. The refusal therefore has to come from the number matching no card network.
    QTest::newRow("card of no network")
        << "TfrmCarta"
        << "3912345678901232"
        << "warning" << true << "Attenzione: il numero digitato risulta ERRATO!";
    QTest::newRow("card empty") << "TfrmCarta"
                                << ""
                                << "warning" << false
                                << "Attenzione: immettere il numero di carta di credito";
}

void TestCheckDialogs::verdicts() {
    QFETCH(QString, dialog);
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(bool, closes);
    QFETCH(QString, start);
    TestContext t;
    auto d = makeDialog(dialog, t.context);
    d->setCode(code);
    // The spy has to be connected before the click, because the dialog may emit finished() during
    // it.
    QSignalSpy finished(d.get(), &QDialog::finished);
    d->findChild<QPushButton *>(QStringLiteral("btnControlla"))->click();
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.lastKind(), kind);
    // Only the beginning is compared, so the rows need not repeat the rest of a long message; the
    // full text is printed on failure.
    QVERIFY2(t.messages.last().startsWith(start), qPrintable(t.messages.last()));
    QCOMPARE(finished.size(), closes ? 1 : 0);
}

void TestCheckDialogs::typing_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("tax code upper-cased") << "TfrmCodFisc"
                                          << "rssmra80 "
                                          << "RSSMRA80";
    QTest::newRow("tax code at most 16") << "TfrmCodFisc"
                                         << "RSSMRA80A01H501UXYZ"
                                         << "RSSMRA80A01H501U";
    // Unwanted characters are dropped one at a time and typing goes on: "01a2 3-4" leaves 01234.
    QTest::newRow("VAT letters and blanks ignored") << "TfrmPartitaIva"
                                                    << "01a2 3-4"
                                                    << "01234";
    QTest::newRow("VAT at most 11") << "TfrmPartitaIva"
                                    << "0123456789012"
                                    << "01234567890";
    QTest::newRow("IBAN upper-cased") << "TfrmIban"
                                      << "it60x"
                                      << "IT60X";
    QTest::newRow("card digits only") << "TfrmCarta"
                                      << "4111 abc 1111"
                                      << "41111111";
}

void TestCheckDialogs::typing() {
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    TestContext t;
    auto d = makeDialog(dialog, t.context);
    // Real key events are sent, because setCode() would bypass the limits on typing that this test
    // is about.
    QTest::keyClicks(d->edit(), typed);
    QCOMPARE(d->code(), result);
}

void TestCheckDialogs::returnLeadsToCheckButton() {
    TestContext t;
    TfrmPartitaIva d(t.context);
    d.setCode(QStringLiteral("01234560157"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Focus arrives asynchronously after the window is exposed, so the comparison is retried until
    // it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), d.edit());
    QTest::keyClick(d.edit(), Qt::Key_Return);
    // Return moves the focus to the button without pressing it. No message appears and the dialog
    // stays open, so a second, deliberate action starts the check.
    QCOMPARE(QApplication::focusWidget(), d.findChild<QPushButton *>(QStringLiteral("btnControlla")));
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(d.isVisible());
}

void TestCheckDialogs::callerTextLongerThanTheMaximum() {
    TestContext t;
    TfrmCodFisc d(t.context);
    // Text set by the caller is not cut to the maximum: all 18 characters stay, so the user sees
    // what was really in the field.
    d.setCode(QStringLiteral("RSSMRA80A01H501UAB"));
    QCOMPARE(d.code(), QStringLiteral("RSSMRA80A01H501UAB"));
    d.findChild<QPushButton *>(QStringLiteral("btnControlla"))->click();
    QCOMPARE(
        t.messages.last(),
        QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    // Shortened by the user, it cannot grow past 16 again.
    QTest::keyClick(d.edit(), Qt::Key_Backspace);
    QTest::keyClick(d.edit(), Qt::Key_Backspace);
    // Two backspaces took the text from 18 to 16 characters, so both X and Y are refused.
    QTest::keyClicks(d.edit(), QStringLiteral("XY"));
    QCOMPARE(d.code(), QStringLiteral("RSSMRA80A01H501U"));
}

void TestCheckDialogs::namesAndTitles() {
    TestContext t;
    // The three lists are read by the same index, so they have to keep the same order and length.
    const QStringList names{"TfrmCodFisc", "TfrmPartitaIva", "TfrmIban", "TfrmCarta"};
    const QStringList titles{" Controllo codice fiscale", " Controllo partita IVA", " Controllo IBAN",
                             " Controllo carta di credito"};
    const QStringList edits{"txtCodFisc", "txtPartitaIva", "txtIban", "txtNumero"};
    for (int i = 0; i < names.size(); ++i) {
        auto d = makeDialog(names[i], t.context);
        QCOMPARE(d->objectName(), names[i]);
        QCOMPARE(d->windowTitle(), titles[i]);
        QCOMPARE(d->edit()->objectName(), edits[i]);
        QCOMPARE(d->findChild<QPushButton *>(QStringLiteral("btnChiudi"))->text(), QStringLiteral("Chiudi"));
        // The title bar offers no close button, which leaves btnChiudi as the visible way out.
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(controlsWithoutAccessibleName(d.get()).isEmpty());
        QSignalSpy finished(d.get(), &QDialog::finished);
        d->findChild<QPushButton *>(QStringLiteral("btnChiudi"))->click();
        QCOMPARE(finished.size(), 1);
        // Closing runs no check. The context is shared by the whole loop, so a message from an
        // earlier dialog would be caught here too.
        QVERIFY(t.messages.shown.isEmpty());
    }
}

// QTEST_MAIN supplies a main() with the QApplication that widgets need. The .moc include below it
// is required because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestCheckDialogs)
#include "tst_checkdialogs.moc"

#include "common/messages.h"
#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/records.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/windows.h"
#include "support/recorders.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

// A receipt typed key by key as a user would, saved, and the archive compared byte for
// byte with one written by the editor as it was first built; then what the archive
// cannot hold, which is refused instead of being stored changed.
class TestTypedReceipt : public QObject {
    Q_OBJECT
private slots:
    void typedReceiptStoresTheSameBytes();
    void textTheArchiveCannotHoldIsRefused_data();
    void textTheArchiveCannotHoldIsRefused();
    void windows1252TextIsStoredAsItsBytes();
    void aTotalTooLongForItsFieldIsRefused();
    void anAmountSavedWithoutLeavingItIsStoredPadded();

private:
    struct Editor {
        TestContext t;
        QWidget *start = new QWidget;
        DocumentEditor *e = nullptr;
        Editor() {
            t.clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
            t.windows.add(QStringLiteral("frmAvvio"), start);
            WindowCatalog catalog;
            addReceiptsNoticesWindows(catalog);
            for (const char *name : {"frmMenuRicevute", "frmRicevute", "frmStatisticheRic"})
                t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
            e = t.windows.window<DocumentEditor>(receiptArchive().editorInstance);
            e->openYear(t.file(QStringLiteral("2026.ric")), QStringLiteral("2026"));
            e->show();
            e->activateWindow();
            if (!QTest::qWaitForWindowActive(e))
                qWarning("the editor did not become active");
        }
        void click(const char *button) { e->findChild<QToolButton *>(QLatin1String(button))->click(); }
        // Types into the focused field, then Return to the next one of the chain.
        void type(const QString &text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // The fields a save needs, set directly.
        void fillRequired() {
            click("cmdNuovo");
            e->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
            e->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Bianchi"));
            e->setText(QStringLiteral("txtImporto01"), QStringLiteral("650,00"));
        }
        QString focused() const {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        }
        QByteArray archive() const {
            QFile f(t.file(QStringLiteral("2026.ric")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }
    };
};

void TestTypedReceipt::typedReceiptStoresTheSameBytes() {
    Editor w;
    w.click("cmdNuovo"); // number 1, today's date, the focus on the office
    // Office, signing, registration, contract code, term.
    for (const char *text : {"Milano 2", "01/02/2024", "10/02/2024", "tnr24t001234000kj", "4 anni + 4"})
        w.type(QString::fromUtf8(text));
    // Landlord, tenant (codes typed in lower case), property and notes.
    for (const char *text : {"Rossi", "Maria", " rssmra70a41f205x", "Bianchi", "Luca", "bnclcu85m12h501z",
                             "Appartamento in via Garibaldi 12, Milano", "Pagamento con bonifico"})
        w.type(QString::fromUtf8(text));
    // Line 1, the ISTAT percentage and adjustment, then lines 2 and 3 (letters are refused).
    for (const char *text :
         {"Rata canone di locazione mensile", "650", "1,5", "", "Spese condominiali", "85,4x", "Acqua", "12"})
        w.type(QString::fromUtf8(text));
    w.click("cmdSalva");
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kAppended});

    // The same document stored again at its place after a change.
    w.e->findChild<QLineEdit *>(QStringLiteral("txtNote"))->setFocus();
    w.type(QStringLiteral(" e contanti"));
    w.click("cmdSalva");
    QCOMPARE(w.t.messages.last(), Msg::kUpdated);

    QFile fixture(qEnvironmentVariable("CASALVO_TEST_DATA") + QStringLiteral("/fixtures/typed_2026.ric"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray expected = fixture.readAll();
    const QByteArray stored = w.archive();
    QCOMPARE(stored.size(), expected.size());
    for (int i = 0; i < stored.size(); ++i)
        QVERIFY2(stored[i] == expected[i], qPrintable(QStringLiteral("first different byte at %1").arg(i)));
}

void TestTypedReceipt::textTheArchiveCannotHoldIsRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("landlord surname") << "txtCognomeLoc01"
                                      << "Łucja";
    QTest::newRow("line description") << "txtCausale03"
                                      << "Condominio 🏢 quota";
    QTest::newRow("stamp duty") << "txtBollo"
                                << "Bollo € 2,00 ✓ assolto";
}

void TestTypedReceipt::textTheArchiveCannotHoldIsRefused() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    Editor w;
    w.fillRequired();
    w.e->setText(field, text);
    w.t.messages.clear();
    w.click("cmdSalva");
    QCOMPARE(w.t.messages.shown.size(), 1);
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(w.t.messages.last().startsWith(QStringLiteral("Attenzione: ")));
    QCOMPARE(w.focused(), field);
    QCOMPARE(w.archive().size(), 0);
    QCOMPARE(w.e->position(), 0);

    // A stored receipt stays as it was.
    w.e->setText(field, QStringLiteral("Lucia"));
    w.click("cmdSalva");
    const QByteArray stored = w.archive();
    w.e->setText(field, text);
    w.click("cmdSalva");
    QCOMPARE(w.archive(), stored);
    QCOMPARE(w.e->position(), 1);
}

void TestTypedReceipt::windows1252TextIsStoredAsItsBytes() {
    Editor w;
    w.fillRequired();
    w.e->setText(QStringLiteral("txtUfficioTer"), QStringLiteral("Città €"));
    w.click("cmdSalva");
    QCOMPARE(w.t.messages.last(), Msg::kAppended);
    // The office field: its length byte, then "Citt\xe0 \x80".
    QCOMPARE(w.archive().mid(fieldOffset(kReceiptFields, "ufficioTer"), 8), QByteArray("\x07"
                                                                                       "Citt\xe0 \x80",
                                                                                       8));
}

void TestTypedReceipt::aTotalTooLongForItsFieldIsRefused() {
    Editor w;
    w.fillRequired();
    w.e->setText(QStringLiteral("txtImporto01"), QStringLiteral("9999999999"));
    w.e->setText(QStringLiteral("txtImporto02"), QStringLiteral("2345678902"));
    w.e->setText(QStringLiteral("txtImporto03"), QStringLiteral("0,23"));
    w.e->findChild<QLineEdit *>(QStringLiteral("txtNote"))->setFocus();
    w.t.messages.clear();
    w.click("cmdSalva");
    QCOMPARE(w.t.messages.shown.size(), 1);
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(w.t.messages.last().startsWith(QStringLiteral("Attenzione: ")));
    QCOMPARE(w.focused(), QStringLiteral("txtImporto01"));
    QCOMPARE(w.archive().size(), 0);
    // The computed total is shown whole, never cut to another number.
    QCOMPARE(w.e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("12345678901,23"));

    // A total of ten characters fits and is stored.
    w.e->setText(QStringLiteral("txtImporto01"), QStringLiteral("1234566"));
    w.e->setText(QStringLiteral("txtImporto02"), QStringLiteral("1"));
    w.click("cmdSalva");
    QCOMPARE(w.t.messages.last(), Msg::kAppended);
    QCOMPARE(w.archive().mid(fieldOffset(kReceiptFields, "totRicevuta"), 11), QByteArray("\x0a"
                                                                                         "1234567,23"));
}

void TestTypedReceipt::anAmountSavedWithoutLeavingItIsStoredPadded() {
    Editor w;
    w.fillRequired();
    auto *amount = w.e->findChild<QLineEdit *>(QStringLiteral("txtImporto02"));
    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("85,5"));
    w.click("cmdSalva"); // a toolbar button never takes the focus
    QCOMPARE(w.t.messages.last(), Msg::kAppended);
    QCOMPARE(amount->text(), QStringLiteral("85,50"));
    QCOMPARE(w.archive().mid(fieldOffset(kReceiptFields, "importo02"), 6), QByteArray("\x05"
                                                                                      "85,50"));
    QCOMPARE(w.e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("735,50"));
}

QTEST_MAIN(TestTypedReceipt)
#include "tst_typedreceipt.moc"

#include "common/messages.h"
#include "receipts_notices/core/kind.h"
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
// byte with one written by the editor as it was first built.
class TestTypedReceipt : public QObject {
    Q_OBJECT
private slots:
    void typedReceiptStoresTheSameBytes();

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
            e = t.windows.window<DocumentEditor>(kindInfo(DocKind::Receipt).editorInstance);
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

QTEST_MAIN(TestTypedReceipt)
#include "tst_typedreceipt.moc"

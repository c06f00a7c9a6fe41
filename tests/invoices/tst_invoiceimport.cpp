/*
 * Writes one property record to disk, opens the invoice editor and runs its property import. A
 * hook on the test context drives the search dialog that the import brings up, so the hook has to
 * be in place before importProperty() is called. The editor's fields are then compared by control
 * name.
 */
#include "app/sharedwindows.h"
#include "common/archivefile.h"
#include "invoices/invoiceeditor.h"
#include "invoices/windows.h"
#include "registries/records/propertyrecord.h"
#include "registries/search/registrysearchwindow.h"
#include "support/recorders.h"
#include "ui/windowcatalog.h"

#include <QTest>

// The property search from the invoice editor: a stored property fills the client, the
// contract data and the first row, and nothing else.
class TestInvoiceImport : public QObject {
    Q_OBJECT
private slots:
    void importFillsClientContractAndFirstRow();
};

void TestInvoiceImport::importFillsClientContractAndFirstRow() {
    // Declared before the context so that it is destroyed after it, since the context keeps a
    // pointer to it.
    ProgramSharedWindows program;
    TestContext t;
    t.shared.forward = &program;
    t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
    WindowCatalog catalog;
    addInvoicesWindows(catalog);
    t.windows.add(QStringLiteral("frmFatture"), catalog.make(QStringLiteral("frmFatture"), t.context));

    const QHash<QString, QString> property{
        {"streetKind", "Via"},
        {"streetName", "Garibaldi"},
        {"houseNumber", "12"},
        {"town", "Bologna"},
        {"province", "BO"},
        {"contractId", "TNR24T001234000KJ"},
        {"signingDate", "01/02/2024"},
        {"annualRentUnits", "7800"},
        {"annualRentCents", "00"},
        {"leaseStart", "01/03/2024"},
        {"leaseEnd", "28/02/2028"},
        {"tenantSurname", "Bianchi"},
        {"tenantGivenName", "Luca"},
        {"tenantTaxCode", "BNCLCU85M12H501Z"},
        {"instalmentPeriod", "Rata canone di locazione mensile"},
        {"instalmentUnits", "650"},
        {"instalmentCents", "00"},
    };
    RecordBuffer record(PropertyRecord::kLayout);
    for (auto it = property.cbegin(); it != property.cend(); ++it)
        record.setField(it.key().toStdString(), it.value());
    QVERIFY(Archive::store(t.file(PropertyRecord::fileName()), record.bytes(), 0));

    auto *e = t.windows.window<InvoiceEditor>(QStringLiteral("frmFatture"));
    e->openYear(t.file(QStringLiteral("2026.fat")), QStringLiteral("2026"));
    e->show();
    // Typed before the import, so the last comparison also shows that the number and the second
    // row survive it.
    e->setText(QStringLiteral("txtNumFatt"), QStringLiteral("7"));
    e->setText(QStringLiteral("txtQuant02"), QStringLiteral("3"));
    QString key;
    // A failed QVERIFY returns only from the lambda; the key would then stay empty and fail the
    // comparison after the import.
    t.dialogs.look = [&key](QDialog &dialog) {
        auto *search = qobject_cast<TfrmTrovaImmobili *>(&dialog);
        QVERIFY(search);
        key = search->callerKey();
        search->show();
        search->search();
        search->chooseRow(0);
    };
    e->importProperty();
    QCOMPARE(key, QStringLiteral("fatture"));
    // The mem controls hold contract data whatever their names say: memVeicolo takes the address,
    // memTarga the lease end. Units "650" and cents "00" join as "650,00".
    const QHash<QString, QString> imported{
        {"txtCliente", "Bianchi Luca"},
        {"txtCodFiscCliente", "BNCLCU85M12H501Z"},
        {"memVeicolo", "Via Garibaldi 12 - Bologna BO"},
        {"memMarca", "TNR24T001234000KJ"},
        {"memColore", "01/02/2024"},
        {"memImmatricolazione", "7800,00"},
        {"memAlimentazione", "01/03/2024"},
        {"memTarga", "28/02/2028"},
        {"txtDesc01", "Rata canone di locazione mensile"},
        {"txtPrezzo01", "650,00"},
        {"txtNumFatt", "7"},
        {"txtQuant02", "3"},
    };
    for (auto it = imported.cbegin(); it != imported.cend(); ++it)
        QCOMPARE(e->text(it.key()), it.value());
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestInvoiceImport)
#include "tst_invoiceimport.moc"

/*
 * Stores one property record, fills a scheduler card by hand, runs the import and compares the
 * form with what the property should supply. The lambda in dialogs.look plays the user: it runs
 * while cmdImportaClick is still at work, so the key it notes can be checked once the click
 * returns. The property must be in the archive before the search runs.
 */
#include "fixture.h"

#include "app/sharedwindows.h"
#include "registries/records/propertyrecord.h"
#include "registries/search/registrysearchwindow.h"

#include <QTest>

// The property search from the scheduler: a stored property fills the ten boxes its key
// names and leaves the date, time, reason and flags alone.
class TestSchedulerImport : public QObject {
    Q_OBJECT
private slots:
    void importFillsTheTenBoxes();
};

void TestSchedulerImport::importFillsTheTenBoxes() {
    ProgramSharedWindows program;
    SchedulerFixture f;
    f.t.shared.forward = &program;
    const QHash<QString, QString> property{
        {"tenantSurname", "Bianchi"},
        {"tenantGivenName", "Luca"},
        {"tenantTaxCode", "BNCLCU85M12H501Z"},
        {"tenantPreferredContact", "333 1234567"},
        {"description", "Bilocale"},
        {"town", "Bologna"},
        {"streetKind", "Via"},
        {"streetName", "Garibaldi"},
        {"houseNumber", "12"},
        {"leaseStart", "01/03/2024"},
        {"leaseEnd", "28/02/2028"},
        {"contractId", "TNR24T001234000KJ"},
        {"landlordSurname", "Rossi"},
        {"landlordGivenName", "Anna"},
    };
    // The hash has no fixed order, which does no harm because each key sets a field of its own.
    RecordBuffer record(PropertyRecord::kLayout);
    for (auto it = property.cbegin(); it != property.cend(); ++it)
        record.setField(it.key().toStdString(), it.value());
    QVERIFY(Archive::store(f.t.file(PropertyRecord::fileName()), record.bytes(), 0));

    f.openYear();
    // Day, reason and cost get known values here, so an import that touched them would show up
    // below.
    f.fill(SchedulerFixture::due(QStringLiteral("10/03/2026")));
    QString key;
    f.t.dialogs.look = [&key](QDialog &dialog) {
        auto *search = qobject_cast<TfrmTrovaImmobili *>(&dialog);
        QVERIFY(search);
        key = search->callerKey();
        search->show();
        search->search();
        search->chooseRow(0);
    };
    f.window->cmdImportaClick();
    QCOMPARE(key, QStringLiteral("scadenzario"));
    // Fourteen stored fields become ten boxes, because names and street are joined: "Via",
    // "Garibaldi" and "12" give "Via Garibaldi 12". The last three entries were on the card before
    // the import.
    const QHash<QString, QString> imported{
        {"txtConducente", "Bianchi Luca"},
        {"txtCodFisc", "BNCLCU85M12H501Z"},
        {"txtRecapito", "333 1234567"},
        {"txtVeicolo", "Bilocale"},
        {"txtMarca", "Bologna"},
        {"txtModello", "Via Garibaldi 12"},
        {"txtColore", "01/03/2024"},
        {"txtAlimentazione", "28/02/2028"},
        {"txtTarga", "TNR24T001234000KJ"},
        {"txtManutenzione", "Rossi Anna"},
        {"txtGiorno", "10"},
        {"txtDettagli", "Affitto"},
        {"txtCosto", "650,00"},
    };
    for (auto it = imported.cbegin(); it != imported.cend(); ++it)
        QCOMPARE(f.window->form().text(it.key()), it.value());
    // The position stays empty because importing fills the card without saving it.
    QCOMPARE(f.position(), QString());
}

QTEST_MAIN(TestSchedulerImport)
#include "tst_schedulerimport.moc"

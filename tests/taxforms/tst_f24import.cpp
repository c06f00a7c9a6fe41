/*
 * Stores one property, lets the F24 editor open the property search, picks the stored record and
 * compares the card with it. The shared windows are forwarded to the program's own, so the search
 * that appears is the real one and not a recorder. The card is partly filled beforehand, which
 * shows what the import overwrites and what it must leave alone.
 */
#include "app/sharedwindows.h"
#include "common/archivefile.h"
#include "registries/records/propertyrecord.h"
#include "registries/search/registrysearchwindow.h"
#include "support/recorders.h"
#include "taxforms/f24editor.h"
#include "taxforms/windows.h"
#include "ui/windowcatalog.h"

#include <QTest>

// The property search from the F24 editor: a stored property fills the payer, the
// co-obligor's tax code, the contract code and, when both its parts are stored, the
// registration tax; nothing is recomputed.
class TestF24Import : public QObject {
    Q_OBJECT
private slots:
    void importWritesItsThirteenControls_data();
    void importWritesItsThirteenControls();
};

// With 67 units stored, cents of 50 give 67,50. Without cents the tax is incomplete and the amount
// already on the card, 12,00, has to stay.
void TestF24Import::importWritesItsThirteenControls_data() {
    QTest::addColumn<QString>("cents");
    QTest::addColumn<QString>("amount");
    QTest::newRow("both parts of the tax") << "50"
                                           << "67,50";
    QTest::newRow("cents missing") << ""
                                   << "12,00";
}

void TestF24Import::importWritesItsThirteenControls() {
    QFETCH(QString, cents);
    QFETCH(QString, amount);
    // Declared before the context, which keeps a pointer to it, so it is destroyed after the
    // context.
    ProgramSharedWindows program;
    TestContext t;
    t.shared.forward = &program;
    t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
    WindowCatalog catalog;
    addTaxformsWindows(catalog);
    t.windows.add(QStringLiteral("frmModello_F24_Elide"),
                  catalog.make(QStringLiteral("frmModello_F24_Elide"), t.context));

    const QHash<QString, QString> property{
        {"landlordSurname", "Rossi"},
        {"landlordGivenName", "Mario"},
        {"landlordSex", "M"},
        {"landlordTaxCode", "RSSMRA70A01H501U"},
        {"landlordBirthPlace", "Roma"},
        {"landlordBirthProvince", "RM"},
        {"landlordBirthDate", "01/01/1970"},
        {"landlordTaxDomicileTown", "Bologna"},
        {"landlordTaxDomicileProvince", "BO"},
        {"landlordStreetAddress", "Via Garibaldi 12"},
        {"tenantTaxCode", "BNCLCU85M12H501Z"},
        {"contractId", "TNR24T001234000KJ"},
        {"registrationTaxUnits", "67"},
        {"registrationTaxCents", cents},
    };
    RecordBuffer record(PropertyRecord::kLayout);
    for (auto it = property.cbegin(); it != property.cend(); ++it)
        record.setField(it.key().toStdString(), it.value());
    // The only record in the archive, which is why row 0 of the search below must be this
    // property.
    QVERIFY(Archive::store(t.file(PropertyRecord::fileName()), record.bytes(), 0));

    auto *e = t.windows.window<F24Editor>(QStringLiteral("frmModello_F24_Elide"));
    e->show();
    // Values from before the import. The total must still read 12,00 even when the amount becomes
    // 67,50.
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("12,00"));
    e->setText(QStringLiteral("txtTotale"), QStringLiteral("12,00"));
    e->setText(QStringLiteral("txtDelegato"), QStringLiteral("BANCA"));
    QString key;
    // Set before importProperty(), which hands the search dialog to this hook. The key is copied
    // out so that it can be compared once the dialog is gone.
    t.dialogs.look = [&key](QDialog &dialog) {
        auto *search = qobject_cast<TfrmTrovaImmobili *>(&dialog);
        QVERIFY(search);
        key = search->callerKey();
        search->show();
        search->search();
        search->chooseRow(0);
    };
    e->importProperty();
    QCOMPARE(key, QStringLiteral("f24"));
    // The thirteen controls of the import, then the total and txtDelegato, which must keep what
    // was typed before.
    const QHash<QString, QString> imported{
        {"txtCognomeCont", "Rossi"},
        {"txtNomeCont", "Mario"},
        {"txtSesso", "M"},
        {"txtCodFiscCont", "RSSMRA70A01H501U"},
        {"txtComuneNasc", "Roma"},
        {"txtProvNasc", "RM"},
        {"txtDataNasc", "01/01/1970"},
        {"txtComuneDom", "Bologna"},
        {"txtProvDom", "BO"},
        {"txtViaDom", "Via Garibaldi 12"},
        {"txtCodFiscCoob", "BNCLCU85M12H501Z"},
        {"txtElementi01", "TNR24T001234000KJ"},
        {"txtImporto01", amount},
        {"txtTotale", "12,00"},
        {"txtDelegato", "BANCA"},
    };
    for (auto it = imported.cbegin(); it != imported.cend(); ++it)
        QCOMPARE(e->text(it.key()), it.value());
    // Importing fills the card but stores nothing: it is still a new one.
    QCOMPARE(e->binding().position(), 0);
}

QTEST_MAIN(TestF24Import)
#include "tst_f24import.moc"

/*
 * Stores one property record, lets the receipt and notice editors import it through the property
 * search, and compares the editor's controls with what was stored. The search dialog never waits
 * for a user: a hook set beforehand receives it inside importProperty, searches and chooses a row.
 * The editor is then read control by control, by name. Both kinds of document go through the same
 * steps and differ only in the YearArchive passed in. The help test captures its dialog through
 * the same hook, so the hook must be in place before the call that opens a dialog.
 */
#include "app/sharedwindows.h"
#include "common/archivefile.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/windows.h"
#include "registries/records/propertyrecord.h"
#include "registries/search/registrysearchwindow.h"
#include "shell/secondarywindows.h"
#include "support/recorders.h"
#include "ui/windowcatalog.h"

#include <QLineEdit>
#include <QTest>

// The property search from the editors: what a stored property gives a receipt and a
// notice, and the help window.
class TestDocumentImport : public QObject {
    Q_OBJECT
private slots:
    void importFillsTheFourteenControls_data();
    void importFillsTheFourteenControls();
    void instalmentOnlyWhenBothPartsAreFilled();
    void helpWindowGetsTitleAndText();
};

namespace {

// Fields are set by name, so the hash's arbitrary order does not matter. Fields that are not in
// the hash stay as the new buffer has them.
QByteArray propertyBytes(const QHash<QString, QString> &values) {
    RecordBuffer record(PropertyRecord::kLayout);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.setField(it.key().toStdString(), it.value());
    return record.bytes();
}

QHash<QString, QString> storedProperty() {
    return {
        {"description", "Appartamento trilocale con terrazzo"},
        {"town", "Bologna"},
        {"taxOffice", "Bologna 1"},
        {"signingDate", "01/02/2024"},
        {"registrationDate", "10/02/2024"},
        {"contractId", "TNR24T001234000KJ"},
        {"leaseTerm", "4 anni + 4"},
        {"instalmentDue", "05"},
        {"instalmentPeriod", "Rata canone di locazione mensile"},
        {"instalmentUnits", " 650 "},
        {"instalmentCents", "50"},
        {"landlordSurname", "Rossi"},
        {"landlordGivenName", "Mario"},
        {"landlordTaxCode", "RSSMRA60A01D548X"},
        {"tenantSurname", "Bianchi"},
        {"tenantGivenName", "Luca"},
        {"tenantTaxCode", "BNCLCU85M12H501Z"},
    };
}

struct Editors {
    // Declared before t, so it is destroyed after it; t.shared keeps a pointer to this object.
    ProgramSharedWindows program;
    TestContext t;
    Editors() {
        t.shared.forward = &program;
        t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
        WindowCatalog catalog;
        addReceiptsNoticesWindows(catalog);
        for (const char *name : {"frmRicevute", "frmAvvisi"})
            t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
    }
    DocumentEditor *open(const YearArchive &kind) {
        auto *e = t.windows.window<DocumentEditor>(kind.editorInstance);
        e->openYear(t.file(QStringLiteral("2026") + kind.extension), QStringLiteral("2026"));
        e->show();
        return e;
    }
    // Runs the editor's import, choosing the first property found.
    QString importFirst(DocumentEditor *e) {
        QString key;
        t.dialogs.look = [&key](QDialog &dialog) {
            auto *search = qobject_cast<TfrmTrovaImmobili *>(&dialog);
            // A failed check here leaves only the lambda. The key then stays empty, and the test
            // that compares it fails there too.
            QVERIFY(search);
            key = search->callerKey();
            search->show();
            search->search();
            search->chooseRow(0);
        };
        e->importProperty();
        return key;
    }
};

} // namespace

// Each row runs the test of the same name once; the key is what the editor must hand to the search
// as the caller's.
void TestDocumentImport::importFillsTheFourteenControls_data() {
    QTest::addColumn<const YearArchive *>("kind");
    QTest::addColumn<QString>("key");
    QTest::newRow("receipt") << &receiptArchive() << "ricevute";
    QTest::newRow("notice") << &noticeArchive() << "avvisi";
}

void TestDocumentImport::importFillsTheFourteenControls() {
    QFETCH(const YearArchive *, kind);
    QFETCH(QString, key);
    const YearArchive &k = *kind;
    Editors w;
    // Position 0 adds a new record, so this becomes the only property the search can find.
    QVERIFY(Archive::store(w.t.file(PropertyRecord::fileName()), propertyBytes(storedProperty()), 0));
    DocumentEditor *e = w.open(k);
    // What the import must leave alone.
    const QHash<QString, QString> kept{
        {k.numberControl, "12"},   {"txtData", "05/03/2026"},
        {"txtNote", "nota"},       {"txtCausale02", "Rata condominiale"},
        {"txtImporto02", "85,40"}, {"txtPercIstat", "1,50"},
        {"txtIstat", "9,75"},      {"lblPosizione", "3"},
    };
    // Filled before the import, so that a control wrongly cleared or overwritten shows up
    // afterwards.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        e->setText(it.key(), it.value());
    if (hasDueDate(k))
        e->setText(QStringLiteral("txtScadeRata"), QStringLiteral("10/03/2026"));

    QCOMPARE(w.importFirst(e), key);

    // Seventeen stored fields give fourteen controls: town and due day are not used, and the units
    // and cents of the instalment become one amount.
    const QHash<QString, QString> imported{
        {"txtUfficioTer", "Bologna 1"},
        {"txtDataStipula", "01/02/2024"},
        {"txtDataReg", "10/02/2024"},
        {"txtCodContratto", "TNR24T001234000KJ"},
        {"txtDurataCon", "4 anni + 4"},
        {"txtCognomeLoc01", "Rossi"},
        {"txtNomeLoc01", "Mario"},
        {"txtCodFiscLoc01", "RSSMRA60A01D548X"},
        {"txtCognomeCon01", "Bianchi"},
        {"txtNomeCon01", "Luca"},
        {"txtCodFiscCon01", "BNCLCU85M12H501Z"},
        {"txtImmobile", "Appartamento trilocale con terrazzo"},
        {"txtCausale01", "Rata canone di locazione mensile"},
        {"txtImporto01", "650,50"},
    };
    for (auto it = imported.cbegin(); it != imported.cend(); ++it)
        QCOMPARE(e->text(it.key()), it.value());
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QCOMPARE(e->text(it.key()), it.value());
    if (hasDueDate(k))
        QCOMPARE(e->text(QStringLiteral("txtScadeRata")), QStringLiteral("10/03/2026"));
    QVERIFY(w.t.messages.shown.isEmpty());

    // Saving now updates the document shown at its position.
    e->setText(QStringLiteral("lblPosizione"), QString());
    // The position was just emptied and this archive has had no document stored, so the saved one
    // is read back as record 1.
    QVERIFY(e->binding().save());
    const Document stored = *DocumentArchive::load(k, e->archivePath(), 1);
    QCOMPARE(stored.value(QStringLiteral("txtCognomeCon01")), QStringLiteral("Bianchi"));
    // The total adds both amounts and txtIstat: 650,50 + 85,40 + 9,75 = 745,65. The percentage
    // 1,50 is not an addend.
    QCOMPARE(stored.value(k.totalControl), QStringLiteral("745,65"));
}

void TestDocumentImport::instalmentOnlyWhenBothPartsAreFilled() {
    Editors w;
    QHash<QString, QString> values = storedProperty();
    // With units but no cents there is no complete amount, so the one in the editor must survive,
    // while the period text is still copied.
    values.insert(QStringLiteral("instalmentCents"), QString());
    values.insert(QStringLiteral("tenantSurname"), QString());
    values.insert(QStringLiteral("tenantGivenName"), QString());
    values.insert(QStringLiteral("tenantTaxCode"), QString());
    QVERIFY(Archive::store(w.t.file(PropertyRecord::fileName()), propertyBytes(values), 0));
    for (const YearArchive *k : {&receiptArchive(), &noticeArchive()}) {
        DocumentEditor *e = w.open(*k);
        // Typed beforehand to tell the two outcomes apart: "600,00" must stay, "Verdi" must go.
        e->setText(QStringLiteral("txtImporto01"), QStringLiteral("600,00"));
        e->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Verdi"));
        w.importFirst(e);
        QCOMPARE(e->text(QStringLiteral("txtImporto01")), QStringLiteral("600,00"));
        QCOMPARE(e->text(QStringLiteral("txtCausale01")), QStringLiteral("Rata canone di locazione mensile"));
        // A property without a tenant empties the tenant's fields.
        QCOMPARE(e->text(QStringLiteral("txtCognomeCon01")), QString());
        QCOMPARE(e->text(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Rossi"));
    }
}

void TestDocumentImport::helpWindowGetsTitleAndText() {
    Editors w;
    DocumentEditor *e = w.open(noticeArchive());
    QString title, text;
    w.t.dialogs.look = [&](QDialog &dialog) {
        auto *help = qobject_cast<TfrmGuida *>(&dialog);
        QVERIFY(help);
        title = help->title();
        text = help->text();
    };
    e->showHelp();
    QCOMPARE(title, QStringLiteral("Emissione di avvisi di pagamento, fatture e ricevute di affitto."));
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    // Checked before the paragraphs are indexed: a wrong count ends the test here, so the indexes
    // 1 to 3 below stay in range.
    QCOMPARE(paragraphs.size(), 5);
    QVERIFY(paragraphs[1].startsWith(
        QStringLiteral("La schermata per la compilazione e stampa degli avvisi di pagamento")));
    QVERIFY(paragraphs[2].startsWith(
        QStringLiteral("Quando si compila un avviso di pagamento, una fattura o una ricevuta d'affitto")));
    QVERIFY(paragraphs[3].startsWith(
        QStringLiteral("Per inserire un nuovo documento in archivio bisogna fare clic sul pulsante Nuovo")));
}

QTEST_MAIN(TestDocumentImport)
#include "tst_documentimport.moc"

/*
 * Works the landlord, tenant and property cards through their search and import buttons, against
 * archives written for each test. A test creates Cards first, because the archive paths come from
 * its context, then stores records and calls press(). That clicks the button and runs a callback
 * which handles the search window in place of the user. The test then compares the texts and the
 * position of the card, and some tests also save to see which record is written. Loading through
 * cmdTrova takes over the position of the chosen record, while importing keeps the position the
 * card already had.
 */
#include "common/messages.h"
#include "propertyfixture.h"
#include "registries/search/registrysearchwindow.h"
#include "registries/search/searchbuttons.h"
#include "registries/tfrmconduttori.h"
#include "registries/tfrmimmobili.h"
#include "registries/tfrmlocatori.h"
#include "support/recorders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

// The search and import buttons of the three registry cards, end to end: the card opens
// its search, the search lists the archive, a double click loads or imports the record of
// the line clicked into the real card.
class TestCardSearches : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the one of the same name without "_data" and calls that one
    // once for each row filled in here.
    void buttonsOpenTheirSearch_data();
    void buttonsOpenTheirSearch();
    void propertyCardLoadsTheLineClickedWithItsPosition();
    void landlordCardImportKeepsItsPosition();
    void tenantCardImportOnANewCard();
    void landlordAndTenantSearchesLoadTheirCards();
    void propertyCardTakesLandlordAndTenantBlocks();
    void failedReadLeavesTheCard();
};

namespace {

// The three cards as the program creates them, with their buttons wired.
struct Cards {
    // Has to stay the first member: members are initialised in declaration order, and the three
    // cards below are constructed from t.context.
    TestContext t;
    TfrmLocatori *landlord = new TfrmLocatori(t.context);
    TfrmConduttori *tenant = new TfrmConduttori(t.context);
    TfrmImmobili *property = new TfrmImmobili(t.context);

    // The names given to windows.add() are the ones buttonsOpenTheirSearch() later uses to look a
    // card up, so they must match the "card" column of its rows.
    Cards() {
        t.windows.add("frmLocatori", landlord);
        t.windows.add("frmConduttori", tenant);
        t.windows.add("frmImmobili", property);
        RegistrySearchButtons::installLandlordCard(*landlord);
        RegistrySearchButtons::installTenantCard(*tenant);
        RegistrySearchButtons::installPropertyCard(*property);
    }
};

// Presses `button` on `card` and lets `drive` work the search window instead of the user.
void press(CardWindow &card, const char *button, const std::function<void(ListSearchWindow &)> &drive) {
    // Records that the callback really ran. Without it, a button that opens nothing would skip all
    // the checks inside `drive` and the test would pass.
    bool opened = false;
    // The cast is to a reference, so a context with another kind of dialog runner throws
    // std::bad_cast here instead of leaving a null pointer to be used below.
    auto &dialogs = dynamic_cast<RecordingDialogRunner &>(card.context().dialogs);
    // The callback captures locals by reference, which works because it runs inside b->click(),
    // while press() is still on the stack.
    dialogs.look = [&](QDialog &dialog) {
        auto *search = qobject_cast<ListSearchWindow *>(&dialog);
        // A failing QVERIFY returns from the lambda alone, not from press(). `opened` is then
        // still false, so the check after the click fails as well.
        QVERIFY(search);
        opened = true;
        // Shown before `drive` runs, so that a callback can tell from isVisible() whether its
        // choice closed the window, as failedReadLeavesTheCard() does.
        search->show();
        drive(*search);
    };
    auto *b = card.findChild<QToolButton *>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    // click() emits its signals synchronously, so the search has been opened, worked and left by
    // the time the next line runs.
    b->click();
    QVERIFY2(opened, button);
    // The hook refers to `opened` and `drive` of this call, so it is dropped before they go out of
    // scope. The next press() sets its own.
    dialogs.look = {};
}

// Lists every record and double-clicks the line of the record at `position`.
std::function<void(ListSearchWindow &)> choosePosition(qint64 position) {
    // The position is captured by value, because the returned function runs after choosePosition()
    // has ended.
    return [position](ListSearchWindow &search) {
        // The window opens on its criteria without a list, so the search has to run before
        // entries() has lines to offer. No criterion is filled in, which lists every record.
        search.search();
        const QList<ListEntry> entries = search.entries();
        for (int i = 0; i < entries.size(); ++i) {
            // The line is found by its stored position and not by its row number, so the tests do
            // not depend on how the list is ordered.
            if (entries[i].position == position) {
                search.chooseRow(i);
                return;
            }
        }
        // Reached when no line has the position. QFAIL marks the test as failed and returns
        // without choosing a row, so the card keeps its content.
        QFAIL("position not listed");
    };
}

// Goes through fieldText(), so the tests read labels such as lblFile01 in the same way as the
// edits.
QString text(CardWindow &card, const char *name) {
    return card.fieldText(QString::fromLatin1(name));
}

// Handles line edits and combo boxes. For any other widget, or a name that gives null, both casts
// yield null and nothing is written, so a wrong name shows up later as a failed comparison.
void setText(CardWindow &card, const char *name, const QString &value) {
    QWidget *w = card.control(QString::fromLatin1(name));
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(value);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(value);
}

// Given name and tax code are the same for every record made here, so two records with the same
// surname produce the same list line. The document type "Patente" is filled in because an import
// from a property does not supply one, which lets a test see that it survives.
RecordBuffer landlordRecord(const QString &surname, const QString &email = {}) {
    RecordBuffer r(LandlordRecord::kLayout);
    r.setField("surname", surname);
    r.setField("givenName", QStringLiteral("Anna"));
    r.setField("taxCode", QStringLiteral("RSSNNA70A41F205Z"));
    r.setField("email", email);
    r.setField("idDocType", QStringLiteral("Patente"));
    return r;
}

} // namespace

// The columns are the card, the button on it, the class of the search window expected and the
// caller key that window must report.
void TestCardSearches::buttonsOpenTheirSearch_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("key");
    QTest::newRow("landlord search") << "frmLocatori"
                                     << "cmdTrova"
                                     << "TfrmTrovaLocatori"
                                     << "locatori";
    // A landlord or tenant card imports from the property archive, so its import button opens the
    // property search and not the search for its own kind.
    QTest::newRow("landlord import") << "frmLocatori"
                                     << "impLocatore"
                                     << "TfrmTrovaImmobili"
                                     << "locatori";
    QTest::newRow("tenant search") << "frmConduttori"
                                   << "cmdTrova"
                                   << "TfrmTrovaConduttori"
                                   << "conduttori";
    QTest::newRow("tenant import") << "frmConduttori"
                                   << "impConduttore"
                                   << "TfrmTrovaImmobili"
                                   << "conduttori";
    QTest::newRow("property search") << "frmImmobili"
                                     << "cmdTrova"
                                     << "TfrmTrovaImmobili"
                                     << "immobili";
    // The key follows the card and not the window. TfrmTrovaLocatori gets "immobili" here and
    // "locatori" when it is opened from the landlord card. The button name impLocatore also opens
    // a different window on each of the two cards.
    QTest::newRow("property landlord") << "frmImmobili"
                                       << "impLocatore"
                                       << "TfrmTrovaLocatori"
                                       << "immobili";
    QTest::newRow("property tenant") << "frmImmobili"
                                     << "impConduttore"
                                     << "TfrmTrovaConduttori"
                                     << "immobili";
}

void TestCardSearches::buttonsOpenTheirSearch() {
    QFETCH(QString, card);
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, key);
    // Created anew for each row, so no window or card content carries over from one button to the
    // next.
    Cards c;
    auto *target = c.t.windows.window<CardWindow>(card);
    // QPointer becomes null by itself when its object is destroyed. Since the callback sets it to
    // the open window, a null pointer after press() proves that the window was deleted and not
    // merely hidden.
    QPointer<ListSearchWindow> seen;
    press(*target, qPrintable(button), [&](ListSearchWindow &search) {
        QCOMPARE(QString::fromLatin1(search.metaObject()->className()), window);
        QCOMPARE(search.callerKey(), key);
        QCOMPARE(search.parentWidget(), target);
        // The window must open on the criteria page, with no list until a search is run.
        QVERIFY(!search.showingList());
        seen = &search;
    });
    QVERIFY(seen.isNull()); // released when it closed
}

void TestCardSearches::propertyCardLoadsTheLineClickedWithItsPosition() {
    Cards c;
    // Exactly 60 characters long, the width of the description column in a list line. "lato
    // giardino" and "lato strada" are cut off, and the other changed fields are not part of the
    // line, so records 1 and 2 look identical in the list. Only the position carried by the entry
    // can lead to the right one.
    const QString sixty = "Appartamento in palazzo storico ristrutturato con ascensore ";
    QVERIFY(Fixture::store(
        c.t.file("Immobili.pro"),
        {Fixture::property({{"description", sixty + "lato giardino"}, {"instalmentCents", "11"}}),
         Fixture::property({{"description", sixty + "lato strada"}, {"flatTaxYes", "No"}}),
         Fixture::property({{"description", "Box"}})}));
    // The section and the tick are set before loading so that the checks below can show that both
    // outlast it.
    c.property->showSection(TfrmImmobili::Section::Tenant);
    c.property->control<QCheckBox>("chkContrIva")->setChecked(true);

    press(*c.property, "cmdTrova", choosePosition(1));
    QCOMPARE(text(*c.property, "txtImmobile"), sixty + "lato giardino");
    QCOMPARE(text(*c.property, "txtCentRata"), QStringLiteral("11"));
    QCOMPARE(text(*c.property, "txtCognomeLoc01"), QStringLiteral("Rossi"));
    // "FI" belongs to the tenant block, while the landlord's domicile province is "MO", so
    // mixed-up blocks would show here.
    QCOMPARE(text(*c.property, "txtProvRes"), QStringLiteral("FI"));
    QCOMPARE(text(*c.property, "lblFile01"), QStringLiteral("/home/mario/foto1.jpg"));
    QCOMPARE(c.property->position(), QStringLiteral("1"));
    QVERIFY(c.property->control<QCheckBox>("chkCedSi01")->isChecked());
    QVERIFY(c.property->control<QCheckBox>("chkContrIva")->isChecked()); // stored empty: left as it was
    QCOMPARE(c.property->section(), TfrmImmobili::Section::Tenant);

    // The position is that of the line clicked, so saving overwrites that record.
    setText(*c.property, "txtZona01", "Zona nuova");
    // An update message together with a count that is still 3 shows that the save replaced a
    // record instead of appending a fourth.
    c.property->cmdSalvaClick();
    QCOMPARE(c.t.messages.last(), Msg::kUpdated);
    QCOMPARE(Archive::count(c.t.file("Immobili.pro"), PropertyRecord::kSize), 3);
    QByteArray bytes;
    // Read straight from the file, without going through the card, so the check covers what was
    // really stored at position 1.
    QVERIFY(Archive::read(c.t.file("Immobili.pro"), PropertyRecord::kSize, 1, bytes));
    RecordBuffer first(PropertyRecord::kLayout);
    // The archive returns raw bytes. Put into a buffer of the same layout, they can be read by
    // field name.
    first.bytes() = bytes;
    QCOMPARE(first.field("zone"), QStringLiteral("Zona nuova"));

    // A second load on the same card must replace both the texts and the position left by the
    // first.
    press(*c.property, "cmdTrova", choosePosition(2));
    QCOMPARE(text(*c.property, "txtImmobile"), sixty + "lato strada");
    QCOMPARE(c.property->position(), QStringLiteral("2"));
    // Record 2 stores "No" in flatTaxYes, so the tick set by record 1 has to be removed. An empty
    // value, as in vatContract, would have left it alone.
    QVERIFY(!c.property->control<QCheckBox>("chkCedSi01")->isChecked());
}

void TestCardSearches::landlordCardImportKeepsItsPosition() {
    Cards c;
    QVERIFY(Fixture::store(c.t.file("Locatori.pro"), {landlordRecord("Primo"), landlordRecord("Secondo"),
                                                      landlordRecord("Terzo"), landlordRecord("Quarto")}));
    QVERIFY(Fixture::store(c.t.file("Immobili.pro"), {Fixture::property()}));
    // The card stands on record 4 while the import takes property 1. The numbers differ on
    // purpose: a position wrongly taken from the property would read "1".
    QVERIFY(c.landlord->showRecord(4));
    // Typed but not saved, so only the card holds it. An import that cleared or reloaded the card
    // would lose it.
    setText(*c.landlord, "txtRecapitoLoc01", "Ufficio");

    press(*c.landlord, "impLocatore", choosePosition(1));
    QCOMPARE(c.landlord->position(), QStringLiteral("4"));
    QCOMPARE(text(*c.landlord, "txtCognomeLoc01"), QStringLiteral("Rossi"));
    QCOMPARE(text(*c.landlord, "txtNomeLoc01"), QStringLiteral("Mario"));
    QCOMPARE(text(*c.landlord, "txtProvDom"), QStringLiteral("MO"));
    QCOMPARE(text(*c.landlord, "txtClausoleAge"), QStringLiteral("Provvigione 3%"));
    // The landlord's list of properties is filled from the description of the imported property, a
    // field outside the landlord block.
    QCOMPARE(text(*c.landlord, "txtImmobili"), QStringLiteral("Appartamento trilocale con terrazzo"));
    // Fields the property has no room for stay as they were.
    QCOMPARE(text(*c.landlord, "txtRecapitoLoc01"), QStringLiteral("Ufficio"));
    QCOMPARE(text(*c.landlord, "txtTipoDoc"), QStringLiteral("Patente"));

    // The save must land in record 4, the one the card was on before the import. The read and the
    // count below confirm that it was overwritten and nothing was added.
    c.landlord->cmdSalvaClick();
    QCOMPARE(c.t.messages.last(), Msg::kUpdated);
    QByteArray bytes;
    QVERIFY(Archive::read(c.t.file("Locatori.pro"), LandlordRecord::kSize, 4, bytes));
    RecordBuffer fourth(LandlordRecord::kLayout);
    fourth.bytes() = bytes;
    QCOMPARE(fourth.field("surname"), QStringLiteral("Rossi"));
    QCOMPARE(Archive::count(c.t.file("Locatori.pro"), LandlordRecord::kSize), 4);
}

void TestCardSearches::tenantCardImportOnANewCard() {
    Cards c;
    // The cents are blanked while the units stay "800", to check that an empty stored field
    // arrives as an empty text.
    QVERIFY(Fixture::store(c.t.file("Immobili.pro"), {Fixture::property({{"instalmentCents", ""}})}));
    press(*c.tenant, "impConduttore", choosePosition(1));
    // The card was never loaded or saved, so it has no position, and the import must not give it
    // that of the property.
    QCOMPARE(c.tenant->position(), QString());
    QCOMPARE(text(*c.tenant, "txtCognomeCon01"), QStringLiteral("Bianchi"));
    QCOMPARE(text(*c.tenant, "txtRecapitoCon"), QStringLiteral("Cellulare"));
    // Joined from two fields of the property record, landlordSurname and landlordGivenName, with a
    // blank between them.
    QCOMPARE(text(*c.tenant, "txtLocatore"), QStringLiteral("Rossi Mario"));
    QCOMPARE(text(*c.tenant, "txtCodContratto"), QStringLiteral("TQR24T000123000AB"));
    QCOMPARE(text(*c.tenant, "txtImpRata"), QStringLiteral("800"));
    QCOMPARE(text(*c.tenant, "txtCentRata"), QString());
    QCOMPARE(text(*c.tenant, "txtTipoDoc"), QString());
    // With an empty position the save appends. This test stored nothing in the tenant archive, so
    // the new record gets position 1, and the card takes that position over.
    c.tenant->cmdSalvaClick();
    QCOMPARE(c.t.messages.last(), Msg::kAppended);
    QCOMPARE(c.tenant->position(), QStringLiteral("1"));
}

void TestCardSearches::landlordAndTenantSearchesLoadTheirCards() {
    Cards c;
    // Records 1 and 3 give the same line; only their e-mail tells them apart.
    QVERIFY(Fixture::store(c.t.file("Locatori.pro"),
                           {landlordRecord("Rossi", "primo@example.it"), landlordRecord("Verdi"),
                            landlordRecord("Rossi", "terzo@example.it")}));
    press(*c.landlord, "cmdTrova", choosePosition(1));
    QCOMPARE(c.landlord->position(), QStringLiteral("1"));
    QCOMPARE(text(*c.landlord, "txtEmailLoc01"), QStringLiteral("primo@example.it"));
    QCOMPARE(text(*c.landlord, "txtTipoDoc"), QStringLiteral("Patente"));
    press(*c.landlord, "cmdTrova", choosePosition(3));
    QCOMPARE(c.landlord->position(), QStringLiteral("3"));
    QCOMPARE(text(*c.landlord, "txtEmailLoc01"), QStringLiteral("terzo@example.it"));

    RecordBuffer tenant(TenantRecord::kLayout);
    tenant.setField("surname", QStringLiteral("Bianchi"));
    tenant.setField("landlordName", QStringLiteral("Rossi Mario"));
    tenant.setField("attachment1Path", QStringLiteral("/tmp/contratto.pdf"));
    RecordBuffer other(TenantRecord::kLayout);
    other.setField("surname", QStringLiteral("Neri"));
    // The record wanted is stored second on purpose. The filter below leaves it alone in the list
    // at row 0, while its position is 2, so confusing row and position would load "Neri".
    QVERIFY(Fixture::store(c.t.file("Conduttori.pro"), {other, tenant}));
    press(*c.tenant, "cmdTrova", [](ListSearchWindow &search) {
        // Capitals are typed to find the stored "Rossi Mario", so this also relies on the search
        // ignoring the case of A-Z.
        search.criterion(8)->setText("ROSSI"); // the tenant's own landlord field
        search.search();
        QCOMPARE(search.entries().size(), 1);
        search.chooseRow(0);
    });
    QCOMPARE(c.tenant->position(), QStringLiteral("2"));
    QCOMPARE(text(*c.tenant, "txtCognomeCon01"), QStringLiteral("Bianchi"));
    QCOMPARE(text(*c.tenant, "lblFile01"), QStringLiteral("/tmp/contratto.pdf"));
}

void TestCardSearches::propertyCardTakesLandlordAndTenantBlocks() {
    Cards c;
    QVERIFY(Fixture::store(c.t.file("Immobili.pro"), {Fixture::property()}));
    RecordBuffer landlord = landlordRecord("Gialli", "gialli@example.it");
    // Differs from the "1" in the fixture, so the check on txtCodCarica can tell the imported code
    // from the old one.
    landlord.setField("repRoleCode", QStringLiteral("2"));
    // This text and leasedProperty below describe a property from the other person's side. They
    // are filled in to show that neither import writes them over the property's own description.
    landlord.setField("propertiesOwned", QStringLiteral("Villa"));
    QVERIFY(Fixture::store(c.t.file("Locatori.pro"), {landlord}));
    RecordBuffer tenant(TenantRecord::kLayout);
    tenant.setField("surname", QStringLiteral("Neri"));
    tenant.setField("preferredContact", QStringLiteral("Telefono"));
    tenant.setField("leasedProperty", QStringLiteral("Altro immobile"));
    QVERIFY(Fixture::store(c.t.file("Conduttori.pro"), {tenant}));

    // Loading a complete property first fills the controls, so each later check tells a replaced
    // value from a kept one.
    QVERIFY(c.property->showRecord(1));
    press(*c.property, "impLocatore", choosePosition(1));
    QCOMPARE(text(*c.property, "txtCognomeLoc01"), QStringLiteral("Gialli"));
    QCOMPARE(text(*c.property, "txtEmailLoc01"), QStringLiteral("gialli@example.it"));
    QCOMPARE(text(*c.property, "txtCodCarica"), QStringLiteral("2"));
    QCOMPARE(text(*c.property, "txtViaDom"), QString());               // the landlord's own, empty
    QCOMPARE(text(*c.property, "txtImpPoss01"), QStringLiteral("66")); // the share belongs to the property
    QCOMPARE(text(*c.property, "txtCentPoss01"), QStringLiteral("67"));
    QCOMPARE(text(*c.property, "txtImmobile"), QStringLiteral("Appartamento trilocale con terrazzo"));
    QCOMPARE(c.property->position(), QStringLiteral("1"));

    press(*c.property, "impConduttore", choosePosition(1));
    QCOMPARE(text(*c.property, "txtCognomeCon01"), QStringLiteral("Neri"));
    // The stored tenant has no given name, so "Giulia" from the loaded property has to be cleared.
    // Otherwise the card would mix two people.
    QCOMPARE(text(*c.property, "txtNomeCon01"), QString());
    QCOMPARE(text(*c.property, "txtRecapitoCon"), QStringLiteral("Telefono"));
    // The contract code belongs to the property and must survive the change of tenant.
    QCOMPARE(text(*c.property, "txtCodContratto"), QStringLiteral("TQR24T000123000AB"));
    QCOMPARE(text(*c.property, "txtImmobile"), QStringLiteral("Appartamento trilocale con terrazzo"));
    QCOMPARE(c.property->position(), QStringLiteral("1"));
}

void TestCardSearches::failedReadLeavesTheCard() {
    Cards c;
    QVERIFY(Fixture::store(c.t.file("Immobili.pro"),
                           {Fixture::property({{"description", "Box"}}), Fixture::property()}));
    QVERIFY(c.property->showRecord(1));
    press(*c.property, "cmdTrova", [&](ListSearchWindow &search) {
        search.search();
        // Cuts the file to the length of one record after the list has been built. The line for
        // record 2 is still on offer, but reading it now fails.
        QVERIFY(QFile::resize(c.t.file("Immobili.pro"), PropertyRecord::kSize)); // record 2 is gone
        const QList<ListEntry> entries = search.entries();
        // Picks the line with position 2 wherever it stands. There are two entries, so if it is
        // not row 0 it is row 1.
        search.chooseRow(entries[0].position == 2 ? 0 : 1);
        // The search closes even though the read failed, and the message checked below is how the
        // user learns of it.
        QVERIFY(!search.isVisible());
    });
    QCOMPARE(c.t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(c.t.messages.last(), Msg::kArchiveFailure);
    // The texts and the position are still those of record 1, so the failed read changed nothing
    // on the card.
    QCOMPARE(text(*c.property, "txtImmobile"), QStringLiteral("Box"));
    QCOMPARE(c.property->position(), QStringLiteral("1"));
}

// QTEST_MAIN supplies the application object that the cards and dialogs need before any widget is
// created.
QTEST_MAIN(TestCardSearches)
#include "tst_cardsearches.moc"

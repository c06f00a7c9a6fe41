#include "common/messages.h"
#include "propertyfixture.h"
#include "registries/search/registrysearchwindow.h"
#include "support/listwindow.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// The three registry search windows over real archives, importing into stand-ins of the
// windows that call them (any window with controls of the right names).
class TestSearchWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls each private slot as one test, in this order. No state passes between them, so
    // a slot can be moved or run alone.
    void propertySearchImportsIntoTheCaller();
    void identicalLinesImportTheLineClicked();
    void unknownKeyCopiesNothing();
    void failedReadImportsNothingAndSays();
    void searchFailureStaysOnCriteria();
    void tenantDocumentIntoContract();
    void windowsAreNamedAndLaidOut();
    void longLinesScrollInTheirOwnSize();
};

namespace {

// A window with edits of the given names, registered as an application-wide instance.
QWidget *standIn(TestContext &t, const QString &instance, const QStringList &edits) {
    auto *w = new QWidget;
    for (const QString &name : edits) {
        auto *e = new QLineEdit(w);
        e->setObjectName(name);
        // "prima" marks a control nobody has written to. A test that still reads it after an
        // import knows the control was left alone.
        e->setText("prima");
    }
    // Starts at 3 so that a search which wrote the position of the chosen record here would be
    // noticed.
    auto *position = new QLabel("3", w);
    position->setObjectName("lblPosizione");
    t.windows.add(instance, w);
    return w;
}

QString textOf(QWidget *w, const char *name) {
    if (auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(name)))
        return e->text();
    if (auto *l = w->findChild<QLabel *>(QString::fromLatin1(name)))
        return l->text();
    return "(none)";
}

// Turns a record's position in the archive into its row in the list. The two differ because the
// list is sorted and filtered: with records 2 and 3 found, record 2 is row 0. Gives -1 when the
// record isn't listed.
int rowOf(const ListSearchWindow &w, qint64 position) {
    const QList<ListEntry> entries = w.entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].position == position)
            return i;
    }
    return -1;
}

// One line edit is made for each of these names. The failed read test also walks the whole list,
// so a name added here is checked there too.
const QStringList kReceiptControls{"txtUfficioTer",   "txtDataStipula",  "txtDataReg",      "txtCodContratto",
                                   "txtDurataCon",    "txtCognomeLoc01", "txtNomeLoc01",    "txtCodFiscLoc01",
                                   "txtCognomeCon01", "txtNomeCon01",    "txtCodFiscCon01", "txtImmobile",
                                   "txtCausale01",    "txtImporto01",    "txtAltro"};

} // namespace

void TestSearchWindows::propertySearchImportsIntoTheCaller() {
    TestContext t;
    // Positions count from 1 in the order stored. Record 1 has another tenant surname and must
    // drop out; record 2 keeps the fixture's default values, and record 3 has its surname in
    // capitals to show that the search ignores case.
    QVERIFY(Fixture::store(t.file("Immobili.pro"),
                           {Fixture::property({{"description", "Villa"}, {"tenantSurname", "Verdi"}}),
                            Fixture::property(),
                            Fixture::property({{"description", "Box"}, {"tenantSurname", "BIANCHI"}})}));
    QWidget *receipt = standIn(t, "frmRicevute", kReceiptControls);

    TfrmTrovaImmobili search(t.context, receipt);
    // The blanks round the key are deliberate: the import below only happens if the key is trimmed
    // before it is compared.
    search.setCallerKey(" ricevute ");
    search.show();
    search.criterion(6)->setText("bianchi"); // tenant surname
    search.search();
    QVERIFY(search.showingList());
    QCOMPARE(search.entries().size(), 2);
    QCOMPARE(search.entries()[0].position, 2); // "Appartamento..." before "Box"
    QCOMPARE(search.entries()[1].position, 3);
    QCOMPARE(search.findChild<QLabel *>("lblTrovate")->text(),
             QStringLiteral("Il presente riepilogo contiene 2 schede."));

    // Row 0 is record 2, the one with the default values, so the texts expected below are the
    // fixture's own.
    search.chooseRow(0);
    QVERIFY(!search.isVisible());
    QCOMPARE(textOf(receipt, "txtImmobile"), QStringLiteral("Appartamento trilocale con terrazzo"));
    // The amount joins the whole part and the cents with a decimal comma, 800 and 75 giving
    // 800,75.
    QCOMPARE(textOf(receipt, "txtImporto01"), QStringLiteral("800,75"));
    QCOMPARE(textOf(receipt, "txtCausale01"), QStringLiteral("Rata canone di locazione mensile"));
    // No field of the property goes to this control, so it shows that the import writes only to
    // the controls it knows.
    QCOMPARE(textOf(receipt, "txtAltro"), QStringLiteral("prima"));
    QCOMPARE(textOf(receipt, "lblPosizione"), QStringLiteral("3")); // only the card's own key sets it
    QVERIFY(t.messages.shown.isEmpty());
}

// Two records whose list lines read the same must still be told apart, which only works if a line
// carries the position of its record and the import doesn't go by the text.
void TestSearchWindows::identicalLinesImportTheLineClicked() {
    TestContext t;
    const QString sixty = "Appartamento in palazzo storico ristrutturato con ascensore ";
    // The records differ only after these 60 characters, and the list line doesn't reach that far,
    // as the comparison of the two lines below confirms. A shorter prefix could let the difference
    // show and the test would lose its point.
    QCOMPARE(sixty.size(), 60);
    // The cents differ as well as the description. Record 1 gives 800,11, while record 3 has no
    // cents and leaves the amount control untouched.
    QVERIFY(Fixture::store(
        t.file("Immobili.pro"),
        {Fixture::property({{"description", sixty + "lato giardino"}, {"instalmentCents", "11"}}),
         Fixture::property({{"description", "Box"}}),
         Fixture::property({{"description", sixty + "lato strada"}, {"instalmentCents", ""}})}));
    QWidget *receipt = standIn(t, QStringLiteral("frmRicevute"), kReceiptControls);
    for (const qint64 clicked : {1, 3}) {
        // Both rounds share one receipt, so it has to be reset: otherwise the 800,11 of the first
        // round would still be there in the second, where "prima" is expected.
        for (QLineEdit *e : receipt->findChildren<QLineEdit *>())
            e->setText("prima");
        TfrmTrovaImmobili search(t.context, receipt);
        search.setCallerKey("ricevute");
        search.show();
        search.search();
        const QList<ListEntry> entries = search.entries();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[rowOf(search, 1)].line, entries[rowOf(search, 3)].line);
        // Looks the row up by position, because the order of two equal lines is not something to
        // rely on.
        search.chooseRow(rowOf(search, clicked));
        QCOMPARE(textOf(receipt, "txtImmobile"), sixty + (clicked == 1 ? "lato giardino" : "lato strada"));
        // The other record was never copied: its amount would have stayed.
        QCOMPARE(textOf(receipt, "txtImporto01"),
                 clicked == 1 ? QStringLiteral("800,11") : QStringLiteral("prima"));
    }
}

// A key that belongs to no caller closes the window quietly, without copying or complaining. The
// comparison heeds case: "Ricevute" does nothing here, although "ricevute" imports in the tests
// above.
void TestSearchWindows::unknownKeyCopiesNothing() {
    TestContext t;
    QVERIFY(Fixture::store(t.file("Immobili.pro"), {Fixture::property()}));
    QWidget *receipt = standIn(t, "frmRicevute", kReceiptControls);
    for (const char *key : {"Ricevute", "lettera", ""}) {
        TfrmTrovaImmobili search(t.context, receipt);
        search.setCallerKey(QString::fromLatin1(key));
        search.show();
        search.search();
        search.chooseRow(0);
        QVERIFY(!search.isVisible()); // closes as after every double click
        QCOMPARE(textOf(receipt, "txtImmobile"), QStringLiteral("prima"));
    }
    // Checked once after the loop, as messages from all the rounds gather in the same recorder.
    QVERIFY(t.messages.shown.isEmpty());
}

void TestSearchWindows::failedReadImportsNothingAndSays() {
    TestContext t;
    QVERIFY(Fixture::store(t.file("Immobili.pro"), {Fixture::property(), Fixture::property()}));
    QWidget *receipt = standIn(t, "frmRicevute", kReceiptControls);
    TfrmTrovaImmobili search(t.context, receipt);
    search.setCallerKey("ricevute");
    search.show();
    search.search();
    // Cutting the file to the size of one record leaves record 1 whole and removes record 2. This
    // has to come after search(), so that the list still offers a record that can no longer be
    // read; it also shows that choosing a line reads the archive again.
    QVERIFY(QFile::resize(t.file("Immobili.pro"), PropertyRecord::kSize)); // record 2 is gone
    search.chooseRow(rowOf(search, 2));
    QCOMPARE(t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(t.messages.last(), Msg::kArchiveFailure);
    // A failed read must leave no half-filled caller, so every control is checked and not just the
    // first.
    for (const QString &name : kReceiptControls)
        QCOMPARE(textOf(receipt, qPrintable(name)), QStringLiteral("prima"));
    QVERIFY(!search.isVisible());
}

void TestSearchWindows::searchFailureStaysOnCriteria() {
    TestContext t;
    // A folder bearing the archive's name makes opening it as a file fail whatever rights the user
    // running the test has.
    QVERIFY(QDir().mkpath(t.file("Conduttori.pro")));
    TfrmTrovaConduttori search(t.context, nullptr);
    search.show();
    search.search();
    // The list stage is not entered after a failure, so the user keeps the criteria and can try
    // again.
    QVERIFY(!search.showingList());
    QCOMPARE(t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(t.messages.last(), Msg::kArchiveFailure);
}

void TestSearchWindows::tenantDocumentIntoContract() {
    TestContext t;
    RecordBuffer tenant(TenantRecord::kLayout);
    // Only two of the five parts of the document are filled in. The expected text below keeps the
    // captions of the empty ones, with nothing after the colon.
    tenant.setField("surname", QStringLiteral("Bianchi"));
    tenant.setField("idDocType", QStringLiteral("Passaporto"));
    tenant.setField("idDocNumber", QStringLiteral("YA1234567"));
    QVERIFY(Fixture::store(t.file("Conduttori.pro"), {tenant}));
    QWidget *contract = standIn(t, "frmCon_Azienda", {"txtDocumento", "txtConduttore01"});

    TfrmTrovaConduttori search(t.context, contract);
    search.setCallerKey("con_azienda");
    search.show();
    search.search();
    search.chooseRow(0);
    QCOMPARE(textOf(contract, "txtDocumento"),
             QStringLiteral("tipo: Passaporto, numero: YA1234567, ente di rilascio: , data di rilascio: , "
                            "data di scadenza: "));
    QCOMPARE(textOf(contract, "txtConduttore01"), QStringLiteral("prima"));
}

void TestSearchWindows::windowsAreNamedAndLaidOut() {
    TestContext t;
    TfrmTrovaImmobili properties(t.context, nullptr);
    TfrmTrovaLocatori landlords(t.context, nullptr);
    TfrmTrovaConduttori tenants(t.context, nullptr);
    // Pointers to the common base let one loop check three different types. The screenshot part
    // below also goes through this list by index.
    const QList<std::pair<ListSearchWindow *, QString>> windows{
        {&properties, " Trova immobili in archivio"},
        {&landlords, " Trova Locatori in archivio"},
        {&tenants, " Trova Conduttori in archivio"},
    };
    for (const auto &[w, title] : windows) {
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(controlsWithoutAccessibleName(w).isEmpty());
        QVERIFY(w->findChild<QWidget *>("panAvvio") && w->findChild<QWidget *>("panContainer"));
        // Numbers are padded to two digits, so 1 gives effCampo01 and 10 gives effCampo10.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(w->findChild<QFrame *>(QStringLiteral("effCampo%1").arg(i, 2, 10, QChar(u'0'))));
    }
    // Criteria count from 0, so criterion(8) is the ninth. The same index stands for different
    // controls in different windows.
    QCOMPARE(properties.criterion(8)->objectName(), QStringLiteral("txtDataStipula"));
    QCOMPARE(landlords.criterion(6)->objectName(), QStringLiteral("txtImmobili"));
    QCOMPARE(tenants.criterion(8)->objectName(), QStringLiteral("txtLocatore"));

    // Return moves round the ring of the ten criteria.
    properties.show();
    QCOMPARE(properties.focusWidget(), properties.criterion(0));
    // From the last criterion, index 9, Return has to wrap to index 0 and not leave the ring.
    QTest::keyClick(properties.criterion(9), Qt::Key_Return);
    QCOMPARE(properties.focusWidget(), properties.criterion(0));
    // The key is sent to criterion 3 while the focus is on 0. Ending on 4 shows that the move
    // starts from the edit that received the key.
    QTest::keyClick(properties.criterion(3), Qt::Key_Return);
    QCOMPARE(properties.focusWidget(), properties.criterion(4));

    // Screenshots of both stages when asked for.
    const QString shots = qEnvironmentVariable("CASALVO_SHOT_DIR");
    // Without the variable the test ends here, so an ordinary run writes no pictures. The folder
    // must already exist, or save() fails and the test with it.
    if (!shots.isEmpty()) {
        QVERIFY(Fixture::store(
            t.file("Immobili.pro"),
            {Fixture::property(), Fixture::property({{"description", "Box auto"}}),
             Fixture::property({{"description", "Villa con piscina"}, {"tenantSurname", ""}})}));
        RecordBuffer l(LandlordRecord::kLayout), c(TenantRecord::kLayout);
        l.setField("surname", QStringLiteral("Rossi"));
        l.setField("givenName", QStringLiteral("Mario"));
        l.setField("taxCode", QStringLiteral("RSSMRA60A01D548X"));
        l.setField("preferredContact", QStringLiteral("Cellulare"));
        l.setField("propertiesOwned", QStringLiteral("Appartamento in via Garibaldi, box"));
        c.setField("surname", QStringLiteral("Bianchi"));
        c.setField("givenName", QStringLiteral("Giulia"));
        c.setField("taxCode", QStringLiteral("BNCGLI85C41H501Z"));
        c.setField("leasedProperty", QStringLiteral("Trilocale via Garibaldi 12/B"));
        QVERIFY(Fixture::store(t.file("Locatori.pro"), {l}));
        QVERIFY(Fixture::store(t.file("Conduttori.pro"), {c}));
        // Same order as the list of windows above, since the loop pairs them by index. Reordering
        // one alone would save pictures under the wrong names.
        const QStringList names{"immobili", "locatori", "conduttori"};
        for (int i = 0; i < windows.size(); ++i) {
            ListSearchWindow *w = windows[i].first;
            w->show();
            w->criterion(0)->setFocus();
            // Lets pending events run, so that focus and layout are painted before the picture is
            // taken.
            QTest::qWait(50);
            QVERIFY(w->grab().save(shots + "/" + names[i] + "-criteri.png"));
            w->search();
            w->list()->setCurrentRow(0);
            QTest::qWait(50);
            QVERIFY(w->grab().save(shots + "/" + names[i] + "-lista.png"));
        }
    }
}

// Each search keeps its 862 x 560 and its place after Cerca; its longest line (for the
// person searches not the last in the list) scrolls sideways into view whole.
void TestSearchWindows::longLinesScrollInTheirOwnSize() {
    TestContext t;
    // The text ends in FINE, which the last check looks for to prove that nothing was cut off the
    // end.
    const QString longText = ListWindowCheck::longText(139);
    QVERIFY(Fixture::store(t.file("Immobili.pro"), {Fixture::property({{"description", "Appartamento"}}),
                                                    Fixture::property({{"description", "Villa"}})}));
    // The second person of each pair has a surname that sorts later and a short line. The long
    // line is therefore row 0, and a list that took its width from its last line would be caught.
    RecordBuffer landlord(LandlordRecord::kLayout), lastLandlord(LandlordRecord::kLayout);
    RecordBuffer tenant(TenantRecord::kLayout), lastTenant(TenantRecord::kLayout);
    landlord.setField("surname", QStringLiteral("Bianchi"));
    landlord.setField("propertiesOwned", longText);
    lastLandlord.setField("surname", QStringLiteral("Verdi"));
    tenant.setField("surname", QStringLiteral("Bianchi"));
    tenant.setField("leasedProperty", longText);
    lastTenant.setField("surname", QStringLiteral("Verdi"));
    QVERIFY(Fixture::store(t.file("Locatori.pro"), {landlord, lastLandlord}));
    QVERIFY(Fixture::store(t.file("Conduttori.pro"), {tenant, lastTenant}));
    TfrmTrovaImmobili properties(t.context, nullptr);
    TfrmTrovaLocatori landlords(t.context, nullptr);
    TfrmTrovaConduttori tenants(t.context, nullptr);
    // The casts are needed because a braced list in a range for must hold a single type.
    for (ListSearchWindow *w :
         {static_cast<ListSearchWindow *>(&properties), static_cast<ListSearchWindow *>(&landlords),
          static_cast<ListSearchWindow *>(&tenants)}) {
        // The search is handed over as a callable so that the helper can look at the window both
        // before and after it runs.
        ListWindowCheck::keepsSizeAndScrolls(*w, *w->list(), QSize(862, 560), [w] { w->search(); });
        QCOMPARE(w->list()->count(), 2);
        // The properties are exempt because their records above have short descriptions and no
        // long text.
        QVERIFY(w == &properties || w->list()->item(0)->text().endsWith(QStringLiteral("FINE")));
    }
}

// Supplies main() and the application object. The moc file has to be included after it because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestSearchWindows)
#include "tst_searchwindows.moc"

/*
 * Checks the contract tables field by field: keys, file names, dialog texts, window names, field
 * order, captions, limits and option wordings. Expected values are written out here rather than
 * taken from the tables, so an edit to a table has to be matched by an edit in this test. Rows
 * carry a kind's key; the test functions look it up with findKind or dispatchFor and compare the
 * entry with the row. Two tests go beyond the table: one matches the controls a document reads
 * with its window's fields, the other matches the template files on disk with the kinds that use
 * them. The tests share no state and can run in any order.
 */
#include "common/templatetext.h"
#include "contracts/core/contracts.h"
#include "contracts/core/documents.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace Contracts;

// Qt Test runs the private slots. A slot whose name ends in _data runs first and fills the rows
// for the slot of the same name, which then runs once per row. A failing QVERIFY or QCOMPARE
// returns from the function it stands in, so the later checks of that row are skipped while the
// other rows still run.
class TestContractTables : public QObject {
    Q_OBJECT
private slots:
    void dispatch_data();
    void dispatch();
    void callerKeyIsTrimmedAndCaseSensitive();
    void kinds_data();
    // Inside the class this slot hides the function of the same name from the Contracts namespace,
    // in spite of the using directive. That is why the bodies below write Contracts::kinds() in
    // full; the bare name would mean this slot.
    void kinds();
    void documentReadsItsWindow_data();
    void documentReadsItsWindow();
    void templateFiles();
    void returnOrder_data();
    void returnOrder();
    void wholeReturnOrder_data();
    void wholeReturnOrder();
    void captions_data();
    void captions();
    void options_data();
    void options();
    void limitsAndUpperCase();
    void helpHasFourteenParagraphs();
};

// One row per kind, 14 in all. Values are streamed in the order the columns were added, and Qt
// Test turns a plain string literal into a QString from UTF-8, so the accented texts rely on this
// source being saved as UTF-8.
void TestContractTables::dispatch_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("confirmStart");
    QTest::addColumn<bool>("hasDocument");
    // Start of the confirmation shared by twelve rows, the free loan among them. Only the
    // termination and the handover open with a sentence of their own.
    const QString contract = QStringLiteral("Questa procedura esporterà il contratto di locazione");
    QTest::newRow("residential") << "con_abitativo"
                                 << "Contratto_locazione_uso_abitativo.rtf" << contract << true;
    QTest::newRow("agreed rent") << "con_concordato"
                                 << "Contratto_locazione_uso_abitativo_canone_concordato.rtf" << contract
                                 << true;
    QTest::newRow("transitory") << "con_transitorio"
                                << "Contratto_locazione_uso_abitativo_transitorio.rtf" << contract << true;
    QTest::newRow("flat-rate tax") << "con_cedolare"
                                   << "Contratto_locazione_abitativo_con_cedolare_secca.rtf" << contract
                                   << true;
    QTest::newRow("free loan") << "con_comodato"
                               << "Contratto_comodato_gratuito_immobile_uso_abitativo.rtf" << contract
                               << true;
    QTest::newRow("students") << "con_studenti"
                              << "Contratto_locazione_studenti_universitari.rtf" << contract << true;
    QTest::newRow("business") << "con_azienda"
                              << "Contratto_locazione_azienda.rtf" << contract << true;
    QTest::newRow("non-residential") << "con_diverso"
                                     << "Contratto_locazione_non_abitativo.rtf" << contract << true;
    QTest::newRow("tourist") << "con_turistico"
                             << "Contratto_locazione_uso_turistico.rtf" << contract << true;
    QTest::newRow("cellar") << "con_cantina"
                            << "Contratto_locazione_cantina_o_soffitta.rtf" << contract << true;
    QTest::newRow("storage") << "con_deposito"
                             << "Contratto_locazione_deposito_o_magazzino.rtf" << contract << true;
    QTest::newRow("garage") << "con_autorimessa"
                            << "Contratto_locazione_autorimessa_privata_box_o_posto_auto.rtf" << contract
                            << true;
    QTest::newRow("termination")
        << "con_risoluzione"
        << "Risoluzione_consensuale_contratto_locazione.rtf"
        << "Questa procedura esporterà la risoluzione consensuale del contratto di locazione" << true;
    QTest::newRow("handover") << "con_riconsegna"
                              << "Verbale_riconsegna_immobile_locato.rtf"
                              << "Questa procedura esporterà il verbale di riconsegna dell'immobile locato"
                              << true;
}

// The confirmation is checked at both ends and the success message at its end only; whatever
// stands between is left to the table. The kind's own name for its document can therefore change
// without touching this test, as long as the opening sentence stays.
void TestContractTables::dispatch() {
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(QString, confirmStart);
    QFETCH(bool, hasDocument);
    // Keeps the table and the rows above in step: a fifteenth kind fails here on every row until
    // this number is raised, which is the reminder to give it a row in each data function.
    QCOMPARE(Contracts::kinds().size(), 14);
    const KindDef &d = *findKind(key);
    QCOMPARE(d.key, key);
    QCOMPARE(d.file, file);
    QVERIFY(d.confirm.startsWith(confirmStart));
    // The line breaks are carriage return plus line feed and belong to the expected text. A bare
    // line feed in the table would fail here although the message might look the same on screen.
    QVERIFY(
        d.confirm.endsWith(QStringLiteral(" in un documento in formato RTF.\r\n\r\nSi conferma la creazione "
                                          "del file?")));
    QVERIFY(d.done.endsWith(
        QStringLiteral(" è stato creato con successo.\r\n\r\nSi vuole aprire il documento?")));
    // Compares addresses, not contents: dispatchFor has to hand back the very entry findKind
    // returned, not a copy or another kind with equal values.
    QCOMPARE(dispatchFor(key) == &d, hasDocument);
}

// The caller's key may carry blanks or a tab at either end, but must otherwise match exactly. A
// capital letter, an empty key or the key without its con_ prefix gives a null pointer, which the
// negated checks rely on.
void TestContractTables::callerKeyIsTrimmedAndCaseSensitive() {
    QVERIFY(dispatchFor(u" con_riconsegna\t"));
    QCOMPARE(dispatchFor(u" con_riconsegna\t")->key, QStringLiteral("con_riconsegna"));
    QVERIFY(!dispatchFor(u"Con_riconsegna"));
    QVERIFY(!dispatchFor(u""));
    QVERIFY(!dispatchFor(u"riconsegna"));
}

// The fields column counts the window's input fields and the options column its tick boxes, which
// the table keeps in a list of their own. The use column is the text txtUtilizzo starts with,
// empty both for a kind without that field and for one where it starts blank.
void TestContractTables::kinds_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("documentImport");
    QTest::addColumn<QString>("use");
    QTest::addColumn<int>("options");
    // The 52 can be checked against wholeReturnOrder_data: 18 fields for the parties, 19 for the
    // dwelling, 2 for the durations, 8 for the rent and 5 to close. A field added to a kind has to
    // be changed in both places.
    QTest::newRow("residential") << "con_abitativo"
                                 << "frmCon_Abitativo"
                                 << "CONTRATTO DI LOCAZIONE AD USO ABITATIVO" << 52 << false << "" << 3;
    QTest::newRow("agreed rent") << "con_concordato"
                                 << "frmCon_Concordato"
                                 << "CONTRATTO DI LOCAZIONE AD USO ABITATIVO A CANONE CONCORDATO" << 55
                                 << false << "" << 0;
    QTest::newRow("transitory") << "con_transitorio"
                                << "frmCon_Transitorio"
                                << "CONTRATTO DI LOCAZIONE AD USO ABITATIVO DI NATURA TRANSITORIA" << 55
                                << true << "" << 0;
    QTest::newRow("flat-rate tax")
        << "con_cedolare"
        << "frmCon_Cedolare"
        << "CONTRATTO DI LOCAZIONE AD USO ABITATIVO CON L'ESERCIZIO DELL'OPZIONE PER LA CEDOLARE SECCA" << 52
        << false << "" << 2;
    QTest::newRow("free loan") << "con_comodato"
                               << "frmCon_Comodato"
                               << "CONTRATTO DI COMODATO GRATUITO DI IMMOBILE AD USO ABITATIVO" << 47 << true
                               << "" << 0;
    QTest::newRow("students")
        << "con_studenti"
        << "frmCon_Studenti"
        << "CONTRATTO DI LOCAZIONE PER LE ESIGENZE ABITATIVE DEGLI STUDENTI UNIVERSITARI" << 55 << true << ""
        << 0;
    QTest::newRow("business") << "con_azienda"
                              << "frmCon_Azienda"
                              << "CONTRATTO DI LOCAZIONE DI AZIENDA" << 53 << true << "" << 0;
    QTest::newRow("tourist") << "con_turistico"
                             << "frmCon_Turistico"
                             << "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO TURISTICO" << 50 << true << ""
                             << 0;
    // This window does have txtUtilizzo, as the return order rows show, but it starts blank. The
    // cellar, storage and garage rows below expect it filled in beforehand.
    QTest::newRow("non-residential") << "con_diverso"
                                     << "frmCon_Diverso"
                                     << "CONTRATTO DI LOCAZIONE AD USO DIVERSO DALL'ABITATIVO" << 53 << true
                                     << "" << 3;
    QTest::newRow("cellar") << "con_cantina"
                            << "frmCon_Cantina"
                            << "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO CANTINA/SOFFITTA" << 53 << true
                            << "cantina/soffitta" << 0;
    QTest::newRow("storage") << "con_deposito"
                             << "frmCon_Deposito"
                             << "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO DEPOSITO/MAGAZZINO" << 53 << true
                             << "deposito/magazzino" << 0;
    QTest::newRow("garage") << "con_autorimessa"
                            << "frmCon_Autorimessa"
                            << "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO AUTORIMESSA PRIVATA/BOX/POSTO AUTO"
                            << 53 << true << "autorimessa privata/box/posto auto" << 0;
    QTest::newRow("termination") << "con_risoluzione"
                                 << "frmCon_Risoluzione"
                                 << "RISOLUZIONE CONSENSUALE DI CONTRATTO DI LOCAZIONE" << 45 << false << ""
                                 << 0;
    QTest::newRow("handover") << "con_riconsegna"
                              << "frmCon_Riconsegna"
                              << "VERBALE DI RICONSEGNA DELL'IMMOBILE LOCATO" << 45 << false << "" << 0;
}

// Besides comparing the row, this checks rules that hold inside a single entry: names derived from
// one another, unique field names, a fixed first and last field, and the presence of txtDocumento.
void TestContractTables::kinds() {
    QFETCH(QString, key);
    QFETCH(QString, instance);
    QFETCH(QString, heading);
    QFETCH(int, fields);
    QFETCH(bool, documentImport);
    QFETCH(QString, use);
    QFETCH(int, options);
    const KindDef *k = findKind(key);
    QVERIFY(k);
    QCOMPARE(k->instance, instance);
    // Two naming rules tie the entry together. For con_abitativo the instance frmCon_Abitativo
    // gives the class TfrmCon_Abitativo, and the menu key has to be abitativo, the key without
    // con_.
    QCOMPARE(k->windowClass, QStringLiteral("T") + instance);
    QCOMPARE(QStringLiteral("con_") + k->menuKey, key);
    QCOMPARE(k->heading, heading);
    QCOMPARE(k->fields.size(), fields);
    QCOMPARE(k->documentImport, documentImport);
    QCOMPARE(k->options.size(), options);
    QStringList names;
    QString initialUse;
    for (const FieldDef &f : k->fields) {
        // Field names must be unique within a kind, because other code finds a field by name and
        // stops at the first match, as returnOrder and captions do here. The name goes into the
        // failure message, since a bare QVERIFY would not say which field was repeated.
        QVERIFY2(!names.contains(f.name), qPrintable(f.name));
        names.append(f.name);
        // Only txtUtilizzo may start with text. An initial value on another field would show up in
        // a newly opened window, so the other branch insists that it is empty.
        if (f.name == u"txtUtilizzo")
            initialUse = f.initial;
        else
            QVERIFY(f.initial.isEmpty());
    }
    // If the loop met no txtUtilizzo, initialUse is still a null QString. Qt treats null and empty
    // strings as equal, so it matches the empty text of the row.
    QCOMPARE(initialUse, use);
    QCOMPARE(names.first(), QStringLiteral("txtLocatore01"));
    QCOMPARE(names.last(), QStringLiteral("txtData"));
    // Ties two settings that must change together: a kind has the document import exactly when its
    // window has the txtDocumento field. Setting the flag without adding the field, or the
    // reverse, fails here.
    QCOMPARE(names.contains(QStringLiteral("txtDocumento")), documentImport);
}

// The rows come from the table itself, so a new kind is covered without an edit here and is
// expected to have no unread field. A kind that leaves a field out of its document needs its own
// branch, with the names in window order.
void TestContractTables::documentReadsItsWindow_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("unread");
    for (const KindDef &k : Contracts::kinds()) {
        QStringList unread;
        if (k.key == u"con_azienda")
            unread = QStringList{"txtVisitaImm", "txtStatoImm"};
        else if (k.key == u"con_riconsegna")
            unread = QStringList{"txtImpCanone"};
        QTest::newRow(qPrintable(k.key)) << k.key << unread;
    }
}

// Each document reads exactly what its window holds for it: every field but those the kind
// marks unread, and the options' wording. A control the window lacks would be read empty; a
// field it forgets would be typed in vain.
void TestContractTables::documentReadsItsWindow() {
    QFETCH(QString, key);
    QFETCH(QStringList, unread);
    const KindDef *k = findKind(key);
    QStringList spoken;
    QStringList notRead;
    // Splits the fields by their read flag, keeping window order in both lists. The option labels
    // join the first list because a document asks for an option's wording by label, just as it
    // asks for a field by name.
    for (const FieldDef &f : k->fields)
        (f.read ? spoken : notRead).append(f.name);
    for (const OptionDef &o : k->options)
        spoken.append(o.label);
    // Compared before any sorting, so the order counts: for con_azienda, txtVisitaImm has to come
    // before txtStatoImm, as it does in the window.
    QCOMPARE(notRead, unread);
    const KindDef *d = dispatchFor(key);
    QVERIFY(d);
    // The document names its controls in the order of its text, which differs from the order of
    // the window, so both lists are sorted before they are compared. Sorting keeps repeats: a
    // control listed twice on one side only would still fail.
    QStringList read = controlsRead(d->segments());
    read.sort();
    spoken.sort();
    QCOMPARE(read, spoken);
}

// Every file of the templates folder reads without a fault and is some export row's document,
// so the cross-check above covers its marks; every shared wording a file names exists, and
// none lies unused.
void TestContractTables::templateFiles() {
    const QStringList names = Documents::templateNames();
    QCOMPARE(names.size(), 13); // the cellar and the storage leases share one
    // Holds the addresses of the segment lists, so that a template counts as used only if some
    // kind hands out that same list. This needs KindDef::segments() and Documents::segments() to
    // return references to one lasting object per template; returning equal copies would break the
    // test.
    QSet<const QStringList *> used;
    for (const KindDef &k : Contracts::kinds())
        used.insert(&k.segments());
    // Collects every include name met, from the templates and from the shared wordings alike. A
    // wording that is included only by another shared one therefore counts as named.
    QSet<QString> named;
    // Reads the raw file, because the include marks are what is wanted here and not the text they
    // bring in. The lambda has to return void: a failing QVERIFY2 is a plain return, which leaves
    // the lambda with the failure already recorded.
    const auto read = [&](const QString &path) {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList includes = TemplateText::includesNamed(QString::fromUtf8(f.readAll()));
        named.unite(QSet<QString>(includes.begin(), includes.end()));
    };
    for (const QString &name : names) {
        // Comparing with an empty list, rather than asking whether the list is empty, lets a
        // failure report what differs.
        QCOMPARE(TemplateText::expand(Documents::kFolder, name, Documents::reading()).errors, QStringList{});
        // Looks from the file towards the kinds, so a template no kind uses is reported by name.
        // The size check above allows one fewer template than there are kinds.
        QVERIFY2(used.contains(&Documents::segments(name)), qPrintable(name));
        read(Documents::kFolder + u'/' + name + QStringLiteral(".txt"));
    }
    QSet<QString> shared;
    const QDir sharedFolder(Documents::kFolder + QStringLiteral("/shared"));
    for (const QString &file : sharedFolder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        // Drops the four characters of .txt, because an include names a wording without its
        // extension: a file x.txt is entered as x.
        shared.insert(file.chopped(4));
        read(sharedFolder.filePath(file));
    }
    // Equality checks both directions at once. A name only in the first set is an include with no
    // file behind it; a name only in the second is a file that nothing includes.
    QCOMPARE(named, shared);
}

// Each row names a field and the one that must follow it. The pairs sit mostly where a kind
// departs from the others, such as after txtCapCon01, which leads to txtUtilizzo, txtConviventi or
// txtAttivita depending on the kind. Kinds without a full list in wholeReturnOrder_data have their
// order checked only by these pairs.
void TestContractTables::returnOrder_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("non-residential use") << "con_diverso"
                                         << "txtCapCon01"
                                         << "txtUtilizzo";
    QTest::newRow("cellar use") << "con_cantina"
                                << "txtCapCon01"
                                << "txtUtilizzo";
    QTest::newRow("garage use onward") << "con_autorimessa"
                                       << "txtUtilizzo"
                                       << "txtComuneImm";
    QTest::newRow("tourist guests") << "con_turistico"
                                    << "txtCapCon01"
                                    << "txtConviventi";
    QTest::newRow("deposit to document") << "con_diverso"
                                         << "txtRateCauzione"
                                         << "txtDocumento";
    QTest::newRow("document to state") << "con_deposito"
                                       << "txtDocumento"
                                       << "txtStatoImm";
    QTest::newRow("tourist rent") << "con_turistico"
                                  << "txtImpCanone"
                                  << "txtSpese";
    QTest::newRow("termination rent") << "con_risoluzione"
                                      << "txtImpCanone"
                                      << "txtModoRiconsegna";
    QTest::newRow("handover rent") << "con_riconsegna"
                                   << "txtImpCanone"
                                   << "txtChiavi";
    QTest::newRow("termination code") << "con_risoluzione"
                                      << "txtCodContratto"
                                      << "txtPattuizioni";
    QTest::newRow("handover code") << "con_riconsegna"
                                   << "txtCodContratto"
                                   << "txtTestimoni";
    QTest::newRow("residential cohabitants") << "con_abitativo"
                                             << "txtCapCon01"
                                             << "txtConviventi";
    QTest::newRow("residential renewal") << "con_abitativo"
                                         << "txtDurataCon"
                                         << "txtDurataPro";
    QTest::newRow("agreement after the deposit") << "con_concordato"
                                                 << "txtRateCauzione"
                                                 << "txtDataAccordo";
    QTest::newRow("agreement to viewing") << "con_concordato"
                                          << "txtAssoc"
                                          << "txtVisitaImm";
    QTest::newRow("flat-rate deposit") << "con_cedolare"
                                       << "txtRateCauzione"
                                       << "txtVisitaImm";
    QTest::newRow("free loan end to penalty") << "con_comodato"
                                              << "txtFineCon"
                                              << "txtImpPenale";
    QTest::newRow("free loan penalty to document") << "con_comodato"
                                                   << "txtImpPenale"
                                                   << "txtDocumento";
    QTest::newRow("students tables after the province") << "con_studenti"
                                                        << "txtProvImm"
                                                        << "txtTabelle";
    QTest::newRow("students tables to street") << "con_studenti"
                                               << "txtTabelle"
                                               << "txtViaImm";
    QTest::newRow("students accessories to cadastre") << "con_studenti"
                                                      << "txtAccessori"
                                                      << "txtCodComune";
    QTest::newRow("students course") << "con_studenti"
                                     << "txtUniversita"
                                     << "txtCorso";
    QTest::newRow("business activity") << "con_azienda"
                                       << "txtCapCon01"
                                       << "txtAttivita";
    QTest::newRow("business VAT number") << "con_azienda"
                                         << "txtCapImm"
                                         << "txtPartitaIvaLoc01";
    QTest::newRow("business area to cadastre") << "con_azienda"
                                               << "txtZona"
                                               << "txtCodComune";
    QTest::newRow("business excluded contracts") << "con_azienda"
                                                 << "txtDocumento"
                                                 << "txtContratti";
    // The chain is a ring: the last field leads back to the first.
    QTest::newRow("date closes the chain") << "con_turistico"
                                           << "txtData"
                                           << "txtLocatore01";
    QTest::newRow("place to date") << "con_riconsegna"
                                   << "txtLuogo"
                                   << "txtData";
}

// The order of the fields in the table is the return order itself; no separate successor is
// stored. Moving an entry in the table therefore changes where the cursor goes.
void TestContractTables::returnOrder() {
    QFETCH(QString, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QList<FieldDef> &fields = findKind(key)->fields;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].name == from) {
            // The remainder closes the ring. With the 50 fields of con_turistico, txtData is at
            // index 49 and (49 + 1) % 50 gives 0, which is txtLocatore01.
            QCOMPARE(fields[(i + 1) % fields.size()].name, to);
            return;
        }
    }
    QFAIL("field not in the chain");
}

// The complete order for seven kinds, put together from blocks they share. Where a kind inserts,
// drops or moves a field inside a block, the block is written out again instead of being reused.
void TestContractTables::wholeReturnOrder_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("order");
    // Each block but the closing one ends with a blank, so that blocks can be joined directly. The
    // test splits on single blanks and keeps empty parts, so a missing blank would fuse two names
    // and a doubled one would add an empty name.
    const QString parties = QStringLiteral(
        "txtLocatore01 txtComuneLoc01 txtProvLoc01 txtDataNascLoc01 txtCodFiscLoc01 txtComuneDom txtProvDom "
        "txtViaDom txtCapLoc01 txtConduttore01 txtComuneCon01 txtProvCon01 txtDataNascCon01 txtCodFiscCon01 "
        "txtComuneRes txtProvRes txtViaRes txtCapCon01 ");
    const QString dwelling = QStringLiteral(
        "txtConviventi txtComuneImm txtProvImm txtViaImm txtCapImm txtScala txtInterno txtPiano txtVani "
        "txtAccessori txtTabelle txtCodComune txtSezUrb txtFoglio txtParticella txtSubalterno txtSuperficie "
        "txtImpianti txtCollaudo ");
    const QString rent =
        QStringLiteral("txtImpCanone txtNumRate txtImpRata txtScadeRata txtCriteri txtPagamento "
                       "txtImpCauzione txtRateCauzione ");
    const QString closing = QStringLiteral("txtVisitaImm txtStatoImm txtPattuizioni txtLuogo txtData");
    // The flat-rate kind shares this string although it has one tick box fewer, since options are
    // not part of the field list.
    const QString residential = parties + dwelling + "txtDurataCon txtDurataPro " + rent + closing;
    QTest::newRow("residential") << "con_abitativo" << residential;
    QTest::newRow("flat-rate tax") << "con_cedolare" << residential;
    QTest::newRow("agreed rent") << "con_concordato"
                                 << parties + dwelling + "txtDurataCon txtDurataPro " + rent +
                                        "txtDataAccordo txtDepositario txtAssoc " + closing;
    // The transitory window's table, 0 to 54.
    QTest::newRow("transitory") << "con_transitorio"
                                << parties + dwelling + "txtDurataCon txtInizioCon txtFineCon " + rent +
                                       "txtDocumento txtEsigenze " + closing;
    // The loan has no rent block: 18 + 19 + 5 + 5 gives the 47 fields expected in kinds_data.
    QTest::newRow("free loan") << "con_comodato"
                               << parties + dwelling +
                                      "txtDurataCon txtInizioCon txtFineCon txtImpPenale txtDocumento " +
                                      closing;
    // The dwelling block cannot be reused here: txtConviventi is absent and txtTabelle has moved
    // up to follow txtProvImm.
    QTest::newRow("students")
        << "con_studenti"
        << parties +
               "txtComuneImm txtProvImm txtTabelle txtViaImm txtCapImm txtScala txtInterno "
               "txtPiano txtVani txtAccessori txtCodComune txtSezUrb txtFoglio "
               "txtParticella txtSubalterno txtSuperficie txtImpianti txtCollaudo "
               "txtDurataCon txtInizioCon txtFineCon " +
               rent + "txtDocumento txtUniversita txtCorso " + closing;
    // Seven fields of the dwelling block, from txtConviventi to the staircase, floor and room
    // details and txtTabelle, give way to five about the business, so the middle part has 17 names
    // instead of 19.
    QTest::newRow("business")
        << "con_azienda"
        << parties +
               "txtAttivita txtComuneImm txtProvImm txtViaImm txtCapImm txtPartitaIvaLoc01 "
               "txtRegistro txtCamera txtZona txtCodComune txtSezUrb txtFoglio "
               "txtParticella txtSubalterno txtSuperficie txtImpianti txtCollaudo "
               "txtDurataCon txtInizioCon txtFineCon " +
               rent + "txtDocumento txtContratti " + closing;
}

void TestContractTables::wholeReturnOrder() {
    QFETCH(QString, key);
    QFETCH(QString, order);
    QStringList names;
    for (const FieldDef &f : findKind(key)->fields)
        names.append(f.name);
    // Compares whole lists, so a missing, extra or misplaced field fails, and the names must match
    // in case as well.
    QCOMPARE(names, order.split(u' '));
}

// The caption column is the text before a field and the after column the text behind it. The rows
// pick out captions that vary between kinds or share a line with another field, and do not cover
// the full windows.
void TestContractTables::captions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("after");
    QTest::newRow("term") << "con_abitativo"
                          << "txtDurataCon"
                          << "Durata contratto:"
                          << "";
    QTest::newRow("renewal") << "con_cedolare"
                             << "txtDurataPro"
                             << "Durata proroga:"
                             << "";
    // A field set inside a phrase: its caption opens the phrase and the text after it finishes it.
    QTest::newRow("deposit in rents") << "con_abitativo"
                                      << "txtRateCauzione"
                                      << "pari a n."
                                      << "rate canone.";
    QTest::newRow("agreement date") << "con_concordato"
                                    << "txtDataAccordo"
                                    << "Data Accordo territoriale:"
                                    << "";
    QTest::newRow("agreement town") << "con_concordato"
                                    << "txtDepositario"
                                    << "Comune depositario:"
                                    << "";
    QTest::newRow("associations") << "con_concordato"
                                  << "txtAssoc"
                                  << "Assoc. di categoria:"
                                  << "";
    QTest::newRow("transitory months") << "con_transitorio"
                                       << "txtDurataCon"
                                       << "Durata contratto:"
                                       << "mesi: dal";
    // Both texts are empty because the words introducing the start date already stand after
    // txtDurataCon in the row above. Filling in a caption here would show them twice.
    QTest::newRow("transitory start") << "con_transitorio"
                                      << "txtInizioCon"
                                      << ""
                                      << "";
    QTest::newRow("transitory end") << "con_transitorio"
                                    << "txtFineCon"
                                    << "al"
                                    << "";
    QTest::newRow("reasons") << "con_transitorio"
                             << "txtEsigenze"
                             << "Esigenze per transitorietà:"
                             << "";
    QTest::newRow("lender") << "con_comodato"
                            << "txtLocatore01"
                            << "Cognome e nome Comodante:"
                            << "";
    QTest::newRow("borrower") << "con_comodato"
                              << "txtConduttore01"
                              << "Cognome e nome Comodatario:"
                              << "";
    QTest::newRow("loan start") << "con_comodato"
                                << "txtInizioCon"
                                << "Data inizio:"
                                << "";
    QTest::newRow("loan end") << "con_comodato"
                              << "txtFineCon"
                              << "Data fine:"
                              << "";
    QTest::newRow("penalty") << "con_comodato"
                             << "txtImpPenale"
                             << "Importo penale giornaliera:"
                             << "";
    QTest::newRow("borrower's document") << "con_comodato"
                                         << "txtDocumento"
                                         << "Estremi documento Comodatario:"
                                         << "";
    QTest::newRow("loan certificates") << "con_comodato"
                                       << "txtCollaudo"
                                       << "Certificato collaudo e certificazione energetica:"
                                       << "";
    // Here the same words are the caption of the start date, whereas the transitory window keeps
    // them after the duration. The two kinds must not be made alike without changing these rows.
    QTest::newRow("students months") << "con_studenti"
                                     << "txtInizioCon"
                                     << "mesi: dal"
                                     << "";
    QTest::newRow("university") << "con_studenti"
                                << "txtUniversita"
                                << "Università:"
                                << "";
    QTest::newRow("course") << "con_studenti"
                            << "txtCorso"
                            << "Corso:"
                            << "";
    QTest::newRow("activity") << "con_azienda"
                              << "txtAttivita"
                              << "Attività imprenditoriale:"
                              << "";
    QTest::newRow("business town") << "con_azienda"
                                   << "txtComuneImm"
                                   << "Comune ubicazione azienda:"
                                   << "";
    QTest::newRow("VAT number") << "con_azienda"
                                << "txtPartitaIvaLoc01"
                                << "Partita IVA:"
                                << "";
    QTest::newRow("register") << "con_azienda"
                              << "txtRegistro"
                              << "Registro imprese n."
                              << "";
    QTest::newRow("chamber") << "con_azienda"
                             << "txtCamera"
                             << "Camera di commercio:"
                             << "";
    QTest::newRow("area") << "con_azienda"
                          << "txtZona"
                          << "Zona attività:"
                          << "";
    QTest::newRow("excluded contracts") << "con_azienda"
                                        << "txtContratti"
                                        << "Contratti esclusi:"
                                        << "";
    QTest::newRow("business start") << "con_azienda"
                                    << "txtInizioCon"
                                    << "Dal"
                                    << "";
}

// Stops at the first field with the wanted name. Reaching the end is a failure in its own right,
// so a renamed field cannot pass unnoticed.
void TestContractTables::captions() {
    QFETCH(QString, key);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, after);
    for (const FieldDef &f : findKind(key)->fields) {
        if (f.name == control) {
            QCOMPARE(f.caption, caption);
            QCOMPARE(f.after, after);
            return;
        }
    }
    QFAIL("no such field");
}

// The four lists of a row run in parallel: position 0 of each describes the first option, position
// 1 the second. There are rows only for kinds with options; for the others kinds() checks that the
// count is zero.
void TestContractTables::options_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("unticked");
    // The wording starts with the full stop that ends the sentence before it. The unticked wording
    // is just that full stop, so the sentence is closed whichever way the box is set.
    const QString istat =
        QStringLiteral(". Il canone sarà aggiornato annualmente nella misura contrattata, che "
                       "comunque non potrà superare il 75% della variazione Istat.");
    QTest::newRow("residential") << "con_abitativo"
                                 << QStringList{"chkIstat", "chkPrelaVendita", "chkPrelaLocazione"}
                                 << QStringList{"memIstat", "memPrelaVendita", "memPrelaLocazione"}
                                 << QStringList{istat, "concede", "concede"}
                                 << QStringList{".", "non concede", "non concede"};
    QTest::newRow("flat-rate tax") << "con_cedolare" << QStringList{"chkPrelaVendita", "chkPrelaLocazione"}
                                   << QStringList{"memPrelaVendita", "memPrelaLocazione"}
                                   << QStringList{"concede", "concede"}
                                   << QStringList{"non concede", "non concede"};
    QTest::newRow("non-residential") << "con_diverso"
                                     << QStringList{"chkPubblico", "chkPrelaVendita", "chkPrelaLocazione"}
                                     << QStringList{"memPubblico", "memPrelaVendita", "memPrelaLocazione"}
                                     << QStringList{"comportano", "concede", "concede"}
                                     << QStringList{"non comportano", "non concede", "non concede"};
}

// Gathers one property of the options into each list, in table order, so that swapping two options
// fails even when their wordings are the same, as with the two that say concede.
void TestContractTables::options() {
    QFETCH(QString, key);
    QFETCH(QStringList, checks);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, unticked);
    QStringList c, l, t, u;
    for (const OptionDef &o : findKind(key)->options) {
        c << o.check;
        l << o.label;
        t << o.ticked;
        u << o.unticked;
    }
    QCOMPARE(c, checks);
    QCOMPARE(l, labels);
    QCOMPARE(t, ticked);
    QCOMPARE(u, unticked);
    // Taking the first option needs a list that is not empty, which the comparisons above have
    // already made sure of for these rows.
    QCOMPARE(findKind(key)->options.first().caption.isEmpty(), false);
    if (key == u"con_abitativo")
        QCOMPARE(findKind(key)->options.first().caption, QStringLiteral("Adeguamento canone a indice Istat"));
}

// Works out what each field of each kind should have from its name alone, then compares it with
// the table. A new field is covered at once, and it has to follow these naming rules or get a rule
// of its own here.
void TestContractTables::limitsAndUpperCase() {
    const QStringList upper{"txtProvLoc01", "txtProvDom",      "txtProvCon01",   "txtProvRes",
                            "txtProvImm",   "txtCodFiscLoc01", "txtCodFiscCon01"};
    // These dates are limited to ten characters only in the termination and handover windows. The
    // same name elsewhere, such as txtInizioCon in the transitory window, is expected to have no
    // limit.
    const QStringList tenDates{"txtDataStipula", "txtDataReg", "txtInizioCon", "txtFineCon",
                               "txtDataRiconsegna"};
    for (const KindDef &k : Contracts::kinds()) {
        const bool registered = k.key == u"con_risoluzione" || k.key == u"con_riconsegna";
        for (const FieldDef &f : k.fields) {
            // Zero is what the table holds for a field without a limit, and it stays the expected
            // value when no rule below applies. txtData is compared in full and not as a prefix,
            // so txtDataNascLoc01 does not pick up its limit of 10.
            int limit = 0;
            if (f.name.startsWith(u"txtProv"))
                limit = 2;
            else if (f.name.startsWith(u"txtCodFisc"))
                limit = 16;
            else if (f.name == u"txtLuogo")
                limit = 50;
            else if (f.name == u"txtData" || (registered && tenDates.contains(f.name)))
                limit = 10;
            // The message names the kind and the field, which the row cannot do because this test
            // has no data rows and walks all the kinds in one go.
            QVERIFY2(f.maxLength == limit, qPrintable(k.key + u' ' + f.name));
            // Checked in both directions: a listed field must have the flag and an unlisted one
            // must not. A new province or tax code field that is put in upper case has to be added
            // to the list as well.
            QCOMPARE(f.upper, upper.contains(f.name));
            // The prefix and the field kind go together both ways, so a province field under
            // another name would fail here.
            QCOMPARE(f.kind == FieldKind::Province, f.name.startsWith(u"txtProv"));
        }
    }
    // The size and the two ends catch an entry lost or added, and a list that no longer starts or
    // finishes where it should. The codes in between are not compared.
    QCOMPARE(provinces().size(), 112);
    QCOMPARE(provinces().first(), QStringLiteral("AG"));
    QCOMPARE(provinces().last(), QStringLiteral("VV"));
}

// Paragraphs are separated by an empty line made of two carriage return and line feed pairs. A
// single pair stays inside its paragraph, while an empty line at the very end of the text would
// count as a fifteenth, empty paragraph.
void TestContractTables::helpHasFourteenParagraphs() {
    const QStringList paragraphs = helpText().split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 14);
    // The first and last paragraphs, indexes 0 and 13, must be plain, and the twelve between them
    // must start with a bullet and a blank. Comparing two booleans checks both cases in one line.
    for (int i = 0; i < paragraphs.size(); ++i)
        QCOMPARE(paragraphs[i].startsWith(QStringLiteral("• ")), i >= 1 && i <= 12);
    QCOMPARE(helpTitle(), QStringLiteral("Contratti di locazione."));
}

// Runs the class without creating an application object, which is enough because the tests open no
// window and need no event loop. The include after it brings in the code moc generates for a
// Q_OBJECT class declared in a source file, and has to come after the class.
QTEST_APPLESS_MAIN(TestContractTables)
#include "tst_contracttables.moc"

#include "contracts/core/contracts.h"

#include <QTest>

using namespace Contracts;

class TestContractTables : public QObject {
    Q_OBJECT
private slots:
    void dispatch_data();
    void dispatch();
    void callerKeyIsTrimmedAndCaseSensitive();
    void kinds_data();
    void kinds();
    void returnOrder_data();
    void returnOrder();
    void limitsAndUpperCase();
    void helpHasFourteenParagraphs();
};

void TestContractTables::dispatch_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("confirmStart");
    QTest::addColumn<bool>("hasDocument");
    const QString contract = QStringLiteral("Questa procedura esporterà il contratto di locazione");
    QTest::newRow("residential") << 0 << "con_abitativo"
                                 << "Contratto_locazione_uso_abitativo.rtf" << contract << true;
    QTest::newRow("business") << 6 << "con_azienda"
                              << "Contratto_locazione_azienda.rtf" << contract << true;
    QTest::newRow("non-residential") << 7 << "con_diverso"
                                     << "Contratto_locazione_non_abitativo.rtf" << contract << true;
    QTest::newRow("tourist") << 8 << "con_turistico"
                             << "Contratto_locazione_uso_turistico.rtf" << contract << true;
    QTest::newRow("cellar") << 9 << "con_cantina"
                            << "Contratto_locazione_cantina_o_soffitta.rtf" << contract << true;
    QTest::newRow("storage") << 10 << "con_deposito"
                             << "Contratto_locazione_deposito_o_magazzino.rtf" << contract << true;
    QTest::newRow("garage") << 11 << "con_autorimessa"
                            << "Contratto_locazione_autorimessa_privata_box_o_posto_auto.rtf" << contract
                            << true;
    QTest::newRow("termination")
        << 12 << "con_risoluzione"
        << "Risoluzione_consensuale_contratto_locazione.rtf"
        << "Questa procedura esporterà la risoluzione consensuale del contratto di locazione" << true;
    QTest::newRow("handover") << 13 << "con_riconsegna"
                              << "Verbale_riconsegna_immobile_locato.rtf"
                              << "Questa procedura esporterà il verbale di riconsegna dell'immobile locato"
                              << true;
}

void TestContractTables::dispatch() {
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(QString, confirmStart);
    QFETCH(bool, hasDocument);
    QCOMPARE(dispatchTable().size(), 14);
    const Dispatch &d = dispatchTable().at(row);
    QCOMPARE(d.key, key);
    QCOMPARE(d.file, file);
    QVERIFY(d.confirm.startsWith(confirmStart));
    QVERIFY(
        d.confirm.endsWith(QStringLiteral(" in un documento in formato RTF.\r\n\r\nSi conferma la creazione "
                                          "del file?")));
    QVERIFY(d.done.endsWith(
        QStringLiteral(" è stato creato con successo.\r\n\r\nSi vuole aprire il documento?")));
    QCOMPARE(dispatchFor(key) == &d, hasDocument);
}

void TestContractTables::callerKeyIsTrimmedAndCaseSensitive() {
    QVERIFY(dispatchFor(u" con_riconsegna\t"));
    QCOMPARE(dispatchFor(u" con_riconsegna\t")->key, QStringLiteral("con_riconsegna"));
    QVERIFY(!dispatchFor(u"Con_riconsegna"));
    QVERIFY(!dispatchFor(u""));
    QVERIFY(!dispatchFor(u"riconsegna"));
}

void TestContractTables::kinds_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("documentImport");
    QTest::addColumn<QString>("use");
    QTest::addColumn<int>("options");
    QTest::newRow("tourist") << "con_turistico"
                             << "frmCon_Turistico"
                             << "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO TURISTICO" << 50 << true << ""
                             << 0;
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
    QCOMPARE(k->windowClass, QStringLiteral("T") + instance);
    QCOMPARE(QStringLiteral("con_") + k->menuKey, key);
    QCOMPARE(k->heading, heading);
    QCOMPARE(k->fields.size(), fields);
    QCOMPARE(k->documentImport, documentImport);
    QCOMPARE(k->options.size(), options);
    QStringList names;
    QString initialUse;
    for (const FieldDef &f : k->fields) {
        QVERIFY2(!names.contains(f.name), qPrintable(f.name));
        names.append(f.name);
        if (f.name == u"txtUtilizzo")
            initialUse = f.initial;
        else
            QVERIFY(f.initial.isEmpty());
    }
    QCOMPARE(initialUse, use);
    QCOMPARE(names.first(), QStringLiteral("txtLocatore01"));
    QCOMPARE(names.last(), QStringLiteral("txtData"));
    QCOMPARE(names.contains(QStringLiteral("txtDocumento")),
             key != u"con_risoluzione" && key != u"con_riconsegna");
    // A document reads only controls its window has: fields and the options' wording.
    for (const OptionDef &o : k->options)
        names.append(o.label);
    if (const Dispatch *d = dispatchFor(key)) {
        for (const QString &name : controlsRead(*d->segments))
            QVERIFY2(names.contains(name), qPrintable(name));
    }
}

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
    QTest::newRow("date closes the chain") << "con_turistico"
                                           << "txtData"
                                           << "txtLocatore01";
    QTest::newRow("place to date") << "con_riconsegna"
                                   << "txtLuogo"
                                   << "txtData";
}

void TestContractTables::returnOrder() {
    QFETCH(QString, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QList<FieldDef> &fields = findKind(key)->fields;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].name == from) {
            QCOMPARE(fields[(i + 1) % fields.size()].name, to);
            return;
        }
    }
    QFAIL("field not in the chain");
}

void TestContractTables::limitsAndUpperCase() {
    const QStringList upper{"txtProvLoc01", "txtProvDom",      "txtProvCon01",   "txtProvRes",
                            "txtProvImm",   "txtCodFiscLoc01", "txtCodFiscCon01"};
    const QStringList tenDates{"txtDataStipula", "txtDataReg", "txtInizioCon", "txtFineCon",
                               "txtDataRiconsegna"};
    for (const KindDef &k : Contracts::kinds()) {
        const bool registered = k.key == u"con_risoluzione" || k.key == u"con_riconsegna";
        for (const FieldDef &f : k.fields) {
            int limit = 0;
            if (f.name.startsWith(u"txtProv"))
                limit = 2;
            else if (f.name.startsWith(u"txtCodFisc"))
                limit = 16;
            else if (f.name == u"txtLuogo")
                limit = 50;
            else if (f.name == u"txtData" || (registered && tenDates.contains(f.name)))
                limit = 10;
            QVERIFY2(f.maxLength == limit, qPrintable(k.key + u' ' + f.name));
            QCOMPARE(f.upper, upper.contains(f.name));
            QCOMPARE(f.kind == FieldKind::Province, f.name.startsWith(u"txtProv"));
        }
    }
    QCOMPARE(provinces().size(), 112);
    QCOMPARE(provinces().first(), QStringLiteral("AG"));
    QCOMPARE(provinces().last(), QStringLiteral("VV"));
}

void TestContractTables::helpHasFourteenParagraphs() {
    const QStringList paragraphs = helpText().split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 14);
    for (int i = 0; i < paragraphs.size(); ++i)
        QCOMPARE(paragraphs[i].startsWith(QStringLiteral("• ")), i >= 1 && i <= 12);
    QCOMPARE(helpTitle(), QStringLiteral("Contratti di locazione."));
}

QTEST_APPLESS_MAIN(TestContractTables)
#include "tst_contracttables.moc"

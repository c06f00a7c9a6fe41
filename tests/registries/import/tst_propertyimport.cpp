/*
 * Checks which controls of a window are filled, and with what, when a property, landlord or tenant
 * record is imported into it. A fixture record goes through the rule table chosen by a key,
 * written() turns the resulting values into a map from control name to text, and that map is
 * compared with one picked from three hand-written dictionaries. The comparison runs both ways, so
 * a control left out and a control written in excess both fail. Further tests change single fields
 * of the fixture to cover empty parts, optional amounts and flags. No window is created: the tests
 * work on values alone.
 */
#include "propertyfixture.h"
#include "registries/import/personimport.h"
#include "registries/import/propertyimport.h"

#include <QMap>
#include <QTest>

using Expected = QMap<QString, QString>;
// Lets the map travel through addColumn and QFETCH. The macro takes a single argument, so it needs
// the alias: the comma in QMap<QString, QString> would split it in two.
Q_DECLARE_METATYPE(Expected)

namespace {

// A check box shows as "[x]" or "[ ]"; anything else is the control's text.
Expected written(const QList<Import::Value> &values) {
    // Flattens the values into a map, so the order in which a table writes its controls is not
    // tested.
    Expected out;
    for (const Import::Value &v : values) {
        // A table must not write the same control twice. The map would keep just the last value
        // and hide the clash, and Q_ASSERT reports it only in builds where assertions are enabled.
        Q_ASSERT(!out.contains(v.control));
        out.insert(v.control,
                   v.write == Import::Write::Check ? QString::fromLatin1(v.checked ? "[x]" : "[ ]") : v.text);
    }
    return out;
}

// The controls of `names` with their values from `dictionary`, `changes` taking precedence.
Expected pick(const QString &names, const Expected &dictionary, const Expected &changes = {}) {
    // Only controls listed in names reach the result; an entry of changes that is not listed there
    // is ignored. With kResidential, kContract and kJoinedDuration, for example, txtDurataCon
    // becomes "4 anni, dal 01/02/2024 al 31/01/2028," instead of "4 anni", and the other controls
    // keep the values of kContract.
    Expected out;
    // Skipping empty parts lets the name lists end in a blank, as kParties does, and be joined
    // without care for double blanks.
    for (const QString &name : names.split(u' ', Qt::SkipEmptyParts)) {
        // Stops on a misspelt control name, which would otherwise become an expected empty text.
        Q_ASSERT_X(dictionary.contains(name) || changes.contains(name), "pick", qPrintable(name));
        out.insert(name, changes.value(name, dictionary.value(name)));
    }
    return out;
}

// What the fixture property gives, control by control, in each family of windows.
const Expected kContract{
    {"txtLocatore01", "Rossi Mario"}, // surname first in contracts
    {"txtComuneLoc01", "Ferrara"},
    {"txtProvLoc01", "FE"},
    {"txtDataNascLoc01", "01/01/1960"},
    {"txtCodFiscLoc01", "RSSMRA60A01D548X"},
    {"txtComuneDom", "Modena"},
    {"txtProvDom", "MO"},
    {"txtViaDom", "Via Emilia 45"},
    {"txtCapLoc01", "41121"},
    {"txtConduttore01", "Bianchi Giulia"},
    {"txtComuneCon01", "Roma"},
    {"txtProvCon01", "RM"},
    {"txtDataNascCon01", "01/03/1985"},
    {"txtCodFiscCon01", "BNCGLI85C41H501Z"},
    {"txtComuneRes", "Firenze"},
    {"txtProvRes", "FI"},
    {"txtViaRes", "Via dei Servi 8"},
    {"txtCapCon01", "50122"},
    {"txtConviventi", "Marco Bianchi"},
    {"txtComuneImm", "Bologna"},
    {"txtProvImm", "BO"},
    {"txtViaImm", "Via Giuseppe Garibaldi 12/B"},
    {"txtCapImm", "40121"},
    {"txtScala", "A"},
    {"txtInterno", "7"},
    {"txtPiano", "2"},
    {"txtVani", "4"},
    {"txtAccessori", "Cantina e posto auto"},
    {"txtTabelle", "Tab. A 45,20"},
    {"txtCodComune", "A944"},
    {"txtSezUrb", "B"},
    {"txtFoglio", "123"},
    {"txtParticella", "456/9"},
    {"txtSubalterno", "12"},
    {"txtSuperficie", "95"},
    {"txtImpianti", "Impianto elettrico a norma"},
    {"txtCollaudo", "APE classe C"},
    {"txtDurataCon", "4 anni"},
    {"txtInizioCon", "01/02/2024"},
    {"txtFineCon", "31/01/2028"},
    {"txtDurataPro", "2 anni"},
    {"txtImpCanone", "9600,25"},
    {"txtImpRata", "800,75"},
    {"txtScadeRata", "5"},
    {"txtCriteri", "Accordo territoriale"},
    {"txtPagamento", "Bonifico bancario"},
    {"txtImpCauzione", "2400,10"},
    {"txtVisitaImm", "Su appuntamento"},
    {"txtStatoImm", "Ottimo stato"},
    {"txtPattuizioni", "Nessuna"},
    {"txtPartitaIvaLoc01", "01234567890"},
    {"txtUtilizzo", "Abitativo"},
    {"txtDataStipula", "15/01/2024"},
    {"txtUfficioTer", "Bologna 2"},
    {"txtDataReg", "20/01/2024"},
    {"txtCodContratto", "TQR24T000123000AB"},
};
// The residential contracts have the term and both dates in one control, trailing comma included.
// The others take kContract's plain "4 anni" and put the dates in txtInizioCon and txtFineCon.
const Expected kJoinedDuration{{"txtDurataCon", "4 anni, dal 01/02/2024 al 31/01/2028,"}};

// Letters need a dictionary of their own because the same control name can carry something else:
// txtComuneLoc01 is Modena here but Ferrara, the place of birth, in the other two, and
// txtLocatore01 has the names in the opposite order from contracts.
const Expected kLetter{
    {"txtLocatore01", "Mario Rossi"}, // given name first in letters
    {"txtViaDom", "Via Emilia 45"},
    {"txtCapLoc01", "41121"},
    {"txtComuneDom", "Modena"},
    {"txtProvDom", "MO"},
    {"txtTelCasaLoc01", "059 111111"},
    {"txtTelUffLoc01", "059 222222"},
    {"txtTelCelLoc01", "333 1234567"},
    {"txtConduttore01", "Giulia Bianchi"},
    {"txtViaRes", "Via dei Servi 8"},
    {"txtCapCon01", "50122"},
    {"txtComuneRes", "Firenze"},
    {"txtProvRes", "FI"},
    {"txtCodContratto", "TQR24T000123000AB"},
    {"txtDataStipula", "15/01/2024"},
    {"txtUfficioTer", "Bologna 2"},
    {"txtDataReg", "20/01/2024"},
    {"txtNomeLoc01", "Mario Rossi"},
    {"txtLuogoNascLoc01", "Ferrara"},
    {"txtDataNascLoc01", "01/01/1960"},
    {"txtCodFiscLoc01", "RSSMRA60A01D548X"},
    {"txtComuneLoc01", "Modena"}, // the declarant's residence is the tax domicile
    {"txtProvLoc01", "MO"},
    {"txtCapLocatore01", "41121"},
    {"txtViaLoc01", "Via Emilia 45"},
    {"txtUtilizzo", "Abitativo"},
    {"txtComune01", "Bologna"},
    {"txtProv01", "BO"},
    {"txtCap01", "40121"},
    {"txtScala01", "A"},
    {"txtInterno01", "7"},
    {"txtPiano01", "2"},
    {"txtIndirizzo01", "Via Giuseppe Garibaldi 12/B"},
    {"txtVani", "4"},
    {"txtComuneCon01", "Roma"},
    {"txtDataNascCon01", "01/03/1985"},
    {"txtCodFiscCon01", "BNCGLI85C41H501Z"},
    {"txtImpRata", "800,75"},
};

// One entry serves each window that has a control of that name. Where windows disagree, the row
// has to pass a change to pick(), as the F24 does for txtImporto01. Amounts are split here into
// units and cents, such as 800 and 75 in txtImpRata and txtCentRata, while contracts and letters
// expect "800,75" in txtImpRata alone.
const Expected kOthers{
    // landlord and tenant cards
    {"txtCognomeLoc01", "Rossi"},
    {"txtNomeLoc01", "Mario"},
    {"txtSessoLoc01", "M"},
    {"txtCodFiscLoc01", "RSSMRA60A01D548X"},
    {"txtComuneLoc01", "Ferrara"},
    {"txtProvLoc01", "FE"},
    {"txtDataNascLoc01", "01/01/1960"},
    {"txtComuneDom", "Modena"},
    {"txtProvDom", "MO"},
    {"txtViaDom", "Via Emilia 45"},
    {"txtCapLoc01", "41121"},
    {"txtPartitaIvaLoc01", "01234567890"},
    {"txtTelCasaLoc01", "059 111111"},
    {"txtTelUffLoc01", "059 222222"},
    {"txtTelCelLoc01", "333 1234567"},
    {"txtFaxLoc01", "059 333333"},
    {"txtEmailLoc01", "mario.rossi@example.it"},
    {"txtComproprietari", "Anna Rossi"},
    {"txtCognomeRap", "Verdi"},
    {"txtNomeRap", "Luca"},
    {"txtCodFiscRap", "VRDLCU70B02F257Y"},
    {"txtCodCarica", "1"},
    {"txtAgenzia", "Casa Facile"},
    {"txtRecapitoAge", "051 444444"},
    {"txtContattoAge", "Paola Neri"},
    {"txtClausoleAge", "Provvigione 3%"},
    {"txtImmobili", "Appartamento trilocale con terrazzo"},
    {"txtCognomeCon01", "Bianchi"},
    {"txtNomeCon01", "Giulia"},
    {"txtSessoCon01", "F"},
    {"txtCodFiscCon01", "BNCGLI85C41H501Z"},
    {"txtComuneCon01", "Roma"},
    {"txtProvCon01", "RM"},
    {"txtDataNascCon01", "01/03/1985"},
    {"txtComuneRes", "Firenze"},
    {"txtProvRes", "FI"},
    {"txtViaRes", "Via dei Servi 8"},
    {"txtRecapitoCon", "Cellulare"},
    {"txtCapCon01", "50122"},
    {"txtPartitaIvaCon01", "09876543210"},
    {"txtTelCasaCon01", "055 555555"},
    {"txtTelUffCon01", "055 666666"},
    {"txtTelCelCon01", "347 7654321"},
    {"txtFaxCon01", "055 777777"},
    {"txtEmailCon01", "giulia.bianchi@example.it"},
    {"txtImmobile", "Appartamento trilocale con terrazzo"},
    {"txtCodContratto", "TQR24T000123000AB"},
    {"txtConviventi", "Marco Bianchi"},
    {"txtCriteri", "Accordo territoriale"},
    {"txtPagamento", "Bonifico bancario"},
    {"txtStatoImm", "Ottimo stato"},
    {"txtVisitaImm", "Su appuntamento"},
    {"txtPattuizioni", "Nessuna"},
    {"txtLocatore", "Rossi Mario"},
    {"txtImpRata", "800"},
    {"txtCentRata", "75"},
    // receipts and notices
    {"txtUfficioTer", "Bologna 2"},
    {"txtDataStipula", "15/01/2024"},
    {"txtDataReg", "20/01/2024"},
    {"txtDurataCon", "4 anni"},
    {"txtCausale01", "Rata canone di locazione mensile"},
    {"txtImporto01", "800,75"},
    // invoices
    {"memVeicolo", "Via Giuseppe Garibaldi 12/B - Bologna BO"},
    {"memMarca", "TQR24T000123000AB"},
    {"memColore", "15/01/2024"},
    {"memImmatricolazione", "9600,25"},
    {"memAlimentazione", "01/02/2024"},
    {"memTarga", "31/01/2028"},
    {"txtCliente", "Bianchi Giulia"},
    {"txtViaCliente", "Via dei Servi 8"},
    {"txtCapCliente", "50122"},
    {"txtCittaCliente", "Firenze"},
    {"txtProvCliente", "FI"},
    {"txtIvaCliente", "09876543210"},
    {"txtCodFiscCliente", "BNCGLI85C41H501Z"},
    {"txtDesc01", "Rata canone di locazione mensile"},
    {"txtPrezzo01", "800,75"},
    // F24: the landlord pays, the tenant is co-obligor
    {"txtCognomeCont", "Rossi"},
    {"txtNomeCont", "Mario"},
    {"txtSesso", "M"},
    {"txtCodFiscCont", "RSSMRA60A01D548X"},
    {"txtComuneNasc", "Ferrara"},
    {"txtProvNasc", "FE"},
    {"txtDataNasc", "01/01/1960"},
    {"txtCodFiscCoob", "BNCGLI85C41H501Z"},
    {"txtElementi01", "TQR24T000123000AB"},
    // RLI
    {"txtVia01", "Via"},
    {"txtIndirizzo01", "Giuseppe Garibaldi"},
    {"txtCivico01", "12/B"},
    {"txtComune01", "Bologna"},
    {"txtProv01", "BO"},
    {"txtPert01", "I"},
    {"txtCodComune01", "A944"},
    {"txtTU01", "U"},
    {"txtIP01", "P"},
    {"txtSezUrb01", "B"},
    {"txtFoglio01", "123"},
    {"txtParticellaA01", "456"},
    {"txtParticellaB01", "9"},
    {"txtSubalterno01", "12"},
    {"txtCategoria01", "A/2"},
    {"txtImpRend01", "1032"},
    {"txtCentRend01", "91"},
    {"txtCodFiscContr", "RSSMRA60A01D548X"},
    {"txtCodFiscSecca01", "RSSMRA60A01D548X"},
    {"txtImpPoss01", "66"},
    {"txtCentPoss01", "67"},
    {"txtCognomeRic", "Rossi"},
    {"txtNomeRic", "Mario"},
    {"txtCodFiscRic", "RSSMRA60A01D548X"},
    {"txtTipoContratto", "L1"},
    {"txtImpCanone", "9600"},
    {"txtCentCanone", "25"},
    {"txtCodUff", "TQR"},
    {"txtAnnoAdemp", "2024"},
    {"txtSerieAdemp", "3T"},
    {"txtNumAdemp", "000123"},
    {"txtSottonumAdemp", "001"},
    {"txtNumPagine", "11"},
    {"txtNumCopie", "8"},
    {"txtEsenzioni", "E1"},
    {"txtDurataDAL", "01/02/2024"},
    {"txtDurataAL", "31/01/2028"},
    {"txtImpRegistro", "192"},
    {"txtCentRegistro", "50"},
    {"txtInventari", "5"},
    {"txtQuietanze", "6"},
    {"txtMappe", "13"},
    {"chkAccatasta01", "[ ]"},
    {"chkCedSi01", "[x]"},
    {"chkCedNo01", "[ ]"},
    {"chkSospensiva", "[x]"}, // chkContrIva: the stored flag is empty, so it is left alone
    // scheduler
    {"txtConducente", "Bianchi Giulia"},
    {"txtCodFisc", "BNCGLI85C41H501Z"},
    {"txtRecapito", "Cellulare"},
    {"txtVeicolo", "Appartamento trilocale con terrazzo"},
    {"txtMarca", "Bologna"},
    {"txtModello", "Via Giuseppe Garibaldi 12/B"},
    {"txtColore", "01/02/2024"},
    {"txtAlimentazione", "31/01/2028"},
    {"txtTarga", "TQR24T000123000AB"},
    {"txtManutenzione", "Rossi Mario"},
};

// The parties of every contract but the handover report, in table order.
const QString kParties =
    "txtLocatore01 txtComuneLoc01 txtProvLoc01 txtDataNascLoc01 txtCodFiscLoc01 txtComuneDom "
    "txtProvDom txtViaDom txtCapLoc01 txtConduttore01 txtComuneCon01 txtProvCon01 "
    "txtDataNascCon01 txtCodFiscCon01 txtComuneRes txtProvRes txtViaRes txtCapCon01 ";
// Built from kParties during static initialisation, which follows the order of definition within a
// file, so kParties has to stay above it. There is no txtInizioCon or txtFineCon in the list
// because the dates are part of txtDurataCon.
const QString kResidential =
    kParties +
    "txtConviventi txtComuneImm txtProvImm txtViaImm txtCapImm txtScala txtInterno txtPiano txtVani "
    "txtAccessori txtTabelle txtCodComune txtSezUrb txtFoglio txtParticella txtSubalterno txtSuperficie "
    "txtImpianti txtCollaudo txtDurataCon txtDurataPro txtImpCanone txtImpRata txtScadeRata txtCriteri "
    "txtPagamento txtImpCauzione txtVisitaImm txtStatoImm txtPattuizioni";
// Ends in a blank because further names are appended directly; without it the last name would fuse
// with the next and pick() would stop on an unknown control.
const QString kPremisesAndSplitTerm =
    "txtComuneImm txtProvImm txtViaImm txtCapImm txtScala txtInterno txtPiano "
    "txtVani txtAccessori txtTabelle txtCodComune txtSezUrb txtFoglio "
    "txtParticella txtSubalterno txtSuperficie txtImpianti txtCollaudo "
    "txtDurataCon txtInizioCon txtFineCon ";
// Has no blank at its end, unlike kDeclarationHead, so a row that extends it must begin its own
// part with one, as the "cedolare" row does.
const QString kNoticeLetter =
    "txtLocatore01 txtViaDom txtCapLoc01 txtComuneDom txtTelCasaLoc01 txtTelUffLoc01 "
    "txtTelCelLoc01 txtConduttore01 txtViaRes txtCapCon01 txtComuneRes txtCodContratto "
    "txtDataStipula txtUfficioTer txtDataReg txtProvDom txtProvRes";
// Gives the landlord twice, in the sender's block (txtLocatore01, txtViaDom and so on) and as the
// person declaring (txtNomeLoc01, txtViaLoc01 and so on). Both take name and address from the same
// data, so the expected values repeat.
const QString kDeclarationHead =
    "txtLocatore01 txtViaDom txtCapLoc01 txtComuneDom txtTelCasaLoc01 txtTelUffLoc01 "
    "txtTelCelLoc01 txtNomeLoc01 txtLuogoNascLoc01 txtDataNascLoc01 txtCodFiscLoc01 "
    "txtComuneLoc01 txtCapLocatore01 txtViaLoc01 txtProvDom txtProvLoc01 ";

} // namespace

class TestPropertyImport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its data function by the _data suffix and runs the test once for
    // each row, so the two names must be changed together.
    void everyKey_data();
    void everyKey();
    void keysAreExactAndKnown();
    void patternsNameRealFields();
    void conditionalAmounts_data();
    void conditionalAmounts();
    void emptyRunsAreJoined();
    void flags_data();
    void flags();
    void personTables();
};

// Adds one row per import key: the key, the window it belongs to and the full set of controls it
// writes. The lists are complete on purpose of the test: everyKey() also fails on a control that
// is written but not listed, so a new rule needs its control added here.
void TestPropertyImport::everyKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<Expected>("expected");

    // The property card loads the whole record, with its position.
    Expected card;
    const QHash<QString, QString> values = Fixture::propertyValues();
    // The card's expectation is generated from the record's own field list instead of being typed
    // out. Since a generated map could be wrong as a whole, the size and the three fixed values
    // checked below pin it down.
    for (const RegistryField &f : PropertyRecord::kFields) {
        const QString v = values.value(toQString(f.name));
        // A flag counts only when it holds exactly "Sì" or "No"; with other content its check box
        // is left out of the map, which means the import must not touch it. Fields of other kinds
        // are expected even when empty.
        if (f.kind != FieldKind::Flag)
            card.insert(controlName(f), v);
        else if (v == QStringLiteral("Sì") || v == QStringLiteral("No"))
            card.insert(controlName(f), v == QStringLiteral("Sì") ? "[x]" : "[ ]");
    }
    // Matches the position 7 that everyKey() passes to PropertyImport::values.
    card.insert("lblPosizione", "7");
    // The final 1 is lblPosizione, which is not a record field. A new field that yields a control
    // changes the sum, and the failing check then leaves this function before the rows are added.
    QCOMPARE(card.size(), 119 + 4 + 6 + 1);
    QCOMPARE(card.value("txtImmobile"), QStringLiteral("Appartamento trilocale con terrazzo"));
    QCOMPARE(card.value("chkCedSi01"), QStringLiteral("[x]"));
    QCOMPARE(card.value("lblDesc02"), QStringLiteral("Planimetria"));
    QTest::newRow("immobili") << "immobili"
                              << "frmImmobili" << card;

    QTest::newRow("locatori")
        << "locatori"
        << "frmLocatori"
        << pick("txtCognomeLoc01 txtNomeLoc01 txtSessoLoc01 txtCodFiscLoc01 txtComuneLoc01 "
                "txtProvLoc01 txtDataNascLoc01 txtComuneDom txtProvDom txtViaDom txtCapLoc01 "
                "txtPartitaIvaLoc01 txtTelCasaLoc01 txtTelUffLoc01 txtTelCelLoc01 txtFaxLoc01 "
                "txtEmailLoc01 txtComproprietari txtCognomeRap txtNomeRap txtCodFiscRap "
                "txtCodCarica txtAgenzia txtRecapitoAge txtContattoAge txtClausoleAge "
                "txtImmobili",
                kOthers);
    // The instalment is spread over two controls here, 800 in txtImpRata and 75 in txtCentRata,
    // and the landlord appears as one name, "Rossi Mario", in txtLocatore.
    QTest::newRow("conduttori")
        << "conduttori"
        << "frmConduttori"
        << pick("txtCognomeCon01 txtNomeCon01 txtSessoCon01 txtCodFiscCon01 txtComuneCon01 "
                "txtProvCon01 txtDataNascCon01 txtComuneRes txtProvRes txtViaRes "
                "txtRecapitoCon txtCapCon01 txtPartitaIvaCon01 txtTelCasaCon01 "
                "txtTelUffCon01 txtTelCelCon01 txtFaxCon01 txtEmailCon01 txtImmobile "
                "txtCodContratto txtConviventi txtCriteri txtPagamento txtStatoImm "
                "txtVisitaImm txtPattuizioni txtLocatore txtImpRata txtCentRata",
                kOthers);
    // Receipts and notices take the same controls, so one list serves both rows and a difference
    // between the two tables fails one of them.
    const QString receipt =
        "txtUfficioTer txtDataStipula txtDataReg txtCodContratto txtDurataCon txtCognomeLoc01 "
        "txtNomeLoc01 txtCodFiscLoc01 txtCognomeCon01 txtNomeCon01 txtCodFiscCon01 txtImmobile "
        "txtCausale01 txtImporto01";
    QTest::newRow("ricevute") << "ricevute"
                              << "frmRicevute" << pick(receipt, kOthers);
    QTest::newRow("avvisi") << "avvisi"
                            << "frmAvvisi" << pick(receipt, kOthers);
    // The names of the mem controls do not tell what they receive: memTarga gets the end of the
    // lease, 31/01/2028, and memColore the signing date. The scheduler's similar names follow
    // another scheme, with txtTarga taking the contract code, so entries cannot be carried over
    // from one window to the other.
    QTest::newRow("fatture")
        << "fatture"
        << "frmFatture"
        << pick("memVeicolo memMarca memColore memImmatricolazione memAlimentazione memTarga "
                "txtCliente txtViaCliente txtCapCliente txtCittaCliente txtIvaCliente "
                "txtCodFiscCliente txtDesc01 txtPrezzo01 txtProvCliente",
                kOthers);
    // This form wants in pieces what other windows show joined: the parcel 456/9 goes to
    // txtParticellaA01 and txtParticellaB01, and "Via Giuseppe Garibaldi 12/B" to kind of street,
    // name and number. The list has no chkContrIva, so writing that box would fail the row.
    QTest::newRow("rli")
        << "rli"
        << "frmModello_RLI"
        << pick("txtVia01 txtIndirizzo01 txtCivico01 txtComune01 txtProv01 txtPert01 "
                "txtCodComune01 txtTU01 txtIP01 txtSezUrb01 txtFoglio01 txtParticellaA01 "
                "txtParticellaB01 txtSubalterno01 txtCategoria01 txtImpRend01 txtCentRend01 "
                "txtCognomeLoc01 txtNomeLoc01 txtSessoLoc01 txtCodFiscLoc01 txtCodFiscContr "
                "txtCodFiscSecca01 txtComuneLoc01 txtProvLoc01 txtDataNascLoc01 txtImpPoss01 "
                "txtCentPoss01 txtCognomeRic txtNomeRic txtCodFiscRic txtCognomeRap txtNomeRap "
                "txtCodFiscRap txtCodCarica txtCognomeCon01 txtNomeCon01 txtSessoCon01 "
                "txtCodFiscCon01 txtComuneCon01 txtProvCon01 txtDataNascCon01 txtUfficioTer "
                "txtTipoContratto txtDataStipula txtImpCanone txtCentCanone txtCodContratto "
                "txtCodUff txtAnnoAdemp txtSerieAdemp txtNumAdemp txtSottonumAdemp txtNumPagine "
                "txtNumCopie txtEsenzioni txtDurataDAL txtDurataAL txtImpRegistro txtCentRegistro "
                "txtInventari txtQuietanze txtMappe chkAccatasta01 chkCedSi01 chkCedNo01 "
                "chkSospensiva",
                kOthers);
    // In kOthers txtImporto01 is the receipt's instalment of 800,75. Here the same control takes
    // the registration tax, 192 units and 50 cents, so the row overrides it with "192,50".
    QTest::newRow("f24")
        << "f24"
        << "frmModello_F24_Elide"
        << pick("txtCognomeCont txtNomeCont txtSesso txtCodFiscCont txtComuneNasc txtProvNasc "
                "txtDataNasc txtComuneDom txtProvDom txtViaDom txtCodFiscCoob txtElementi01 "
                "txtImporto01",
                kOthers, {{"txtImporto01", "192,50"}});
    QTest::newRow("scadenzario") << "scadenzario"
                                 << "frmScadenzario"
                                 << pick(
                                        "txtConducente txtCodFisc txtRecapito txtVeicolo txtMarca txtModello "
                                        "txtColore txtAlimentazione txtTarga txtManutenzione",
                                        kOthers);

    // Three contracts share one list and the joined duration, so a rule changed for just one of
    // them shows up as a failure of its row alone.
    QTest::newRow("con_abitativo") << "con_abitativo"
                                   << "frmCon_Abitativo" << pick(kResidential, kContract, kJoinedDuration);
    QTest::newRow("con_concordato") << "con_concordato"
                                    << "frmCon_Concordato" << pick(kResidential, kContract, kJoinedDuration);
    QTest::newRow("con_cedolare") << "con_cedolare"
                                  << "frmCon_Cedolare" << pick(kResidential, kContract, kJoinedDuration);
    // The transitory lease's own list of written controls.
    QTest::newRow("con_transitorio")
        << "con_transitorio"
        << "frmCon_Transitorio"
        << pick("txtLocatore01 txtComuneLoc01 txtDataNascLoc01 txtCodFiscLoc01 txtComuneDom txtViaDom "
                "txtCapLoc01 "
                "txtConduttore01 txtComuneCon01 txtDataNascCon01 txtCodFiscCon01 txtComuneRes txtViaRes "
                "txtCapCon01 txtConviventi txtComuneImm txtViaImm txtCapImm txtScala txtInterno txtPiano "
                "txtVani "
                "txtAccessori txtTabelle txtCodComune txtSezUrb txtFoglio txtParticella txtSubalterno "
                "txtSuperficie txtImpianti txtCollaudo txtDurataCon txtInizioCon txtFineCon txtImpCanone "
                "txtImpRata txtScadeRata txtCriteri txtPagamento txtImpCauzione txtVisitaImm txtStatoImm "
                "txtPattuizioni txtProvLoc01 txtProvDom txtProvCon01 txtProvRes txtProvImm",
                kContract);
    // This contract has no money in it: rent, instalment, payment and deposit controls are absent,
    // and a rule that wrote one of them would fail the row.
    QTest::newRow("con_comodato") << "con_comodato"
                                  << "frmCon_Comodato"
                                  << pick(kParties + "txtConviventi " + kPremisesAndSplitTerm +
                                              "txtVisitaImm txtStatoImm txtPattuizioni",
                                          kContract);
    // Differs from the residential list in leaving out txtConviventi and in having the start and
    // end of the lease in controls of their own.
    QTest::newRow("con_studenti") << "con_studenti"
                                  << "frmCon_Studenti"
                                  << pick(kParties + kPremisesAndSplitTerm +
                                              "txtImpCanone txtImpRata txtScadeRata txtCriteri txtPagamento "
                                              "txtImpCauzione txtVisitaImm txtStatoImm txtPattuizioni",
                                          kContract);
    // The premises are spelled out instead of taken from kPremisesAndSplitTerm, because staircase,
    // flat number, floor, rooms, accessories and tables are not written here. The landlord's VAT
    // number, in txtPartitaIvaLoc01, is added.
    QTest::newRow("con_azienda")
        << "con_azienda"
        << "frmCon_Azienda"
        << pick(kParties + "txtComuneImm txtProvImm txtViaImm txtCapImm txtCodComune txtSezUrb "
                           "txtFoglio txtParticella txtSubalterno txtSuperficie txtImpianti "
                           "txtCollaudo txtDurataCon txtInizioCon txtFineCon txtImpCanone "
                           "txtImpRata txtScadeRata txtCriteri txtPagamento txtImpCauzione "
                           "txtVisitaImm txtStatoImm txtPattuizioni txtPartitaIvaLoc01",
                kContract);
    // Shared by the four contracts below. It adds txtUtilizzo and leaves out txtVisitaImm, which
    // most neighbouring lists contain.
    const QString otherUse = kParties + kPremisesAndSplitTerm +
                             "txtImpCanone txtImpRata txtScadeRata txtCriteri txtPagamento txtImpCauzione "
                             "txtStatoImm txtPattuizioni txtUtilizzo";
    QTest::newRow("con_diverso") << "con_diverso"
                                 << "frmCon_Diverso" << pick(otherUse, kContract);
    QTest::newRow("con_cantina") << "con_cantina"
                                 << "frmCon_Cantina" << pick(otherUse, kContract);
    QTest::newRow("con_deposito") << "con_deposito"
                                  << "frmCon_Deposito" << pick(otherUse, kContract);
    QTest::newRow("con_autorimessa") << "con_autorimessa"
                                     << "frmCon_Autorimessa" << pick(otherUse, kContract);
    // Takes the rent and the deposit but not the instalment, its due day or the criteria, so
    // txtImpRata, txtScadeRata and txtCriteri must stay untouched.
    QTest::newRow("con_turistico") << "con_turistico"
                                   << "frmCon_Turistico"
                                   << pick(kParties + "txtConviventi " + kPremisesAndSplitTerm +
                                               "txtImpCanone txtPagamento txtImpCauzione txtVisitaImm "
                                               "txtStatoImm txtPattuizioni",
                                           kContract);
    // Ends without a blank, so the row that adds the deposit starts its part with one. Unlike the
    // leases above, these two documents refer to a contract already registered and therefore take
    // its signing date, office, registration date and code.
    const QString termination =
        kParties + "txtComuneImm txtProvImm txtViaImm txtCapImm txtScala txtInterno txtPiano txtVani "
                   "txtCodComune txtSezUrb txtFoglio txtParticella txtSubalterno txtSuperficie "
                   "txtDurataCon txtInizioCon txtFineCon txtImpCanone txtDataStipula txtUfficioTer "
                   "txtDataReg txtCodContratto";
    QTest::newRow("con_risoluzione") << "con_risoluzione"
                                     << "frmCon_Risoluzione" << pick(termination, kContract);
    QTest::newRow("con_riconsegna") << "con_riconsegna"
                                    << "frmCon_Riconsegna"
                                    << pick(termination + " txtImpCauzione", kContract);

    // This is the letter, not the contract of the key "con_cedolare". It is the plain notice
    // letter plus the instalment, joined as "800,75".
    QTest::newRow("cedolare") << "cedolare"
                              << "frmCedolare" << pick(kNoticeLetter + " txtImpRata", kLetter);
    // These eleven letters differ in key and window but fill the same controls, so their rows are
    // generated in a loop. A letter that gains a control of its own has to leave this table and
    // get a separate row.
    const std::pair<const char *, const char *> notices[] = {
        {"pattuito", "frmPattuito"},         {"istat", "frmIstat"},
        {"riparazioni", "frmRiparazioni"},   {"visita", "frmVisita"},
        {"sfratto", "frmSfratto"},           {"abitativo", "frmAbitativo"},
        {"nonabitativo", "frmNonAbitativo"}, {"diniego", "frmDiniego"},
        {"disdetta", "frmDisdetta"},         {"fumi", "frmFumi"},
        {"prelazione", "frmPrelazione"},
    };
    for (const auto &[key, window] : notices)
        QTest::newRow(key) << key << window << pick(kNoticeLetter, kLetter);
    // The only declaration with the tenant's residence as well as the birth data. The tenant's
    // province of birth is not among the controls, though the landlord's province is.
    QTest::newRow("locazione")
        << "locazione"
        << "frmLocazione"
        << pick(kDeclarationHead + "txtComune01 txtCap01 txtScala01 txtInterno01 txtPiano01 txtIndirizzo01 "
                                   "txtVani txtConduttore01 txtComuneCon01 txtDataNascCon01 "
                                   "txtCodFiscCon01 txtComuneRes txtCapCon01 txtViaRes txtUtilizzo "
                                   "txtProv01 txtProvRes",
                kLetter);
    // Describes the premises but names no tenant, so writing txtConduttore01 here would fail the
    // row.
    QTest::newRow("difetti")
        << "difetti"
        << "frmDifetti"
        << pick(kDeclarationHead + "txtComune01 txtCap01 txtScala01 txtInterno01 txtPiano01 txtIndirizzo01 "
                                   "txtVani txtUtilizzo txtProv01",
                kLetter);
    // Names the tenant and the registered contract, without the tenant's residence and without
    // txtVani.
    QTest::newRow("nonlocazione")
        << "nonlocazione"
        << "frmNonLocazione"
        << pick(kDeclarationHead + "txtComune01 txtCap01 txtIndirizzo01 txtScala01 txtInterno01 "
                                   "txtPiano01 txtUfficioTer txtDataReg txtDataStipula txtConduttore01 "
                                   "txtComuneCon01 txtDataNascCon01 txtCodFiscCon01 txtCodContratto "
                                   "txtUtilizzo txtProv01",
                kLetter);
    QTest::newRow("esposto")
        << "esposto"
        << "frmEsposto"
        << pick(kDeclarationHead + "txtComune01 txtCap01 txtIndirizzo01 txtScala01 txtInterno01 txtPiano01 "
                                   "txtUtilizzo txtProv01",
                kLetter);
    // Takes just the street of the premises; municipality, postcode and floor are left alone.
    QTest::newRow("certificato") << "certificato"
                                 << "frmCertificato" << pick(kDeclarationHead + "txtIndirizzo01", kLetter);
}

// Runs one key through its table and compares both ways. The window name is checked as well, since
// a table could hold the right rules and still be bound to another window.
void TestPropertyImport::everyKey() {
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(Expected, expected);

    // Comes back null for an unknown key, so it is checked before table->window is read.
    const Import::Table *table = PropertyImport::table(key);
    QVERIFY(table);
    QCOMPARE(table->window, window);
    const Expected actual = written(PropertyImport::values(key, Fixture::property(), 7));
    // Looks for each expected control and then its value. Testing for presence first matters
    // because value() gives an empty text for an absent key, which would pass where an empty text
    // is expected.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        QVERIFY2(actual.contains(it.key()), qPrintable("not written: " + it.key()));
        QCOMPARE(actual.value(it.key()), it.value());
    }
    // Catches the opposite case: a control written without being expected would replace text that
    // the import should leave in the window.
    for (auto it = actual.constBegin(); it != actual.constEnd(); ++it)
        QVERIFY2(expected.contains(it.key()), qPrintable("written but not in the table: " + it.key()));
}

void TestPropertyImport::keysAreExactAndKnown() {
    // Nine windows that are neither contracts nor letters, fourteen "con_" keys and seventeen
    // letters and declarations make 40, the number of rows in everyKey_data. A key added without a
    // row there fails on this count.
    QCOMPARE(PropertyImport::keys().size(), 9 + 14 + 17);
    // Lookup is exact: a capital letter, a trailing blank or an empty key gives no table and an
    // empty list of values, not the nearest match.
    for (const char *key : {"Immobili", "immobili ", "", "con_Abitativo", "Scadenzario", "lettera"}) {
        QVERIFY2(!PropertyImport::table(QString::fromLatin1(key)), key);
        QVERIFY(PropertyImport::values(QString::fromLatin1(key), Fixture::property(), 1).isEmpty());
    }
}

void TestPropertyImport::patternsNameRealFields() {
    // Goes over the rules themselves and not their results, so a wrong field name is caught even
    // where the fixture data would hide it.
    for (const QString &key : PropertyImport::keys()) {
        for (const Import::Rule &rule : PropertyImport::table(key)->rules) {
            const QStringList fields = Import::patternFields(rule.pattern);
            // A rule must draw on at least one record field; a pattern of fixed text alone fails
            // here.
            QVERIFY2(!fields.isEmpty(), qPrintable(key + ": " + rule.control));
            for (const QString &f : fields) {
                // Kept in a named variable because the string_view below only points into it; a
                // temporary would be gone before the failure message or a later use.
                const QByteArray name = f.toUtf8();
                QVERIFY2(fieldIndex(PropertyRecord::kLayout,
                                    std::string_view(name.constData(), size_t(name.size()))) >= 0,
                         qPrintable(key + ": " + f));
            }
        }
    }
}

// An amount written only when its parts are there keeps the control's text otherwise;
// elsewhere the amount is always written, "," alone for an empty one.
void TestPropertyImport::conditionalAmounts_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Expected>("changes");
    QTest::addColumn<QString>("expected"); // "-" when not written

    // Two partly empty instalments: the first keeps the units, 800, and drops the cents, the
    // second drops both.
    const Expected noCents{{"instalmentCents", ""}};
    const Expected noInstalment{{"instalmentUnits", ""}, {"instalmentCents", ""}};
    // The receipt needs both halves. Without the cents the amount is not written at all, so "800,"
    // never reaches the control, and the next row shows the same for the units.
    QTest::newRow("receipt, cents missing") << "ricevute"
                                            << "txtImporto01" << noCents << "-";
    QTest::newRow("notice, units missing") << "avvisi"
                                           << "txtImporto01" << Expected{{"instalmentUnits", ""}} << "-";
    QTest::newRow("invoice price, cents missing") << "fatture"
                                                  << "txtPrezzo01" << noCents << "-";
    // The condition belongs to the single control: the price is skipped while the description
    // beside it is still written.
    QTest::newRow("invoice description still written")
        << "fatture"
        << "txtDesc01" << noCents << "Rata canone di locazione mensile";
    // Here only the units decide. Without cents the rent is written as "9600,", and without units,
    // in the next row, it is not written.
    QTest::newRow("invoice rent, cents missing")
        << "fatture"
        << "memImmatricolazione" << Expected{{"annualRentCents", ""}} << "9600,";
    QTest::newRow("invoice rent, units missing")
        << "fatture"
        << "memImmatricolazione" << Expected{{"annualRentUnits", ""}} << "-";
    QTest::newRow("F24, no registration tax")
        << "f24"
        << "txtImporto01" << Expected{{"registrationTaxUnits", ""}, {"registrationTaxCents", ""}} << "-";
    // An empty expected text is not the same as "-": the control is written and so cleared,
    // because the cents are an ordinary field on this card.
    QTest::newRow("tenant card, cents missing") << "conduttori"
                                                << "txtCentRata" << noCents << "";
    QTest::newRow("tenant card, units kept") << "conduttori"
                                             << "txtImpRata" << noCents << "800";
    // No condition applies in the letter, so the comma stays whatever is empty: "800," without
    // cents and "," with neither part.
    QTest::newRow("flat-tax letter, cents missing") << "cedolare"
                                                    << "txtImpRata" << noCents << "800,";
    QTest::newRow("flat-tax letter, no instalment") << "cedolare"
                                                    << "txtImpRata" << noInstalment << ",";
    QTest::newRow("contract, no rent")
        << "con_abitativo"
        << "txtImpCanone" << Expected{{"annualRentUnits", ""}, {"annualRentCents", ""}} << ",";
    QTest::newRow("contract, no instalment") << "con_abitativo"
                                             << "txtImpRata" << noInstalment << ",";
    QTest::newRow("contract, no deposit")
        << "con_abitativo"
        << "txtImpCauzione" << Expected{{"depositUnits", ""}, {"depositCents", ""}} << ",";
}

void TestPropertyImport::conditionalAmounts() {
    QFETCH(QString, key);
    QFETCH(QString, control);
    QFETCH(Expected, changes);
    QFETCH(QString, expected);
    // Copies the changes into the QHash that Fixture::property is given; the fields not named in
    // it keep the fixture's values.
    QHash<QString, QString> c;
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        c.insert(it.key(), it.value());
    const Expected actual = written(PropertyImport::values(key, Fixture::property(c), 1));
    // For "-" the control must be absent. Otherwise the default "(not written)" makes an absent
    // control differ from an expected empty text, which value() alone would not do.
    if (expected == QLatin1String("-"))
        QVERIFY(!actual.contains(control));
    else
        QCOMPARE(actual.value(control, "(not written)"), expected);
}

// Joined texts keep their separators when the parts are empty. The expected strings therefore
// contain stray blanks, commas and slashes, and trimming them in the import would break these
// checks.
void TestPropertyImport::emptyRunsAreJoined() {
    const RecordBuffer sparse = Fixture::property({{"tenantGivenName", ""},
                                                   {"tenantSurname", ""},
                                                   {"tenantTaxCode", ""},
                                                   {"parcelSuffix", ""},
                                                   {"leaseTerm", ""},
                                                   {"leaseStart", ""},
                                                   {"leaseEnd", ""},
                                                   {"landlordGivenName", ""}});
    const Expected contract = written(PropertyImport::values("con_abitativo", sparse, 1));
    QCOMPARE(contract.value("txtParticella"), QStringLiteral("456/"));
    // With term, start and end all empty, "4 anni, dal 01/02/2024 al 31/01/2028," shrinks to its
    // fixed parts, with two blanks where the start date stood.
    QCOMPARE(contract.value("txtDurataCon"), QStringLiteral(", dal  al ,"));
    QCOMPARE(contract.value("txtLocatore01"), QStringLiteral("Rossi "));
    QCOMPARE(contract.value("txtConduttore01"), QStringLiteral(" "));

    // A property without a tenant empties the receipt's tenant and fills the rest.
    const Expected receipt = written(PropertyImport::values("ricevute", sparse, 1));
    // The default "-" tells a control written as empty from one not written: the tenant's fields
    // must be cleared, so that a name from an earlier document does not stay behind.
    QCOMPARE(receipt.value("txtCognomeCon01", "-"), QString());
    QCOMPARE(receipt.value("txtNomeCon01", "-"), QString());
    QCOMPARE(receipt.value("txtCodFiscCon01", "-"), QString());
    QCOMPARE(receipt.value("txtCognomeLoc01"), QStringLiteral("Rossi"));

    const Expected letter = written(PropertyImport::values("sfratto", sparse, 1));
    // The blank comes first here because letters put the given name before the surname; the
    // contract above gives "Rossi " for the same record.
    QCOMPARE(letter.value("txtLocatore01"), QStringLiteral(" Rossi"));
    QCOMPARE(letter.value("txtConduttore01"), QStringLiteral(" "));
}

// Lists what a stored flag does to its check box: "[x]" ticks it, "[ ]" unticks it and "-" leaves
// it as it is. Only the exact spellings "Sì" and "No" act; another case or a lost accent counts as
// no answer.
void TestPropertyImport::flags_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("yes") << "Sì"
                         << "[x]";
    QTest::newRow("no") << "No"
                        << "[ ]";
    QTest::newRow("empty") << ""
                           << "-";
    QTest::newRow("other case") << "SÌ"
                                << "-";
    QTest::newRow("without accent") << "Si"
                                    << "-";
}

void TestPropertyImport::flags() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // The flag is followed through two tables, the property card and the form, because both write
    // chkCedNo01 and must read it alike.
    for (const char *key : {"immobili", "rli"}) {
        const Expected actual = written(
            PropertyImport::values(QString::fromLatin1(key), Fixture::property({{"flatTaxNo", stored}}), 1));
        QCOMPARE(actual.value("chkCedNo01", "-"), expected);
    }
}

// Covers the tables that import a landlord or a tenant instead of a property. They are evaluated
// directly from a Table and a RecordBuffer, without going through PropertyImport.
void TestPropertyImport::personTables() {
    RecordBuffer tenant(TenantRecord::kLayout);
    tenant.setField("surname", QStringLiteral("Bianchi"));
    tenant.setField("idDocType", QStringLiteral("Carta d'identità"));
    tenant.setField("idDocNumber", QStringLiteral("CA12345BC"));
    tenant.setField("idDocIssuer", QStringLiteral("Comune di Roma"));
    tenant.setField("idDocIssueDate", QStringLiteral("01/02/2020"));
    tenant.setField("idDocExpiryDate", QStringLiteral("01/02/2030"));
    // The nine contracts with a control for the tenant's identity document. Together with
    // "immobili" they make the 1 + 9 tenant keys counted further down, so a tenth contract changes
    // both places.
    const QStringList contracts{"con_transitorio", "con_comodato", "con_studenti",
                                "con_azienda",     "con_diverso",  "con_turistico",
                                "con_cantina",     "con_deposito", "con_autorimessa"};
    for (const QString &key : contracts) {
        const Import::Table *t = PersonImport::tenantTable(key);
        QVERIFY2(t, qPrintable(key));
        const Expected doc = written(Import::evaluate(*t, tenant, 3));
        // Nothing but the document line may be written: the surname set above must not reach the
        // contract through this table.
        QCOMPARE(doc.keys(), QStringList{"txtDocumento"});
        QCOMPARE(
            doc.value("txtDocumento"),
            QStringLiteral("tipo: Carta d'identità, numero: CA12345BC, ente di rilascio: Comune di Roma, "
                           "data di rilascio: 01/02/2020, data di scadenza: 01/02/2030"));
    }
    // Without document data the five labels stay, with nothing after each colon.
    const Expected empty = written(
        Import::evaluate(*PersonImport::tenantTable("con_azienda"), RecordBuffer(TenantRecord::kLayout), 1));
    QCOMPARE(empty.value("txtDocumento"),
             QStringLiteral("tipo: , numero: , ente di rilascio: , data di rilascio: , "
                            "data di scadenza: "));
    QCOMPARE(PersonImport::tenantKeys().size(), 1 + 9);
    // The residential contract has no table for the tenant, so its key must give null even though
    // PropertyImport knows it.
    QVERIFY(!PersonImport::tenantTable("con_abitativo"));
    QCOMPARE(PersonImport::landlordKeys(), QStringList{"immobili"});
    QVERIFY(!PersonImport::landlordTable("locatori") && !PersonImport::tenantTable("conduttori"));

    // Into the property card the landlord leaves the ownership share; the tenant the property.
    const Expected landlord = written(
        Import::evaluate(*PersonImport::landlordTable("immobili"), RecordBuffer(LandlordRecord::kLayout), 1));
    // The record is empty and still yields 26 values, because empty fields are written as empty
    // text. The count thus depends on the rules of the table and not on the data.
    QCOMPARE(landlord.size(), 26);
    QVERIFY(!landlord.contains("txtImpPoss01") && !landlord.contains("lblPosizione"));
    const Expected tenantBlock = written(Import::evaluate(*PersonImport::tenantTable("immobili"), tenant, 1));
    QCOMPARE(tenantBlock.size(), 24);
    QCOMPARE(tenantBlock.value("txtCognomeCon01"), QStringLiteral("Bianchi"));
    // The tenant's own property description must not replace the one on the card, and the position
    // belongs to the property record, so neither control is written.
    QVERIFY(!tenantBlock.contains("txtImmobile") && !tenantBlock.contains("lblPosizione"));
}

// No application object is created, which suffices as long as the tests here use records and
// values and no widgets.
QTEST_APPLESS_MAIN(TestPropertyImport)
#include "tst_propertyimport.moc"

/*
 * Holds the tables that copy a property record, with its landlord, tenant and contract fields,
 * into the other windows of the program. Small rule groups are defined once and then joined,
 * filtered or extended into one table per caller key. All tables are built on the first lookup and
 * stay unchanged afterwards. values() is the whole path in one call: it finds the table by key and
 * lets the import engine evaluate it against the record.
 */
#include "registries/import/propertyimport.h"

#include "registries/records/propertyrecord.h"

#include <QHash>

using Import::Rule;
using Import::Table;
using Import::When;
using Import::Write;

namespace {

using Rules = QList<Rule>;

// Expects a complete pattern with its braces, so that several fields and literal separators can go
// into one control. Without a condition given, the rule writes even when its fields are empty.
Rule text(const char *control, const char *pattern, When when = When::Always) {
    return {QString::fromLatin1(control), QString::fromUtf8(pattern), when, Write::Text};
}

// Takes a bare field name, unlike text(), and adds the braces: "flatTaxYes" becomes
// "{flatTaxYes}". A check rule must stay a single field, since the engine compares the expanded
// text with "Sì" and "No" as a whole.
Rule check(const char *control, const char *field) {
    return {QString::fromLatin1(control), QStringLiteral("{%1}").arg(QLatin1String(field)), When::Always,
            Write::Check};
}

// The card's own key: the whole record, as the card's navigation shows it.
Rules wholeProperty() {
    // Derived from the record's own field list, so a field added there joins this table without a
    // change here. The control name comes from the same entry.
    Rules rules;
    for (const RegistryField &f : PropertyRecord::kFields) {
        const QString pattern = QStringLiteral("{%1}").arg(toQString(f.name));
        // Flag fields must go out as checks; as text rules they would deliver the words "Sì" or
        // "No" instead of a ticked state.
        rules.append(
            {controlName(f), pattern, When::Always, f.kind == FieldKind::Flag ? Write::Check : Write::Text});
    }
    return rules;
}

// Fills the landlord's own card from the landlord fields stored in the property record. The last
// rule adds the property's description, so the card also names the property it came from.
const Rules kLandlordCard{
    text("txtCognomeLoc01", "{landlordSurname}"),
    text("txtNomeLoc01", "{landlordGivenName}"),
    text("txtSessoLoc01", "{landlordSex}"),
    text("txtCodFiscLoc01", "{landlordTaxCode}"),
    text("txtComuneLoc01", "{landlordBirthPlace}"),
    text("txtProvLoc01", "{landlordBirthProvince}"),
    text("txtDataNascLoc01", "{landlordBirthDate}"),
    text("txtComuneDom", "{landlordTaxDomicileTown}"),
    text("txtProvDom", "{landlordTaxDomicileProvince}"),
    text("txtViaDom", "{landlordStreetAddress}"),
    text("txtCapLoc01", "{landlordPostcode}"),
    text("txtPartitaIvaLoc01", "{landlordVatNumber}"),
    text("txtTelCasaLoc01", "{landlordPhoneHome}"),
    text("txtTelUffLoc01", "{landlordPhoneOffice}"),
    text("txtTelCelLoc01", "{landlordPhoneMobile}"),
    text("txtFaxLoc01", "{landlordFax}"),
    text("txtEmailLoc01", "{landlordEmail}"),
    text("txtComproprietari", "{landlordCoOwners}"),
    text("txtCognomeRap", "{landlordRepSurname}"),
    text("txtNomeRap", "{landlordRepGivenName}"),
    text("txtCodFiscRap", "{landlordRepTaxCode}"),
    text("txtCodCarica", "{landlordRepRoleCode}"),
    text("txtAgenzia", "{landlordAgencyName}"),
    text("txtRecapitoAge", "{landlordAgencyPhone}"),
    text("txtContattoAge", "{landlordAgencyContact}"),
    text("txtClausoleAge", "{landlordAgencyTerms}"),
    text("txtImmobili", "{description}"),
};

// The tenant's counterpart of the landlord card. It also takes the contract number, the landlord's
// name with the surname first, and the instalment as two separate controls for units and cents, so
// no comma is joined in here.
const Rules kTenantCard{
    text("txtCognomeCon01", "{tenantSurname}"),
    text("txtNomeCon01", "{tenantGivenName}"),
    text("txtSessoCon01", "{tenantSex}"),
    text("txtCodFiscCon01", "{tenantTaxCode}"),
    text("txtComuneCon01", "{tenantBirthPlace}"),
    text("txtProvCon01", "{tenantBirthProvince}"),
    text("txtDataNascCon01", "{tenantBirthDate}"),
    text("txtComuneRes", "{tenantTaxDomicileTown}"),
    text("txtProvRes", "{tenantTaxDomicileProvince}"),
    text("txtViaRes", "{tenantStreetAddress}"),
    text("txtRecapitoCon", "{tenantPreferredContact}"),
    text("txtCapCon01", "{tenantPostcode}"),
    text("txtPartitaIvaCon01", "{tenantVatNumber}"),
    text("txtTelCasaCon01", "{tenantPhoneHome}"),
    text("txtTelUffCon01", "{tenantPhoneOffice}"),
    text("txtTelCelCon01", "{tenantPhoneMobile}"),
    text("txtFaxCon01", "{tenantFax}"),
    text("txtEmailCon01", "{tenantEmail}"),
    text("txtImmobile", "{description}"),
    text("txtCodContratto", "{contractId}"),
    text("txtConviventi", "{tenantCohabitants}"),
    text("txtCriteri", "{tenantRentCriteria}"),
    text("txtPagamento", "{tenantPaymentTerms}"),
    text("txtStatoImm", "{tenantPropertyConditionNotes}"),
    text("txtVisitaImm", "{tenantViewingTerms}"),
    text("txtPattuizioni", "{tenantOtherAgreements}"),
    text("txtLocatore", "{landlordSurname} {landlordGivenName}"),
    text("txtImpRata", "{instalmentUnits}"),
    text("txtCentRata", "{instalmentCents}"),
};

// Receipts and notices: the same fourteen controls.
const Rules kReceipt{
    text("txtUfficioTer", "{taxOffice}"),
    text("txtDataStipula", "{signingDate}"),
    text("txtDataReg", "{registrationDate}"),
    text("txtCodContratto", "{contractId}"),
    text("txtDurataCon", "{leaseTerm}"),
    text("txtCognomeLoc01", "{landlordSurname}"),
    text("txtNomeLoc01", "{landlordGivenName}"),
    text("txtCodFiscLoc01", "{landlordTaxCode}"),
    text("txtCognomeCon01", "{tenantSurname}"),
    text("txtNomeCon01", "{tenantGivenName}"),
    text("txtCodFiscCon01", "{tenantTaxCode}"),
    text("txtImmobile", "{description}"),
    text("txtCausale01", "{instalmentPeriod}"),
    text("txtImporto01", "{instalmentUnits},{instalmentCents}", When::AllFilled),
};

// The control names do not describe what they receive: memVeicolo gets the property's address,
// memMarca the contract number, memTarga the end of the lease. The two amounts differ in
// condition: with units "6000" and empty cents the annual rent is written as "6000,", while the
// instalment price is not written at all.
const Rules kInvoice{
    text("memVeicolo", "{streetKind} {streetName} {houseNumber} - {town} {province}"),
    text("memMarca", "{contractId}"),
    text("memColore", "{signingDate}"),
    text("memImmatricolazione", "{annualRentUnits},{annualRentCents}", When::FirstFilled),
    text("memAlimentazione", "{leaseStart}"),
    text("memTarga", "{leaseEnd}"),
    text("txtCliente", "{tenantSurname} {tenantGivenName}"),
    text("txtViaCliente", "{tenantStreetAddress}"),
    text("txtCapCliente", "{tenantPostcode}"),
    text("txtCittaCliente", "{tenantTaxDomicileTown}"),
    text("txtProvCliente", "{tenantTaxDomicileProvince}"),
    text("txtIvaCliente", "{tenantVatNumber}"),
    text("txtCodFiscCliente", "{tenantTaxCode}"),
    text("txtDesc01", "{instalmentPeriod}"),
    text("txtPrezzo01", "{instalmentUnits},{instalmentCents}", When::AllFilled),
};

// The landlord pays, the tenant is the co-obligor.
const Rules kF24{
    text("txtCognomeCont", "{landlordSurname}"),
    text("txtNomeCont", "{landlordGivenName}"),
    text("txtSesso", "{landlordSex}"),
    text("txtCodFiscCont", "{landlordTaxCode}"),
    text("txtComuneNasc", "{landlordBirthPlace}"),
    text("txtProvNasc", "{landlordBirthProvince}"),
    text("txtDataNasc", "{landlordBirthDate}"),
    text("txtComuneDom", "{landlordTaxDomicileTown}"),
    text("txtProvDom", "{landlordTaxDomicileProvince}"),
    text("txtViaDom", "{landlordStreetAddress}"),
    text("txtCodFiscCoob", "{tenantTaxCode}"),
    text("txtElementi01", "{contractId}"),
    text("txtImporto01", "{registrationTaxUnits},{registrationTaxCents}", When::AllFilled),
};

// The registration form names its controls as the property card does.
const Rules kRli{
    text("txtVia01", "{streetKind}"),
    text("txtIndirizzo01", "{streetName}"),
    text("txtCivico01", "{houseNumber}"),
    text("txtComune01", "{town}"),
    text("txtProv01", "{province}"),
    text("txtPert01", "{unitOrAppurtenance}"),
    text("txtCodComune01", "{cadastralTownCode}"),
    text("txtTU01", "{landOrUrban}"),
    text("txtIP01", "{wholeOrPart}"),
    text("txtSezUrb01", "{urbanSection}"),
    text("txtFoglio01", "{sheet}"),
    text("txtParticellaA01", "{parcel}"),
    text("txtParticellaB01", "{parcelSuffix}"),
    text("txtSubalterno01", "{subunit}"),
    text("txtCategoria01", "{cadastralCategory}"),
    text("txtImpRend01", "{cadastralIncomeUnits}"),
    text("txtCentRend01", "{cadastralIncomeCents}"),
    text("txtCognomeLoc01", "{landlordSurname}"),
    text("txtNomeLoc01", "{landlordGivenName}"),
    text("txtSessoLoc01", "{landlordSex}"),
    text("txtCodFiscLoc01", "{landlordTaxCode}"),
    text("txtComuneLoc01", "{landlordBirthPlace}"),
    text("txtProvLoc01", "{landlordBirthProvince}"),
    text("txtDataNascLoc01", "{landlordBirthDate}"),
    text("txtImpPoss01", "{ownershipPctUnits}"),
    text("txtCentPoss01", "{ownershipPctCents}"),
    text("txtCognomeRap", "{landlordRepSurname}"),
    text("txtNomeRap", "{landlordRepGivenName}"),
    text("txtCodFiscRap", "{landlordRepTaxCode}"),
    text("txtCodCarica", "{landlordRepRoleCode}"),
    text("txtCognomeCon01", "{tenantSurname}"),
    text("txtNomeCon01", "{tenantGivenName}"),
    text("txtSessoCon01", "{tenantSex}"),
    text("txtCodFiscCon01", "{tenantTaxCode}"),
    text("txtComuneCon01", "{tenantBirthPlace}"),
    text("txtProvCon01", "{tenantBirthProvince}"),
    text("txtDataNascCon01", "{tenantBirthDate}"),
    text("txtUfficioTer", "{taxOffice}"),
    text("txtTipoContratto", "{contractTypeCode}"),
    text("txtDataStipula", "{signingDate}"),
    text("txtImpCanone", "{annualRentUnits}"),
    text("txtCentCanone", "{annualRentCents}"),
    text("txtCodContratto", "{contractId}"),
    text("txtCodUff", "{regOfficeCode}"),
    text("txtAnnoAdemp", "{regYear}"),
    text("txtSerieAdemp", "{regSeries}"),
    text("txtNumAdemp", "{regNumber}"),
    text("txtSottonumAdemp", "{regSubnumber}"),
    text("txtNumPagine", "{pageCount}"),
    text("txtNumCopie", "{copyCount}"),
    text("txtEsenzioni", "{exemptions}"),
    text("txtDurataDAL", "{leaseStart}"),
    text("txtDurataAL", "{leaseEnd}"),
    text("txtImpRegistro", "{registrationTaxUnits}"),
    text("txtCentRegistro", "{registrationTaxCents}"),
    text("txtInventari", "{deedsInventoriesCount}"),
    text("txtQuietanze", "{receiptsCount}"),
    text("txtMappe", "{mapsCount}"),
    check("chkAccatasta01", "beingRegistered"),
    check("chkCedSi01", "flatTaxYes"),
    check("chkCedNo01", "flatTaxNo"),
    check("chkContrIva", "vatContract"),
    check("chkSospensiva", "suspensiveCondition"),
    // The landlord is also the taxpayer, the first flat-tax landlord and the applicant.
    text("txtCodFiscContr", "{landlordTaxCode}"),
    text("txtCodFiscSecca01", "{landlordTaxCode}"),
    text("txtCognomeRic", "{landlordSurname}"),
    text("txtNomeRic", "{landlordGivenName}"),
    text("txtCodFiscRic", "{landlordTaxCode}"),
};

// Here too the control names say little about the content: txtMarca gets the town, txtTarga the
// contract number and txtManutenzione the landlord. Literal spaces stay when a part is missing, so
// an address without a house number ends in a space.
const Rules kScheduler{
    text("txtConducente", "{tenantSurname} {tenantGivenName}"),
    text("txtCodFisc", "{tenantTaxCode}"),
    text("txtRecapito", "{tenantPreferredContact}"),
    text("txtVeicolo", "{description}"),
    text("txtMarca", "{town}"),
    text("txtModello", "{streetKind} {streetName} {houseNumber}"),
    text("txtColore", "{leaseStart}"),
    text("txtAlimentazione", "{leaseEnd}"),
    text("txtTarga", "{contractId}"),
    text("txtManutenzione", "{landlordSurname} {landlordGivenName}"),
};

// Contracts: the residential table, which the other kinds change.
const Rules kContractBase{
    text("txtLocatore01", "{landlordSurname} {landlordGivenName}"),
    text("txtComuneLoc01", "{landlordBirthPlace}"),
    text("txtProvLoc01", "{landlordBirthProvince}"),
    text("txtDataNascLoc01", "{landlordBirthDate}"),
    text("txtCodFiscLoc01", "{landlordTaxCode}"),
    text("txtComuneDom", "{landlordTaxDomicileTown}"),
    text("txtProvDom", "{landlordTaxDomicileProvince}"),
    text("txtViaDom", "{landlordStreetAddress}"),
    text("txtCapLoc01", "{landlordPostcode}"),
    text("txtConduttore01", "{tenantSurname} {tenantGivenName}"),
    text("txtComuneCon01", "{tenantBirthPlace}"),
    text("txtProvCon01", "{tenantBirthProvince}"),
    text("txtDataNascCon01", "{tenantBirthDate}"),
    text("txtCodFiscCon01", "{tenantTaxCode}"),
    text("txtComuneRes", "{tenantTaxDomicileTown}"),
    text("txtProvRes", "{tenantTaxDomicileProvince}"),
    text("txtViaRes", "{tenantStreetAddress}"),
    text("txtCapCon01", "{tenantPostcode}"),
    text("txtConviventi", "{tenantCohabitants}"),
    text("txtComuneImm", "{town}"),
    text("txtProvImm", "{province}"),
    text("txtViaImm", "{streetKind} {streetName} {houseNumber}"),
    text("txtCapImm", "{postcode}"),
    text("txtScala", "{staircase}"),
    text("txtInterno", "{flatNumber}"),
    text("txtPiano", "{floor}"),
    text("txtVani", "{rooms}"),
    text("txtAccessori", "{accessories}"),
    text("txtTabelle", "{thousandthsTables}"),
    text("txtCodComune", "{cadastralTownCode}"),
    text("txtSezUrb", "{urbanSection}"),
    text("txtFoglio", "{sheet}"),
    text("txtParticella", "{parcel}/{parcelSuffix}"),
    text("txtSubalterno", "{subunit}"),
    text("txtSuperficie", "{surface}"),
    text("txtImpianti", "{safetyDocs}"),
    text("txtCollaudo", "{inspectionEnergyDocs}"),
    text("txtDurataCon", "{leaseTerm}, dal {leaseStart} al {leaseEnd},"),
    text("txtDurataPro", "{renewalTerm}"),
    text("txtImpCanone", "{annualRentUnits},{annualRentCents}"),
    text("txtImpRata", "{instalmentUnits},{instalmentCents}"),
    text("txtScadeRata", "{instalmentDue}"),
    text("txtCriteri", "{tenantRentCriteria}"),
    text("txtPagamento", "{tenantPaymentTerms}"),
    text("txtImpCauzione", "{depositUnits},{depositCents}"),
    text("txtVisitaImm", "{tenantViewingTerms}"),
    text("txtStatoImm", "{tenantPropertyConditionNotes}"),
    text("txtPattuizioni", "{tenantOtherAgreements}"),
};

// The base table without `dropped`, with the duration split into term, start and end
// (every kind but the three residential ones), then `added`.
Rules contract(const QStringList &dropped, const Rules &added) {
    // Base rules keep their order, the split duration takes the place of the single one, and the
    // additions come last. With nothing dropped or added, the 48 base rules become 49: the renewal
    // term goes and one duration rule turns into three.
    Rules rules;
    for (const Rule &r : kContractBase) {
        // Rules are dropped by control name, and a name that is not in the base table is ignored
        // without notice. The renewal term goes in every case. This test precedes the split, so
        // dropping "txtDurataCon" would remove the start and end dates as well.
        if (r.control == QLatin1String("txtDurataPro") || dropped.contains(r.control))
            continue;
        if (r.control == QLatin1String("txtDurataCon")) {
            // The residential rule joins term, start and end into one phrase with "dal" and "al";
            // these windows get the bare values in three controls.
            rules.append(text("txtDurataCon", "{leaseTerm}"));
            rules.append(text("txtInizioCon", "{leaseStart}"));
            rules.append(text("txtFineCon", "{leaseEnd}"));
            continue;
        }
        rules.append(r);
    }
    // No check for duplicates is made, so an addition for a control that the base already fills
    // would leave two rules for it.
    rules.append(added);
    return rules;
}

// Twelve controls, all present in the base table, that the two end-of-contract windows do without:
// household, fittings, instalment and the free-text terms.
const QStringList kTerminationDrops{"txtConviventi", "txtAccessori", "txtTabelle",   "txtImpianti",
                                    "txtCollaudo",   "txtImpRata",   "txtScadeRata", "txtCriteri",
                                    "txtPagamento",  "txtVisitaImm", "txtStatoImm",  "txtPattuizioni"};
// What the same two windows need instead, to identify the contract being ended: its signing date,
// tax office, registration date and number.
const Rules kTerminationAdds{
    text("txtDataStipula", "{signingDate}"),
    text("txtUfficioTer", "{taxOffice}"),
    text("txtDataReg", "{registrationDate}"),
    text("txtCodContratto", "{contractId}"),
};

// Letters: the landlord writes, given name first, to the tenant.
const Rules kSender{
    text("txtLocatore01", "{landlordGivenName} {landlordSurname}"),
    text("txtViaDom", "{landlordStreetAddress}"),
    text("txtCapLoc01", "{landlordPostcode}"),
    text("txtComuneDom", "{landlordTaxDomicileTown}"),
    text("txtProvDom", "{landlordTaxDomicileProvince}"),
    text("txtTelCasaLoc01", "{landlordPhoneHome}"),
    text("txtTelUffLoc01", "{landlordPhoneOffice}"),
    text("txtTelCelLoc01", "{landlordPhoneMobile}"),
};
// The tenant's name and postal address, without birth data or tax code. Letters that need those
// add kTenantIdentity as a separate group.
const Rules kAddressee{
    text("txtConduttore01", "{tenantGivenName} {tenantSurname}"),
    text("txtViaRes", "{tenantStreetAddress}"),
    text("txtCapCon01", "{tenantPostcode}"),
    text("txtComuneRes", "{tenantTaxDomicileTown}"),
    text("txtProvRes", "{tenantTaxDomicileProvince}"),
};
// Kept apart from the addressee because one letter takes these four rules in two portions, through
// only().
const Rules kContractRefs{
    text("txtCodContratto", "{contractId}"),
    text("txtDataStipula", "{signingDate}"),
    text("txtUfficioTer", "{taxOffice}"),
    text("txtDataReg", "{registrationDate}"),
};
// The declarant lives at the tax domicile, not at the birth place.
const Rules kDeclarant{
    text("txtNomeLoc01", "{landlordGivenName} {landlordSurname}"),
    text("txtLuogoNascLoc01", "{landlordBirthPlace}"),
    text("txtDataNascLoc01", "{landlordBirthDate}"),
    text("txtCodFiscLoc01", "{landlordTaxCode}"),
    text("txtComuneLoc01", "{landlordTaxDomicileTown}"),
    text("txtProvLoc01", "{landlordTaxDomicileProvince}"),
    text("txtCapLocatore01", "{landlordPostcode}"),
    text("txtViaLoc01", "{landlordStreetAddress}"),
};
// Most of these controls carry the suffix 01, unlike the contract windows, which use names such as
// txtComuneImm for the same fields. The rule for the rooms is removed again for windows that go
// without it.
const Rules kPremises{
    text("txtUtilizzo", "{use}"),      text("txtComune01", "{town}"),
    text("txtProv01", "{province}"),   text("txtCap01", "{postcode}"),
    text("txtScala01", "{staircase}"), text("txtInterno01", "{flatNumber}"),
    text("txtPiano01", "{floor}"),     text("txtIndirizzo01", "{streetKind} {streetName} {houseNumber}"),
    text("txtVani", "{rooms}"),
};
// txtComuneCon01 takes the birth place here, whereas the declarant's similarly named
// txtComuneLoc01 takes the town of the tax domicile.
const Rules kTenantIdentity{
    text("txtComuneCon01", "{tenantBirthPlace}"),
    text("txtDataNascCon01", "{tenantBirthDate}"),
    text("txtCodFiscCon01", "{tenantTaxCode}"),
};

// The outer loop runs over the names, so the result follows the order asked for and not that of
// the group. Asking kContractRefs for office, registration date and signing date returns them in
// that order, although the group lists the signing date first. An unknown name adds nothing.
Rules only(const Rules &group, const QStringList &controls) {
    Rules out;
    for (const QString &c : controls) {
        for (const Rule &r : group) {
            if (r.control == c)
                out.append(r);
        }
    }
    return out;
}

// Removes every rule for the one control and keeps the others in order; kPremises without
// "txtVani" goes from nine rules to eight. If the control is absent, the result is a plain copy.
Rules without(const Rules &group, const QString &control) {
    Rules out;
    for (const Rule &r : group) {
        if (r.control != control)
            out.append(r);
    }
    return out;
}

// The list keeps the order of registration, and the hash maps a key to a place in that list.
// Places are stored instead of pointers because the list may move its elements while it grows.
struct Tables {
    QList<Table> list;
    QHash<QString, qsizetype> byKey;

    void add(const char *key, const char *window, Rules rules, bool setsPosition = false) {
        // Must run before the append: the size at this point is the index the new table is about
        // to get, 0 for the first one. A repeated key would redirect lookups to the later table
        // while both stayed in the list, so keys have to be unique.
        byKey.insert(QString::fromLatin1(key), list.size());
        list.append({QString::fromLatin1(key), QString::fromLatin1(window), std::move(rules), setsPosition});
    }
};

// Filled once, on the first call, and constant from then on, which is what keeps the pointers
// handed out by table() valid. It copies rule constants initialised at program start, so a static
// initialiser in another source file must not call it.
const Tables &tables() {
    static const Tables all = [] {
        Tables t;
        // The one table that also sets the position label, since the property card shows the
        // record itself and not a document drawn from it.
        t.add("immobili", "frmImmobili", wholeProperty(), true);
        t.add("locatori", "frmLocatori", kLandlordCard);
        t.add("conduttori", "frmConduttori", kTenantCard);
        // The amount needs both parts: "450" and "00" give "450,00", while a missing half leaves
        // the amount control out of the result.
        t.add("ricevute", "frmRicevute", kReceipt);
        t.add("avvisi", "frmAvvisi", kReceipt);
        t.add("fatture", "frmFatture", kInvoice);
        // The landlord's tax code goes into four controls of this form, and the surname and given
        // name into two each, because the landlord fills several roles in it.
        t.add("rli", "frmModello_RLI", kRli);
        t.add("f24", "frmModello_F24_Elide", kF24);
        t.add("scadenzario", "frmScadenzario", kScheduler);

        t.add("con_abitativo", "frmCon_Abitativo", kContractBase);
        t.add("con_concordato", "frmCon_Concordato", kContractBase);
        // Empty arguments still change the base table, because contract() always splits the
        // duration and removes the renewal term.
        t.add("con_transitorio", "frmCon_Transitorio", contract({}, {}));
        t.add("con_cedolare", "frmCon_Cedolare", kContractBase);
        // Leaves out the six controls for rent, instalments, payment and deposit, which brings the
        // table from 49 rules to 43.
        t.add("con_comodato", "frmCon_Comodato",
              contract({"txtImpCanone", "txtImpRata", "txtScadeRata", "txtCriteri", "txtPagamento",
                        "txtImpCauzione"},
                       {}));
        t.add("con_studenti", "frmCon_Studenti", contract({"txtConviventi"}, {}));
        // Seven controls on the household and the inside of a dwelling go, and the landlord's VAT
        // number is added: 49 - 7 + 1 = 43 rules.
        t.add("con_azienda", "frmCon_Azienda",
              contract({"txtConviventi", "txtScala", "txtInterno", "txtPiano", "txtVani", "txtAccessori",
                        "txtTabelle"},
                       {text("txtPartitaIvaLoc01", "{landlordVatNumber}")}));
        // Shared by four contract kinds, which drop the household and viewing terms and gain the
        // intended use: 49 - 2 + 1 = 48 rules each. A change here reaches all four.
        const QStringList otherUse{"txtConviventi", "txtVisitaImm"};
        const Rules use{text("txtUtilizzo", "{use}")};
        t.add("con_diverso", "frmCon_Diverso", contract(otherUse, use));
        t.add("con_turistico", "frmCon_Turistico",
              contract({"txtImpRata", "txtScadeRata", "txtCriteri"}, {}));
        t.add("con_cantina", "frmCon_Cantina", contract(otherUse, use));
        t.add("con_deposito", "frmCon_Deposito", contract(otherUse, use));
        t.add("con_autorimessa", "frmCon_Autorimessa", contract(otherUse, use));
        // This window also drops the deposit, which the next one keeps: 49 - 13 + 4 = 40 rules
        // against 41.
        t.add("con_risoluzione", "frmCon_Risoluzione",
              contract(kTerminationDrops + QStringList{"txtImpCauzione"}, kTerminationAdds));
        t.add("con_riconsegna", "frmCon_Riconsegna", contract(kTerminationDrops, kTerminationAdds));

        // The common letter has 8 sender, 5 addressee and 4 contract rules, 17 in all. Eleven
        // windows use it unchanged, so an edit to one of the groups affects all of them.
        const Rules notice = kSender + kAddressee + kContractRefs;
        t.add("cedolare", "frmCedolare",
              notice + Rules{text("txtImpRata", "{instalmentUnits},{instalmentCents}")});
        t.add("pattuito", "frmPattuito", notice);
        t.add("istat", "frmIstat", notice);
        t.add("riparazioni", "frmRiparazioni", notice);
        t.add("visita", "frmVisita", notice);
        t.add("sfratto", "frmSfratto", notice);
        t.add("abitativo", "frmAbitativo", notice);
        t.add("nonabitativo", "frmNonAbitativo", notice);
        t.add("diniego", "frmDiniego", notice);
        t.add("disdetta", "frmDisdetta", notice);
        t.add("fumi", "frmFumi", notice);
        t.add("prelazione", "frmPrelazione", notice);
        // The landlord appears twice, as sender and as declarant, through different controls, so
        // the groups can be joined without two rules meeting on one control. The total is 8 + 8 +
        // 9 + 3 + 5 = 33 rules.
        t.add("locazione", "frmLocazione", kSender + kDeclarant + kPremises + kTenantIdentity + kAddressee);
        t.add("difetti", "frmDifetti", kSender + kDeclarant + kPremises);
        // Takes just the tenant's name from the addressee group, without the address, and places
        // the contract number last, after the tenant's data. The order of the joined parts is the
        // order in which the values come out.
        t.add("nonlocazione", "frmNonLocazione",
              kSender + kDeclarant + without(kPremises, QStringLiteral("txtVani")) +
                  only(kContractRefs, {"txtUfficioTer", "txtDataReg", "txtDataStipula"}) + kTenantIdentity +
                  only(kAddressee, {"txtConduttore01"}) + only(kContractRefs, {"txtCodContratto"}));
        t.add("esposto", "frmEsposto", kSender + kDeclarant + without(kPremises, QStringLiteral("txtVani")));
        // Of the premises, this window receives just the street line.
        t.add("certificato", "frmCertificato", kSender + kDeclarant + only(kPremises, {"txtIndirizzo01"}));
        return t;
    }();
    return all;
}

} // namespace

namespace PropertyImport {

// Returns nullptr for an unknown key, so the caller must test the result. A found table stays
// valid for the rest of the run and is not owned by the caller.
const Import::Table *table(const QString &key) {
    const Tables &all = tables();
    const auto it = all.byKey.constFind(key);
    // The hash entry holds an index, which is turned into an address in the list here.
    return it == all.byKey.constEnd() ? nullptr : &all.list[*it];
}

// Follows the order of registration, starting with "immobili"; walking the hash instead would give
// no stable order.
QStringList keys() {
    QStringList out;
    for (const Table &t : tables().list)
        out.append(t.key);
    return out;
}

// An unknown key gives an empty list, not an error. The position counts from 1 and affects the
// result just for the property card, whose table asks for it; for the other keys its value is
// ignored.
QList<Import::Value> values(const QString &key, const RecordBuffer &property, qint64 position) {
    const Table *t = table(key);
    return t ? Import::evaluate(*t, property, position) : QList<Import::Value>{};
}

} // namespace PropertyImport

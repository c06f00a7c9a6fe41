/*
 * Holds the tables that copy a landlord or tenant record into other windows, as data for the
 * import engine. Landlords and tenants have separate table lists, built on first use from the rule
 * constants and then kept for the whole run. The public functions search these lists by caller key
 * or list their keys.
 */
#include "registries/import/personimport.h"

using Import::Rule;
using Import::Table;
using Import::When;
using Import::Write;

namespace {

using Rules = QList<Rule>;

// Takes a bare field name and adds the braces itself: "surname" becomes the pattern "{surname}".
// The rule always writes, so an empty field also yields a value, with empty text.
Rule text(const char *control, const char *field) {
    return {QString::fromLatin1(control), QStringLiteral("{%1}").arg(QLatin1String(field)), When::Always,
            Write::Text};
}

// The property card's landlord block: the ownership share belongs to the property and stays.
const Rules kLandlordIntoProperty{
    text("txtCognomeLoc01", "surname"),
    text("txtNomeLoc01", "givenName"),
    text("txtSessoLoc01", "sex"),
    text("txtCodFiscLoc01", "taxCode"),
    text("txtComuneLoc01", "birthPlace"),
    text("txtProvLoc01", "birthProvince"),
    text("txtDataNascLoc01", "birthDate"),
    text("txtComuneDom", "taxDomicileTown"),
    text("txtProvDom", "taxDomicileProvince"),
    text("txtViaDom", "streetAddress"),
    text("txtCapLoc01", "postcode"),
    text("txtPartitaIvaLoc01", "vatNumber"),
    text("txtTelCasaLoc01", "phoneHome"),
    text("txtTelUffLoc01", "phoneOffice"),
    text("txtTelCelLoc01", "phoneMobile"),
    text("txtFaxLoc01", "fax"),
    text("txtEmailLoc01", "email"),
    text("txtComproprietari", "coOwners"),
    text("txtCognomeRap", "repSurname"),
    text("txtNomeRap", "repGivenName"),
    text("txtCodFiscRap", "repTaxCode"),
    text("txtCodCarica", "repRoleCode"),
    text("txtAgenzia", "agencyName"),
    text("txtRecapitoAge", "agencyPhone"),
    text("txtContattoAge", "agencyContact"),
    text("txtClausoleAge", "agencyTerms"),
};

// Shares no control with the landlord block, so importing a tenant into the property card produces
// no values for the landlord's controls, and the reverse.
const Rules kTenantIntoProperty{
    text("txtCognomeCon01", "surname"),
    text("txtNomeCon01", "givenName"),
    text("txtSessoCon01", "sex"),
    text("txtCodFiscCon01", "taxCode"),
    text("txtComuneCon01", "birthPlace"),
    text("txtProvCon01", "birthProvince"),
    text("txtDataNascCon01", "birthDate"),
    text("txtComuneRes", "taxDomicileTown"),
    text("txtProvRes", "taxDomicileProvince"),
    text("txtViaRes", "streetAddress"),
    text("txtCapCon01", "postcode"),
    text("txtRecapitoCon", "preferredContact"),
    text("txtPartitaIvaCon01", "vatNumber"),
    text("txtTelCasaCon01", "phoneHome"),
    text("txtTelUffCon01", "phoneOffice"),
    text("txtTelCelCon01", "phoneMobile"),
    text("txtFaxCon01", "fax"),
    text("txtEmailCon01", "email"),
    text("txtConviventi", "cohabitants"),
    text("txtCriteri", "rentCriteria"),
    text("txtPagamento", "paymentTerms"),
    text("txtStatoImm", "propertyConditionNotes"),
    text("txtVisitaImm", "viewingTerms"),
    text("txtPattuizioni", "otherAgreements"),
};

// The condition and write mode are left at their defaults, Always and Text. The labels are literal
// text and are written even when the fields are empty, starting "tipo: , numero: ,".
const Rules kIdentityDocument{
    {QStringLiteral("txtDocumento"),
     QStringLiteral("tipo: {idDocType}, numero: {idDocNumber}, ente di rilascio: {idDocIssuer}, "
                    "data di rilascio: {idDocIssueDate}, data di scadenza: {idDocExpiryDate}")},
};

// Built on the first call from a constant initialised at program start, so it must not be called
// from another source file's static initialiser, which may run earlier.
const QList<Table> &landlordTables() {
    static const QList<Table> tables{
        {QStringLiteral("immobili"), QStringLiteral("frmImmobili"), kLandlordIntoProperty, false},
    };
    return tables;
}

// The lambda runs once, on the first call, and fills the list completely before anyone can see it;
// later calls return the same list.
const QList<Table> &tenantTables() {
    static const QList<Table> tables = [] {
        QList<Table> t{
            {QStringLiteral("immobili"), QStringLiteral("frmImmobili"), kTenantIntoProperty, false},
        };
        // The nine contract kinds that name the tenant's identity document.
        const std::pair<const char *, const char *> contracts[] = {
            {"con_transitorio", "frmCon_Transitorio"}, {"con_comodato", "frmCon_Comodato"},
            {"con_studenti", "frmCon_Studenti"},       {"con_azienda", "frmCon_Azienda"},
            {"con_diverso", "frmCon_Diverso"},         {"con_turistico", "frmCon_Turistico"},
            {"con_cantina", "frmCon_Cantina"},         {"con_deposito", "frmCon_Deposito"},
            {"con_autorimessa", "frmCon_Autorimessa"},
        };
        // All nine windows share one rule and differ just in key and window name. Together with
        // the property card this gives ten tenant tables.
        for (const auto &[key, window] : contracts)
            t.append({QString::fromLatin1(key), QString::fromLatin1(window), kIdentityDocument, false});
        return t;
    }();
    return tables;
}

// Compares keys exactly and returns the first match, or nullptr for an unknown key. The pointer
// leads into the list passed in, so it stays valid here because both lists are static and never
// change.
const Table *find(const QList<Table> &tables, const QString &key) {
    for (const Table &t : tables) {
        if (t.key == key)
            return &t;
    }
    return nullptr;
}

QStringList keysOf(const QList<Table> &tables) {
    QStringList keys;
    for (const Table &t : tables)
        keys.append(t.key);
    return keys;
}

} // namespace

namespace PersonImport {

// The key "immobili" exists in both lists and selects a different block in each, so the caller
// must pick the function that fits the record it holds.
const Import::Table *landlordTable(const QString &key) {
    return find(landlordTables(), key);
}

const Import::Table *tenantTable(const QString &key) {
    return find(tenantTables(), key);
}

QStringList landlordKeys() {
    return keysOf(landlordTables());
}

QStringList tenantKeys() {
    return keysOf(tenantTables());
}

} // namespace PersonImport

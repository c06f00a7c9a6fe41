/*
 * Defines, as constant tables, what each registry's search asks for and what a listed record
 * shows, and builds the line objects from them. A criteria row joins a control name and caption to
 * a record field name; a column row joins a label, a template with field names in braces and a
 * width. Field names are plain strings, so renaming a field in a record table has to be repeated
 * here.
 */
#include "registries/search/registrysearch.h"

#include "registries/records/registryrecords.h"

namespace RegistrySearch {

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be private to this source file.
const std::array<ArchiveSearch::Criterion, 10> kPropertyCriteria{{
    {"txtImmobile", "Descrizione Immobile:", "description", "effCampo01"},
    {"txtTipologia", "Tipologia:", "propertyType", "effCampo02"},
    {"txtComune01", "Comune ubicazione Immobile:", "town", "effCampo09"},
    {"txtZona01", "Zona:", "zone", "effCampo10"},
    {"txtCognomeLoc01", "Cognome Locatore:", "landlordSurname", "effCampo05"},
    {"txtCodFiscLoc01", "Codice fiscale Locatore:", "landlordTaxCode", "effCampo06"},
    {"txtCognomeCon01", "Cognome Conduttore:", "tenantSurname", "effCampo07"},
    {"txtCodFiscCon01", "Codice fiscale Conduttore:", "tenantTaxCode", "effCampo08"},
    {"txtDataStipula", "Data stipula contratto (gg/mm/aaaa):", "signingDate", "effCampo03"},
    {"txtCodContratto", "Codice identificativo contratto:", "contractId", "effCampo04"},
}};

// Rows stand in Return order, which does not follow the numbers in the last string: the third row
// carries effCampo09 and the ninth effCampo03.
const std::array<ArchiveSearch::Criterion, 10> kLandlordCriteria{{
    {"txtCognomeLoc01", "Cognome Locatore:", "surname", "effCampo01"},
    {"txtNomeLoc01", "Nome Locatore:", "givenName", "effCampo02"},
    {"txtCodFiscLoc01", "Codice Fiscale Locatore:", "taxCode", "effCampo09"},
    {"txtPartitaIvaLoc01", "Partita IVA Locatore:", "vatNumber", "effCampo10"},
    {"txtComuneDom", "Comune di domicilio fiscale:", "taxDomicileTown", "effCampo05"},
    {"txtViaDom", "Via e numero civico:", "streetAddress", "effCampo06"},
    {"txtImmobili", "Immobili di proprietà:", "propertiesOwned", "effCampo07"},
    {"txtComproprietari", "Comproprietari:", "coOwners", "effCampo08"},
    {"txtAgenzia", "Agenzia immobiliare:", "agencyName", "effCampo03"},
    {"txtContattoAge", "Persona di contatto in Agenzia:", "agencyContact", "effCampo04"},
}};

// Control names have meaning only within their own table: txtImmobile goes with leasedProperty
// here but with description in the property criteria.
const std::array<ArchiveSearch::Criterion, 10> kTenantCriteria{{
    {"txtCognomeCon01", "Cognome Conduttore:", "surname", "effCampo01"},
    {"txtNomeCon01", "Nome Conduttore:", "givenName", "effCampo02"},
    {"txtCodFiscCon01", "Codice Fiscale Conduttore:", "taxCode", "effCampo09"},
    {"txtPartitaIvaCon01", "Partita IVA Conduttore:", "vatNumber", "effCampo10"},
    {"txtComuneRes", "Comune di domicilio fiscale:", "taxDomicileTown", "effCampo05"},
    {"txtViaRes", "Via e numero civico:", "streetAddress", "effCampo06"},
    {"txtImmobile", "Immobile preso in locazione:", "leasedProperty", "effCampo07"},
    {"txtConviventi", "Persone conviventi:", "cohabitants", "effCampo08"},
    {"txtLocatore", "Locatore:", "landlordName", "effCampo03"},
    {"txtCodContratto", "Codice identificativo del contratto:", "contractId", "effCampo04"},
}};

const std::array<LineTable::Column, 5> kPropertyLine{{
    {"", "{description}", 60},
    {"  ID: ", "{contractId}", 17},
    {"  Loc. ", "{landlordSurname}", 18},
    {"  Con. ", "{tenantSurname}", 18},
    {"  Stipula: ", "{signingDate}", 0},
}};

const std::array<LineTable::Column, 4> kLandlordLine{{
    {"", "{surname} {givenName}", 30},
    {"  C.F. ", "{taxCode}", 16},
    {"  Tel. ", "{preferredContact}", 15},
    {"  ", "{propertiesOwned}", 0},
}};

// These widths belong to the list, not to the record: preferredContact holds up to 50 bytes in a
// tenant record but has a column of 15, and the first column gives 30 to two names of up to 30
// each.
const std::array<LineTable::Column, 4> kTenantLine{{
    {"", "{surname} {givenName}", 30},
    {"  C.F. ", "{taxCode}", 16},
    {"  Tel. ", "{preferredContact}", 15},
    {"  ", "{leasedProperty}", 0},
}};

// Layout and columns have to come from the same registry, because the names in braces are fields
// of that record; leasedProperty, for one, belongs to the tenant layout.
LineTable::Line propertyLine() {
    return LineTable::Line(PropertyRecord::kLayout, kPropertyLine);
}

LineTable::Line landlordLine() {
    return LineTable::Line(LandlordRecord::kLayout, kLandlordLine);
}

LineTable::Line tenantLine() {
    return LineTable::Line(TenantRecord::kLayout, kTenantLine);
}

} // namespace RegistrySearch

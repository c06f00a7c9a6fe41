/*
 * Describes how each registry archive becomes a spreadsheet and writes the result. Each table ties
 * an archive file and its record layout to an output file, a worksheet title, help wording and 25
 * columns whose patterns name record fields. rows() joins a table's layout and columns into the
 * row source that write() takes, and write() sends it through a SafeFileWriter, committing only
 * when every earlier step has worked. flowTexts() and helpText() supply the wording shown around
 * the export.
 */
#include "registries/outputs/registryexport.h"

#include "common/messages.h"
#include "common/safefile.h"
#include "registries/records/registryrecords.h"

namespace RegistryExport {

// The entries are positional and many neighbours are plain strings, so two swapped ones would
// still compile. In order they are the window title, archive file, record size, record layout,
// spreadsheet file, worksheet title, help title, the phrase used by helpText() and the columns.
// The names in braces are record fields, not the control names used by the card printout. A few
// columns carry a fourth string, which differs from the first only in capitals.
const Table kLandlords{
    " Esporta archivio Locatori in Microsoft Excel",
    "Locatori.pro",
    LandlordRecord::kSize,
    LandlordRecord::kLayout,
    "Locatori.xls",
    "Riepilogo Anagrafica Locatori",
    "Esportazione archivio Locatori in Microsoft Excel.",
    "dei locatori",
    {{
        {"Cognome Locatore", 250, "{surname}"},
        {"Nome Locatore", 250, "{givenName}"},
        {"Codice Fiscale Locatore", 200, "{taxCode}", "Codice fiscale Locatore"},
        {"Comune di nascita", 250, "{birthPlace} {birthProvince}"},
        {"Data di nascita", 200, "{birthDate}"},
        {"Comune di domicilio fiscale", 250, "{taxDomicileTown} {taxDomicileProvince}"},
        {"Via e numero civico", 300, "{streetAddress}"},
        {"CAP", 150, "{postcode}"},
        {"Recapito preferenziale", 250, "{preferredContact}"},
        {"Partita IVA Locatore", 250, "{vatNumber}"},
        {"Tel. casa", 200, "{phoneHome}"},
        {"Tel. ufficio", 200, "{phoneOffice}"},
        {"Tel. cellulare", 200, "{phoneMobile}"},
        {"Fax", 200, "{fax}"},
        {"E-mail", 250, "{email}"},
        {"Immobili di proprietà", 350, "{propertiesOwned}"},
        {"Comproprietari", 350, "{coOwners}"},
        {"Tipo documento", 250, "{idDocType}"},
        {"Numero documento", 250, "{idDocNumber}"},
        {"Ente di rilascio", 250, "{idDocIssuer}"},
        {"Data di rilascio", 200, "{idDocIssueDate}"},
        {"Rappresentante legale", 250, "{repSurname} {repGivenName}"},
        {"Agenzia immobiliare", 250, "{agencyName}"},
        {"Recapito telefonico Agenzia", 200, "{agencyPhone}"},
        {"Persona di contatto in Agenzia", 280, "{agencyContact}"},
    }},
};

// The column set is close to the landlords' but not the same: lease, rent and payment columns
// replace those for the representative and the agency. Units and cents are separate fields joined
// by the pattern, so 450 and 50 give "€ 450,50".
const Table kTenants{
    " Esporta archivio Conduttori in Microsoft Excel",
    "Conduttori.pro",
    TenantRecord::kSize,
    TenantRecord::kLayout,
    "Conduttori.xls",
    "Riepilogo Anagrafica Conduttori",
    "Esportazione archivio Conduttori in Microsoft Excel.",
    "dei conduttori",
    {{
        {"Cognome Conduttore", 250, "{surname}"},
        {"Nome Conduttore", 250, "{givenName}"},
        {"Codice Fiscale Conduttore", 200, "{taxCode}", "Codice fiscale Conduttore"},
        {"Comune di nascita", 250, "{birthPlace} {birthProvince}"},
        {"Data di nascita", 200, "{birthDate}"},
        {"Comune di domicilio fiscale", 250, "{taxDomicileTown} {taxDomicileProvince}"},
        {"Via e numero civico", 300, "{streetAddress}"},
        {"CAP", 150, "{postcode}"},
        {"Recapito preferenziale", 250, "{preferredContact}"},
        {"Partita IVA Conduttore", 250, "{vatNumber}"},
        {"Tel. casa", 200, "{phoneHome}"},
        {"Tel. ufficio", 200, "{phoneOffice}"},
        {"Tel. cellulare", 200, "{phoneMobile}"},
        {"Fax", 200, "{fax}"},
        {"E-mail", 250, "{email}"},
        {"Immobile preso in locazione", 350, "{leasedProperty}"},
        {"Persone conviventi", 350, "{cohabitants}"},
        {"Tipo documento", 250, "{idDocType}"},
        {"Numero documento", 250, "{idDocNumber}"},
        {"Ente di rilascio", 250, "{idDocIssuer}"},
        {"Data di rilascio", 200, "{idDocIssueDate}"},
        {"Criteri per calcolo canone", 300, "{rentCriteria}"},
        {"Modalità di pagamento", 250, "{paymentTerms}"},
        {"Locatore", 250, "{landlordName}"},
        {"Importo rata canone", 250, "€ {instalmentUnits},{instalmentCents}"},
    }},
};

// Amounts here are written without the euro sign that the tenants' table puts before the
// instalment: 450 and 50 give "450,50". Landlord and tenant details come from fields of the
// property record itself, through the landlord and tenant prefixes, so this export names no other
// archive.
const Table kProperties{
    " Esporta archivio immobili in Microsoft Excel",
    "Immobili.pro",
    PropertyRecord::kSize,
    PropertyRecord::kLayout,
    "Immobili.xls",
    "Riepilogo Immobili",
    "Esportazione archivio immobili in Microsoft Excel.",
    "degli immobili",
    {{
        {"Descrizione immobile", 350, "{description}", "Descrizione Immobile"},
        {"Tipologia", 250, "{propertyType}"},
        {"Indirizzo", 300, "{streetKind} {streetName} {houseNumber}"},
        {"Comune", 300, "{postcode} {town} {province}"},
        {"Anno costruzione", 200, "{yearBuilt}"},
        {"Utilizzo", 250, "{use}"},
        {"Costituzione", 350, "Volume: {volume} Superficie: {surface} Vani: {rooms}"},
        {"Accessori", 300, "{accessories}"},
        {"Valore di mercato", 200, "{marketValue}"},
        {"Dati in tabelle millesimali", 300, "{thousandthsTables}"},
        {"Tasse comunali", 250, "{municipalTaxes}"},
        {"Categoria catastale", 200, "{cadastralCategory}"},
        {"Rendita catastale", 200, "{cadastralIncomeUnits},{cadastralIncomeCents}"},
        {"Cognome e nome Locatore", 250, "{landlordSurname} {landlordGivenName}"},
        {"Codice fiscale Locatore", 250, "{landlordTaxCode}"},
        {"Perc. di possesso", 200, "{ownershipPctUnits},{ownershipPctCents}"},
        {"Tel. cellulare Locatore", 200, "{landlordPhoneMobile}"},
        {"Comproprietari", 350, "{landlordCoOwners}"},
        {"Cognome e nome Conduttore", 250, "{tenantSurname} {tenantGivenName}"},
        {"Codice fiscale Conduttore", 250, "{tenantTaxCode}"},
        {"Tel. cellulare Conduttore", 200, "{tenantPhoneMobile}"},
        {"Persone conviventi", 350, "{tenantCohabitants}"},
        {"Codice ID Contratto", 250, "{contractId}"},
        {"Periodicità rata canone", 280, "{instalmentPeriod}"},
        {"Importo rata canone", 200, "{instalmentUnits},{instalmentCents}"},
    }},
};

// Passes on only the layout and the columns. The archive's name and record size are not used here,
// so the caller has to supply the records themselves. The layout must be the one the column
// patterns were written for, which taking both from the same table ensures.
ExportTable::Rows rows(const Table &table) {
    return ExportTable::Rows(table.layout, table.columns);
}

// Returns true only when opening, writing and committing have all succeeded. The error pointer is
// optional and its target is left untouched on success, so callers should look at it only after a
// false result.
bool write(const Table &table, const QString &path, const ExportTable::Rows &rows, QString *error) {
    SafeFileWriter file(path);
    // The order matters, and && stops at the first failure: nothing is written to a file that did
    // not open, and a partly written sheet is never committed.
    const bool ok = file.open() &&
                    ExportTable::write(file, QString::fromUtf8(table.worksheet), table.columns, rows) &&
                    file.commit();
    // The text is fetched while the writer still exists, as it is destroyed on return. It comes
    // from the writer whichever of the three steps failed.
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

// The values are positional: the question before the export, the failure text, the kind of box for
// that failure, and the question after success. Box::Plain matches the plain message ExportWindow
// shows when its own write fails.
ExportFlow::Texts flowTexts() {
    return {kConfirm, Msg::kExportSpreadsheetFailure, ExportFlow::Box::Plain, kDone};
}

// Builds three paragraphs, of which only the first depends on the table.
QString helpText(const Table &table) {
    // The phrase includes its Italian preposition because that changes with the noun: "dei
    // locatori" but "degli immobili". Put in place of %1, it gives "le schede dei locatori
    // presenti in archivio"; a bare noun in the table would break the sentence.
    const QString whose = QString::fromUtf8(table.whose);
    // arg() binds to this first literal before the + operators join the rest, so a %1 added to a
    // later paragraph would not be replaced.
    return QStringLiteral(
               "La funzione di esportazione trasferisce le schede %1 presenti in archivio in un foglio di "
               "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi programma in grado di "
               "gestire i file in formato .XLS.")
               .arg(whose) +
           Msg::kParagraphSeparator +
           QStringLiteral(
               "Dopo l'apertura della finestra con la griglia delle schede, fare clic sull'icona di "
               "Excel: il file .XLS viene creato immediatamente e una domanda offre di aprirlo.") +
           Msg::kParagraphSeparator +
           QStringLiteral("Una volta aperto, il file potrà essere salvato con qualsiasi nome.");
}

} // namespace RegistryExport

/*
 * Describes the 4001-byte tenant record as one compile-time table that ties each stored field to
 * its card control, kind and caption. The byte layout is derived from that table rather than
 * written a second time, and the assertions at the end check that the size and some chosen offsets
 * still match fixed numbers. Order matters: a field starts where the ones before it end, so
 * inserting or resizing a row moves the data of the rows after it.
 */
#pragma once

#include "registries/records/registryfield.h"

// One tenant of Conduttori.pro.
struct TenantRecord {
    // Has to equal the number of rows below: too many do not compile, and too few would leave
    // zero-width entries with empty names at the end.
    static constexpr int kFieldCount = 40;
    // The widths add up to 3961 and each of the 40 fields has one length byte in front: 3961 + 40
    // = 4001.
    static constexpr int kSize = 4001;
    static constexpr std::string_view kFileName = "Conduttori.pro";
    // Repeats the name as a QString for Qt callers; the two literals have to stay equal.
    static QString fileName() { return QStringLiteral("Conduttori.pro"); }

    // The notes at the row ends give the row number, from 1, and the offset of the field's length
    // byte. Each offset is the previous one plus its width plus 1: surname is 30 wide at 0, so
    // givenName starts at 31 and sex at 62; sex is 1 wide, so taxCode starts at 64. A single
    // length byte also means that no width can go above 255.
    static constexpr std::array<RegistryField, kFieldCount> kFields{{
        {"surname", 30, "txtCognomeCon01", FieldKind::Edit, "Cognome Conduttore:"},                 // 1 @0
        {"givenName", 30, "txtNomeCon01", FieldKind::Edit, "Nome Conduttore:"},                     // 2 @31
        {"sex", 1, "txtSessoCon01", FieldKind::Edit, "Sesso:"},                                     // 3 @62
        {"taxCode", 16, "txtCodFiscCon01", FieldKind::Edit, "Cod. Fiscale Conduttore:"},            // 4 @64
        {"birthPlace", 30, "txtComuneCon01", FieldKind::Edit, "Comune o Stato estero di nascita:"}, // 5 @81
        {"birthProvince", 2, "txtProvCon01", FieldKind::DropDown, "Prov."},                         // 6 @112
        {"birthDate", 10, "txtDataNascCon01", FieldKind::Edit, "Data di nascita:"},                 // 7 @115
        {"taxDomicileTown", 50, "txtComuneRes", FieldKind::Edit, "Comune di domicilio fiscale:"},   // 8 @126
        {"taxDomicileProvince", 2, "txtProvRes", FieldKind::DropDown, "Prov."},                     // 9 @177
        {"streetAddress", 50, "txtViaRes", FieldKind::Edit, "Via e numero civico:"},                // 10 @180
        {"preferredContact", 50, "txtRecapitoCon", FieldKind::Edit, "Recapito preferenziale:"},     // 11 @231
        {"postcode", 10, "txtCapCon01", FieldKind::Edit, "CAP:"},                                   // 12 @282
        {"vatNumber", 11, "txtPartitaIvaCon01", FieldKind::Edit, "Partita IVA Conduttore:"},        // 13 @293
        {"phoneHome", 30, "txtTelCasaCon01", FieldKind::Edit, "Tel. casa:"},                        // 14 @305
        {"phoneOffice", 30, "txtTelUffCon01", FieldKind::Edit, "Tel. ufficio:"},                    // 15 @336
        {"phoneMobile", 30, "txtTelCelCon01", FieldKind::Edit, "Tel. cellulare:"},                  // 16 @367
        {"fax", 30, "txtFaxCon01", FieldKind::Edit, "Fax:"},                                        // 17 @398
        {"email", 50, "txtEmailCon01", FieldKind::Edit, "E-mail:"},                                 // 18 @429
        {"leasedProperty", 250, "txtImmobile", FieldKind::Edit, "Immobile preso in locazione:"},    // 19 @480
        {"contractId", 17, "txtCodContratto", FieldKind::Edit,
         "Codice identificativo del contratto:"},                                      // 20 @731
        {"cohabitants", 250, "txtConviventi", FieldKind::Edit, "Persone conviventi:"}, // 21 @749
        {"idDocType", 50, "txtTipoDoc", FieldKind::Edit, "Tipo documento:"},           // 22 @1000
        {"idDocNumber", 50, "txtNumDoc", FieldKind::Edit, "Numero:"},                  // 23 @1051
        {"idDocIssuer", 50, "txtEnteRil", FieldKind::Edit, "Ente di rilascio:"},       // 24 @1102
        {"idDocIssueDate", 10, "txtDataRil", FieldKind::Edit, "Data di rilascio:"},    // 25 @1153
        {"idDocExpiryDate", 10, "txtDataSca", FieldKind::Edit, "Data di scadenza:"},   // 26 @1164
        {"rentCriteria", 250, "txtCriteri", FieldKind::Edit,
         "Criteri e parametri per calcolo canone:"},                                      // 27 @1175
        {"paymentTerms", 250, "txtPagamento", FieldKind::Edit, "Modalità di pagamento:"}, // 28 @1426
        {"propertyConditionNotes", 250, "txtStatoImm", FieldKind::Edit,
         "Note sullo stato dell'immobile:"}, // 29 @1677
        {"viewingTerms", 250, "txtVisitaImm", FieldKind::Edit,
         "Modalità di visita all'immobile (in caso di vendita):"},                         // 30 @1928
        {"otherAgreements", 250, "txtPattuizioni", FieldKind::Edit, "Altre pattuizioni:"}, // 31 @2179
        {"landlordName", 50, "txtLocatore", FieldKind::Edit, "Locatore:"},                 // 32 @2430
        {"instalmentUnits", 10, "txtImpRata", FieldKind::Edit, "Importo rata canone:"},    // 33 @2481
        {"instalmentCents", 2, "txtCentRata", FieldKind::Edit, ","},                       // 34 @2492
        {"attachment1Path", 250, "lblFile01", FieldKind::Hidden, ""},                      // 35 @2495
        {"attachment2Path", 250, "lblFile02", FieldKind::Hidden, ""},                      // 36 @2746
        {"attachment3Path", 250, "lblFile03", FieldKind::Hidden, ""},                      // 37 @2997
        {"attachment1Desc", 250, "lblDesc01", FieldKind::Hidden, ""},                      // 38 @3248
        {"attachment2Desc", 250, "lblDesc02", FieldKind::Hidden, ""},                      // 39 @3499
        {"attachment3Desc", 250, "lblDesc03", FieldKind::Hidden, ""},                      // 40 @3750
    }};
    // Keeps just the name and width of each row. It is initialised from kFields and so has to stay
    // below it.
    static constexpr std::array<FieldDef, kFieldCount> kLayout = fieldDefs(kFields);

    static constexpr std::string_view kRequiredControl = "txtCognomeCon01";
    // Counts from 0, unlike the row notes: 34 is row 35, attachment1Path, and end() is 40, so the
    // run covers three paths and then three descriptions, up to the last field.
    static constexpr FieldRange kAttachments{34, 6};
};

static_assert(validLayout(TenantRecord::kLayout));
// Values are looked up by control name, so a shared control would make both fields save the same
// text and, after loading, show only the later one.
static_assert(controlsUnique(TenantRecord::kFields));
static_assert(recordSize(TenantRecord::kLayout) == TenantRecord::kSize);
// leasedProperty starts at 480 and takes 251 bytes, hence 731. Offsets are pinned besides the
// total because two width changes that cancel out would keep 4001 and still move the fields
// between them.
static_assert(fieldOffset(TenantRecord::kLayout, "contractId") == 731);
static_assert(fieldOffset(TenantRecord::kLayout, "instalmentUnits") == 2481);
static_assert(fieldOffset(TenantRecord::kLayout, "instalmentCents") == 2492);
static_assert(fieldOffset(TenantRecord::kLayout, "attachment1Path") == 2495);

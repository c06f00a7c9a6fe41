/*
 * Describes the fixed-size landlord record once, as a compile-time table that pairs each stored
 * field with its width, its card control and its label. kLayout is derived from that table, and
 * the assertions after the struct compare the resulting offsets and total size with fixed numbers.
 * A field's place in the file follows from the widths before it, so adding, removing or widening a
 * field changes how stored records are read.
 */
#pragma once

#include "registries/records/registryfield.h"

// One landlord of Locatori.pro.
struct LandlordRecord {
    static constexpr int kFieldCount = 39;
    // Each field takes its width plus one byte: the 39 widths add up to 3180, and 3180 + 39 =
    // 3219.
    static constexpr int kSize = 3219;
    static constexpr std::string_view kFileName = "Locatori.pro";
    // The same literal as kFileName in Qt form; the two must change together.
    static QString fileName() { return QStringLiteral("Locatori.pro"); }

    // Entries stand in file order. The trailing notes give a one-based field number and the byte
    // offset: sex has width 1 and starts at 62, so taxCode starts at 62 + 1 + 1 = 64.
    static constexpr std::array<RegistryField, kFieldCount> kFields{{
        {"surname", 30, "txtCognomeLoc01", FieldKind::Edit, "Cognome Locatore:"},                   // 1 @0
        {"givenName", 30, "txtNomeLoc01", FieldKind::Edit, "Nome Locatore:"},                       // 2 @31
        {"sex", 1, "txtSessoLoc01", FieldKind::Edit, "Sesso:"},                                     // 3 @62
        {"taxCode", 16, "txtCodFiscLoc01", FieldKind::Edit, "Cod. Fiscale Locatore:"},              // 4 @64
        {"birthPlace", 30, "txtComuneLoc01", FieldKind::Edit, "Comune o Stato estero di nascita:"}, // 5 @81
        {"birthProvince", 2, "txtProvLoc01", FieldKind::DropDown, "Prov."},                         // 6 @112
        {"birthDate", 10, "txtDataNascLoc01", FieldKind::Edit, "Data di nascita:"},                 // 7 @115
        {"taxDomicileTown", 50, "txtComuneDom", FieldKind::Edit, "Comune di domicilio fiscale:"},   // 8 @126
        {"taxDomicileProvince", 2, "txtProvDom", FieldKind::DropDown, "Prov."},                     // 9 @177
        {"streetAddress", 50, "txtViaDom", FieldKind::Edit, "Via e numero civico:"},                // 10 @180
        {"preferredContact", 50, "txtRecapitoLoc01", FieldKind::Edit, "Recapito preferenziale:"},   // 11 @231
        {"postcode", 10, "txtCapLoc01", FieldKind::Edit, "CAP:"},                                   // 12 @282
        {"vatNumber", 11, "txtPartitaIvaLoc01", FieldKind::Edit, "Partita IVA Locatore:"},          // 13 @293
        {"phoneHome", 30, "txtTelCasaLoc01", FieldKind::Edit, "Tel. casa:"},                        // 14 @305
        {"phoneOffice", 30, "txtTelUffLoc01", FieldKind::Edit, "Tel. ufficio:"},                    // 15 @336
        {"phoneMobile", 30, "txtTelCelLoc01", FieldKind::Edit, "Tel. cellulare:"},                  // 16 @367
        {"fax", 30, "txtFaxLoc01", FieldKind::Edit, "Fax:"},                                        // 17 @398
        {"email", 50, "txtEmailLoc01", FieldKind::Edit, "E-mail:"},                                 // 18 @429
        {"propertiesOwned", 250, "txtImmobili", FieldKind::Edit, "Immobili di proprietà:"},         // 19 @480
        {"coOwners", 250, "txtComproprietari", FieldKind::Edit, "Comproprietari:"},                 // 20 @731
        {"idDocType", 50, "txtTipoDoc", FieldKind::Edit, "Tipo documento:"},                        // 21 @982
        {"idDocNumber", 50, "txtNumDoc", FieldKind::Edit, "Numero:"},                           // 22 @1033
        {"idDocIssuer", 50, "txtEnteRil", FieldKind::Edit, "Ente di rilascio:"},                // 23 @1084
        {"idDocIssueDate", 10, "txtDataRil", FieldKind::Edit, "Data di rilascio:"},             // 24 @1135
        {"idDocExpiryDate", 10, "txtDataSca", FieldKind::Edit, "Data di scadenza:"},            // 25 @1146
        {"repSurname", 30, "txtCognomeRap", FieldKind::Edit, "Cognome Rappresentante legale:"}, // 26 @1157
        {"repGivenName", 30, "txtNomeRap", FieldKind::Edit, "Nome:"},                           // 27 @1188
        {"repTaxCode", 16, "txtCodFiscRap", FieldKind::Edit, "Cod. Fiscale Rappresentante:"},   // 28 @1219
        {"repRoleCode", 2, "txtCodCarica", FieldKind::Edit, "Codice carica:"},                  // 29 @1236
        {"agencyName", 50, "txtAgenzia", FieldKind::Edit, "Agenzia immobiliare:"},              // 30 @1239
        {"agencyPhone", 50, "txtRecapitoAge", FieldKind::Edit, "Recapito telefonico Agenzia:"}, // 31 @1290
        {"agencyContact", 120, "txtContattoAge", FieldKind::Edit,
         "Persona di contatto in Agenzia:"}, // 32 @1341
        {"agencyTerms", 250, "txtClausoleAge", FieldKind::Edit,
         "Clausole contrattuali con Agenzia:"},                       // 33 @1462
        {"attachment1Path", 250, "lblFile01", FieldKind::Hidden, ""}, // 34 @1713
        {"attachment2Path", 250, "lblFile02", FieldKind::Hidden, ""}, // 35 @1964
        {"attachment3Path", 250, "lblFile03", FieldKind::Hidden, ""}, // 36 @2215
        {"attachment1Desc", 250, "lblDesc01", FieldKind::Hidden, ""}, // 37 @2466
        {"attachment2Desc", 250, "lblDesc02", FieldKind::Hidden, ""}, // 38 @2717
        {"attachment3Desc", 250, "lblDesc03", FieldKind::Hidden, ""}, // 39 @2968
    }};
    static constexpr std::array<FieldDef, kFieldCount> kLayout = fieldDefs(kFields);

    // The surname is the one field a card needs before it can be stored.
    static constexpr std::string_view kRequiredControl = "txtCognomeLoc01";
    // First index and count. The index is zero-based, so 33 is the field numbered 34 in the table.
    // The three paths come first, then the three descriptions, so a description sits three entries
    // after its path, 753 bytes further on (1713 and 2466 for the first attachment).
    static constexpr FieldRange kAttachments{33, 6};
};

static_assert(validLayout(LandlordRecord::kLayout));
static_assert(controlsUnique(LandlordRecord::kFields));
// Stops the build when a width changes without kSize. Two fields of equal width that trade places,
// such as surname and givenName, leave the size and all the offsets below unchanged, so the order
// has to be watched by hand.
static_assert(recordSize(LandlordRecord::kLayout) == LandlordRecord::kSize);
static_assert(fieldOffset(LandlordRecord::kLayout, "email") == 429);
static_assert(fieldOffset(LandlordRecord::kLayout, "agencyTerms") == 1462);
// Looked up by name, so this fixes the byte position but not the index 33 in kAttachments; keep
// the two in step.
static_assert(fieldOffset(LandlordRecord::kLayout, "attachment1Path") == 1713);
static_assert(fieldOffset(LandlordRecord::kLayout, "attachment3Desc") == 2968);

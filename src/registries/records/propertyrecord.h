/*
 * Describes the 6653-byte property record as one compile-time table of 130 fields, each with its
 * width, card control and label, from which kLayout is derived. FieldRange constants then cut the
 * table into six consecutive blocks, so that a whole part such as the landlord or the contract can
 * be addressed by position. One further range, the ownership share, overlaps the landlord block.
 * Offsets follow from the widths before a field and ranges count entries, so an insertion disturbs
 * both; the assertions after the struct check block starts and total size at compile time.
 */
#pragma once

#include "registries/records/registryfield.h"

// One property of Immobili.pro, with its own copies of a landlord and a tenant and the
// terms of the lease. The copies keep no link to the landlord and tenant archives.
struct PropertyRecord {
    // Must equal both the number of table entries and the sum of the six block lengths: 33 + 28 +
    // 24 + 34 + 5 + 6 = 130. With more entries than this the array does not compile.
    static constexpr int kFieldCount = 130;
    // Each field takes one byte more than its width, and the 130 widths total 6523: 6523 + 130 =
    // 6653. The last field gives the same result: 6402 + 250 + 1 = 6653.
    static constexpr int kSize = 6653;
    static constexpr std::string_view kFileName = "Immobili.pro";
    // Repeats the literal of kFileName as a QString; a new file name has to go into both.
    static QString fileName() { return QStringLiteral("Immobili.pro"); }

    // The notes count fields from one, the ranges below from zero: description is number 1 here
    // and index 0 there. Each offset is the previous one plus width plus one: description is 250
    // wide, so propertyType starts at 251, and its 50 put streetKind at 302. Amounts are split
    // into whole part and cents, the second labelled with a comma: a rent of 1250,50 takes 1250 in
    // annualRentUnits and 50 in annualRentCents. Labels such as "Prov." repeat, so a label cannot
    // identify a field.
    static constexpr std::array<RegistryField, kFieldCount> kFields{{
        {"description", 250, "txtImmobile", FieldKind::Edit, "Descrizione Immobile:"}, // 1 @0
        {"propertyType", 50, "txtTipologia", FieldKind::DropDown, "Tipologia:"},       // 2 @251
        {"streetKind", 18, "txtVia01", FieldKind::Edit, "Via / Piazza:"},              // 3 @302
        {"streetName", 40, "txtIndirizzo01", FieldKind::Edit, "Indirizzo:"},           // 4 @321
        {"houseNumber", 6, "txtCivico01", FieldKind::Edit, "N. civico:"},              // 5 @362
        {"town", 30, "txtComune01", FieldKind::Edit, "Comune:"},                       // 6 @369
        {"province", 2, "txtProv01", FieldKind::DropDown, "Prov."},                    // 7 @400
        {"postcode", 5, "txtCap01", FieldKind::Edit, "CAP:"},                          // 8 @403
        {"staircase", 10, "txtScala01", FieldKind::Edit, "Scala:"},                    // 9 @409
        {"flatNumber", 10, "txtInterno01", FieldKind::Edit, "Interno:"},               // 10 @420
        {"floor", 10, "txtPiano01", FieldKind::Edit, "Piano:"},                        // 11 @431
        {"zone", 50, "txtZona01", FieldKind::Edit, "Zona:"},                           // 12 @442
        {"yearBuilt", 20, "txtAnnoCostruz01", FieldKind::Edit, "Anno costruz."},       // 13 @493
        {"use", 30, "txtUtilizzo", FieldKind::DropDown, "Utilizzo:"},                  // 14 @514
        {"volume", 20, "txtVolume", FieldKind::Edit, "Volume:"},                       // 15 @545
        {"surface", 20, "txtSuperficie", FieldKind::Edit, "Superficie:"},              // 16 @566
        {"rooms", 20, "txtVani", FieldKind::Edit, "Vani:"},                            // 17 @587
        {"accessories", 120, "txtAccessori", FieldKind::Edit, "Accessori:"},           // 18 @608
        {"marketValue", 30, "txtMercato", FieldKind::Edit, "Valore di mercato:"},      // 19 @729
        {"thousandthsTables", 120, "txtCondominio", FieldKind::Edit,
         "Dati in tabelle millesimali:"},                                                      // 20 @760
        {"municipalTaxes", 120, "txtTasse", FieldKind::Edit, "Tasse comunali:"},               // 21 @881
        {"unitOrAppurtenance", 2, "txtPert01", FieldKind::Edit, "Immobile / Pertinenza:"},     // 22 @1002
        {"cadastralTownCode", 5, "txtCodComune01", FieldKind::Edit, "Codice Comune:"},         // 23 @1005
        {"landOrUrban", 2, "txtTU01", FieldKind::Edit, "T/U:"},                                // 24 @1011
        {"wholeOrPart", 2, "txtIP01", FieldKind::Edit, "I/P:"},                                // 25 @1014
        {"urbanSection", 3, "txtSezUrb01", FieldKind::Edit, "Sezione urbana:"},                // 26 @1017
        {"sheet", 4, "txtFoglio01", FieldKind::Edit, "Foglio:"},                               // 27 @1021
        {"parcel", 5, "txtParticellaA01", FieldKind::Edit, "Particella:"},                     // 28 @1026
        {"parcelSuffix", 4, "txtParticellaB01", FieldKind::Edit, "/"},                         // 29 @1032
        {"subunit", 4, "txtSubalterno01", FieldKind::Edit, "Subalterno:"},                     // 30 @1037
        {"cadastralCategory", 3, "txtCategoria01", FieldKind::Edit, "Categoria catastale:"},   // 31 @1042
        {"cadastralIncomeUnits", 10, "txtImpRend01", FieldKind::Edit, "Rendita catastale:"},   // 32 @1046
        {"cadastralIncomeCents", 2, "txtCentRend01", FieldKind::Edit, ","},                    // 33 @1057
        {"landlordSurname", 30, "txtCognomeLoc01", FieldKind::Edit, "Cognome Locatore:"},      // 34 @1060
        {"landlordGivenName", 30, "txtNomeLoc01", FieldKind::Edit, "Nome Locatore:"},          // 35 @1091
        {"landlordSex", 1, "txtSessoLoc01", FieldKind::Edit, "Sesso:"},                        // 36 @1122
        {"landlordTaxCode", 16, "txtCodFiscLoc01", FieldKind::Edit, "Cod. Fiscale Locatore:"}, // 37 @1124
        {"landlordBirthPlace", 30, "txtComuneLoc01", FieldKind::Edit,
         "Comune o Stato estero di nascita:"},                                              // 38 @1141
        {"landlordBirthProvince", 2, "txtProvLoc01", FieldKind::DropDown, "Prov."},         // 39 @1172
        {"landlordBirthDate", 10, "txtDataNascLoc01", FieldKind::Edit, "Data di nascita:"}, // 40 @1175
        {"landlordTaxDomicileTown", 50, "txtComuneDom", FieldKind::Edit,
         "Comune di domicilio fiscale:"},                                                          // 41 @1186
        {"landlordTaxDomicileProvince", 2, "txtProvDom", FieldKind::DropDown, "Prov."},            // 42 @1237
        {"landlordStreetAddress", 50, "txtViaDom", FieldKind::Edit, "Via e numero civico:"},       // 43 @1240
        {"ownershipPctUnits", 10, "txtImpPoss01", FieldKind::Edit, "% Possesso:"},                 // 44 @1291
        {"ownershipPctCents", 2, "txtCentPoss01", FieldKind::Edit, ","},                           // 45 @1302
        {"landlordPostcode", 10, "txtCapLoc01", FieldKind::Edit, "CAP:"},                          // 46 @1305
        {"landlordVatNumber", 11, "txtPartitaIvaLoc01", FieldKind::Edit, "Partita IVA Locatore:"}, // 47 @1316
        {"landlordPhoneHome", 30, "txtTelCasaLoc01", FieldKind::Edit, "Tel. casa:"},               // 48 @1328
        {"landlordPhoneOffice", 30, "txtTelUffLoc01", FieldKind::Edit, "Tel. ufficio:"},           // 49 @1359
        {"landlordPhoneMobile", 30, "txtTelCelLoc01", FieldKind::Edit, "Tel. cellulare:"},         // 50 @1390
        {"landlordFax", 30, "txtFaxLoc01", FieldKind::Edit, "Fax:"},                               // 51 @1421
        {"landlordEmail", 50, "txtEmailLoc01", FieldKind::Edit, "E-mail:"},                        // 52 @1452
        {"landlordCoOwners", 250, "txtComproprietari", FieldKind::Edit, "Comproprietari:"},        // 53 @1503
        {"landlordRepSurname", 30, "txtCognomeRap", FieldKind::Edit,
         "Cognome Rappresentante legale:"},                                   // 54 @1754
        {"landlordRepGivenName", 30, "txtNomeRap", FieldKind::Edit, "Nome:"}, // 55 @1785
        {"landlordRepTaxCode", 16, "txtCodFiscRap", FieldKind::Edit,
         "Cod. Fiscale Rappresentante:"},                                                  // 56 @1816
        {"landlordRepRoleCode", 2, "txtCodCarica", FieldKind::Edit, "Codice carica:"},     // 57 @1833
        {"landlordAgencyName", 50, "txtAgenzia", FieldKind::Edit, "Agenzia immobiliare:"}, // 58 @1836
        {"landlordAgencyPhone", 50, "txtRecapitoAge", FieldKind::Edit,
         "Recapito telefonico Agenzia:"}, // 59 @1887
        {"landlordAgencyContact", 120, "txtContattoAge", FieldKind::Edit,
         "Persona di contatto in Agenzia:"}, // 60 @1938
        {"landlordAgencyTerms", 250, "txtClausoleAge", FieldKind::Edit,
         "Clausole contrattuali con Agenzia:"},                                                // 61 @2059
        {"tenantSurname", 30, "txtCognomeCon01", FieldKind::Edit, "Cognome Conduttore:"},      // 62 @2310
        {"tenantGivenName", 30, "txtNomeCon01", FieldKind::Edit, "Nome Conduttore:"},          // 63 @2341
        {"tenantSex", 1, "txtSessoCon01", FieldKind::Edit, "Sesso:"},                          // 64 @2372
        {"tenantTaxCode", 16, "txtCodFiscCon01", FieldKind::Edit, "Cod. Fiscale Conduttore:"}, // 65 @2374
        {"tenantBirthPlace", 30, "txtComuneCon01", FieldKind::Edit,
         "Comune o Stato estero di nascita:"},                                            // 66 @2391
        {"tenantBirthProvince", 2, "txtProvCon01", FieldKind::DropDown, "Prov."},         // 67 @2422
        {"tenantBirthDate", 10, "txtDataNascCon01", FieldKind::Edit, "Data di nascita:"}, // 68 @2425
        {"tenantTaxDomicileTown", 50, "txtComuneRes", FieldKind::Edit,
         "Comune di domicilio fiscale:"},                                                  // 69 @2436
        {"tenantTaxDomicileProvince", 2, "txtProvRes", FieldKind::DropDown, "Prov."},      // 70 @2487
        {"tenantStreetAddress", 50, "txtViaRes", FieldKind::Edit, "Via e numero civico:"}, // 71 @2490
        {"tenantPreferredContact", 50, "txtRecapitoCon", FieldKind::Edit,
         "Recapito preferenziale:"},                                                               // 72 @2541
        {"tenantPostcode", 10, "txtCapCon01", FieldKind::Edit, "CAP:"},                            // 73 @2592
        {"tenantVatNumber", 11, "txtPartitaIvaCon01", FieldKind::Edit, "Partita IVA Conduttore:"}, // 74 @2603
        {"tenantPhoneHome", 30, "txtTelCasaCon01", FieldKind::Edit, "Tel. casa:"},                 // 75 @2615
        {"tenantPhoneOffice", 30, "txtTelUffCon01", FieldKind::Edit, "Tel. ufficio:"},             // 76 @2646
        {"tenantPhoneMobile", 30, "txtTelCelCon01", FieldKind::Edit, "Tel. cellulare:"},           // 77 @2677
        {"tenantFax", 30, "txtFaxCon01", FieldKind::Edit, "Fax:"},                                 // 78 @2708
        {"tenantEmail", 50, "txtEmailCon01", FieldKind::Edit, "E-mail:"},                          // 79 @2739
        {"tenantCohabitants", 250, "txtConviventi", FieldKind::Edit, "Persone conviventi:"},       // 80 @2790
        {"tenantRentCriteria", 250, "txtCriteri", FieldKind::Edit,
         "Criteri e parametri per calcolo canone:"},                                            // 81 @3041
        {"tenantPaymentTerms", 250, "txtPagamento", FieldKind::Edit, "Modalità di pagamento:"}, // 82 @3292
        {"tenantPropertyConditionNotes", 250, "txtStatoImm", FieldKind::Edit,
         "Note sullo stato dell'immobile:"}, // 83 @3543
        {"tenantViewingTerms", 250, "txtVisitaImm", FieldKind::Edit,
         "Modalità di visita all'immobile (in caso di vendita):"},                               // 84 @3794
        {"tenantOtherAgreements", 250, "txtPattuizioni", FieldKind::Edit, "Altre pattuizioni:"}, // 85 @4045
        {"taxOffice", 30, "txtUfficioTer", FieldKind::Edit, "Ufficio territoriale:"},            // 86 @4296
        {"contractTypeCode", 3, "txtTipoContratto", FieldKind::Edit, "Tipologia contratto:"},    // 87 @4327
        {"signingDate", 10, "txtDataStipula", FieldKind::Edit, "Data stipula:"},                 // 88 @4331
        {"annualRentUnits", 10, "txtImpCanone", FieldKind::Edit, "Importo intero canone:"},      // 89 @4342
        {"annualRentCents", 2, "txtCentCanone", FieldKind::Edit, ","},                           // 90 @4353
        {"instalmentDue", 10, "txtScadeRata", FieldKind::Edit, "Scadenza rata canone:"},         // 91 @4356
        {"instalmentPeriod", 50, "txtPeriodicita", FieldKind::DropDown,
         "Periodicità rata canone:"},                                                   // 92 @4367
        {"instalmentUnits", 10, "txtImpRata", FieldKind::Edit, "Importo rata canone:"}, // 93 @4418
        {"instalmentCents", 2, "txtCentRata", FieldKind::Edit, ","},                    // 94 @4429
        {"contractId", 17, "txtCodContratto", FieldKind::Edit,
         "Codice identificativo del contratto:"},                                 // 95 @4432
        {"regOfficeCode", 3, "txtCodUff", FieldKind::Edit, "Cod. Ufficio:"},      // 96 @4450
        {"regYear", 4, "txtAnnoAdemp", FieldKind::Edit, "Anno:"},                 // 97 @4454
        {"regSeries", 2, "txtSerieAdemp", FieldKind::Edit, "Serie:"},             // 98 @4459
        {"regNumber", 6, "txtNumAdemp", FieldKind::Edit, "Numero:"},              // 99 @4462
        {"regSubnumber", 3, "txtSottonumAdemp", FieldKind::Edit, "Sottonumero:"}, // 100 @4469
        {"pageCount", 2, "txtNumPagine", FieldKind::Edit, "N. pagine:"},          // 101 @4473
        {"copyCount", 2, "txtNumCopie", FieldKind::Edit, "N. copie:"},            // 102 @4476
        {"exemptions", 2, "txtEsenzioni", FieldKind::Edit, "Esenzioni:"},         // 103 @4479
        {"leaseStart", 10, "txtDurataDAL", FieldKind::Edit, "Inizio locazione:"}, // 104 @4482
        {"leaseEnd", 10, "txtDurataAL", FieldKind::Edit, "Fine locazione:"},      // 105 @4493
        {"leaseTerm", 30, "txtDurataCon", FieldKind::Edit, "Durata contratto:"},  // 106 @4504
        {"renewalTerm", 30, "txtDurataPro", FieldKind::Edit, "Durata proroga:"},  // 107 @4535
        {"safetyDocs", 250, "txtImpianti", FieldKind::Edit,
         "Documentazione per la sicurezza degli impianti:"}, // 108 @4566
        {"inspectionEnergyDocs", 250, "txtCollaudo", FieldKind::Edit,
         "Certificato collaudo e certificazione energetica:"},                                    // 109 @4817
        {"registrationDate", 10, "txtDataReg", FieldKind::Edit, "Data registrazione contratto:"}, // 110 @5068
        {"depositUnits", 10, "txtImpCauzione", FieldKind::Edit, "Importo cauzione:"},             // 111 @5079
        {"depositCents", 2, "txtCentCauzione", FieldKind::Edit, ","},                             // 112 @5090
        {"depositInstalments", 4, "txtRateCauzione", FieldKind::Edit, "pari a n."},               // 113 @5093
        {"registrationTaxUnits", 10, "txtImpRegistro", FieldKind::Edit, "Imposta di registro:"},  // 114 @5098
        {"registrationTaxCents", 2, "txtCentRegistro", FieldKind::Edit, ","},                     // 115 @5109
        {"registrationTaxDue", 10, "txtScadeRegistro", FieldKind::Edit,
         "Scadenza imposta di registro:"}, // 116 @5112
        {"deedsInventoriesCount", 2, "txtInventari", FieldKind::Edit,
         "Scritture private e inventari:"},                                                    // 117 @5123
        {"receiptsCount", 2, "txtQuietanze", FieldKind::Edit, "Ricevute e quietanze:"},        // 118 @5126
        {"mapsCount", 2, "txtMappe", FieldKind::Edit, "Mappe, planimetrie e disegni:"},        // 119 @5129
        {"beingRegistered", 2, "chkAccatasta01", FieldKind::Flag, "In via di accatastamento"}, // 120 @5132
        {"flatTaxYes", 2, "chkCedSi01", FieldKind::Flag, "Sì"},                                // 121 @5135
        {"flatTaxNo", 2, "chkCedNo01", FieldKind::Flag, "No"},                                 // 122 @5138
        {"vatContract", 2, "chkContrIva", FieldKind::Flag, "Contratto soggetto ad IVA"},       // 123 @5141
        {"suspensiveCondition", 2, "chkSospensiva", FieldKind::Flag, "Condizione sospensiva"}, // 124 @5144
        {"attachment1Path", 250, "lblFile01", FieldKind::Hidden, ""},                          // 125 @5147
        {"attachment2Path", 250, "lblFile02", FieldKind::Hidden, ""},                          // 126 @5398
        {"attachment3Path", 250, "lblFile03", FieldKind::Hidden, ""},                          // 127 @5649
        {"attachment1Desc", 250, "lblDesc01", FieldKind::Hidden, ""},                          // 128 @5900
        {"attachment2Desc", 250, "lblDesc02", FieldKind::Hidden, ""},                          // 129 @6151
        {"attachment3Desc", 250, "lblDesc03", FieldKind::Hidden, ""},                          // 130 @6402
    }};
    // Derived from kFields so that widths and order have a single source; layout changes belong in
    // the table.
    static constexpr std::array<FieldDef, kFieldCount> kLayout = fieldDefs(kFields);

    // A control name, not a field name: it belongs to description, the first field of the record.
    // Renaming the control in the table calls for the same change here, since no assertion below
    // compares the two.
    static constexpr std::string_view kRequiredControl = "txtImmobile";

    // The six blocks, in file order.
    static constexpr FieldRange kPropertyBlock{0, 33};
    // Fields 34 to 61, bytes 1060 to 2309. Of the 28 entries, 26 have the same control names and
    // widths as their counterparts in LandlordRecord; the other two are the ownership share. The
    // landlord's preferred contact, owned properties, identity document and attachments have no
    // copy here. Positions therefore do not run parallel: the postcode is the 12th field of
    // LandlordRecord but the 13th of this block, so a copy between the records has to match fields
    // by control or name, not by position.
    static constexpr FieldRange kLandlordBlock{33, 28};
    // Fields 62 to 85, bytes 2310 to 4295. The last five entries are not personal data but texts
    // about the tenancy: rent criteria, payment terms, condition notes, viewing terms and other
    // agreements. Clearing or overwriting the whole range takes them along.
    static constexpr FieldRange kTenantBlock{61, 24};
    // Fields 86 to 119, bytes 4296 to 5131, from the tax office to the count of maps. The range
    // ends at 85 + 34 = 119, where the flags begin, so a contract field added at its end has to
    // raise this count and the start of both ranges that follow.
    static constexpr FieldRange kContractBlock{85, 34};
    // The record's only fields of kind Flag, each 2 wide and so 3 bytes long: 5 x 3 = 15 bytes,
    // from 5132 to 5146. The yes and no of the flat tax are two separate fields, so the layout
    // itself does not make them exclusive.
    static constexpr FieldRange kFlags{119, 5};
    // Three paths, then three descriptions: the path at index 124 + n has its description at 127 +
    // n, for n from 0 to 2. The second path, for example, is index 125 at byte 5398, and its
    // description is index 128 at byte 6151.
    static constexpr FieldRange kAttachments{124, 6};
    // Inside the landlord block but a fact of the property: a landlord import leaves it.
    static constexpr FieldRange kOwnershipShare{43, 2};
};

static_assert(validLayout(PropertyRecord::kLayout));
// The property, landlord and tenant parts hold similar data on one card, so their controls need
// distinct names, as with txtCap01, txtCapLoc01 and txtCapCon01 for the three postcodes.
static_assert(controlsUnique(PropertyRecord::kFields));
// A field made wider without raising kSize stops the build here. Raising it also means that
// records stored with the earlier length no longer match this layout.
static_assert(recordSize(PropertyRecord::kLayout) == PropertyRecord::kSize);
// The last block must reach the end of the table: 124 + 6 = 130. A field appended after the
// attachments fails here once kFieldCount is raised, until a range covers it.
static_assert(PropertyRecord::kAttachments.end() == PropertyRecord::kFieldCount);
// Looks the offset up through the block's first index, which ties the range to the table. If a
// field of width 10 were inserted at the front, index 33 would fall on cadastralIncomeCents at
// 1057 + 11 = 1068 instead of 1060, and the build would stop until the ranges were moved.
static_assert(fieldOffset(PropertyRecord::kLayout, PropertyRecord::kLandlordBlock.first) == 1060);
static_assert(fieldOffset(PropertyRecord::kLayout, PropertyRecord::kTenantBlock.first) == 2310);
// The tenant block thus spans 4296 - 2310 = 1986 bytes. Swapping two fields of equal width inside
// it, such as tenantSurname and tenantGivenName, passes all these checks, so the order within a
// block has to be kept by hand.
static_assert(fieldOffset(PropertyRecord::kLayout, PropertyRecord::kContractBlock.first) == 4296);
static_assert(fieldOffset(PropertyRecord::kLayout, PropertyRecord::kFlags.first) == 5132);
// The fifth and last flag: 5132 + 4 x 3 = 5144, three bytes before the attachments.
static_assert(fieldOffset(PropertyRecord::kLayout, "suspensiveCondition") == 5144);
static_assert(fieldOffset(PropertyRecord::kLayout, PropertyRecord::kAttachments.first) == 5147);
// Checked by name, so it does not involve the index 43 in kOwnershipShare. If the field moves
// within the table, that range has to be moved by hand.
static_assert(fieldOffset(PropertyRecord::kLayout, "ownershipPctUnits") == 1291);

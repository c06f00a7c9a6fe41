/*
 * Fixes at compile time how receipts and notices are laid out in their fixed-width records. Each
 * table lists its fields in storage order with their width and editor control, and layoutOf turns
 * it into the field definitions. The assertions below pin record sizes and key offsets, so a
 * changed width or order stops the build instead of shifting the data of existing archives.
 */
#pragma once

#include "common/yeararchive.h"

#include <array>

// The two yearly archive records. A notice is a receipt with the instalment due date
// after the contract duration, so every later notice field lies 31 bytes further on.
// Each field is stored from and loaded into the editor control beside it.

inline constexpr std::array<ArchiveField, 38> kReceiptTable{{
    {"numRic", 30, "txtNumRic"},
    {"data", 20, "txtData"},
    {"ufficioTer", 30, "txtUfficioTer"},
    {"dataStipula", 10, "txtDataStipula"},
    {"dataReg", 10, "txtDataReg"},
    {"codContratto", 50, "txtCodContratto"},
    {"durataCon", 30, "txtDurataCon"},
    {"cognomeLoc01", 30, "txtCognomeLoc01"},
    {"nomeLoc01", 30, "txtNomeLoc01"},
    {"codFiscLoc01", 16, "txtCodFiscLoc01"},
    {"cognomeCon01", 30, "txtCognomeCon01"},
    {"nomeCon01", 30, "txtNomeCon01"},
    {"codFiscCon01", 16, "txtCodFiscCon01"},
    {"immobile", 250, "txtImmobile"},
    {"note", 250, "txtNote"},
    {"causale01", 120, "txtCausale01"},
    {"importo01", 10, "txtImporto01"},
    {"percIstat", 10, "txtPercIstat"},
    {"importoIstat", 10, "txtIstat"},
    {"causale02", 120, "txtCausale02"},
    {"importo02", 10, "txtImporto02"},
    {"causale03", 120, "txtCausale03"},
    {"importo03", 10, "txtImporto03"},
    {"causale04", 120, "txtCausale04"},
    {"importo04", 10, "txtImporto04"},
    {"causale05", 120, "txtCausale05"},
    {"importo05", 10, "txtImporto05"},
    {"causale06", 120, "txtCausale06"},
    {"importo06", 10, "txtImporto06"},
    {"causale07", 120, "txtCausale07"},
    {"importo07", 10, "txtImporto07"},
    {"causale08", 120, "txtCausale08"},
    {"importo08", 10, "txtImporto08"},
    {"impLettere", 250, "txtImpLettere"},
    {"cents", 2, "txtCents"},
    {"totRicevuta", 10, "txtTotRicevuta"},
    {"bollo", 120, "txtBollo"},
    {"saldata", 2, "chkSaldata"},
}};
// Every field takes its width plus one byte. The number starts at 0 and is 30 wide, so the date
// starts at 31.
inline constexpr std::array<FieldDef, 38> kReceiptFields = layoutOf(kReceiptTable);

// Besides the added due date, only the number and the total differ from the receipt, in both field
// and control name. The array size is written out: a surplus entry fails to compile, while a
// missing one would leave an empty entry at the end.
inline constexpr std::array<ArchiveField, 39> kNoticeTable{{
    {"numAvv", 30, "txtNumAvv"},
    {"data", 20, "txtData"},
    {"ufficioTer", 30, "txtUfficioTer"},
    {"dataStipula", 10, "txtDataStipula"},
    {"dataReg", 10, "txtDataReg"},
    {"codContratto", 50, "txtCodContratto"},
    {"durataCon", 30, "txtDurataCon"},
    {"scadeRata", 30, "txtScadeRata"},
    {"cognomeLoc01", 30, "txtCognomeLoc01"},
    {"nomeLoc01", 30, "txtNomeLoc01"},
    {"codFiscLoc01", 16, "txtCodFiscLoc01"},
    {"cognomeCon01", 30, "txtCognomeCon01"},
    {"nomeCon01", 30, "txtNomeCon01"},
    {"codFiscCon01", 16, "txtCodFiscCon01"},
    {"immobile", 250, "txtImmobile"},
    {"note", 250, "txtNote"},
    {"causale01", 120, "txtCausale01"},
    {"importo01", 10, "txtImporto01"},
    {"percIstat", 10, "txtPercIstat"},
    {"importoIstat", 10, "txtIstat"},
    {"causale02", 120, "txtCausale02"},
    {"importo02", 10, "txtImporto02"},
    {"causale03", 120, "txtCausale03"},
    {"importo03", 10, "txtImporto03"},
    {"causale04", 120, "txtCausale04"},
    {"importo04", 10, "txtImporto04"},
    {"causale05", 120, "txtCausale05"},
    {"importo05", 10, "txtImporto05"},
    {"causale06", 120, "txtCausale06"},
    {"importo06", 10, "txtImporto06"},
    {"causale07", 120, "txtCausale07"},
    {"importo07", 10, "txtImporto07"},
    {"causale08", 120, "txtCausale08"},
    {"importo08", 10, "txtImporto08"},
    {"impLettere", 250, "txtImpLettere"},
    {"cents", 2, "txtCents"},
    {"totAvviso", 10, "txtTotAvviso"},
    {"bollo", 120, "txtBollo"},
    {"saldata", 2, "chkSaldata"},
}};
inline constexpr std::array<FieldDef, 39> kNoticeFields = layoutOf(kNoticeTable);

static_assert(validLayout(kReceiptFields) && validLayout(kNoticeFields));
// The 38 widths add up to 2276, and one extra byte per field makes 2314. The notice adds 30 for
// the due date and has 39 fields: 2306 + 39 = 2345.
static_assert(recordSize(kReceiptFields) == 2314);
static_assert(recordSize(kNoticeFields) == 2345);
static_assert(fieldOffset(kReceiptFields, "data") == 31);
// Seven fields with 180 bytes of width come first, so the landlord begins at 180 + 7 = 187. In a
// notice the due date takes this offset.
static_assert(fieldOffset(kReceiptFields, "cognomeLoc01") == 187);
static_assert(fieldOffset(kReceiptFields, "importo01") == 968);
static_assert(fieldOffset(kReceiptFields, "impLettere") == 1925);
static_assert(fieldOffset(kReceiptFields, "totRicevuta") == 2179);
// The paid mark is the last field: 2311 + 2 + 1 gives the record size of 2314.
static_assert(fieldOffset(kReceiptFields, "saldata") == 2311);
static_assert(fieldOffset(kNoticeFields, "scadeRata") == 187);
static_assert(fieldOffset(kNoticeFields, "importo01") == 999);
// This is the receipt's total at 2179, moved on by the 31 bytes of the due date.
static_assert(fieldOffset(kNoticeFields, "totAvviso") == 2210);
static_assert(fieldOffset(kNoticeFields, "saldata") == 2342);

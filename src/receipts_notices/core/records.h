#pragma once

#include "common/recordlayout.h"
#include "receipts_notices/core/kind.h"

#include <array>
#include <span>
#include <string_view>

// The two yearly archive records. A notice is a receipt with the instalment due date
// after the contract duration, so every later notice field lies 31 bytes further on.
// Each field is stored from and loaded into the editor control of the same position
// in the control table.

inline constexpr std::array<FieldDef, 38> kReceiptFields{{
    {"numRic", 30},       {"data", 20},         {"ufficioTer", 30},   {"dataStipula", 10},
    {"dataReg", 10},      {"codContratto", 50}, {"durataCon", 30},    {"cognomeLoc01", 30},
    {"nomeLoc01", 30},    {"codFiscLoc01", 16}, {"cognomeCon01", 30}, {"nomeCon01", 30},
    {"codFiscCon01", 16}, {"immobile", 250},    {"note", 250},        {"causale01", 120},
    {"importo01", 10},    {"percIstat", 10},    {"importoIstat", 10}, {"causale02", 120},
    {"importo02", 10},    {"causale03", 120},   {"importo03", 10},    {"causale04", 120},
    {"importo04", 10},    {"causale05", 120},   {"importo05", 10},    {"causale06", 120},
    {"importo06", 10},    {"causale07", 120},   {"importo07", 10},    {"causale08", 120},
    {"importo08", 10},    {"impLettere", 250},  {"cents", 2},         {"totRicevuta", 10},
    {"bollo", 120},       {"saldata", 2},
}};

inline constexpr std::array<std::string_view, 38> kReceiptControls{{
    "txtNumRic",       "txtData",      "txtUfficioTer",   "txtDataStipula", "txtDataReg",
    "txtCodContratto", "txtDurataCon", "txtCognomeLoc01", "txtNomeLoc01",   "txtCodFiscLoc01",
    "txtCognomeCon01", "txtNomeCon01", "txtCodFiscCon01", "txtImmobile",    "txtNote",
    "txtCausale01",    "txtImporto01", "txtPercIstat",    "txtIstat",       "txtCausale02",
    "txtImporto02",    "txtCausale03", "txtImporto03",    "txtCausale04",   "txtImporto04",
    "txtCausale05",    "txtImporto05", "txtCausale06",    "txtImporto06",   "txtCausale07",
    "txtImporto07",    "txtCausale08", "txtImporto08",    "txtImpLettere",  "txtCents",
    "txtTotRicevuta",  "txtBollo",     "chkSaldata",
}};

inline constexpr std::array<FieldDef, 39> kNoticeFields{{
    {"numAvv", 30},       {"data", 20},         {"ufficioTer", 30},   {"dataStipula", 10},
    {"dataReg", 10},      {"codContratto", 50}, {"durataCon", 30},    {"scadeRata", 30},
    {"cognomeLoc01", 30}, {"nomeLoc01", 30},    {"codFiscLoc01", 16}, {"cognomeCon01", 30},
    {"nomeCon01", 30},    {"codFiscCon01", 16}, {"immobile", 250},    {"note", 250},
    {"causale01", 120},   {"importo01", 10},    {"percIstat", 10},    {"importoIstat", 10},
    {"causale02", 120},   {"importo02", 10},    {"causale03", 120},   {"importo03", 10},
    {"causale04", 120},   {"importo04", 10},    {"causale05", 120},   {"importo05", 10},
    {"causale06", 120},   {"importo06", 10},    {"causale07", 120},   {"importo07", 10},
    {"causale08", 120},   {"importo08", 10},    {"impLettere", 250},  {"cents", 2},
    {"totAvviso", 10},    {"bollo", 120},       {"saldata", 2},
}};

inline constexpr std::array<std::string_view, 39> kNoticeControls{{
    "txtNumAvv",       "txtData",         "txtUfficioTer", "txtDataStipula",  "txtDataReg",
    "txtCodContratto", "txtDurataCon",    "txtScadeRata",  "txtCognomeLoc01", "txtNomeLoc01",
    "txtCodFiscLoc01", "txtCognomeCon01", "txtNomeCon01",  "txtCodFiscCon01", "txtImmobile",
    "txtNote",         "txtCausale01",    "txtImporto01",  "txtPercIstat",    "txtIstat",
    "txtCausale02",    "txtImporto02",    "txtCausale03",  "txtImporto03",    "txtCausale04",
    "txtImporto04",    "txtCausale05",    "txtImporto05",  "txtCausale06",    "txtImporto06",
    "txtCausale07",    "txtImporto07",    "txtCausale08",  "txtImporto08",    "txtImpLettere",
    "txtCents",        "txtTotAvviso",    "txtBollo",      "chkSaldata",
}};

static_assert(validLayout(kReceiptFields) && validLayout(kNoticeFields));
static_assert(recordSize(kReceiptFields) == 2314);
static_assert(recordSize(kNoticeFields) == 2345);
static_assert(fieldOffset(kReceiptFields, "data") == 31);
static_assert(fieldOffset(kReceiptFields, "cognomeLoc01") == 187);
static_assert(fieldOffset(kReceiptFields, "importo01") == 968);
static_assert(fieldOffset(kReceiptFields, "impLettere") == 1925);
static_assert(fieldOffset(kReceiptFields, "totRicevuta") == 2179);
static_assert(fieldOffset(kReceiptFields, "saldata") == 2311);
static_assert(fieldOffset(kNoticeFields, "scadeRata") == 187);
static_assert(fieldOffset(kNoticeFields, "importo01") == 999);
static_assert(fieldOffset(kNoticeFields, "totAvviso") == 2210);
static_assert(fieldOffset(kNoticeFields, "saldata") == 2342);

// The layout of a kind, its control table (same order) and its record size.
std::span<const FieldDef> recordFields(DocKind kind);
std::span<const std::string_view> recordControls(DocKind kind);
int recordSizeOf(DocKind kind);

// Archive width of the field shown in `control`, or 0 when no field is stored from it.
int fieldWidthOfControl(DocKind kind, std::string_view control);

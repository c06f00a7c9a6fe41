#pragma once

#include "common/recordlayout.h"
#include "receipts_notices/core/kind.h"

#include <array>
#include <span>
#include <string_view>

// The two yearly archive records. A notice is a receipt with the instalment due date
// after the contract duration, so every later notice field lies 31 bytes further on.
// Each record is one table: a field, its width and the editor control it is stored from
// and loaded into. The layout and the control list are derived from it.
struct DocumentField {
    std::string_view name;
    int width;
    std::string_view control;
};

template <std::size_t N>
constexpr std::array<FieldDef, N> layoutOf(const std::array<DocumentField, N> &table) {
    std::array<FieldDef, N> defs{};
    for (std::size_t i = 0; i < N; ++i)
        defs[i] = FieldDef{table[i].name, table[i].width};
    return defs;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> controlsOf(const std::array<DocumentField, N> &table) {
    std::array<std::string_view, N> controls{};
    for (std::size_t i = 0; i < N; ++i)
        controls[i] = table[i].control;
    return controls;
}

inline constexpr std::array<DocumentField, 38> kReceiptRecord{{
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

inline constexpr auto kReceiptFields = layoutOf(kReceiptRecord);
inline constexpr auto kReceiptControls = controlsOf(kReceiptRecord);

inline constexpr std::array<DocumentField, 39> kNoticeRecord{{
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

inline constexpr auto kNoticeFields = layoutOf(kNoticeRecord);
inline constexpr auto kNoticeControls = controlsOf(kNoticeRecord);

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

#pragma once

#include "common/yeararchive.h"

#include <array>
#include <string_view>

// The invoice record. Its 246 fields are the fields outside the item rows and, grouped by
// family, the thirty item rows: all quantities first, then all codes, and so on. One
// description of a row family gives its thirty fields, their names and their controls.

inline constexpr int kInvoiceRows = 30;

// A family of the item rows: field "quant" of row 7 is "quant07", stored from "txtQuant07".
struct InvoiceRowFamily {
    std::string_view field;
    int width;
    std::string_view control;
};

inline constexpr std::array<InvoiceRowFamily, 7> kInvoiceRowFamilies{{
    {"quant", 6, "txtQuant"},
    {"codice", 20, "txtCodice"},
    {"desc", 55, "txtDesc"},
    {"prezzo", 10, "txtPrezzo"},
    {"percSconto", 6, "txtPercSconto"},
    {"importo", 10, "txtImporto"},
    {"es", 2, "chkEs"},
}};

// The fields before the rows: issuer, client, payment and the contract data kept in
// hidden labels.
inline constexpr std::array<ArchiveField, 28> kInvoiceHead{{
    {"numFatt", 30, "txtNumFatt"},
    {"data", 20, "txtData"},
    {"ditta", 50, "txtDitta"},
    {"viaDitta", 50, "txtViaDitta"},
    {"capDitta", 12, "txtCapDitta"},
    {"cittaDitta", 50, "txtCittaDitta"},
    {"provDitta", 2, "txtProvDitta"},
    {"ivaDitta", 30, "txtIvaDitta"},
    {"codFiscDitta", 30, "txtCodFiscDitta"},
    {"libero01", 50, "txtLibero01"},
    {"libero02", 50, "txtLibero02"},
    {"cliente", 50, "txtCliente"},
    {"viaCliente", 50, "txtViaCliente"},
    {"capCliente", 12, "txtCapCliente"},
    {"cittaCliente", 50, "txtCittaCliente"},
    {"provCliente", 2, "txtProvCliente"},
    {"ivaCliente", 30, "txtIvaCliente"},
    {"codFiscCliente", 30, "txtCodFiscCliente"},
    {"riferimenti", 50, "txtRiferimenti"},
    {"pagamentoFatt", 50, "txtPagamento"},
    {"banca", 50, "txtBanca"},
    {"ibanFatt", 50, "txtIban"},
    {"propertyLocation", 50, "memVeicolo"},
    {"contractId", 50, "memMarca"},
    {"signingDate", 50, "memColore"},
    {"rentAmount", 30, "memImmatricolazione"},
    {"leaseStart", 50, "memAlimentazione"},
    {"leaseEnd", 30, "memTarga"},
}};

// The fields after the rows: the totals, the notes and the paid flag.
inline constexpr std::array<ArchiveField, 8> kInvoiceTail{{
    {"totImponibile", 10, "txtTotImponibile"},
    {"percIva", 10, "txtPercIva"},
    {"totImposta", 10, "txtTotImposta"},
    {"totIva", 10, "txtTotIva"},
    {"totEsente", 10, "txtTotEsente"},
    {"totFattura", 10, "txtTotFattura"},
    {"note", 250, "txtNote"},
    {"saldata", 2, "chkSaldata"},
}};

namespace InvoiceRecordDetail {

// Room for a row name: the longest prefix, two digits and the end.
using Name = std::array<char, 24>;
using FamilyNames = std::array<Name, kInvoiceRows>;

constexpr FamilyNames rowNames(std::string_view prefix) {
    FamilyNames names{};
    for (int r = 1; r <= kInvoiceRows; ++r) {
        Name &n = names[std::size_t(r - 1)];
        std::size_t k = 0;
        for (char c : prefix)
            n[k++] = c;
        n[k++] = char('0' + r / 10);
        n[k++] = char('0' + r % 10);
    }
    return names;
}

struct RowNames {
    std::array<FamilyNames, kInvoiceRowFamilies.size()> fields;
    std::array<FamilyNames, kInvoiceRowFamilies.size()> controls;
};

constexpr RowNames makeRowNames() {
    RowNames names{};
    for (std::size_t f = 0; f < kInvoiceRowFamilies.size(); ++f) {
        names.fields[f] = rowNames(kInvoiceRowFamilies[f].field);
        names.controls[f] = rowNames(kInvoiceRowFamilies[f].control);
    }
    return names;
}

inline constexpr RowNames kRowNames = makeRowNames();

inline constexpr std::size_t kFieldCount =
    kInvoiceHead.size() + kInvoiceRowFamilies.size() * kInvoiceRows + kInvoiceTail.size();

constexpr std::array<ArchiveField, kFieldCount> makeTable() {
    std::array<ArchiveField, kFieldCount> table{};
    std::size_t i = 0;
    for (const ArchiveField &f : kInvoiceHead)
        table[i++] = f;
    for (std::size_t f = 0; f < kInvoiceRowFamilies.size(); ++f) {
        for (std::size_t r = 0; r < kInvoiceRows; ++r)
            table[i++] = {std::string_view(kRowNames.fields[f][r].data()), kInvoiceRowFamilies[f].width,
                          std::string_view(kRowNames.controls[f][r].data())};
    }
    for (const ArchiveField &f : kInvoiceTail)
        table[i++] = f;
    return table;
}

} // namespace InvoiceRecordDetail

inline constexpr std::array<ArchiveField, InvoiceRecordDetail::kFieldCount> kInvoiceTable =
    InvoiceRecordDetail::makeTable();
inline constexpr std::array<FieldDef, InvoiceRecordDetail::kFieldCount> kInvoiceFields =
    layoutOf(kInvoiceTable);

static_assert(kInvoiceTable.size() == 246);
static_assert(validLayout(kInvoiceFields));
static_assert(recordSize(kInvoiceFields) == 4886);
static_assert(fieldOffset(kInvoiceFields, "data") == 31);
static_assert(fieldOffset(kInvoiceFields, "ibanFatt") == 769);
static_assert(fieldOffset(kInvoiceFields, "leaseEnd") == 1055);
static_assert(fieldOffset(kInvoiceFields, "quant01") == 1086);
static_assert(fieldOffset(kInvoiceFields, "quant30") == 1086 + 7 * 29);
static_assert(fieldOffset(kInvoiceFields, "codice01") == 1296);
static_assert(fieldOffset(kInvoiceFields, "desc01") == 1926);
static_assert(fieldOffset(kInvoiceFields, "prezzo01") == 3606);
static_assert(fieldOffset(kInvoiceFields, "percSconto01") == 3936);
static_assert(fieldOffset(kInvoiceFields, "importo01") == 4146);
static_assert(fieldOffset(kInvoiceFields, "importo30") == 4146 + 11 * 29);
static_assert(fieldOffset(kInvoiceFields, "es01") == 4476);
static_assert(fieldOffset(kInvoiceFields, "totImponibile") == 4566);
static_assert(fieldOffset(kInvoiceFields, "totFattura") == 4621);
static_assert(fieldOffset(kInvoiceFields, "note") == 4632);
static_assert(fieldOffset(kInvoiceFields, "saldata") == 4883);

// Control of row `row` (1..30) of a family: rowControl("txtQuant", 7) == "txtQuant07".
inline QString rowControl(std::string_view family, int row) {
    return QString::fromLatin1(family.data(), qsizetype(family.size())) +
           QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

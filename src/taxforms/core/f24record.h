#pragma once

#include "common/yeararchive.h"

#include <QString>

#include <array>

// The F24 ELIDE payment model: one record per model in F24_ELIDE.pro, 27 text fields in
// the order of the form, each with the editor control it is stored from and loaded into.
// Saving, browsing and the search all copy through this one table.
inline constexpr std::array<ArchiveField, 27> kF24Fields{{
    {"data", 10, "txtData"},
    {"delegato", 50, "txtDelegato"},
    {"agenzia", 50, "txtAgenzia"},
    {"provAg", 2, "txtProvAg"},
    {"codFiscCont", 16, "txtCodFiscCont"},
    {"cognomeCont", 50, "txtCognomeCont"},
    {"nomeCont", 50, "txtNomeCont"},
    {"dataNasc", 10, "txtDataNasc"},
    {"sesso", 1, "txtSesso"},
    {"comuneNasc", 50, "txtComuneNasc"},
    {"provNasc", 2, "txtProvNasc"},
    {"comuneDom", 50, "txtComuneDom"},
    {"provDom", 2, "txtProvDom"},
    {"viaDom", 50, "txtViaDom"},
    {"codFiscCoob", 16, "txtCodFiscCoob"},
    {"identificativo", 2, "txtIdentificativo"},
    {"tipo01", 1, "txtTipo01"},
    {"elementi01", 17, "txtElementi01"},
    {"codice01", 4, "txtCodice01"},
    {"annoRif01", 4, "txtAnnoRif01"},
    {"importo01", 15, "txtImporto01"},
    {"tipo02", 1, "txtTipo02"},
    {"elementi02", 17, "txtElementi02"},
    {"codice02", 4, "txtCodice02"},
    {"annoRif02", 4, "txtAnnoRif02"},
    {"importo02", 15, "txtImporto02"},
    {"totale", 15, "txtTotale"},
}};
inline constexpr std::array<FieldDef, 27> kF24Layout = layoutOf(kF24Fields);

inline constexpr int kF24RecordSize = recordSize(kF24Layout);
static_assert(validLayout(kF24Layout));
static_assert(kF24RecordSize == 535);
static_assert(fieldOffset(kF24Layout, "delegato") == 11);
static_assert(fieldOffset(kF24Layout, "codFiscCoob") == 407);
static_assert(fieldOffset(kF24Layout, "importo01") == 457);
static_assert(fieldOffset(kF24Layout, "importo02") == 503);
static_assert(fieldOffset(kF24Layout, "totale") == 519);

inline const QString kF24ArchiveFile = QStringLiteral("F24_ELIDE.pro");

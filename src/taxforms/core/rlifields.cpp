/*
 * Holds the field table of the RLI form and derives two things from it: the byte layout of the
 * stored record and the list of field descriptions. The order of the rows in kRows is the order of
 * the fields in the record. layoutOfRows() takes name and width from the rows at compile time, and
 * the static_asserts pin the offsets that result. At run time fields() converts the same rows to
 * Qt strings once, indexOf() leads from a control to its row, and sectionFields() picks the rows
 * of one section and sorts them into form order. An index therefore means the same field in
 * fields() and in layout().
 */
#include "taxforms/core/rlifields.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using Rli::PrintKind;

// One row per field. Inserting, removing or moving a row shifts the offset of every field behind
// it, and with it the meaning of records already stored. The table is sized by kFieldCount: a row
// too many doesn't compile, while a row too few leaves a zeroed one at the end. The values are
// given by position, so a change in the order of these members has to be made in every row and in
// fields() as well.
struct Row {
    // The key of the offset checks below. Repeated blocks carry a two-digit suffix, and each copy
    // is a field of its own, with its own row: locNum01, locNum02 and locNum03 have nothing in
    // common but their equal widths.
    std::string_view name;
    // Length of the text, without the one extra byte that each field takes in the record. An
    // amount of width 10 such as impCanone fills 11 bytes, and its cents of width 2 fill 3.
    int width;
    // The key that indexOf() looks up. It can't be derived from the name: cedolareSecca goes with
    // txtCedolare, cdc with chkCDC and tu01 with txtTU01. It has to be unique, because a second
    // row with the same control would replace the first one in the hash.
    std::string_view control;
    // True for the check boxes. Those rows share a control name starting with "chk", a width of 2
    // and PrintKind::Mark. The width alone doesn't tell them apart, as numPagine and centCanone
    // are 2 wide too.
    bool flag;
    // Together with section, the key by which sectionFields() collects its rows. The rows of one
    // letter needn't be neighbours: accatasta01 belongs to C but stands among the rows of D.
    char quadro;
    // The part of the quadro: 0 to 3 in A, 1 and 2 in B, and 0 in the others. A new pair of quadro
    // and section has to be added to sections() too, or a caller that walks that list misses the
    // row.
    int section;
    // No row sets this together with digits. Both are false for the check boxes and for text such
    // as cognomeRic or ufficioTer.
    bool upper;
    // True exactly for the Euro and Cents rows. Fields captioned as counts, such as numPagine and
    // numCopie, leave it false.
    bool digits;
    // Empty in nearly all rows. It isn't a unique key as control is: durataDAL and durataAL both
    // name effDurata.
    std::string_view standingFrame;
    // 1 for quadro A, 2 for B, 3 for C and D, 4 for E. The three H rows differ: codFiscContr has
    // 1, modNum has 2, and data has 0, which goes with its PrintKind::None.
    int page;
    // Set for each row separately and not to be inferred from the width: codFiscDel and codFiscInt
    // are both 16 wide, yet the first has Boxes and the second is a TextLine.
    PrintKind print;
    // Equal to the width for PrintKind::Boxes, 8 for DateBoxes and 1 for the rest, Cents included.
    // A date is 10 wide but has 8 boxes, so the count can't simply be read from the width. A new
    // width on a Boxes row calls for a new count here.
    int boxes;
    // Place within the quadro and section, counted from 1 and independent of the row order. In
    // quadro D the record keeps each kind of field together, while this number interleaves them:
    // immSecca01 has 1, locSecca01 2, impPoss01 3, centPoss01 4, cedSi01 5, cedNo01 6, and
    // immSecca02 goes on with 7.
    int order;
    // Not unique, so no key for a field: "SANZIONI:" and "INTERESSI:" each occur twice in section
    // 3 of quadro A. The Cents rows have a bare comma, which ties them to the euro row whose order
    // is one lower.
    const char *caption; // UTF-8
};

// clang-format off
// name, width, control, flag, quadro, section, U, D, standing frame, page, print, boxes, order, caption
constexpr std::array<Row, Rli::kFieldCount> kRows{{
    {"codFiscContr", 16, "txtCodFiscContr", false, 'H', 0, true, false, "", 1, PrintKind::Boxes, 16, 1, "Codice Fiscale Contribuente:"},
    {"modNum", 3, "txtModNum", false, 'H', 0, true, false, "", 2, PrintKind::Boxes, 3, 2, "Modulo N."},
    {"data", 10, "txtData", false, 'H', 0, true, false, "", 0, PrintKind::None, 1, 3, "Data presentazione:"},
    {"durata", 2, "chkDurata", true, 'A', 0, false, false, "", 1, PrintKind::Mark, 1, 2, "Pagamento intera durata"},
    {"eventi", 1, "txtEventi", false, 'A', 0, false, false, "", 1, PrintKind::SmallValue, 1, 1, "Eventi eccezionali:"},
    {"casi", 1, "txtCasi", false, 'A', 0, false, false, "", 1, PrintKind::SmallValue, 1, 3, "Casi particolari:"},
    {"tipoContratto", 2, "txtTipoContratto", false, 'A', 1, true, false, "", 1, PrintKind::Value, 1, 1, "Tipologia contratto:"},
    {"ufficioTer", 30, "txtUfficioTer", false, 'A', 1, false, false, "", 1, PrintKind::TextLine, 1, 2, "Ufficio territoriale:"},
    {"durataDAL", 10, "txtDurataDAL", false, 'A', 1, false, false, "effDurata", 1, PrintKind::DateBoxes, 8, 3, "dal"},
    {"durataAL", 10, "txtDurataAL", false, 'A', 1, false, false, "effDurata", 1, PrintKind::DateBoxes, 8, 4, "al"},
    {"impCanone", 10, "txtImpCanone", false, 'A', 1, false, true, "", 1, PrintKind::Euro, 1, 5, "Importo del canone:"},
    {"centCanone", 2, "txtCentCanone", false, 'A', 1, false, true, "", 1, PrintKind::Cents, 1, 6, ","},
    {"dataStipula", 10, "txtDataStipula", false, 'A', 1, false, false, "effDataStipula", 1, PrintKind::DateBoxes, 8, 7, "Data stipula:"},
    {"numPagine", 2, "txtNumPagine", false, 'A', 1, false, false, "effNumPagine", 1, PrintKind::Boxes, 2, 8, "N. pagine:"},
    {"numCopie", 2, "txtNumCopie", false, 'A', 1, false, false, "effNumCopie", 1, PrintKind::Boxes, 2, 9, "N. copie:"},
    {"tipoGar", 1, "txtTipoGar", false, 'A', 1, true, false, "", 1, PrintKind::SmallValue, 1, 10, "Tipo garanzia e/o PAC:"},
    {"codFiscGar01", 16, "txtCodFiscGar01", false, 'A', 1, true, false, "", 1, PrintKind::Boxes, 16, 11, "Codice Fiscale Garante:"},
    {"impTerzi", 10, "txtImpTerzi", false, 'A', 1, false, true, "", 1, PrintKind::Euro, 1, 13, "Imp. garanzia da terzi e/o PAC:"},
    {"centTerzi", 2, "txtCentTerzi", false, 'A', 1, false, true, "", 1, PrintKind::Cents, 1, 14, ","},
    {"codFiscGar02", 16, "txtCodFiscGar02", false, 'A', 1, true, false, "", 1, PrintKind::Boxes, 16, 15, "Codice Fiscale 2° Garante:"},
    {"indeterminato", 2, "chkIndeterminato", true, 'A', 1, false, false, "", 1, PrintKind::Mark, 1, 16, "Contratto a tempo indeterminato"},
    {"garIva", 2, "chkGarIva", true, 'A', 1, false, false, "", 1, PrintKind::Mark, 1, 17, "Garanzia soggetta a IVA"},
    {"esenzioni", 1, "txtEsenzioni", false, 'A', 1, true, false, "effEsenzioni", 1, PrintKind::SmallValue, 1, 12, "Esenzioni:"},
    {"inventari", 2, "txtInventari", false, 'A', 1, true, false, "", 1, PrintKind::Boxes, 2, 18, "Scritture private e inventari:"},
    {"quietanze", 2, "txtQuietanze", false, 'A', 1, true, false, "", 1, PrintKind::Boxes, 2, 19, "Ricevute e quietanze:"},
    {"mappe", 2, "txtMappe", false, 'A', 1, true, false, "", 1, PrintKind::Boxes, 2, 20, "Mappe, planimetrie e disegni:"},
    {"contrIva", 2, "chkContrIva", true, 'A', 1, false, false, "", 1, PrintKind::Mark, 1, 21, "Contratto soggetto a IVA"},
    {"sospensiva", 2, "chkSospensiva", true, 'A', 1, false, false, "", 1, PrintKind::Mark, 1, 22, "Condizione sospensiva"},
    {"clausola", 2, "chkClausola", true, 'A', 1, false, false, "", 1, PrintKind::Mark, 1, 23, "Clausola penale volontaria"},
    {"ademp", 1, "txtAdemp", false, 'A', 2, true, false, "", 1, PrintKind::SmallValue, 1, 1, "Adempimenti successivi:"},
    {"tipoProroga", 1, "txtTipoProroga", false, 'A', 2, true, false, "", 1, PrintKind::SmallValue, 1, 2, "Tipologia di proroga:"},
    {"cdc", 2, "chkCDC", true, 'A', 2, false, false, "", 1, PrintKind::Mark, 1, 3, "CDC"},
    {"tipoSubentro", 1, "txtTipoSubentro", false, 'A', 2, true, false, "", 1, PrintKind::SmallValue, 1, 4, "Tipologia di subentro:"},
    {"cedolareSecca", 1, "txtCedolare", false, 'A', 2, true, false, "", 1, PrintKind::SmallValue, 1, 5, "Cedolare secca:"},
    {"annualita", 4, "txtAnnualita", false, 'A', 2, true, false, "", 1, PrintKind::Boxes, 4, 6, "Annualità:"},
    {"fineProroga", 10, "txtFineProroga", false, 'A', 2, true, false, "", 1, PrintKind::DateBoxes, 8, 7, "Data fine proroga o cessione o risoluzione o subentro:"},
    {"impCorrispettivo", 10, "txtImpCorrispettivo", false, 'A', 2, false, true, "", 1, PrintKind::Euro, 1, 8, "Corrispettivo cessione / risoluzione:"},
    {"centCorrispettivo", 2, "txtCentCorrispettivo", false, 'A', 2, false, true, "", 1, PrintKind::Cents, 1, 9, ","},
    {"codUff", 3, "txtCodUff", false, 'A', 2, true, false, "", 1, PrintKind::Boxes, 3, 10, "Codice Ufficio:"},
    {"annoAdemp", 4, "txtAnnoAdemp", false, 'A', 2, true, false, "", 1, PrintKind::Boxes, 4, 11, "Anno:"},
    {"serieAdemp", 2, "txtSerieAdemp", false, 'A', 2, true, false, "", 1, PrintKind::Boxes, 2, 12, "Serie:"},
    {"numAdemp", 6, "txtNumAdemp", false, 'A', 2, true, false, "", 1, PrintKind::Boxes, 6, 13, "Numero:"},
    {"sottonumAdemp", 3, "txtSottonumAdemp", false, 'A', 2, true, false, "", 1, PrintKind::Boxes, 3, 14, "Sottonumero:"},
    {"codContratto", 17, "txtCodContratto", false, 'A', 2, true, false, "", 1, PrintKind::Boxes, 17, 15, "Codice identificativo del contratto:"},
    {"tipoSoggetto", 1, "txtTipoSoggetto", false, 'A', 3, true, false, "", 1, PrintKind::SmallValue, 1, 1, "Tipo soggetto:"},
    {"subentrato", 2, "chkSubentrato", true, 'A', 3, false, false, "", 1, PrintKind::Mark, 1, 2, "Soggetto subentrato"},
    {"cognomeRic", 30, "txtCognomeRic", false, 'A', 3, false, false, "", 1, PrintKind::TextLine, 1, 3, "Cognome Richiedente:"},
    {"nomeRic", 30, "txtNomeRic", false, 'A', 3, false, false, "", 1, PrintKind::TextLine, 1, 4, "Nome:"},
    {"codFiscRic", 16, "txtCodFiscRic", false, 'A', 3, true, false, "", 1, PrintKind::Boxes, 16, 5, "Cod. Fiscale Richiedente:"},
    {"moduli", 3, "txtModuli", false, 'A', 3, true, false, "", 1, PrintKind::Value, 1, 6, "N. moduli:"},
    {"cognomeRap", 30, "txtCognomeRap", false, 'A', 3, false, false, "", 1, PrintKind::TextLine, 1, 7, "Cognome Rappresentante legale:"},
    {"nomeRap", 30, "txtNomeRap", false, 'A', 3, false, false, "", 1, PrintKind::TextLine, 1, 8, "Nome:"},
    {"codFiscRap", 16, "txtCodFiscRap", false, 'A', 3, true, false, "", 1, PrintKind::Boxes, 16, 9, "Cod. Fiscale Rappresentante:"},
    {"codCarica", 2, "txtCodCarica", false, 'A', 3, true, false, "", 1, PrintKind::SmallValue, 1, 10, "Codice carica:"},
    {"codFiscDel", 16, "txtCodFiscDel", false, 'A', 3, true, false, "", 1, PrintKind::Boxes, 16, 11, "Cod. Fiscale Delegato:"},
    {"codFiscInt", 16, "txtCodFiscInt", false, 'A', 3, true, false, "", 1, PrintKind::TextLine, 1, 12, "Cod. Fiscale Intermediario:"},
    {"telematica", 1, "txtTelematica", false, 'A', 3, true, false, "", 1, PrintKind::SmallValue, 1, 13, "Impegno alla presentazione telematica:"},
    {"dataImp", 10, "txtDataImp", false, 'A', 3, true, false, "", 1, PrintKind::DateBoxes, 8, 14, "Data impegno:"},
    {"impRegistro", 10, "txtImpRegistro", false, 'A', 3, false, true, "", 1, PrintKind::Euro, 1, 15, "IMPOSTA DI REGISTRO:"},
    {"centRegistro", 2, "txtCentRegistro", false, 'A', 3, false, true, "", 1, PrintKind::Cents, 1, 16, ","},
    {"impSanzioniReg", 10, "txtImpSanzioniReg", false, 'A', 3, false, true, "", 1, PrintKind::Euro, 1, 17, "SANZIONI:"},
    {"centSanzioniReg", 2, "txtCentSanzioniReg", false, 'A', 3, false, true, "", 1, PrintKind::Cents, 1, 18, ","},
    {"impInteressiReg", 10, "txtImpInteressiReg", false, 'A', 3, false, true, "", 1, PrintKind::Euro, 1, 19, "INTERESSI:"},
    {"centInteressiReg", 2, "txtCentInteressiReg", false, 'A', 3, false, true, "", 1, PrintKind::Cents, 1, 20, ","},
    {"impBollo", 10, "txtImpBollo", false, 'A', 3, false, true, "", 1, PrintKind::Euro, 1, 21, "IMPOSTA DI BOLLO:"},
    {"centBollo", 2, "txtCentBollo", false, 'A', 3, false, true, "", 1, PrintKind::Cents, 1, 22, ","},
    {"impSanzioni", 10, "txtImpSanzioni", false, 'A', 3, false, true, "", 1, PrintKind::Euro, 1, 23, "SANZIONI:"},
    {"centSanzioni", 2, "txtCentSanzioni", false, 'A', 3, false, true, "", 1, PrintKind::Cents, 1, 24, ","},
    {"impInteressi", 10, "txtImpInteressi", false, 'A', 3, false, true, "", 1, PrintKind::Euro, 1, 25, "INTERESSI:"},
    {"centInteressi", 2, "txtCentInteressi", false, 'A', 3, false, true, "", 1, PrintKind::Cents, 1, 26, ","},
    {"locNum01", 2, "txtLocNum01", false, 'B', 1, true, false, "", 2, PrintKind::SmallValue, 1, 1, "N. Locatore:"},
    {"codFiscLoc01", 16, "txtCodFiscLoc01", false, 'B', 1, true, false, "", 2, PrintKind::Boxes, 16, 2, "Cod. Fiscale 1° Locatore:"},
    {"cognomeLoc01", 30, "txtCognomeLoc01", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 3, "Cognome 1° Locatore:"},
    {"nomeLoc01", 30, "txtNomeLoc01", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 4, "Nome 1° Locatore:"},
    {"sessoLoc01", 1, "txtSessoLoc01", false, 'B', 1, true, false, "", 2, PrintKind::SmallValue, 1, 5, "Sesso:"},
    {"comuneLoc01", 30, "txtComuneLoc01", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 6, "Comune o Stato estero di nascita:"},
    {"provLoc01", 2, "txtProvLoc01", false, 'B', 1, true, false, "", 2, PrintKind::Value, 1, 7, "Prov."},
    {"dataNascLoc01", 10, "txtDataNascLoc01", false, 'B', 1, true, false, "", 2, PrintKind::DateBoxes, 8, 8, "Data di nascita:"},
    {"npLoc01", 2, "chkNpLoc01", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 9, "Non presente"},
    {"ivaLoc01", 2, "chkIvaLoc01", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 10, "Soggettività IVA"},
    {"cedLoc01", 2, "chkCedLoc01", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 11, "Cedente"},
    {"cesLoc01", 2, "chkCesLoc01", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 12, "Cessionario"},
    {"locNum02", 2, "txtLocNum02", false, 'B', 1, true, false, "", 2, PrintKind::SmallValue, 1, 13, "N. Locatore:"},
    {"codFiscLoc02", 16, "txtCodFiscLoc02", false, 'B', 1, true, false, "", 2, PrintKind::Boxes, 16, 14, "Cod. Fiscale 2° Locatore:"},
    {"cognomeLoc02", 30, "txtCognomeLoc02", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 15, "Cognome 2° Locatore:"},
    {"nomeLoc02", 30, "txtNomeLoc02", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 16, "Nome 2° Locatore:"},
    {"sessoLoc02", 1, "txtSessoLoc02", false, 'B', 1, true, false, "", 2, PrintKind::SmallValue, 1, 17, "Sesso:"},
    {"comuneLoc02", 30, "txtComuneLoc02", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 18, "Comune o Stato estero di nascita:"},
    {"provLoc02", 2, "txtProvLoc02", false, 'B', 1, true, false, "", 2, PrintKind::Value, 1, 19, "Prov."},
    {"dataNascLoc02", 10, "txtDataNascLoc02", false, 'B', 1, true, false, "", 2, PrintKind::DateBoxes, 8, 20, "Data di nascita:"},
    {"npLoc02", 2, "chkNpLoc02", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 21, "Non presente"},
    {"ivaLoc02", 2, "chkIvaLoc02", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 22, "Soggettività IVA"},
    {"cedLoc02", 2, "chkCedLoc02", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 23, "Cedente"},
    {"cesLoc02", 2, "chkCesLoc02", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 24, "Cessionario"},
    {"locNum03", 2, "txtLocNum03", false, 'B', 1, true, false, "", 2, PrintKind::SmallValue, 1, 25, "N. Locatore:"},
    {"codFiscLoc03", 16, "txtCodFiscLoc03", false, 'B', 1, true, false, "", 2, PrintKind::Boxes, 16, 26, "Cod. Fiscale 3° Locatore:"},
    {"cognomeLoc03", 30, "txtCognomeLoc03", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 27, "Cognome 3° Locatore:"},
    {"nomeLoc03", 30, "txtNomeLoc03", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 28, "Nome 3° Locatore:"},
    {"sessoLoc03", 1, "txtSessoLoc03", false, 'B', 1, true, false, "", 2, PrintKind::SmallValue, 1, 29, "Sesso:"},
    {"comuneLoc03", 30, "txtComuneLoc03", false, 'B', 1, false, false, "", 2, PrintKind::TextLine, 1, 30, "Comune o Stato estero di nascita:"},
    {"provLoc03", 2, "txtProvLoc03", false, 'B', 1, true, false, "", 2, PrintKind::Value, 1, 31, "Prov."},
    {"dataNascLoc03", 10, "txtDataNascLoc03", false, 'B', 1, true, false, "", 2, PrintKind::DateBoxes, 8, 32, "Data di nascita:"},
    {"npLoc03", 2, "chkNpLoc03", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 33, "Non presente"},
    {"ivaLoc03", 2, "chkIvaLoc03", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 34, "Soggettività IVA"},
    {"cedLoc03", 2, "chkCedLoc03", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 35, "Cedente"},
    {"cesLoc03", 2, "chkCesLoc03", true, 'B', 1, false, false, "", 2, PrintKind::Mark, 1, 36, "Cessionario"},
    {"conNum01", 2, "txtConNum01", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 1, "N. Conduttore:"},
    {"codFiscCon01", 16, "txtCodFiscCon01", false, 'B', 2, true, false, "", 2, PrintKind::Boxes, 16, 2, "Cod. Fiscale 1° Conduttore:"},
    {"cognomeCon01", 30, "txtCognomeCon01", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 3, "Cognome 1° Conduttore:"},
    {"nomeCon01", 30, "txtNomeCon01", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 4, "Nome 1° Conduttore:"},
    {"sessoCon01", 1, "txtSessoCon01", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 5, "Sesso:"},
    {"comuneCon01", 30, "txtComuneCon01", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 6, "Comune o Stato estero di nascita:"},
    {"provCon01", 2, "txtProvCon01", false, 'B', 2, true, false, "", 2, PrintKind::Value, 1, 7, "Prov."},
    {"dataNascCon01", 10, "txtDataNascCon01", false, 'B', 2, true, false, "", 2, PrintKind::DateBoxes, 8, 8, "Data di nascita:"},
    {"tipoCon01", 1, "txtTipoCon01", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 9, "Tipo conduttore:"},
    {"ivaCon01", 2, "chkIvaCon01", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 10, "Soggettività IVA"},
    {"cedCon01", 2, "chkCedCon01", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 11, "Cedente"},
    {"cesCon01", 2, "chkCesCon01", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 12, "Cessionario"},
    {"conNum02", 2, "txtConNum02", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 13, "N. Conduttore:"},
    {"codFiscCon02", 16, "txtCodFiscCon02", false, 'B', 2, true, false, "", 2, PrintKind::Boxes, 16, 14, "Cod. Fiscale 2° Conduttore:"},
    {"cognomeCon02", 30, "txtCognomeCon02", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 15, "Cognome 2° Conduttore:"},
    {"nomeCon02", 30, "txtNomeCon02", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 16, "Nome 2° Conduttore:"},
    {"sessoCon02", 1, "txtSessoCon02", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 17, "Sesso:"},
    {"comuneCon02", 30, "txtComuneCon02", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 18, "Comune o Stato estero di nascita:"},
    {"provCon02", 2, "txtProvCon02", false, 'B', 2, true, false, "", 2, PrintKind::Value, 1, 19, "Prov."},
    {"dataNascCon02", 10, "txtDataNascCon02", false, 'B', 2, true, false, "", 2, PrintKind::DateBoxes, 8, 20, "Data di nascita:"},
    {"tipoCon02", 1, "txtTipoCon02", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 21, "Tipo conduttore:"},
    {"ivaCon02", 2, "chkIvaCon02", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 22, "Soggettività IVA"},
    {"cedCon02", 2, "chkCedCon02", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 23, "Cedente"},
    {"cesCon02", 2, "chkCesCon02", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 24, "Cessionario"},
    {"conNum03", 2, "txtConNum03", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 25, "N. Conduttore:"},
    {"codFiscCon03", 16, "txtCodFiscCon03", false, 'B', 2, true, false, "", 2, PrintKind::Boxes, 16, 26, "Cod. Fiscale 3° Conduttore:"},
    {"cognomeCon03", 30, "txtCognomeCon03", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 27, "Cognome 3° Conduttore:"},
    {"nomeCon03", 30, "txtNomeCon03", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 28, "Nome 3° Conduttore:"},
    {"sessoCon03", 1, "txtSessoCon03", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 29, "Sesso:"},
    {"comuneCon03", 30, "txtComuneCon03", false, 'B', 2, false, false, "", 2, PrintKind::TextLine, 1, 30, "Comune o Stato estero di nascita:"},
    {"provCon03", 2, "txtProvCon03", false, 'B', 2, true, false, "", 2, PrintKind::Value, 1, 31, "Prov."},
    {"dataNascCon03", 10, "txtDataNascCon03", false, 'B', 2, true, false, "", 2, PrintKind::DateBoxes, 8, 32, "Data di nascita:"},
    {"tipoCon03", 1, "txtTipoCon03", false, 'B', 2, true, false, "", 2, PrintKind::SmallValue, 1, 33, "Tipo conduttore:"},
    {"ivaCon03", 2, "chkIvaCon03", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 34, "Soggettività IVA"},
    {"cedCon03", 2, "chkCedCon03", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 35, "Cedente"},
    {"cesCon03", 2, "chkCesCon03", true, 'B', 2, false, false, "", 2, PrintKind::Mark, 1, 36, "Cessionario"},
    {"immNum01", 3, "txtImmNum01", false, 'C', 0, true, false, "", 3, PrintKind::SmallValue, 1, 1, "N. Immobile:"},
    {"tu01", 2, "txtTU01", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 2, "T/U:"},
    {"ip01", 2, "txtIP01", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 3, "I/P:"},
    {"pert01", 2, "txtPert01", false, 'C', 0, true, false, "", 3, PrintKind::SmallValue, 1, 4, "Immobile/Pert."},
    {"codComune01", 5, "txtCodComune01", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 5, 5, "Cod. Comune:"},
    {"sezUrb01", 3, "txtSezUrb01", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 3, 6, "Sez. urbana:"},
    {"foglio01", 4, "txtFoglio01", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 7, "Foglio:"},
    {"particellaA01", 5, "txtParticellaA01", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 5, 8, "Particella:"},
    {"particellaB01", 4, "txtParticellaB01", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 9, "/"},
    {"subalterno01", 4, "txtSubalterno01", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 10, "Subalterno:"},
    {"comune01", 30, "txtComune01", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 11, "Comune:"},
    {"prov01", 2, "txtProv01", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 12, "Prov."},
    {"categoria01", 3, "txtCategoria01", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 3, 13, "Categoria catastale:"},
    {"impRend01", 10, "txtImpRend01", false, 'C', 0, false, true, "", 3, PrintKind::Euro, 1, 14, "Rendita catastale:"},
    {"centRend01", 2, "txtCentRend01", false, 'C', 0, false, true, "", 3, PrintKind::Cents, 1, 15, ","},
    {"via01", 18, "txtVia01", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 16, "Tipologia (via, piazza, ecc.):"},
    {"indirizzo01", 40, "txtIndirizzo01", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 17, "Indirizzo:"},
    {"civico01", 6, "txtCivico01", false, 'C', 0, false, false, "", 3, PrintKind::Value, 1, 18, "N. civico:"},
    {"immNum02", 3, "txtImmNum02", false, 'C', 0, true, false, "", 3, PrintKind::SmallValue, 1, 20, "N. Immobile:"},
    {"tu02", 2, "txtTU02", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 21, "T/U:"},
    {"ip02", 2, "txtIP02", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 22, "I/P:"},
    {"pert02", 2, "txtPert02", false, 'C', 0, true, false, "", 3, PrintKind::SmallValue, 1, 23, "Immobile/Pert."},
    {"codComune02", 5, "txtCodComune02", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 5, 24, "Cod. Comune:"},
    {"sezUrb02", 3, "txtSezUrb02", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 3, 25, "Sez. urbana:"},
    {"foglio02", 4, "txtFoglio02", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 26, "Foglio:"},
    {"particellaA02", 5, "txtParticellaA02", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 5, 27, "Particella:"},
    {"particellaB02", 4, "txtParticellaB02", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 28, "/"},
    {"subalterno02", 4, "txtSubalterno02", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 29, "Subalterno:"},
    {"comune02", 30, "txtComune02", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 30, "Comune:"},
    {"prov02", 2, "txtProv02", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 31, "Prov."},
    {"categoria02", 3, "txtCategoria02", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 3, 32, "Categoria catastale:"},
    {"impRend02", 10, "txtImpRend02", false, 'C', 0, false, true, "", 3, PrintKind::Euro, 1, 33, "Rendita catastale:"},
    {"centRend02", 2, "txtCentRend02", false, 'C', 0, false, true, "", 3, PrintKind::Cents, 1, 34, ","},
    {"via02", 18, "txtVia02", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 35, "Tipologia (via, piazza, ecc.):"},
    {"indirizzo02", 40, "txtIndirizzo02", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 36, "Indirizzo:"},
    {"civico02", 6, "txtCivico02", false, 'C', 0, false, false, "", 3, PrintKind::Value, 1, 37, "N. civico:"},
    {"immNum03", 3, "txtImmNum03", false, 'C', 0, true, false, "", 3, PrintKind::SmallValue, 1, 39, "N. Immobile:"},
    {"tu03", 2, "txtTU03", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 40, "T/U:"},
    {"ip03", 2, "txtIP03", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 41, "I/P:"},
    {"pert03", 2, "txtPert03", false, 'C', 0, true, false, "", 3, PrintKind::SmallValue, 1, 42, "Immobile/Pert."},
    {"codComune03", 5, "txtCodComune03", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 5, 43, "Cod. Comune:"},
    {"sezUrb03", 3, "txtSezUrb03", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 3, 44, "Sez. urbana:"},
    {"foglio03", 4, "txtFoglio03", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 45, "Foglio:"},
    {"particellaA03", 5, "txtParticellaA03", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 5, 46, "Particella:"},
    {"particellaB03", 4, "txtParticellaB03", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 47, "/"},
    {"subalterno03", 4, "txtSubalterno03", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 4, 48, "Subalterno:"},
    {"comune03", 30, "txtComune03", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 49, "Comune:"},
    {"prov03", 2, "txtProv03", false, 'C', 0, true, false, "", 3, PrintKind::Value, 1, 50, "Prov."},
    {"categoria03", 3, "txtCategoria03", false, 'C', 0, true, false, "", 3, PrintKind::Boxes, 3, 51, "Categoria catastale:"},
    {"impRend03", 10, "txtImpRend03", false, 'C', 0, false, true, "", 3, PrintKind::Euro, 1, 52, "Rendita catastale:"},
    {"centRend03", 2, "txtCentRend03", false, 'C', 0, false, true, "", 3, PrintKind::Cents, 1, 53, ","},
    {"via03", 18, "txtVia03", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 54, "Tipologia (via, piazza, ecc.):"},
    {"indirizzo03", 40, "txtIndirizzo03", false, 'C', 0, false, false, "", 3, PrintKind::TextLine, 1, 55, "Indirizzo:"},
    {"civico03", 6, "txtCivico03", false, 'C', 0, false, false, "", 3, PrintKind::Value, 1, 56, "N. civico:"},
    {"immSecca01", 3, "txtImmSecca01", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 1, "N. Immobile:"},
    {"immSecca02", 3, "txtImmSecca02", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 7, "N. Immobile:"},
    {"immSecca03", 3, "txtImmSecca03", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 13, "N. Immobile:"},
    {"immSecca04", 3, "txtImmSecca04", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 19, "N. Immobile:"},
    {"immSecca05", 3, "txtImmSecca05", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 25, "N. Immobile:"},
    {"immSecca06", 3, "txtImmSecca06", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 31, "N. Immobile:"},
    {"immSecca07", 3, "txtImmSecca07", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 37, "N. Immobile:"},
    {"immSecca08", 3, "txtImmSecca08", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 43, "N. Immobile:"},
    {"locSecca01", 3, "txtLocSecca01", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 2, "N. Locatore:"},
    {"locSecca02", 3, "txtLocSecca02", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 8, "N. Locatore:"},
    {"locSecca03", 3, "txtLocSecca03", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 14, "N. Locatore:"},
    {"locSecca04", 3, "txtLocSecca04", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 20, "N. Locatore:"},
    {"locSecca05", 3, "txtLocSecca05", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 26, "N. Locatore:"},
    {"locSecca06", 3, "txtLocSecca06", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 32, "N. Locatore:"},
    {"locSecca07", 3, "txtLocSecca07", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 38, "N. Locatore:"},
    {"locSecca08", 3, "txtLocSecca08", false, 'D', 0, true, false, "", 3, PrintKind::Value, 1, 44, "N. Locatore:"},
    {"impPoss01", 10, "txtImpPoss01", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 3, "% Possesso:"},
    {"impPoss02", 10, "txtImpPoss02", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 9, "% Possesso:"},
    {"impPoss03", 10, "txtImpPoss03", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 15, "% Possesso:"},
    {"impPoss04", 10, "txtImpPoss04", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 21, "% Possesso:"},
    {"impPoss05", 10, "txtImpPoss05", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 27, "% Possesso:"},
    {"impPoss06", 10, "txtImpPoss06", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 33, "% Possesso:"},
    {"impPoss07", 10, "txtImpPoss07", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 39, "% Possesso:"},
    {"impPoss08", 10, "txtImpPoss08", false, 'D', 0, false, true, "", 3, PrintKind::Euro, 1, 45, "% Possesso:"},
    {"centPoss01", 2, "txtCentPoss01", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 4, ","},
    {"centPoss02", 2, "txtCentPoss02", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 10, ","},
    {"centPoss03", 2, "txtCentPoss03", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 16, ","},
    {"centPoss04", 2, "txtCentPoss04", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 22, ","},
    {"centPoss05", 2, "txtCentPoss05", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 28, ","},
    {"centPoss06", 2, "txtCentPoss06", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 34, ","},
    {"centPoss07", 2, "txtCentPoss07", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 40, ","},
    {"centPoss08", 2, "txtCentPoss08", false, 'D', 0, false, true, "", 3, PrintKind::Cents, 1, 46, ","},
    {"codFiscSecca01", 16, "txtCodFiscSecca01", false, 'D', 0, true, false, "", 3, PrintKind::Boxes, 16, 49, "Cod. Fiscale 1° Locatore:"},
    {"codFiscSecca02", 16, "txtCodFiscSecca02", false, 'D', 0, true, false, "", 3, PrintKind::Boxes, 16, 50, "Cod. Fiscale 2° Locatore:"},
    {"codFiscSecca03", 16, "txtCodFiscSecca03", false, 'D', 0, true, false, "", 3, PrintKind::Boxes, 16, 51, "Cod. Fiscale 3° Locatore:"},
    {"codFiscSecca04", 16, "txtCodFiscSecca04", false, 'D', 0, true, false, "", 3, PrintKind::Boxes, 16, 52, "Cod. Fiscale 4° Locatore:"},
    {"accatasta01", 2, "chkAccatasta01", true, 'C', 0, false, false, "", 3, PrintKind::Mark, 1, 19, "In via accatast."},
    {"accatasta02", 2, "chkAccatasta02", true, 'C', 0, false, false, "", 3, PrintKind::Mark, 1, 38, "In via accatast."},
    {"accatasta03", 2, "chkAccatasta03", true, 'C', 0, false, false, "", 3, PrintKind::Mark, 1, 57, "In via accatast."},
    {"cedSi01", 2, "chkCedSi01", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 5, "Cedolare: Sì"},
    {"cedSi02", 2, "chkCedSi02", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 11, "Cedolare: Sì"},
    {"cedSi03", 2, "chkCedSi03", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 17, "Cedolare: Sì"},
    {"cedSi04", 2, "chkCedSi04", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 23, "Cedolare: Sì"},
    {"cedSi05", 2, "chkCedSi05", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 29, "Cedolare: Sì"},
    {"cedSi06", 2, "chkCedSi06", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 35, "Cedolare: Sì"},
    {"cedSi07", 2, "chkCedSi07", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 41, "Cedolare: Sì"},
    {"cedSi08", 2, "chkCedSi08", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 47, "Cedolare: Sì"},
    {"cedNo01", 2, "chkCedNo01", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 6, "No"},
    {"cedNo02", 2, "chkCedNo02", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 12, "No"},
    {"cedNo03", 2, "chkCedNo03", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 18, "No"},
    {"cedNo04", 2, "chkCedNo04", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 24, "No"},
    {"cedNo05", 2, "chkCedNo05", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 30, "No"},
    {"cedNo06", 2, "chkCedNo06", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 36, "No"},
    {"cedNo07", 2, "chkCedNo07", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 42, "No"},
    {"cedNo08", 2, "chkCedNo08", true, 'D', 0, false, false, "", 3, PrintKind::Mark, 1, 48, "No"},
    {"impCanone02", 10, "txtImpCanone02", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 1, "Importo del canone (2^ annualità):"},
    {"impCanone03", 10, "txtImpCanone03", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 3, "Importo del canone (3^ annualità):"},
    {"impCanone04", 10, "txtImpCanone04", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 5, "Importo del canone (4^ annualità):"},
    {"impCanone05", 10, "txtImpCanone05", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 7, "Importo del canone (5^ annualità):"},
    {"impCanone06", 10, "txtImpCanone06", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 9, "Importo del canone (6^ annualità):"},
    {"impCanone07", 10, "txtImpCanone07", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 11, "Importo del canone (7^ annualità):"},
    {"impCanone08", 10, "txtImpCanone08", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 13, "Importo del canone (8^ annualità):"},
    {"impCanone09", 10, "txtImpCanone09", false, 'E', 0, false, true, "", 4, PrintKind::Euro, 1, 15, "Importo del canone (9^ annualità):"},
    {"centCanone02", 2, "txtCentCanone02", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 2, ","},
    {"centCanone03", 2, "txtCentCanone03", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 4, ","},
    {"centCanone04", 2, "txtCentCanone04", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 6, ","},
    {"centCanone05", 2, "txtCentCanone05", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 8, ","},
    {"centCanone06", 2, "txtCentCanone06", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 10, ","},
    {"centCanone07", 2, "txtCentCanone07", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 12, ","},
    {"centCanone08", 2, "txtCentCanone08", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 14, ","},
    {"centCanone09", 2, "txtCentCanone09", false, 'E', 0, false, true, "", 4, PrintKind::Cents, 1, 16, ","},
}};
// clang-format on

constexpr std::array<FieldDef, Rli::kFieldCount> layoutOfRows() {
    // Evaluated at compile time, so a wrong row stops the build instead of damaging a record. Both
    // arrays have kFieldCount elements, which keeps index i on the same field in kRows and in the
    // layout.
    std::array<FieldDef, Rli::kFieldCount> defs{};
    for (std::size_t i = 0; i < kRows.size(); ++i)
        defs[i] = FieldDef{kRows[i].name, kRows[i].width};
    return defs;
}
// FieldDef is here the global pair of name and width, the same type that the F24 layout uses.
// Inside namespace Rli the name stands for a wider type, with one member for each column of the
// table.
constexpr std::array<FieldDef, Rli::kFieldCount> kLayout = layoutOfRows();

// Tests the rules that hold for a layout in general. The fixed numbers that follow catch a layout
// that passes this test but no longer matches the record.
static_assert(validLayout(kLayout));
// The last field starts at 2327 and takes 2 + 1 bytes, which makes 2330. The offset checks don't
// notice a new width for centCanone09, as no field comes after it; this check does.
static_assert(recordSize(kLayout) == Rli::kRecordSize);
// codFiscContr takes 16 + 1 bytes and modNum 3 + 1, so the third field starts at 17 + 4 = 21.
static_assert(fieldOffset(kLayout, "data") == 21);
// The last field of quadro A. This one number covers the widths of all fields from data to
// impInteressi, 582 - 21 = 561 bytes in all. If it fails while the check before it holds, the
// change lies in one of those rows.
static_assert(fieldOffset(kLayout, "centInteressi") == 582);
// Three landlord blocks of 141 bytes, three tenant blocks of 140, three property blocks of 163.
static_assert(fieldOffset(kLayout, "locNum01") == 585);
// 585 + 141. The block adds up from the number 3, the tax code 17, surname and first name 31 each,
// sex 2, place of birth 31, province 3, date of birth 11 and four check boxes of 3 bytes.
static_assert(fieldOffset(kLayout, "locNum02") == 726);
// 726 + 141. The copies are written out as separate rows, so a field widened in the second block
// alone still passes the check before this one and fails here.
static_assert(fieldOffset(kLayout, "locNum03") == 867);
// 867 + 141 - 3: the last check box starts three bytes before its block ends. This covers the
// inside of the third copy, which the starts of the blocks don't show by themselves.
static_assert(fieldOffset(kLayout, "cesLoc03") == 1005);
// 585 + 3 * 141 = 1008, so the tenant rows follow the landlord rows without a gap.
static_assert(fieldOffset(kLayout, "conNum01") == 1008);
// 1008 + 140. A tenant block is one byte shorter than a landlord block, because tipoCon01 with 1 +
// 1 bytes stands where the landlord has the check box npLoc01 with 2 + 1.
static_assert(fieldOffset(kLayout, "conNum02") == 1148);
// 1148 + 140. Code that steps from block to block needs its own stride for each kind; 141 would
// drift by one byte per tenant.
static_assert(fieldOffset(kLayout, "conNum03") == 1288);
// 1288 + 140 - 3. The check box ends at 1428, where the property rows begin.
static_assert(fieldOffset(kLayout, "cesCon03") == 1425);
// 1008 + 3 * 140 = 1428. The blocks that begin here don't hold all of quadro C: the accatasta
// check boxes are stored far behind them, at 2161.
static_assert(fieldOffset(kLayout, "immNum01") == 1428);
// 1428 + 163. Three texts take more than half of a block, comune with 31 bytes, via with 19 and
// indirizzo with 41. The other fifteen fields share the remaining 72.
static_assert(fieldOffset(kLayout, "immNum02") == 1591);
// 1591 + 163. The parcel is stored as two fields, particellaA of 5 + 1 and particellaB of 4 + 1
// bytes, and both count towards the 163.
static_assert(fieldOffset(kLayout, "immNum03") == 1754);
// 1754 + 163 - 7: civico, with 6 + 1 bytes, closes the block, and the next field starts at 1917.
static_assert(fieldOffset(kLayout, "civico03") == 1910);
// The arrays from 1917.
static_assert(fieldOffset(kLayout, "immSecca01") == 1917);
// Eight fields of 3 + 1 bytes: 1917 + 32. From immSecca01 on, the record is grouped by kind and
// not by line of the form, so the first line has its property number at 1917 and its landlord
// number at 1949.
static_assert(fieldOffset(kLayout, "locSecca01") == 1949);
// 1949 + 32, again eight fields of 3 + 1 bytes. Field n of this kind lies (n - 1) * 4 bytes after
// the first, which puts locSecca03 at 1957.
static_assert(fieldOffset(kLayout, "impPoss01") == 1981);
// Eight fields of 10 + 1 bytes: 1981 + 88. The whole part of a share and its decimals are thus
// stored apart, impPoss01 at 1981 and centPoss01 at 2069, although their order numbers 3 and 4 put
// them side by side on the form.
static_assert(fieldOffset(kLayout, "centPoss01") == 2069);
// Eight fields of 2 + 1 bytes: 2069 + 24. The tax codes that start here are four, not eight as in
// the arrays before them, so they don't pair up with the lines.
static_assert(fieldOffset(kLayout, "codFiscSecca01") == 2093);
// Four codes of 16 + 1 bytes: 2093 + 68. The three check boxes that start here belong to the three
// property blocks. Their order numbers 19, 38 and 57 make sectionFields() put each one right after
// the civico of its block, which has 18, 37 or 56.
static_assert(fieldOffset(kLayout, "accatasta01") == 2161);
// Three check boxes of 2 + 1 bytes: 2161 + 9. Yes and no are separate fields, so the record itself
// can hold both of them set, or neither.
static_assert(fieldOffset(kLayout, "cedSi01") == 2170);
// Eight check boxes of 2 + 1 bytes: 2170 + 24. The two boxes of a line are therefore always 24
// bytes apart.
static_assert(fieldOffset(kLayout, "cedNo01") == 2194);
// Eight check boxes again: 2194 + 24. The numbering of these amounts starts at 02, so the eighth
// field ends in 09 and number n lies at 2218 + (n - 2) * 11.
static_assert(fieldOffset(kLayout, "impCanone02") == 2218);
// Eight amounts of 10 + 1 bytes: 2218 + 88. centCanone without a number is another field, in
// section 1 of quadro A, and isn't part of this array.
static_assert(fieldOffset(kLayout, "centCanone02") == 2306);
// 2306 + 7 * 3. A field added after this one leaves every offset checked here as it is and changes
// just the record size and the field count; a field added anywhere earlier moves what follows it.
static_assert(fieldOffset(kLayout, "centCanone09") == 2327);

// Takes the length from the view and so doesn't rely on a terminating zero. It serves the names of
// fields, controls and frames, which are plain ASCII. Captions mustn't go through here: the two
// UTF-8 bytes of the "à" in "Annualità:" would come out as two characters.
QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

namespace Rli {

// Returns the descriptions in record order, not in form order. The list is built at the first call
// and kept for the rest of the run, so callers can hold on to the reference. Threads that make the
// first call at the same moment still get one list, as C++ runs the initialisation of a local
// static once.
const QList<FieldDef> &fields() {
    // The lambda is called on the spot, which allows a const list to be filled by a loop.
    static const QList<FieldDef> all = [] {
        QList<FieldDef> out;
        out.reserve(kFieldCount);
        for (const Row &r : kRows) {
            // The values go in by position, in the column order of Row. Two neighbours of the same
            // type, such as upper and digits or page and boxes further on, could be swapped
            // without an error from the compiler, so check this line whenever a column is added or
            // moved.
            out.append(FieldDef{text(r.name), r.width, text(r.control), r.flag, r.quadro, r.section, r.upper,
                                r.digits, text(r.standingFrame), r.page, r.print, r.boxes, r.order,
                                QString::fromUtf8(r.caption)});
        }
        return out;
    }();
    return all;
}

// Gives the record's view of the table, names and widths without the form columns. Field i here is
// entry i of fields(), as both are made from kRows row by row.
const RecordLayout &layout() {
    // kLayout has static storage duration, so it is there for as long as this object, whether
    // RecordLayout copies the definitions or just refers to them.
    static const RecordLayout span(kLayout);
    return span;
}

// Finds the row of an editor control, or -1 when no row names it, so test the result before using
// it as an index. The match is exact and case-sensitive: "txtTU01" is found, "txtTu01" isn't. An
// empty name gives -1 too, since every row has a control.
int indexOf(QStringView control) {
    // Built at the first lookup, which saves a scan of the whole table on each call. Building it
    // calls fields() and may set off the building of that list as well; fields() doesn't call back
    // here, so the two initialisations can't wait for each other.
    static const QHash<QString, int> byControl = [] {
        QHash<QString, int> out;
        // The stored value is the position in the record, not the order column. That is what makes
        // the result fit both fields() and layout().
        for (int i = 0; i < fields().size(); ++i)
            out.insert(fields()[i].control, i);
        return out;
    }();
    // The hash is keyed by QString, so the view is copied into one for the lookup.
    return byControl.value(control.toString(), -1);
}

// Lists the pairs of quadro and section, H first and then by letter. The list is written out by
// hand and not gathered from the rows. At present each row falls under exactly one of the pairs,
// so calling sectionFields() for all of them yields every field once.
QList<Section> sections() {
    // B begins with section 1 because no row has B with section 0, whereas C, D and E aren't
    // divided and have just 0.
    return {{'H', 0}, {'A', 0}, {'A', 1}, {'A', 2}, {'A', 3},
            {'B', 1}, {'B', 2}, {'C', 0}, {'D', 0}, {'E', 0}};
}

// Returns copies of the fields of one section in form order. A position in this list is not a
// record index; indexOf() with the field's control leads back to that. A pair without rows, such
// as B with 0, gives an empty list. The result is put together anew at each call, so keep it when
// it is needed repeatedly.
QList<FieldDef> sectionFields(char quadro, int section) {
    QList<FieldDef> out;
    for (const FieldDef &f : fields()) {
        // Both parts have to match, as section 1 occurs in A and in B. The scan can't stop at the
        // first row that doesn't match, because a section's rows may lie apart: those of quadro C
        // end with accatasta03, long after civico03.
        if (f.quadro == quadro && f.section == section)
            out.append(f);
    }
    // The rows arrive in record order and are sorted by their order number. In section 1 of quadro
    // A the record has esenzioni after garIva, but its number 12 moves it between codFiscGar01
    // with 11 and impTerzi with 13. The numbers are distinct within each section at present;
    // should two rows get the same one, the stable sort keeps them in record order, which
    // std::sort wouldn't promise.
    std::stable_sort(out.begin(), out.end(),
                     [](const FieldDef &a, const FieldDef &b) { return a.order < b.order; });
    return out;
}

} // namespace Rli

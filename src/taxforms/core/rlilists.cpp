/*
 * Supplies the fixed tables behind the RLI lists and the small functions that turn them into text.
 * The search criteria, the result line and the export grid refer to record fields by name, the
 * last two inside braces, so a field renamed in the RLI layout has to be renamed in each table
 * that uses it. resultLine renders a record through one shared line table. The contract types make
 * a round trip: contractTypeLines shows them as text, and codeOfLine takes the code back out of
 * such a line.
 */
#include "taxforms/core/rlilists.h"

#include "taxforms/core/rlifields.h"

namespace RliLists {

// In each row the third string is the record field to search, named as in the braces of the
// templates below. A new row also needs the array size raised, here and in the header.
const std::array<ArchiveSearch::Criterion, 10> kCriteria{{
    {"txtData", "Data presentazione (gg/mm/aaaa):", "data", "effCampo01"},
    {"txtCodFiscContr", "Codice Fiscale Contribuente:", "codFiscContr", "effCampo02"},
    {"txtDataStipula", "Data stipula contratto (gg/mm/aaaa):", "dataStipula", "effCampo03"},
    {"txtCodContratto", "Codice identificativo contratto:", "codContratto", "effCampo04"},
    {"txtCognomeLoc01", "Cognome 1° Locatore:", "cognomeLoc01", "effCampo05"},
    {"txtCodFiscLoc01", "Codice fiscale 1° Locatore:", "codFiscLoc01", "effCampo06"},
    {"txtCognomeCon01", "Cognome 1° Conduttore:", "cognomeCon01", "effCampo07"},
    {"txtCodFiscCon01", "Codice fiscale 1° Conduttore:", "codFiscCon01", "effCampo08"},
    {"txtComune01", "Comune ubicazione 1° Immobile:", "comune01", "effCampo09"},
    {"txtIndirizzo01", "Indirizzo 1° Immobile:", "indirizzo01", "effCampo10"},
}};

// The line begins with the filing day, so the sorted list orders by day before year.
const std::array<LineTable::Column, 6> kResultLine{{
    {"Data: ", "{data}", 10},
    {"  ID: ", "{codContratto}", 17},
    {"  C.F. ", "{codFiscContr}", 16},
    {"  Loc. ", "{cognomeLoc01}", 18},
    {"  Con. ", "{cognomeCon01}", 18},
    {"  ", "{comune01} {via01} {indirizzo01} {civico01}", 0},
}};

// The static is built at the first call and kept for the rest of the run, so the result lines
// share one table and the layout is not asked for again with each record.
const LineTable::Line &resultLineTable() {
    static const LineTable::Line line(Rli::layout(), kResultLine);
    return line;
}

QString resultLine(const RecordBuffer &record) {
    return resultLineTable()(record);
}

// Joined parts keep their "," and "/" when both are empty; a joining blank goes with the
// trimming of the cell at export.
const std::array<ExportTable::Column, 25> kExportColumns{{
    {"Data presentazione", 200, "{data}"},
    {"Codice Fiscale Contribuente", 280, "{codFiscContr}"},
    {"Ufficio territoriale", 250, "{ufficioTer}"},
    {"Tipologia di contratto", 250, "{tipoContratto}"},
    {"Data stipula", 200, "{dataStipula}"},
    {"Data inizio contratto", 200, "{durataDAL}", nullptr, false, true},
    {"Data fine contratto", 200, "{durataAL}"},
    {"Importo del canone", 250, "{impCanone},{centCanone}"},
    {"Codice identificativo contratto", 250, "{codContratto}"},
    {"Adempimenti successivi", 180, "{ademp}"},
    {"Annualità", 150, "{annualita}"},
    {"Corrispettivo cessione/risoluzione", 280, "{impCorrispettivo},{centCorrispettivo}",
     "Corrispettivo cessione / risoluzione"},
    {"Cognome e nome 1° Locatore", 280, "{cognomeLoc01} {nomeLoc01}"},
    {"Codice fiscale 1° Locatore", 280, "{codFiscLoc01}", "Codice Fiscale 1° Locatore", false, true},
    {"Cognome e nome 1° Conduttore", 280, "{cognomeCon01} {nomeCon01}"},
    {"Codice fiscale 1° Conduttore", 280, "{codFiscCon01}", "Codice Fiscale 1° Conduttore", false, true},
    {"Comune ubicazione 1° Immobile", 280, "{comune01} {prov01}", nullptr, false, true},
    {"Indirizzo 1° Immobile", 280, "{via01} {indirizzo01} {civico01}", nullptr, false, true},
    {"Categoria catastale", 200, "{categoria01}", nullptr, false, true},
    {"Rendita catastale", 200, "{impRend01},{centRend01}"},
    {"Codice Comune", 200, "{codComune01}", nullptr, false, true},
    {"Sezione urbana", 200, "{sezUrb01}", nullptr, false, true},
    {"Foglio", 200, "{foglio01}", nullptr, false, true},
    {"Particella", 250, "{particellaA01}/{particellaB01}", nullptr, false, true},
    {"Subalterno", 200, "{subalterno01}", nullptr, false, true},
}};

// codeOfLine cuts a fixed two characters, so each code must stay exactly two characters long.
const std::array<ContractType, 11> kContractTypes{{
    {"L1", "Locazione di immobile ad uso abitativo"},
    {"L2", "Locazione agevolata di immobile ad uso abitativo"},
    {"L3", "Locazione di immobile a uso abitativo (contratto assoggettato ad IVA)"},
    {"L4", "Locazione finanziaria di immobile a uso abitativo"},
    {"S1", "Locazione di immobile a uso diverso dall'abitativo"},
    {"S2", "Locazione di immobile strumentale con locatore soggetto ad IVA"},
    {"S3", "Locazione finanziaria di immobile a uso diverso dall'abitativo"},
    {"T1", "Affitto di fondo rustico"},
    {"T2", "Affitto di fondo rustico agevolato"},
    {"T3", "Affitto di terreni ed aree non edificabili, cave e torbiere"},
    {"T4", "Affitto di terreni edificabili o non edificabili destinati a parcheggio (contratto "
           "assoggettato ad IVA)"},
}};

// The lines keep the table's order, so line n stands for kContractTypes[n]. The first reads "L1  -
// Locazione di immobile ad uso abitativo".
QStringList contractTypeLines() {
    QStringList lines;
    for (const ContractType &c : kContractTypes)
        lines.append(QString::fromUtf8(c.code) + QStringLiteral("  -  ") + QString::fromUtf8(c.description));
    return lines;
}

// A line that starts "S2  -  Locazione" gives "S2". A line shorter than two characters comes back
// whole, and the result is not looked up in kContractTypes.
QString codeOfLine(const QString &line) {
    return line.left(2);
}

} // namespace RliLists

#pragma once

#include "common/recordlayout.h"
#include "common/lists/archivesearch.h"
#include "common/lists/exporttable.h"
#include "common/lists/linetable.h"

#include <QString>
#include <QStringList>

#include <array>

// The lists of the RLI model: the search's criteria and result line, the export grid's
// columns and the contract-type code table.
namespace RliLists {

// Ten criteria, in their Return order, each with its frame effCampo01..effCampo10.
extern const std::array<ArchiveSearch::Criterion, 10> kCriteria;
extern const std::array<LineTable::Column, 6> kResultLine;
const LineTable::Line &resultLineTable();
QString resultLine(const RecordBuffer &record);

// The grid's 25 columns after "N."; the file's headers differ in columns 12, 14 and 16.
extern const std::array<ExportTable::Column, 25> kExportColumns;
inline const QString kWorksheet = QStringLiteral("Riepilogo Modelli RLI");
inline const QString kExportFile = QStringLiteral("Modelli_RLI.xls");

// The contract types of the model, in the table's own order (it is not sorted).
struct ContractType {
    const char *code;
    const char *description; // UTF-8
};
extern const std::array<ContractType, 11> kContractTypes;
// Each line the code, "  -  " and the description.
QStringList contractTypeLines();
// The code a line of the table gives: its first two characters.
QString codeOfLine(const QString &line);
// The only caller key the table writes for: the editor's contract type.
inline const QString kContractTypeKey = QStringLiteral("rli_tipocontratto");

} // namespace RliLists

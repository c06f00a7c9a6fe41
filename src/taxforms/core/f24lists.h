#pragma once

#include "common/recordlayout.h"
#include "common/lists/archivesearch.h"
#include "common/lists/exporttable.h"
#include "common/lists/linetable.h"

#include <QString>
#include <QStringList>

#include <array>

// The lists of the F24 model: the search's criteria and result line, the export grid's
// columns and the tax-code table.
namespace F24Lists {

extern const std::array<ArchiveSearch::Criterion, 10> kCriteria;
extern const std::array<LineTable::Column, 6> kResultLine;
const LineTable::Line &resultLineTable();
QString resultLine(const RecordBuffer &record);

extern const std::array<ExportTable::Column, 20> kExportColumns;
inline const QString kWorksheet = QStringLiteral("Riepilogo versamenti");
inline const QString kExportFile = QStringLiteral("Versamenti.xls");

// The tax payment codes, each line the code, "  -  " and the description.
struct TaxCode {
    const char *code;
    const char *description; // UTF-8
};
extern const std::array<TaxCode, 15> kTaxCodes;
QStringList taxCodeLines();
// The code a line of the table gives: its first four characters.
QString codeOfLine(const QString &line);

// The tax row a caller key of the table writes into: "txtCodice01", "txtCodice02", or ""
// for any other key.
QString codeTarget(const QString &callerKey);

} // namespace F24Lists

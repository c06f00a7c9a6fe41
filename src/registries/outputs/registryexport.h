#pragma once

#include "common/messages.h"
#include "common/recordlayout.h"
#include "ui/exportflow.h"
#include "common/lists/exporttable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

// The spreadsheet exports of the three registries: which archive, which file, which
// worksheet, and the 25 columns, each a pattern of record fields joined with literal
// runs. The shared export window shows and writes them.
namespace RegistryExport {

inline constexpr int kColumnCount = 25;

using Column = ExportTable::Column;

struct Table {
    const char *windowTitle;
    const char *archiveFile;
    int recordSize;
    std::span<const FieldDef> layout;
    const char *spreadsheetFile;
    const char *worksheet;
    const char *helpTitle;
    const char *whose; // "dei locatori": whose cards the help text speaks of
    std::array<Column, kColumnCount> columns;
};

extern const Table kLandlords;  // Locatori.pro -> Locatori.xls
extern const Table kTenants;    // Conduttori.pro -> Conduttori.xls
extern const Table kProperties; // Immobili.pro -> Immobili.xls

inline const QString &kConfirm = Msg::kExportConfirm;
inline const QString &kDone = Msg::kExportDone;
inline const QString &kReady = Msg::kExportReady;

// The rows of the table's grid, to be read from its archive.
ExportTable::Rows rows(const Table &table);

// Writes the spreadsheet file; false when it could not be written whole (the earlier
// file, if any, then stays as it was).
bool write(const Table &table, const QString &path, const ExportTable::Rows &rows, QString *error = nullptr);

// Confirmation, failure and done texts of the export flow.
ExportFlow::Texts flowTexts();

QString helpText(const Table &table);

} // namespace RegistryExport

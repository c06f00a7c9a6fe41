#pragma once

#include "common/recordlayout.h"
#include "common/spreadsheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

// The spreadsheet exports of the three registries: which archive, which file, which
// worksheet, and the 25 columns, each a pattern of record fields joined with literal
// runs. Window-free: the export windows show and write what these functions give.
namespace RegistryExport {

inline constexpr int kColumnCount = 25;

struct Column {
    const char *caption; // in the file (UTF-8)
    int width;
    const char *pattern;                 // "{birthPlace} {birthProvince}"
    const char *screenCaption = nullptr; // on the grid, when it differs
};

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

inline const QString kConfirm = QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi "
                                               "minuti a seconda del numero di schede presenti in "
                                               "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kReady = QStringLiteral("Esportazione archivio in Microsoft Excel.");

// One record's 25 cells.
QStringList cells(const Table &table, const RecordBuffer &record);

struct Rows {
    QList<qint64> positions; // archive position of each row
    QList<QStringList> cells;
    bool ok = true; // false when the archive could not be read whole
};

// Every readable record of the archive at `path`, in file order (a missing archive is
// created empty). An unreadable record is skipped and the rest still read.
Rows read(const Table &table, const QString &path);

QList<Spreadsheet::Column> columns(const Table &table);
QStringList screenCaptions(const Table &table); // "N." and the 25 grid headers

// Writes the spreadsheet file; false when it could not be written whole (the earlier
// file, if any, then stays as it was).
bool write(const Table &table, const QString &path, const QList<QStringList> &rows, QString *error = nullptr);

QString helpText(const Table &table);

} // namespace RegistryExport

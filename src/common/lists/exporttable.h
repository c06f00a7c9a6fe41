#pragma once

#include "common/recordlayout.h"
#include "common/spreadsheet.h"
#include "common/lists/linetable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class SafeFileWriter;

// What an export grid shows and writes, without its window: the columns, each a pattern
// of record fields, and the rows read from an archive.
namespace ExportTable {

struct Column {
    const char *caption;                 // in the file (UTF-8)
    int width;                           // in the file
    const char *pattern;                 // "{birthPlace} {birthProvince}"
    const char *screenCaption = nullptr; // on the grid, when it differs
    bool rightAligned = false;
    bool editable = false; // the user may change the cell on the grid before writing
    int screenWidth = 0;   // on the grid, in pixels; 0: fitted to the header and the first rows
    bool sortKey = false;  // shows the row's sort key (the pattern is not used)
};

// Which records the grid lists, and the text that orders them (archive order without one).
using Filter = std::function<bool(const RecordBuffer &)>;
using SortKey = std::function<QString(const RecordBuffer &)>;

QList<Spreadsheet::Column> fileColumns(std::span<const Column> columns);

// The rows of an export grid. Only the fields the columns read are kept, without their
// padding, so ten thousand records take a few megabytes and no cell exists until it is
// asked for; the cells edited on the grid are kept beside them, and the file is written
// from both.
class Rows {
public:
    Rows(std::span<const FieldDef> layout, std::span<const Column> columns);

    // Reads every readable record of the archive at `path` that `filter` passes (a missing
    // archive is created empty); an unreadable record is skipped and the rest still read.
    // Forgets the earlier rows and edits. False when the archive could not be read whole.
    bool read(const QString &path, const Filter &filter = {}, const SortKey &sortKey = {});

    int rowCount() const { return int(m_order.size()); }
    int columnCount() const { return int(m_patterns.size()); }
    qint64 position(int row) const { return m_positions[size_t(m_order[size_t(row)])]; }
    // 1 for the first record read, 2 for the next, in archive order; it moves with its row.
    qint64 runningNumber(int row) const { return m_order[size_t(row)] + 1; }

    // The cell's text: the edit when there is one, else the column's pattern filled.
    QString cell(int row, int column) const;
    QStringList cells(int row) const;
    void setCell(int row, int column, const QString &text);
    bool isEdited(int row, int column) const;

    // Appends the cell as the spreadsheet holds it (Spreadsheet::cellBytes of the trimmed
    // text), built from the stored bytes unless the cell was edited.
    void appendFileCell(QByteArray &out, int row, int column) const;

private:
    const char *fieldAt(int stored, int layoutIndex) const;
    QString field(int stored, int layoutIndex) const;
    QByteArrayView fieldBytes(int stored, int layoutIndex) const;

    // A column's pattern with its literals in Windows-1252, for writing from the stored
    // bytes; empty when a literal has no such bytes (the column then goes through text).
    struct ByteRun {
        QByteArray literal;
        int field;
    };
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    std::span<const FieldDef> m_layout;
    QList<FieldPattern> m_patterns;
    QList<QList<ByteRun>> m_byteRuns;
    std::vector<int> m_used;              // layout indexes the columns read, in layout order
    std::vector<int> m_slotOf;            // layout index -> place among m_used, or -1
    QByteArray m_data;                    // per record, per used field: its length byte and text bytes
    std::vector<qsizetype> m_recordStart; // per record read: its first field's offset in m_data
    std::vector<qint64> m_positions;      // per record read
    std::vector<int> m_order;             // grid row -> record read
    QList<bool> m_keyColumn;              // per column: shows the sort key
    QStringList m_keys;                   // per record read, when rows are sorted
    QHash<quint64, QString> m_edits;      // (grid row, column) -> text
};

// Writes the spreadsheet of `rows`, in grid order, into an open file (committed by the
// caller); false when a write failed.
bool write(SafeFileWriter &file, const QString &worksheet, std::span<const Column> columns, const Rows &rows);

} // namespace ExportTable

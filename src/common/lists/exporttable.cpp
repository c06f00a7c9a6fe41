/*
 * Reads the fields an export needs from an archive and writes them as spreadsheet rows. The
 * constructor works out which fields the column patterns use, and `read` packs just those into one
 * byte block, with start offsets, positions and sort keys beside it. `m_order` maps a displayed
 * row to its stored record, so sorting moves no record bytes. `cell` gives a cell as text, an edit
 * first; `write` asks `appendFileCell` for file bytes, which skips decoding where it can. Edits
 * belong to row numbers, so `read` drops them.
 */
#include "common/lists/exporttable.h"

#include "common/archivefile.h"
#include "common/cp1252.h"
#include "common/text.h"

#include <QFileInfo>

#include <algorithm>

namespace ExportTable {

QList<Spreadsheet::Column> fileColumns(std::span<const Column> columns) {
    QList<Spreadsheet::Column> out;
    for (const Column &c : columns)
        out.append({QString::fromUtf8(c.caption), c.width, c.rightAligned});
    return out;
}

Rows::Rows(std::span<const FieldDef> layout, std::span<const Column> columns)
    : m_layout(layout), m_slotOf(layout.size(), -1) {
    for (const Column &c : columns) {
        m_keyColumn.append(c.sortKey);
        // A sort key column gets an empty pattern and so claims no fields; its cells come from
        // `m_keys`.
        m_patterns.append(FieldPattern(layout, QString::fromUtf8(c.sortKey ? "" : c.pattern)));
        for (int f : m_patterns.last().fields())
            m_slotOf[size_t(f)] = 0;
        QList<ByteRun> runs;
        bool encodable = true;
        for (const FieldPattern::Run &r : m_patterns.last().runs()) {
            bool ok = true;
            runs.append({r.field >= 0 ? QByteArray() : Cp1252::encode(r.literal, &ok), r.field});
            encodable = encodable && ok;
        }
        // An empty list marks a literal that Windows-1252 cannot hold, and `appendFileCell` then
        // goes through the text.
        m_byteRuns.append(encodable ? runs : QList<ByteRun>());
    }
    // The 0 set above only marks a field as used. Here the marks become slots in layout order:
    // with fields 2 and 5 used, they get slots 0 and 1 and `m_used` is {2, 5}.
    for (size_t f = 0; f < m_slotOf.size(); ++f) {
        if (m_slotOf[f] >= 0) {
            m_slotOf[f] = int(m_used.size());
            m_used.push_back(int(f));
        }
    }
}

bool Rows::read(const QString &path, const Filter &filter, const SortKey &sortKey) {
    m_data.clear();
    m_recordStart.clear();
    m_positions.clear();
    m_order.clear();
    m_edits.clear();
    m_keys.clear();

    std::vector<int> offsets;
    for (int f : m_used)
        offsets.push_back(fieldOffset(m_layout, f));
    QStringList &keys = m_keys;
    RecordBuffer record(m_layout);
    // Room for every record at its fields' full widths, taken once: growing by doubling
    // would copy a large archive's bytes several times over. Pages never written cost
    // nothing, and what a filter leaves unused is given back below.
    qint64 widths = 0;
    for (int f : m_used)
        widths += 1 + m_layout[size_t(f)].width;
    // At least 1, because the limit is divided by it below even when no column uses a field.
    widths = qMax<qint64>(widths, 1);
    // Bounded, so that a file far larger than any archive asks for no more than this at once.
    constexpr qint64 kMostReserved = qint64(512) << 20;
    const qint64 records = QFileInfo(path).size() / record.size();
    m_data.reserve(qsizetype(qMin(records * widths, kMostReserved)));
    m_recordStart.reserve(size_t(qMin(records, kMostReserved / widths)));
    m_positions.reserve(size_t(qMin(records, kMostReserved / widths)));
    const Archive::ScanResult scan =
        Archive::scan(path, record.size(), [&](qint64 position, QByteArrayView bytes) {
            if (filter || sortKey)
                record.assign(bytes);
            // Filtered before anything is stored, so the key, start and position of a kept record
            // share one index.
            if (filter && !filter(record))
                return;
            if (sortKey)
                keys.append(sortKey(record));
            m_recordStart.push_back(m_data.size());
            for (size_t s = 0; s < m_used.size(); ++s) {
                const char *at = bytes.data() + offsets[s];
                // A damaged length byte never reaches past its field.
                const int length = qMin(int(uchar(at[0])), m_layout[size_t(m_used[s])].width);
                // The limited length is stored, not the original byte, since `fieldAt` steps from
                // field to field by it.
                m_data.append(char(length));
                m_data.append(at + 1, length);
            }
            m_positions.push_back(position);
        });
    if (m_data.capacity() > 2 * m_data.size())
        m_data.squeeze();

    m_order.resize(m_positions.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = int(i);
    if (sortKey) {
        // Stable, so rows with equal keys stay in archive order. Only `m_order` moves; the keys
        // stay in stored order, which the comparison and `cell` rely on.
        std::stable_sort(m_order.begin(), m_order.end(), [&keys](int a, int b) {
            return keys.at(a).compare(keys.at(b), Qt::CaseInsensitive) < 0;
        });
    }
    // A single unreadable record makes the result false, though the rows that were read remain.
    return scan.ok && scan.unreadable == 0;
}

// The field must be one that a column uses. For slot 2 with lengths 3 and 5 before it, the walk
// moves 4 and then 6 bytes.
const char *Rows::fieldAt(int stored, int layoutIndex) const {
    // A record's used fields lie one after the other, each behind its length byte.
    const char *at = m_data.constData() + m_recordStart[size_t(stored)];
    for (int slot = m_slotOf[size_t(layoutIndex)]; slot > 0; --slot)
        at += 1 + uchar(at[0]);
    return at;
}

QString Rows::field(int stored, int layoutIndex) const {
    const char *at = fieldAt(stored, layoutIndex);
    return FieldCodec::decode(at, m_layout[size_t(layoutIndex)].width);
}

// The view points into `m_data` and is good only until the next `read`.
QByteArrayView Rows::fieldBytes(int stored, int layoutIndex) const {
    const char *at = fieldAt(stored, layoutIndex);
    return QByteArrayView(at + 1, uchar(at[0]));
}

void Rows::appendFileCell(QByteArray &out, int row, int column) const {
    const QList<ByteRun> &runs = m_byteRuns[column];
    // Edited cells, sort keys and literals that could not be encoded exist only as text, so these
    // go through `cell`.
    if ((runs.isEmpty() && !m_patterns[column].runs().isEmpty()) || m_keyColumn[column] ||
        isEdited(row, column)) {
        out += Spreadsheet::cellBytes(Text::trim(cell(row, column)));
        return;
    }
    // Each field trimmed as its text would be, the runs joined, the cell trimmed and
    // escaped: the same bytes as through the text, without decoding.
    const int stored = m_order[size_t(row)];
    if (runs.size() == 1 && runs.first().field >= 0) {
        // One field alone: its trimming is the cell's.
        Spreadsheet::appendCellFromCp1252(out, fieldBytes(stored, runs.first().field));
        return;
    }
    QByteArray joined;
    for (const ByteRun &r : runs) {
        if (r.field < 0) {
            joined += r.literal;
            continue;
        }
        QByteArrayView bytes = fieldBytes(stored, r.field);
        // Compared as uchar: where char is signed, letters such as "à" (0xE0) would be negative
        // and get trimmed.
        while (!bytes.isEmpty() && uchar(bytes.front()) <= 0x20)
            bytes = bytes.sliced(1);
        while (!bytes.isEmpty() && uchar(bytes.back()) <= 0x20)
            bytes.chop(1);
        joined += bytes;
    }
    Spreadsheet::appendCellFromCp1252(out, joined);
}

QString Rows::cell(int row, int column) const {
    if (!m_edits.isEmpty()) {
        const auto edit = m_edits.constFind(key(row, column));
        if (edit != m_edits.constEnd())
            return *edit;
    }
    const int stored = m_order[size_t(row)];
    if (m_keyColumn[column])
        return m_keys.value(stored);
    return m_patterns[column].fillWith([this, stored](int f) { return field(stored, f); });
}

QStringList Rows::cells(int row) const {
    QStringList out;
    out.reserve(m_patterns.size());
    for (int c = 0; c < columnCount(); ++c)
        out.append(cell(row, c));
    return out;
}

void Rows::setCell(int row, int column, const QString &text) {
    m_edits.insert(key(row, column), text);
}

bool Rows::isEdited(int row, int column) const {
    return m_edits.contains(key(row, column));
}

bool write(SafeFileWriter &file, const QString &worksheet, std::span<const Column> columns,
           const Rows &rows) {
    Spreadsheet::Writer writer(file);
    bool ok = writer.begin(worksheet, fileColumns(columns));
    QList<QByteArray> cells(rows.columnCount());
    for (int r = 0; ok && r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c) {
            // Emptied because `appendFileCell` appends; resize(0) keeps the buffers for the next
            // row.
            cells[c].resize(0);
            rows.appendFileCell(cells[c], r, c);
        }
        ok = writer.addEncodedRow(cells);
    }
    // After a failed row the loop has stopped and `finish` is not called.
    return ok && writer.finish();
}

} // namespace ExportTable

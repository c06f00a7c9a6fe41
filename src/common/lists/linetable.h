#pragma once

#include "common/recordlayout.h"

#include <QList>
#include <QString>

#include <span>
#include <vector>

class ListLines;

// A pattern of record fields and literal text ("{surname} {givenName}"), its names resolved
// to the record's field indexes once, not once per record. A name the record lacks gives
// no text.
class FieldPattern {
public:
    FieldPattern(std::span<const FieldDef> layout, QStringView pattern);

    // `field(i)` gives the text of the record's field i.
    template <typename Field> QString fillWith(Field &&field) const {
        QString out;
        for (const Run &r : m_runs) {
            if (r.field >= 0)
                out += field(r.field);
            else
                out += r.literal;
        }
        return out;
    }
    QString fill(const RecordBuffer &record) const {
        return fillWith([&record](int i) { return record.field(i); });
    }

    // The field indexes the pattern reads, in order.
    QList<int> fields() const;

    struct Run {
        QString literal;
        int field = -1; // the literal when -1
    };
    const QList<Run> &runs() const { return m_runs; }

private:
    QList<Run> m_runs;
};

// The fixed-width line of a list window, as a table of columns.
namespace LineTable {

struct Column {
    const char *lead;    // literal text before the column ("  C.F. ")
    const char *pattern; // record fields joined with literal runs, each field trimmed
    int width;           // blanks appended, then cut to exactly this; 0: as long as it is
};

// A table compiled against a record layout, ready to build one line per record.
class Line {
public:
    Line(std::span<const FieldDef> layout, std::span<const Column> columns);
    QString operator()(const RecordBuffer &record) const;
    // The same straight from a whole record's bytes: only the fields the line shows are
    // decoded, each into the line itself.
    QString operator()(QByteArrayView record) const;
    // The line of a whole record's bytes written straight into `lines`, with its position.
    void appendTo(ListLines &lines, QByteArrayView record, qint64 position) const;
    // Room in `lines` for a line of every record of the archive at `path`, made once
    // before its scan.
    void reserveIn(ListLines &lines, const QString &path) const;

private:
    // Writes the line into `out` in Windows-1252, which has room for `m_most` characters;
    // returns its length.
    qsizetype write(char *out, QByteArrayView record) const;

    struct Compiled {
        QByteArray lead;
        struct Run {
            QByteArray literal;
            int field = -1; // the literal when -1
        };
        QList<Run> runs;
        int width;
    };
    QList<Compiled> m_columns;
    std::vector<int> m_offsets; // per layout field
    std::vector<int> m_widths;
    int m_recordSize = 0;
    qsizetype m_most = 0;    // the room a line needs while it is written (fields uncut)
    qsizetype m_longest = 0; // the longest line any record can give (columns cut)
};

} // namespace LineTable

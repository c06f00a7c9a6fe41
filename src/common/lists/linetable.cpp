/*
 * Compiles patterns of record fields and tables of columns once, then builds a line from each
 * record's stored bytes. The constructors look up field names, encode literals to Windows-1252 and
 * add up the sizes a line may need. A line wanted as a QString and one appended to a ListLines
 * both go through write(), which checks no room itself: its callers must provide m_most
 * characters.
 */
#include "common/lists/linetable.h"

#include "common/composition.h"
#include "common/cp1252.h"
#include "common/lists/listlines.h"

#include <algorithm>
#include <cstring>

#include <QFileInfo>
#include <QVarLengthArray>

FieldPattern::FieldPattern(std::span<const FieldDef> layout, QStringView pattern) {
    for (const Composition::Run &r : Composition::parse(pattern)) {
        if (!r.isName) {
            m_runs.append({r.text});
            continue;
        }
        const QByteArray name = r.text.toUtf8();
        const int index = fieldIndex(layout, std::string_view(name.constData(), size_t(name.size())));
        Q_ASSERT_X(index >= 0, "FieldPattern", name.constData());
        if (index >= 0)
            m_runs.append({QString(), index});
    }
}

// A field the pattern names twice is listed twice.
QList<int> FieldPattern::fields() const {
    QList<int> out;
    for (const Run &r : m_runs) {
        if (r.field >= 0)
            out.append(r.field);
    }
    return out;
}

namespace LineTable {

Line::Line(std::span<const FieldDef> layout, std::span<const Column> columns)
    : m_recordSize(recordSize(layout)) {
    for (int i = 0; i < int(layout.size()); ++i) {
        m_offsets.push_back(fieldOffset(layout, i));
        m_widths.push_back(layout[size_t(i)].width);
    }
    for (const Column &c : columns) {
        // The program's own texts are all Windows-1252: the lines are kept in it.
        const FieldPattern pattern(layout, QString::fromUtf8(c.pattern));
        Compiled compiled{Cp1252::encode(QString::fromUtf8(c.lead)), {}, c.width};
        // A column is as long as its fields and literals at the most, or its width.
        qsizetype most = 0;
        for (const FieldPattern::Run &r : pattern.runs()) {
            compiled.runs.append({r.field >= 0 ? QByteArray() : Cp1252::encode(r.literal), r.field});
            most += r.field >= 0 ? m_widths[size_t(r.field)] : compiled.runs.last().literal.size();
        }
        // Two sums are kept because a column is written whole before it is cut. With a lead of 2,
        // a width of 10 and contents of up to 36, m_most grows by 38 and m_longest by 12; with
        // width 0 both grow by 38.
        m_most += compiled.lead.size() + qMax(most, qsizetype(c.width));
        m_longest += compiled.lead.size() + (c.width > 0 ? qsizetype(c.width) : most);
        m_columns.append(std::move(compiled));
    }
}

QString Line::operator()(const RecordBuffer &record) const {
    return (*this)(QByteArrayView(record.bytes()));
}

QString Line::operator()(QByteArrayView record) const {
    QVarLengthArray<char, 512> out(m_most);
    const qsizetype length = write(out.data(), record);
    return Cp1252::decode(QByteArrayView(out.constData(), length));
}

void Line::appendTo(ListLines &lines, QByteArrayView record, qint64 position) const {
    // The room is asked for at the uncut size, and endLine() is then told the length really
    // written.
    lines.endLine(write(lines.beginLine(m_most), record), position);
}

void Line::reserveIn(ListLines &lines, const QString &path) const {
    // The last line is written with the room of an uncut one.
    const qint64 records = m_recordSize > 0 ? QFileInfo(path).size() / m_recordSize : 0;
    lines.reserve(records, m_longest, m_most - m_longest);
}

qsizetype Line::write(char *out, QByteArrayView record) const {
    Q_ASSERT(record.size() >= m_recordSize);
    qsizetype at = 0;
    const auto append = [out, &at](QByteArrayView bytes) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!bytes.isEmpty())
            std::memcpy(out + at, bytes.data(), size_t(bytes.size()));
        at += bytes.size();
    };
    for (const Compiled &c : m_columns) {
        append(c.lead);
        const qsizetype start = at;
        for (const Compiled::Run &r : c.runs) {
            if (r.field < 0)
                append(r.literal);
            else
                append(FieldCodec::trimmedBytes(record.data() + m_offsets[size_t(r.field)], m_widths[size_t(r.field)]));
        }
        // With start 10 and width 5, a text of 3 bytes ends at 13 and blanks fill 13 and 14. A
        // text of 8 ends at 18: nothing is filled, `at` goes back to 15, and the next column
        // overwrites the excess or the returned length leaves it out.
        if (c.width > 0) {
            // Blanks appended, or cut to the width.
            std::fill(out + std::min(at, start + c.width), out + start + c.width, ' ');
            at = start + c.width;
        }
    }
    return at;
}

} // namespace LineTable

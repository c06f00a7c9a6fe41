/*
 * Turns a record's bytes into one line of a list. The constructor compiles the columns once,
 * resolving field names to indexes, offsets and widths and adding up the longest line they can
 * give. After that, write needs no lookup by name: it fills a buffer of that length, which is a
 * local one for the call operators and the list's own for appendTo.
 */
#include "ui/list/core/linetable.h"

#include "common/composition.h"
#include "common/cp1252.h"
#include "ui/list/core/listlines.h"

#include <algorithm>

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
        // Where assertions are off, a name that isn't in the layout is dropped and the rest of the
        // pattern still works.
        if (index >= 0)
            m_runs.append({QString(), index});
    }
}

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
        m_columns.append(
            {QString::fromUtf8(c.lead), FieldPattern(layout, QString::fromUtf8(c.pattern)), c.width});
        const Compiled &added = m_columns.last();
        m_most += added.lead.size();
        // A column is as long as its fields and literals at the most, or its width.
        qsizetype most = 0;
        for (const FieldPattern::Run &r : added.pattern.runs())
            most += r.field >= 0 ? m_widths[size_t(r.field)] : r.literal.size();
        // With a lead of 2, fields of 20 and 5, a literal of 1 and a width of 10, the column adds
        // 2 + 26: text over the width is written whole before it is cut, so it needs its room too.
        m_most += qMax(most, qsizetype(c.width));
    }
}

QString Line::operator()(const RecordBuffer &record) const {
    return (*this)(QByteArrayView(record.bytes()));
}

QString Line::operator()(QByteArrayView record) const {
    QVarLengthArray<char16_t, 512> out(m_most);
    const qsizetype length = write(out.data(), record);
    return QString(reinterpret_cast<const QChar *>(out.constData()), length);
}

void Line::appendTo(ListLines &lines, QByteArrayView record, qint64 position) const {
    // The nested call has the text written before endLine records its real length, which is often
    // below m_most.
    lines.endLine(write(lines.beginLine(m_most), record), position);
}

qsizetype Line::write(char16_t *out, QByteArrayView record) const {
    Q_ASSERT(record.size() >= m_recordSize);
    qsizetype at = 0;
    const auto append = [out, &at](QStringView text) {
        std::copy_n(text.utf16(), text.size(), out + at);
        at += text.size();
    };
    for (const Compiled &c : m_columns) {
        append(c.lead);
        const qsizetype start = at;
        for (const FieldPattern::Run &r : c.pattern.runs()) {
            if (r.field < 0) {
                append(r.literal);
                continue;
            }
            const QByteArrayView bytes = FieldCodec::trimmedBytes(record.data() + m_offsets[size_t(r.field)],
                                                                  m_widths[size_t(r.field)]);
            Cp1252::decodeInto(out + at, bytes);
            // Windows-1252 gives one UTF-16 unit for each byte, so the byte count is also the
            // number of characters written.
            at += bytes.size();
        }
        if (c.width > 0) {
            // Blanks appended, or cut to the width.
            std::fill(out + std::min(at, start + c.width), out + start + c.width, u' ');
            // For a column from 4 of width 10, text ending at 11 gets blanks up to 14. Text ending
            // at 17 gets none, and stepping back to 14 lets the next column overwrite the excess.
            at = start + c.width;
        }
    }
    return at;
}

} // namespace LineTable

#include "ui/list/core/linetable.h"

#include "common/composition.h"
#include "common/cp1252.h"
#include "ui/list/core/listentry.h"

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
    }
}

QString Line::operator()(const RecordBuffer &record) const {
    return (*this)(QByteArrayView(record.bytes()));
}

QString Line::operator()(QByteArrayView record) const {
    Q_ASSERT(record.size() >= m_recordSize);
    // Built in a scratch buffer and copied out once: one allocation per line, whatever the
    // string class would do when a reserved string is resized.
    QVarLengthArray<char16_t, 512> out;
    const auto append = [&out](QStringView text) {
        out.append(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    };
    for (const Compiled &c : m_columns) {
        append(c.lead);
        const qsizetype start = out.size();
        for (const FieldPattern::Run &r : c.pattern.runs()) {
            if (r.field < 0) {
                append(r.literal);
                continue;
            }
            const QByteArrayView bytes = FieldCodec::trimmedBytes(record.data() + m_offsets[size_t(r.field)],
                                                                  m_widths[size_t(r.field)]);
            const qsizetype at = out.size();
            out.resize(at + bytes.size());
            Cp1252::decodeInto(out.data() + at, bytes);
        }
        if (c.width > 0) {
            // Blanks appended, or cut to the width.
            const qsizetype filled = out.size();
            out.resize(start + c.width);
            for (qsizetype i = filled; i < out.size(); ++i)
                out[i] = u' ';
        }
    }
    return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
}

} // namespace LineTable

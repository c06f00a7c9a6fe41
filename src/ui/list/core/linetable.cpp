#include "ui/list/core/linetable.h"

#include "common/composition.h"
#include "ui/list/core/listentry.h"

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

Line::Line(std::span<const FieldDef> layout, std::span<const Column> columns) {
    for (const Column &c : columns)
        m_columns.append(
            {QString::fromUtf8(c.lead), FieldPattern(layout, QString::fromUtf8(c.pattern)), c.width});
}

QString Line::operator()(const RecordBuffer &record) const {
    QString out;
    for (const Compiled &c : m_columns) {
        out += c.lead;
        const QString text = c.pattern.fill(record);
        out += c.width > 0 ? ListText::column(text, c.width) : text;
    }
    return out;
}

} // namespace LineTable

/*
 * Keeps one RLI record in a fixed-size buffer and moves text between it and the editor. Single
 * values are found by control name through Rli::indexOf; whole copies walk Rli::fields(), whose
 * position i is also used as the buffer's field number, so the table and the layout must keep the
 * same order.
 */
#include "taxforms/core/rlirecord.h"

#include "common/text.h"

RliRecord::RliRecord() : m_buffer(Rli::layout()) {}

// The replaced span and the inserted bytes both have the smaller of the two sizes, so the buffer
// keeps its length.
RliRecord::RliRecord(const QByteArray &bytes) : m_buffer(Rli::layout()) {
    // A short or long buffer still leaves a whole record behind: what is missing reads empty.
    m_buffer.bytes().replace(0, qMin(bytes.size(), qsizetype(m_buffer.size())), bytes.left(m_buffer.size()));
}

QString RliRecord::value(const QString &control) const {
    const int i = Rli::indexOf(control);
    return i < 0 ? QString() : m_buffer.field(i);
}

// A control that is not in the table is ignored, and the caller gets no sign of it.
void RliRecord::setValue(const QString &control, const QString &text) {
    const int i = Rli::indexOf(control);
    if (i >= 0)
        m_buffer.setField(i, Text::trim(text));
}

RliRecord RliRecord::fromEditor(const std::function<QString(const QString &)> &text,
                                const std::function<bool(const QString &)> &checked) {
    RliRecord record;
    const QList<Rli::FieldDef> &fields = Rli::fields();
    for (int i = 0; i < fields.size(); ++i) {
        const Rli::FieldDef &f = fields[i];
        record.m_buffer.setField(i, f.flag ? (checked(f.control) ? Rli::kYes : Rli::kNo)
                                           : Text::trim(text(f.control)));
    }
    return record;
}

void RliRecord::toEditor(const std::function<void(const QString &, const QString &)> &setText,
                         const std::function<void(const QString &, bool)> &setChecked) const {
    const QList<Rli::FieldDef> &fields = Rli::fields();
    for (int i = 0; i < fields.size(); ++i) {
        const Rli::FieldDef &f = fields[i];
        const QString stored = m_buffer.field(i);
        if (!f.flag)
            setText(f.control, stored);
        else if (stored == Rli::kYes)
            setChecked(f.control, true);
        else if (stored == Rli::kNo)
            setChecked(f.control, false);
    }
}

/*
 * Moves values between a card and a fixed-layout record by walking the field table, in which one
 * index stands for both the control and the record field. Flags pass through flagText and
 * flagValue; the other kinds move as plain text.
 */
#include "registries/records/recordmapping.h"

#include "common/cp1252.h"
#include "common/text.h"

namespace RecordMapping {

bool fromCard(std::span<const RegistryField> fields, const CardValues &card, RecordBuffer &record) {
    Q_ASSERT(int(fields.size()) == record.fieldCount());
    bool allEncoded = true;
    for (int i = 0; i < int(fields.size()); ++i) {
        const RegistryField &f = fields[i];
        const QString control = controlName(f);
        const QString value =
            f.kind == FieldKind::Flag ? flagText(card.isChecked(control)) : card.text(control);
        // A failure is only remembered: the loop goes on, so the fields after it are stored as
        // well.
        if (!record.setField(i, value))
            allEncoded = false;
    }
    return allEncoded;
}

void toCard(std::span<const RegistryField> fields, const RecordBuffer &record, CardValues &card,
            FieldRange range) {
    Q_ASSERT(int(fields.size()) == record.fieldCount());
    // Clamps the range to the table: with 40 fields, {34, 6} visits 34 to 39, {38, 6} stops at 39
    // and {-2, 5} visits 0 to 2.
    const int end = qMin(range.end(), int(fields.size()));
    for (int i = qMax(0, range.first); i < end; ++i) {
        const RegistryField &f = fields[i];
        const QString control = controlName(f);
        if (f.kind == FieldKind::Flag) {
            if (const std::optional<bool> on = flagValue(record.field(i)))
                card.setChecked(control, *on);
        } else {
            card.setText(control, record.field(i));
        }
    }
}

void toCard(std::span<const RegistryField> fields, const RecordBuffer &record, CardValues &card) {
    toCard(fields, record, card, FieldRange{0, int(fields.size())});
}

QString flagText(bool checked) {
    return checked ? Flag::kYes : Flag::kNo;
}

std::optional<bool> flagValue(const QString &stored) {
    const QString t = Text::trim(stored);
    if (t == Flag::kYes)
        return true;
    if (t == Flag::kNo)
        return false;
    return std::nullopt;
}

bool fitsField(const QString &text, int width) {
    const QString t = Text::trim(text);
    // Windows-1252 takes one byte per character, so a character count can be compared with a width
    // in bytes.
    return t.size() <= width && Cp1252::canEncode(t);
}

} // namespace RecordMapping

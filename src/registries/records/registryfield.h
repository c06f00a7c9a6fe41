#pragma once

#include "common/recordlayout.h"

#include <QString>

#include <array>
#include <span>
#include <string_view>

// One field of a registry record together with the card control that edits it.
// The card <-> record mapping is this table: a card saves by walking it in order and
// loads by walking it the other way, so no field is ever named twice in code.
enum class FieldKind {
    Edit,     // a line edit
    DropDown, // an editable drop-down edit: only its text is stored
    Flag,     // a check box stored as "Sì" / "No"
    Hidden,   // an invisible label (the attachments)
};

struct RegistryField {
    std::string_view name;    // field name in the record
    int width;                // bytes of text after the length byte
    std::string_view control; // objectName of the card control
    FieldKind kind;
    std::string_view caption; // UTF-8 label beside the control on the card ("" when none)
};

// A run of fields, 0-based (a block of the property record, a section of a card).
struct FieldRange {
    int first;
    int count;
    constexpr int end() const { return first + count; }
    constexpr bool contains(int index) const { return index >= first && index < end(); }
};

template <std::size_t N>
constexpr std::array<FieldDef, N> fieldDefs(const std::array<RegistryField, N> &fields) {
    std::array<FieldDef, N> defs{};
    for (std::size_t i = 0; i < N; ++i)
        defs[i] = FieldDef{fields[i].name, fields[i].width};
    return defs;
}

// Index of the field edited by `control`, or -1.
constexpr int fieldIndexOfControl(std::span<const RegistryField> fields, std::string_view control) {
    for (int i = 0; i < int(fields.size()); ++i) {
        if (fields[i].control == control)
            return i;
    }
    return -1;
}

// True when no control edits two fields of one record.
constexpr bool controlsUnique(std::span<const RegistryField> fields) {
    for (int i = 0; i < int(fields.size()); ++i) {
        for (int j = 0; j < i; ++j) {
            if (fields[j].control == fields[i].control)
                return false;
        }
    }
    return true;
}

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QString controlName(const RegistryField &field) {
    return toQString(field.control);
}
inline QString captionOf(const RegistryField &field) {
    return toQString(field.caption);
}

// The stored texts of a yes/no flag.
namespace Flag {
inline const QString kYes = QStringLiteral("Sì");
inline const QString kNo = QStringLiteral("No");
} // namespace Flag

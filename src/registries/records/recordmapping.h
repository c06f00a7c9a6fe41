#pragma once

#include "registries/records/registryfield.h"

#include <optional>

// The card side of the mapping, seen through the controls' objectNames. A card window
// implements it over its widgets; code that fills a card from another record (the
// searches, the property import) can use the same names.
class CardValues {
public:
    virtual ~CardValues() = default;
    // Text of an edit, a drop-down edit or a hidden label.
    virtual QString text(const QString &control) const = 0;
    virtual bool isChecked(const QString &control) const = 0;
    virtual void setText(const QString &control, const QString &text) = 0;
    virtual void setChecked(const QString &control, bool checked) = 0;
};

namespace RecordMapping {

// Card -> record: every field in table order, whatever part of the card is on screen.
// Texts are stored trimmed and cut to their width; flags as "Sì" or "No".
// Returns false when some text held a character with no Windows-1252 byte ('?' stored).
bool fromCard(std::span<const RegistryField> fields, const CardValues &card, RecordBuffer &record);

// Record -> card for the fields of `range`. A flag that holds neither "Sì" nor "No"
// leaves its box as it was. Nothing else of the card is touched.
void toCard(std::span<const RegistryField> fields, const RecordBuffer &record, CardValues &card,
            FieldRange range);
void toCard(std::span<const RegistryField> fields, const RecordBuffer &record, CardValues &card);

QString flagText(bool checked);
// "Sì" -> true, "No" -> false, anything else -> no value.
std::optional<bool> flagValue(const QString &stored);

// True when `text`, trimmed, can be stored whole in a field of `width`: no character
// outside Windows-1252 and no more characters than the width.
bool fitsField(const QString &text, int width);

} // namespace RecordMapping

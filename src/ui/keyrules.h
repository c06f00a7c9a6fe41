#pragma once

#include "ui/fieldrule.h"

#include <QLineEdit>

// Key-release rules of the data-entry fields: after every key release the whole text
// is replaced by its normalised form, so a trailing blank disappears at once. They are
// the field's rule (`FieldRule`), which text put in any other way meets as well.
namespace KeyRules {

namespace detail {

inline void setTidy(QLineEdit *edit, FieldRule::Tidy tidy, bool onLeave) {
    const FieldRule *had = FieldRule::of(edit);
    FieldRule::Def def = had ? had->def() : FieldRule::Def{};
    def.tidy = tidy;
    def.tidyOnLeave = onLeave;
    FieldRule::set(edit, std::move(def));
}

} // namespace detail

// Codes, provinces and the like: trimmed and upper-cased (A-Z only).
inline void trimUpperOnRelease(QLineEdit *edit) {
    detail::setTidy(edit, FieldRule::Tidy::TrimUpper, false);
}

// E-mail addresses: trimmed after every key release and when the field is left.
inline void trimOnReleaseAndLeave(QLineEdit *edit) {
    detail::setTidy(edit, FieldRule::Tidy::Trim, true);
}

// The keys that erase, move or leave rather than type: every field that filters its keys
// lets them through.
inline bool isEditingKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace KeyRules

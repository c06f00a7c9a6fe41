#pragma once

#include "common/text.h"

#include <QEvent>
#include <QLineEdit>

// Key-release rules of the data-entry fields: after every key release the whole text
// is replaced by its normalised form, so a trailing blank disappears at once.
namespace KeyRules {

namespace detail {

class ReleaseRule : public QObject {
public:
    enum Mode { TrimUpper, Trim };
    // `watched` is the widget that receives the keys: the edit itself, or the drop-down
    // that owns it (a drop-down hands its keys to its edit without passing filters).
    ReleaseRule(QWidget *watched, QLineEdit *edit, Mode mode, bool alsoOnLeave)
        : QObject(edit), m_edit(edit), m_mode(mode), m_onLeave(alsoOnLeave) {
        watched->installEventFilter(this);
    }

    static void apply(QLineEdit *edit, Mode mode) {
        const QString text = edit->text();
        const QString normal = mode == TrimUpper ? Text::trim(Text::upperAscii(text)) : Text::trim(text);
        if (normal == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(normal);
        edit->setCursorPosition(qMin(cursor, int(normal.size())));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyRelease || (m_onLeave && event->type() == QEvent::FocusOut))
            apply(m_edit, m_mode);
        return false;
    }

private:
    QLineEdit *m_edit;
    Mode m_mode;
    bool m_onLeave;
};

} // namespace detail

// Codes, provinces and the like: trimmed and upper-cased (A-Z only).
inline void trimUpperOnRelease(QLineEdit *edit, QWidget *watched = nullptr) {
    new detail::ReleaseRule(watched ? watched : edit, edit, detail::ReleaseRule::TrimUpper, false);
}

// E-mail addresses: trimmed after every key release and when the field is left.
inline void trimOnReleaseAndLeave(QLineEdit *edit, QWidget *watched = nullptr) {
    new detail::ReleaseRule(watched ? watched : edit, edit, detail::ReleaseRule::Trim, true);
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

#include "ui/fieldrule.h"

#include "common/text.h"
#include "ui/keyrules.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace {

// Whether the edit would put the key's text in: the toolkit's own test of a typed key
// (Ctrl and Ctrl+Shift type nothing; AltGr, which some systems give as Ctrl+Alt, does).
bool typesText(const QKeyEvent *key) {
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

void sendKey(QWidget *keys, int code, const QString &text) {
    QPointer<QWidget> alive(keys);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(keys, &press);
    if (!alive)
        return;
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(keys, &release);
}

} // namespace

FieldRule::FieldRule(QLineEdit *edit, Def def)
    : QObject(edit), m_edit(edit), m_keys(keysOf(edit)), m_def(std::move(def)) {
    m_keys->installEventFilter(this);
    if (m_keys != m_edit)
        m_edit->installEventFilter(this);
}

FieldRule *FieldRule::set(QLineEdit *edit, Def def) {
    delete of(edit);
    return new FieldRule(edit, std::move(def));
}

FieldRule *FieldRule::of(const QLineEdit *edit) {
    return edit->findChild<FieldRule *>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget *FieldRule::keysOf(QLineEdit *edit) {
    // An editable drop-down, and a number box, keep the focus and hand their keys to their
    // edit themselves.
    if (auto *box = qobject_cast<QComboBox *>(edit->parentWidget()); box && box->lineEdit() == edit)
        return box;
    if (auto *box = qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
        return box;
    return edit;
}

bool FieldRule::leaves(const QEvent *event) {
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    if (reason == Qt::PopupFocusReason)
        return false;
    // A window that shows a menu may be told it is no longer the active one.
    return reason != Qt::ActiveWindowFocusReason || !QApplication::activePopupWidget();
}

bool FieldRule::accepts(QChar c) const {
    const bool digit = c >= u'0' && c <= u'9';
    switch (m_def.chars) {
    case Chars::Any:
        return true;
    case Chars::Digits:
        return digit;
    case Chars::DigitsComma:
        return digit || c == u',';
    case Chars::Amount:
        return digit || c == u',' || c == u'-';
    }
    return false;
}

void FieldRule::type(QLineEdit *edit, QStringView text) {
    QPointer<QLineEdit> alive(edit);
    QWidget *keys = keysOf(edit);
    for (const char32_t c : text.toUcs4()) {
        if (!alive || edit->isReadOnly() || !edit->isEnabled())
            return;
        // A key that gives a control character (Tab, Return, Backspace, Esc) moves, leaves
        // or erases: it never types one.
        if (QChar::category(c) == QChar::Other_Control)
            continue;
        // A character key's code is its capital, as the keyboard's is.
        const int code = int(QChar::toUpper(c));
        sendKey(keys, code, QString::fromUcs4(&c, 1));
    }
}

void FieldRule::replace(QLineEdit *edit, int start, int end, QStringView text) {
    if (edit->isReadOnly() || !edit->isEnabled())
        return;
    QPointer<QLineEdit> alive(edit);
    const int size = int(edit->text().size());
    start = qBound(0, start, size);
    end = qBound(start, end, size);
    if (start < end) {
        edit->setSelection(start, end - start);
        sendKey(keysOf(edit), Qt::Key_Delete, QString());
    } else {
        edit->setCursorPosition(start);
    }
    if (alive)
        type(edit, text);
}

bool FieldRule::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_keys) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
            if (m_def.tidy != Tidy::None)
                tidy();
            break;
        case QEvent::FocusOut:
            if (m_def.tidyOnLeave && m_def.tidy != Tidy::None && leaves(event))
                tidy();
            break;
        case QEvent::InputMethod:
            return committed(static_cast<QInputMethodEvent *>(event));
        case QEvent::ContextMenu:
            // A drop-down shows its edit's menu itself; an edit whose menu is not its own
            // leaves the event to its owner.
            if (m_edit->isEnabled() &&
                (m_keys != m_edit || m_edit->contextMenuPolicy() == Qt::DefaultContextMenu)) {
                showMenu(static_cast<QContextMenuEvent *>(event));
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::Drop:
            return dropped(static_cast<QDropEvent *>(event));
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && !m_edit->isReadOnly() &&
                QGuiApplication::clipboard()->supportsSelection()) {
                m_edit->deselect();
                pasteFrom(QClipboard::Selection);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

bool FieldRule::keyPressed(const QKeyEvent *key) {
    if (m_def.everyKey)
        m_def.everyKey(m_edit);
    if (key->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        return true;
    }
    if (m_def.editingKeysOnly) {
        if (KeyRules::isEditingKey(key->key()))
            return false;
        const QString text = key->text();
        return text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
               !accepts(text.front());
    }
    if (m_def.chars != Chars::Any && typesText(key)) {
        const QString text = key->text();
        return !std::all_of(text.begin(), text.end(), [this](QChar c) { return accepts(c); });
    }
    return false;
}

bool FieldRule::committed(const QInputMethodEvent *input) {
    if (input->commitString().isEmpty() && input->replacementLength() <= 0)
        return false; // a composition going on: the edit shows it, and nothing is typed yet
    QPointer<QLineEdit> alive(m_edit);
    // The composition so far goes, the committed text is typed in its place, and a new
    // composition, if one starts at once, is shown after it.
    QInputMethodEvent ended;
    QCoreApplication::sendEvent(m_edit, &ended);
    if (!alive)
        return true;
    if (input->replacementLength() > 0) {
        const int from = m_edit->cursorPosition() + input->replacementStart();
        replace(m_edit, from, from + input->replacementLength(), input->commitString());
    } else {
        type(m_edit, input->commitString());
    }
    if (alive && (!input->preeditString().isEmpty() || !input->attributes().isEmpty())) {
        QInputMethodEvent composing(input->preeditString(), input->attributes());
        QCoreApplication::sendEvent(m_edit, &composing);
    }
    return true;
}

bool FieldRule::dropped(QDropEvent *drop) {
    // Text moved inside the field is its own already; the toolkit moves it.
    if (drop->source() == m_edit || m_edit->isReadOnly() || !m_edit->isEnabled() ||
        !drop->mimeData()->hasText())
        return false;
    m_edit->setCursorPosition(m_edit->cursorPositionAt(drop->position().toPoint()));
    drop->acceptProposedAction();
    QDragLeaveEvent over; // the drop's own cursor goes
    QCoreApplication::sendEvent(m_edit, &over);
    type(m_edit, drop->mimeData()->text());
    return true;
}

void FieldRule::showMenu(const QContextMenuEvent *asked) {
    // The toolkit's own menu, with its paste typed like the others.
    QMenu *menu = m_edit->createStandardContextMenu();
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (!action->text().startsWith(paste))
            continue;
        disconnect(action, nullptr, m_edit, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(asked->globalPos());
}

void FieldRule::pasteFrom(QClipboard::Mode mode) {
    type(m_edit, QGuiApplication::clipboard()->text(mode));
}

void FieldRule::tidy() {
    const QString text = m_edit->text();
    const QString tidy =
        m_def.tidy == Tidy::TrimUpper ? Text::trim(Text::upperAscii(text)) : Text::trim(text);
    if (tidy == text)
        return;
    const int cursor = m_edit->cursorPosition();
    m_edit->setText(tidy);
    m_edit->setCursorPosition(qMin(cursor, int(tidy.size())));
}

#include "ui/fieldrule.h"

#include "common/text.h"
#include "ui/keyrules.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>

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

// The same test for the key that types `c` with no modifier. A key that gives a control
// character (Tab, Return, Backspace, Esc) moves, leaves or erases: it never types one.
bool typesChar(char32_t c) {
    if (c > 0xFFFF)
        return true; // a pair of surrogates
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Format || QChar::isPrint(c) || category == QChar::Other_PrivateUse;
}

// Hands `key` each character that typing `text` one key per character would type, in
// order, until it returns false: a line break (CR, LF or CR LF) or a tab that comes in with
// a text is a blank, so that the words on either side stay apart, as they were where the
// text was copied from; a character no key types (a control character) is none. Nothing is
// copied: a long text costs only the characters looked at before `key` stops.
template <typename Key> void forEachKey(QStringView text, Key key) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // one break: its LF makes the blank
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            c = u' ';
        } else if (QChar::isSurrogate(c)) {
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            } else {
                c = QChar::ReplacementCharacter; // half a pair, as the text's own conversion reads it
            }
        }
        if (typesChar(c) && !key(c))
            return;
    }
}

// A character key's code is its capital, as the keyboard's is.
int keyCode(char32_t c) {
    return int(QChar::toUpper(c));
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

QString tidied(QStringView text, FieldRule::Tidy tidy) {
    return tidy == FieldRule::Tidy::TrimUpper ? Text::trim(Text::upperAscii(text)) : Text::trim(text);
}

bool takes(const FieldRule *rule, char32_t c) {
    if (!rule)
        return true;
    if (c > 0xFFFF) // two characters for the filters, and no digit
        return rule->def().chars == FieldRule::Chars::Any && !rule->def().editingKeysOnly;
    return rule->accepts(QChar(char16_t(c)));
}

// What typing a text into a field leaves, one key per character: each key the field's
// filter takes goes in at the cursor (the first one over the selection) while the field
// has room, and each key's release tidies the whole text, putting the cursor back where it
// was or at the end if the text got shorter. Worked out in one pass: once the text is
// tidy, only the character just typed can be out of the rule.
struct Typed {
    QString text;
    int cursor = 0;
    char32_t first = 0; // the first key typed; none when no key types anything
};

Typed typedInto(const QLineEdit *edit, const FieldRule *rule, QStringView incoming) {
    const FieldRule::Tidy tidy = rule ? rule->def().tidy : FieldRule::Tidy::None;
    const QString held = edit->text();
    const qsizetype room = edit->maxLength();
    const bool selection = edit->hasSelectedText();
    const int start = selection ? edit->selectionStart() : edit->cursorPosition();
    const int end = selection ? edit->selectionEnd() : start;
    // The text before the cursor, the selection, and the text after them from `from`.
    QString before = held.left(start);
    QString selected = held.mid(start, end - start);
    const bool cursorAfterSelection = edit->cursorPosition() == end;
    QString after = held.mid(end);
    qsizetype from = 0;
    bool isTidy = tidy == FieldRule::Tidy::None || tidied(held, tidy) == held;
    const auto size = [&] { return before.size() + selected.size() + after.size() - from; };

    Typed typed;
    forEachKey(incoming, [&](char32_t c) {
        if (!typed.first)
            typed.first = c;
        bool in = false;
        if (takes(rule, c)) {
            if (!selected.isEmpty()) {
                selected.clear();
                isTidy = tidy == FieldRule::Tidy::None; // the selection's neighbours may be blanks
            }
            const QString key = QString::fromUcs4(&c, 1);
            const QString put = key.left(std::max<qsizetype>(0, room - size()));
            before += put;
            in = !put.isEmpty();
        }
        if (tidy != FieldRule::Tidy::None && !isTidy) {
            // The first release tidies what the field held as well.
            const QString whole = before + selected + after.mid(from);
            const QString clean = tidied(whole, tidy);
            if (clean != whole) {
                // The text is set anew: the selection goes, the cursor stays if it can.
                const qsizetype cursor =
                    std::min(before.size() + (cursorAfterSelection ? selected.size() : 0), clean.size());
                selected.clear();
                before = clean.left(cursor);
                after = clean.mid(cursor);
                from = 0;
            }
            isTidy = true;
        } else if (tidy != FieldRule::Tidy::None && in && c == u' ') {
            // A blank at either end goes. At the start, the cursor stays at 1: after the
            // first character of what followed.
            const bool atStart = before.size() == 1;
            const bool atEnd = from == after.size();
            if (atStart || atEnd) {
                before.chop(1);
                if (atStart && !atEnd)
                    before += after[from++];
            }
        } else if (in && tidy == FieldRule::Tidy::TrimUpper && c >= u'a' && c <= u'z') {
            before.back() = QChar(char16_t(c - 32));
        }
        // A tidy field that is full takes no further key, and no key release changes it.
        return !(isTidy && selected.isEmpty() && size() >= room);
    });
    typed.cursor = int(before.size() + (cursorAfterSelection ? selected.size() : 0));
    typed.text = before + selected + after.mid(from);
    return typed;
}

void quiet(QAccessibleEvent *) {}

// Makes what is typed next a step of undo of its own, as the toolkit's own paste does:
// the cursor is moved off and back, unheard and unsignalled.
void newUndoStep(QLineEdit *edit) {
    const int at = edit->cursorPosition();
    if (edit->hasSelectedText() || edit->text().isEmpty())
        return; // a selection's removal starts a step of its own; nothing to join
    const QSignalBlocker blocked(edit);
    const QAccessible::UpdateHandler told = QAccessible::installUpdateHandler(quiet);
    edit->setCursorPosition(at > 0 ? at - 1 : at + 1);
    edit->setCursorPosition(at);
    QAccessible::installUpdateHandler(told);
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
    type(edit, text, true);
}

void FieldRule::type(QLineEdit *edit, QStringView text, bool newStep) {
    if (edit->isReadOnly() || !edit->isEnabled())
        return;
    // A field that checks each key's text by more than its rule (a number box's range, a
    // mask) or completes it as it is typed is typed into key by key, pressing only the keys
    // that can still change it: it costs what it keeps, whatever it is sent.
    if (edit->validator() || !edit->inputMask().isEmpty() || edit->completer()) {
        typeKeyByKey(edit, text);
        return;
    }
    QPointer<QLineEdit> alive(edit);
    const Typed typed = typedInto(edit, of(edit), text);
    if (!typed.first)
        return; // no key types anything
    const QString held = edit->text();
    if (typed.text == held) {
        // The field takes none of it; its keys were pressed all the same.
        if (FieldRule *rule = of(edit)) {
            rule->m_atOnce = AtOnce::Nothing;
            sendKey(keysOf(edit), keyCode(typed.first), QString::fromUcs4(&typed.first, 1));
            if (alive)
                rule->m_atOnce = AtOnce::No;
        }
        return;
    }
    // Where the text changes: over the selection, if the rest is as it was, so that undoing
    // brings the selection back; else from the first to the last character that differs.
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int selEnd = edit->hasSelectedText() ? edit->selectionEnd() : selStart;
    const QStringView now(typed.text);
    int start = selStart;
    int end = selEnd;
    if (now.size() < selStart + held.size() - selEnd || !now.startsWith(QStringView(held).left(selStart)) ||
        !now.endsWith(QStringView(held).mid(selEnd))) {
        const qsizetype shorter = std::min(held.size(), now.size());
        qsizetype same = 0;
        while (same < shorter && held[same] == now[same])
            ++same;
        qsizetype sameEnd = 0;
        while (sameEnd < shorter - same && held[held.size() - 1 - sameEnd] == now[now.size() - 1 - sameEnd])
            ++sameEnd;
        start = int(same);
        end = int(held.size() - sameEnd);
    }
    const QString middle = typed.text.mid(start, typed.text.size() - (held.size() - end) - start);
    if (start != selStart || end != selEnd) {
        if (start == end)
            edit->setCursorPosition(start);
        else
            edit->setSelection(start, end - start);
    } else if (start == end && newStep) {
        newUndoStep(edit);
    }
    if (middle.isEmpty())
        sendKey(keysOf(edit), Qt::Key_Delete, QString());
    else
        sendAtOnce(edit, middle.toUcs4().value(0), middle);
    if (!alive)
        return;
    if (edit->text() == typed.text && !edit->hasSelectedText() && edit->cursorPosition() != typed.cursor)
        edit->setCursorPosition(typed.cursor);
    else
        newUndoStep(edit);
}

void FieldRule::sendAtOnce(QLineEdit *edit, char32_t first, const QString &text) {
    QPointer<FieldRule> rule = of(edit);
    if (rule)
        rule->m_atOnce = AtOnce::Insert;
    sendKey(keysOf(edit), keyCode(first), text);
    if (rule)
        rule->m_atOnce = AtOnce::No;
}

void FieldRule::typeKeyByKey(QLineEdit *edit, QStringView text) {
    QPointer<QLineEdit> alive(edit);
    QWidget *keys = keysOf(edit);
    // What a key can change. A key that left it as it was is refused again as long as it
    // stays so, and is not pressed again; nothing is pressed once the field is full. So a
    // text costs the keys that leave something in the field, and a few refused ones each
    // time, not one key for every character sent (a million characters set into a number
    // box pressed a million keys, for four digits).
    struct State {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool operator==(const State &) const = default;
    };
    const auto now = [edit] {
        return State{edit->text(), edit->cursorPosition(), edit->selectionStart(), edit->selectionLength()};
    };
    const auto full = [edit] {
        return edit->inputMask().isEmpty() && !edit->hasSelectedText() &&
               edit->text().size() >= edit->maxLength();
    };
    State state = now();
    QSet<char32_t> refused;
    forEachKey(text, [&](char32_t c) {
        if (!alive || edit->isReadOnly() || !edit->isEnabled())
            return false;
        if (refused.contains(c))
            return true;
        sendKey(keys, keyCode(c), QString::fromUcs4(&c, 1));
        if (!alive)
            return false;
        State after = now();
        if (after == state) {
            refused.insert(c);
        } else {
            state = std::move(after);
            refused.clear();
        }
        return !full();
    });
}

void FieldRule::replace(QLineEdit *edit, int start, int end, QStringView text) {
    if (edit->isReadOnly() || !edit->isEnabled())
        return;
    QPointer<QLineEdit> alive(edit);
    const int size = int(edit->text().size());
    start = qBound(0, start, size);
    end = qBound(start, end, size);
    if (start == end && text.isEmpty())
        return; // nothing taken away, nothing put in: the cursor stays where it is
    if (start < end) {
        edit->setSelection(start, end - start);
        sendKey(keysOf(edit), Qt::Key_Delete, QString());
    } else {
        edit->setCursorPosition(start);
    }
    if (alive)
        type(edit, text, start == end);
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
    if (m_atOnce != AtOnce::No)
        return m_atOnce == AtOnce::Nothing;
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

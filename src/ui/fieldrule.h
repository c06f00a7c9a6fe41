#pragma once

#include <QClipboard>
#include <QObject>
#include <QStringView>

#include <functional>

class QContextMenuEvent;
class QDropEvent;
class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

// What a field lets the user put into it: the characters its keys may type, the case and
// trimming that every key release applies, and (the edit's own) its width.
//
// Typing is the measure for every other way in. Text pasted (Ctrl+V, Shift+Insert, the
// context menu, the middle button), dropped, committed by an input method or given by an
// assistive tool (dictation, braille, voice control) leaves what typing its characters one
// key each at that place would leave: the same filter, case rule and width. Each line
// break (CR, LF or CR LF) and each tab in it is a blank first, so that the words on either
// side stay apart where the field takes a blank; other control characters go, as no key
// types them. The result is worked out from the rule and put in as one key carrying all of
// it, so that the key handlers of its window see a key (the totals an amount key makes
// stale, the lists that take no typed character), the time grows with the length of the
// text only, and the whole of it is one step of undo that brings back what was there,
// selection included. Setting a field's text from the program (loading a record, an
// import) is no typing and meets none of it.
class FieldRule : public QObject {
    Q_OBJECT
public:
    enum class Chars {
        Any,         // whatever a key types
        Digits,      // 0 to 9
        DigitsComma, // 0 to 9 and ","
        Amount,      // 0 to 9, "," and "-"
    };
    enum class Tidy {
        None,
        Trim,      // trimmed at every key release
        TrimUpper, // trimmed and upper-cased (a to z only) at every key release
    };
    struct Def {
        Chars chars = Chars::Any;
        Tidy tidy = Tidy::None;
        bool tidyOnLeave = false; // tidied when the field is left as well
        // The amounts' key filter: every key but the characters it takes and the editing
        // keys (Backspace, Delete, Left, Right, Return, Enter, Tab) is discarded.
        bool editingKeysOnly = false;
        // Runs on every key pressed in the field, before the filter.
        std::function<void(QLineEdit *)> everyKey{};
    };

    // Gives `edit` its rule, in place of one it had. The keys are watched where they
    // arrive: at the edit, or at the drop-down that owns it.
    static FieldRule *set(QLineEdit *edit, Def def);
    // The rule of `edit`; none for a field that takes whatever is typed and is never tidied.
    static FieldRule *of(const QLineEdit *edit);

    bool accepts(QChar c) const;
    const Def &def() const { return m_def; }

    // Puts `text` into `edit` at its cursor, over its selection, as typing it would; see
    // above. Nothing happens in a field that is read-only or disabled, where typing does
    // nothing either.
    static void type(QLineEdit *edit, QStringView text);
    // Removes `start`..`end` of the text as the Delete key would, then types `text` there;
    // both are one step of undo.
    static void replace(QLineEdit *edit, int start, int end, QStringView text);
    // The widget that receives the keys of `edit`: the drop-down or number box owning it,
    // or the edit.
    static QWidget *keysOf(QLineEdit *edit);
    // Whether `event`, sent to a field (or the drop-down that owns it), leaves it: a
    // focus-out, but not the one a menu or list opened from the field sends, which gives
    // the focus back as it closes. A field tidied when left is tidied only then: tidied
    // as its context menu opened, an emptied amount became "0,00" before the menu's paste
    // arrived after it.
    static bool leaves(const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // How the one key that carries a whole text is taken: its text goes in as it is, the
    // rule having been applied to it already, or nothing goes in.
    enum class AtOnce { No, Insert, Nothing };

    FieldRule(QLineEdit *edit, Def def);
    static void type(QLineEdit *edit, QStringView text, bool newStep);
    static void typeKeyByKey(QLineEdit *edit, QStringView text);
    static void sendAtOnce(QLineEdit *edit, char32_t first, const QString &text);
    bool keyPressed(const QKeyEvent *key);
    bool committed(const QInputMethodEvent *input);
    bool dropped(QDropEvent *drop);
    void showMenu(const QContextMenuEvent *asked);
    void pasteFrom(QClipboard::Mode mode);
    void tidy();

    QLineEdit *m_edit;
    QWidget *m_keys;
    Def m_def;
    AtOnce m_atOnce = AtOnce::No;
};

/*
 * Replaces what the toolkit tells a screen reader of frames, labels and one-line fields, and puts
 * the reader's events in order. ScreenReader::install registers three interface classes, one for
 * each of those widgets, then sets where events go and hooks tellInOrder into the toolkit. From
 * then on an accessibility update passes through tellInOrder, which holds back cursor news of a
 * control until its focus has been told, and hands the rest to the function kept in reader(). That
 * function and the control last told, kept in focusTold(), are state for the whole program.
 * Captions are tied to fields through a property on the label, read back when a reader asks for
 * its relations.
 */
#include "ui/screenreader.h"

#include "ui/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPicture>
#include <QPointer>
#include <QTextDocument>
#include <QValidator>

namespace {

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}

    // Worked out at each call, so a name given to the frame after its interface was made still
    // turns it into a group. Line shapes are tested first: a named rule stays a separator.
    QAccessible::Role role() const override {
        const auto *frame = static_cast<const QFrame *>(widget());
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return QAccessible::Separator;
        return frame->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
    }
};

// A one-line field as the toolkit's own interface gives it, but for the attributes of its
// text: the toolkit's say that no run of text holds more than nothing, and a reader that
// gathers the runs to speak a field then leaves out its last character ("202" for 2026).
// The field's text is one run.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    // Each cast goes to the exact base before it becomes a void pointer. With several bases they
    // lie at different addresses, and a bare this would be read as the wrong interface.
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Value) {
            // A masked field gives one asterisk a character, "abc" as "***"; one that echoes
            // nothing gives no value here, not even its length.
            if (edit()->echoMode() == QLineEdit::Normal)
                str = edit()->text();
            else if (edit()->echoMode() != QLineEdit::NoEcho)
                str = QString(edit()->text().size(), u'*');
        }
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        // The placeholder serves only when the toolkit finds no description of its own.
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }

    // Only the value is handled here, and it has to pass the validator; a refused text leaves the
    // field as it was, without a word to the caller.
    void setText(QAccessible::Text t, const QString &text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (takes(text))
            edit()->setText(fitted(text));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // Text: nothing of a secret.
    QString text(int start, int end) const override {
        return secret() ? QString() : edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QString attributes(int offset, int *start, int *end) const override {
        // "2026" has a count of 4, so offsets 0 to 4 all give the run 0 to 4; the end position
        // counts too, since the cursor can stand there. An offset outside the text gives an empty
        // run at itself.
        const int count = characterCount();
        *start = count > 0 && offset >= 0 && offset <= count ? 0 : offset;
        *end = count > 0 && offset >= 0 && offset <= count ? count : offset;
        return QString();
    }
    // The toolkit's default finds the characters, words or lines from this class's text() and
    // characterCount(). It does not know the caret's special offset, which is therefore turned
    // into a real one first. The same holds for the two methods below.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        if (secret())
            return none(start, end);
        return QAccessibleTextInterface::textBeforeOffset(caretIfAsked(offset), type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        if (secret())
            return none(start, end);
        return QAccessibleTextInterface::textAfterOffset(caretIfAsked(offset), type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        if (secret())
            return none(start, end);
        return QAccessibleTextInterface::textAtOffset(caretIfAsked(offset), type, start, end);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        // Without a selection the field's start would be -1, so the zeros set above stand. With
        // "abc" selected from 2 the answer is 2 to 5, the end being one past the last character.
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = *start + int(edit()->selectedText().size());
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    // The field takes a start and a length, the reader gives a start and an end. A field has one
    // selection, so the index is ignored and adding a selection replaces the one there was.
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    // Measured from the cursor, whose rectangle already accounts for how far the field has
    // scrolled. With characters 10 pixels wide, the cursor at 5 and offset 2, from is 20 - 50 =
    // -30: the character starts 30 pixels left of the cursor. The displayed text is measured, so a
    // masked field is measured by its masks. Past the last character the width is 1.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        const QFontMetrics metrics(edit()->font());
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int from = metrics.horizontalAdvance(shown.left(offset)) -
                         metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        const QRect r(cursor.center().x() + from, cursor.top(),
                      offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1,
                      cursor.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // The field shows the place where its cursor is, so the cursor itself is moved, and ends at
    // start. Any selection is lost by it.
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }

    void deleteText(int start, int end) override {
        edit()->setText(edit()->text().remove(start, end - start));
    }
    // What exceeds the maximum length is cut from the end of the whole text, not from the
    // insertion: "ab" put before "1234" in a field of 5 gives "ab123". Like the other edits here
    // it goes through setText, which also clears the undo history.
    void insertText(int offset, const QString &text) override {
        edit()->setText(fitted(edit()->text().insert(offset, text)));
    }
    void replaceText(int start, int end, const QString &text) override {
        edit()->setText(fitted(edit()->text().replace(start, end - start, text)));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    bool secret() const { return edit()->echoMode() != QLineEdit::Normal; }
    // An offset of -2 is the reader's way of saying "at the caret".
    int caretIfAsked(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    static QString none(int *start, int *end) {
        *start = *end = -1;
        return QString();
    }
    // What the field would take from typing: what its filter lets through, no longer
    // than its length.
    bool takes(QString text) const {
        // An unfinished entry passes, as it does in typing: with a validator for 10 to 99, "5" is
        // accepted. The text is taken by value because validate may alter what it is given; the
        // alteration is dropped.
        int position = 0;
        return !edit()->validator() || edit()->validator()->validate(text, position) != QValidator::Invalid;
    }
    QString fitted(const QString &text) const { return text.left(edit()->maxLength()); }
    void setValue(const QString &text) {
        if (takes(text))
            edit()->setText(fitted(text));
    }
};

const char *const kCaptionOf = "casalvoCaptionOf";

// A label as the toolkit's own interface gives it (a picture's role, rich text as plain
// words), which also says which field it is the caption of when it is tied to one without
// being its buddy: a reader then takes it for part of that field, and does not read it again
// on its own. The field is not told of it, so that its own name stays what it is announced by.
class CaptionAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit CaptionAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // A picture comes before an animation, and a label with neither keeps the static text role
    // given in the constructor.
    QAccessible::Role role() const override {
        if (!label()->pixmap().isNull() || !label()->picture().isNull())
            return QAccessible::Graphic;
        if (label()->movie())
            return QAccessible::Animation;
        return QAccessibleWidget::role();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Name) {
            str = label()->accessibleName();
            // A name set on purpose wins and is spoken untouched; only the label's visible text is
            // cleaned of markup and mnemonics.
            if (str.isEmpty()) {
                str = label()->text();
                if (label()->textFormat() == Qt::RichText ||
                    (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(str))) {
                    QTextDocument document;
                    document.setHtml(str);
                    str = document.toPlainText();
                }
                // A label treats "&" as a mnemonic only when it has a buddy; without one the sign
                // is shown as written, and so has to be read.
                if (label()->buddy())
                    str = withoutMnemonic(str);
            }
        }
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        return str;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        // The relation asked for is a set of flags, hence the bit test. captionedField covers the
        // buddy as well as the tie, and for a label with neither it gives null, for which no
        // interface is found and nothing is added.
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *field =
                    QAccessible::queryAccessibleInterface(ScreenReader::captionedField(label())))
                related.append({field, QAccessible::Labelled});
        }
        return related;
    }

    QString imageDescription() const override { return label()->toolTip(); }
    // In logical pixels: a picture of 64 pixels at a ratio of 2 counts as 32.
    QSize imageSize() const override { return label()->pixmap().deviceIndependentSize().toSize(); }
    // Where the toolkit's own interface puts it.
    QPoint imagePosition() const override {
        if (label()->pixmap().isNull())
            return QPoint();
        return label()->mapToGlobal(label()->pos());
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    // "&Nome" is shown as "Nome", its N underlined; "&&" is one "&".
    static QString withoutMnemonic(const QString &text) {
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The index moves on only at an "&", and the character after it is copied whatever it
            // is. So "A && B" becomes "A & B", and a lone "&" at the end is dropped.
            if (text[i] == u'&' && ++i >= text.size())
                break;
            out += text[i];
        }
        return out;
    }
};

// The control whose focus has been told; its cursor may be told from then on.
QPointer<QObject> &focusTold() {
    // A guarded pointer goes null when the control is destroyed, so a new control at the same
    // address is not taken for one already told.
    static QPointer<QObject> told;
    return told;
}

std::function<void(QAccessibleEvent *)> &reader() {
    static std::function<void(QAccessibleEvent *)> tell;
    return tell;
}

// The cursor or selection of the control taking the focus, or of a part of it (the edit of a
// drop-down, which selects its text as the drop-down takes the focus).
bool isFocusTaker(QObject *object) {
    QWidget *focus = QApplication::focusWidget();
    // An event without an object, or one that comes while nothing has the focus, is not held back.
    if (!object || !focus || focusTold() == focus)
        return false;
    // The widget test has to come before the cast, since an event's object need not be a widget.
    return object == focus || (object->isWidgetType() && focus->isAncestorOf(static_cast<QWidget *>(object)));
}

// Events held back are dropped, not queued. For a field that takes the focus, cursor then focus
// becomes focus then cursor: the cursor event is made anew from the position the field has by
// then. It goes straight to reader(), not through this function again.
void tellInOrder(QAccessibleEvent *event) {
    const QAccessible::Event type = event->type();
    QObject *object = event->object();
    if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) &&
        isFocusTaker(object))
        return;
    reader()(event);
    // A negative child means the event is about the control itself, not one of its parts.
    if (type == QAccessible::Focus && object && event->child() < 0) {
        focusTold() = object;
        if (auto *edit = qobject_cast<QLineEdit *>(object)) {
            QAccessibleTextCursorEvent cursor(edit, edit->cursorPosition());
            reader()(&cursor);
        }
    }
}

// The platform's bridge listens only while no handler is installed.
void tellBridge(QAccessibleEvent *event) {
    // With tellInOrder still installed, updateAccessibility would call it again, and it would call
    // this function, without end. It must be put back afterwards, or later events would reach the
    // bridge unordered.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellInOrder);
}

} // namespace

namespace ScreenReader {

void install(std::function<void(QAccessibleEvent *)> tell) {
    installAccessibleInterface<QFrame, FrameAccessible>();
    installAccessibleInterface<QLabel, CaptionAccessible>();
    installAccessibleInterface<QLineEdit, LineEditAccessible>();
    // Set before the handler goes in, because tellInOrder calls reader() without a check and
    // calling an empty function throws. A function passed in takes the bridge's place and gets the
    // events in the same order.
    reader() = tell ? std::move(tell) : tellBridge;
    QAccessible::installUpdateHandler(tellInOrder);
}

void tieCaption(QLabel *caption, QWidget *field) {
    // Held as a guarded pointer, so a caption that outlives its field reads back null. A second
    // call replaces the first tie.
    caption->setProperty(kCaptionOf, QVariant::fromValue(QPointer<QWidget>(field)));
}

// A buddy wins over a tie. A label never tied has no such property, which converts to a null
// pointer.
QWidget *captionedField(const QLabel *caption) {
    if (caption->buddy())
        return caption->buddy();
    return caption->property(kCaptionOf).value<QPointer<QWidget>>().data();
}

} // namespace ScreenReader

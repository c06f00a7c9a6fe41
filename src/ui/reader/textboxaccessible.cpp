#include "ui/reader/textboxaccessible.h"

#include "ui/reader/accessiblefactory.h"
#include "ui/reader/accessibletext.h"
#include "ui/reader/announcement.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

// Whether an assistive tool is placing the caret now (a reader reading the whole text moves it
// along as it reads).
bool &placedByTool() {
    static bool placing = false;
    return placing;
}

// The same for both kinds of box, which share every call used here but no base class.
template <typename Box>
class TextBox : public QAccessibleWidget,
                public QAccessibleTextInterface,
                public QAccessibleEditableTextInterface {
public:
    explicit TextBox(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->toPlainText() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // Text. The document's positions are the offsets; its paragraph ends read as line breaks.
    int characterCount() const override { return document()->characterCount() - 1; }
    QString text(int start, int end) const override {
        const AccessibleText::Range range = AccessibleText::range(characterCount(), start, end);
        QString read = selected(range).selectedText();
        for (QChar &c : read) {
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                c = u'\n';
        }
        return read;
    }
    // One run with no attributes, as a one-line field's: nothing in these texts is formatted.
    QString attributes(int offset, int *start, int *end) const override {
        const int count = characterCount();
        const bool inside = count > 0 && offset >= 0 && offset <= count;
        *start = inside ? 0 : offset;
        *end = inside ? count : offset;
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        return span(offset, type, AccessibleText::Span::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        return span(offset, type, AccessibleText::Span::After, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        return span(offset, type, AccessibleText::Span::At, start, end);
    }

    // Cursor and selection: the box's own.
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override {
        const QScopedValueRollback placing(placedByTool(), true);
        QTextCursor cursor(document());
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        box()->setTextCursor(cursor);
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override {
        const QTextCursor cursor = box()->textCursor();
        const bool one = index == 0 && cursor.hasSelection();
        *start = one ? cursor.selectionStart() : 0;
        *end = one ? cursor.selectionEnd() : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        box()->setTextCursor(selected(AccessibleText::range(characterCount(), start, end)));
    }

    // Geometry, on the screen.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        QTextCursor at(document());
        at.setPosition(offset);
        const QRect caret = box()->cursorRect(at);
        at.setPosition(offset + 1); // the format of the character before the cursor
        const QString character = text(offset, offset + 1);
        const int width =
            character == u"\n" ? 1 : QFontMetrics(at.charFormat().font()).horizontalAdvance(character);
        return QRect(box()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint inside = box()->viewport()->mapFromGlobal(point);
        if (!box()->viewport()->rect().contains(inside))
            return -1;
        return box()->cursorForPosition(inside).position();
    }
    void scrollToSubstring(int start, int end) override {
        const AccessibleText::Range range = AccessibleText::range(characterCount(), start, end);
        setCursorPosition(range.end);
        box()->ensureCursorVisible();
        setCursorPosition(range.start);
        box()->ensureCursorVisible();
    }

    // Edits: none in a text that typing cannot change.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override {
        if (box()->isReadOnly() || !box()->isEnabled())
            return;
        const AccessibleText::Range range = AccessibleText::range(characterCount(), start, end);
        if (range.start == range.end && text.isEmpty())
            return;
        QTextCursor cursor = selected(range);
        cursor.insertText(text); // over the range, in one step of undo
    }

private:
    Box *box() const { return static_cast<Box *>(widget()); }
    QTextDocument *document() const { return box()->document(); }

    QTextCursor selected(AccessibleText::Range range) const {
        QTextCursor cursor(document());
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        return cursor;
    }

    // A line or a paragraph, from its first character to the first of the next (the line
    // break between them included), holding the character at `at` (0 <= at < length).
    AccessibleText::Range unitAt(int at, QAccessible::TextBoundaryType type) const {
        const QTextBlock block = document()->findBlock(at);
        const int blockEnd = block.next().isValid() ? block.next().position() : characterCount();
        if (type == QAccessible::ParagraphBoundary)
            return {block.position(), blockEnd};
        document()->documentLayout()->blockBoundingRect(block); // lays the block out if it is not yet
        const QTextLayout *layout = block.layout();
        const QTextLine line = layout ? layout->lineForTextPosition(at - block.position()) : QTextLine();
        if (!line.isValid())
            return {block.position(), blockEnd};
        const int next = line.lineNumber() + 1;
        return {block.position() + line.textStart(),
                next < layout->lineCount() ? block.position() + layout->lineAt(next).textStart() : blockEnd};
    }

    QString span(int offset, QAccessible::TextBoundaryType type, AccessibleText::Span which, int *start,
                 int *end) const {
        if (offset == -2) // the caret
            offset = cursorPosition();
        if (type != QAccessible::LineBoundary && type != QAccessible::ParagraphBoundary)
            return AccessibleText::span(text(0, characterCount()), offset, type, which, start, end);
        // As AccessibleText::span answers: -1 is the end, and at the end the last line is
        // the one at the offset.
        const int length = characterCount();
        if (offset == -1)
            offset = length;
        const auto none = [start, end](int position) {
            *start = *end = position;
            return QString();
        };
        if (offset < 0 || offset > length)
            return none(-1);
        if (length == 0)
            return none(0);
        AccessibleText::Range unit = unitAt(std::min(offset, length - 1), type);
        if (which == AccessibleText::Span::Before) {
            if (unit.start == 0)
                return none(0);
            unit = unitAt(unit.start - 1, type);
        } else if (which == AccessibleText::Span::After) {
            if (unit.end >= length)
                return none(length);
            unit = unitAt(unit.end, type);
        }
        *start = unit.start;
        *end = unit.end;
        return text(unit.start, unit.end);
    }
};

// Said for a line that holds nothing, as an export grid's empty cell is.
const QString kEmptyLine = QStringLiteral("vuoto");

// A line of a text: where it starts and ends, and its words.
struct Line {
    int start = -1;
    int end = -1;
    QString text;
    bool operator==(const Line &) const = default;
};

// What a reader has heard of the caret of the text with the focus.
struct Heard {
    QPointer<QObject> box;
    int offset = -1;         // the place of the last move it heard, or where the focus found it
    bool movedSince = false; // the caret moved since, the move told otherwise or not at all
    Line line;               // the line it heard last
};

Heard &heard() {
    static Heard h;
    return h;
}

// The text of `object`, if it is a read-only text of several lines.
QAccessibleTextInterface *readOnlyLines(QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(object);
    QAccessibleTextInterface *text = box ? box->textInterface() : nullptr;
    return text && box->state().readOnly && box->state().multiLine ? text : nullptr;
}

// The line the caret is on. Past the last character it is the last line, or the empty line a
// last line break opens.
Line caretLine(QAccessibleTextInterface *text) {
    const int caret = text->cursorPosition();
    const int count = text->characterCount();
    Line line;
    if (count > 0 && caret == count && text->text(count - 1, count) == u"\n") {
        line.start = line.end = count;
        return line;
    }
    line.text = text->textAtOffset(caret, QAccessible::LineBoundary, &line.start, &line.end);
    return line;
}

} // namespace

namespace TextBoxAccessible {

void install() {
    installAccessibleInterface<QPlainTextEdit, TextBox<QPlainTextEdit>>();
    installAccessibleInterface<QTextEdit, TextBox<QTextEdit>>();
}

void focusTold(QObject *box) {
    if (QAccessibleTextInterface *text = readOnlyLines(box))
        heard() = {box, text->cursorPosition(), false, caretLine(text)};
}

void movedUntold(QObject *box) {
    QAccessibleTextInterface *text = readOnlyLines(box);
    Heard &h = heard();
    if (!text || h.box != box)
        return;
    h.movedSince = true;
    h.line = caretLine(text);
}

bool toldAsLine(const QAccessibleEvent *event) {
    QObject *object = event->object();
    if (event->type() != QAccessible::TextCaretMoved || !object || !object->isWidgetType() ||
        !static_cast<QWidget *>(object)->hasFocus())
        return false;
    QAccessibleTextInterface *text = readOnlyLines(object);
    if (!text)
        return false;
    Heard &h = heard();
    if (h.box != object)
        h = {object, -1, false, {}};
    const int caret = text->cursorPosition();
    const Line line = caretLine(text);
    // A selection is the reader's to tell, as it grows or shrinks; a caret a tool placed itself
    // is the tool's own.
    const bool toTell =
        text->selectionCount() == 0 && !placedByTool() &&
        (line != h.line || caret == text->characterCount() || (h.movedSince && caret == h.offset));
    h.line = line;
    if (!toTell) {
        h.offset = caret;
        h.movedSince = false;
        return false;
    }
    h.movedSince = true;
    const QString words = line.text.trimmed();
    Announcement::say(static_cast<QWidget *>(object), words.isEmpty() ? kEmptyLine : words);
    return true;
}

} // namespace TextBoxAccessible

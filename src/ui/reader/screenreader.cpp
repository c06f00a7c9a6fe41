#include "ui/reader/screenreader.h"

#include "ui/fieldrule.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/accessiblefactory.h"
#include "ui/reader/accessibletext.h"
#include "ui/reader/assistivecalls.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/handedfocus.h"
#include "ui/reader/itemviewaccessible.h"
#include "ui/reader/textboxaccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPicture>
#include <QPointer>
#include <QSpinBox>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>

namespace {

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}

    QAccessible::Role role() const override {
        const auto *frame = static_cast<const QFrame *>(widget());
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return QAccessible::Separator;
        return frame->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
    }
};

const char *const kTitleOf = "casalvoTitleOf"; // the field a group box's title is the caption of

// A group box as the toolkit gives it (a group named by its title, which labels the controls
// inside it; a check box where it is checkable), but for one whose title is the caption of
// the one field it frames: only layout, as an unnamed frame, the caption heard once, as the
// field's name. Named, it was said as the focus entered it, and then the field it labels.
class GroupBoxAccessible : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Grouping) {}

    QAccessible::Role role() const override {
        if (titlesField())
            return QAccessible::Client;
        return box()->isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = box()->isCheckable();
        state.checked = box()->isChecked();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (titlesField())
            return QString();
        if (!box()->accessibleName().isEmpty())
            return box()->accessibleName();
        return box()->title().remove(u'&');
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && !titlesField() && !box()->title().isEmpty()) {
            for (QObject *child : box()->children()) {
                if (!child->isWidgetType() || static_cast<QWidget *>(child)->isWindow())
                    continue;
                if (QAccessibleInterface *control = QAccessible::queryAccessibleInterface(child))
                    related.append({control, QAccessible::Labelled});
            }
        }
        return related;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isCheckable())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &name) override {
        if (name == toggleAction() && box()->isCheckable())
            box()->setChecked(!box()->isChecked());
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QGroupBox *box() const { return static_cast<QGroupBox *>(widget()); }
    bool titlesField() const { return box()->property(kTitleOf).value<QPointer<QWidget>>() != nullptr; }
};

// A secret field (a password) tells a reader how many characters it holds, never which:
// the toolkit's own events carry every character typed, and any client on the bus hears
// them, a screen reader speaking each one aloud.
namespace SecretText {

bool isSecret(const QObject *object) {
    const auto *edit = qobject_cast<const QLineEdit *>(object);
    return edit && edit->echoMode() != QLineEdit::Normal;
}

// As many masks as `text` has characters: the field's own mask, or nothing where it shows
// nothing at all.
QString masked(const QLineEdit *edit, const QString &text) {
    if (edit->echoMode() == QLineEdit::NoEcho)
        return QString();
    const QChar mask(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
    return QString(text.size(), mask.isNull() ? QChar(u'*') : mask);
}

QString shown(const QLineEdit *edit) {
    return isSecret(edit) ? masked(edit, edit->text()) : edit->text();
}

} // namespace SecretText

// A one-line field as the toolkit's own interface gives it, but for the attributes of its
// text: the toolkit's say that no run of text holds more than nothing, and a reader that
// gathers the runs to speak a field then leaves out its last character ("202" for 2026).
// The field's text is one run.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Value)
            str = shown();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString &text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        FieldRule::replace(edit(), 0, int(edit()->text().size()), text);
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

    // Text: of a secret, only as many masks as it has characters.
    QString text(int start, int end) const override { return AccessibleText::slice(shown(), start, end); }
    int characterCount() const override { return int(shown().size()); }
    QString attributes(int offset, int *start, int *end) const override {
        const int count = characterCount();
        *start = count > 0 && offset >= 0 && offset <= count ? 0 : offset;
        *end = count > 0 && offset >= 0 && offset <= count ? count : offset;
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        return AccessibleText::span(shown(), caretIfAsked(offset), type, AccessibleText::Span::Before, start,
                                    end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        return AccessibleText::span(shown(), caretIfAsked(offset), type, AccessibleText::Span::After, start,
                                    end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        return AccessibleText::span(shown(), caretIfAsked(offset), type, AccessibleText::Span::At, start,
                                    end);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override {
        edit()->setCursorPosition(std::clamp(position, 0, int(edit()->text().size())));
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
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
    void setSelection(int, int start, int end) override {
        const AccessibleText::Range range = AccessibleText::range(int(edit()->text().size()), start, end);
        edit()->setSelection(range.start, range.end - range.start);
    }
    QRect characterRect(int offset) const override {
        const Places &places = placesNow();
        const QString &shown = places.text;
        if (offset < 0 || offset > shown.size())
            return QRect();
        const QRect &cursor = places.caretBox;
        const qreal from = places.x.at(offset) - places.x.at(std::min<qsizetype>(places.caret, shown.size()));
        const QRect r(cursor.center().x() + qRound(from), cursor.top(),
                      offset < shown.size() ? QFontMetrics(places.font).horizontalAdvance(shown.at(offset))
                                            : 1,
                      cursor.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        const AccessibleText::Range range = AccessibleText::range(int(edit()->text().size()), start, end);
        edit()->setCursorPosition(range.end);
        edit()->setCursorPosition(range.start);
    }

    // Text an assistive tool gives (dictation, braille, voice control) is typed, so it
    // meets the field's rule and its window's keys as typing would; the old text goes as
    // the Delete key would take it. Offsets are clamped to the text, and a reversed range
    // takes nothing away.
    void deleteText(int start, int end) override { FieldRule::replace(edit(), start, end, {}); }
    void insertText(int offset, const QString &text) override {
        FieldRule::replace(edit(), offset, offset, text);
    }
    void replaceText(int start, int end, const QString &text) override {
        FieldRule::replace(edit(), start, end, text);
    }

private:
    // Where the characters of the field's shown text lie: each offset's distance from the
    // text's start, worked out once for each text and font, and the caret's box (which tells
    // how far the field has scrolled), once for each caret and size. A reader asks for the
    // place of every character of a range in turn, and each answer measured the text up to
    // that character anew: the extent of a field of 2,000 characters took 3 s.
    struct Places {
        QString text;
        QFont font;
        QList<qreal> x; // from 0 to the text's length
        int caret = -1;
        QSize size;
        QMargins margins;
        Qt::Alignment alignment;
        QRect caretBox;
    };

    const Places &placesNow() const {
        QLineEdit *field = edit();
        const QString text = field->displayText();
        if (text != m_places.text || field->font() != m_places.font || m_places.x.isEmpty()) {
            m_places.text = text;
            m_places.font = field->font();
            m_places.x = distances(text, field->font());
            m_places.caret = -1;
        }
        if (field->cursorPosition() != m_places.caret || field->size() != m_places.size ||
            field->textMargins() != m_places.margins || field->alignment() != m_places.alignment) {
            m_places.caret = field->cursorPosition();
            m_places.size = field->size();
            m_places.margins = field->textMargins();
            m_places.alignment = field->alignment();
            m_places.caretBox = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        }
        return m_places;
    }

    // Laid out as the field lays it out, in lines of a few characters, whose places are found
    // at once (a place on one long line is found by adding up every character before it).
    static QList<qreal> distances(const QString &text, const QFont &font) {
        QList<qreal> x(text.size() + 1, 0);
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setNumColumns(64);
        layout.endLayout();
        qreal before = 0;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const int from = line.textStart();
            const int to = std::min<int>(from + line.textLength(), int(text.size()));
            const qreal start = line.cursorToX(from);
            for (int at = from; at < to; ++at)
                x[at] = before + line.cursorToX(at) - start;
            before += line.cursorToX(to) - start;
        }
        x[text.size()] = before;
        return x;
    }

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    // The field's text as a reader may have it: a secret as masks, one a character.
    QString shown() const { return SecretText::shown(edit()); }
    int caretIfAsked(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    mutable Places m_places;
};

// A spin box (the copies prompt, the calendar's year) as the toolkit gives it, but for its
// text, which is its edit's, read through the edit's own interface above: the toolkit's
// answer for a word at the end of the text never returned either.
class SpinBoxAccessible : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit SpinBoxAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::SpinBox) {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }

    // Value.
    QVariant currentValue() const override { return spin()->value(); }
    void setCurrentValue(const QVariant &value) override { spin()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return spin()->singleStep(); }

    // Actions: one step up or down.
    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (action == increaseAction())
            box()->stepUp();
        else if (action == decreaseAction())
            box()->stepDown();
        else
            QAccessibleWidget::doAction(action);
    }

    // Text: the edit's.
    QString text(int start, int end) const override { return edit()->text(start, end); }
    int characterCount() const override { return edit()->characterCount(); }
    QString attributes(int offset, int *start, int *end) const override {
        return edit()->attributes(offset, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        return edit()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        return edit()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        return edit()->textAtOffset(offset, type, start, end);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->selectionCount(); }
    void selection(int index, int *start, int *end) const override { edit()->selection(index, start, end); }
    void addSelection(int start, int end) override { edit()->addSelection(start, end); }
    void removeSelection(int index) override { edit()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { edit()->setSelection(index, start, end); }
    QRect characterRect(int offset) const override { return edit()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override { return edit()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { edit()->scrollToSubstring(start, end); }

    void deleteText(int start, int end) override { editable()->deleteText(start, end); }
    void insertText(int offset, const QString &text) override { editable()->insertText(offset, text); }
    void replaceText(int start, int end, const QString &text) override {
        editable()->replaceText(start, end, text);
    }

private:
    QAbstractSpinBox *box() const { return static_cast<QAbstractSpinBox *>(widget()); }
    QSpinBox *spin() const { return static_cast<QSpinBox *>(widget()); }
    QAccessibleInterface *field() const {
        return QAccessible::queryAccessibleInterface(box()->findChild<QLineEdit *>());
    }
    QAccessibleTextInterface *edit() const { return field()->textInterface(); }
    QAccessibleEditableTextInterface *editable() const { return field()->editableTextInterface(); }
};

const char *const kCaptionOf = "casalvoCaptionOf";
const char *const kContinues = "casalvoContinues"; // a line said with the paragraph's first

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
            if (label()->property(kContinues).toBool())
                return QString();
            str = label()->accessibleName();
            if (str.isEmpty()) {
                str = label()->text();
                if (label()->textFormat() == Qt::RichText ||
                    (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(str))) {
                    QTextDocument document;
                    document.setHtml(str);
                    str = document.toPlainText();
                }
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
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *field =
                    QAccessible::queryAccessibleInterface(ScreenReader::captionedField(label())))
                related.append({field, QAccessible::Labelled});
        }
        return related;
    }

    QString imageDescription() const override { return label()->toolTip(); }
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
            if (text[i] == u'&' && ++i >= text.size())
                break;
            out += text[i];
        }
        return out;
    }
};

// The control whose focus has been told; its cursor may be told from then on.
QPointer<QObject> &focusTold() {
    static QPointer<QObject> told;
    return told;
}

std::function<void(QAccessibleEvent *)> &reader() {
    static std::function<void(QAccessibleEvent *)> tell;
    return tell;
}

// What a secret field's event may tell: where its text changed and by how many
// characters, with masks in the place of the characters. False: the event is not told.
bool tellSecretly(QAccessibleEvent *event, const std::function<void(QAccessibleEvent *)> &tell) {
    const auto *edit = static_cast<const QLineEdit *>(event->object());
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent masked(event->object(), inserted->changePosition(),
                                          SecretText::masked(edit, inserted->textInserted()));
        if (!masked.textInserted().isEmpty())
            tell(&masked);
        return true;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent masked(event->object(), removed->changePosition(),
                                          SecretText::masked(edit, removed->textRemoved()));
        if (!masked.textRemoved().isEmpty())
            tell(&masked);
        return true;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent masked(event->object(), updated->changePosition(),
                                          SecretText::masked(edit, updated->textRemoved()),
                                          SecretText::masked(edit, updated->textInserted()));
        if (!masked.textRemoved().isEmpty() || !masked.textInserted().isEmpty())
            tell(&masked);
        return true;
    }
    case QAccessible::ValueChanged: {
        QAccessibleValueChangeEvent masked(event->object(), SecretText::shown(edit));
        tell(&masked);
        return true;
    }
    default:
        return false;
    }
}

// The cursor or selection of the control taking the focus, or of a part of it (the edit of a
// drop-down, which selects its text as the drop-down takes the focus).
bool isFocusTaker(QObject *object) {
    QWidget *focus = QApplication::focusWidget();
    if (!object || !focus || focusTold() == focus)
        return false;
    return object == focus || (object->isWidgetType() && focus->isAncestorOf(static_cast<QWidget *>(object)));
}

// The list (or grid) taking the focus, when it has a current line (cell) to tell with it.
QAbstractItemView *listWithLine(QObject *object) {
    auto *list = qobject_cast<QAbstractItemView *>(object);
    return list && list->hasFocus() && list->currentIndex().isValid() ? list : nullptr;
}

// A drop-down's list lives in a popup window of its own, closed most of the time, and its
// line is the drop-down's choice: what the list tells, it tells for the drop-down, in the
// drop-down's window.
QComboBox *dropDownOfPopup(const QWidget *widget) {
    const QWidget *window = widget->window();
    return window->windowType() == Qt::Popup ? qobject_cast<QComboBox *>(window->parentWidget()) : nullptr;
}

// The control a widget's events are about, for a reader: a drop-down's list is the drop-down.
QWidget *controlOf(QWidget *widget) {
    QComboBox *box = dropDownOfPopup(widget);
    return box ? box : widget;
}

// A line told as focused while its list is not (the toolkit tells every change of a list's
// current line, also one made away from the focus): a reader took it for where the focus is.
// A closed drop-down's list too, whose line is the choice: told, it took the reader into a
// list that is not shown, and the list opening on that line then said nothing. The drop-down
// tells its choice itself (see DropDown).
bool isFocusElsewhere(const QAccessibleEvent *event) {
    if (event->type() != QAccessible::Focus || event->child() < 0)
        return false;
    auto *list = qobject_cast<QAbstractItemView *>(event->object());
    return list && !list->hasFocus();
}

// The focus of a list's current line, as the toolkit tells it when the line changes.
void tellCurrentLine(QAbstractItemView *list) {
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface *table = view ? view->tableInterface() : nullptr;
    const QModelIndex current = list->currentIndex();
    QAccessibleInterface *line = table ? table->cellAt(current.row(), current.column()) : view->focusChild();
    const int child = line ? view->indexOfChild(line) : -1;
    if (child < 0)
        return;
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(child);
    reader()(&focus);
}

// The lists that tell their current line themselves, in words of their own (a calendar's days).
QList<QPointer<QAbstractItemView>> &ownLineLists() {
    static QList<QPointer<QAbstractItemView>> lists;
    return lists;
}

// What the toolkit tells of a list that tells its own line: its lines by the toolkit's own
// numbering, which is not the list's, its selection, and its own focus, which the list tells
// as the focus of its line.
bool isToldByList(const QAccessibleEvent *event) {
    auto *list = qobject_cast<QAbstractItemView *>(event->object());
    if (!list || !ownLineLists().contains(list))
        return false;
    switch (event->type()) {
    case QAccessible::Focus:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        return true;
    default:
        return event->child() >= 0;
    }
}

// The windows whose fields change quietly now (a record being shown), innermost last.
QList<QPointer<QWidget>> &quietWindows() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// A change of a field's text, caret, selection or value: what a reader reads live from the
// field when it needs it, keeping no copy that the event would bring up to date.
bool isContentChange(QAccessible::Event type) {
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
    case QAccessible::ValueChanged:
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    case QAccessible::SelectionRemove:
    case QAccessible::SelectionWithin:
        return true;
    default:
        return false;
    }
}

// A change of content in a quiet window, away from the focus: not told.
bool isQuiet(const QAccessibleEvent *event) {
    if (quietWindows().isEmpty() || !isContentChange(event->type()))
        return false;
    QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    QWidget *widget = controlOf(static_cast<QWidget *>(object));
    if (!quietWindows().contains(widget->window()))
        return false;
    // The focused control and its parts (a drop-down's edit) speak for themselves.
    QWidget *focus = QApplication::focusWidget();
    return !(focus && (focus == widget || focus->isAncestorOf(widget) || widget->isAncestorOf(focus)));
}

// The fields whose cursor moves untold now.
QList<QPointer<QObject>> &quietCursors() {
    static QList<QPointer<QObject>> fields;
    return fields;
}

const char *const kOnScreenOnce = "casalvoOnScreenOnce"; // a window a reader has been shown

// An event about a control of a window that is not on the screen: being built, filled and laid
// out, or shown (its controls shown one by one, its fields emptied as it starts afresh), before
// its window reaches the screen. A window that has never been on the screen is all new to a
// reader, which asks for what it needs of it once the window is shown and its focus told: no
// event about its controls is told (the property card's opening was 730 of them, and a reader
// handed that many dropped what came with them for seconds, a record's notice too). A window
// shown before and hidden again (one kept between showings) keeps its controls, and a reader
// its copies of their names, states and children: only their text and values change
// untold, which it reads live.
bool isOffScreen(const QAccessibleEvent *event) {
    QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    QWidget *window = controlOf(static_cast<QWidget *>(object))->window();
    const QWindow *shown = window->windowHandle();
    if (shown && shown->isVisible()) {
        if (!window->property(kOnScreenOnce).toBool())
            window->setProperty(kOnScreenOnce, true);
        return false;
    }
    if (object == window)
        return false;
    return !window->property(kOnScreenOnce).toBool() || isContentChange(event->type());
}

void tellInOrder(QAccessibleEvent *event) {
    const QAccessible::Event type = event->type();
    QObject *object = event->object();
    if (isOffScreen(event) || isQuiet(event) || isFocusElsewhere(event) || isToldByList(event))
        return;
    // A drop-down's edit given the choice its list closed on: the drop-down taking the focus
    // back says it with its new text, and a reader said the text again as it changed.
    if (isContentChange(type) && DropDown::isTakingChoice(object))
        return;
    if (SecretText::isSecret(object) && event->child() < 0 && tellSecretly(event, reader()))
        return;
    if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) &&
        (isFocusTaker(object) || quietCursors().contains(object))) {
        if (type == QAccessible::TextCaretMoved && quietCursors().contains(object))
            TextBoxAccessible::movedUntold(object);
        return;
    }
    if (TextBoxAccessible::toldAsLine(event))
        return;
    // A list entered with a current line tells that line as it takes the focus, before the
    // list's own focus, which a reader then takes for the news and says "list with 2 items"
    // alone: the line is told once the list's focus has been. A grid's cell likewise.
    if (type == QAccessible::Focus && event->child() >= 0 && isFocusTaker(object) && listWithLine(object))
        return;
    reader()(event);
    if (type == QAccessible::Focus && object && event->child() < 0) {
        focusTold() = object;
        TextBoxAccessible::focusTold(object);
        if (auto *edit = qobject_cast<QLineEdit *>(object)) {
            QAccessibleTextCursorEvent cursor(edit, edit->cursorPosition());
            reader()(&cursor);
        }
        if (QAbstractItemView *list = listWithLine(object))
            tellCurrentLine(list);
    }
}

// The platform's bridge listens only while no handler is installed.
void tellBridge(QAccessibleEvent *event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellInOrder);
}

} // namespace

namespace ScreenReader {

void install(std::function<void(QAccessibleEvent *)> tell) {
    installAccessibleInterface<QFrame, FrameAccessible>();
    installAccessibleInterface<QGroupBox, GroupBoxAccessible>();
    installAccessibleInterface<QLabel, CaptionAccessible>();
    installAccessibleInterface<QLineEdit, LineEditAccessible>();
    installAccessibleInterface<QSpinBox, SpinBoxAccessible>();
    TextBoxAccessible::install();
    HandedFocus::install();
    ItemViewAccessible::install();
    ToolKeys::installAccessible();
    AssistiveCalls::install();
    reader() = tell ? std::move(tell) : tellBridge;
    QAccessible::installUpdateHandler(tellInOrder);
}

QuietChanges::QuietChanges(QWidget *window) {
    quietWindows().append(window ? window->window() : nullptr);
}

QuietChanges::~QuietChanges() {
    quietWindows().removeLast();
}

QuietCursor::QuietCursor(QWidget *field) {
    quietCursors().append(field);
}

QuietCursor::~QuietCursor() {
    quietCursors().removeLast();
}

void tieCaption(QLabel *caption, QWidget *field) {
    caption->setProperty(kCaptionOf, QVariant::fromValue(QPointer<QWidget>(field)));
}

void tieTitle(QGroupBox *box, QWidget *field) {
    box->setProperty(kTitleOf, QVariant::fromValue(QPointer<QWidget>(field)));
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(box->title().remove(u'&').trimmed());
}

void tellsOwnLines(QAbstractItemView *list) {
    ownLineLists().removeAll(nullptr);
    if (!ownLineLists().contains(list))
        ownLineLists().append(list);
}

void tellLine(QAbstractItemView *list) {
    if (!list->hasFocus())
        return;
    focusTold() = list;
    tellCurrentLine(list);
}

void paragraph(const QList<QLabel *> &lines) {
    QStringList words;
    for (QLabel *line : lines) {
        words << line->text().simplified();
        if (line != lines.first())
            line->setProperty(kContinues, true);
    }
    if (!lines.isEmpty())
        lines.first()->setAccessibleName(words.join(u' '));
}

QWidget *captionedField(const QLabel *caption) {
    if (caption->buddy())
        return caption->buddy();
    return caption->property(kCaptionOf).value<QPointer<QWidget>>().data();
}

} // namespace ScreenReader

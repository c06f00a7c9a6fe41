#include "ui/reader/dropdown.h"

#include "ui/reader/accessiblefactory.h"
#include "ui/reader/accessibletext.h"
#include "ui/reader/announcement.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace {

// The drop-down as assistive technology sees it: named by its accessible name (else the
// label whose buddy it is), valued by its text; its list (and its edit, when it has one) are
// its children, and it opens and closes its list on request. A screen reader reads the
// choice of a drop-down without an edit as the drop-down's own text, or as the selected item
// of its list; of one with an edit, as the edit's text.
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && !box()->isEditable())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The choice as read-only text, with no cursor and no selection of its own.
    QString text(int start, int end) const override { return AccessibleText::slice(choice(), start, end); }
    int characterCount() const override { return int(choice().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override {
        return AccessibleText::span(choice(), offset == -2 ? 0 : offset, type, AccessibleText::Span::Before,
                                    start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override {
        return AccessibleText::span(choice(), offset == -2 ? 0 : offset, type, AccessibleText::Span::After,
                                    start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override {
        return AccessibleText::span(choice(), offset == -2 ? 0 : offset, type, AccessibleText::Span::At,
                                    start, end);
    }
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override {
        if (box()->isEditable() &&
            box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // One with an edit passes its keys to the edit, whose caret a reader follows: the edit
        // holds the focus. The toolkit marked both focused, and a tool asking what has the
        // focus found two.
        if (box()->isEditable())
            s.focused = false;
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    QString localizedActionDescription(const QString &action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return QAccessibleWidget::localizedActionDescription(action);
    }

    void doAction(const QString &action) override {
        // A drop-down whose page has been closed would mark itself open with nothing
        // shown, and the user's next click would only close that list.
        if (!box()->isVisible())
            return;
        if (action == showMenuAction() || action == pressAction()) {
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
    QString choice() const { return box()->currentText(); }
};

} // namespace

DropDown::DropDown(QWidget *parent) : QComboBox(parent) {
    installAccessibleInterface<DropDown, DropDownAccessible>();
    // The list marks the choice as its selected item at every change, not only when it is
    // opened, so that a reader finds the choice there as the list opens.
    connect(this, &QComboBox::currentIndexChanged, this, &DropDown::selectChoiceInList);
    connect(model(), &QAbstractItemModel::modelReset, this, &DropDown::selectChoiceInList);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &DropDown::selectChoiceInList);
    connect(this, &QComboBox::currentIndexChanged, this, &DropDown::tellChoice);
    connect(this, &QComboBox::editTextChanged, this, &DropDown::standOnChoice);
}

// Standing on no choice, the list opens on no line: the toolkit's puts its line on the choice
// the drop-down had before its text became none of them.
void DropDown::showPopup() {
    if (!standsOnNone()) {
        QComboBox::showPopup();
        return;
    }
    QItemSelectionModel *selection = view()->selectionModel();
    const QMetaObject::Connection none =
        connect(selection, &QItemSelectionModel::currentChanged, this, [selection](const QModelIndex &line) {
            if (line.isValid())
                selection->clear();
        });
    QComboBox::showPopup();
    disconnect(none);
}

void DropDown::hidePopup() {
    // A list closing on a choice hands it to the drop-down right after it is hidden, in the
    // same turn of the event loop.
    m_closing = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_closing = false; });
}

bool DropDown::isTakingChoice(const QObject *part) {
    const auto *box = part ? qobject_cast<const DropDown *>(part->parent()) : nullptr;
    return box && box->m_closing && box->lineEdit() == part;
}

void DropDown::keyPressEvent(QKeyEvent *event) {
    const QScopedValueRollback byUser(m_byUser, true);
    // The keys that move the choice to the next line or the one before, as the toolkit has them.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    int step = 0;
    if (event->key() == Qt::Key_PageDown ||
        (event->key() == Qt::Key_Down && !(modifiers & (Qt::AltModifier | Qt::ControlModifier))))
        step = 1;
    else if (event->key() == Qt::Key_PageUp ||
             (event->key() == Qt::Key_Up && !(modifiers & Qt::ControlModifier)))
        step = -1;
    if (step != 0 && standsOnNone()) {
        moveFromNone(step);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

#if QT_CONFIG(wheelevent)
void DropDown::wheelEvent(QWheelEvent *event) {
    const QScopedValueRollback byUser(m_byUser, true);
    const int delta = event->angleDelta().y();
    if (delta != 0 && standsOnNone() && !view()->isVisible()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, &option, this)) {
            moveFromNone(delta < 0 ? 1 : -1);
            event->accept();
            return;
        }
    }
    QComboBox::wheelEvent(event);
}
#endif

// The toolkit's drop-down stands on the choice it had until another is made, whatever its edit
// says: emptied, "00" was still its choice, and Down gave "01".
bool DropDown::standsOnNone() const {
    return isEditable() && (currentIndex() < 0 || itemText(currentIndex()) != lineEdit()->text());
}

// From no choice the next line is the first one that can be chosen, and there is none before.
void DropDown::moveFromNone(int step) {
    if (step < 0)
        return;
    for (int line = 0; line < count(); ++line) {
        if (model()->index(line, modelColumn(), rootModelIndex()).flags() & Qt::ItemIsEnabled) {
            setCurrentIndex(line);
            emit activated(line);
            emit textActivated(itemText(line));
            return;
        }
    }
}

void DropDown::selectChoiceInList() {
    QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return;
    const QModelIndex choice =
        standsOnNone() ? QModelIndex() : model()->index(currentIndex(), modelColumn(), rootModelIndex());
    if (choice.isValid())
        selection->setCurrentIndex(choice, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

// The edit's text, which the program puts there whole or the user types, is the choice it
// equals, or none. The drop-down's own choice leaves the text as it is, and its cursor where it
// is; so does none, which its list shows with no line marked.
void DropDown::standOnChoice(const QString &text) {
    if (!isEditable())
        return;
    if (currentIndex() < 0 || itemText(currentIndex()) != text) {
        const int choice = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (choice >= 0) {
            setCurrentIndex(choice);
            return;
        }
    }
    selectChoiceInList();
}

// A closed drop-down without an edit has nothing else to tell its new choice by: its list's
// line, told as focused, took a reader into a list that is not shown, and the list opening
// on that very line then said nothing. The choice the user's key gives it is a notice.
void DropDown::tellChoice() {
    if (m_byUser && !isEditable() && !view()->isVisible() && currentIndex() >= 0)
        Announcement::say(this, currentText());
}

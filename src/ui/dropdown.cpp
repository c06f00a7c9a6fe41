/*
 * Gives a combo box its own accessible interface, which the DropDown constructor registers. The
 * interface keeps no state: each answer is read from the live combo box, so switching it between
 * editable and closed takes effect at once.
 */
#include "ui/dropdown.h"

#include "ui/accessiblefactory.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The drop-down as assistive technology sees it: named by its accessible name (else the
// label whose buddy it is), valued by its text; its list (and its edit, when it has one) are
// its children, and it opens and closes its list on request.
class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    // Child 0 is the list and child 1 the edit, present only while the box is editable.
    // childCount() and indexOfChild() rely on the same order, so the three must change together.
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

    // The point is in screen coordinates and is mapped into the edit before the test. The list is
    // not looked for here; null means that no child lies at the point.
    QAccessibleInterface *childAt(int x, int y) const override {
        if (box()->isEditable() &&
            box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    // Expanded and collapsed are set as opposites from the list's visibility, the same test that
    // doAction() uses.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    // Translated in QComboBox's context, so Qt's own translation of this sentence is used.
    QString localizedActionDescription(const QString &action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return QAccessibleWidget::localizedActionDescription(action);
    }

    // Both names toggle the list: a second request closes what the first opened. Other actions go
    // to the base class.
    void doAction(const QString &action) override {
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
    // The cast holds because this interface is installed for DropDown, which is a QComboBox.
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

} // namespace

DropDown::DropDown(QWidget *parent) : QComboBox(parent) {
    installAccessibleInterface<DropDown, DropDownAccessible>();
}

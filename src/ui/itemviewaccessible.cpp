/*
 * Puts a checking layer between a screen reader and the accessible interface Qt makes for list,
 * table and tree views. Once the factory is installed, a request for such a view's interface is
 * answered with a wrapper that holds the toolkit's own one and forwards to it. Calls that take a
 * row, column or child number are checked against the current counts first, so a number out of
 * range never reaches the toolkit's table. A cell that cannot be given is answered with one
 * placeholder object, which reports itself as invalid. The wrapper makes the placeholder on demand
 * and releases both it and the toolkit's interface when it is destroyed.
 */
#include "ui/itemviewaccessible.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace {

// A cell the view does not have, as a reader that asks for one is answered.
class NoCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    explicit NoCell(QAccessibleInterface *view) : m_view(view) {}

    // A caller can learn that there is no cell here in two ways, from this and from the invalid
    // flag in state(). Both have to stay in agreement.
    bool isValid() const override { return false; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_view; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: with two base classes the table-cell part lies at another address than
        // the object, and the caller turns the void pointer straight back into that type.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                    : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return -1; }
    int rowIndex() const override { return -1; }
    int columnExtent() const override { return 0; }
    int rowExtent() const override { return 0; }
    QAccessibleInterface *table() const override { return m_view; }

private:
    // Not owned. The view's wrapper deletes this object in its destructor, so the pointer does not
    // outlive its target.
    QAccessibleInterface *m_view;
};

// The view as its own interface gives it, but for its cells, rows and columns.
class ItemView : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    // `own` must not be null, which itemView() checks before it gets here. The table interface may
    // be null, and interface_cast() and the two counts allow for that.
    explicit ItemView(QAccessibleInterface *own)
        : m_own(own), m_ownId(QAccessible::uniqueId(own)), m_table(own->tableInterface()) {}
    ~ItemView() override {
        // Released by id through the cache that holds them, not with a plain delete, which would
        // leave the cache with a dangling entry.
        QAccessible::deleteAccessibleInterface(m_ownId);
        if (m_noCell)
            QAccessible::deleteAccessibleInterface(m_noCell);
    }

    bool isValid() const override { return m_own->isValid(); }
    QObject *object() const override { return m_own->object(); }
    QWindow *window() const override { return m_own->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return m_own->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_own->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_own->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_own->parent(); }
    // A view without columns has no cells, and the toolkit divides by its columns.
    QAccessibleInterface *child(int index) const override {
        // With 6 children, indexes 0 to 5 are passed on, while -1 and 6 give null. With no table
        // interface columnCount() is 0, so the answer is null for any index.
        return index >= 0 && index < childCount() && columnCount() > 0 ? m_own->child(index) : nullptr;
    }
    int childCount() const override { return m_own->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // The placeholder has no place among the children, so it is answered here and not handed
        // to the toolkit's interface, which did not make it.
        return child && child != noCell() ? m_own->indexOfChild(child) : -1;
    }
    QString text(QAccessible::Text t) const override { return m_own->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_own->setText(t, text); }
    QRect rect() const override { return m_own->rect(); }
    QAccessible::Role role() const override { return m_own->role(); }
    QAccessible::State state() const override { return m_own->state(); }
    QColor foregroundColor() const override { return m_own->foregroundColor(); }
    QColor backgroundColor() const override { return m_own->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_own->virtual_hook(id, data); }
    void *interface_cast(QAccessible::InterfaceType t) override {
        // The table must be this object: handing out the toolkit's would let callers go round the
        // range checks. Without a table null is returned, which keeps callers away from the
        // methods below that use m_table unchecked.
        if (t == QAccessible::TableInterface)
            return m_table ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
        return m_own->interface_cast(t);
    }

    QAccessibleInterface *caption() const override { return m_table->caption(); }
    QAccessibleInterface *summary() const override { return m_table->summary(); }
    QAccessibleInterface *cellAt(int row, int column) const override {
        QAccessibleInterface *cell =
            hasRow(row) && hasColumn(column) ? m_table->cellAt(row, column) : nullptr;
        // Never null. In a view of 3 rows and 2 columns, cellAt(2, 1) is forwarded, while
        // cellAt(3, 0) fails hasRow() and gets the placeholder, as does a cell the toolkit itself
        // answers with null.
        return cell ? cell : noCell();
    }
    int selectedCellCount() const override { return m_table->selectedCellCount(); }
    QList<QAccessibleInterface *> selectedCells() const override { return m_table->selectedCells(); }
    QString columnDescription(int column) const override {
        return hasColumn(column) ? m_table->columnDescription(column) : QString();
    }
    QString rowDescription(int row) const override {
        return hasRow(row) ? m_table->rowDescription(row) : QString();
    }
    int selectedColumnCount() const override { return m_table->selectedColumnCount(); }
    int selectedRowCount() const override { return m_table->selectedRowCount(); }
    // Checked for null, unlike its neighbours, because child() calls it even when the view has no
    // table interface.
    int columnCount() const override { return m_table ? m_table->columnCount() : 0; }
    int rowCount() const override { return m_table ? m_table->rowCount() : 0; }
    QList<int> selectedColumns() const override { return m_table->selectedColumns(); }
    QList<int> selectedRows() const override { return m_table->selectedRows(); }
    bool isColumnSelected(int column) const override {
        return hasColumn(column) && m_table->isColumnSelected(column);
    }
    bool isRowSelected(int row) const override { return hasRow(row) && m_table->isRowSelected(row); }
    // Out of range, the answer is false and the selection is left untouched, since the right-hand
    // side is not evaluated.
    bool selectRow(int row) override { return hasRow(row) && m_table->selectRow(row); }
    bool selectColumn(int column) override { return hasColumn(column) && m_table->selectColumn(column); }
    bool unselectRow(int row) override { return hasRow(row) && m_table->unselectRow(row); }
    bool unselectColumn(int column) override { return hasColumn(column) && m_table->unselectColumn(column); }
    // The cells come from the toolkit's interface, so it has to hear of rows and columns that come
    // and go.
    void modelChange(QAccessibleTableModelChangeEvent *event) override { m_table->modelChange(event); }

private:
    // The count is asked for on each call and not stored, so the check follows the model as it
    // grows and shrinks.
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
    bool hasColumn(int column) const { return column >= 0 && column < columnCount(); }
    // Made when first asked for; the cache owns it, as it owns every interface.
    QAccessibleInterface *noCell() const {
        // An id of 0 means not made yet. The const_cast is needed because cellAt() is const while
        // the placeholder hands the view out as a non-const parent.
        if (!m_noCell)
            m_noCell = QAccessible::registerAccessibleInterface(new NoCell(const_cast<ItemView *>(this)));
        return QAccessible::accessibleInterface(m_noCell);
    }

    QAccessibleInterface *m_own;
    QAccessible::Id m_ownId;
    QAccessibleTableInterface *m_table;
    mutable QAccessible::Id m_noCell = 0;
};

// The classes the toolkit gives a table interface of its own, and their subclasses (the
// search lists, the expense items, the export grids, the calendar's days, a drop-down's list).
bool isItemView(const QString &className, QObject *object) {
    // Qt tries the class names from the object's own class up to its bases. A subclass is turned
    // down under its own name and matched when the lookup reaches one of these three.
    return (className == QLatin1String("QListView") || className == QLatin1String("QTableView") ||
            className == QLatin1String("QTreeView")) &&
           qobject_cast<QAbstractItemView *>(object);
}

QAccessibleInterface *itemView(const QString &className, QObject *object) {
    // The toolkit's own interface is made by asking for the view's interface again, with
    // this factory out of the way; the cache then holds both for the view and answers with
    // the one made last, this one.
    static bool askingTheToolkit = false;
    // Null means "not mine" and lets the lookup go on to the toolkit's factory. Without the flag,
    // the query below would come back here without end.
    if (askingTheToolkit || !isItemView(className, object))
        return nullptr;
    askingTheToolkit = true;
    QAccessibleInterface *own = QAccessible::queryAccessibleInterface(object);
    // Cleared at once, or later views would get the toolkit's interface unwrapped.
    askingTheToolkit = false;
    return own ? new ItemView(own) : nullptr;
}

} // namespace

namespace ItemViewAccessible {

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Factories installed later are asked first, which puts this one ahead of the toolkit's own.
    QAccessible::installFactory(itemView);
}

} // namespace ItemViewAccessible

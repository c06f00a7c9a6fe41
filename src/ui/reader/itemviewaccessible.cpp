#include "ui/reader/itemviewaccessible.h"

#include "ui/reader/absentitem.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHash>
#include <QPointer>

#include <utility>

namespace {

// A cell the view does not have, as a reader that asks for one is answered.
class NoCell : public AbsentItem, public QAccessibleTableCellInterface {
public:
    explicit NoCell(QAccessibleInterface *view) : AbsentItem(view) {}

    void *interface_cast(QAccessible::InterfaceType t) override {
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
    QAccessibleInterface *table() const override { return parent(); }
};

// A line's cell (or a grid's) as the toolkit's own interface gives it, but kept at a place of
// its own on the bus, which it holds as long as the toolkit keeps the cell. Every cell the view
// hands out is one of these, so that the one thing the toolkit's could not do is done here: a
// table call made on a cell, which the platform's bridge handles as a table's (it reads the
// table the cell has not, and ended the program), is refused before the bridge has it, and
// the bridge, which still handles it afterwards, is then shown no table and no cell and leaves
// it. The cell, its path and its list stay as they are for every other client.
class Cell : public QAccessibleInterface {
public:
    Cell(QAccessible::Id own, QAbstractItemView *view) : m_own(own), m_view(view) {}

    QAccessible::Id ownId() const { return m_own; }
    QAccessibleInterface *own() const {
        m_step = Step::None;
        return QAccessible::accessibleInterface(m_own);
    }

    // One more table call on this cell refused; the bridge's handling of it is to come.
    void refuseTableCall() {
        ++m_refused;
        m_step = Step::None;
    }
    // Any call now made on the cell is not the bridge's first step into a table call.
    void settle() const { m_step = Step::None; }

    // The bridge takes up every call by asking whether the cell is valid, and a table call
    // next by asking for the cell's table and, finding none, for its cell interface.
    bool isValid() const override {
        const QAccessibleInterface *cell = own();
        m_step = Step::Validated;
        return cell && cell->isValid();
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        const Step step = std::exchange(m_step, Step::None);
        if (t == QAccessible::TableInterface) {
            if (step == Step::Validated && m_refused > 0)
                m_step = Step::Refusing;
            return nullptr;
        }
        if (t == QAccessible::TableCellInterface && step == Step::Refusing) {
            --m_refused;
            return nullptr; // the bridge leaves a call made on neither a table nor a cell
        }
        QAccessibleInterface *cell = own();
        return cell ? cell->interface_cast(t) : nullptr;
    }

    QObject *object() const override { return forward(&QAccessibleInterface::object); }
    QWindow *window() const override { return forward(&QAccessibleInterface::window); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        const QAccessibleInterface *cell = own();
        return cell ? cell->relations(match) : QList<QPair<QAccessibleInterface *, QAccessible::Relation>>();
    }
    QAccessibleInterface *focusChild() const override { return forward(&QAccessibleInterface::focusChild); }
    QAccessibleInterface *childAt(int x, int y) const override {
        const QAccessibleInterface *cell = own();
        return cell ? cell->childAt(x, y) : nullptr;
    }
    QAccessibleInterface *parent() const override { return forward(&QAccessibleInterface::parent); }
    QAccessibleInterface *child(int index) const override {
        const QAccessibleInterface *cell = own();
        return cell ? cell->child(index) : nullptr;
    }
    int childCount() const override { return forward(&QAccessibleInterface::childCount); }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const QAccessibleInterface *cell = own();
        return cell ? cell->indexOfChild(child) : -1;
    }
    QString text(QAccessible::Text t) const override {
        const QAccessibleInterface *cell = own();
        return cell ? cell->text(t) : QString();
    }
    // A line's text is its list's to change: the toolkit's cell wrote any text a tool sent
    // into the list's data (an edit call on a cell, which the bridge takes to this, emptied it).
    void setText(QAccessible::Text, const QString &) override { settle(); }
    QRect rect() const override { return forward(&QAccessibleInterface::rect); }
    QAccessible::Role role() const override {
        const QAccessibleInterface *cell = own();
        return cell ? cell->role() : QAccessible::NoRole;
    }
    // The toolkit's cell is focused whenever it is its list's current one, also while the
    // keyboard is elsewhere: every closed drop-down's hidden list, every list and the calendar
    // left for another control held the focus beside the control that has it, and a tool asking
    // what has the focus was given them. A line holds it only while its list has the keyboard.
    QAccessible::State state() const override {
        const QAccessibleInterface *cell = own();
        if (!cell) {
            QAccessible::State gone;
            gone.invalid = true;
            return gone;
        }
        QAccessible::State s = cell->state();
        if (s.focused && !(m_view && m_view->hasFocus()))
            s.focused = false;
        return s;
    }
    QColor foregroundColor() const override { return forward(&QAccessibleInterface::foregroundColor); }
    QColor backgroundColor() const override { return forward(&QAccessibleInterface::backgroundColor); }
    void virtual_hook(int id, void *data) override {
        if (QAccessibleInterface *cell = own())
            cell->virtual_hook(id, data);
    }

private:
    enum class Step { None, Validated, Refusing };

    template <typename R> R forward(R (QAccessibleInterface::*get)() const) const {
        const QAccessibleInterface *cell = own();
        return cell ? (cell->*get)() : R();
    }

    QAccessible::Id m_own;
    QPointer<QAbstractItemView> m_view;
    int m_refused = 0; // table calls refused whose handling by the bridge is still to come
    mutable Step m_step = Step::None;
};

// The view as its own interface gives it, but for its cells, rows and columns.
class ItemView : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit ItemView(QAccessibleInterface *own)
        : m_own(own), m_ownId(QAccessible::uniqueId(own)), m_table(own->tableInterface()) {}
    ~ItemView() override {
        for (const QAccessible::Id cell : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(cell);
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
    QAccessibleInterface *focusChild() const override { return cellFor(m_own->focusChild()); }
    QAccessibleInterface *childAt(int x, int y) const override { return cellFor(m_own->childAt(x, y)); }
    QAccessibleInterface *parent() const override { return m_own->parent(); }
    // A view without columns has no cells, and the toolkit divides by its columns.
    QAccessibleInterface *child(int index) const override {
        return index >= 0 && index < childCount() && columnCount() > 0 ? cellFor(m_own->child(index))
                                                                       : nullptr;
    }
    int childCount() const override { return m_own->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child || child == noCell())
            return -1;
        // The toolkit's interface knows its own cells only.
        if (const auto *cell = dynamic_cast<const Cell *>(child)) {
            child = QAccessible::accessibleInterface(cell->ownId());
            if (!child)
                return -1;
        }
        return m_own->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return m_own->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_own->setText(t, text); }
    QRect rect() const override { return m_own->rect(); }
    QAccessible::Role role() const override { return m_own->role(); }
    // With the keyboard in it, a list whose line is current leaves the focus to that line, the
    // one its keys move (and a drop-down's open list to its line, its drop-down not holding it
    // either); the list holds it while no line is current.
    QAccessible::State state() const override {
        QAccessible::State s = m_own->state();
        const auto *view = qobject_cast<const QAbstractItemView *>(m_own->object());
        if (s.focused && view && view->currentIndex().isValid())
            s.focused = false;
        return s;
    }
    QColor foregroundColor() const override { return m_own->foregroundColor(); }
    QColor backgroundColor() const override { return m_own->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_own->virtual_hook(id, data); }
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return m_table ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
        return m_own->interface_cast(t);
    }

    QAccessibleInterface *caption() const override { return m_table->caption(); }
    QAccessibleInterface *summary() const override { return m_table->summary(); }
    QAccessibleInterface *cellAt(int row, int column) const override {
        QAccessibleInterface *cell =
            hasRow(row) && hasColumn(column) ? cellFor(m_table->cellAt(row, column)) : nullptr;
        return cell ? cell : noCell();
    }
    int selectedCellCount() const override { return m_table->selectedCellCount(); }
    QList<QAccessibleInterface *> selectedCells() const override {
        QList<QAccessibleInterface *> cells = m_table->selectedCells();
        for (QAccessibleInterface *&cell : cells)
            cell = cellFor(cell);
        return cells;
    }
    QString columnDescription(int column) const override {
        return hasColumn(column) ? m_table->columnDescription(column) : QString();
    }
    QString rowDescription(int row) const override {
        return hasRow(row) ? m_table->rowDescription(row) : QString();
    }
    int selectedColumnCount() const override { return m_table->selectedColumnCount(); }
    int selectedRowCount() const override { return m_table->selectedRowCount(); }
    int columnCount() const override { return m_table ? m_table->columnCount() : 0; }
    int rowCount() const override { return m_table ? m_table->rowCount() : 0; }
    QList<int> selectedColumns() const override { return m_table->selectedColumns(); }
    QList<int> selectedRows() const override { return m_table->selectedRows(); }
    bool isColumnSelected(int column) const override {
        return hasColumn(column) && m_table->isColumnSelected(column);
    }
    bool isRowSelected(int row) const override { return hasRow(row) && m_table->isRowSelected(row); }
    bool selectRow(int row) override { return hasRow(row) && m_table->selectRow(row); }
    bool selectColumn(int column) override { return hasColumn(column) && m_table->selectColumn(column); }
    bool unselectRow(int row) override { return hasRow(row) && m_table->unselectRow(row); }
    bool unselectColumn(int column) override { return hasColumn(column) && m_table->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent *event) override {
        m_table->modelChange(event);
        forgetGoneCells();
    }

private:
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
    bool hasColumn(int column) const { return column >= 0 && column < columnCount(); }
    // The cell the toolkit's interface gave, as this view hands it out: the same for the same
    // cell of the toolkit's, as long as that lasts. Headers, which are no cells, as they are.
    QAccessibleInterface *cellFor(QAccessibleInterface *own) const {
        if (!own || !own->tableCellInterface())
            return own;
        const QAccessible::Id ownId = QAccessible::uniqueId(own);
        QAccessibleInterface *cell = QAccessible::accessibleInterface(m_cells.value(ownId));
        if (!cell) {
            cell = new Cell(ownId, qobject_cast<QAbstractItemView *>(m_own->object()));
            m_cells.insert(ownId, QAccessible::registerAccessibleInterface(cell));
        }
        static_cast<Cell *>(cell)->settle();
        return cell;
    }

    // The cells of lines the toolkit's interface has let go (taken from the list, or all of them
    // as the list is filled anew) go with them; a cell kept by a tool then answers nothing.
    void forgetGoneCells() {
        for (auto at = m_cells.begin(); at != m_cells.end();) {
            const QAccessibleInterface *own = QAccessible::accessibleInterface(at.key());
            if (own && own->isValid()) {
                ++at;
                continue;
            }
            QAccessible::deleteAccessibleInterface(at.value());
            at = m_cells.erase(at);
        }
    }

    // Made when first asked for; the cache owns it, as it owns every interface.
    QAccessibleInterface *noCell() const {
        if (!m_noCell)
            m_noCell = QAccessible::registerAccessibleInterface(new NoCell(const_cast<ItemView *>(this)));
        return QAccessible::accessibleInterface(m_noCell);
    }

    QAccessibleInterface *m_own;
    QAccessible::Id m_ownId;
    QAccessibleTableInterface *m_table;
    mutable QAccessible::Id m_noCell = 0;
    mutable QHash<QAccessible::Id, QAccessible::Id> m_cells; // the toolkit's cell, this view's
};

// The classes the toolkit gives a table interface of its own, and their subclasses (the
// search lists, the expense items, the export grids, the calendar's days, a drop-down's list).
bool isItemView(const QString &className, QObject *object) {
    return (className == QLatin1String("QListView") || className == QLatin1String("QTableView") ||
            className == QLatin1String("QTreeView")) &&
           qobject_cast<QAbstractItemView *>(object);
}

QAccessibleInterface *itemView(const QString &className, QObject *object) {
    // The toolkit's own interface is made by asking for the view's interface again, with
    // this factory out of the way; the cache then holds both for the view and answers with
    // the one made last, this one.
    static bool askingTheToolkit = false;
    if (askingTheToolkit || !isItemView(className, object))
        return nullptr;
    askingTheToolkit = true;
    QAccessibleInterface *own = QAccessible::queryAccessibleInterface(object);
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
    QAccessible::installFactory(itemView);
}

bool refuseTableCall(QAccessibleInterface *cell) {
    auto *ours = dynamic_cast<Cell *>(cell);
    if (!ours)
        return false;
    ours->refuseTableCall();
    return true;
}

} // namespace ItemViewAccessible

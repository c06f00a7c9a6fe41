/*
 * Shows the rows of an ExportTable in a grid, making each cell when it is asked for. `read` fills
 * the rows between the two reset calls, and the view then fetches cells through `data`. Grid and
 * table columns differ by `m_first`, so `tableColumn` translates between them, and a negative
 * result means the number column. An edit must pass `flags` in `setData` and then stays in the
 * rows, from which the cell is shown afterwards.
 */
#include "common/lists/exportgridmodel.h"

#include "common/text.h"

const QString ExportGridModel::kEmptyCell = QStringLiteral("vuoto");

ExportGridModel::ExportGridModel(std::span<const FieldDef> layout,
                                 std::span<const ExportTable::Column> columns, const QString &numberCaption,
                                 QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns), m_numberCaption(numberCaption),
      m_first(numberCaption.isEmpty() ? 0 : 1), m_rows(layout, columns) {}

bool ExportGridModel::read(const QString &path, const ExportTable::Filter &filter,
                           const ExportTable::SortKey &sortKey) {
    // The reset brackets a failed read as well, because the rows are emptied before the scan and
    // the view's old indexes no longer fit.
    beginResetModel();
    const bool ok = m_rows.read(path, filter, sortKey);
    endResetModel();
    return ok;
}

int ExportGridModel::rowCount(const QModelIndex &parent) const {
    // Cells have no children, so a valid parent must answer 0 here, as Qt expects of a table
    // model.
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int ExportGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_first + int(m_columns.size());
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.rowCount())
        return {};
    const int column = tableColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column >= 0)
            return m_rows.cell(index.row(), column);
        // Reached only for the number column.
        return QString::number(m_running ? m_rows.runningNumber(index.row()) : m_rows.position(index.row()));
    case Qt::AccessibleTextRole:
        // A screen reader says an empty cell as empty, where it would say only the column's
        // header; the screen shows nothing.
        if (column >= 0 && Text::trim(m_rows.cell(index.row(), column)).isEmpty())
            return kEmptyCell;
        return {};
    case Qt::TextAlignmentRole:
        if (column >= 0 && m_columns[size_t(column)].rightAligned)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The rows have no heading: the grid hides the row header, and a screen reader, which
    // is still given it, would say each row's number before its first cell, itself a number.
    if (orientation == Qt::Vertical)
        return {};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const int column = tableColumn(section);
    if (column < 0)
        return m_numberCaption;
    const ExportTable::Column &c = m_columns[size_t(column)];
    // The screen caption is optional; the file's caption stands in when it is null.
    return QString::fromUtf8(c.screenCaption ? c.screenCaption : c.caption);
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const int column = tableColumn(index.column());
    // The number column has a negative table column, so it must be ruled out before `m_columns` is
    // indexed.
    if (index.isValid() && column >= 0 && m_columns[size_t(column)].editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ExportGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    // `flags` grants editing to neither invalid indexes, the number column nor read-only columns,
    // so `setCell` gets only an editable table column.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_rows.setCell(index.row(), tableColumn(index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

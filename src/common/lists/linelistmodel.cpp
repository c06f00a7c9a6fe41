#include "common/lists/linelistmodel.h"

#include "common/lists/listentry.h"

void LineListModel::setLines(ListLines lines, QSize rowSize) {
    beginResetModel();
    m_lines = std::move(lines);
    m_rowSize = rowSize;
    endResetModel();
}

void LineListModel::clear() {
    setLines(ListLines());
}

int LineListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_lines.line(index.row());
    case Qt::SizeHintRole:
        return m_rowSize.isValid() ? QVariant(m_rowSize) : QVariant();
    case Qt::AccessibleDescriptionRole:
        // A screen reader says where the line stands, which a reader's default settings
        // would not: the lines of a list often begin alike.
        return ListText::placeText(index.row(), m_lines.size());
    default:
        return {};
    }
}

Qt::ItemFlags LineListModel::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

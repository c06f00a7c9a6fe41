#pragma once

#include "common/lists/listlines.h"

#include <QAbstractListModel>
#include <QSize>

// The read-only model of every result list: one row per line of a ListLines, its text
// made only when the view or an accessibility client asks for it. The whole list is
// set, and let go, in one reset: never one event per line.
class LineListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The lines to show, each row `rowSize` big (every row alike: the longest line's width
    // and the font's height, so that the sideways scroll reaches the end of every line).
    void setLines(ListLines lines, QSize rowSize = {});
    void clear();

    const ListLines &lines() const { return m_lines; }
    ListEntry entry(int row) const { return m_lines.value(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    ListLines m_lines;
    QSize m_rowSize;
};

#pragma once

#include "common/lists/exporttable.h"

#include <QAbstractTableModel>

// The export grid's model: the rows of an ExportTable, a cell made only when the view or
// an accessibility client asks for it, and the cells the user edits kept beside the
// records. An optional first column shows each record's archive position.
class ExportGridModel : public QAbstractTableModel {
public:
    // `numberCaption` heads the position column; empty: no such column.
    ExportGridModel(std::span<const FieldDef> layout, std::span<const ExportTable::Column> columns,
                    const QString &numberCaption, QObject *parent = nullptr);

    // Reads the archive anew: one reset of the whole grid, never one event per cell.
    bool read(const QString &path, const ExportTable::Filter &filter = {},
              const ExportTable::SortKey &sortKey = {});

    // The number column counts the rows read (1, 2, ... in archive order) instead of
    // showing archive positions.
    void setRunningNumber(bool running) { m_running = running; }

    const ExportTable::Rows &rows() const { return m_rows; }
    // What a screen reader is told of a cell that shows nothing.
    static const QString kEmptyCell;

    // The table column that a grid column shows, -1 for the position column.
    int tableColumn(int gridColumn) const { return gridColumn - m_first; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    std::span<const ExportTable::Column> m_columns;
    QString m_numberCaption;
    int m_first; // 1 with the position column
    bool m_running = false;
    ExportTable::Rows m_rows;
};

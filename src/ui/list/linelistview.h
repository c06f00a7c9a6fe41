#pragma once

#include "common/lists/linelistmodel.h"

#include <QFont>
#include <QListView>

// The view of every result list: monospaced lines from one LineListModel, the font set
// once on the view, every row alike and as wide as the longest line, so that no line is
// cut and the sideways scroll bar reaches the end of the longest one.
class LineListView : public QListView {
public:
    explicit LineListView(QWidget *parent = nullptr);

    // The font of a list line: "Courier New" 12 (a metric-compatible face where it is missing).
    static QFont lineFont();

    // Shows `lines` in one reset of the model; clear() lets the whole list go.
    void setLines(ListLines lines);
    void clear();
    const ListLines &lines() const { return m_model->lines(); }
    ListEntry entry(int row) const { return m_model->entry(row); }

    int count() const { return int(m_model->lines().size()); }
    // The line chosen: the current one, or the one selected while the list has no focus.
    int currentRow() const;
    void setCurrentRow(int row); // selects it too, current once the list has the focus; -1 leaves none
    void scrollToRow(int row);

    // One line as a list item reads: its text, its font, and the record it shows.
    class Item {
    public:
        Item(const LineListView *view, int row) : m_view(view), m_row(row) {}
        int row() const { return m_row; }
        QString text() const { return m_view->m_model->lines().line(m_row); }
        qint64 position() const { return m_view->m_model->lines().position(m_row); }
        QFont font() const { return m_view->font(); }
        const Item *operator->() const { return this; }

    private:
        const LineListView *m_view;
        int m_row;
    };
    Item item(int row) const { return Item(this, row); }
    QRect visualItemRect(const Item &item) const;

private:
    // The size of every row: the longest line, laid out as the delegate lays out a line.
    QSize rowSize(const ListLines &lines) const;

    LineListModel *m_model;
};

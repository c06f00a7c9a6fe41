#pragma once

#include <QLayout>
#include <QList>

// A row of controls that takes as many lines as its width needs, as the words of a sentence
// do. Where the whole row fits at its items' smallest widths it is one line, laid out as a
// box row lays it out (each item at its natural width, the stretching ones sharing what is
// left over); where it does not, it breaks before an item that would not fit, never between
// an item and the one kept with it (a caption and its field), and each line shares its own
// room the same way. One line is as tall as a box row may be, and its items take the row's
// whole height as a box row's do. The order of the items, and so the Tab order, stays as it
// was added.
class FlowRow : public QLayout {
public:
    explicit FlowRow(QWidget *parent = nullptr);
    ~FlowRow() override;

    // `keepWithPrevious`: on the same line as the item added before it.
    void addWidget(QWidget *widget, int stretch = 0, bool keepWithPrevious = false);
    void addStretch(int stretch = 1);
    void addSpacing(int size);
    // Between two lines; the layout's spacing otherwise.
    void setLineSpacing(int spacing) { m_lineSpacing = spacing; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    struct Entry {
        QLayoutItem *item;
        int stretch;
        bool glued; // kept on the line of the entry before it
    };
    // Lays the entries out in `rect` (only measuring unless `apply`); returns the height used.
    int arrange(const QRect &rect, bool apply) const;
    int gap() const;
    int lineGap() const;

    QList<Entry> m_entries;
    int m_lineSpacing = -1;
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = -1;
};

#include "ui/list/linelistview.h"

#include "ui/keys/listkeys.h"

#include <QStyle>
#include <QStyleOptionViewItem>

LineListView::LineListView(QWidget *parent) : QListView(parent), m_model(new LineListModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setFont(lineFont());
    QPalette lines = palette();
    lines.setColor(QPalette::Text, Qt::black);
    setPalette(lines);
    // Entered by key, the list starts from its first line (or the one already chosen).
    ListKeys::install(this);
}

QFont LineListView::lineFont() {
    QFont font(QStringLiteral("Courier New"), 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QSize LineListView::rowSize(const ListLines &lines) const {
    qsizetype longest = -1;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        if (longest < 0 || lines.length(row) > lines.length(longest))
            longest = row;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = longest >= 0 ? lines.line(longest) : QString();
    QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    // Never narrower than the glyphs themselves, whatever the style's layout rounds to.
    size.setWidth(qMax(size.width(), option.fontMetrics.horizontalAdvance(option.text) + 8));
    return size;
}

void LineListView::setLines(ListLines lines) {
    const QSize size = rowSize(lines);
    m_model->setLines(std::move(lines), size);
}

void LineListView::clear() {
    m_model->clear();
}

int LineListView::currentRow() const {
    return ListKeys::chosenRow(this);
}

void LineListView::setCurrentRow(int row) {
    // Away from the focus the line is only selected: a current line tells a reader it has it.
    if (row >= 0 && !hasFocus())
        ListKeys::showLine(this, row, false);
    else
        setCurrentIndex(m_model->index(row, 0));
}

void LineListView::scrollToRow(int row) {
    scrollTo(m_model->index(row, 0));
}

QRect LineListView::visualItemRect(const Item &item) const {
    return visualRect(m_model->index(item.row(), 0));
}

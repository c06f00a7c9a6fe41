#include "ui/keys/listkeys.h"

#include "ui/keys/buttonkeys.h"
#include "ui/reader/announcement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPersistentModelIndex>

namespace {

class ListKeysFilter : public QObject {
public:
    explicit ListKeysFilter(QAbstractItemView *view) : QObject(view), m_view(view) {
        view->installEventFilter(this);
        // The signal, not the viewport's event: it comes only for a line, never for the
        // empty space below the last one.
        connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
            if (m_choose && index.isValid())
                m_choose(index.row());
        });
    }

    void setChoose(std::function<void(int)> choose) { m_choose = std::move(choose); }

    // The line chosen from outside the list: selected now, current as the list is entered.
    void choose(const QModelIndex &line) {
        QItemSelectionModel *selection = m_view->selectionModel();
        if (!selection)
            return;
        if (m_view->hasFocus()) {
            m_view->setCurrentIndex(line);
            return;
        }
        m_left = line;
        if (selection->currentIndex().isValid())
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        selection->select(line, QItemSelectionModel::ClearAndSelect);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_view)
            return false;
        if (event->type() == QEvent::FocusIn) {
            comeBack();
            // A click puts its own line in place; on empty space it leaves none.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
                showCurrentLine();
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            // An editor opened on a line is still the list.
            const QWidget *focus = QApplication::focusWidget();
            if (!focus || !m_view->isAncestorOf(focus))
                leave();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!ButtonKeys::isReturn(key))
            return false;
        // Kept here in any case: the view would pass it on to the dialog, which presses its
        // default button.
        // Only a line that is chosen: one whose selection was taken off (Ctrl+Space) is not.
        const QModelIndex current = m_view->currentIndex();
        const QItemSelectionModel *selection = m_view->selectionModel();
        if (m_choose && current.isValid() && selection && selection->isSelected(current) &&
            !key->isAutoRepeat())
            m_choose(current.row());
        return true;
    }

private:
    // The focus gone, no line tells a reader it has it: the line stays selected, and is
    // remembered to be current again.
    void leave() {
        QItemSelectionModel *selection = m_view->selectionModel();
        if (!selection || !selection->currentIndex().isValid())
            return;
        m_left = selection->currentIndex();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    // The line chosen while the focus was away (the one selected, else the one left) is
    // current again.
    void comeBack() {
        QItemSelectionModel *selection = m_view->selectionModel();
        if (!selection || selection->currentIndex().isValid())
            return;
        QModelIndex line = selection->selectedIndexes().value(0);
        if (!line.isValid())
            line = m_left;
        if (line.isValid())
            selection->setCurrentIndex(line, QItemSelectionModel::NoUpdate);
    }

    void showCurrentLine() {
        QAbstractItemModel *model = m_view->model();
        QItemSelectionModel *selection = m_view->selectionModel();
        if (!model || !selection || model->rowCount(m_view->rootIndex()) == 0)
            return;
        const QModelIndex current = m_view->currentIndex();
        if (!current.isValid())
            m_view->setCurrentIndex(model->index(0, 0, m_view->rootIndex()));
        else if (!selection->isSelected(current))
            selection->select(current, QItemSelectionModel::ClearAndSelect);
    }

    QAbstractItemView *m_view;
    std::function<void(int)> m_choose;
    QPersistentModelIndex m_left;
};

ListKeysFilter *filterOf(QAbstractItemView *view) {
    for (QObject *child : view->children()) {
        if (auto *existing = dynamic_cast<ListKeysFilter *>(child))
            return existing;
    }
    return new ListKeysFilter(view);
}

// A line as a reader says it, with its place when the list gives one ("3 di 3").
QString spoken(const QModelIndex &line) {
    QString words = line.data(Qt::DisplayRole).toString().trimmed();
    const QString place = line.data(Qt::AccessibleDescriptionRole).toString();
    if (!place.isEmpty())
        words += (words.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + place;
    return words;
}

} // namespace

namespace ListKeys {

void install(QAbstractItemView *view) {
    filterOf(view);
}

void install(QAbstractItemView *view, std::function<void(int row)> choose) {
    filterOf(view)->setChoose(std::move(choose));
}

int chosenRow(const QAbstractItemView *view) {
    const QItemSelectionModel *selection = view->selectionModel();
    if (!selection)
        return -1;
    if (selection->currentIndex().isValid())
        return selection->currentIndex().row();
    return view->hasFocus() ? -1 : selection->selectedIndexes().value(0).row();
}

void showLine(QAbstractItemView *view, int row, bool found) {
    const QAbstractItemModel *model = view->model();
    const QModelIndex line = model ? model->index(row, 0, view->rootIndex()) : QModelIndex();
    if (!line.isValid())
        return;
    // In a list with the focus, a line made current tells itself, as a move by the arrows
    // does: a notice as well said it twice. One that is already current tells nothing.
    const bool toldByFocus = view->hasFocus() && view->currentIndex() != line;
    filterOf(view)->choose(line);
    view->scrollTo(line);
    if (found && !toldByFocus)
        Announcement::say(view, spoken(line));
}

} // namespace ListKeys

#include "ui/listkeys.h"

#include "ui/buttonkeys.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_view)
            return false;
        if (event->type() == QEvent::FocusIn) {
            // A click puts its own line in place; on empty space it leaves none.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
                showCurrentLine();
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
};

ListKeysFilter *filterOf(QAbstractItemView *view) {
    for (QObject *child : view->children()) {
        if (auto *existing = dynamic_cast<ListKeysFilter *>(child))
            return existing;
    }
    return new ListKeysFilter(view);
}

} // namespace

namespace ListKeys {

void install(QAbstractItemView *view) {
    filterOf(view);
}

void install(QAbstractItemView *view, std::function<void(int row)> choose) {
    filterOf(view)->setChoose(std::move(choose));
}

} // namespace ListKeys

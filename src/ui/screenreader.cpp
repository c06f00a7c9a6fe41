#include "ui/screenreader.h"

#include "ui/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>

namespace {

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}

    QAccessible::Role role() const override {
        const auto *frame = static_cast<const QFrame *>(widget());
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return QAccessible::Separator;
        return frame->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
    }
};

// The control whose focus has been told; its cursor may be told from then on.
QPointer<QObject> &focusTold() {
    static QPointer<QObject> told;
    return told;
}

std::function<void(QAccessibleEvent *)> &reader() {
    static std::function<void(QAccessibleEvent *)> tell;
    return tell;
}

// The platform's bridge listens only while no handler is installed.
void tellBridge(QAccessibleEvent *event);

void tellInOrder(QAccessibleEvent *event) {
    const QAccessible::Event type = event->type();
    QObject *object = event->object();
    if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) && object &&
        object == QApplication::focusWidget() && focusTold() != object)
        return;
    reader()(event);
    if (type == QAccessible::Focus && object && event->child() < 0) {
        focusTold() = object;
        if (auto *edit = qobject_cast<QLineEdit *>(object)) {
            QAccessibleTextCursorEvent cursor(edit, edit->cursorPosition());
            reader()(&cursor);
        }
    }
}

void tellBridge(QAccessibleEvent *event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellInOrder);
}

} // namespace

namespace ScreenReader {

void install(std::function<void(QAccessibleEvent *)> tell) {
    installAccessibleInterface<QFrame, FrameAccessible>();
    reader() = tell ? std::move(tell) : tellBridge;
    QAccessible::installUpdateHandler(tellInOrder);
}

} // namespace ScreenReader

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

void tellInOrder(QAccessibleEvent *event) {
    const QAccessible::Event type = event->type();
    QObject *object = event->object();
    if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) && object &&
        object == QApplication::focusWidget() && focusTold() != object)
        return;
    // Handed on to the platform's bridge, which listens only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    if (type == QAccessible::Focus && object && event->child() < 0) {
        focusTold() = object;
        if (auto *edit = qobject_cast<QLineEdit *>(object)) {
            QAccessibleTextCursorEvent cursor(edit, edit->cursorPosition());
            QAccessible::updateAccessibility(&cursor);
        }
    }
    QAccessible::installUpdateHandler(tellInOrder);
}

} // namespace

namespace ScreenReader {

void install() {
    installAccessibleInterface<QFrame, FrameAccessible>();
    QAccessible::installUpdateHandler(tellInOrder);
}

} // namespace ScreenReader

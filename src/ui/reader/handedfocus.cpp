#include "ui/reader/handedfocus.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

class HandsOnFocus : public QAccessibleWidget {
public:
    HandsOnFocus(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (QApplication::focusWidget() != widget())
            s.focused = false;
        return s;
    }
};

// The surface a scrolled area (a list, a text, the preview's picture) shows its content on,
// which hands the keyboard to its area. Known by its area: the toolkit names the surface it
// makes itself, but not one an area is given, as every picture of a scene is.
bool isViewport(QObject *object) {
    auto *surface = qobject_cast<QWidget *>(object);
    auto *area = surface ? qobject_cast<QAbstractScrollArea *>(surface->parentWidget()) : nullptr;
    return area && area->viewport() == surface;
}

QAccessibleInterface *handsOn(const QString &className, QObject *object) {
    if (className == QLatin1String("QWidget") && isViewport(object))
        return new HandsOnFocus(static_cast<QWidget *>(object), QAccessible::Client);
    // A row of buttons hands the keyboard to its first button; a grouping, as the toolkit has it.
    if (className == QLatin1String("QDialogButtonBox") && object && object->isWidgetType())
        return new HandsOnFocus(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

namespace HandedFocus {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(handsOn);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace HandedFocus

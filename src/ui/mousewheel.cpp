#include "ui/mousewheel.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

bool changesByTheWheel(const QWidget *w) {
    // A scroll bar is what the wheel moves a page by: it scrolls, focused or not.
    if (qobject_cast<const QScrollBar *>(w))
        return false;
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QCalendarWidget *>(w);
}

bool hasTheFocus(const QWidget *control) {
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// The wheel handed to the areas around `control`, the nearest first, as the toolkit hands it
// on from a widget that does not take it: the first that scrolls by it keeps it.
void scrollAround(QWidget *control, const QWheelEvent *wheel) {
    const QPointF global = wheel->globalPosition();
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(up)) {
            QWidget *viewport = area->viewport();
            QWheelEvent handed(viewport->mapFromGlobal(global), global, wheel->pixelDelta(),
                               wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                               wheel->inverted(), wheel->source());
            handed.setTimestamp(wheel->timestamp());
            QCoreApplication::sendEvent(viewport, &handed);
            if (handed.isAccepted())
                return;
        }
        if (up->isWindow())
            return;
    }
}

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (type == QEvent::Polish) {
            // The toolkit gives such a control the focus at the wheel's first notch, before
            // anything else sees the wheel; from then on the wheel would change it. A click and
            // the keys still give it.
            if (w->focusPolicy() == Qt::WheelFocus && changesByTheWheel(w))
                w->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        QWidget *control = MouseWheel::valueControl(w);
        if (!control || hasTheFocus(control))
            return false;
        scrollAround(control, static_cast<QWheelEvent *>(event));
        return true;
    }
};

} // namespace

namespace MouseWheel {

void install() {
    static WheelGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new WheelGuard(qApp);
    qApp->installEventFilter(guard);
}

QWidget *valueControl(QWidget *w) {
    // A control's parts lie within its window; a drop-down's open list is a window of its own,
    // and the wheel scrolls it.
    for (QWidget *up = w; up; up = up->parentWidget()) {
        if (changesByTheWheel(up))
            return up;
        if (up->isWindow())
            return nullptr;
    }
    return nullptr;
}

} // namespace MouseWheel

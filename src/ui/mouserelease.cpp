/*
 * Runs an action at once if no mouse button is down, otherwise after the last button's release and
 * the click it makes. A waiting object, child of the context, holds the action: a newer request
 * replaces one still waiting, and destroying the context drops it.
 */
#include "ui/mouserelease.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace {

// Watches the whole program for the last button's release, and then no longer.
class ReleaseWait : public QObject {
public:
    ReleaseWait(QObject *context, std::function<void()> act) : QObject(context), m_act(std::move(act)) {
        qApp->installEventFilter(this);
    }

    bool waiting() const { return !m_released; }
    void setAct(std::function<void()> act) { m_act = std::move(act); }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // With two buttons held, the first release still leaves one down, so the wait goes on
        // until the second.
        if (!m_released && event->type() == QEvent::MouseButtonRelease &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            m_released = true;
            qApp->removeEventFilter(this);
            // After the click, which the release's own delivery makes.
            QTimer::singleShot(0, this, [this] {
                m_act();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_act;
    bool m_released = false;
};

} // namespace

namespace MouseRelease {

void afterClick(QObject *context, std::function<void()> act) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        act();
        return;
    }
    for (ReleaseWait *wait : context->findChildren<ReleaseWait *>(Qt::FindDirectChildrenOnly)) {
        // A wait whose release has come is passed over, as its own action is already queued.
        if (wait->waiting()) {
            wait->setAct(std::move(act));
            return;
        }
    }
    new ReleaseWait(context, std::move(act));
}

} // namespace MouseRelease

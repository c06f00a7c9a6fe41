#include "ui/modalguard.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>

namespace {

// Watches every object a guard holds. Only the close and the deferred destruction of a held
// object are stopped; every other event goes on as ever.
class Keeper final : public QObject {
public:
    struct Hold {
        int guards = 0;
        bool destroyAsked = false;
        QMetaObject::Connection gone;
    };

    void hold(QObject *object) {
        Hold &h = m_holds[object];
        if (h.guards++ > 0)
            return;
        object->installEventFilter(this);
        // Destroyed outright (not through the event loop): nothing is left to release.
        h.gone = connect(object, &QObject::destroyed, this, [this, object] { m_holds.remove(object); });
    }

    void release(QObject *object) {
        const auto it = m_holds.find(object);
        if (it == m_holds.end() || --it->guards > 0)
            return;
        const bool destroy = it->destroyAsked;
        disconnect(it->gone);
        m_holds.erase(it);
        object->removeEventFilter(this);
        if (destroy)
            destroyLater(object);
    }

    bool holds(const QObject *object) const { return m_holds.contains(const_cast<QObject *>(object)); }

    // Asked to be destroyed while a child ran: now the event loop destroys it, once the code
    // that ran the child has returned, as it would have then. The object's own deferred
    // deletion cannot be asked for a second time (the toolkit drops the request while other
    // events wait for the object), so a stand-in's is, which destroys the object in its turn.
    void destroyLater(QObject *object) {
        auto *standIn = new QObject;
        connect(standIn, &QObject::destroyed, this, [this, target = QPointer<QObject>(object)] {
            if (!target)
                return;
            // Under another child by now: after that one, then.
            if (const auto it = m_holds.find(target.data()); it != m_holds.end())
                it->destroyAsked = true;
            else
                delete target.data();
        });
        standIn->deleteLater();
    }

    int running = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Close:
            if (holds(watched)) {
                event->ignore();
                ModalGuard::bringForward();
                return true;
            }
            break;
        case QEvent::DeferredDelete:
            if (const auto it = m_holds.find(watched); it != m_holds.end()) {
                it->destroyAsked = true;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QHash<QObject *, Hold> m_holds;
};

Keeper &keeper() {
    static Keeper instance;
    return instance;
}

} // namespace

ModalGuard::ModalGuard(QWidget *parent) {
    Keeper &k = keeper();
    ++k.running;
    for (QWidget *w = parent; w; w = w->parentWidget()) {
        k.hold(w);
        m_held.append(w);
    }
}

ModalGuard::~ModalGuard() {
    Keeper &k = keeper();
    for (const QPointer<QObject> &held : std::as_const(m_held)) {
        if (held)
            k.release(held);
    }
    --k.running;
}

bool ModalGuard::runsOver(const QWidget *widget) {
    return widget && keeper().holds(widget);
}

bool ModalGuard::anyRunning() {
    return keeper().running > 0;
}

void ModalGuard::bringForward() {
    if (QWidget *child = QApplication::activeModalWidget()) {
        child->raise();
        child->activateWindow();
    }
}

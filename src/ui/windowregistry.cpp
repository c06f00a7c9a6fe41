#include "ui/windowregistry.h"

#include <QBackingStore>
#include <QEvent>

namespace {
// A hidden window keeps nothing to draw: shrinking its backing store frees the window-sized
// image (the platform's shared-memory buffer); the next showing sizes it back and repaints.
class DrawingBufferRelease : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->backingStore())
                w->backingStore()->resize(QSize(1, 1));
        }
        return false;
    }
};
} // namespace

WindowRegistry::~WindowRegistry() {
    // Destroy in reverse creation order; windows may look up earlier ones while closing,
    // and nothing new is made then.
    m_closing = true;
    for (qsizetype i = m_order.size() - 1; i >= 0; --i)
        delete m_order[i].data();
}

void WindowRegistry::add(const QString &name, QWidget *window) {
    Q_ASSERT(!m_byName.contains(name));
    window->setObjectName(name);
    window->installEventFilter(new DrawingBufferRelease(window));
    m_order.append(window);
    m_byName.insert(name, window);
}

QWidget *WindowRegistry::window(const QString &name) {
    // A name made once is never made again, even if its window has gone.
    if (const auto it = m_byName.constFind(name); it != m_byName.constEnd())
        return it->data();
    if (!m_maker || m_closing || m_making.contains(name))
        return nullptr;
    m_making.insert(name);
    QWidget *made = m_maker(name);
    m_making.remove(name);
    if (made)
        add(name, made);
    return made;
}

QStringList WindowRegistry::names() const {
    QStringList out;
    for (const auto &w : m_order) {
        if (w)
            out << w->objectName();
    }
    return out;
}

void WindowRegistry::showInstead(QWidget *from, const QString &target) {
    if (QWidget *w = window(target)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
    if (from)
        from->hide();
}

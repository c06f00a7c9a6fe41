#include "ui/windowregistry.h"

#include "ui/modalguard.h"

#include <QBackingStore>
#include <QEvent>
#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// After a window is destroyed: the pictures drawn for icons and styled controls are cached
// for the whole program (up to 10 MiB), and the heap keeps freed pages for later use unless
// asked to give back those left wholly free. Whatever window comes next draws its own again.
void giveBackFreedMemory() {
    QPixmapCache::clear();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// What a window's hiding (by the program, not the desktop's minimising) gives back: a kept
// window its drawing buffer (shrinking the backing store frees the window-sized image, the
// platform's shared-memory buffer; the next showing sizes it back and repaints), a window
// living for one showing the whole window.
class HidingWatch : public QObject {
public:
    HidingWatch(QWidget *window, std::function<void(QWidget *)> release)
        : QObject(window), m_release(std::move(release)) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            auto *w = static_cast<QWidget *>(watched);
            if (!w->isWindow())
                return false;
            if (m_release)
                m_release(w);
            else if (w->backingStore())
                w->backingStore()->resize(QSize(1, 1));
        }
        return false;
    }

private:
    std::function<void(QWidget *)> m_release;
};
} // namespace

WindowRegistry::WindowRegistry() : m_giveBack(giveBackFreedMemory) {}

WindowRegistry::~WindowRegistry() {
    // Destroy in reverse creation order; windows may look up earlier ones while closing,
    // and nothing new is made then.
    m_closing = true;
    for (qsizetype i = m_order.size() - 1; i >= 0; --i)
        delete m_order[i].data();
    for (const QPointer<QWidget> &w : std::as_const(m_released))
        delete w.data();
}

void WindowRegistry::add(const QString &name, QWidget *window, Life life) {
    Q_ASSERT(!existing(name));
    window->setObjectName(name);
    std::function<void(QWidget *)> release;
    if (life == Life::PerShowing)
        release = [this](QWidget *w) { this->release(w); };
    window->installEventFilter(new HidingWatch(window, std::move(release)));
    m_order.removeAll(nullptr);
    m_order.append(window);
    m_byName.insert(name, window);
}

QWidget *WindowRegistry::window(const QString &name) {
    if (QWidget *found = existing(name))
        return found;
    if (!m_maker || m_closing || m_making.contains(name))
        return nullptr;
    m_making.insert(name);
    const Made made = m_maker(name);
    m_making.remove(name);
    if (made.window)
        add(name, made.window, made.life);
    return made.window;
}

void WindowRegistry::release(QWidget *window) {
    if (m_closing)
        return;
    // Gone from the names at once: whoever asks next gets a new window, never this one,
    // which the event loop destroys once the code that hid it has returned.
    for (auto it = m_byName.begin(); it != m_byName.end(); ++it) {
        if (it->data() == window) {
            m_byName.erase(it);
            break;
        }
    }
    m_order.removeAll(window);
    m_released.removeAll(nullptr);
    m_released.append(window);
    giveBackWhenDestroyed(window);
    window->deleteLater();
}

void WindowRegistry::giveBackWhenDestroyed(QWidget *window) {
    QObject::connect(window, &QObject::destroyed, &m_giveBackTurn, [this] { giveBackSoon(); });
}

void WindowRegistry::giveBackSoon() {
    if (m_closing || m_giveBackDue)
        return;
    // Part of a window is freed only after it reports its destruction: the memory is given
    // back one turn of the event loop later.
    m_giveBackDue = true;
    QMetaObject::invokeMethod(
        &m_giveBackTurn,
        [this] {
            m_giveBackDue = false;
            if (m_giveBack)
                m_giveBack();
        },
        Qt::QueuedConnection);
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
    // A window under a running modal child stays where it is: hidden, a window living for
    // one showing would be destroyed with the child still running over it.
    if (from && ModalGuard::runsOver(from)) {
        ModalGuard::bringForward();
        return;
    }
    if (QWidget *w = window(target)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
    if (from)
        from->hide();
}

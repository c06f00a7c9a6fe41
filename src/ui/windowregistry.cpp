#include "ui/windowregistry.h"

WindowRegistry::~WindowRegistry() {
    // Destroy in reverse creation order; windows may look up earlier ones while closing.
    for (qsizetype i = m_order.size() - 1; i >= 0; --i)
        delete m_order[i].data();
}

void WindowRegistry::add(const QString &name, QWidget *window) {
    Q_ASSERT(!m_byName.contains(name));
    window->setObjectName(name);
    m_order.append(window);
    m_byName.insert(name, window);
}

QWidget *WindowRegistry::window(const QString &name) const {
    return m_byName.value(name).data();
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

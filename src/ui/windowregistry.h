#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The application-wide windows, created once at start-up in a fixed order and found by
// their instance name ("frmAvvio", "frmLocatori", ...). Only main and menu windows are
// shown through these instances; secondary windows are created fresh for every use.
class WindowRegistry {
public:
    ~WindowRegistry();

    // Takes ownership; the window's objectName becomes `name`. A window gives back its
    // drawing buffer whenever it is hidden (a full screen is 8 MiB at 1920x1080); showing
    // it again paints it afresh.
    void add(const QString &name, QWidget *window);

    // While the windows are still being built after start-up, a look-up of one not yet
    // built first finishes the building (see Startup::WindowBuilder).
    void setCompletion(std::function<void()> finish) { m_finish = std::move(finish); }

    QWidget *window(const QString &name) const;
    template <typename T> T *window(const QString &name) const { return qobject_cast<T *>(window(name)); }

    QStringList names() const;

    // One working window at a time: show the target first, then hide the opener.
    void showInstead(QWidget *from, const QString &target);

private:
    QList<QPointer<QWidget>> m_order;
    QHash<QString, QPointer<QWidget>> m_byName;
    std::function<void()> m_finish;
};

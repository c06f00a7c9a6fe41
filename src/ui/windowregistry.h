#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The application-wide windows, created once at start-up in a fixed order and found by
// their instance name ("frmAvvio", "frmLocatori", ...). Only main and menu windows are
// shown through these instances; secondary windows are created fresh for every use.
class WindowRegistry {
public:
    ~WindowRegistry();

    // Takes ownership; the window's objectName becomes `name`.
    void add(const QString &name, QWidget *window);

    QWidget *window(const QString &name) const;
    template <typename T> T *window(const QString &name) const { return qobject_cast<T *>(window(name)); }

    QStringList names() const;

    // One working window at a time: show the target first, then hide the opener.
    void showInstead(QWidget *from, const QString &target);

private:
    QList<QPointer<QWidget>> m_order;
    QHash<QString, QPointer<QWidget>> m_byName;
};

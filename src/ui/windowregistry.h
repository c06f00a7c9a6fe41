#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

// The application-wide windows, found by their instance name ("frmAvvio", "frmLocatori", ...).
// Each is made the first time anybody asks for it (by the maker the program sets, its window
// catalog) and then lives on, hidden or shown, keeping its state until the program ends.
// Only main and menu windows are shown through these instances; secondary windows are
// created fresh for every use.
class WindowRegistry {
public:
    using Maker = std::function<QWidget *(const QString &name)>;

    ~WindowRegistry();

    // Takes ownership; the window's objectName becomes `name`. A window gives back its
    // drawing buffer whenever it is hidden (a full screen is 8 MiB at 1920x1080); showing
    // it again paints it afresh.
    void add(const QString &name, QWidget *window);

    // How a window not made yet comes into being; it returns nullptr for a name it does not
    // know. Without a maker only the windows added are found.
    void setMaker(Maker make) { m_maker = std::move(make); }

    // The window, made now if this is the first time it is asked for. A window whose making
    // asks for itself again (directly or through another window) finds it missing.
    QWidget *window(const QString &name);
    template <typename T> T *window(const QString &name) { return qobject_cast<T *>(window(name)); }
    // The window only if it has been made already.
    QWidget *existing(const QString &name) const { return m_byName.value(name).data(); }

    // The windows made so far, in the order they were made.
    QStringList names() const;

    // One working window at a time: show the target first, then hide the opener.
    void showInstead(QWidget *from, const QString &target);

private:
    QList<QPointer<QWidget>> m_order;
    QHash<QString, QPointer<QWidget>> m_byName;
    Maker m_maker;
    QSet<QString> m_making;
    bool m_closing = false;
};

#pragma once

#include "ui/appcontext.h"
#include "ui/windowregistry.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

// How the application-wide windows come into being. Each subsystem adds a maker for every
// main or menu window it owns; a window is made from it when it is opened. Most windows
// start every showing afresh, so each lives for one showing: destroyed when closed, made
// again at the next opening. The few whose state carries over to the next showing are
// named kept, and then live for the whole run.
class WindowCatalog {
public:
    using Maker = std::function<QWidget *(AppContext &)>;
    using Life = WindowRegistry::Life;

    void add(const QString &instanceName, Maker maker) { m_makers.insert(instanceName, std::move(maker)); }
    // Its window keeps its state between showings.
    void keep(const QString &instanceName) { m_kept.insert(instanceName); }
    bool contains(const QString &instanceName) const { return m_makers.contains(instanceName); }
    Life life(const QString &instanceName) const {
        return m_kept.contains(instanceName) ? Life::Kept : Life::PerShowing;
    }
    QWidget *make(const QString &instanceName, AppContext &context) const {
        const auto it = m_makers.constFind(instanceName);
        return it == m_makers.constEnd() ? nullptr : (*it)(context);
    }
    QStringList names() const { return m_makers.keys(); }

private:
    QHash<QString, Maker> m_makers;
    QSet<QString> m_kept;
};

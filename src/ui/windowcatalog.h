#pragma once

#include "ui/appcontext.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

// How the application-wide windows come into being. Each subsystem adds a maker for every
// main or menu window it owns; each window is made from it the first time it is opened.
class WindowCatalog {
public:
    using Maker = std::function<QWidget *(AppContext &)>;

    void add(const QString &instanceName, Maker maker) { m_makers.insert(instanceName, std::move(maker)); }
    bool contains(const QString &instanceName) const { return m_makers.contains(instanceName); }
    QWidget *make(const QString &instanceName, AppContext &context) const {
        const auto it = m_makers.constFind(instanceName);
        return it == m_makers.constEnd() ? nullptr : (*it)(context);
    }
    QStringList names() const { return m_makers.keys(); }

private:
    QHash<QString, Maker> m_makers;
};

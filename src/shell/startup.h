#pragma once

#include "ui/appcontext.h"
#include "ui/windowcatalog.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;
class WindowRegistry;

// Start-up: the login window is made and shown first, the start window while the login
// waits for the password; every other window of the program is made when it is opened or
// looked up, and never before.
namespace Startup {

// Makes the catalogued windows into the context's registry, each on a look-up that finds
// it missing (the first, or the first since a window living for one showing was closed),
// hidden, with the life its catalog gives it, and only that window with whatever its own
// making asks for. A window nobody opens costs nothing. (Secondary windows are not
// catalogued; a look-up of one finds nothing.) Stops making when destroyed.
class WindowBuilder : public QObject {
    Q_OBJECT
public:
    WindowBuilder(AppContext &context, const WindowCatalog &catalog, QObject *parent = nullptr);
    ~WindowBuilder() override;

    // The login window, or nullptr when it is not catalogued.
    QWidget *buildLogin();
    // Makes the start window, hidden, laid out and with its pictures drawn, once `login` has
    // painted for the first time, on the event loop while the login waits for the password;
    // the password's Return then only shows it. Nothing else is made ahead of its opening:
    // every user who gets in sees the start window first.
    void buildStartAfterFirstPaint(QWidget *login);
    // Makes every catalogued window not made yet, now, in creation order.
    void buildAll();

signals:
    // Each window as it is made, before it is found by its name.
    void built(const QString &name, QWidget *window);

private:
    AppContext &m_context;
    const WindowCatalog &m_catalog;
};

// Instance names of every window of the program, in creation order.
const QStringList &creationOrder();

// Makes every catalogued window at once, in creation order. Returns the login window, or
// nullptr when it is not catalogued.
QWidget *createApplicationWindows(AppContext &context, const WindowCatalog &catalog);

// Calls `end` when the login window's "Esci", the start window's exit icon or closing
// the start window asks the program to end (for the windows made already), unless a modal
// child runs then.
void connectProgramEnd(const WindowRegistry &windows, const std::function<void()> &end);
// The same for windows not made yet: each is connected as it is made.
void connectProgramEnd(WindowBuilder &builder, const std::function<void()> &end);

} // namespace Startup

using Startup::createApplicationWindows;

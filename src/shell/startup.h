#pragma once

#include "ui/appcontext.h"
#include "ui/windowcatalog.h"

#include <QStringList>

#include <functional>

class QWidget;
class WindowRegistry;

// Start-up: the program's windows come into being in one fixed order, the login window
// first; it is the main window and the only one shown when the event loop starts.
namespace Startup {

// Instance names of every window of the program, in creation order.
const QStringList &creationOrder();

// Creates, in creation order, every catalogued window into the context's registry,
// all hidden. Secondary windows are not catalogued (callers create them on demand) and
// are skipped. A catalogued name missing from the order comes last, so nothing is lost.
// Returns the login window, or nullptr when it is not catalogued.
QWidget *createApplicationWindows(AppContext &context, const WindowCatalog &catalog);

// Calls `end` when the login window's "Esci", the start window's exit icon or closing
// the start window asks the program to end.
void connectProgramEnd(const WindowRegistry &windows, const std::function<void()> &end);

} // namespace Startup

using Startup::createApplicationWindows;

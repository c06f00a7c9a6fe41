#pragma once

#include "ui/appcontext.h"
#include "ui/windowcatalog.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;
class WindowRegistry;

// Start-up: the program's windows come into being in one fixed order, the login window
// first; it is the main window and the only one shown when the event loop starts.
namespace Startup {

// Builds the catalogued windows into the context's registry, in creation order, all
// hidden. The login window comes first and can be shown at once; the others follow one
// per pass of the event loop while the user types, so the login is painted without
// waiting for them. A look-up of a window not yet built finishes the building first, so
// nobody ever finds one missing. (Secondary windows are not catalogued and are skipped;
// a catalogued name missing from the order comes last, so nothing is lost.)
class WindowBuilder : public QObject {
    Q_OBJECT
public:
    WindowBuilder(AppContext &context, const WindowCatalog &catalog, QObject *parent = nullptr);
    ~WindowBuilder() override;

    // Builds up to the login window; returns it, or nullptr (having built everything)
    // when it is not catalogued.
    QWidget *buildLogin();
    // Builds the rest one window per pass of the event loop, starting once `first` has been
    // painted.
    void buildWhileIdle(QWidget *first);
    // Builds whatever is left, now.
    void buildAll();
    bool isFinished() const { return m_next >= m_names.size(); }

signals:
    void built(const QString &name, QWidget *window);
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildNext();

    AppContext &m_context;
    const WindowCatalog &m_catalog;
    QStringList m_names;
    qsizetype m_next = 0;
    bool m_building = false;
    QTimer m_idle;
};

// Instance names of every window of the program, in creation order.
const QStringList &creationOrder();

// Builds every catalogued window at once (as WindowBuilder, without waiting).
// Returns the login window, or nullptr when it is not catalogued.
QWidget *createApplicationWindows(AppContext &context, const WindowCatalog &catalog);

// Calls `end` when the login window's "Esci", the start window's exit icon or closing
// the start window asks the program to end.
void connectProgramEnd(const WindowRegistry &windows, const std::function<void()> &end);
// The same for windows still being built: each is connected as it is built.
void connectProgramEnd(WindowBuilder &builder, const std::function<void()> &end);

} // namespace Startup

using Startup::createApplicationWindows;

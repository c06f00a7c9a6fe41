/*
 * Gives the application-wide windows their way of closing: the next window is shown through the
 * registry first, then the close event is accepted, which hides this one. A plain work window may
 * refuse through mayClose and goes back to the start window, while a menu looks for its hidden
 * label's key among its choices to find the target. A choice, Esc and the close box all end in
 * closeEvent.
 */
#include "ui/workwindow.h"

#include "common/text.h"
#include "ui/screenfit.h"
#include "ui/windowregistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {
const QString kStartWindow = QStringLiteral("frmAvvio");
}

void setOpensMaximised(QWidget *window) {
    // expandedTo takes the larger value of each dimension: 1366x700 available with a minimum of
    // 1400x600 gives 1400x700.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->resize(screen->availableGeometry().size().expandedTo(window->minimumSize()));
    window->setWindowState(Qt::WindowMaximized);
    window->setProperty(ScreenFit::kOpensMaximised, true);
}

WorkWindow::WorkWindow(AppContext &context, const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Window), m_context(context) {
    setWindowTitle(title);
}

void WorkWindow::closeEvent(QCloseEvent *event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    closingWork();
    // The opener is null because accepting the event hides this window; the registry has only to
    // show the target.
    m_context.windows.showInstead(nullptr, kStartWindow);
    event->accept(); // closing hides the window; the instance lives on
}

MenuWindow::MenuWindow(AppContext &context, const QString &title, QList<Choice> choices, bool resetOnShow,
                       QWidget *parent)
    : WorkWindow(context, title, parent), m_choices(std::move(choices)), m_resetOnShow(resetOnShow),
      m_memory(new QLabel(QStringLiteral("avvio"), this)) {
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();
}

void MenuWindow::choose(const QString &key) {
    m_memory->setText(key);
    close();
}

void MenuWindow::showEvent(QShowEvent *event) {
    if (m_resetOnShow)
        m_memory->setText(QStringLiteral("avvio"));
    WorkWindow::showEvent(event);
}

// Does not call the base class, so mayClose and closingWork play no part in a menu. A key that
// matches no choice leads to the start window.
void MenuWindow::closeEvent(QCloseEvent *event) {
    const QString key = Text::trim(m_memory->text());
    QString target = kStartWindow;
    for (const Choice &c : m_choices) {
        if (c.key == key) {
            target = c.window;
            break;
        }
    }
    m_context.windows.showInstead(nullptr, target);
    event->accept();
}

void MenuWindow::keyPressEvent(QKeyEvent *event) {
    // Only a key no control took: the F6 ring's Esc goes back to the field first.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        close();
        return;
    }
    WorkWindow::keyPressEvent(event);
}

#include "support/programwalk.h"

#include "support/waitlimit.h"
#include "ui/checks/checkdialog.h"
#include "ui/report/previewwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWindow>

ProgramWalk::ProgramWalk(TestContext &t) : m_t(t) {
    t.shared.forward = &m_shared;
    t.printing.acceptPrint = false;
    t.dialogs.look = [this](QDialog &dialog) {
        ++m_dialogsOpen;
        lookAtDialog(dialog);
        --m_dialogsOpen;
    };
}

ProgramWalk::~ProgramWalk() {
    m_t.dialogs.look = nullptr;
    m_t.printing.look = nullptr;
    m_t.messages.look = nullptr;
    m_t.shared.forward = nullptr;
}

void ProgramWalk::meetPreviewsAndBoxes() {
    m_t.printing.look = [this](PreviewWindow &preview) { m_t.dialogs.look(preview); };
    m_t.messages.look = [this](QMessageBox &box) { m_t.dialogs.look(box); };
}

void ProgramWalk::walkProgram() {
    m_catalog = programCatalog();
    m_builder = std::make_unique<Startup::WindowBuilder>(m_t.context, m_catalog);
    m_builder->buildAll();
    for (const QString &name : Startup::creationOrder()) {
        // Looked up afresh: a press in an earlier window may have closed this one.
        if (QWidget *window = m_t.windows.window(name))
            visit(window, name);
    }
    TfrmIban iban(m_t.context);
    visit(&iban, QStringLiteral("frmIban"));
    TfrmCarta card(m_t.context);
    visit(&card, QStringLiteral("frmCarta"));
}

void ProgramWalk::visit(QWidget *window, const QString &name) {
    if (ended())
        return;
    walked.insert(name);
    // A look that turns the event loop may see the window closed and destroyed.
    const QPointer<QWidget> guard(window);
    look(window, name);
    if (!guard || m_pressed.contains(name) || m_depth >= 3)
        return;
    m_pressed.insert(name);
    ++m_depth;
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        buttons.append(b);
    for (const QPointer<QAbstractButton> &b : buttons) {
        if (ended())
            break;
        // A button that has gone with an earlier press, or a part of the toolkit's own (a
        // calendar's month menu would wait for a choice).
        if (!b || b->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        // One waiting for data (the imminent due dates' export) opens its window too.
        const QString pressed = b->objectName();
        const bool enabled = b->isEnabled();
        b->setEnabled(true);
        b->click();
        if (b)
            b->setEnabled(enabled);
        if (guard)
            afterPress(guard, name, pressed);
    }
    --m_depth;
    if (guard)
        look(guard, name);
}

bool ProgramWalk::showAsTheProgramDoes(QWidget *window) {
    if (!window->isVisible() && m_shown.contains(window))
        return false;
    m_shown.insert(window);
    const QPointer<QWidget> guard(window);
    window->show();
    if (m_dialogsOpen == 0) {
        // The screen's answer to the showing (a maximised window's place and size).
        QElapsedTimer waited;
        waited.start();
        do {
            QApplication::processEvents();
        } while (guard && window->windowHandle() && !window->windowHandle()->isExposed() &&
                 waited.elapsed() < kWaitLimit);
    } else {
        // Under a running dialog no window may go: a window a press closed is destroyed
        // with the next turn of the event loop, and with it the dialog it owns. A dialog
        // is placed and sized as it is shown; its layouts are brought up to date alone.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    return guard && window->isVisible();
}

void ProgramWalk::afterPress(QWidget *window, const QString &name, const QString &) {
    look(window, name);
}

void ProgramWalk::lookAtDialog(QDialog &dialog) {
    dialog.show();
    visit(&dialog, nameOf(&dialog));
    dialog.close();
}

QString ProgramWalk::nameOf(QWidget *w) {
    QString name = w->objectName();
    if (name.isEmpty())
        name = w->property("className").toString();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name.startsWith(QStringLiteral("Tfrm")) ? name.mid(1) : name;
}

bool ProgramWalk::tabThrough(QWidget *window, const std::function<void(QWidget *, int)> &reached,
                             bool backwards) {
    const QPointer<QWidget> guard(window);
    // Given the keyboard at once: the event loop may not turn under a running dialog.
    QApplication::setActiveWindow(window);
    if (QApplication::activeWindow() != window)
        return false;
    QSet<QWidget *> met;
    for (int i = 0; i < 1000 && guard && window->isVisible(); ++i) {
        QWidget *from = QApplication::focusWidget();
        if (!from || from->window() != window)
            from = window;
        if (backwards)
            QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(from, Qt::Key_Tab);
        // A scrolled area brings the focus into view once its layouts are brought up to date.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget *now = QApplication::focusWidget();
        if (!guard || !now || now->window() != window || now == from || met.contains(now))
            break;
        met.insert(now);
        reached(now, int(met.size()));
    }
    return true;
}

#pragma once

#include <QList>
#include <QPointer>

class QObject;
class QWidget;

// Keeps the windows under a running modal child whole until it has ended. Every modal child
// (a message box, a prompt, a file or print dialog, a preview, a secondary window) runs on
// its caller's stack, owned by the window it opens over; an assistive tool can still press a
// button of that window, which the child blocks only for the pointer and the keys. While the
// child runs, the window it opens over, every window that one opens over in turn, and every
// widget between them refuse to close (the running child is brought forward instead), and
// their destruction waits for the event loop after the child has ended: destroyed under it,
// they would take the child, and the code waiting for its answer, with them.
//
// One guard lives around each modal child's run (the seams in qtseams.cpp hold one). A
// window's own accept or reject still ends it under its child: it is hidden, never
// destroyed, and its run returns once the child has ended.
class ModalGuard {
public:
    // `parent` is the widget the child opens over; nothing is held when it is null.
    explicit ModalGuard(QWidget *parent);
    ~ModalGuard();
    ModalGuard(const ModalGuard &) = delete;
    ModalGuard &operator=(const ModalGuard &) = delete;

    // Whether a modal child runs over `widget`, or over a widget inside it.
    static bool runsOver(const QWidget *widget);
    // Whether any modal child runs, over whatever window.
    static bool anyRunning();
    // Raises and activates the innermost running modal child, so that the user (and a
    // screen reader) is back where the answer is awaited.
    static void bringForward();

private:
    QList<QPointer<QObject>> m_held;
};

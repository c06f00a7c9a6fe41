#pragma once

// The accessibility client the window benchmarks simulate: every accessibility event is
// read as a screen reader reads it (the interface it names, and that interface's name).
// With QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on an X display with an AT-SPI bus, Qt's own
// AT-SPI bridge is the client instead, and nothing is installed.
#include <QAccessible>

namespace BenchClient {

inline qint64 g_read = 0; // characters read, so that nothing is optimised away

inline void readEvent(QAccessibleEvent *event) {
    if (QAccessibleInterface *target = event->accessibleInterface())
        g_read += target->text(QAccessible::Name).size();
}

inline void install() {
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QAccessible::installUpdateHandler(readEvent);
}

} // namespace BenchClient

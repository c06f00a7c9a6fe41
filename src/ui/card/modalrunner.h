#pragma once

#include <QDialog>

#include <functional>

// How a window shows the secondary windows it creates. The program runs them modally;
// a test passes a function that looks at (or drives) the window and returns, so no
// test ever waits on a modal window.
using ModalRunner = std::function<void(QDialog &)>;

inline void execModal(QDialog &dialog) {
    dialog.exec();
}

#pragma once

#include <functional>

class QObject;

// A mouse button's press moves the keyboard before its click is made: what follows the
// keyboard (a view scrolled to it, a day said) waits for the release, or it acts on a click
// not yet made. Moved at the press, a view left the pointer, and the release, off the control
// pressed; said at the press, a day was said and then the day the click moved to.
namespace MouseRelease {

// Runs `act` once no mouse button is down and the release of the last has been handled, so
// after the click it made; at once where none is down. A `context` waiting already waits once,
// for the last `act` it was given; its end ends the wait.
void afterClick(QObject *context, std::function<void()> act);

} // namespace MouseRelease

#pragma once

// Return, or Enter on the keypad, on a focused button presses that very button, as Space does,
// in every window: a push button, a toolbar's picture button, a tile, a link, a menu entry.
// The toolkit gives Return to a dialog, which presses its default button whichever has the
// focus ("Chiudi" focused, Return searched), and to nothing at all in a plain window, where a
// focused button answered Space alone. Check boxes and radio buttons keep the toolkit's ways:
// they are fields of a form, and a form's Return chain moves on from them.
// Installed once, right after the application object is made.
class QKeyEvent;

namespace ButtonKeys {

void install();

// Return, or Enter on the keypad, without other modifiers: the key that presses, or chooses.
bool isReturn(const QKeyEvent *key);

} // namespace ButtonKeys

#pragma once

#include <QList>
#include <QString>

// Return, or Enter on the keypad, on a focused button presses that very button, as Space does,
// in every window: a push button, a toolbar's picture button, a tile, a link, a menu entry.
// The toolkit gives Return to a dialog, which presses its default button whichever has the
// focus ("Chiudi" focused, Return searched), and to nothing at all in a plain window, where a
// focused button answered Space alone. Check boxes and radio buttons are fields of a form, and
// a form's Return chain moves on from them; in a dialog that holds some, Return on one presses
// the button that confirms what was ticked or chosen there (`confirming()`), where the toolkit
// pressed the dialog's first button ("Annulla" in a numbering dialog) and lost it.
// Installed once, right after the application object is made.
class QKeyEvent;

namespace ButtonKeys {

void install();

// Return, or Enter on the keypad, without other modifiers: the key that presses, or chooses.
bool isReturn(const QKeyEvent *key);

// A dialog holding a check box or a radio button, by its object name, with the object name of
// the button that Return on one of those presses.
struct Confirming {
    QString dialog;
    QString button;
};
// Every such dialog of the program; a dialog it does not name (the desktop's own) keeps the
// toolkit's ways.
const QList<Confirming> &confirming();

} // namespace ButtonKeys

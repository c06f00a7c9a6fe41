#pragma once

#include <functional>

class QAbstractItemView;

// How every list of the program is worked without a mouse, the same way in every window:
//  - a list that takes the focus by key with lines but no current line makes its first line
//    current and selected (a current line left unselected is selected again), so that what
//    a screen reader says on entering the list is a line, and Down goes on to the second;
//  - Return, or Enter on the keypad, on the current line does what a double click on it
//    does. With no line chosen (no current line, or its selection taken off by Ctrl+Space)
//    it does nothing, and it never reaches the window's other buttons (a dialog would press
//    its default one).
// A single click only moves the current line, as it always did.
namespace ListKeys {

// The focus rule alone, for a list whose lines are only read (a summary's).
void install(QAbstractItemView *view);
// Both rules: `choose` gets the row of the line double-clicked, or of the current line when
// Return is pressed. Installing again replaces the earlier `choose`.
void install(QAbstractItemView *view, std::function<void(int row)> choose);

} // namespace ListKeys

#pragma once

#include <functional>

class QAbstractItemView;

// How every list of the program is worked without a mouse, the same way in every window:
//  - a list that takes the focus by key with lines but no current line makes its first line
//    current and selected (a current line left unselected is selected again), so that what
//    a screen reader says on entering the list is a line, and Down goes on to the second;
//  - a line is current only while its list has the focus: a reader takes the current line for
//    the control with the focus, wherever the focus really is. The line chosen stays
//    selected when the focus leaves, and is current again when the list is entered;
//  - Return, or Enter on the keypad, on the current line does what a double click on it
//    does. With no line chosen (no current line, or its selection taken off by Ctrl+Space)
//    it does nothing, and it never reaches the window's other buttons (a dialog would press
//    its default one).
// A single click only moves the current line, as it always did.
namespace ListKeys {

// The focus rules alone, for a list whose lines are only read (a summary's).
void install(QAbstractItemView *view);
// All the rules: `choose` gets the row of the line double-clicked, or of the current line when
// Return is pressed. Installing again replaces the earlier `choose`.
void install(QAbstractItemView *view, std::function<void(int row)> choose);

// The line chosen in `view`: its current line, or, while the focus is away from it, the one
// selected; -1 for none.
int chosenRow(const QAbstractItemView *view);

// Chooses `row` of `view` from outside the list (its find box): selected and scrolled to, and
// current once the list has the focus, which stays where it is. When `found`, a reader is told
// the line with its place as a notice: it is no control with the focus.
void showLine(QAbstractItemView *view, int row, bool found);

} // namespace ListKeys

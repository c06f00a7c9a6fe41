#pragma once

class QAccessibleInterface;

// Every list, grid, tree and calendar (the toolkit's item views) as assistive technology is
// given it: the toolkit's own interface, kept inside, for everything it says and does, but
// for a cell asked for by its row and column. The toolkit's answers nothing for a cell the
// view does not have, and the platform's bridge reads that nothing as a cell: a reader
// asking for the extent of a row past the end, or of any row of an empty list, ended the
// program. Here every such cell is one that is not there (no place, no extent, never
// selected, and no interface a reader could call), a row or column outside the view has no
// description and cannot be selected, and no child is made for an index past the view's
// children (the toolkit divided by a list's columns, none in a list without any). Each cell
// keeps its place on the bus as long as its line is in the list.
namespace ItemViewAccessible {

// Makes this interface the one assistive technology is given; installed with the screen
// reader's.
void install();

// For a table call made on a cell of a view (a call the cell cannot answer, and which is
// refused before the platform's bridge has it): has the bridge, which still handles the call
// afterwards, leave it, and says so. False for anything else.
bool refuseTableCall(QAccessibleInterface *cell);

} // namespace ItemViewAccessible

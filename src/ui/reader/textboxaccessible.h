#pragma once

class QAccessibleEvent;
class QObject;

// A text shown over several lines (a QPlainTextEdit or QTextEdit, and what derives from
// them: the help window's text, a message's details) as assistive technology is given it.
// The toolkit's own interface took every edit a tool sent, into a read-only text too (the
// help window's text took InsertText, DeleteText, SetTextContents and PasteText, where typing
// does nothing), read a range past the text as the text's own selection and a reversed range
// turned round, and checked none of its offsets. Here a read-only or disabled text refuses
// every edit, every offset is clamped to the text, a reversed range is empty, and every span
// a reader asks for is answered at once: characters, words and sentences as in a one-line
// field, a line as it is shown (a paragraph wrapped over three lines is three lines), a
// paragraph up to the next one, each with the line break that ends it.
namespace TextBoxAccessible {

// Makes these interfaces the ones assistive technology is given; installed with the screen
// reader's.
void install();

// The caret of a read-only text of several lines with the focus (the help's text, the preview's
// page words), as a reader hears it. Every move that brings the caret to another line is told
// as the line it reaches, a notice in place of the move, whatever the key: a reader takes the
// line from the move only for the keys it counts as moving by lines, and said the first letter
// for Ctrl+Home as it does for Home (once Ctrl is up before it reads the move), or "blank"
// past the last character, where it finds none (End on the last line, Ctrl+End): the caret at
// the very end tells its line so too. A move within a line goes to a reader as it is, which
// says the character or the word it reaches.
//
// A reader keeps the place of the last move it heard, and takes a move back to that very place
// for none: after moves told otherwise (a line, a new text put in whole), a move within the
// line that comes back there (End, Ctrl+Home, End) said nothing. Such a move is told by its
// line as well. A caret an assistive tool places itself (a reader reading the whole text moves
// it along) is the tool's: its moves go to it as they are.

// A reader was told that `box` has the focus, and reads the caret's line with it.
void focusTold(QObject *box);
// The caret of `box` moved untold, the words of its new line told otherwise (a page turned).
void movedUntold(QObject *box);
// For a caret's move: true when it was told as the line it reaches, and the move itself is not
// to be told.
bool toldAsLine(const QAccessibleEvent *event);

} // namespace TextBoxAccessible

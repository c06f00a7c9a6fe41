#pragma once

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

} // namespace TextBoxAccessible

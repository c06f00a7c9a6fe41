#pragma once

class QDBusMessage;

// The calls an assistive tool makes over the accessibility bus, seen as they arrive, before
// the platform's bridge hands them to the program's accessible interfaces, and put right
// where the bridge would act on them wrongly:
//  - an insertion (EditableText.InsertText) comes with the text and its length, and the
//    bridge first stretches the text to that length: a length past the text filled the rest
//    with whatever the program's memory held, and that went into the field; a length of
//    2147483647 had it allocate gigabytes and stop answering for good. The length is bounded
//    to the text in the call itself, before the bridge reads it, so that an insertion costs
//    what the text sent costs, whatever length comes with it;
//  - a copy or a cut (CopyText, CutText) puts on the clipboard the text the field reads as,
//    which for a secret field (a password) is its masks, and a paste then put masks into the
//    password. Nothing of a secret is copied: its range is emptied in the call, and a cut
//    takes the range away here, as Ctrl+X does in a password field;
//  - every offset and range a text or editable-text call names is held to the text before
//    the bridge reads it: the bridge walks a range offset by offset, and a range far wider
//    than the text (the extent of "the rest of the text", to the largest end there is) kept
//    the program from answering anyone for as long as the range was wide, for good over the
//    widest. A range is clamped to the text, its end of -1 (the end) kept; an offset outside
//    it is brought just past the end, where it still names no character;
//  - an edit of a text that no edit changes (read-only, disabled, or no editable text at
//    all) was answered that it was done: it is answered here that it was not;
//  - a request for the ranges of text within a rectangle (Text.GetBoundedRanges) was never
//    answered, the bridge's answer being of a type it cannot send: a reader waited for it
//    until its own timeout. It is refused at once here;
//  - a table call about a row, column or cell outside the list, grid or calendar it is made
//    on (the extent of a row past the end, of any row of an empty list) ended the program:
//    the bridge read the table's "no such cell" as a cell. It is refused here, and the
//    table itself answers for such a cell with one that is not there, for the bridge that
//    still handles the call, and for a list made shorter between this and the bridge. A
//    table call made on a cell, and one short of its arguments, ended it as well: refused
//    here, and a line's cell then shows the bridge nothing to act on, staying where it is;
//  - a property is asked for by its interface and name, and the bridge read both even when
//    only one came (Properties.GetAll ended the program), and took any name asked of a
//    table for a table call, on a cell too: such a call is refused here and taken to no
//    interface.
namespace AssistiveCalls {

// Watches the calls from now on. Installed once, with the screen reader's interfaces.
void install();

// What is done to a call before the bridge handles it; the installed hook calls it for every
// call the program receives. `call` is shared with the bridge, which reads its arguments
// after this.
void arrived(const QDBusMessage &call);

} // namespace AssistiveCalls

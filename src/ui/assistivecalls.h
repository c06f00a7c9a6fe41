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
//  - a request for the ranges of text within a rectangle (Text.GetBoundedRanges) was never
//    answered, the bridge's answer being of a type it cannot send: a reader waited for it
//    until its own timeout. It is refused at once here.
namespace AssistiveCalls {

// Watches the calls from now on. Installed once, with the screen reader's interfaces.
void install();

// What is done to a call before the bridge handles it; the installed hook calls it for every
// call the program receives. `call` is shared with the bridge, which reads its arguments
// after this.
void arrived(const QDBusMessage &call);

} // namespace AssistiveCalls

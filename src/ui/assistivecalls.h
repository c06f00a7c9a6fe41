#pragma once

#include <QString>

// The calls an assistive tool makes over the accessibility bus, seen as they arrive, before
// the platform's bridge hands them to the program's accessible interfaces. Two of them the
// bridge gets wrong:
//  - an insertion (EditableText.InsertText) comes with the text and its length, and the
//    bridge stretches the text to that length: a length larger than the text filled the
//    rest with whatever the program's memory held there, and that went into the field. The
//    text the tool sent is kept here, and the field takes only its characters (`given`);
//  - a request for the ranges of text within a rectangle (Text.GetBoundedRanges) was never
//    answered, the bridge's answer being of a type it cannot send: a reader waited for it
//    until its own timeout. It is refused at once here.
namespace AssistiveCalls {

// Watches the calls from now on. Installed once, with the screen reader's interfaces.
void install();

// The text to insert that the accessible interface of a field was handed: the text the
// tool sent, where the bridge stretched it past its end; else `text` as it is.
QString given(const QString &text);

} // namespace AssistiveCalls

#pragma once

// What a screen reader is told of the program's windows, beyond each control's own name.
// Installed once, right after the application object is made, before any window is built.
//
// Two things the toolkit tells it would leave a blind user in silence:
//  - a plain frame is announced as a window of its own ("frame"); a reader takes a field
//    inside one for a field of a window that is not active and says nothing of it. A frame
//    is only layout, or, when it has a name, the named group its fields belong to (the
//    landlord's block, the addressee's block), which the reader says as the focus enters it;
//  - a field that takes the focus reports its cursor before it reports the focus, and a
//    reader that hears of the cursor first moves to the field quietly and then takes the
//    focus for old news: every field was silent the first time it was reached. The cursor
//    is told once the focus has been;
//  - a one-line field says its text is made of empty runs, and a reader left out the last
//    character of every field it read: its text is one run.
//
// And one thing it tells that nobody should hear: the characters typed into a secret field
// (a password). Its events and its text carry masks, as many as the characters, so that a
// reader may say that a key was typed, never which.
#include <functional>

class QAccessibleEvent;

namespace ScreenReader {

// `tell` hands an event on to the reader; by default the platform's accessibility bridge.
void install(std::function<void(QAccessibleEvent *)> tell = {});

} // namespace ScreenReader

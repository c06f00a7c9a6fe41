#pragma once

// What a screen reader is told of the program's windows, beyond each control's own name.
// Installed once, right after the application object is made, before any window is built.
//
// Two things the toolkit tells it would leave a blind user in silence:
//  - a plain frame is announced as a window of its own ("frame"); a reader takes a field
//    inside one for a field of a window that is not active and says nothing of it. A frame
//    is a mere part of the layout, or, when it has a name, the named group its fields belong
//    to (the landlord's block, the addressee's block), which the reader says as the focus
//    enters it;
//  - a field that takes the focus reports its cursor before it reports the focus, and a
//    reader that hears of the cursor first moves to the field quietly and then takes the
//    focus for old news: every field was silent the first time it was reached. The cursor
//    is told once the focus has been.
namespace ScreenReader {

void install();

} // namespace ScreenReader

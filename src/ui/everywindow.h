#pragma once

// What the program gives every window it shows, installed once for the whole program right
// after the application object is made, before any window is built: what a screen reader is
// told (ScreenReader), Return on a focused button (ButtonKeys), a window larger than the
// screen scrolling (ScreenFit), the wheel changing only the control with the keyboard
// (MouseWheel). main and the tests that show windows as the program shows them call this one
// function: a part left out here is left out of those tests too, where they look for it.
namespace EveryWindow {

void install();

} // namespace EveryWindow

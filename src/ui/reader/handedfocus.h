#pragma once

// A widget that hands the keyboard on to another, its focus proxy, as assistive technology is
// given it. The toolkit marks such a widget focused whenever the one it hands the keyboard to
// has it, so that the two held the focused state at once: a scrolled area's inside with its
// area (the print preview's page picture and its unnamed inside, the help's text), a message
// box's row of buttons with its first button. Here only the widget the keyboard is in holds it.
namespace HandedFocus {

// Makes these interfaces the ones assistive technology is given; installed with the screen
// reader's.
void install();

} // namespace HandedFocus

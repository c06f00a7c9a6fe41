#pragma once

class QWidget;

// The mouse wheel over a form. A drop-down, a spin box (a date, a number), a slider or a
// calendar changes its value under the wheel even without the keyboard's focus, and takes
// that focus from the first notch: a user rolling through a long form, the page moving until
// such a control came under the pointer, would have its value changed instead, one they never
// chose, while the page stood still. Over a control without the focus the wheel scrolls the
// area around it, as over any other part of the form, and changes nothing; where there is no
// area to scroll it does nothing. The control with the focus still answers the wheel, as the
// desktop's own forms do. Installed once, right after the application object is made.
namespace MouseWheel {

void install();

// The control whose value the wheel would change under `w` (`w` itself, or the control it is
// a part of: a drop-down's edit, a calendar's day table), or none.
QWidget *valueControl(QWidget *w);

} // namespace MouseWheel

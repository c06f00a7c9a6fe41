#pragma once

class QScrollArea;
class QWidget;

// Windows on a screen smaller than they are. A user who enlarges the desktop (125 %, 200 %)
// has fewer pixels than the numbers say: 1024x768 at 125 % leaves 819x614. A window that needs
// more than the screen's free area takes that area, and what does not fit scrolls, both ways;
// no window is placed beyond the free area. A window that fits is left as it is, to the pixel:
// nothing of this touches it.
namespace ScreenFit {

// The property of a window that opens maximised (see setOpensMaximised).
inline constexpr char kOpensMaximised[] = "opensMaximised";

// For the whole program, once the application is made: every window shown from then on.
void install();

// The area a window's contents scroll in, once the screen has proved too small for the window;
// none while the window fits.
QScrollArea *scrollArea(const QWidget *window);

// A scroll area in which the control with the focus comes wholly into view, its focus frame
// included, however the focus came (Tab, Shift+Tab, a mnemonic, a click, Return, the program),
// and again when the area changes size under it. The toolkit's own scrolls only on Tab, and
// only until a field's text cursor shows: the rest of the field and its frame could stay out
// of sight.
QScrollArea *followingScrollArea(QWidget *parent);

} // namespace ScreenFit

#include "ui/everywindow.h"

#include "ui/keys/buttonkeys.h"
#include "ui/mousewheel.h"
#include "ui/reader/screenreader.h"
#include "ui/screenfit.h"

namespace EveryWindow {

void install() {
    ScreenReader::install();
    ButtonKeys::install();
    // A desktop enlarged (125 %, 200 %) may leave less room than a window needs: it scrolls.
    ScreenFit::install();
    // The wheel scrolls those windows and the forms' areas; it changes a value only where the
    // keyboard is.
    MouseWheel::install();
}

} // namespace EveryWindow

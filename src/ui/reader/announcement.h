#pragma once

#include <QString>

class QWidget;

// Words a screen reader says at once, wherever the focus is, for a change that no control
// with the focus tells: the record a window shows after a move through its archive, the page
// of rows it turned to. The window gets a notice that is not drawn; showing it with the words
// as its name makes a reader say them, as it says the desktop's notifications.
namespace Announcement {

// Says `text` for `window` (nothing while the window is not on screen, or for no text); while
// another window is in front of it, once `window` is in front again.
void say(QWidget *window, const QString &text);

// Tells a reader once that `window` is on a new, empty record ("Nuovo"), as a move tells the
// record it reaches: its fields emptied quietly, the news would be none. Called once the focus
// is on the field the new record starts from: a reader says that field as it takes the focus,
// and the notice follows it; a focus that stayed on the field it was on (`focusBefore`), which
// a reader does not read anew, is named in the notice, with what it shows.
void sayNewRecord(QWidget *window, const QWidget *focusBefore);

// What was last said for `window`; "" when nothing was.
QString lastSaid(const QWidget *window);

} // namespace Announcement

#pragma once

// What a screen reader is told of the program's windows, beyond each control's own name.
// Installed once, right after the application object is made, before any window is built.
//
// Four things the toolkit tells it would leave a blind user in silence:
//  - a plain frame is announced as a window of its own ("frame"); a reader takes a field
//    inside one for a field of a window that is not active and says nothing of it. A frame
//    is only layout, or, when it has a name, the named group its fields belong to (the
//    landlord's block, the addressee's block), which the reader says as the focus enters it;
//  - a field that takes the focus reports its cursor before it reports the focus, and a
//    reader that hears of the cursor first moves to the field quietly and then takes the
//    focus for old news: every field was silent the first time it was reached. The cursor
//    is told once the focus has been, an editable drop-down's too (its edit selects its
//    text as the drop-down takes the focus: the reader said the choice, then said it again);
//  - a one-line field says its text is made of empty runs, and a reader left out the last
//    character of every field it read: its text is one run;
//  - a list taking the focus tells its current line first and its own focus after, and a
//    reader said only "list with 2 items": the line is told once the list's focus has been,
//    with its place in the list (a grid's current cell likewise, after "table with 4 rows").
//
// And one it tells wrongly: every change of a list's current line is told as the focus, also
// one made away from the list (a grid's cell set by the program): a reader took the line for
// where the focus is. A line is told as focused only while its list has the focus; a closed
// drop-down's too, whose line is its choice: told, it took a reader into a list not shown,
// and the list opening on that line then said nothing. The drop-down tells its choice itself
// (DropDown), once: a drop-down's edit given the choice its list closed on tells nothing,
// as the drop-down taking the focus back says it.
//
// And one that kept it busy: a window tells every control of it as it is built, filled and
// shown, long before it reaches the screen, where a reader first hears of it (the property
// card 730 events). A reader handed that many drops the events that come with them for
// seconds: a record moved to at once went unheard. Nothing of a window's controls is told
// while it has never been on the screen; a reader asks for what it needs once the window is
// shown and its focus told. A window shown before and hidden again changes its controls' text
// and values untold while it is off the screen. A drop-down's list, which lives in a window of
// its own that is hidden while the drop-down is closed, belongs to the drop-down's window.
//
// And one that made it say too much: a reader takes a caption that labels no field for
// words of their own, and reads every such caption of a named panel as the focus enters
// it, before the field ("Nome e cognome Locatore: Via e numero civico: ..."). A field
// named by a name of its own (where its caption alone would not tell it apart) keeps its
// caption tied to it all the same (`tieCaption`). A group box titled with the caption of
// the one field it frames is only layout (`tieTitle`): it and the field were both said.
//
// And one thing it tells that nobody should hear: the characters typed into a secret field
// (a password). Its events and its text carry masks, as many as the characters, so that a
// reader may say that a key was typed, never which.
#include <QList>

#include <functional>

class QAbstractItemView;
class QAccessibleEvent;
class QGroupBox;
class QLabel;
class QWidget;

namespace ScreenReader {

// `tell` hands an event on to the reader; by default the platform's accessibility bridge.
void install(std::function<void(QAccessibleEvent *)> tell = {});

// Tells a reader that `caption` is the caption shown for `field`: it is heard with the field,
// and no longer on its own. Unlike a buddy, it does not become the name the field is
// announced by, so a field named by a name of its own keeps it.
void tieCaption(QLabel *caption, QWidget *field);

// Tells a reader that the title of `box` is the caption of `field`, the one field the box
// frames: the box is then only layout, and the title is heard once, as the field's name
// (which the field takes, trimmed, when it has none of its own). A named group holding a
// field of the same name was said twice as the focus entered the field.
void tieTitle(QGroupBox *box, QWidget *field);

// The field `caption` labels for a reader: its buddy, else the field it is tied to.
QWidget *captionedField(const QLabel *caption);

// While it lives, the fields of `window` change without telling a reader each change of their
// text one by one: a record shown in a card changes a hundred fields at once, and a reader
// handed a hundred events at once drops what comes with them, the notice that names the
// record too. The control with the focus tells its own changes as ever, and so does every
// control its names, states and children, of which a reader keeps copies of its own.
class QuietChanges {
public:
    explicit QuietChanges(QWidget *window);
    ~QuietChanges();
    QuietChanges(const QuietChanges &) = delete;
    QuietChanges &operator=(const QuietChanges &) = delete;
};

// While it lives, the cursor of `field` moves untold: the program puts a new text in it whole
// (the preview's page words as the page turns), told otherwise, and its cursor goes back to the
// start. A reader told of that move read the new first line, over the words that told the
// change ("Pagina 2 di 4" twice).
class QuietCursor {
public:
    explicit QuietCursor(QWidget *field);
    ~QuietCursor();
    QuietCursor(const QuietCursor &) = delete;
    QuietCursor &operator=(const QuietCursor &) = delete;
};

// A list that tells a reader its current line itself, in words of its own (a calendar's days,
// whose interface is not the toolkit's table): nothing the toolkit tells of its lines, of its
// selection or of its own focus is told, and the list calls `tellLine` as the keyboard comes
// into it and at every move.
void tellsOwnLines(QAbstractItemView *list);

// Tells the line `list` stands on as the focus, while the keyboard is in the list.
void tellLine(QAbstractItemView *list);

// Lines shown one under the other that make one text: a reader hears it whole, from the first
// line, and not line by line (it leaves out a line of fewer than three words, "annullare
// l'operazione.", and cuts the sentences where the lines end).
void paragraph(const QList<QLabel *> &lines);

} // namespace ScreenReader

#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QScrollArea;

// The yellow frame (`eff...`) around the field that has the focus. It follows the field's
// geometry and never takes the mouse. It is a sibling of the field where the field's box holds
// it whole; a field at the edge of its box (a column of a grid without margins, the last row
// of a panel) has its frame drawn by the nearest box around that holds it, which a side would
// otherwise be cut from. It never leaves the scrolled content the field lies in, with which
// it scrolls.
class HighlightFrame : public QFrame {
    Q_OBJECT
public:
    // `margin`: how far it stands out of the field on every side.
    HighlightFrame(QWidget *field, const QString &objectName, int margin = 3);

    QWidget *field() const { return m_field; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    QPointer<QWidget> m_field;
    int m_margin;
    // The boxes between the field and the frame's holder: moved or resized, they move the field
    // within the holder.
    QList<QPointer<QWidget>> m_between;
};

// Return (and Enter) moves the focus to the next field of the list; the last one
// goes back to the first when `cyclic`.
void setReturnOrder(const QList<QWidget *> &fields, bool cyclic = true);

// Return (and Enter) in `field` moves the focus to `target` without pressing it.
void setReturnMovesFocusTo(QWidget *field, QWidget *target);

// A scroll area for a window's fields, without a frame, its content as wide as it is. It is
// no stop of the Tab key: the fields inside take the focus, each bringing itself into view as
// it does however the focus came (Tab, Return, a key, a refused save), and the area itself
// would be a stop where a screen reader says nothing.
QScrollArea *fieldsScrollArea(QWidget *parent);

// Accepts only the digits (and the comma when `comma`); editing keys still work.
void setDigitsOnly(QLineEdit *edit, bool comma = false);

// The month `calendar` shows and the date it stands on are one. Whatever shows another month
// (its arrows, its month and year buttons, the wheel) moves the date to the same day of that
// month, or to its last day where it is shorter, as PgUp and PgDown do; the keyboard is then on
// its days, on that date. The toolkit only turned the page: the date, and all that follows it,
// stayed on a month no longer shown, and the next key moved from a day nobody saw.
void setDateFollowsMonth(QCalendarWidget *calendar);

// Status hints: hovering a tool picture writes its hint into `status`; hovering the
// window's background clears it. The hint is also the picture's accessible name.
class StatusHints : public QObject {
    Q_OBJECT
public:
    StatusHints(QWidget *window, QLabel *status);
    void add(QWidget *picture, const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QLabel *m_status;
};

// Gives every interactive control under `root` an accessible name: its own text, else
// its hint, else the caption of the label that names it (buddy).
void applyAccessibleNames(QWidget *root);

// What a screen reader announces for a control: the labels that its accessible interface
// says name it (a buddy caption, the title of the group box it stands in), else the name
// the interface gives (its accessible name, else a button's text).
QString spokenName(QWidget *control);

// The named groups a screen reader announces as the focus enters them on its way to
// `control` (a frame or a group box with a name), from the outermost one inside `root`.
QStringList spokenGroups(QWidget *control, QWidget *root);

// Names `control` by the caption shown beside it (the label becomes its buddy), or, where
// that caption does not tell it apart from another control of its window, by `spoken`, the
// caption tied to it without being its buddy: a screen reader would say a buddy and never
// the control's own name, and would read a caption tied to nothing on its own.
void nameByCaption(QLabel *caption, QWidget *control, const QString &spoken = {});

// A drop-down's choice as a screen reader reads it: the text of its edit, where it has one;
// else its own text, which a reader says on focus, and the selected item of its list, which
// it says when the choice changes: nothing where the two differ.
QString spokenChoice(QWidget *dropDown);

// What stops a blind user from telling the interactive controls under `root` apart: two
// that are announced alike (the same groups and the same name), a name made only of
// connecting words ("al", "in data", "del"), and a name its group says already (a group
// "Inizia numerazione da:" around the field of that name: the caption heard twice). One
// line a fault, naming the controls.
QStringList controlsNotToldApart(QWidget *root);

// The interactive controls under `root` (buttons, edits, drop-downs, lists and grids of
// any kind) that a screen reader would announce without a name, or by a word of the
// program's own instead of the window's words: an object name ("txtDataStipula") or a
// run-together word ("DataStipula", "fat_art_01", "Comune01"); or by its value instead of
// what it asks for: a name made only of digits, or equal to the text it holds ("00").
QList<QWidget *> controlsWithoutAccessibleName(QWidget *root);

// The widgets the Tab key stops at under the window `root`, in its order: shown, enabled,
// taking the focus from the keyboard, and not handing it on to another (a spin box's edit
// hands it to the box).
QList<QWidget *> tabStops(QWidget *root);

// The stops the Tab key makes under `root` where a screen reader would not say what is
// there: a control without a name, or an area of a role it does not say (a plain area, a
// "filler"), which it passes in silence.
QList<QWidget *> silentTabStops(QWidget *root);

// The captions under `root` that a screen reader reads on their own, before any field, as
// the focus enters the named group they stand in: shown, with words, tied to no field
// (neither a buddy nor tied by ScreenReader::tieCaption) and not the group's own title.
QList<QLabel *> captionsReadAlone(QWidget *root);

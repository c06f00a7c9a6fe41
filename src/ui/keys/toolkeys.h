#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QWidget;

// Every action a pointer can start, started from the keyboard alone, the same way in every
// window:
//  - the actions the windows share have one key each, the same everywhere, given to their
//    buttons by the buttons' names from one table (Ctrl+S saves wherever there is a "Salva");
//  - F6 moves the focus from the fields into the window's toolbar, F6 again to the picture
//    buttons of the window's body that Tab does not reach, and F6 once more back to the field
//    it came from (Shift+F6 the other way); in a toolbar the arrows, Home and End move along
//    its buttons, Space or Return presses one, Esc goes back to the field;
//  - F4 in a field presses the picture button beside it that acts for that field.
// The buttons keep their focus policy: the Tab order and the pointer behave as they did. A
// button tells assistive technology its key, in the form a screen reader speaks.
namespace ToolKeys {

struct Key {
    QString action; // as docs/keyboard.md lists it
    QKeySequence key;
    QStringList names; // the buttons' object names; "name*" stands for every name it starts
};

// The table, in the order of docs/keyboard.md.
const QList<Key> &table();
// The key of the button with this object name; empty when it has none.
QKeySequence keyOf(const QString &objectName);
// The key a button answers (its window's, while the button is on screen and enabled).
QKeySequence keyOf(const QAbstractButton *button);

// A toolbar (or the picture buttons a window gathers in one place): its buttons get their
// keys, and it becomes a stop of the window's F6 ring, after the toolbars given before it.
void toolbar(QWidget *bar);
void toolbar(const QList<QAbstractButton *> &buttons);
// A picture button of a window's body gets its key, if the table has one. Every picture button
// of the body that Tab does not reach is in the ring's last stop, key or not.
void giveKey(QAbstractButton *button);
// A button that does in its window what the table's button `as` does elsewhere (the cards'
// import beside a field, the import of the editors' toolbars) gets that button's key.
void giveKey(QAbstractButton *button, const QString &as);
// A button of a window with keys of its own, outside the table (the print preview's, which has
// a document viewer's keys), gets `key`, answered and told as the table's keys are.
void giveKey(QAbstractButton *button, const QKeySequence &key);
// The name of the table's button whose key `button` has: its own, or the one it was given as.
QString keyedAs(const QAbstractButton *button);
// A picture button beside a field that acts for it: F4 in the field presses it, and the field
// tells assistive technology so.
void forField(QAbstractButton *button, QWidget *field);
// The same for a field named `field` of the button's window, which may not be made yet: found
// when the window, which has a toolbar, is first shown.
void forField(QAbstractButton *button, const QString &field);
// A picture that only repeats a control the keyboard reaches (a tile's picture beside its
// caption, which does the same): not a stop of the ring.
void repeats(QAbstractButton *picture, QWidget *twin);

// The ring of `window` as F6 walks it now: its toolbars, then the other picture buttons of its
// body, each stop with its buttons that can be pressed, in reading order; empty stops left out.
QList<QList<QAbstractButton *>> ring(QWidget *window);
QWidget *fieldOf(const QAbstractButton *button);
QWidget *twinOf(const QAbstractButton *button);

// What a button tells assistive technology of its key: "mnemonic;sequence;shortcut" in the
// desktop's accelerator notation (";;<Control>s"), which a screen reader says after the
// button's name ("Ctrl+S"); empty for a button without a key.
QString keyBinding(const QAbstractButton *button);
// The desktop's accelerator notation of a key: "<Control>s", "<Shift><Control>Page_Up", "F1".
QString acceleratorOf(const QKeySequence &key);

// Makes every push and tool button tell its key to assistive technology; installed once with
// the screen reader's other interfaces, before any window is built.
void installAccessible();

} // namespace ToolKeys

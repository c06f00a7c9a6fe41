#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// A button whose work is new text in fields of its window (today's date, a computed total)
// tells it to a screen reader, however it is pressed: by Space or Return, from the F6 ring, by
// F4 in its field, with the pointer. A reader reads no text a command puts in a field, least
// of all in a field away from the focus, so the press was silent. The new text is a notice:
// the text alone when the focus is in that very field, with the field's caption otherwise.
// Nothing is told of a field the press left as it was, nor of one the focus comes back to
// from a window the press opened, which a reader reads anew.
namespace FieldNews {

// `field` is one of the fields `button` tells; said with `caption`, or, without one, with what
// a reader says for the field (its name; a label's caption shown beside it).
void tells(QAbstractButton *button, QWidget *field, const QString &caption = {});
// The field by its object name, found in the button's window as the button is pressed.
void tells(QAbstractButton *button, const QString &field, const QString &caption = {});

// The text a field shows, as a reader reads it: none of a secret field.
QString textOf(const QWidget *field);

} // namespace FieldNews

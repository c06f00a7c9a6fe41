#pragma once

#include <QString>

class QWidget;

// How text is written into a control found by its name, the same for loading a record,
// clearing a card and copying a chosen record into its caller.
namespace ControlText {

// An edit, a label or a memo takes the text. An editable drop-down takes only the text:
// no proposal of its list stays selected. A closed list can only show one of its own
// items. False when the control is missing, is of another kind, or the closed list
// lacks the text.
bool write(QWidget *control, const QString &text);

} // namespace ControlText

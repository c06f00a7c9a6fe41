/*
 * Finds the kind of a control by trying one cast after another; a null control fails them all and
 * ends in false.
 */
#include "ui/controltext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ControlText {

bool write(QWidget *control, const QString &text) {
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->isEditable()) {
            // The index is cleared first because changing it rewrites the edit's text, which would
            // wipe the new text.
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        } else {
            // The match is exact and case-sensitive; without one the selection stays as it was.
            const int index = combo->findText(text);
            if (index < 0)
                return false;
            combo->setCurrentIndex(index);
        }
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->setPlainText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->setPlainText(text);
    } else {
        return false;
    }
    return true;
}

} // namespace ControlText

#include "registries/search/importapplier.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace ImportApplier {

namespace {

bool writeText(QWidget *control, const QString &text) {
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->isEditable()) {
            // Only the text: no proposal of the list stays selected.
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        } else {
            // A closed list can only show one of its own items.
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

} // namespace

QStringList apply(QWidget *window, const QList<Import::Value> &values) {
    QStringList missing;
    if (!window) {
        for (const Import::Value &v : values)
            missing.append(v.control);
        return missing;
    }
    for (const Import::Value &v : values) {
        QWidget *control = window->findChild<QWidget *>(v.control);
        bool written = false;
        if (control && v.write == Import::Write::Check) {
            if (auto *box = qobject_cast<QAbstractButton *>(control); box && box->isCheckable()) {
                box->setChecked(v.checked);
                written = true;
            }
        } else if (control) {
            written = writeText(control, v.text);
        }
        if (!written)
            missing.append(v.control);
    }
    return missing;
}

} // namespace ImportApplier

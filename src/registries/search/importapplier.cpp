/*
 * Looks up the control for each import value by object name, writes the value there and gathers
 * the names that could not be written, in input order and with repeats kept.
 */
#include "registries/search/importapplier.h"

#include "ui/controltext.h"
#include "ui/reader/screenreader.h"

#include <QAbstractButton>
#include <QWidget>

namespace ImportApplier {

QStringList apply(QWidget *window, const QList<Import::Value> &values) {
    QStringList missing;
    if (!window) {
        for (const Import::Value &v : values)
            missing.append(v.control);
        return missing;
    }
    // Dozens of fields written at once: told to a reader as one change, not one by one.
    const ScreenReader::QuietChanges quiet(window);
    for (const Import::Value &v : values) {
        QWidget *control = window->findChild<QWidget *>(v.control);
        bool written = false;
        if (control && v.write == Import::Write::Check) {
            if (auto *box = qobject_cast<QAbstractButton *>(control); box && box->isCheckable()) {
                box->setChecked(v.checked);
                written = true;
            }
        } else if (control) {
            written = ControlText::write(control, v.text);
        }
        // Also true when the control exists but does not take the value, such as a tick meant for
        // a button that is not checkable.
        if (!written)
            missing.append(v.control);
    }
    return missing;
}

} // namespace ImportApplier

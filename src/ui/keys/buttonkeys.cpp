#include "ui/keys/buttonkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

// The table's row of a dialog; null for any other window, or a dialog it does not name.
const ButtonKeys::Confirming *rowOf(const QWidget *window) {
    if (!qobject_cast<const QDialog *>(window))
        return nullptr;
    for (const ButtonKeys::Confirming &row : ButtonKeys::confirming()) {
        if (row.dialog == window->objectName())
            return &row;
    }
    return nullptr;
}

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    // Seen before the button, its window and every filter of theirs (a Return chain that
    // ends on a button, a dialog's default button) have a say.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!ButtonKeys::isReturn(key))
            return false;
        // The button with its window's focus: a key that reached it only on its way up from a
        // child of its own is not its key.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || button != button->window()->focusWidget())
            return false;
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QWidget *dialog = button->window();
            const ButtonKeys::Confirming *row = rowOf(dialog);
            if (!row)
                return false;
            button = dialog->findChild<QAbstractButton *>(row->button);
        }
        // A key held down presses once; a button that cannot be pressed takes the key all
        // the same, so that no other button is pressed in its place.
        if (button && !key->isAutoRepeat() && button->isEnabled() && button->isVisible())
            button->click();
        return true;
    }
};

} // namespace

namespace ButtonKeys {

bool isReturn(const QKeyEvent *key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & ~Qt::KeypadModifier);
}

const QList<Confirming> &confirming() {
    static const QList<Confirming> dialogs{
        // The invoices' numbering: the year after the number.
        {QStringLiteral("TfrmNumerazione"), QStringLiteral("btnApplica")},
        // A receipt's and a notice's print: one copy on a page, or two.
        {QStringLiteral("TfrmStampaRic"), QStringLiteral("btnStampa")},
        {QStringLiteral("TfrmStampaAvv"), QStringLiteral("btnStampa")},
    };
    return dialogs;
}

void install() {
    static ReturnPresses *presses = nullptr;
    if (presses || !qApp)
        return;
    presses = new ReturnPresses(qApp);
    qApp->installEventFilter(presses);
}

} // namespace ButtonKeys

/*
 * Puts a label's current text into the name a screen reader hears: the label's constructor
 * registers an accessible interface, which builds the name through spokenName at each request and
 * stores nothing.
 */
#include "ui/reader/positionlabel.h"

#include "common/text.h"
#include "ui/reader/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

const QString PositionLabel::kSpokenName = QStringLiteral("Posizione in archivio");

namespace {

class PositionAccessible : public QAccessibleWidget {
public:
    explicit PositionAccessible(QWidget *label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // Built from the label's text alone, so a name set with setAccessibleName is not heard.
        // The cast holds because this interface is installed for PositionLabel, which is a QLabel.
        if (t == QAccessible::Name)
            return PositionLabel::spokenName(static_cast<const QLabel *>(widget())->text());
        return QAccessibleWidget::text(t);
    }
};

} // namespace

PositionLabel::PositionLabel(QWidget *parent) : QLabel(parent) {
    installAccessibleInterface<PositionLabel, PositionAccessible>();
    // No fixed accessible name: with none, every new text tells the screen reader that the
    // name changed.
}

QString PositionLabel::spokenName(const QString &text) {
    const QString shown = Text::trim(text);
    // Text that is empty once trimmed gives the bare name, with no colon left hanging after it.
    return shown.isEmpty() ? kSpokenName : kSpokenName + QStringLiteral(": ") + shown;
}

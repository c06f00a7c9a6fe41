/*
 * Makes the small widgets the document editors share. Each belongs to the parent passed in, while
 * the caller places it; sections and headings carry a property for the style sheet to select by.
 */
#include "ui/yeararchive/editorparts.h"

#include "ui/icons.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace EditorParts {

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon, int size) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, 28, Icons::Look::Painted));
    // The picture leaves 4 pixels free on each side: size 40 shows it at 32.
    b->setIconSize(QSize(size - 8, size - 8));
    b->setFixedSize(size, size);
    b->setAutoRaise(true);
    // A click leaves the focus in the field being edited, and Tab passes the button by.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QFrame *section(QWidget *parent, const QString &name) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setProperty("section", true);
    return f;
}

QLabel *heading(QWidget *parent, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setProperty("heading", true);
    return l;
}

QLabel *caption(QWidget *parent, const QString &text, QWidget *buddy) {
    auto *l = new QLabel(text, parent);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

} // namespace EditorParts

#pragma once

#include <QString>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

// What the yearly document editors are laid out with, so that receipts, notices
// and invoices look alike: picture buttons in the editors' look, white sections and
// their headings (styled by the editor's style sheet through their properties).
namespace EditorParts {

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon, int size);
QFrame *section(QWidget *parent, const QString &name); // property "section"
QLabel *heading(QWidget *parent, const QString &text); // property "heading"
QLabel *caption(QWidget *parent, const QString &text, QWidget *buddy = nullptr);

} // namespace EditorParts

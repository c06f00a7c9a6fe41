#pragma once

#include "common/yeararchive.h"
#include "ui/card/form.h"
#include "ui/icons.h"

#include <QHash>
#include <QMargins>
#include <QString>

#include <functional>
#include <initializer_list>

class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;
class QWidget;

// What the record editors are laid out with, so that they look alike: picture buttons in
// the editors' look, white sections with their headings and grids (styled by the editor's
// style sheet through their properties), the toolbar, and the document on screen.
namespace EditorParts {

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon, int size);
QFrame *section(QWidget *parent, const QString &name = {}); // property "section"
QLabel *heading(QWidget *parent, const QString &text);      // property "heading"
QLabel *caption(QWidget *parent, const QString &text, QWidget *buddy = nullptr);
// Puts `field` in `grid` at (row, column + 1) over `span` columns, with its caption, whose
// buddy it is, at (row, column).
QLabel *captioned(QGridLayout *grid, const QString &text, QWidget *field, int row, int column, int span = 1);
// The grid of a section's fields.
QGridLayout *grid(QWidget *section, const QMargins &margins, int horizontalSpacing, int verticalSpacing);

// One row of an editor's field table, written as literals; the width is the archive's,
// filled in by the editor.
struct FieldRow {
    const char *name;
    const char *caption;
    FormField::Kind kind;
    Qt::Alignment align;
    FormField::Rule rule;
    int returnOrder;
};
QList<FormField> fields(std::initializer_list<FieldRow> rows);

// The editors' style sheet: the window's background, sections, headings, toolbar, position
// and status bar; `extra` adds the editor's own rules.
QString styleSheet(const QString &className, const QString &extra = {});

// The yearly document editors' toolbar buttons; `withPdf` puts the PDF button after the print one.
QList<Form::Tool> toolbarTools(bool withPdf);

using Actions = QHash<QString, std::function<void()>>;
// The toolbar in the editors' look, each button running its action. The tax-form editors
// keep the flat pictures they have always shown.
QFrame *toolbar(QWidget *window, Form &form, const QList<Form::Tool> &tools, const Actions &actions,
                QLabel *&position, Icons::Look iconLook = Icons::Look::Painted);

// The archive's fields as the form shows them: a box as "Sì"/"No", every other one as text.
Document documentOf(const Form &form, const YearArchive &archive);
// Shows a stored document's archive fields: texts trimmed, a box ticked on "Sì", cleared on "No" and left as
// it was otherwise.
void showDocument(Form &form, const YearArchive &archive, const Document &document);

} // namespace EditorParts

/*
 * Builds the shared pieces of the editor windows and carries a document between a form and the
 * fields of its archive. The builders mark their widgets with an object name or a property, and
 * the rules in `styleSheet` select on those same words, so a word changed on one side has to
 * change on the other. A tool list, such as the one from `toolbarTools`, goes to `toolbar`, which
 * hands it to the form together with the actions. `documentOf` and `showDocument` are the two
 * directions of one walk over the archive's fields, in which the form's field table decides what
 * is a box and what is text. Nothing is kept here between calls.
 */
#include "ui/editor/editorparts.h"

#include "common/text.h"
#include "ui/icons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace EditorParts {

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon, int size) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, 28, Icons::Look::Painted));
    // The picture is 8 pixels smaller than the button, 4 on each side: a size of 34 gives a
    // picture of 26, the measures `toolbar` uses. The size must therefore be above 8.
    b->setIconSize(QSize(size - 8, size - 8));
    b->setFixedSize(size, size);
    b->setAutoRaise(true);
    // A click leaves the keyboard in the field being edited, which so gets no focus-out from it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QFrame *section(QWidget *parent, const QString &name) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    // Set before the frame is first styled: a style sheet doesn't look again at a property that
    // changes later unless the widget is repolished.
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
    // The buddy makes an "&" in the text a shortcut to the field, and gives `applyAccessibleNames`
    // the field's spoken name.
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QLabel *captioned(QGridLayout *grid, const QString &text, QWidget *field, int row, int column, int span) {
    // The caption takes the field's parent, so the field must already be in its section. With row
    // 2, column 0 and span 3, the caption is at (2, 0) and the field covers columns 1 to 3.
    QLabel *label = caption(field->parentWidget(), text, field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1, 1, span);
    return label;
}

QGridLayout *grid(QWidget *section, const QMargins &margins, int horizontalSpacing, int verticalSpacing) {
    // Made on the section, the grid becomes its layout at once; a widget holds one layout, so call
    // this once for a section.
    auto *g = new QGridLayout(section);
    g->setContentsMargins(margins);
    g->setHorizontalSpacing(horizontalSpacing);
    g->setVerticalSpacing(verticalSpacing);
    return g;
}

QList<FormField> fields(std::initializer_list<FieldRow> rows) {
    QList<FormField> table;
    for (const FieldRow &r : rows)
        table.append({QString::fromUtf8(r.name), QString::fromUtf8(r.caption), 0, r.kind, r.align, r.rule,
                      r.returnOrder});
    return table;
}

QString styleSheet(const QString &className, const QString &extra) {
    // `extra` goes last because, between rules of equal weight, the later one wins.
    return className +
           QStringLiteral(
               " { background: #DCE3EC; }"
               "QFrame[section=\"true\"] { background: white; border: 1px solid #C8D2DE; border-radius: 4px; "
               "}"
               "QFrame[section=\"true\"] QLabel { border: none; background: transparent; }"
               "QLabel[heading=\"true\"] { color: #24476B; font-weight: bold; }"
               "QFrame#panToolbar { background: #EEF2F7; border: 1px solid #C8D2DE; border-radius: 4px; }"
               "QLabel#lblPosizione { font-weight: bold; background: white; border: 1px solid #9AA8BA; "
               "  border-radius: 3px; }"
               "QFrame#panStato { background: #EEF2F7; border: 1px solid #C8D2DE; border-radius: 4px; }"
               "QLabel#panInfo { color: #24476B; }") +
           extra;
}

QList<Form::Tool> toolbarTools(bool withPdf) {
    // Search, unpaid list, export and summaries open windows of their own, built separately.
    QList<Form::Tool> tools{
        {QStringLiteral("cmdNuovo"), {}, QStringLiteral("nuovo")},
        {QStringLiteral("cmdSalva"), {}, QStringLiteral("salva")},
        {QStringLiteral("cmdTrova"), {}, QStringLiteral("trova")},
        {QStringLiteral("cmdSospese"), {}, QStringLiteral("sospese")},
        {},
        {QStringLiteral("cmdImporta"), {}, QStringLiteral("importa")},
        {},
        {QStringLiteral("cmdAnteprima"), {}, QStringLiteral("anteprima")},
        {QStringLiteral("cmdStampa"), {}, QStringLiteral("stampa")},
    };
    // The list is in screen order, so the optional button has to be added here, between printing
    // and the browsing buttons.
    if (withPdf)
        tools.append({QStringLiteral("cmdPDF"), {}, QStringLiteral("esporta")});
    tools << QList<Form::Tool>{
        {},
        {QStringLiteral("cmdPrimo"), {}, QStringLiteral("primo")},
        {QStringLiteral("cmdIndietro"), {}, QStringLiteral("indietro")},
        {QStringLiteral("lblPosizione"), {}, {}},
        {QStringLiteral("cmdAvanti"), {}, QStringLiteral("avanti")},
        {QStringLiteral("cmdUltimo"), {}, QStringLiteral("ultimo")},
        {},
        {QStringLiteral("cmdNumerazione"), {}, QStringLiteral("numerazione")},
        {QStringLiteral("cmdEsporta"), {}, QStringLiteral("esporta")},
        {},
        {QStringLiteral("cmdRiepMensile"), {}, QStringLiteral("mensile")},
        {QStringLiteral("cmdRiepTrimestrale"), {}, QStringLiteral("trimestrale")},
        {QStringLiteral("cmdRiepAnnuale"), {}, QStringLiteral("annuale")},
        {QStringLiteral("|"), {}, {}},
        {QStringLiteral("cmdGuida"), {}, QStringLiteral("guida")},
        {QStringLiteral("cmdEsci"), {}, QStringLiteral("esci")},
    };
    return tools;
}

QFrame *toolbar(QWidget *window, Form &form, const QList<Form::Tool> &tools, const Actions &actions,
                QLabel *&position, Icons::Look iconLook) {
    auto *bar = new QFrame(window);
    bar->setObjectName(QStringLiteral("panToolbar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(2);
    Form::ToolLook look;
    // The look is captured by value, so the function still works after `toolbar` has returned.
    look.icon = [iconLook](const QString &key) { return Icons::icon(key, 28, iconLook); };
    look.iconSize = 26;
    look.buttonSize = 34;
    look.focus = Qt::NoFocus;
    look.gapSpacing = 4;
    look.gapColour = QStringLiteral("#B7C2D0");
    form.addTools(row, bar, tools, look, actions, &position);
    // `position` is used as soon as the tools are added, so it must point to a label by then.
    position->setFixedSize(64, 26);
    return bar;
}

namespace {

QString controlOf(const ArchiveField &field) {
    // The length is passed along, so the name needs no closing zero.
    return QString::fromLatin1(field.control.data(), qsizetype(field.control.size()));
}

bool isBox(const Form &form, const QString &name) {
    const FormField *field = form.field(name);
    // A name without a row in the field table counts as text.
    return field && field->kind == FormField::Check;
}

} // namespace

Document documentOf(const Form &form, const YearArchive &archive) {
    Document d{&archive, {}};
    for (const ArchiveField &field : archive.fields) {
        const QString name = controlOf(field);
        // A cleared box is written as `kPaidNo`, not left blank, since `showDocument` clears a box
        // only on that value.
        d.set(name, isBox(form, name) ? (form.isChecked(name) ? kPaidYes : kPaidNo) : form.text(name));
    }
    return d;
}

void showDocument(Form &form, const YearArchive &archive, const Document &document) {
    for (const ArchiveField &field : archive.fields) {
        const QString name = controlOf(field);
        const QString value = Text::trim(document.value(name));
        if (isBox(form, name)) {
            if (value == kPaidYes)
                form.setChecked(name, true);
            else if (value == kPaidNo)
                form.setChecked(name, false);
        } else {
            // An empty value is written too, so the text of the record shown before doesn't stay.
            form.setText(name, value);
        }
    }
}

} // namespace EditorParts

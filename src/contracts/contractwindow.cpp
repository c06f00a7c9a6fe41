/*
 * Turns one row of the kind table into a working window and exports what the user typed. The
 * constructor first lists the row's fields and options in a Form, then lays out the controls that
 * the Form makes, so a name has to be in that list before a section can place it. From then on the
 * Form holds the contract's state: clearing, dating and exporting go through it by control name.
 * Export copies the options' wording into hidden labels and opens the export window with the
 * kind's key; that window finds the row and the contract window again and fills the template from
 * the live controls.
 */
#include "contracts/contractwindow.h"

#include "common/datetext.h"
#include "common/messages.h"
#include "ui/card/form.h"
#include "ui/exportflow.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/kit/documentwindows.h"
#include "ui/reader/announcement.h"
#include "ui/reader/screenreader.h"
#include "ui/windowregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Contracts;

namespace {

const QString kNavy = QStringLiteral("#000080");

// Panel titles and the fields themselves use the bold face, the words around the fields the plain
// one.
QFont labelFont(bool bold = false) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(9);
    f.setBold(bold);
    return f;
}

QLabel *label(const QString &text, QWidget *parent, bool bold = false) {
    auto *l = new QLabel(text, parent);
    l->setFont(labelFont(bold));
    return l;
}

// What a screen reader says as the focus reaches the field, after the block it enters.
QString spokenName(const FieldDef &f) {
    return f.spoken.isEmpty() ? f.caption : f.spoken;
}

// Without a focus policy the button is skipped by Tab, and clicking it leaves the focus in the
// field being filled.
QToolButton *pictureButton(const char *name, const QString &hint, const QString &icon, QWidget *parent) {
    QToolButton *b = DocumentWindows::pictureButton(QLatin1String(name), hint, icon, parent);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The house of the window's corner: our own drawing.
QPixmap housePicture() {
    // 88 pixels at a ratio of 2 make a picture of 44 by 44 units, and the coordinates below are in
    // those units. The ratio has to be set before the painter opens, or the house would fill only
    // a quarter of the picture.
    QPixmap pm(88, 88);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(kNavy), 2));
    p.setBrush(QColor(0xFF, 0xF8, 0xE1));
    p.drawPolygon(QPolygonF({QPointF(6, 22), QPointF(22, 6), QPointF(38, 22)}));
    p.drawRect(QRectF(10, 22, 24, 18));
    p.setBrush(QColor(0xDC, 0x14, 0x3C));
    p.drawRect(QRectF(19, 30, 6, 10));
    return pm;
}

} // namespace

// Keeps a reference to the kind, not a copy, so the row must outlive the window. The order
// matters: the Form needs its whole table before any control is made, and rules and initial texts
// come after the sections and options have their controls.
ContractWindow::ContractWindow(AppContext &context, const KindDef &kind, QWidget *parent)
    : WorkWindow(context, kWindowTitle, parent), m_kind(kind), m_place(context, this, kPlaceSection) {
    setObjectName(kind.instance);
    QVBoxLayout *layout = DocumentWindows::frame(this);

    // The form's table: the fields in Return order, then the options and their labels.
    QList<FormField> formFields;
    // Counts from 1 in the row's order; the option entries added later get no place in the Return
    // order.
    int order = 0;
    for (const FieldDef &f : kind.fields) {
        FormField ff;
        ff.name = f.name;
        ff.caption = f.caption;
        // Only the limits the kind gives; any other field keeps the edit's own limit.
        ff.width = f.maxLength > 0 ? f.maxLength : 32767;
        ff.kind = f.kind == FieldKind::Province ? FormField::DropDown : FormField::Edit;
        if (f.kind == FieldKind::Province)
            ff.items = provinces();
        ff.rule = f.upper ? FormField::UpperOnRelease : FormField::Plain;
        ff.returnOrder = ++order;
        ff.stored = false;
        formFields.append(ff);
    }
    // Each option adds two entries, the visible check box and the hidden label that carries its
    // wording to the document.
    for (const OptionDef &o : kind.options) {
        FormField check;
        check.name = o.check;
        check.caption = o.caption;
        check.kind = FormField::Check;
        check.stored = false;
        FormField hidden;
        hidden.name = o.label;
        hidden.kind = FormField::Hidden;
        hidden.stored = false;
        formFields += {check, hidden};
    }
    m_form = new Form(this, formFields);

    auto *top = new QHBoxLayout;
    auto *house = new QLabel(this);
    house->setObjectName(QStringLiteral("icoCasa"));
    house->setPixmap(housePicture());
    top->addWidget(buildToolbar(), 1);
    top->addWidget(house);
    layout->addLayout(top);
    layout->addWidget(DocumentWindows::titleLabel(kind.heading, this));

    QScrollArea *scroll = fieldsScrollArea(this);
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *partiesRow = new QHBoxLayout;
    partiesRow->addWidget(buildSection(kind.landlordTitle, QStringLiteral("locatore"), 1, body), 1);
    partiesRow->addWidget(buildSection(kind.tenantTitle, QStringLiteral("conduttore"), 1, body), 1);
    column->addLayout(partiesRow);
    // The panel for the use of the premises is built only when the row has a field for it,
    // otherwise an empty frame would show. A field whose section is none of the names built here
    // gets no control at all.
    bool hasUse = false;
    for (const FieldDef &f : kind.fields)
        hasUse = hasUse || f.section == u"utilizzo";
    if (hasUse)
        column->addWidget(buildSection(QString(), QStringLiteral("utilizzo"), 1, body));
    column->addWidget(buildSection(kind.premisesTitle, QStringLiteral("immobile"), 2, body));
    column->addWidget(buildSection(QStringLiteral("Contratto"), QStringLiteral("contratto"), 2, body));
    column->addWidget(buildSection(QString(), QStringLiteral("firma"), 2, body));
    if (!kind.options.isEmpty()) {
        auto *options = new QHBoxLayout;
        for (const OptionDef &o : kind.options) {
            QWidget *box = m_form->makeControl(o.check, body);
            box->setFont(labelFont());
            box->setAccessibleName(o.caption);
            options->addWidget(box);
            // The label never shows, but it must exist as a control because the option's wording
            // is written to it and read back by name.
            QWidget *hidden = m_form->makeControl(o.label, body);
            hidden->hide();
        }
        options->addStretch(1);
        column->addLayout(options);
    }
    // Takes up the spare height, so the panels stay together at the top of a tall window.
    column->addStretch(1);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);
    m_form->applyRules();
    // Gives the controls their initial texts, unticked wording and today's date even before the
    // first show.
    clearContract();
}

// Lays out the fields of one section in a grid where each cell takes two grid columns, caption and
// line. Fields placed beside another, and provinces that follow a field, join the previous line
// without using a cell. With a title and two columns, the fourth cell (cell 3) lands in row 1 + 3
// / 2 = 2, at grid column (3 % 2) * 2 = 2.
QWidget *ContractWindow::buildSection(const QString &title, const QString &section, int columns,
                                      QWidget *parent) {
    QGridLayout *grid = nullptr;
    QFrame *frame = DocumentWindows::panel(parent, &grid);
    // A titled panel is a block the reader names as the focus enters it: the landlord's
    // "C.F." is told from the tenant's by the block it stands in.
    frame->setAccessibleName(title);
    int row = 0;
    if (!title.isEmpty()) {
        grid->addWidget(label(title, frame, true), row++, 0, 1, columns * 2);
    }
    int cell = 0;
    // The line of the latest cell. It stays reachable after it has been put in the grid, so later
    // fields can still be added to it; it is null until the section's first cell.
    QHBoxLayout *line = nullptr;
    for (const FieldDef &f : m_kind.fields) {
        if (f.section != section)
            continue;
        QWidget *w = m_form->makeControl(f.name, frame);
        w->setFont(labelFont(true));
        // Both parties have a province of birth and one of residence, shown "Prov." alike: a
        // reader hears whose each is.
        const bool party = section == u"locatore" || section == u"conduttore";
        // With the title "Locatore", a province's spoken name gets " del Locatore" added.
        // Elsewhere, or without a title, the spoken name stands alone.
        w->setAccessibleName(f.kind == FieldKind::Province && party && !title.isEmpty()
                                 ? spokenName(f) + QStringLiteral(" del ") + title
                                 : spokenName(f));
        // The words around a field belong to it: tied to it, they are not read again, on
        // their own, as the focus enters the block.
        const auto wording = [&](const QString &text) {
            QLabel *l = label(text, frame);
            ScreenReader::tieCaption(l, w);
            return l;
        };
        if (f.kind == FieldKind::Province) {
            // Beside its town, after a "Prov." of its own.
            w->setFixedWidth(64);
            // A province that comes first in its section has no line to join, so it goes on to the
            // common path and gets a cell with its own caption.
            if (line) {
                line->addWidget(wording(QStringLiteral("Prov.")));
                line->addWidget(w);
                continue;
            }
        }
        // The same holds here: a field marked as beside but with nothing before it starts a cell
        // of its own.
        if (f.beside && line) {
            // On the line of the field before ("mesi: dal" .. "al" ..).
            if (!f.caption.isEmpty())
                line->addWidget(wording(f.caption));
            line->addWidget(w, 1);
            if (!f.after.isEmpty())
                line->addWidget(wording(f.after));
            continue;
        }
        line = new QHBoxLayout;
        line->setSpacing(4);
        // Short fields get a width from their limit: 16 characters give 16 * 11 + 24 = 200. Longer
        // or unlimited ones stretch instead. The same test appears twice more below, for the
        // field's stretch and for the filler at the end of the line, and the three must agree.
        if (f.maxLength > 0 && f.maxLength <= 16)
            w->setFixedWidth(f.maxLength * 11 + 24);
        line->addWidget(w, f.maxLength > 0 && f.maxLength <= 16 ? 0 : 1);
        if (!f.after.isEmpty())
            line->addWidget(wording(f.after));
        if (f.name == u"txtUtilizzo" && !m_kind.useHint.isEmpty()) {
            line->addWidget(wording(m_kind.useHint));
            // What the hint asks is said with the field: the footnote its mark refers to, or
            // the hint itself.
            QString asked = m_kind.useHint;
            // With a hint "(*)" and a footnote "(*) some words", the field is announced with "some
            // words"; a footnote that does not begin with the hint leaves the hint itself to be
            // spoken.
            if (m_kind.termsFootnote.startsWith(m_kind.useHint))
                asked = m_kind.termsFootnote.mid(m_kind.useHint.size()).trimmed();
            w->setAccessibleName(spokenName(f) + u' ' + asked);
        }
        // The date is recognised by its control name, so a row that names it differently gets no
        // button for today and is not dated by setToday.
        if (f.name == u"txtData") {
            QToolButton *today =
                pictureButton("impOggi", QStringLiteral("Data odierna"), QStringLiteral("nuovo"), frame);
            connect(today, &QToolButton::clicked, this, &ContractWindow::setToday);
            ToolKeys::forField(today, w);
            line->addWidget(today);
        }
        if (f.name == u"txtDocumento" && m_kind.documentImport) {
            QToolButton *doc =
                pictureButton("impDocumento", QStringLiteral("Importa documento del Conduttore"),
                              QStringLiteral("importa"), frame);
            connect(doc, &QToolButton::clicked, this, &ContractWindow::importDocument);
            ToolKeys::forField(doc, w);
            line->addWidget(doc);
        }
        // The filler keeps a fixed-width field and its buttons at the left of the cell.
        if (f.maxLength > 0 && f.maxLength <= 16)
            line->addStretch(1);
        const int r = row + cell / columns;
        const int c = (cell % columns) * 2;
        grid->addWidget(wording(f.caption), r, c, Qt::AlignRight);
        grid->addLayout(line, r, c + 1);
        ++cell;
    }
    // Only the columns holding fields share the spare width; caption columns keep the width of
    // their text.
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c * 2 + 1, 1);
    // The use field is looked up among the controls already made, so its section must be built
    // before this one, as the constructor does. If there is none, the footnote is still shown but
    // tied to nothing.
    if (section == u"contratto" && !m_kind.termsFootnote.isEmpty()) {
        // It explains the mark beside the use of the premises, whose field says it.
        QLabel *footnote = label(m_kind.termsFootnote, frame);
        if (auto *use = parent->findChild<QWidget *>(QStringLiteral("txtUtilizzo")))
            ScreenReader::tieCaption(footnote, use);
        // The division rounds up to the first free row: five cells in two columns fill three rows,
        // so under a title the footnote goes to row 1 + 3 = 4.
        grid->addWidget(footnote, row + (cell + columns - 1) / columns, 0, 1, columns * 2);
    }
    return frame;
}

// Each entry gives a button's name, words, picture and action; the actions capture this window and
// call its own methods.
QWidget *ContractWindow::buildToolbar() {
    return DocumentWindows::toolbar(
        *m_form, this,
        {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), QStringLiteral("nuovo"),
          [this] {
              // Opening starts on a new contract too, told by the focus alone.
              const QWidget *before = QApplication::focusWidget();
              // The earlier focus has to be read before this call, because newContract moves the
              // focus to the landlord's first field.
              newContract();
              Announcement::sayNewRecord(this, before);
          }},
         {QStringLiteral("cmdImporta"), QStringLiteral("Importa"), QStringLiteral("importa"),
          [this] { importProperty(); }},
         {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), QStringLiteral("salva"),
          [this] { exportContract(); }},
         {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), QStringLiteral("guida"),
          [this] { showHelp(); }},
         {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QStringLiteral("esci"), [this] { close(); }}});
}

// Also serves as the lookup for the export: a template's control name, be it a field or an
// option's hidden label, is answered from the form.
QString ContractWindow::text(const QString &name) const {
    return m_form->text(name);
}

// The date comes last because the loop has just put the field's initial text over it. The place of
// signing is left alone, so the value loaded on showing survives every new contract.
void ContractWindow::clearContract() {
    for (const FieldDef &f : m_kind.fields) {
        if (f.name != u"txtLuogo")
            m_form->setText(f.name, f.initial);
    }
    for (const OptionDef &o : m_kind.options) {
        m_form->setChecked(o.check, false);
        m_form->setText(o.label, o.unticked);
    }
    setToday();
}

void ContractWindow::newContract() {
    {
        // One change, as an imported property is: not a reader's flood of emptied fields.
        const ScreenReader::QuietChanges quiet(this);
        clearContract();
    }
    // The quiet scope has ended by now, so moving the focus is not part of the silenced change.
    if (QWidget *w = m_form->control(QStringLiteral("txtLocatore01")))
        w->setFocus();
}

// Takes the day from the context's clock, the window's one source for the date.
void ContractWindow::setToday() {
    m_form->setText(QStringLiteral("txtData"), DateText::format(m_context.clock.today()));
}

// Only a show asked for by the program starts a new contract. A spontaneous one comes from the
// window system, for example on restoring a minimised window, and must not wipe what was typed.
// The place is loaded first, and newContract then leaves it in its field.
void ContractWindow::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        m_place.load(*m_form);
        newContract();
    }
    WorkWindow::showEvent(event);
}

// Only asks whether the place in the form can be stored; the storing is left to closingWork.
bool ContractWindow::mayClose() {
    return m_place.storable(*m_form);
}

void ContractWindow::closingWork() {
    m_place.store(*m_form);
}

void ContractWindow::importProperty() {
    m_context.shared.searchProperty(m_context, this, m_kind.key);
}

// Reached through the button beside the tenant's document, which exists only for kinds with
// documentImport set.
void ContractWindow::importDocument() {
    m_context.shared.searchTenant(m_context, this, m_kind.key);
}

// The labels must be filled before the export window runs, since the document takes an option's
// wording from its label and not from the check box. The key must be set by then too, because
// exportDocument chooses the kind by it.
void ContractWindow::exportContract() {
    // The options' wording is computed only now, so ticking a box alone changes nothing.
    for (const OptionDef &o : m_kind.options)
        m_form->setText(o.label, m_form->isChecked(o.check) ? o.ticked : o.unticked);
    TfrmStampaContratto writer(m_context, this);
    writer.setKey(m_kind.key);
    m_context.dialogs.run(writer);
}

void ContractWindow::showHelp() {
    m_context.shared.help(m_context, this, helpTitle(), helpText());
}

// The export window.

namespace {

// Every position is fixed in the window's own units. The buttons line up with the large rectangle:
// it spans 18 to 18 + 351 = 369, the first button starts at 18 and the second ends at 224 + 145 =
// 369.
DocumentWindows::ExportWindow::Look exportLook() {
    QFont lines(QStringLiteral("Verdana"));
    // A size in pixels, not points, keeps the text to its 18-unit rows whatever the screen's
    // resolution setting.
    lines.setPixelSize(12);
    return {QStringLiteral("frmStampaContratto"),
            QStringLiteral(" Esporta e stampa contratto di locazione"),
            QSize(388, 292),
            QRect(18, 18, 351, 207),
            {QRect(32, 30, 48, 48), QRect(310, 118, 48, 48), QRect(310, 170, 48, 48)},
            {QRect(92, 32, 270, 18), QRect(92, 52, 270, 18), QRect(92, 72, 270, 18), QRect(36, 126, 268, 18),
             QRect(36, 146, 268, 18), QRect(36, 166, 268, 18)},
            lines,
            {},
            QRect(66, 104, 255, 4),
            QRect(18, 246, 145, 28),
            QRect(224, 246, 145, 28),
            // The dialogs' button style with room for "Esporta e stampa" in 145 units.
            [](QPushButton *b) {
                b->setStyleSheet(QStringLiteral("QPushButton { padding: 4px 2px; font-size: 12px; }"));
            },
            false};
}

} // namespace

TfrmStampaContratto::TfrmStampaContratto(AppContext &context, QWidget *owner)
    : ExportWindow(context, owner, exportLook()) {}

// Goes from the key to the kind, from the kind to its open window, and from there to the file. An
// unknown key returns at once, before accept(). If the kind's window does not exist nothing is
// written, but accept() is still called.
void TfrmStampaContratto::exportDocument() {
    const KindDef *kind = dispatchFor(key());
    if (!kind)
        return;
    // The document shows what is on its window's screen now, through the window's instance.
    if (auto *window = m_context.windows.existing<ContractWindow>(kind->instance)) {
        ExportFlow::run(m_context, this, m_context.file(kind->file),
                        {kind->confirm, Msg::kExportDocumentFailure, ExportFlow::Box::Plain, kind->done},
                        [&](SafeFileWriter &file) {
                            // The template supplies the fixed text and the names, and each name is
                            // looked up in the window at the moment of writing. The result of
                            // write goes back to ExportFlow.
                            return compose(kind->segments(),
                                           [window](const QString &name) { return window->text(name); })
                                .write(file);
                        });
    }
    accept();
}

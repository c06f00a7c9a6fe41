/*
 * Builds the editor window for one yearly archive of receipts or notices and carries out its
 * actions. The constructor fills a Description with the fields, layout and callbacks and passes it
 * to build; the callbacks then lead back into the methods here. fieldTable decides which controls
 * exist, buildDocumentArea places them, and orderTabs links them for the Tab key. The form's
 * controls are the shared state: the computing methods read their texts and write the results back
 * into them. Totals are computed afresh before a preview or a print, and a key typed in an amount
 * field blanks them.
 */
#include "receipts_notices/documenteditor.h"

#include "common/decimal.h"
#include "common/messages.h"
#include "common/text.h"
#include "receipts_notices/core/amounts.h"
#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/doclists.h"
#include "receipts_notices/core/records.h"
#include "receipts_notices/printwindow.h"
#include "ui/editor/editorparts.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/announcement.h"
#include "ui/reader/fieldnews.h"
#include "ui/reader/screenreader.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kIniFile = QStringLiteral("Casalvo.ini");

// The stamp-duty statements, the first one the default.
const QStringList kBolloItems{
    QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."),
    QStringLiteral(
        "Esente da imposta di bollo ai sensi della Tabella B del DPR 26/10/1972, n. 642, art. 27-bis."),
};

// The row number is padded to two digits to match the control names of the record tables: row 3
// gives "txtImporto03".
QString amountName(int row) {
    return QStringLiteral("txtImporto%1").arg(row, 2, 10, QLatin1Char('0'));
}

using EditorParts::caption;
using EditorParts::captioned;
using EditorParts::heading;
using EditorParts::pictureButton;
using EditorParts::section;

// The grid every section of the document area is laid out on.
QGridLayout *sectionGrid(QFrame *section, int horizontalSpacing = 8) {
    return EditorParts::grid(section, QMargins(10, 8, 10, 8), horizontalSpacing, 7);
}

} // namespace

DocumentEditor::DocumentEditor(AppContext &context, const YearArchive &archive, QWidget *parent)
    : EditorFrame(context, archive.editor.caption, parent), m_archive(archive) {
    // Everything that differs from other editors goes into this description. The callbacks capture
    // this and so read the editor's state when they run, not now.
    Description d;
    d.className = archive.editor.className;
    d.styleClass = QStringLiteral("DocumentEditor");
    d.styleExtra = QStringLiteral("QFrame#panPrincipale { background: #F7F9FC; border: 1px solid #9AA8BA; "
                                  "border-radius: 4px; }");
    d.fields = fieldTable(archive);
    // Hidden labels read and written by the year window and the secondary windows.
    d.hidden = {{QStringLiteral("lblFile"), {}},
                {QStringLiteral("lblAnno"), {}},
                {QStringLiteral("lblInizio"), QStringLiteral("1")},
                {QStringLiteral("txtTotImporti"), {}}};
    d.hints = archive.editor.hints;
    d.helpTitle = archive.helpTitle;
    d.helpText = archive.helpText;
    d.tools = EditorParts::toolbarTools(false);
    d.actions = {
        {QStringLiteral("cmdNuovo"), [this] { newDocument(); }},
        {QStringLiteral("cmdAnteprima"), [this] { preview(); }},
        {QStringLiteral("cmdStampa"), [this] { print(); }},
    };
    d.panel = QSize(995, 692);
    d.body = [this](QVBoxLayout *column) { buildDocumentArea(column); };
    // The paid box is made here, on the status row, so buildDocumentArea must not create it as
    // well.
    d.statusRow = [this](QHBoxLayout *row, QWidget *bar) {
        row->addWidget(form().makeControl(QStringLiteral("chkSaldata"), bar));
    };
    // Before storing, a text that is no number is left as typed, so the compute action
    // names it instead of a silent zero taking its place.
    d.leaveAmount = DocumentAmounts::normalizeField;
    d.storeAmount = [](QStringView text) {
        return Decimal::parse(Text::trim(text)) ? DocumentAmounts::normalizeField(text) : text.toString();
    };
    // Any key in an amount field makes the computed totals stale.
    d.amountKey = [this](QLineEdit *amount) { blankTotals(amount->objectName() == u"txtPercIstat"); };
    d.rules = [this] { orderTabs(); };
    d.archive = &archive;
    // This total has no field in either record table. computeTotals fills it and the printout
    // reads it.
    d.carried = {QStringLiteral("txtTotImporti")};
    d.lists = &listKind(archive);
    // The first browsing button reports an unreadable archive as a warning, the others as an error.
    using S = ArchiveBinding::Severity;
    d.binding.messages.browseFailure = {S::Warning, S::Error, S::Error, S::Error};
    // computeTotals is a check as well as an action: it returns false, after a warning, when an
    // amount cannot be read.
    d.checks = {step([this] { return computeTotals(); }), documentCheck()};
    // However the editor was opened (a click, or Return on the year window's button while
    // the key is still down), it starts at its first field, not wherever activation lands.
    d.shown = [this] { form().returnChain().first()->setFocus(); };
    d.clear = [this] { clearDocument(); };
    // d is moved from here, so nothing may be set on it after this call.
    build(std::move(d));
}

// Gathers the candidates for both kinds in one table and then keeps those the archive has a field
// for. The number control, the total control and some texts come from the archive, the rest is
// common to both kinds.
QList<FormField> DocumentEditor::fieldTable(const YearArchive &archive) {
    using F = FormField;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    constexpr Qt::Alignment right = Qt::AlignRight;
    // Widths are the record's, filled in below. The ISTAT row follows line 1 in the Return chain.
    const QList<FormField> rows = EditorParts::fields({
        {"txtData", "Data emissione:", F::Edit, centre, F::Plain, 20},
        {"txtUfficioTer", "Ufficio territoriale:", F::Edit, {}, F::Plain, 30},
        {"txtDataStipula", "Data stipula:", F::Edit, {}, F::Plain, 40},
        {"txtDataReg", "Data registrazione:", F::Edit, {}, F::Plain, 50},
        {"txtCodContratto", "Codice identificativo del contratto:", F::Edit, {}, F::Plain, 60},
        {"txtDurataCon", "Durata contratto:", F::Edit, {}, F::Plain, 70},
        {"txtScadeRata", "SCADENZA RATA:", F::Edit, {}, F::Plain, 75},
        {"txtCognomeLoc01", "Cognome Locatore:", F::Edit, {}, F::Plain, 80},
        {"txtNomeLoc01", "Nome Locatore:", F::Edit, {}, F::Plain, 90},
        {"txtCodFiscLoc01", "Cod. Fiscale Locatore:", F::Edit, {}, F::UpperOnRelease, 100},
        {"txtCognomeCon01", "Cognome Conduttore:", F::Edit, {}, F::Plain, 110},
        {"txtNomeCon01", "Nome Conduttore:", F::Edit, {}, F::Plain, 120},
        {"txtCodFiscCon01", "Cod. Fiscale Conduttore:", F::Edit, {}, F::UpperOnRelease, 130},
        {"txtImmobile", "Descrizione unità immobiliare locata:", F::Edit, {}, F::Plain, 140},
        {"txtNote", "Note:", F::Edit, {}, F::Plain, 150},
        {"txtPercIstat", "ISTAT:", F::Edit, centre, F::Amount, 162},
        {"txtIstat", "Importo ISTAT", F::Edit, right, F::Amount, 163},
        {"txtImpLettere", "Euro:", F::ReadOnly, right, F::Plain, 0},
        {"txtCents", "Centesimi", F::ReadOnly, centre, F::Plain, 0},
        {"txtBollo", "Bollo:", F::DropDown, {}, F::Plain, 900},
    });
    // The last number of an entry is its place in the Return chain, so the document number (10)
    // comes before the date (20). The total and the paid box are given none.
    QList<FormField> table{
        {archive.numberControl, archive.editor.numberLabel, 0, F::Edit, centre, F::Plain, 10},
        {archive.totalControl, QString(), 0, F::Total, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("chkSaldata"), archive.editor.paidText, 0, F::Check},
    };
    table << rows;
    table << lineRows().fields();
    // Widths are the archive's; a field the record does not hold is not on this kind's window.
    QList<FormField> out;
    for (FormField &f : table) {
        // This replaces any width given earlier, including the 120 and 10 of the line cells, so
        // the record decides how much can be typed.
        f.width = archive.widthOf(f.name.toStdString());
        // Width 0 stands for a control without a record field. On a receipt this drops
        // txtScadeRata, which only the notice table holds.
        if (f.width == 0)
            continue;
        if (f.kind == F::DropDown)
            f.items = kBolloItems;
        if (f.kind == F::Total)
            f.fedBy = amountName(1); // a total too long for its field sends the user to the lines
        out << f;
    }
    return out;
}

// The one description of the charge lines, used by fieldTable to declare the controls and by
// buildDocumentArea to place them, so the names agree. In each name "%1" stands for the two-digit
// line number.
FormRows DocumentEditor::lineRows() {
    FormRows rows;
    rows.cells = {
        {QStringLiteral("txtCausale%1"), QStringLiteral("Causale riga %1"), 120},
        {QStringLiteral("impMag%1"), {}, 0, FormField::Edit, {}, FormField::Plain, 0, true},
        {QStringLiteral("txtImporto%1"), QStringLiteral("Importo riga %1"), 10, FormField::Edit,
         Qt::AlignRight, FormField::Amount, 96},
    };
    // The record tables hold causale01 to causale08, and computeTotals reads eight amounts into an
    // array of that size. A different count has to be changed in all of these places.
    rows.count = 8;
    rows.perColumn = 4; // lines 1 to 4 on the left, 5 to 8 on the right
    rows.firstReturn = 160;
    rows.returnStep = 10;
    rows.roomAfter = {1}; // the ISTAT row
    return rows;
}

// The document area: the heading with the number and date, the contract, the parties, the
// charge lines with the ISTAT row and the total, the stamp duty and the total in words.
void DocumentEditor::buildDocumentArea(QVBoxLayout *column) {
    const YearArchive &info = m_archive;
    Form &form = this->form();
    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    // The sections close enough together that every one has its own height within the
    // window's panel, which fits the smallest screen the start window takes.
    layout->setSpacing(4);

    // Makes a control from its entry in the field table. The name therefore has to be in the table
    // for this kind of archive.
    const auto make = [&form](QWidget *parent, const QString &name) {
        return form.makeControl(name, parent);
    };
    // Accepts a control name or a widget, whose object name is then looked up. The entry found is
    // used without a null test, so ask only for fields that fieldTable kept.
    const auto captionOf = [&form](const auto &nameOrWidget) {
        if constexpr (std::is_convertible_v<decltype(nameOrWidget), QString>)
            return form.field(nameOrWidget)->caption;
        else
            return form.field(nameOrWidget->objectName())->caption;
    };

    // Number and date.
    {
        QFrame *f = section(area, QStringLiteral("panNumero"));
        auto *row = new QHBoxLayout(f);
        row->setContentsMargins(10, 8, 10, 8);
        QWidget *number = make(f, info.numberControl);
        QWidget *date = make(f, QStringLiteral("txtData"));
        for (QWidget *e : {number, date}) {
            QFont bold = e->font();
            bold.setBold(true);
            e->setFont(bold);
        }
        number->setFixedWidth(130);
        date->setFixedWidth(120);
        QLabel *numberCaption = caption(f, captionOf(info.numberControl), number);
        QFont big = numberCaption->font();
        big.setBold(true);
        big.setPointSizeF(big.pointSizeF() + 1.5);
        numberCaption->setFont(big);
        numberCaption->setStyleSheet(QStringLiteral("color: #24476B;"));
        row->addWidget(numberCaption);
        row->addWidget(number);
        row->addSpacing(30);
        QLabel *dateCaption = caption(f, captionOf(QStringLiteral("txtData")), date);
        dateCaption->setFont(big);
        dateCaption->setStyleSheet(QStringLiteral("color: #24476B;"));
        row->addWidget(dateCaption);
        row->addWidget(date);
        QToolButton *today = pictureButton(f, QStringLiteral("impOggi"), QStringLiteral("oggi"), 28);
        connect(today, &QToolButton::clicked, this, &DocumentEditor::setToday);
        // Ties the button to the date field it fills.
        ToolKeys::forField(today, QStringLiteral("txtData"));
        row->addWidget(today);
        row->addStretch(1);
        layout->addWidget(f);
    }

    // Contract.
    {
        QFrame *f = section(area, QStringLiteral("panContratto"));
        auto *grid = sectionGrid(f);
        grid->addWidget(heading(f, QStringLiteral("Contratto di locazione")), 0, 0, 1, 6);
        QWidget *office = make(f, QStringLiteral("txtUfficioTer"));
        QWidget *signing = make(f, QStringLiteral("txtDataStipula"));
        QWidget *registration = make(f, QStringLiteral("txtDataReg"));
        QWidget *code = make(f, QStringLiteral("txtCodContratto"));
        QWidget *term = make(f, QStringLiteral("txtDurataCon"));
        captioned(grid, captionOf(office), office, 1, 0);
        captioned(grid, captionOf(signing), signing, 1, 2);
        captioned(grid, captionOf(registration), registration, 1, 4);
        captioned(grid, captionOf(code), code, 2, 0);
        // The duration is placed by hand, unlike the fields above, because the space for it
        // depends on the kind: column 3 alone beside a due date, columns 3 to 5 without one.
        grid->addWidget(caption(f, captionOf(term), term), 2, 2);
        // Without this test a receipt would ask for txtScadeRata, which fieldTable has dropped
        // from its form.
        if (hasDueDate(m_archive)) {
            QWidget *due = make(f, QStringLiteral("txtScadeRata"));
            grid->addWidget(term, 2, 3);
            QLabel *dueCaption = caption(f, captionOf(due), due);
            dueCaption->setStyleSheet(QStringLiteral("font-weight: bold; color: #8B1A1A;"));
            grid->addWidget(dueCaption, 2, 4);
            grid->addWidget(due, 2, 5);
        } else {
            grid->addWidget(term, 2, 3, 1, 3);
        }
        // Columns 1, 3 and 5 hold the fields and share the spare width as 3:2:2; the captions
        // between them get no stretch.
        grid->setColumnStretch(1, 3);
        grid->setColumnStretch(3, 2);
        grid->setColumnStretch(5, 2);
        layout->addWidget(f);
    }

    // Landlord and tenant.
    {
        QFrame *f = section(area, QStringLiteral("panParti"));
        auto *grid = sectionGrid(f);
        grid->addWidget(heading(f, QStringLiteral("Locatore e Conduttore")), 0, 0, 1, 8);
        int r = 1;
        // The suffix completes the control names of the record, for example "txtCognome" +
        // "Loc01". The landlord goes to grid row 1 and the tenant to row 2.
        for (const char *party : {"Loc01", "Con01"}) {
            const QString suffix = QLatin1String(party);
            QWidget *surname = make(f, QStringLiteral("txtCognome") + suffix);
            QWidget *name = make(f, QStringLiteral("txtNome") + suffix);
            QWidget *code = make(f, QStringLiteral("txtCodFisc") + suffix);
            code->setFixedWidth(170);
            captioned(grid, captionOf(surname), surname, r, 0);
            captioned(grid, captionOf(name), name, r, 2);
            captioned(grid, captionOf(code), code, r, 4);
            QToolButton *check =
                pictureButton(f, QStringLiteral("btnCodFisc") + suffix, QStringLiteral("codfisc"), 28);
            checksTaxCode(check, QStringLiteral("txtCodFisc") + suffix);
            grid->addWidget(check, r, 6);
            ++r;
        }
        QToolButton *logo = pictureButton(f, QStringLiteral("btnLogo"), QStringLiteral("logo"), 28);
        connect(logo, &QToolButton::clicked, this, &DocumentEditor::editLogo);
        // Column 7 lies beyond the tax code buttons in column 6, on the landlord's row; the
        // heading spans 8 columns to cover it.
        grid->addWidget(logo, 1, 7);
        grid->setColumnStretch(1, 3);
        grid->setColumnStretch(3, 3);
        layout->addWidget(f);
    }

    // Property and notes.
    {
        QFrame *f = section(area, QStringLiteral("panImmobile"));
        auto *grid = sectionGrid(f);
        QWidget *property = make(f, QStringLiteral("txtImmobile"));
        QWidget *notes = make(f, QStringLiteral("txtNote"));
        captioned(grid, captionOf(property), property, 0, 0);
        captioned(grid, captionOf(notes), notes, 1, 0);
        layout->addWidget(f);
    }

    // The eight lines (the rows block), the ISTAT row and the total.
    {
        QFrame *f = section(area, QStringLiteral("panCausali"));
        auto *grid = sectionGrid(f, 4);
        for (int side = 0; side < 2; ++side) {
            // Each side uses three columns, for the description, the item button and the amount: 0
            // to 2 on the left, 4 to 6 on the right. Column 3 is the gap between them. The first
            // heading spans the description and its button.
            const int c = side * 4;
            QLabel *h1 = heading(f, QStringLiteral("Causale:"));
            QLabel *h2 = heading(f, QStringLiteral("Importo:"));
            h2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(h1, 0, c, 1, 2);
            grid->addWidget(h2, 0, c + 2);
        }
        grid->setColumnMinimumWidth(3, 18);
        // The function passed in supplies the button of each line, while the other cells come from
        // the field table.
        form.placeRows(lineRows(), grid, 1, 0, f, [this](const QString &name, QWidget *parent) {
            QToolButton *pick = pictureButton(parent, name, QStringLiteral("voci"), 26);
            const int row = name.right(2).toInt();
            connect(pick, &QToolButton::clicked, this, [this, row] { pickItem(row); });
            // The chosen item goes into the line's description.
            ToolKeys::forField(pick, FormRows::nameOf(QStringLiteral("txtCausale%1"), row));
            return pick;
        });
        // The ISTAT row, under the rent line.
        {
            auto *istatRow = new QHBoxLayout;
            istatRow->setSpacing(6);
            QWidget *percent = make(f, QStringLiteral("txtPercIstat"));
            percent->setFixedWidth(70);
            QLabel *istatCaption = caption(f, captionOf(percent), percent);
            istatCaption->setStyleSheet(QStringLiteral("font-weight: bold;"));
            istatRow->addWidget(istatCaption);
            istatRow->addWidget(percent);
            istatRow->addWidget(new QLabel(QStringLiteral("%"), f));
            QToolButton *web = pictureButton(f, QStringLiteral("webIstat"), QStringLiteral("web"), 26);
            connect(web, &QToolButton::clicked, this, &DocumentEditor::openIstatPage);
            istatRow->addWidget(web);
            istatRow->addStretch(1);
            auto *istatButton = new QPushButton(QStringLiteral("Calcola >>"), f);
            // orderTabs finds this button, and cmdCalcola below, by object name, so a new name has
            // to be changed there too.
            istatButton->setObjectName(QStringLiteral("cmdIstat"));
            istatButton->setAutoDefault(true);
            connect(istatButton, &QPushButton::clicked, this, &DocumentEditor::computeIstat);
            FieldNews::tells(istatButton, QStringLiteral("txtIstat"));
            istatRow->addWidget(istatButton);
            // Row 2 is the one roomAfter keeps free. The layout covers the description and button
            // columns, which leaves column 2 for the ISTAT amount, in line with the amounts above
            // and below.
            grid->addLayout(istatRow, 2, 0, 1, 2);
            QWidget *istat = make(f, QStringLiteral("txtIstat"));
            istat->setFixedWidth(96);
            // No caption is shown beside this field, so a screen reader gets its name from here.
            istat->setAccessibleName(captionOf(istat));
            grid->addWidget(istat, 2, 2);
        }
        // The total, under lines 5 to 8.
        auto *compute = new QPushButton(QStringLiteral("Calcola totale >>"), f);
        compute->setObjectName(QStringLiteral("cmdCalcola"));
        compute->setAutoDefault(true);
        connect(compute, &QPushButton::clicked, this, &DocumentEditor::computeTotals);
        grid->addWidget(compute, 5, 4, 1, 2, Qt::AlignRight);
        // The cast is unchecked and relies on the Total kind being made as a QLabel. A total of
        // another kind would need this line changed as well.
        auto *total = static_cast<QLabel *>(make(f, info.totalControl));
        FieldNews::tells(compute, total, captionOf(total));
        total->setText(QStringLiteral("0,00"));
        total->setFixedWidth(96);
        total->setStyleSheet(
            QStringLiteral("QLabel { font-weight: bold; background: #FFF8DC; "
                           "border: 1px solid #B9A46A; border-radius: 2px; padding: 3px 4px; }"));
        grid->addWidget(total, 5, 6);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(4, 1);
        layout->addWidget(f);
    }

    // Stamp duty and the total in words.
    {
        QFrame *f = section(area, QStringLiteral("panPiede"));
        auto *grid = sectionGrid(f);
        QWidget *bollo = make(f, QStringLiteral("txtBollo"));
        // The stamp duty spans three columns, as wide as the words, the slash and the cents of the
        // row below together.
        captioned(grid, captionOf(bollo), bollo, 0, 0, 3);
        QWidget *words = make(f, QStringLiteral("txtImpLettere"));
        QWidget *cents = make(f, QStringLiteral("txtCents"));
        cents->setFixedWidth(40);
        // Only a slash stands before the cents on screen, so the field needs a spoken name of its
        // own.
        cents->setAccessibleName(QStringLiteral("Centesimi"));
        for (QWidget *e : {words, cents})
            e->setStyleSheet(QStringLiteral("QLineEdit { background: #F1F4F8; font-weight: bold; }"));
        captioned(grid, captionOf(words), words, 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("/"), f), 1, 2);
        grid->addWidget(cents, 1, 3);
        grid->setColumnStretch(1, 1);
        layout->addWidget(f);
    }
    column->addWidget(area, 1);
}

// The Return chain, and the same order for Tab with the buttons and the computed fields.
void DocumentEditor::orderTabs() {
    // Runs after the document area is built, since both buttons are looked up as children. The
    // list is a copy, so the additions change the Tab order and not the Return chain.
    QList<QWidget *> tabOrder = form().returnChain();
    tabOrder.insert(tabOrder.size() - 1, findChild<QWidget *>(QStringLiteral("cmdCalcola")));
    tabOrder << control(QStringLiteral("txtImpLettere")) << control(QStringLiteral("txtCents"))
             << findChild<QWidget *>(QStringLiteral("cmdIstat")) << control(QStringLiteral("chkSaldata"));
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// Clears the total, the words and the cents together, so that they cannot contradict each other.
// The ISTAT amount is an input of the total as well as a result, so the caller decides whether it
// goes too. The hidden txtTotImporti is left alone until the next successful computeTotals.
void DocumentEditor::blankTotals(bool alsoIstat) {
    setText(m_archive.totalControl, QStringLiteral("0,00"));
    setText(QStringLiteral("txtImpLettere"), QString());
    setText(QStringLiteral("txtCents"), QString());
    if (alsoIstat)
        setText(QStringLiteral("txtIstat"), QString());
}

// Puts the form into the state of an empty document without touching the archive. The loop empties
// the edit and read-only fields; the total, the stamp duty and the paid box have starting values
// of their own and are set one by one.
void DocumentEditor::clearDocument() {
    for (const FormField &f : form().fields()) {
        if (f.kind == FormField::Edit || f.kind == FormField::ReadOnly)
            setText(f.name, QString());
    }
    setText(m_archive.totalControl, QStringLiteral("0,00"));
    setText(QStringLiteral("txtBollo"), kBolloItems.first());
    setChecked(QStringLiteral("chkSaldata"), false);
    // Position 0 marks a document that is not a stored one. From there browseStep leads both
    // Previous and Next to document 1 if the archive has any.
    binding().setPosition(0);
}

// Asks for the next number first and clears the form only once there is one, so a failure leaves
// the document on screen as it was.
void DocumentEditor::newDocument() {
    // Read before the focus is moved below, because the announcement needs to know where the user
    // was.
    const QWidget *before = QApplication::focusWidget();
    const std::optional<DocumentArchive::Proposal> proposal =
        DocumentArchive::propose(m_archive, m_context.file(kIniFile), archivePath(), m_context.clock.today());
    if (!proposal) {
        m_context.messages.error(this, Msg::kArchiveFailure);
        return;
    }
    {
        // One change, as a record shown is: not a reader's flood of emptied fields.
        const ScreenReader::QuietChanges quiet(this);
        setText(QStringLiteral("lblInizio"), proposal->setting);
        clearDocument();
        // Must follow clearDocument, which empties the number and date fields along with the rest.
        setText(m_archive.numberControl, proposal->number);
        setToday();
    }
    // The quiet scope has ended by now, so the move of the focus and the announcement are not
    // muted. The number and date are already filled in, so typing starts at the next field.
    control(QStringLiteral("txtUfficioTer"))->setFocus();
    Announcement::sayNewRecord(this, before);
}

// Works out the total, its part without ISTAT, the cents and the words from the texts now in the
// form. Returns false when one of them is not a number, which also keeps output from opening the
// print window.
bool DocumentEditor::computeTotals() {
    std::array<QString, 8> lines;
    for (int row = 1; row <= 8; ++row)
        lines[size_t(row - 1)] = text(amountName(row));
    const DocumentAmounts::Totals totals = DocumentAmounts::compute(lines, text(QStringLiteral("txtIstat")));
    // unreadable counts from 0: 0 to 7 are the lines, and 8 is the ISTAT amount. A value of 2
    // therefore sends the user to txtImporto03.
    if (!totals.ok()) {
        // No total is shown beside words of an earlier one.
        blankTotals(false);
        warnAt(totals.unreadable < 8 ? amountName(totals.unreadable + 1) : QStringLiteral("txtIstat"),
               ReceiptMsg::kUnreadableAmount);
        return false;
    }
    // All four results come from the same computation and are written together, so the figures and
    // the words always belong to the same amounts.
    setText(m_archive.totalControl, totals.total);
    setText(QStringLiteral("txtTotImporti"), totals.totalWithoutIstat);
    setText(QStringLiteral("txtCents"), totals.cents);
    setText(QStringLiteral("txtImpLettere"), totals.words);
    return true;
}

void DocumentEditor::computeIstat() {
    using R = DocumentAmounts::IstatResult;
    const R r = DocumentAmounts::istatAdjustment(text(amountName(1)), text(QStringLiteral("txtPercIstat")));
    switch (r.status) {
    case R::MissingPercent:
        warnAt(QStringLiteral("txtPercIstat"), ReceiptMsg::kIstatMissingPercent);
        break;
    case R::MissingRent:
        warnAt(amountName(1), ReceiptMsg::kIstatMissingRent);
        break;
    case R::UnreadablePercent:
        warnAt(QStringLiteral("txtPercIstat"), ReceiptMsg::kUnreadableAmount);
        break;
    case R::UnreadableRent:
        warnAt(amountName(1), ReceiptMsg::kUnreadableAmount);
        break;
    case R::Ok:
        setText(QStringLiteral("txtIstat"), r.adjustment);
        break;
    }
}

void DocumentEditor::preview() {
    output(true);
}

void DocumentEditor::print() {
    output(false);
}

// Shared by preview and print, which differ only in the window's mode. Computing first means that
// the printed total matches the amounts on screen, and an unreadable amount ends the action before
// a window is made.
void DocumentEditor::output(bool preview) {
    if (!computeTotals())
        return;
    // The window takes its texts from this editor, which is also its parent. It is a local object,
    // so it is gone when this method returns.
    PrintWindow window(m_context, *this, preview ? PrintWindow::Mode::Preview : PrintWindow::Mode::Print,
                       this);
    m_context.dialogs.run(window);
}

// Opens the page for the user to look up the rate; nothing is read back, so the percentage still
// has to be typed into txtPercIstat.
void DocumentEditor::openIstatPage() {
    m_context.opener.open(istatRevaluationAddress());
}

/*
 * Builds the invoice window on EditorFrame and keeps its figures consistent. The constructor fills
 * a Description with field tables and callbacks and passes it to build(); the callbacks lead back
 * to the methods that lay out the header, the item pages and the totals. The invoice itself lives
 * in the form's controls, found by name, so the methods exchange data through text() and
 * setText(). compute() reads the rows, lets InvoiceComputation work on them and writes the result
 * back; it stands first among the checks and before each output. The issuer defaults are read when
 * the window is shown and written back in closingWork().
 */
#include "invoices/invoiceeditor.h"

#include "common/inifile.h"
#include "common/messages.h"
#include "common/text.h"
#include "invoices/contractdialog.h"
#include "invoices/core/invoicearchive.h"
#include "invoices/core/invoicelists.h"
#include "invoices/core/record.h"
#include "invoices/outputwindow.h"
#include "registries/records/provinces.h"
#include "ui/card/flowrow.h"
#include "ui/editor/editorparts.h"
#include "ui/fieldbehaviour.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/announcement.h"
#include "ui/reader/fieldnews.h"
#include "ui/reader/screenreader.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One settings file serves two purposes: it holds the issuer defaults, and newInvoice() hands it
// to DocumentArchive::propose() for the numbering.
const QString kIniFile = QStringLiteral("Casalvo.ini");

// The item rows, five to a page, and the totals.
constexpr int kPages = 6;
// Pages times rows per page must equal kInvoiceRows, 6 * 5 = 30. The pages create the row
// controls, while compute(), rows() and orderReturn() run over all thirty rows, so with fewer
// pages they would ask for controls that were never made.
constexpr int kRowsPerPage = 5;
constexpr int kPictureSize = 28;
// The order matters twice: the totals stand in it on screen, and compute() pairs these names by
// index with its own list of values. A name moved here without its value there would show one
// total under the caption of another.
const QStringList kTotals{QStringLiteral("txtTotImponibile"), QStringLiteral("txtTotImposta"),
                          QStringLiteral("txtTotIva"), QStringLiteral("txtTotEsente"),
                          QStringLiteral("txtTotFattura")};

// The row always takes two digits, so code that has only the name can get the row back from its
// last two characters: "txtPrezzo07" gives 7. The amount key, the focus callback and the pick
// buttons rely on this.
QString row2(const char *family, int row) {
    return rowControl(family, row);
}

// A string_view need not end in a zero character, so the length is passed along with the data.
// Latin-1 is enough because the control names are plain ASCII.
QString controlOf(const SettingField &s) {
    return QString::fromLatin1(s.control.data(), qsizetype(s.control.size()));
}

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon,
                           int size = kPictureSize) {
    return EditorParts::pictureButton(parent, name, icon, size);
}

using EditorParts::heading;
using EditorParts::section;

// Page 1 gives A and page 6 gives F. The letter ends the names of the arrow buttons, so those of
// different pages do not share an object name.
QChar pageLetter(int page) {
    return QChar(u'A' + page - 1);
}

} // namespace

// Only describes the window: nearly everything is set in the local Description, and no control
// exists until build() has run. The callbacks therefore capture `this` and look controls up when
// they are called, not here.
InvoiceEditor::InvoiceEditor(AppContext &context, QWidget *parent)
    : EditorFrame(context, invoiceArchive().editor.caption, parent) {
    const YearArchive &archive = invoiceArchive();
    Description d;
    d.className = archive.editor.className;
    d.styleClass = QStringLiteral("InvoiceEditor");
    d.styleExtra = QStringLiteral("QFrame[section=\"true\"] QLabel[amount=\"true\"] { background: #EEF2F7; "
                                  "border: 1px solid #C8D2DE; padding: 2px 4px; }");
    d.fields = fieldTable();
    // Hidden values with their starting texts. newInvoice() replaces lblInizio and lblSolare with
    // what the numbering proposes.
    d.hidden = {{QStringLiteral("lblFile"), {}},
                {QStringLiteral("lblAnno"), {}},
                {QStringLiteral("lblInizio"), QStringLiteral("1")},
                {QStringLiteral("lblSolare"), QStringLiteral("ANNO")}};
    d.hints = archive.editor.hints;
    d.helpTitle = archive.helpTitle;
    d.helpText = archive.helpText;
    d.tools = EditorParts::toolbarTools(true);
    using Mode = InvoiceOutputWindow::Mode;
    d.actions = {
        {QStringLiteral("cmdNuovo"), [this] { newInvoice(); }},
        {QStringLiteral("cmdAnteprima"), [this] { output(int(Mode::Preview)); }},
        {QStringLiteral("cmdStampa"), [this] { output(int(Mode::Print)); }},
        {QStringLiteral("cmdPDF"), [this] { output(int(Mode::Pdf)); }},
    };
    // The order of the calls is the order on screen, top to bottom. The stretch at the end takes
    // the spare height, so the three blocks stay together at the top.
    d.body = [this](QVBoxLayout *column) {
        buildHeader(column);
        buildPages(column);
        buildTotals(column);
        column->addStretch(1);
    };
    d.statusStretch = 2;
    // The notes and the paid box sit in the status row, outside the body, but form() makes them
    // like the other fields, so they are cleared and looked up by name in the same way.
    d.statusRow = [this](QHBoxLayout *row, QWidget *bar) {
        QWidget *note = form().makeControl(QStringLiteral("txtNote"), bar);
        auto *noteCaption = new QLabel(QStringLiteral("NOTE:"), bar);
        noteCaption->setBuddy(note);
        row->addWidget(noteCaption);
        row->addWidget(note, 3);
        row->addWidget(form().makeControl(QStringLiteral("chkSaldata"), bar));
    };
    // The row comes from the name of the edit that got the key: typing in txtPercSconto12 empties
    // txtImporto12 and the five totals. They stay empty until compute() runs again.
    d.amountKey = [this](QLineEdit *edit) {
        // Any key in a row's quantity, price or discount makes its amount and the totals stale.
        setText(row2("txtImporto", edit->objectName().right(2).toInt()), QString());
        blankTotals();
    };
    // Needs the controls to exist, since both orderReturn() and the loop below look them up by
    // name.
    d.rules = [this] {
        orderReturn();
        // The exempt boxes share one status hint, which named them all alike: each is named
        // by its row again, as the other fields of the row are.
        for (const FormRows::Cell &cell : itemRows().cells) {
            if (cell.kind != FormField::Check)
                continue;
            // The cell's spoken text holds a %1 for the row, so chkEs04 is named "Esente riga 4".
            for (int r = 1; r <= kInvoiceRows; ++r)
                control(FormRows::nameOf(cell.name, r))->setAccessibleName(cell.spoken.arg(r));
        }
    };
    d.archive = &archive;
    d.lists = &invoiceList();
    d.binding.focus = [this](const QString &field) {
        // A row on another page is brought into view first.
        const int row = field.right(2).toInt();
        // A name that does not end in digits converts to 0 and leaves the page alone: "txtNote"
        // ends in "te". The free fields txtLibero01 and txtLibero02 do end in digits but belong to
        // the issuer, so they are excluded by name. For row 13 the page is (13 - 1) / 5 + 1 = 3.
        if (row > 0 && !field.startsWith(QStringLiteral("txtLibero")))
            showPage((row - 1) / kRowsPerPage + 1);
        // Comes after the page turn because showPage() puts the focus on the first quantity of the
        // page; the field asked for has to take it last.
        if (QWidget *w = control(field))
            w->setFocus();
    };
    using S = ArchiveBinding::Severity;
    d.binding.messages.browseFailure = {S::Warning, S::Error, S::Error, S::Error};
    // The computation is listed before the document check, so that the totals are worked out from
    // the current rows first. Its answer is false both for an unreadable number and for an amount
    // that is too long.
    d.checks = {step([this] { return compute(); }), documentCheck()};
    d.shown = [this] { readIssuerDefaults(); };
    d.clear = [this] { clearInvoice(); };
    // Must stay the last statement: the description is moved from here, and anything set in it
    // afterwards would not reach the window.
    build(std::move(d));
}

// Joins three sources in one table: the fixed fields listed here, the hidden contract labels from
// kContractData and the item rows from itemRows(). The last number of an entry is its place in the
// Return order; entries with 0 are outside that run, and orderReturn() links the VAT rate to the
// notes separately.
QList<FormField> InvoiceEditor::fieldTable() {
    using F = FormField;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Widths are the record's, filled in below. Return runs through the issuer, the client
    // and the invoice blocks and comes back from the notes to the issuer's name.
    QList<FormField> table = EditorParts::fields({
        {"txtDitta", "Ditta emittente:", F::Edit, {}, F::Plain, 10},
        {"txtViaDitta", "Via e numero civico:", F::Edit, {}, F::Plain, 20},
        {"txtCapDitta", "CAP:", F::Edit, {}, F::Plain, 30},
        {"txtCittaDitta", "Città:", F::Edit, {}, F::Plain, 40},
        {"txtProvDitta", "Prov.", F::DropDown, {}, F::UpperOnRelease, 50},
        {"txtIvaDitta", "Partita IVA:", F::Edit, {}, F::Digits, 60},
        {"txtCodFiscDitta", "Codice fiscale:", F::Edit, {}, F::UpperOnRelease, 70},
        {"txtLibero01", "Campo libero 1:", F::Edit, {}, F::Plain, 80},
        {"txtLibero02", "Campo libero 2:", F::Edit, {}, F::Plain, 90},
        {"txtCliente", "Cognome e nome o ragione sociale Cliente:", F::Edit, {}, F::Plain, 100},
        {"txtViaCliente", "Via e numero civico:", F::Edit, {}, F::Plain, 110},
        {"txtCapCliente", "CAP:", F::Edit, {}, F::Plain, 120},
        {"txtCittaCliente", "Città:", F::Edit, {}, F::Plain, 130},
        {"txtProvCliente", "Prov.", F::DropDown, {}, F::UpperOnRelease, 140},
        {"txtIvaCliente", "Partita IVA:", F::Edit, {}, F::Digits, 150},
        {"txtCodFiscCliente", "Codice fiscale:", F::Edit, {}, F::UpperOnRelease, 160},
        {"txtRiferimenti", "Riferimenti:", F::Edit, {}, F::Plain, 170},
        {"txtNumFatt", "Fattura n.", F::Edit, centre, F::Plain, 180},
        {"txtData", "Data emissione:", F::Edit, centre, F::Plain, 190},
        {"txtPagamento", "Pagamento:", F::Edit, {}, F::Plain, 200},
        {"txtBanca", "Banca d'appoggio:", F::Edit, {}, F::Plain, 210},
        {"txtIban", "IBAN:", F::Edit, {}, F::UpperOnRelease, 220},
        {"txtNote", "NOTE:", F::Edit, {}, F::Plain, 230},
        {"txtPercIva", "IVA:", F::Edit, centre, F::Digits, 0},
        {"txtTotImponibile", "Tot. imponibile:", F::Total, right, F::Plain, 0},
        {"txtTotImposta", "Tot. imposta:", F::Total, right, F::Plain, 0},
        {"txtTotIva", "Tot. IVA inclusa:", F::Total, right, F::Plain, 0},
        {"txtTotEsente", "Tot. esente:", F::Total, right, F::Plain, 0},
        {"txtTotFattura", "TOTALE FATTURA:", F::Total, right, F::Plain, 0},
        {"chkSaldata", "Saldata", F::Check, {}, F::Plain, 0},
    });
    // The contract data have no visible field in the window, but as hidden fields they are emptied
    // with the invoice and have names in the record like the others. The 0 is no final width: the
    // loop below replaces it, and the shorter limits in maxLength are not used here.
    for (const ContractDatum &d : kContractData)
        table.append({QString::fromLatin1(d.label), QString::fromUtf8(d.caption.data(), d.caption.size()), 0,
                      F::Hidden});
    // The rows have to be in the table before the loop, which also sets their widths and marks
    // their amounts, since those are of kind Total.
    table << itemRows().fields();
    const YearArchive &archive = invoiceArchive();
    for (FormField &f : table) {
        // The lookup goes by control name, not by field name: "txtNumFatt" is the control of
        // numFatt, whose width in the record is 30. A control renamed on one side only would lose
        // this link.
        f.width = archive.widthOf(f.name.toStdString());
        if (f.kind == F::DropDown)
            f.items = provinceCodes();
        if (f.kind == F::Total)
            f.fedBy = row2("txtQuant", 1);
    }
    return table;
}

// Describes one item row; %1 in the names and spoken texts stands for the row number. Each call
// builds the same description anew, so the field table, the page layout and the naming of the
// exempt boxes agree without sharing state.
FormRows InvoiceEditor::itemRows() {
    using F = FormField;
    FormRows rows;
    // The quantity function also serves the discount, so both are treated alike on leaving the
    // field; only the price has its own.
    const auto quantity = [](QStringView t) { return InvoiceComputation::leaveQuantity(t); };
    const auto price = [](QStringView t) { return InvoiceComputation::leavePrice(t); };
    // The order of the cells is their order on screen and must match the column heads in
    // buildPages(). The last cell, impMag, has no head and no spoken text: its button is made by
    // the function that buildPages() passes to placeRows().
    rows.cells = {
        {QStringLiteral("txtQuant%1"), QStringLiteral("Quantità riga %1"), 6, F::Edit, Qt::AlignCenter,
         F::Quantity, 56, false, quantity},
        {QStringLiteral("txtCodice%1"),
         QStringLiteral("Codice articolo riga %1"),
         20,
         F::Edit,
         {},
         F::Plain,
         130},
        {QStringLiteral("txtDesc%1"), QStringLiteral("Descrizione riga %1"), 55},
        {QStringLiteral("txtPrezzo%1"), QStringLiteral("Prezzo riga %1"), 10, F::Edit, Qt::AlignRight,
         F::Quantity, 90, false, price},
        {QStringLiteral("txtPercSconto%1"), QStringLiteral("Sconto riga %1"), 6, F::Edit, Qt::AlignCenter,
         F::Quantity, 56, false, quantity},
        {QStringLiteral("txtImporto%1"), QStringLiteral("Importo riga %1"), 10, F::Total,
         Qt::AlignRight | Qt::AlignVCenter, F::Plain, 100},
        {QStringLiteral("chkEs%1"), QStringLiteral("Esente riga %1"), 2, F::Check, {}, F::Plain, 36},
        {QStringLiteral("impMag%1"), {}, 0, F::Edit, {}, F::Plain, 0, true},
    };
    rows.count = kInvoiceRows;
    rows.perColumn = kRowsPerPage;
    return rows;
}

// The issuer, the client with the contract data, and the invoice, side by side.
void InvoiceEditor::buildHeader(QVBoxLayout *column) {
    auto *area = new QWidget(this);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Controls are made through the form rather than with new, because control(), text() and
    // setText() find them by the name they were made under.
    const auto make = [this](QWidget *parent, const QString &name) {
        return form().makeControl(name, parent);
    };
    const auto put = [&](QGridLayout *grid, QWidget *parent, const QString &name, int r, int c,
                         int span = 1) {
        QWidget *w = make(parent, name);
        EditorParts::captioned(grid, form().field(name)->caption, w, r, c, span);
        return w;
    };
    // A field shown with the caption of another ("Prov." of both addresses), named `spoken`: a
    // reader says a buddy caption rather than the field's own name, so the caption is only tied.
    const auto putSpoken = [&](QGridLayout *grid, QWidget *parent, const QString &name, int r, int c,
                               const QString &spoken) {
        QWidget *w = make(parent, name);
        QLabel *caption = EditorParts::captioned(grid, form().field(name)->caption, w, r, c);
        caption->setBuddy(nullptr);
        nameByCaption(caption, w, spoken);
        return w;
    };
    const auto grid = [](QFrame *f) { return EditorParts::grid(f, QMargins(8, 6, 8, 6), 6, 5); };

    // The issuer.
    {
        QFrame *f = section(area, QStringLiteral("panDitta"));
        // Named as its heading: the reader says whose address, VAT number and tax code follow.
        f->setAccessibleName(QStringLiteral("Ditta emittente"));
        QGridLayout *g = grid(f);
        g->addWidget(heading(f, QStringLiteral("Ditta emittente")), 0, 0, 1, 3);
        auto *buttons = new QHBoxLayout;
        QToolButton *vat = pictureButton(f, QStringLiteral("btnIvaDitta"), QStringLiteral("codfisc"));
        QToolButton *code = pictureButton(f, QStringLiteral("btnCodFiscDitta"), QStringLiteral("codfisc"));
        QToolButton *clear = pictureButton(f, QStringLiteral("btnCancDitta"), QStringLiteral("nuovo"));
        QToolButton *logo = pictureButton(f, QStringLiteral("btnLogo"), QStringLiteral("logo"));
        checksVatNumber(vat, QStringLiteral("txtIvaDitta"));
        checksTaxCode(code, QStringLiteral("txtCodFiscDitta"));
        connect(clear, &QToolButton::clicked, this, &InvoiceEditor::clearIssuer);
        connect(logo, &QToolButton::clicked, this, &InvoiceEditor::editLogo);
        for (QToolButton *b : {vat, code, clear, logo})
            buttons->addWidget(b);
        buttons->addStretch(1);
        g->addLayout(buttons, 0, 3);
        // A row of this grid has four columns. A span of 3 gives the field all those after its
        // caption, while the CAP and the province share row 3 as two pairs, starting at columns 0
        // and 2.
        put(g, f, QStringLiteral("txtDitta"), 1, 0, 3);
        put(g, f, QStringLiteral("txtViaDitta"), 2, 0, 3);
        put(g, f, QStringLiteral("txtCapDitta"), 3, 0);
        // Shown "Prov." as the client's: a reader hears whose it is.
        QWidget *issuerProvince = putSpoken(g, f, QStringLiteral("txtProvDitta"), 3, 2,
                                            QStringLiteral("Provincia della Ditta emittente"));
        issuerProvince->setFixedWidth(60);
        put(g, f, QStringLiteral("txtCittaDitta"), 4, 0, 3);
        put(g, f, QStringLiteral("txtIvaDitta"), 5, 0, 3);
        put(g, f, QStringLiteral("txtCodFiscDitta"), 6, 0, 3);
        put(g, f, QStringLiteral("txtLibero01"), 7, 0, 3);
        put(g, f, QStringLiteral("txtLibero02"), 8, 0, 3);
        g->setColumnStretch(1, 1);
        row->addWidget(f, 4);
    }
    // The client and the contract data.
    {
        QFrame *f = section(area, QStringLiteral("panCliente"));
        f->setAccessibleName(QStringLiteral("Cliente"));
        QGridLayout *g = grid(f);
        g->addWidget(heading(f, QStringLiteral("Cliente")), 0, 0, 1, 2);
        auto *buttons = new QHBoxLayout;
        QToolButton *vat = pictureButton(f, QStringLiteral("btnIvaCliente"), QStringLiteral("codfisc"));
        QToolButton *code = pictureButton(f, QStringLiteral("btnCodFiscCliente"), QStringLiteral("codfisc"));
        checksVatNumber(vat, QStringLiteral("txtIvaCliente"));
        checksTaxCode(code, QStringLiteral("txtCodFiscCliente"));
        buttons->addWidget(vat);
        buttons->addWidget(code);
        buttons->addStretch(1);
        auto *contract = new QPushButton(QStringLiteral("Dati contratto"), f);
        contract->setObjectName(QStringLiteral("cmdDatiComputer"));
        connect(contract, &QPushButton::clicked, this, &InvoiceEditor::editContractData);
        buttons->addWidget(contract);
        g->addLayout(buttons, 0, 2, 1, 2);
        // The client's name does not go through put(): its long caption takes the whole of row 1
        // and the edit the whole of row 2. The buddy link is therefore set by hand.
        QWidget *client = make(f, QStringLiteral("txtCliente"));
        auto *clientCaption = new QLabel(form().field(QStringLiteral("txtCliente"))->caption, f);
        clientCaption->setBuddy(client);
        g->addWidget(clientCaption, 1, 0, 1, 4);
        g->addWidget(client, 2, 0, 1, 4);
        put(g, f, QStringLiteral("txtViaCliente"), 3, 0, 3);
        put(g, f, QStringLiteral("txtCapCliente"), 4, 0);
        QWidget *clientProvince =
            putSpoken(g, f, QStringLiteral("txtProvCliente"), 4, 2, QStringLiteral("Provincia del Cliente"));
        clientProvince->setFixedWidth(60);
        put(g, f, QStringLiteral("txtCittaCliente"), 5, 0, 3);
        put(g, f, QStringLiteral("txtIvaCliente"), 6, 0, 3);
        put(g, f, QStringLiteral("txtCodFiscCliente"), 7, 0, 3);
        put(g, f, QStringLiteral("txtRiferimenti"), 8, 0, 3);
        g->setColumnStretch(1, 1);
        row->addWidget(f, 4);
    }
    // The invoice.
    {
        QFrame *f = section(area, QStringLiteral("panNumFattura"));
        f->setAccessibleName(QStringLiteral("Fattura"));
        QGridLayout *g = grid(f);
        g->addWidget(heading(f, QStringLiteral("Fattura")), 0, 0, 1, 3);
        // As high as the picture buttons beside the other two headings, so all three line up.
        g->setRowMinimumHeight(0, kPictureSize);
        QWidget *number = put(g, f, QStringLiteral("txtNumFatt"), 1, 0);
        QWidget *date = put(g, f, QStringLiteral("txtData"), 2, 0);
        for (QWidget *e : {number, date}) {
            QFont bold = e->font();
            bold.setBold(true);
            e->setFont(bold);
        }
        QToolButton *today = pictureButton(f, QStringLiteral("impOggi"), QStringLiteral("oggi"));
        connect(today, &QToolButton::clicked, this, &InvoiceEditor::setToday);
        ToolKeys::forField(today, QStringLiteral("txtData"));
        g->addWidget(today, 2, 2);
        put(g, f, QStringLiteral("txtPagamento"), 3, 0, 2);
        put(g, f, QStringLiteral("txtBanca"), 4, 0, 2);
        put(g, f, QStringLiteral("txtIban"), 5, 0, 2);
        // This block has fewer rows than its neighbours. The empty row 6 takes the height left
        // over, so the fields stay at the top instead of spreading out.
        g->setRowStretch(6, 1);
        g->setColumnStretch(1, 1);
        row->addWidget(f, 3);
    }
    column->addWidget(area);
}

// The six pages of five item rows, one shown at a time.
void InvoiceEditor::buildPages(QVBoxLayout *column) {
    // The stack has to exist before showPage() or visiblePage() is called, as both use it without
    // a test.
    m_pages = new QStackedWidget(this);
    const FormRows rows = itemRows();
    const QStringList heads{QStringLiteral("Quant."),       QStringLiteral("Codice articolo:"),
                            QStringLiteral("Descrizione:"), QStringLiteral("Prezzo:"),
                            QStringLiteral("% Sc."),        QStringLiteral("Importo tot."),
                            QStringLiteral("Es.")};
    for (int page = 1; page <= kPages; ++page) {
        QFrame *f = section(m_pages, QStringLiteral("grpPage%1").arg(page, 2, 10, QLatin1Char('0')));
        QGridLayout *g = EditorParts::grid(f, QMargins(8, 4, 8, 6), 4, 4);
        const QChar letter = pageLetter(page);
        QToolButton *back =
            pictureButton(f, QStringLiteral("imgIndietro_") + letter, QStringLiteral("indietro"));
        QToolButton *forward =
            pictureButton(f, QStringLiteral("imgAvanti_") + letter, QStringLiteral("avanti"));
        // The arrows that lead nowhere are disabled on the first and the last page; showPage()
        // limits the number as well, for callers that do not come through a button.
        back->setEnabled(page > 1);
        forward->setEnabled(page < kPages);
        // Only the page on screen answers its keys.
        ToolKeys::giveKey(back);
        ToolKeys::giveKey(forward);
        // A page has its own pair of arrows, so the target is fixed when they are made: on page 3
        // back leads to 2 and forward to 4. The page number is captured by value because the loop
        // variable is gone by the time of the click.
        connect(back, &QToolButton::clicked, this, [this, page] { showPage(page - 1); });
        connect(forward, &QToolButton::clicked, this, [this, page] { showPage(page + 1); });
        // The first page has no way back and the last none forward: they only say so.
        if (page > 1)
            form().hints()->add(back, QStringLiteral("Visualizza i cinque articoli precedenti."));
        else
            back->setAccessibleName(QStringLiteral("Nessun articolo precedente"));
        if (page < kPages)
            form().hints()->add(forward, QStringLiteral("Visualizza i prossimi cinque articoli."));
        else
            forward->setAccessibleName(QStringLiteral("Nessun articolo successivo"));
        g->addWidget(back, 0, 0);
        // Column 0 holds the back arrow and the row numbers, so the seven heads take columns 1 to
        // 7. The forward arrow follows in column 8, above the pick buttons.
        for (int c = 0; c < heads.size(); ++c)
            g->addWidget(heading(f, heads[c]), 0, c + 1);
        g->addWidget(forward, 0, heads.size() + 1);
        // Page 3 starts at (3 - 1) * 5 + 1 = 11 and holds rows 11 to 15.
        const int first = (page - 1) * kRowsPerPage + 1;
        for (int r = first; r < first + kRowsPerPage; ++r) {
            auto *number = new QLabel(QStringLiteral("%1.").arg(r), f);
            number->setObjectName(row2("lblNum", r));
            number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Grid row 0 belongs to the heads, so on page 3 item row 13 lands in grid row 1 + 13 -
            // 11 = 3, beside the fields placed below from grid row 1 on.
            g->addWidget(number, 1 + r - first, 0);
        }
        form().placeRows(
            rows, g, 1, 1, f,
            [this](const QString &name, QWidget *parent) {
                QToolButton *pick = pictureButton(parent, name, QStringLiteral("voci"), 26);
                // The name given to the function already carries the row, as in "impMag07", and
                // the click handler keeps it as a number.
                const int row = name.right(2).toInt();
                connect(pick, &QToolButton::clicked, this, [this, row] { pickItem(row); });
                // The chosen item goes into the row's description.
                ToolKeys::forField(pick, row2("txtDesc", row));
                return pick;
            },
            first, first + kRowsPerPage - 1);
        for (int r = first; r < first + kRowsPerPage; ++r) {
            QWidget *amount = control(row2("txtImporto", r));
            // The property is what the style rule QLabel[amount="true"] in the constructor
            // selects. This loop must follow placeRows(), which makes the controls it looks up.
            amount->setProperty("amount", true);
            amount->style()->polish(amount); // already polished by its layout: the shade needs another look
            // The column head names the box; its spoken name stays.
            static_cast<QCheckBox *>(control(row2("chkEs", r)))->setText(QString());
        }
        // Column 3 is the description: it takes the extra width while the other columns keep
        // theirs.
        g->setColumnStretch(3, 1);
        m_pages->addWidget(f);
    }
    // A reader names the pages as the focus enters them by the rows they hold, rather than
    // by their kind alone ("layered pane").
    const auto namePage = [this](int index) {
        const int first = index * kRowsPerPage + 1;
        m_pages->setAccessibleName(
            QStringLiteral("Articoli da %1 a %2").arg(first).arg(first + kRowsPerPage - 1));
    };
    // The first page became current when it was added, before the connection below existed, so its
    // name has to be set by a direct call.
    namePage(0);
    connect(m_pages, &QStackedWidget::currentChanged, this, namePage);
    column->addWidget(m_pages);
}

// The VAT rate, the five totals and the compute button: one line where the window is wide
// enough, two on a small screen, each total with its caption.
void InvoiceEditor::buildTotals(QVBoxLayout *column) {
    QFrame *f = section(this, QStringLiteral("panTotali"));
    auto *row = new FlowRow(f);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(6);
    QWidget *rate = form().makeControl(QStringLiteral("txtPercIva"), f);
    rate->setFixedWidth(50);
    auto *rateCaption = new QLabel(QStringLiteral("IVA:"), f);
    rateCaption->setBuddy(rate);
    row->addWidget(rateCaption);
    row->addWidget(rate, 0, true);
    row->addWidget(new QLabel(QStringLiteral("%"), f), 0, true);
    for (const QString &name : kTotals) {
        row->addSpacing(8);
        auto *caption = new QLabel(form().field(name)->caption, f);
        // The cast relies on the form making a label for a field of kind Total; a change of that
        // kind in fieldTable() would make it invalid.
        auto *total = static_cast<QLabel *>(form().makeControl(name, f));
        total->setProperty("amount", true);
        total->style()->polish(total);
        total->setMinimumWidth(86);
        if (name == u"txtTotFattura") {
            caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
            // A style sheet set on the widget itself wins over the window's, so the grand total
            // keeps its own shade and border although it carries the amount property too.
            total->setStyleSheet(
                QStringLiteral("font-weight: bold; background: #FFF8DC; border: 1px solid #B9A46A;"));
        }
        row->addWidget(caption, 0, true);
        row->addWidget(total, 0, true);
    }
    row->addStretch(1);
    auto *compute = new QPushButton(QStringLiteral("Calcola"), f);
    compute->setObjectName(QStringLiteral("cmdCalcola"));
    // With auto default on, Return presses the button while it has the focus, as the space bar
    // does.
    compute->setAutoDefault(true);
    // The bool that compute() returns is dropped here: the method has already shown the warning
    // itself, and nothing follows that would have to be stopped.
    connect(compute, &QPushButton::clicked, this, &InvoiceEditor::compute);
    form().hints()->add(compute, QStringLiteral("Calcola il totale della fattura."));
    for (const QString &name : kTotals)
        FieldNews::tells(compute, name, form().field(name)->caption);
    row->addWidget(compute, 0, true);
    column->addWidget(f);
}

// Return runs along a row's fields, and from the VAT rate to the notes.
void InvoiceEditor::orderReturn() {
    for (int r = 1; r <= kInvoiceRows; ++r) {
        QList<QWidget *> chain;
        // The amount is left out because it is computed, not typed, and the pick button because it
        // is no field. Each row forms a chain of its own.
        for (const char *family : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "chkEs"})
            chain << control(row2(family, r));
        setReturnOrder(chain, false);
    }
    QWidget *rate = control(QStringLiteral("txtPercIva"));
    setReturnMovesFocusTo(rate, control(QStringLiteral("txtNote")));
    // Lets eventFilter() see the keys typed in the VAT rate. The row fields do not need this, as
    // their keys arrive through the amountKey callback.
    rate->installEventFilter(this);
}

// Pages count from 1, as in showPage(), while the stack counts from 0.
int InvoiceEditor::visiblePage() const {
    return m_pages->currentIndex() + 1;
}

// Whatever the thirteen issuer controls hold at this moment becomes the next default. A failed
// write is only reported: the method returns nothing that could hold back the closing.
void InvoiceEditor::closingWork() {
    if (!writeIssuerDefaults())
        m_context.messages.warning(this, InvoiceMsg::kSettingsFailure);
}

bool InvoiceEditor::eventFilter(QObject *watched, QEvent *event) {
    // Any key in the VAT rate makes the totals stale.
    if (event->type() == QEvent::KeyPress && watched == control(QStringLiteral("txtPercIva")))
        blankTotals();
    // The key is only observed: the base class still decides what becomes of the event, so typing
    // in the rate goes on as usual.
    return EditorFrame::eventFilter(watched, event);
}

// Overwrites the controls named in kIssuerDefaults with the values from the settings file,
// including the payment, the bank, the IBAN and the VAT rate. Other fields are left as they are.
void InvoiceEditor::readIssuerDefaults() {
    IniFile ini(m_context.file(kIniFile));
    ini.load();
    for (const SettingField &s : kIssuerDefaults)
        setText(controlOf(s),
                ini.value(kIssuerSection, QString::fromLatin1(s.key.data(), qsizetype(s.key.size()))));
}

bool InvoiceEditor::writeIssuerDefaults() {
    IniFile ini(m_context.file(kIniFile));
    ini.load(); // a missing file is created; every other section and key is kept
    for (const SettingField &s : kIssuerDefaults)
        ini.setValue(kIssuerSection, QString::fromLatin1(s.key.data(), qsizetype(s.key.size())),
                     Text::trim(text(controlOf(s))));
    // The result of the write is the answer of the method; closingWork() turns false into a
    // warning.
    return ini.save();
}

// Empties the invoice but keeps the thirteen controls of kIssuerDefaults, so the issuer, the
// payment terms and the VAT rate carry over to the next one. Check boxes are unticked instead,
// since emptying their text would not do that. The contract labels are in the field table and are
// emptied too.
void InvoiceEditor::clearInvoice() {
    QStringList kept;
    for (const SettingField &s : kIssuerDefaults)
        kept << controlOf(s);
    for (const FormField &f : form().fields()) {
        if (f.kind == FormField::Check)
            setChecked(f.name, false);
        else if (!kept.contains(f.name))
            setText(f.name, QString());
    }
    showPage(1);
    binding().setPosition(0);
    // Set last because showPage() may move the focus to a quantity when it turns back to page 1.
    control(QStringLiteral("txtCliente"))->setFocus();
}

void InvoiceEditor::newInvoice() {
    // Taken before anything moves the focus, since the announcement at the end needs the widget
    // the user came from.
    const QWidget *before = QApplication::focusWidget();
    const YearArchive &archive = invoiceArchive();
    // Asked for before any field is cleared: if it fails, only the number and the date are emptied
    // and the rest of the invoice stays on screen.
    const std::optional<DocumentArchive::Proposal> proposal =
        DocumentArchive::propose(archive, m_context.file(kIniFile), archivePath(), m_context.clock.today());
    if (!proposal) {
        // No number stands on screen that this failure did not give: the last one shown and
        // its date go first.
        setText(archive.numberControl, QString());
        setText(QStringLiteral("txtData"), QString());
        m_context.messages.error(this, Msg::kArchiveFailure);
        return;
    }
    {
        // One change, as a record shown is: not a reader's flood of emptied fields.
        const ScreenReader::QuietChanges quiet(this);
        // The trimmed text serves only to detect an empty setting, for which 1 is shown; otherwise
        // the setting is taken over as it was read, blanks included.
        const QString start = Text::trim(proposal->setting);
        setText(QStringLiteral("lblInizio"), start.isEmpty() ? QStringLiteral("1") : proposal->setting);
        setText(QStringLiteral("lblSolare"), proposal->yearFlag);
        // Must come before the number and the date are set, because it would empty them again:
        // neither is among the controls it keeps.
        clearInvoice();
        setText(archive.numberControl, proposal->number);
        setToday();
    }
    control(QStringLiteral("txtCliente"))->setFocus();
    Announcement::sayNewRecord(this, before);
}

// Takes the texts as they stand, without converting them; row 1 goes to slot 0 and row 30 to slot
// 29. Code and description are left out, as they have no part in the figures.
InvoiceComputation::Rows InvoiceEditor::rows() const {
    InvoiceComputation::Rows rows;
    for (int r = 1; r <= kInvoiceRows; ++r)
        rows[size_t(r - 1)] = {text(row2("txtQuant", r)), text(row2("txtPrezzo", r)),
                               text(row2("txtPercSconto", r)), text(row2("txtImporto", r)),
                               isChecked(row2("chkEs", r))};
    return rows;
}

bool InvoiceEditor::compute() {
    using namespace InvoiceComputation;
    // The namespace is written out although there is a using directive: inside this class the
    // plain name would find the member function compute() first.
    const Result result = InvoiceComputation::compute(rows(), text(QStringLiteral("txtPercIva")));
    if (!result.ok()) {
        // Nothing is written: no total stands beside rows it was not computed from.
        blankTotals();
        const QString field = [&] {
            // The default case stands for the quantity, so a kind of unreadable value added later
            // would point to the quantity until it gets a case here.
            switch (result.unreadable) {
            case Unreadable::Discount:
                return row2("txtPercSconto", result.unreadableRow);
            case Unreadable::Price:
                return row2("txtPrezzo", result.unreadableRow);
            case Unreadable::VatRate:
                return QStringLiteral("txtPercIva");
            default:
                return row2("txtQuant", result.unreadableRow);
            }
        }();
        warnAt(field, InvoiceMsg::kUnreadableAmount);
        return false;
    }
    // Quantity and price are written back in the form the computation gives them, together with
    // the amount. The discount is read but not rewritten.
    for (int r = 1; r <= kInvoiceRows; ++r) {
        const Row &row = result.rows[size_t(r - 1)];
        setText(row2("txtQuant", r), row.quantity);
        setText(row2("txtPrezzo", r), row.price);
        setText(row2("txtImporto", r), row.amount);
    }
    setText(QStringLiteral("txtPercIva"), result.vatRate);
    const Totals &t = result.totals;
    // Same order as kTotals, since the loop below pairs the two lists by index: the third value,
    // with VAT included, goes to txtTotIva.
    const QStringList values{t.taxable, t.vat, t.withVat, t.exempt, t.total};
    for (int i = 0; i < kTotals.size(); ++i)
        setText(kTotals[i], values[i]);
    // Tested after the results are written, unlike an unreadable number: the overlong amount stays
    // visible beside its row, and the false answer keeps output() from opening its window.
    if (const std::optional<int> row = overlongRow(result)) {
        warnAt(row2("txtQuant", *row), InvoiceMsg::kAmountTooLong);
        return false;
    }
    return true;
}

// Empties the five totals but not the amounts of the rows; the amountKey callback empties the one
// amount concerned itself.
void InvoiceEditor::blankTotals() {
    for (const QString &name : kTotals)
        setText(name, QString());
}

void InvoiceEditor::showPage(int page) {
    // Limits the page to 1..6, so 0 becomes 1 and 7 becomes 6.
    page = qBound(1, page, kPages);
    const bool turning = m_pages->currentIndex() != page - 1;
    // Read before the page changes, because hiding the old page can take the focus away from the
    // field that had it.
    const bool among = m_pages->isAncestorOf(QApplication::focusWidget());
    // The signal sent here runs namePage() at once, so the accessible name announced below is
    // already that of the new page.
    m_pages->setCurrentIndex(page - 1);
    if (turning && isVisible()) {
        // Only when the page really changes in a visible window; otherwise the focus stays where
        // it is. For page 3 the field is txtQuant11.
        control(row2("txtQuant", (page - 1) * kRowsPerPage + 1))->setFocus();
        // A reader names the pages as the focus enters them: a focus that stays among them
        // (the page keys from a row, the arrows of the page) hears the page turned to as well.
        if (among)
            Announcement::say(this, m_pages->accessibleName());
    }
}

// Relies on the first nine entries of kIssuerDefaults being the issuer's own data. The remaining
// four, payment, bank, IBAN and VAT rate, are not touched.
void InvoiceEditor::clearIssuer() {
    for (int i = 0; i < kIssuerFieldCount; ++i) {
        const SettingField &s = kIssuerDefaults[size_t(i)];
        setText(controlOf(s), QString());
    }
    control(QStringLiteral("txtDitta"))->setFocus();
}

// The dialog gets the editor itself as well as its parent, since the values it edits live in the
// editor's hidden labels. It is a local object, so it is gone when this method returns.
void InvoiceEditor::editContractData() {
    ContractDialog dialog(m_context, *this, this);
    dialog.setCallerKey(invoiceArchive().callerKey);
    m_context.dialogs.run(dialog);
}

// Serves preview, print and PDF alike: the constructor's actions pass the mode as an int and it is
// turned back below. When compute() fails no window opens, and the warning has already been shown.
void InvoiceEditor::output(int mode) {
    // The page shows totals that match its rows: the computation runs first, as for a save.
    if (!compute())
        return;
    InvoiceOutputWindow window(m_context, *this, InvoiceOutputWindow::Mode(mode), this);
    m_context.dialogs.run(window);
}

#include "invoices/invoiceeditor.h"

#include "common/inifile.h"
#include "common/messages.h"
#include "common/text.h"
#include "invoices/contractdialog.h"
#include "invoices/core/invoicearchive.h"
#include "invoices/core/invoicelists.h"
#include "invoices/invoicelayout.h"
#include "invoices/outputwindow.h"
#include "registries/records/provinces.h"
#include "ui/editor/editorframe.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/list/documentlistwindows.h"
#include "ui/yeararchive/numberingdialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using InvoiceLayout::kPages;
using InvoiceLayout::kRowsPerPage;
using InvoiceLayout::kTotals;
using InvoiceLayout::row2;

const QString kIniFile = QStringLiteral("Casalvo.ini");
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");

} // namespace

InvoiceEditor::InvoiceEditor(AppContext &context, QWidget *parent)
    : WorkWindow(context, invoiceArchive().editor.caption, parent) {
    const YearArchive &archive = invoiceArchive();
    setProperty("className", archive.editor.className);
    m_form = new Form(this, fieldTable());
    m_frame = new EditorFrame(this, m_context, *m_form);
    m_form->setHelp([this] {
        m_context.shared.help(m_context, this, invoiceArchive().helpTitle, invoiceArchive().helpText);
    });
    build();
    m_form->applyRules([this](QLineEdit *edit) {
        // Any key in a row's quantity, price or discount makes its amount and the totals stale.
        setText(row2("txtImporto", edit->objectName().right(2).toInt()), QString());
        blankTotals();
    });
    for (int r = 1; r <= kInvoiceRows; ++r) {
        QList<QWidget *> chain;
        for (const char *family : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "chkEs"})
            chain << m_form->control(row2(family, r));
        setReturnOrder(chain, false);
    }
    QWidget *rate = m_form->control(QStringLiteral("txtPercIva"));
    setReturnMovesFocusTo(rate, m_form->control(QStringLiteral("txtNote")));
    rate->installEventFilter(this);
    bind();
    applyAccessibleNames(this);
    setOpensMaximised(this);
    clearInvoice();
}

void InvoiceEditor::build() {
    m_frame->setStyle(
        QStringLiteral("InvoiceEditor"),
        QStringLiteral("QFrame[section=\"true\"] QLabel[amount=\"true\"] { background: #EEF2F7; "
                       "border: 1px solid #C8D2DE; padding: 2px 4px; }"));
    // The status text first: the pages add their hints while they are built.
    m_frame->makeStatus(kReady);
    QVBoxLayout *layout = m_frame->makeLayout(this);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildHeader());
    layout->addWidget(buildPages());
    layout->addWidget(buildTotals());
    layout->addStretch(1);

    QHBoxLayout *status = nullptr;
    QFrame *statusBar = m_frame->makeStatusBar(this, &status, 2);
    QWidget *note = m_form->makeControl(QStringLiteral("txtNote"), statusBar);
    auto *noteCaption = new QLabel(QStringLiteral("NOTE:"), statusBar);
    noteCaption->setBuddy(note);
    status->addWidget(noteCaption);
    status->addWidget(note, 3);
    status->addWidget(m_form->makeControl(QStringLiteral("chkSaldata"), statusBar));
    layout->addWidget(statusBar);

    const auto hidden = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->hide();
    };
    hidden(QStringLiteral("lblFile"), QString());
    hidden(QStringLiteral("lblAnno"), QString());
    hidden(QStringLiteral("lblInizio"), QStringLiteral("1"));
    hidden(QStringLiteral("lblSolare"), QStringLiteral("ANNO"));
    for (const ContractDatum &d : kContractData)
        m_form->makeControl(QString::fromLatin1(d.label), this)->hide();

    m_form->addHints(invoiceArchive().editor.hints);
}

QWidget *InvoiceEditor::buildToolbar() {
    using Mode = InvoiceOutputWindow::Mode;
    return m_frame->makeToolbar(EditorParts::toolbarTools(true),
                                {
                                    {QStringLiteral("cmdNuovo"), [this] { newInvoice(); }},
                                    {QStringLiteral("cmdImporta"), [this] { importProperty(); }},
                                    {QStringLiteral("cmdAnteprima"), [this] { output(int(Mode::Preview)); }},
                                    {QStringLiteral("cmdStampa"), [this] { output(int(Mode::Print)); }},
                                    {QStringLiteral("cmdPDF"), [this] { output(int(Mode::Pdf)); }},
                                    {QStringLiteral("cmdNumerazione"), [this] { openNumbering(); }},
                                    {QStringLiteral("cmdTrova"), [this] { openSearch(); }},
                                    {QStringLiteral("cmdSospese"), [this] { openUnpaid(); }},
                                    {QStringLiteral("cmdRiepMensile"), [this] { openSummary(1); }},
                                    {QStringLiteral("cmdRiepTrimestrale"), [this] { openSummary(2); }},
                                    {QStringLiteral("cmdRiepAnnuale"), [this] { openSummary(0); }},
                                    {QStringLiteral("cmdEsporta"), [this] { openExport(); }},
                                    {QStringLiteral("cmdGuida"), [this] { showHelp(); }},
                                });
}

void InvoiceEditor::bind() {
    ArchiveBinding::Def def;
    def.path = [this] { return archivePath(); };
    def.recordSize = invoiceArchive().recordSize();
    def.write = [this] { return DocumentArchive::toRecord(document()); };
    def.read = [this](const QByteArray &bytes) {
        showDocument(DocumentArchive::fromRecord(invoiceArchive(), bytes), 0);
    };
    def.focus = [this](const QString &field) {
        // A row on another page is brought into view first.
        const int row = field.right(2).toInt();
        if (row > 0 && !field.startsWith(QStringLiteral("txtLibero")))
            showPage((row - 1) / kRowsPerPage + 1);
        if (QWidget *w = m_form->control(field))
            w->setFocus();
    };
    using S = ArchiveBinding::Severity;
    def.messages.browseFailure = {S::Warning, S::Error, S::Error, S::Error};
    m_frame->bind(def, {
                           EditorFrame::step([this] { return compute(); }),
                           m_frame->documentCheck([this] { return document(); }),
                       });
}

QString InvoiceEditor::text(const QString &control) const {
    return m_form->text(control);
}

void InvoiceEditor::setText(const QString &control, const QString &value) {
    m_form->setText(control, value);
}

Document InvoiceEditor::document() const {
    return EditorParts::documentOf(*m_form, invoiceArchive());
}

void InvoiceEditor::showDocument(const Document &document, qint64 position) {
    EditorParts::showDocument(*m_form, invoiceArchive(), document);
    if (position > 0)
        m_frame->binding().setPosition(position);
}

void InvoiceEditor::openYear(const QString &archivePath, const QString &year) {
    m_frame->openYear(archivePath, year, invoiceArchive().editor.yearTitle);
}

QString InvoiceEditor::archivePath() const {
    return m_frame->archivePath();
}

// The lists put a chosen invoice on screen through the editor's own binding.
std::function<void(qint64)> InvoiceEditor::loader() {
    return [this](qint64 position) { m_frame->binding().showRecord(position); };
}

void InvoiceEditor::openSearch() {
    DocumentSearchWindow window(m_context, invoiceList(), archivePath(), loader(), this);
    window.setCallerKey(invoiceArchive().callerKey);
    m_context.dialogs.run(window);
}

void InvoiceEditor::openUnpaid() {
    UnpaidDocumentsWindow window(m_context, invoiceList(), archivePath(), loader(), this);
    m_context.dialogs.run(window);
}

void InvoiceEditor::openSummary(int span) {
    DocumentSummaryWindow window(m_context, invoiceList(), DocumentList::Span(span), archivePath(), this);
    window.setYear(Text::trim(text(QStringLiteral("lblAnno"))));
    m_context.dialogs.run(window);
}

void InvoiceEditor::openExport() {
    DocumentExportWindow window(m_context, invoiceList(), archivePath(), this);
    m_context.dialogs.run(window);
}

int InvoiceEditor::visiblePage() const {
    return m_pages->currentIndex() + 1;
}

void InvoiceEditor::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        readIssuerDefaults();
        clearInvoice();
    }
    WorkWindow::showEvent(event);
}

void InvoiceEditor::closingWork() {
    if (!writeIssuerDefaults())
        m_context.messages.warning(this, InvoiceMsg::kSettingsFailure);
}

bool InvoiceEditor::eventFilter(QObject *watched, QEvent *event) {
    // Any key in the VAT rate makes the totals stale.
    if (event->type() == QEvent::KeyPress && watched == m_form->control(QStringLiteral("txtPercIva")))
        blankTotals();
    return WorkWindow::eventFilter(watched, event);
}

void InvoiceEditor::readIssuerDefaults() {
    IniFile ini(m_context.file(kIniFile));
    ini.load();
    for (const SettingField &s : kIssuerDefaults)
        setText(QString::fromLatin1(s.control.data(), qsizetype(s.control.size())),
                ini.value(kIssuerSection, QString::fromLatin1(s.key.data(), qsizetype(s.key.size()))));
}

bool InvoiceEditor::writeIssuerDefaults() {
    IniFile ini(m_context.file(kIniFile));
    ini.load(); // a missing file is created; every other section and key is kept
    for (const SettingField &s : kIssuerDefaults)
        ini.setValue(kIssuerSection, QString::fromLatin1(s.key.data(), qsizetype(s.key.size())),
                     Text::trim(text(QString::fromLatin1(s.control.data(), qsizetype(s.control.size())))));
    return ini.save();
}

void InvoiceEditor::clearInvoice() {
    QStringList kept;
    for (const SettingField &s : kIssuerDefaults)
        kept << QString::fromLatin1(s.control.data(), qsizetype(s.control.size()));
    for (const FormField &f : m_form->fields()) {
        if (f.kind == FormField::Check)
            m_form->setChecked(f.name, false);
        else if (!kept.contains(f.name))
            setText(f.name, QString());
    }
    showPage(1);
    m_frame->binding().setPosition(0);
    m_form->control(QStringLiteral("txtCliente"))->setFocus();
}

void InvoiceEditor::newInvoice() {
    const YearArchive &archive = invoiceArchive();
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
    const QString start = Text::trim(proposal->setting);
    setText(QStringLiteral("lblInizio"), start.isEmpty() ? QStringLiteral("1") : proposal->setting);
    setText(QStringLiteral("lblSolare"), proposal->yearFlag);
    clearInvoice();
    setText(archive.numberControl, proposal->number);
    m_frame->setToday(QStringLiteral("txtData"));
    m_form->control(QStringLiteral("txtCliente"))->setFocus();
}

InvoiceComputation::Rows InvoiceEditor::rows() const {
    InvoiceComputation::Rows rows;
    for (int r = 1; r <= kInvoiceRows; ++r)
        rows[size_t(r - 1)] = {text(row2("txtQuant", r)), text(row2("txtPrezzo", r)),
                               text(row2("txtPercSconto", r)), text(row2("txtImporto", r)),
                               m_form->isChecked(row2("chkEs", r))};
    return rows;
}

bool InvoiceEditor::compute() {
    using namespace InvoiceComputation;
    const Result result = InvoiceComputation::compute(rows(), text(QStringLiteral("txtPercIva")));
    if (!result.ok()) {
        // Nothing is written: no total stands beside rows it was not computed from.
        blankTotals();
        const QString field = [&] {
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
    for (int r = 1; r <= kInvoiceRows; ++r) {
        const Row &row = result.rows[size_t(r - 1)];
        setText(row2("txtQuant", r), row.quantity);
        setText(row2("txtPrezzo", r), row.price);
        setText(row2("txtImporto", r), row.amount);
    }
    setText(QStringLiteral("txtPercIva"), result.vatRate);
    const Totals &t = result.totals;
    const QStringList values{t.taxable, t.vat, t.withVat, t.exempt, t.total};
    for (int i = 0; i < kTotals.size(); ++i)
        setText(kTotals[i], values[i]);
    if (const std::optional<int> row = overlongRow(result)) {
        warnAt(row2("txtQuant", *row), InvoiceMsg::kAmountTooLong);
        return false;
    }
    return true;
}

void InvoiceEditor::blankTotals() {
    for (const QString &name : kTotals)
        setText(name, QString());
}

void InvoiceEditor::warnAt(const QString &control, const QString &message) {
    m_frame->warnAt(control, message);
}

void InvoiceEditor::showPage(int page) {
    page = qBound(1, page, kPages);
    const bool turning = m_pages->currentIndex() != page - 1;
    m_pages->setCurrentIndex(page - 1);
    if (turning && isVisible())
        m_form->control(row2("txtQuant", (page - 1) * kRowsPerPage + 1))->setFocus();
}

void InvoiceEditor::clearIssuer() {
    for (int i = 0; i < kIssuerFieldCount; ++i) {
        const SettingField &s = kIssuerDefaults[size_t(i)];
        setText(QString::fromLatin1(s.control.data(), qsizetype(s.control.size())), QString());
    }
    m_form->control(QStringLiteral("txtDitta"))->setFocus();
}

void InvoiceEditor::editContractData() {
    ContractDialog dialog(m_context, *this, this);
    dialog.setCallerKey(invoiceArchive().callerKey);
    m_context.dialogs.run(dialog);
}

void InvoiceEditor::importProperty() {
    m_frame->importProperty(invoiceArchive().callerKey);
}

void InvoiceEditor::openNumbering() {
    const YearArchive &archive = invoiceArchive();
    NumberingDialog dialog(m_context, archive, this);
    dialog.setCallerKey(archive.callerKey);
    dialog.setWindowTitle(archive.numbering.title);
    m_context.dialogs.run(dialog);
}

void InvoiceEditor::pickItem(int row) {
    m_context.shared.pickExpenseItem(m_context, this,
                                     invoiceArchive().pickerKeyPrefix +
                                         QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')));
}

void InvoiceEditor::editLogo() {
    m_context.shared.editLogo(m_context, this);
}

void InvoiceEditor::setToday() {
    m_frame->setToday(QStringLiteral("txtData"));
}

void InvoiceEditor::showHelp() {
    m_frame->showHelp();
}

void InvoiceEditor::output(int mode) {
    // The page shows totals that match its rows: the computation runs first, as for a save.
    if (!compute())
        return;
    InvoiceOutputWindow window(m_context, *this, InvoiceOutputWindow::Mode(mode), this);
    m_context.dialogs.run(window);
}

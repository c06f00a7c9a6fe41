#include "receipts_notices/documenteditor.h"

#include "common/decimal.h"
#include "common/messages.h"
#include "common/text.h"
#include "receipts_notices/core/amounts.h"
#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/doclists.h"
#include "receipts_notices/core/records.h"
#include "receipts_notices/documentlayout.h"
#include "receipts_notices/printwindow.h"
#include "ui/editor/editorframe.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/list/documentlistwindows.h"
#include "ui/yeararchive/numberingdialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using DocumentLayout::amountName;
using DocumentLayout::kBolloItems;
using DocumentLayout::two;

const QString kIniFile = QStringLiteral("Casalvo.ini");
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");

} // namespace

DocumentEditor::DocumentEditor(AppContext &context, const YearArchive &archive, QWidget *parent)
    : WorkWindow(context, archive.editor.caption, parent), m_archive(archive) {
    setProperty("className", archive.editor.className);
    m_form = new Form(this, fieldTable(archive));
    m_frame = new EditorFrame(this, m_context, *m_form);
    // Before storing, a text that is no number is left as typed, so the compute action
    // names it instead of a silent zero taking its place.
    m_form->setAmountNormaliser(DocumentAmounts::normalizeField, [](QStringView text) {
        return Decimal::parse(Text::trim(text)) ? DocumentAmounts::normalizeField(text) : text.toString();
    });
    m_form->setHelp(
        [this] { m_context.shared.help(m_context, this, m_archive.helpTitle, m_archive.helpText); });
    build();
    m_form->applyRules([this](QLineEdit *amount) {
        // Any key in an amount field makes the computed totals stale.
        blankTotals(amount->objectName() == u"txtPercIstat");
    });
    // The Return chain, and the same order for Tab with the buttons and the computed fields.
    QList<QWidget *> tabOrder = m_form->returnChain();
    tabOrder.insert(tabOrder.size() - 1, findChild<QWidget *>(QStringLiteral("cmdCalcola")));
    tabOrder << m_form->control(QStringLiteral("txtImpLettere"))
             << m_form->control(QStringLiteral("txtCents"))
             << findChild<QWidget *>(QStringLiteral("cmdIstat"))
             << m_form->control(QStringLiteral("chkSaldata"));
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    bind();
    applyAccessibleNames(this);
    setOpensMaximised(this);
    clearDocument();
}

void DocumentEditor::build() {
    m_frame->setStyle(QStringLiteral("DocumentEditor"),
                      QStringLiteral("QFrame#panPrincipale { background: #F7F9FC; border: 1px solid #9AA8BA; "
                                     "border-radius: 4px; }"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panPrincipale"));
    panel->setFixedSize(995, 692);

    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel, 1, 1);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildDocumentArea(), 1);

    // Status bar: the hint text and the paid box.
    auto *statusBar = new QFrame(panel);
    statusBar->setObjectName(QStringLiteral("panStato"));
    auto *status = new QHBoxLayout(statusBar);
    status->setContentsMargins(8, 3, 8, 3);
    m_status = new QLabel(kReady, statusBar);
    m_status->setObjectName(QStringLiteral("panInfo"));
    status->addWidget(m_status, 1);
    status->addWidget(m_form->makeControl(QStringLiteral("chkSaldata"), statusBar));
    layout->addWidget(statusBar);

    // Hidden labels read and written by the year window and the secondary windows.
    const auto hidden = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->hide();
        return l;
    };
    hidden(QStringLiteral("lblFile"), QString());
    hidden(QStringLiteral("lblAnno"), QString());
    hidden(QStringLiteral("lblInizio"), QStringLiteral("1"));
    hidden(QStringLiteral("txtTotImporti"), QString());

    m_form->hints(m_status);
    m_form->addHints(m_archive.editor.hints);
}

QWidget *DocumentEditor::buildToolbar() {
    using Span = DocumentList::Span;
    return m_frame->makeToolbar(
        EditorParts::toolbarTools(false),
        {
            {QStringLiteral("cmdNuovo"), [this] { newDocument(); }},
            {QStringLiteral("cmdTrova"), [this] { openSearch(); }},
            {QStringLiteral("cmdSospese"), [this] { openUnpaid(); }},
            {QStringLiteral("cmdRiepMensile"), [this] { openSummary(Span::Month); }},
            {QStringLiteral("cmdRiepTrimestrale"), [this] { openSummary(Span::Quarter); }},
            {QStringLiteral("cmdRiepAnnuale"), [this] { openSummary(Span::Year); }},
            {QStringLiteral("cmdEsporta"), [this] { openExport(); }},
            {QStringLiteral("cmdImporta"), [this] { importProperty(); }},
            {QStringLiteral("cmdAnteprima"), [this] { preview(); }},
            {QStringLiteral("cmdStampa"), [this] { print(); }},
            {QStringLiteral("cmdNumerazione"), [this] { openNumbering(); }},
            {QStringLiteral("cmdGuida"), [this] { showHelp(); }},
        });
}

void DocumentEditor::bind() {
    ArchiveBinding::Def def;
    def.path = [this] { return archivePath(); };
    def.recordSize = m_archive.recordSize();
    def.write = [this] { return DocumentArchive::toRecord(document()); };
    def.read = [this](const QByteArray &bytes) { showValues(DocumentArchive::fromRecord(m_archive, bytes)); };
    // The first browsing button reports an unreadable archive as a warning, the others as an error.
    using S = ArchiveBinding::Severity;
    def.messages.browseFailure = {S::Warning, S::Error, S::Error, S::Error};
    m_frame->bind(def, {
                           EditorFrame::step([this] { return computeTotals(); }),
                           m_frame->documentCheck([this] { return document(); }),
                       });
}

void DocumentEditor::blankTotals(bool alsoIstat) {
    setText(m_archive.totalControl, QStringLiteral("0,00"));
    setText(QStringLiteral("txtImpLettere"), QString());
    setText(QStringLiteral("txtCents"), QString());
    if (alsoIstat)
        setText(QStringLiteral("txtIstat"), QString());
}

QString DocumentEditor::text(const QString &control) const {
    return m_form->text(control);
}

void DocumentEditor::setText(const QString &control, const QString &value) {
    m_form->setText(control, value);
}

Document DocumentEditor::document() const {
    Document d = EditorParts::documentOf(*m_form, m_archive);
    d.set(QStringLiteral("txtTotImporti"), text(QStringLiteral("txtTotImporti")));
    return d;
}

void DocumentEditor::showDocument(const Document &document, qint64 position) {
    showValues(document);
    m_frame->binding().setPosition(position);
}

void DocumentEditor::showValues(const Document &document) {
    EditorParts::showDocument(*m_form, m_archive, document);
}

void DocumentEditor::openYear(const QString &archivePath, const QString &year) {
    m_frame->openYear(archivePath, year, m_archive.editor.yearTitle);
}

QString DocumentEditor::archivePath() const {
    return m_frame->archivePath();
}

qint64 DocumentEditor::position() const {
    return qMax<qint64>(0, m_frame->binding().position());
}

void DocumentEditor::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        clearDocument();
        // However the editor was opened (a click, or Return on the year window's button while
        // the key is still down), it starts at its first field, not wherever activation lands.
        m_form->returnChain().first()->setFocus();
    }
    WorkWindow::showEvent(event);
}

void DocumentEditor::clearDocument() {
    for (const FormField &f : m_form->fields()) {
        if (f.kind == FormField::Edit || f.kind == FormField::ReadOnly)
            setText(f.name, QString());
    }
    setText(m_archive.totalControl, QStringLiteral("0,00"));
    setText(QStringLiteral("txtBollo"), kBolloItems.first());
    m_form->setChecked(QStringLiteral("chkSaldata"), false);
    m_frame->binding().setPosition(0);
}

void DocumentEditor::warnAt(const QString &control, const QString &message) {
    m_frame->warnAt(control, message);
}

void DocumentEditor::newDocument() {
    const std::optional<DocumentArchive::Proposal> proposal =
        DocumentArchive::propose(m_archive, m_context.file(kIniFile), archivePath(), m_context.clock.today());
    if (!proposal) {
        m_context.messages.error(this, Msg::kArchiveFailure);
        return;
    }
    setText(QStringLiteral("lblInizio"), proposal->setting);
    clearDocument();
    setText(m_archive.numberControl, proposal->number);
    m_frame->setToday(QStringLiteral("txtData"));
    m_form->control(QStringLiteral("txtUfficioTer"))->setFocus();
}

bool DocumentEditor::computeTotals() {
    std::array<QString, 8> lines;
    for (int row = 1; row <= 8; ++row)
        lines[size_t(row - 1)] = text(amountName(row));
    const DocumentAmounts::Totals totals = DocumentAmounts::compute(lines, text(QStringLiteral("txtIstat")));
    if (!totals.ok()) {
        // No total is shown beside words of an earlier one.
        blankTotals(false);
        warnAt(totals.unreadable < 8 ? amountName(totals.unreadable + 1) : QStringLiteral("txtIstat"),
               ReceiptMsg::kUnreadableAmount);
        return false;
    }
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

void DocumentEditor::importProperty() {
    m_frame->importProperty(m_archive.callerKey);
}

void DocumentEditor::preview() {
    if (!computeTotals())
        return;
    PrintWindow window(m_context, *this, PrintWindow::Mode::Preview, this);
    m_context.dialogs.run(window);
}

void DocumentEditor::print() {
    if (!computeTotals())
        return;
    PrintWindow window(m_context, *this, PrintWindow::Mode::Print, this);
    m_context.dialogs.run(window);
}

void DocumentEditor::openNumbering() {
    NumberingDialog dialog(m_context, m_archive, this);
    dialog.setCallerKey(m_archive.callerKey);
    dialog.setWindowTitle(m_archive.numbering.title);
    m_context.dialogs.run(dialog);
}

DocumentLoader DocumentEditor::loader() {
    return [this](qint64 position) {
        const std::optional<Document> stored = DocumentArchive::load(m_archive, archivePath(), position);
        if (!stored) {
            m_context.messages.plain(this, Msg::kArchiveFailure);
            return;
        }
        showDocument(*stored, position);
    };
}

void DocumentEditor::openSearch() {
    DocumentSearchWindow window(m_context, listKind(m_archive), archivePath(), loader(), this);
    window.setCallerKey(m_archive.callerKey);
    m_context.dialogs.run(window);
}

void DocumentEditor::openUnpaid() {
    UnpaidDocumentsWindow window(m_context, listKind(m_archive), archivePath(), loader(), this);
    m_context.dialogs.run(window);
}

void DocumentEditor::openSummary(DocumentList::Span span) {
    DocumentSummaryWindow window(m_context, listKind(m_archive), span, archivePath(), this);
    window.setYear(Text::trim(text(QStringLiteral("lblAnno"))));
    m_context.dialogs.run(window);
}

void DocumentEditor::openExport() {
    DocumentExportWindow window(m_context, listKind(m_archive), archivePath(), this);
    m_context.dialogs.run(window);
}

void DocumentEditor::pickItem(int row) {
    m_context.shared.pickExpenseItem(m_context, this, m_archive.pickerKeyPrefix + two(row));
}

void DocumentEditor::editLogo() {
    m_context.shared.editLogo(m_context, this);
}

void DocumentEditor::openIstatPage() {
    m_context.opener.open(istatRevaluationAddress());
}

void DocumentEditor::showHelp() {
    m_frame->showHelp();
}

void DocumentEditor::setToday() {
    m_frame->setToday(QStringLiteral("txtData"));
}

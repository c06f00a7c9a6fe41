/*
 * Sends the invoice shown in the editor to paper, preview or PDF through one window class. The
 * mode picks the texts at construction; run() then builds the page, fills it from the editor's
 * controls and hands it to deliver(). Context and editor are held by reference, so both must
 * outlive the window.
 */
#include "invoices/outputwindow.h"

#include "invoices/invoiceeditor.h"
#include "invoices/invoiceprint.h"
#include "ui/picker/logoimage.h"

namespace {

OutputWindow::Texts textsOf(InvoiceOutputWindow::Mode mode) {
    using M = InvoiceOutputWindow::Mode;
    OutputWindow::Texts t;
    switch (mode) {
    case M::Print:
        t = OutputWindow::printTexts();
        t.className = QStringLiteral("TfrmStampaFat");
        t.title = QStringLiteral(" Stampa fattura");
        t.heading = QStringLiteral("Stampa fattura");
        break;
    case M::Preview:
        t = OutputWindow::previewTexts();
        t.className = QStringLiteral("TfrmAnteprimaFat");
        break;
    case M::Pdf:
        t = OutputWindow::pdfTexts(QStringLiteral("il documento"));
        t.className = QStringLiteral("TfrmCrea_PDF_Fat");
        break;
    }
    return t;
}

} // namespace

// The logo loader captures the parameter, not m_context, because the base class is constructed
// before the members.
InvoiceOutputWindow::InvoiceOutputWindow(AppContext &context, InvoiceEditor &editor, Mode mode,
                                         QWidget *parent)
    : OutputWindow(
          textsOf(mode),
          [&context] { return LogoImage::loadOrDefault(context.file(QStringLiteral("Logo.bmp"))); }, parent),
      m_context(context), m_editor(editor), m_mode(mode) {
    finish();
}

QString InvoiceOutputWindow::pdfPath() const {
    return m_context.file(QStringLiteral("Fattura.pdf"));
}

void InvoiceOutputWindow::run() {
    using InvoicePrint::Target;
    // Print and Preview share the paper page, so the preview matches the printout.
    ReportTemplate report = InvoicePrint::invoiceTemplate(m_mode == Mode::Pdf ? Target::Pdf : Target::Paper);
    InvoicePrint::fill(
        report, [this](const QString &control) { return m_editor.text(control); }, logo());
    deliver(m_context, m_mode, report, pdfPath());
}

#include "invoices/outputwindow.h"

#include "invoices/invoiceeditor.h"
#include "invoices/invoiceprint.h"
#include "shell/picker/logoimage.h"
#include "ui/report/reportoutput.h"

namespace {

const QString kPdfDone = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                        "Si vuole aprire il file?");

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
        t.className = QStringLiteral("TfrmCrea_PDF_Fat");
        t.title = QStringLiteral(" Esporta in PDF");
        t.heading = QStringLiteral("Esporta in PDF");
        t.upper = {QStringLiteral("Questa operazione provvederà a"),
                   QStringLiteral("esportare in formato PDF il documento"),
                   QStringLiteral("con i dati immessi nei campi di testo.")};
        t.lower = {QStringLiteral("Premere il pulsante Crea PDF"),
                   QStringLiteral("per esportare il documento in"),
                   QStringLiteral("un file PDF oppure fare clic su"),
                   QStringLiteral("Annulla se si desidera annullare"), QStringLiteral("l'operazione.")};
        t.button = QStringLiteral("Crea PDF");
        break;
    }
    return t;
}

} // namespace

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
    ReportTemplate report = InvoicePrint::invoiceTemplate(m_mode == Mode::Pdf ? Target::Pdf : Target::Paper);
    InvoicePrint::fill(
        report, [this](const QString &control) { return m_editor.text(control); }, logo());
    switch (m_mode) {
    case Mode::Print:
        ReportOutput::print(m_context, this, report);
        accept();
        return;
    case Mode::Preview:
        ReportOutput::preview(m_context, this, report);
        accept();
        return;
    case Mode::Pdf:
        // A file that could not be written has been reported; the window stays for another try.
        if (!ReportOutput::writePdf(m_context, this, report, pdfPath()))
            return;
        if (m_context.messages.question(this, kPdfDone)) {
            m_context.opener.open(pdfPath());
            accept();
        }
        return;
    }
}

/*
 * Builds the printable F24 ELIDE document and drives the output windows that print it, preview it
 * or write it as a PDF. A template is made first, its pages drawn from the geometry tables, and
 * then filled from the editor's controls by object name. Both steps must get the same target,
 * since it decides how many pages there are and which suffix their object names carry. The window
 * does all this at the click, after the editor has accepted the amounts, so the document shows
 * what the fields hold at that moment.
 */
#include "taxforms/f24print.h"

#include "taxforms/core/f24amounts.h"
#include "taxforms/core/f24geometry.h"
#include "taxforms/formpages.h"
#include "ui/report/reportoutput.h"

#include <QLabel>
#include <QVBoxLayout>

namespace F24Print {

ReportTemplate formTemplate(Target target) {
    ReportTemplate report;
    report.name = F24Geometry::kTitle;
    // The geometry is measured from the sheet's top-left corner, so the margins must be null.
    report.margins = QMarginsF();
    report.orientation = QPageLayout::Portrait;
    FormPages::Look look;
    look.heading = F24Geometry::kHeading;
    look.copyLineTop = F24Geometry::kCopyLineTop;
    if (target == Target::Pdf) {
        // The single page has an empty suffix, so its objects keep their plain names and fill()
        // must look them up with an empty suffix too.
        report.pages.append(
            FormPages::page(F24Geometry::kPage, QStringLiteral("picSfondo"), QString(), look));
        return report;
    }
    for (const F24Geometry::Copy &copy : F24Geometry::kCopies) {
        const QString suffix = QString::fromUtf8(copy.suffix);
        // The same look is changed at each turn. This is sound because page() copies it into the
        // page's background, so an earlier page keeps its own copy line.
        look.copyLine = QString::fromUtf8(copy.line);
        report.pages.append(
            FormPages::page(F24Geometry::kPage, QStringLiteral("picSfondo") + suffix, suffix, look));
    }
    return report;
}

void fill(ReportTemplate &report, Target target, const std::function<QString(const QString &control)> &text) {
    // Wraps the editor's text so that the amounts and the total are written by their leave rule,
    // while every other control goes through unchanged. The choice rests on the control's name: a
    // new amount field must begin with txtImporto to be treated as one.
    const auto source = [&text](const QString &control) {
        const QString value = text(control);
        if (control.startsWith(u"txtImporto") || control == u"txtTotale")
            return F24Amounts::leave(value);
        return value;
    };
    // The PDF's euro part ends one blank before the cents, as the file has always shown it.
    const QString euroTail = target == Target::Pdf ? QStringLiteral(" ") : QString();
    if (target == Target::Pdf) {
        FormPages::fill(report, F24Geometry::kPage, QString(), source, euroTail);
        return;
    }
    // Each copy is filled through its own suffix, the same one formTemplate() gave to the object
    // names of that page.
    for (const F24Geometry::Copy &copy : F24Geometry::kCopies)
        FormPages::fill(report, F24Geometry::kPage, QString::fromUtf8(copy.suffix), source);
}

} // namespace F24Print

namespace {

const QString kPdfDone = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                        "Si vuole aprire il file?");

OutputWindow::Texts textsOf(F24OutputWindow::Mode mode) {
    using M = F24OutputWindow::Mode;
    OutputWindow::Texts t;
    switch (mode) {
    case M::Print:
        t = OutputWindow::printTexts();
        t.className = QStringLiteral("TfrmStampaElide");
        t.title = QStringLiteral(" Stampa Modello F24 ELIDE");
        t.heading = QStringLiteral("Stampa Modello F24 ELIDE");
        t.upper = {QStringLiteral("Questa operazione provvederà a"),
                   QStringLiteral("stampare su carta bianca formato A4"),
                   QStringLiteral("le tre copie del Modello F24 ELIDE.")};
        break;
    case M::Preview:
        t = OutputWindow::previewTexts();
        t.className = QStringLiteral("TfrmAnteprimaF24");
        break;
    // Unlike the other two modes, this one starts from empty texts, so a text that is not set here
    // stays empty.
    case M::Pdf:
        t.className = QStringLiteral("TfrmCrea_PDF_F24");
        t.title = QStringLiteral(" Esporta in PDF");
        t.heading = QStringLiteral("Esporta in PDF");
        t.upper = {QStringLiteral("Questa operazione provvederà a"),
                   QStringLiteral("esportare in formato PDF il modello"),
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

F24OutputWindow::F24OutputWindow(AppContext &context, Editor editor, Mode mode, QWidget *parent)
    : OutputWindow(textsOf(mode), {}, parent), m_context(context), m_editor(std::move(editor)), m_mode(mode) {
    m_wait = new QLabel(QStringLiteral("Elaborazione in corso. Attendere..."), this);
    m_wait->setObjectName(QStringLiteral("lblAttendere"));
    m_wait->setAlignment(Qt::AlignCenter);
    choices()->addWidget(m_wait);
    finish();
    // The label stays hidden until run() shows it.
    m_wait->hide();
}

QString F24OutputWindow::pdfPath() const {
    return m_context.file(F24Print::kPdfFile);
}

void F24OutputWindow::run() {
    // An amount that cannot be printed sends the user back to it.
    if (m_editor.amountsPrintable && !m_editor.amountsPrintable()) {
        // Closes the window as cancelled, before any template is built.
        reject();
        return;
    }
    m_wait->show();
    const F24Print::Target target = m_mode == Mode::Pdf ? F24Print::Target::Pdf : F24Print::Target::Paper;
    ReportTemplate report = F24Print::formTemplate(target);
    F24Print::fill(report, target, m_editor.text);
    m_wait->hide();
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
        // A file that could not be written has been reported and the earlier one kept.
        if (!ReportOutput::writePdf(m_context, this, report, pdfPath()))
            return;
        // A yes opens the file and closes the window. A no leaves the window open, as a failed
        // write does.
        if (m_context.messages.question(this, kPdfDone)) {
            m_context.opener.open(pdfPath());
            accept();
        }
        return;
    }
}

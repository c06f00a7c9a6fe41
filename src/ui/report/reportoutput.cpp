#include "ui/report/reportoutput.h"

#include "common/pdfinfo.h"
#include "common/safefile.h"
#include "ui/appcontext.h"
#include "ui/exportflow.h"
#include "ui/report/reportrenderer.h"
#include "ui/seams.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace ReportOutput {

namespace {
// Pictures in the PDF keep this resolution; the text stays vector.
constexpr int kPdfResolution = 300;
} // namespace

void preview(PrintDialogService &printing, QWidget *parent, const ReportTemplate &report) {
    const ReportRenderer renderer(report);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.pageLayout());
    printer.setDocName(report.name);
    // The words of a page are read from a painting at the resolution the preview paints at.
    const int dotsPerInch = printer.resolution();
    printing.preview(
        parent, &printer, [&renderer](QPrinter *target) { renderer.render(target); },
        [&renderer, dotsPerInch](int page) { return renderer.pageText(page, dotsPerInch); });
}

PrintResult print(PrintDialogService &printing, QWidget *parent, const ReportTemplate &report) {
    const ReportRenderer renderer(report);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.pageLayout());
    printer.setDocName(report.name);
    if (!printing.choosePrinter(parent, &printer))
        return PrintResult::Cancelled;
    return renderer.render(&printer) ? PrintResult::Printed : PrintResult::Failed;
}

QByteArray pdf(const ReportTemplate &report) {
    const ReportRenderer renderer(report);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        ok = renderer.render(&writer);
    } // the writer finishes the document when it goes
    if (!ok || !buffer.data().startsWith("%PDF"))
        return {};
    // The subject, like the title, is the document's name; the maker both created and
    // produced it.
    return PdfInfo::withInfo(buffer.data(), {report.name, report.name, report.creator, report.creator});
}

bool writePdf(const ReportTemplate &report, const QString &path, QString *error) {
    const QByteArray bytes = pdf(report);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("PDF rendering failed");
        return false;
    }
    return saveFile(path, bytes, error);
}

void preview(AppContext &context, QWidget *parent, const ReportTemplate &report) {
    preview(context.printing, parent, report);
}

bool print(AppContext &context, QWidget *parent, const ReportTemplate &report) {
    const PrintResult result = print(context.printing, parent, report);
    if (result == PrintResult::Failed)
        context.messages.warning(parent, kPrintFailure);
    return result == PrintResult::Printed;
}

bool writePdf(AppContext &context, QWidget *parent, const ReportTemplate &report, const QString &path,
              const QString &done) {
    const ExportFlow::Texts texts{QString(), kPdfFailure, ExportFlow::Box::Warning, done};
    return ExportFlow::run(context, parent, path, texts, [&report](SafeFileWriter &file) {
               // A document whose painting did not begin or end is never written.
               const QByteArray bytes = pdf(report);
               return !bytes.isEmpty() && file.write(bytes);
           }) == ExportFlow::Outcome::Written;
}

} // namespace ReportOutput

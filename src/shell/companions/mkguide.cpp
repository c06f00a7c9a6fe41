// Writes the user manual Guida.pdf from the program's own help texts.
#include "common/pdfinfoqpdf.h"
#include "common/safefile.h"
#include "shell/starthelp.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// Applied by QTextDocument, which understands only a subset of CSS; check the printed result after
// adding a property.
const char *kStyle = R"(
  body { font-family: 'Verdana'; font-size: 10.5pt; color: #1F2A36; }
  h1 { font-size: 30pt; color: #1F3A5F; margin-top: 0px; margin-bottom: 4px; }
  h2 { font-size: 15pt; color: #E4572E; font-weight: normal; margin-top: 0px; margin-bottom: 30px; }
  h3 { font-size: 13pt; color: #1F3A5F; margin-top: 22px; margin-bottom: 8px; }
  p { margin-top: 0px; margin-bottom: 9px; line-height: 135%; }
  li { margin-bottom: 4px; line-height: 130%; }
)";

} // namespace

// Builds the whole manual in memory and touches the target file only in the last step, so an
// earlier failure leaves an existing manual as it was. Returns 2 for a wrong call and 1 for a
// failure.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: casalvo_mkguide <Guida.pdf>\n");
        return 2;
    }

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is closed and read, so the PDF is
        // complete by then.
        QPdfWriter writer(&pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
        writer.setResolution(300);

        QTextDocument document;
        // Must come before setHtml(), since the style sheet affects only HTML set after it.
        document.setDefaultStyleSheet(QString::fromUtf8(kStyle));
        document.setHtml(Manual::html());
        // QTextDocument::print() numbers the pages at the foot.
        document.print(&writer);
    }
    pdf.close();
    // print() returns no result, so the output itself is checked for a plausible size and the PDF
    // signature.
    if (pdf.data().size() < 1000 || !pdf.data().startsWith("%PDF")) {
        std::fprintf(stderr, "casalvo_mkguide: the manual could not be written\n");
        return 1;
    }
    const QByteArray manual =
        PdfInfo::withInfoByQpdf(pdf.data(), {Manual::title() + QStringLiteral(" - ") + Manual::subtitle(),
                                             Manual::subtitle(), PdfInfo::kMaker, PdfInfo::kMaker});
    if (manual.isEmpty()) {
        std::fprintf(stderr, "casalvo_mkguide: the manual's document information could not be set\n");
        return 1;
    }
    QString error;
    if (!saveFile(QString::fromLocal8Bit(argv[1]), manual, &error)) {
        std::fprintf(stderr, "casalvo_mkguide: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

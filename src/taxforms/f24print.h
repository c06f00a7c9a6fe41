#pragma once

#include "ui/appcontext.h"
#include "ui/report/outputwindow.h"
#include "ui/report/reporttemplate.h"

#include <QString>

#include <functional>

class QLabel;

// The F24 ELIDE model on paper, in the preview and as a PDF: three copies of the drawn
// page for paper and preview, one page without a copy line for the PDF.
namespace F24Print {

enum class Target { Paper, Pdf };

inline const QString kPdfFile = QStringLiteral("Modello_F24_ELIDE.pdf");

ReportTemplate formTemplate(Target target);

// Fills every page from the editor: `text` gives a control's text; amounts are laid in as
// their leave rule writes them (the caller has checked that they can be read).
void fill(ReportTemplate &report, Target target, const std::function<QString(const QString &control)> &text);

} // namespace F24Print

// TfrmStampaElide, TfrmAnteprimaF24 and TfrmCrea_PDF_F24: read the editor at the click.
class F24OutputWindow : public OutputWindow {
    Q_OBJECT
public:
    enum class Mode { Print, Preview, Pdf };
    struct Editor {
        std::function<QString(const QString &control)> text;
        // Warns, with the focus on the amount, when an amount cannot be printed.
        std::function<bool()> amountsPrintable;
    };

    F24OutputWindow(AppContext &context, Editor editor, Mode mode, QWidget *parent = nullptr);

    QString pdfPath() const;

public slots:
    void run() override;

private:
    AppContext &m_context;
    Editor m_editor;
    Mode m_mode;
    QLabel *m_wait;
};

#pragma once

#include "ui/appcontext.h"
#include "ui/report/outputwindow.h"

class InvoiceEditor;

// TfrmStampaFat, TfrmAnteprimaFat and TfrmCrea_PDF_Fat: turn the invoice on the editor's
// screen into a page on paper, in the preview or in Fattura.pdf.
class InvoiceOutputWindow : public OutputWindow {
    Q_OBJECT
public:
    using Mode = OutputWindow::Output;

    InvoiceOutputWindow(AppContext &context, InvoiceEditor &editor, Mode mode, QWidget *parent = nullptr);

    QString pdfPath() const;

public slots:
    void run() override;

private:
    AppContext &m_context;
    InvoiceEditor &m_editor;
    Mode m_mode;
};

#pragma once

#include "ui/appcontext.h"

#include <QDialog>
#include <QImage>

class InvoiceEditor;

// TfrmStampaFat, TfrmAnteprimaFat and TfrmCrea_PDF_Fat: turn the invoice on the editor's
// screen into a page on paper, in the preview or in Fattura.pdf. One window, three tables
// of texts.
class InvoiceOutputWindow : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Print, Preview, Pdf };

    InvoiceOutputWindow(AppContext &context, InvoiceEditor &editor, Mode mode, QWidget *parent = nullptr);

    QImage logo() const { return m_logo; }
    QString pdfPath() const;

public slots:
    void run(); // btnStampa

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    InvoiceEditor &m_editor;
    Mode m_mode;
    QImage m_logo;
};

#pragma once

#include "invoices/core/computation.h"
#include "ui/card/form.h"
#include "ui/editor/editorframe.h"

class QStackedWidget;
class QVBoxLayout;

// TfrmFatture: the editor of one year's invoices, described to the editor frame by its field
// table, the description of an item row and its panels. What is its own: the issuer defaults
// kept in the settings, the contract data, the thirty item rows on six pages and the
// computation, the numbering of a new invoice, and its print, preview and PDF.
class InvoiceEditor : public EditorFrame {
    Q_OBJECT
public:
    explicit InvoiceEditor(AppContext &context, QWidget *parent = nullptr);

    // The 24 edits outside the rows, the totals, the hidden contract labels and the paid box.
    static QList<FormField> fieldTable();
    // The thirty item rows.
    static FormRows itemRows();

    int visiblePage() const; // 1..6

public slots:
    void clearInvoice();     // subNuovoRecord
    void newInvoice();       // cmdNuovo
    bool compute();          // cmdCalcola
    void showPage(int page); // the page arrows
    void clearIssuer();      // btnCancDitta
    void editContractData(); // cmdDatiComputer
    // cmdStampa, cmdAnteprima, cmdPDF: an InvoiceOutputWindow::Mode.
    void output(int mode);

protected:
    void closingWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader(QVBoxLayout *column);
    void buildPages(QVBoxLayout *column);
    void buildTotals(QVBoxLayout *column);
    void orderReturn();
    void readIssuerDefaults();
    bool writeIssuerDefaults();
    void blankTotals();
    InvoiceComputation::Rows rows() const;

    QStackedWidget *m_pages = nullptr;
};

#pragma once

#include "common/yeararchive.h"
#include "invoices/core/computation.h"
#include "ui/card/archivebinding.h"
#include "ui/card/form.h"
#include "ui/editor/editorframe.h"
#include "ui/workwindow.h"
#include "ui/yeararchive/yeararchiveeditor.h"

class QLabel;
class QStackedWidget;

// TfrmFatture: the editor of one year's invoices, built as a form from its field table
// and the description of an item row, and bound to the year's archive. The windows it
// opens read and write its controls by name through its application-wide instance.
class InvoiceEditor : public WorkWindow, public YearArchiveEditor {
    Q_OBJECT
public:
    explicit InvoiceEditor(AppContext &context, QWidget *parent = nullptr);

    // The 24 edits outside the rows, the totals, the hidden contract labels and the paid box.
    static QList<FormField> fieldTable();
    // The thirty item rows.
    static FormRows itemRows();

    Form &form() const { return *m_form; }
    ArchiveBinding &binding() const { return m_frame->binding(); }

    QString text(const QString &control) const;
    void setText(const QString &control, const QString &text);

    // The invoice on screen: every stored control, the boxes as "Sì"/"No".
    Document document() const;
    // Shows a stored invoice at `position`: texts trimmed, a box ticked on "Sì", cleared
    // on "No" and left as it was otherwise.
    void showDocument(const Document &document, qint64 position);

    void openYear(const QString &archivePath, const QString &year) override;
    QString archivePath() const;
    int visiblePage() const; // 1..6

public slots:
    void clearInvoice();     // subNuovoRecord
    void newInvoice();       // cmdNuovo
    bool compute();          // cmdCalcola
    void showPage(int page); // the page arrows
    void clearIssuer();      // btnCancDitta
    void editContractData(); // cmdDatiComputer
    void importProperty();   // cmdImporta
    void openNumbering();    // cmdNumerazione
    void openSearch();       // cmdTrova
    void openUnpaid();       // cmdSospese
    // cmdRiepAnnuale, cmdRiepMensile, cmdRiepTrimestrale: a DocumentList::Span.
    void openSummary(int span);
    void openExport();      // cmdEsporta
    void pickItem(int row); // impMag01..30
    void editLogo();        // btnLogo
    void setToday();        // impOggi
    void showHelp();        // cmdGuida
    // cmdStampa, cmdAnteprima, cmdPDF: an InvoiceOutputWindow::Mode.
    void output(int mode);

protected:
    void showEvent(QShowEvent *event) override;
    void closingWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildToolbar();
    QWidget *buildHeader();
    QWidget *buildPages();
    QWidget *buildTotals();
    void bind();
    void readIssuerDefaults();
    bool writeIssuerDefaults();
    void blankTotals();
    void warnAt(const QString &control, const QString &message);
    InvoiceComputation::Rows rows() const;
    std::function<void(qint64)> loader();

    Form *m_form = nullptr;
    EditorFrame *m_frame = nullptr;
    QStackedWidget *m_pages = nullptr;
};

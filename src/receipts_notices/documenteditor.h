#pragma once

#include "common/yeararchive.h"
#include "receipts_notices/core/document.h"
#include "ui/card/form.h"
#include "ui/editor/editorframe.h"

class QVBoxLayout;

// TfrmRicevute / TfrmAvvisi: the editor of one year's receipts or notices, one class for
// both kinds, described to the editor frame by its field table and its document area. What
// is its own: the eight charge lines with the ISTAT adjustment, the totals in figures and in
// words, the numbering of a new document, preview and print.
class DocumentEditor : public EditorFrame {
    Q_OBJECT
public:
    DocumentEditor(AppContext &context, const YearArchive &archive, QWidget *parent = nullptr);

    const YearArchive &archive() const { return m_archive; }

    // The editor's fields: name, caption, width, kind, alignment, key rule, Return order.
    static QList<FormField> fieldTable(const YearArchive &archive);
    // The eight charge lines.
    static FormRows lineRows();

public slots:
    void clearDocument(); // subNuovoRecord
    void newDocument();   // cmdNuovo
    bool computeTotals(); // cmdCalcola
    void computeIstat();  // cmdIstat
    void preview();       // cmdAnteprima
    void print();         // cmdStampa
    void openIstatPage(); // webIstat

private:
    void buildDocumentArea(QVBoxLayout *column);
    void orderTabs();
    void output(bool preview); // after the totals are computed
    void blankTotals(bool alsoIstat);

    const YearArchive &m_archive;
};

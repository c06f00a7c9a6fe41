#pragma once

#include "receipts_notices/core/document.h"
#include "ui/card/archivebinding.h"
#include "ui/card/form.h"
#include "ui/editor/editorframe.h"
#include "ui/list/core/documentlist.h"
#include "ui/workwindow.h"
#include "ui/yeararchive/yeararchiveeditor.h"

#include <functional>

class QLabel;

// TfrmRicevute / TfrmAvvisi: the editor of one year's receipts or notices, one class for
// both kinds, built as a form from its field table and bound to the year's archive.
// Every window it opens reads and writes its controls by their names through its
// application-wide instance, so they see what is on screen, stored or not.
class DocumentEditor : public WorkWindow, public YearArchiveEditor {
    Q_OBJECT
public:
    DocumentEditor(AppContext &context, const YearArchive &archive, QWidget *parent = nullptr);

    const YearArchive &archive() const { return m_archive; }

    // The editor's fields: name, caption, width, kind, alignment, key rule, Return order.
    static QList<FormField> fieldTable(const YearArchive &archive);
    // The eight charge lines.
    static FormRows lineRows();

    Form &form() const { return *m_form; }
    ArchiveBinding &binding() const { return m_frame->binding(); }

    // The text of a control by name: edits, the stamp-duty combo and the labels.
    QString text(const QString &control) const;
    void setText(const QString &control, const QString &text);

    // The document on screen (every archived control, the paid flag as "Sì"/"No", and the
    // hidden total without the ISTAT adjustment).
    Document document() const;
    // Shows a stored document at `position`: texts trimmed, the flag ticks the box on
    // "Sì", clears it on "No" and leaves it otherwise.
    void showDocument(const Document &document, qint64 position);

    // What the year window does before showing the editor.
    void openYear(const QString &archivePath, const QString &year) override;
    QString archivePath() const;
    qint64 position() const; // 0 for a document not yet stored

public slots:
    void clearDocument();                      // subNuovoRecord
    void newDocument();                        // cmdNuovo
    bool computeTotals();                      // cmdCalcola
    void computeIstat();                       // cmdIstat
    void importProperty();                     // cmdImporta
    void preview();                            // cmdAnteprima
    void print();                              // cmdStampa
    void openNumbering();                      // cmdNumerazione
    void openSearch();                         // cmdTrova
    void openUnpaid();                         // cmdSospese
    void openExport();                         // cmdEsporta
    void openSummary(DocumentList::Span span); // cmdRiepAnnuale, cmdRiepMensile, cmdRiepTrimestrale
    void pickItem(int row);                    // impMag01..08
    void editLogo();                           // btnLogo
    void openIstatPage();                      // webIstat
    void showHelp();                           // cmdGuida
    void setToday();                           // impOggi

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    QWidget *buildToolbar();
    QWidget *buildDocumentArea();
    void bind();
    void showValues(const Document &document);
    void blankTotals(bool alsoIstat);
    // Puts the record at a position of the open archive on screen, for the list windows.
    std::function<void(qint64)> loader();
    void warnAt(const QString &control, const QString &message);

    const YearArchive &m_archive;
    Form *m_form = nullptr;
    EditorFrame *m_frame = nullptr;
    QLabel *m_status = nullptr;
};

#pragma once

#include "common/lists/documentlist.h"
#include "ui/list/listsearchwindow.h"

#include <functional>

// Loads the record at a 1-based position of the open archive into the editor that
// opened the window.
using DocumentLoader = std::function<void(qint64 position)>;

// The search over a yearly document archive: the kind's ten criteria, lines in archive
// order, and the double click that loads the record of its line when the caller key is
// the kind's own.
class DocumentSearchWindow : public ListSearchWindow {
    Q_OBJECT
public:
    DocumentSearchWindow(AppContext &context, const DocumentList::Kind &kind, QString archivePath,
                         DocumentLoader load, QWidget *owner);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    const DocumentList::Kind &m_kind;
    QString m_path;
    DocumentLoader m_load;
};

// The documents not marked as paid, listed when the window is shown; the double click
// loads whatever the caller.
class UnpaidDocumentsWindow : public ListSearchWindow {
    Q_OBJECT
public:
    UnpaidDocumentsWindow(AppContext &context, const DocumentList::Kind &kind, QString archivePath,
                          DocumentLoader load, QWidget *owner);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    const DocumentList::Kind &m_kind;
    QString m_path;
    DocumentLoader m_load;
};

class FigureLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// A yearly, monthly or quarterly summary: the period choice (not for the year), the
// documents of the period in archive order, one exact total per summed field of the
// kind, the count line, the find box and the printout with the totals after the lines.
class DocumentSummaryWindow : public QDialog {
    Q_OBJECT
public:
    DocumentSummaryWindow(AppContext &context, const DocumentList::Kind &kind, DocumentList::Span span,
                          QString archivePath, QWidget *owner);

    // The year the editor writes into `lblAnno` before showing the window.
    void setYear(const QString &year);
    QComboBox *choice() const { return m_choice; }
    LineListView *list() const { return m_list; }
    bool showingList() const;

public slots:
    void showList(); // btnVisualizza, or the yearly summary's showing
    void findNext(); // btnTrova
    void printList();
    void showHelp();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildSelection();
    QWidget *buildList();

    AppContext &m_context;
    const DocumentList::Kind &m_kind;
    DocumentList::Span m_span;
    QString m_path;
    FindBox m_find;
    QWidget *m_selection = nullptr;
    QWidget *m_listPage = nullptr;
    QLabel *m_year = nullptr;
    QComboBox *m_choice = nullptr;
    QLabel *m_heading = nullptr;
    QLineEdit *m_findText = nullptr;
    LineListView *m_list = nullptr;
    // Stops of the Tab key after the list, in their order on screen.
    QList<FigureLabel *> m_totals; // one per summed field
    FigureLabel *m_count = nullptr;
};

#include "ui/list/exportgridwindow.h"

// The spreadsheet export of a yearly document archive: the kind's 25 columns over the
// archive the editor has open, written to the kind's file in the program's folder.
class DocumentExportWindow : public ExportGridWindow {
    Q_OBJECT
public:
    DocumentExportWindow(AppContext &context, const DocumentList::Kind &kind, const QString &archivePath,
                         QWidget *owner);
};

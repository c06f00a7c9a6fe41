#pragma once

#include "common/lists/findbox.h"
#include "common/lists/listentry.h"
#include "ui/appcontext.h"
#include "ui/list/linelistview.h"

#include <QDialog>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class FigureLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// One criterion of the criteria stage: the edit, its caption and its highlight frame.
struct ListCriterion {
    QString edit;
    QString caption;
    QString frame;
};

// What tells one list window from another; the behaviour is the same for all.
struct ListWindowDef {
    QString title;
    // The window's size, fixed: long lines scroll sideways in the list instead.
    QSize size{862, 560};
    // The ten criteria in their Return order. Without criteria the window has only its
    // list stage and fills it when it is shown.
    QList<ListCriterion> criteria;
    QString reportTitle; // "txtTitolo" of the list printout
    QString countNoun = QStringLiteral("riepilogo");
    bool showCount = true;
    bool sorted = true;                  // lines kept in text order, else in archive order
    bool alternatingRows = false;        // the list alternates its row background
    bool emptyListAsInformation = false; // the find box's empty-list box (plain otherwise)
    bool forgetFindOnShow = true;
    // A find memory that outlives the window (a window created anew at every opening that
    // keeps its memory for the whole run); the window's own otherwise.
    FindBox *keptFind = nullptr;
    // The first line over the find box.
    QString findInstruction =
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                       "elenco da cercare e premere il pulsante Trova.");
};

// The base of every search, unpaid list and summary window: a criteria stage (`panAvvio`)
// and a list stage (`panContainer`) in the same place, monospaced fixed-width lines, the
// count label, the find box, the list printout and the double click (or Return) that hands the
// chosen line, with the position of its record, to the window that knows what to do.
// Created by its caller, shown modally, released when it closes.
class ListSearchWindow : public QDialog {
    Q_OBJECT
public:
    ListSearchWindow(AppContext &context, ListWindowDef def, QWidget *owner);

    // The caller key in the hidden `lblMemory`, and its trimmed text.
    void setCallerKey(const QString &key);
    QString callerKey() const;

    QLineEdit *criterion(int index) const;
    QStringList criteriaTexts() const; // as typed
    QList<ListEntry> entries() const;  // in list order
    LineListView *list() const { return m_list; }
    bool showingList() const;
    const FindBox &findBox() const { return m_def.keptFind ? *m_def.keptFind : m_find; }

    // The font of a list line: "Courier New" 12 (a metric-compatible face where it is missing).
    static QFont lineFont() { return LineListView::lineFont(); }

public slots:
    void search();           // btnCerca
    void findNext();         // btnTrova
    void printList();        // btnStampa
    void chooseRow(int row); // double click on a line, or Return on the current one

protected:
    struct Collected {
        bool ok = false;    // the archive could be read at all
        int unreadable = 0; // records skipped because they could not be read
        ListLines entries;
    };
    // The lines for the criteria, as typed, in archive order.
    virtual Collected collect(const QStringList &criteria) = 0;
    // Loads or imports the record of the chosen line; the window closes afterwards.
    virtual void choose(const ListEntry &entry) = 0;
    // The lines the printout gets (summaries add their totals).
    virtual QStringList printLines() const;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

    AppContext &m_context;
    ListWindowDef m_def;

private:
    void buildCriteriaStage();
    void buildListStage();
    void fill(ListLines entries);
    void centreOnScreen();

    FindBox m_find;
    QWidget *m_criteriaStage = nullptr;
    QWidget *m_listStage = nullptr;
    QList<QLineEdit *> m_criteria;
    QLabel *m_memory = nullptr;
    QLabel *m_filled = nullptr;
    QLabel *m_wait = nullptr;
    QLineEdit *m_findText = nullptr;
    LineListView *m_list = nullptr;
    FigureLabel *m_count = nullptr; // a stop of the Tab key after the list
};

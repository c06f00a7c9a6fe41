#pragma once

#include "ui/appcontext.h"
#include "ui/exportflow.h"
#include "common/lists/exportgridmodel.h"

#include <QDialog>
#include <QSize>

#include <functional>

class QLabel;
class QTableView;
class QToolButton;
class StatusHints;

// What one export window shows and writes; the caller gives everything.
struct ExportGridDef {
    QString title;
    QString archivePath;
    std::span<const FieldDef> layout;
    std::span<const ExportTable::Column> columns;
    ExportTable::Filter filter;                   // every record when unset
    ExportTable::SortKey sortKey;                 // archive order when unset
    QString numberCaption = QStringLiteral("N."); // the position column; none when empty
    bool runningNumber = false;                   // it counts the rows read instead
    // Records the filter met but could not judge (a date that cannot be read): when it
    // gives more than 0 after filling, the archive failure is shown once.
    std::function<int()> skipped;
    QString filePath;  // the spreadsheet written
    QString worksheet; // also the grid's accessible name
    QString ready;     // the information line
    QString exportHint;
    ExportFlow::Texts texts;
    QString helpTitle;
    QString helpText;
    QSize size{1100, 640};
    int rowHeight = 0; // in pixels; the style's when 0
};

// An export window: the records in a grid, filled when the window is shown, and the
// spreadsheet button that writes them (with any cells edited on the grid) to the file.
// The grid is a view over ExportGridModel, so neither the grid nor an accessibility
// client reading it holds an object per cell.
class ExportGridWindow : public QDialog {
    Q_OBJECT
public:
    ExportGridWindow(AppContext &context, ExportGridDef def, QWidget *parent = nullptr);

    QTableView *grid() const { return m_grid; }
    ExportGridModel *model() const { return m_model; }
    QString filePath() const { return m_def.filePath; }

public slots:
    void fillGrid(); // what showing the window does
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *tool(const QString &name, const QString &icon, const QString &hint);
    void fitColumns();

    AppContext &m_context;
    ExportGridDef m_def;
    ExportGridModel *m_model;
    QTableView *m_grid;
    QLabel *m_info;
    StatusHints *m_hints;
};

#pragma once

#include "registries/outputs/registryexport.h"
#include "ui/appcontext.h"

#include <QDialog>

class QLabel;
class StatusHints;
class QTableWidget;
class QToolButton;

// The export window of a registry: the whole archive in a read-only grid, filled when the
// window is shown, and the spreadsheet button that writes the grid to the fixed file.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    ExportWindow(AppContext &context, const RegistryExport::Table &table, QWidget *parent = nullptr);

    QTableWidget *grid() const { return m_grid; }
    QString filePath() const;

public slots:
    void fillGrid(); // what showing the window does
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *tool(const QString &name, const QString &icon, const QString &hint);

    AppContext &m_context;
    const RegistryExport::Table &m_table;
    QTableWidget *m_grid;
    QLabel *m_info;
    StatusHints *m_hints;
};

class TfrmExpLocatori : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpLocatori(AppContext &context, QWidget *parent = nullptr);
};

class TfrmExpConduttori : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpConduttori(AppContext &context, QWidget *parent = nullptr);
};

class TfrmExpImmobili : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpImmobili(AppContext &context, QWidget *parent = nullptr);
};

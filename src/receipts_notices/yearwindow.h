#pragma once

#include "receipts_notices/core/kind.h"
#include "ui/workwindow.h"

#include <functional>

class QDialog;
class QLineEdit;
class QPushButton;

// TfrmMenuRicevute / TfrmMenuAvvisi: asks for the calendar year and opens the editor on
// that year's archive, or opens the statistics window.
class YearWindow : public MenuWindow {
    Q_OBJECT
public:
    YearWindow(AppContext &context, DocKind kind, QWidget *parent = nullptr);

    DocKind kind() const { return m_kind; }

public slots:
    void openArchive();    // btnApriFatture
    void openStatistics(); // btnApriRiepStats
    void showHelp();       // imgGuida

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DocKind m_kind;
    QLineEdit *m_year;
    QPushButton *m_open;
};

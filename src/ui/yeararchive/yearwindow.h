#pragma once

#include "common/yeararchive.h"
#include "ui/workwindow.h"

class QLineEdit;
class QPushButton;

// The menu window of a yearly archive (TfrmMenuRicevute, TfrmMenuAvvisi, ...): asks for
// the calendar year and opens the editor on that year's archive, or opens the statistics
// window. Everything it says and names comes from the archive's descriptor.
class YearWindow : public MenuWindow {
    Q_OBJECT
public:
    YearWindow(AppContext &context, const YearArchive &archive, QWidget *parent = nullptr);

    const YearArchive &archive() const { return m_archive; }

public slots:
    void openArchive();    // btnApriFatture
    void openStatistics(); // btnApriRiepStats
    void showHelp();       // imgGuida

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const YearArchive &m_archive;
    QLineEdit *m_year;
    QPushButton *m_open;
};

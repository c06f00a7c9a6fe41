#pragma once

#include "receipts_notices/core/kind.h"
#include "ui/workwindow.h"

// TfrmStatisticheRic / TfrmStatisticheAvv: the monthly takings chart of a year. For now
// the window with its title and its way back to the start window.
class StatisticsWindow : public WorkWindow {
    Q_OBJECT
public:
    StatisticsWindow(AppContext &context, DocKind kind, QWidget *parent = nullptr);
};

#pragma once

#include "common/yeararchive.h"
#include "ui/workwindow.h"

// The statistics window of a yearly archive (TfrmStatisticheRic, TfrmStatisticheAvv, ...):
// the monthly takings chart of a year. Until the chart is built it says what it will hold,
// on the same panel as the year window, with its way back to the start window.
class StatisticsWindow : public WorkWindow {
    Q_OBJECT
public:
    StatisticsWindow(AppContext &context, const YearArchive &archive, QWidget *parent = nullptr);

    static QString comingText();
};

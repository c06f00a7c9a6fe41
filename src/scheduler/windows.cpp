/*
 * Enters the scheduler window in the catalog as a name with its factory.
 */
#include "scheduler/windows.h"

#include "scheduler/schedulerwindow.h"
#include "ui/windowcatalog.h"

void addSchedulerWindows(WindowCatalog &catalog) {
    catalog.add(QStringLiteral("frmScadenzario"), [](AppContext &c) { return new TfrmScadenzario(c); });
}

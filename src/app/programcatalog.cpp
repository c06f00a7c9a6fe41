#include "app/programcatalog.h"

#include "contracts/windows.h"
#include "correspondence/windows.h"
#include "invoices/windows.h"
#include "receipts_notices/windows.h"
#include "registries/windows.h"
#include "scheduler/windows.h"
#include "shell/windows.h"
#include "taxforms/windows.h"

WindowCatalog programCatalog() {
    WindowCatalog catalog;
    addShellWindows(catalog);
    addRegistriesWindows(catalog);
    addContractsWindows(catalog);
    addReceiptsNoticesWindows(catalog);
    addInvoicesWindows(catalog);
    addTaxformsWindows(catalog);
    addCorrespondenceWindows(catalog);
    addSchedulerWindows(catalog);
    return catalog;
}

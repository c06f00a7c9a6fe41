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

    // Every other window starts each showing afresh (the cards, contracts, letters and
    // editors clear themselves, the menus and year windows start from "avvio", the login is
    // never shown again once passed), so it lives for one showing. These carry something
    // over: the start window is where every window returns; the scheduler keeps its
    // calendar's date and, when a check cannot read the year's archive, the alarm banner of
    // the last showing; the statistics windows keep the kind of chart, bars or pie.
    for (const char *kept :
         {"frmAvvio", "frmScadenzario", "frmStatisticheRic", "frmStatisticheAvv", "frmStatistiche"})
        catalog.keep(QLatin1String(kept));
    return catalog;
}

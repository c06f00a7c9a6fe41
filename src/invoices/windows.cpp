/*
 * Registers how to create the three invoice windows, each under the instance name given by the
 * invoice archive descriptor.
 */
#include "invoices/windows.h"

#include "invoices/core/invoicearchive.h"
#include "invoices/core/invoicelists.h"
#include "invoices/invoiceeditor.h"
#include "ui/list/takingschartwindow.h"
#include "ui/windowcatalog.h"
#include "ui/yeararchive/yearwindow.h"

void addInvoicesWindows(WindowCatalog &catalog) {
    const YearArchive *archive = &invoiceArchive();
    // Capturing the pointer by value keeps the factory usable after this function returns, when
    // the local variable is gone.
    catalog.add(archive->menuInstance, [archive](AppContext &c) { return new YearWindow(c, *archive); });
    catalog.add(archive->editorInstance, [](AppContext &c) { return new InvoiceEditor(c); });
    catalog.add(archive->statisticsInstance, [archive](AppContext &c) {
        return new TakingsChartWindow(c, invoiceList(), archive->statistics.className);
    });
}

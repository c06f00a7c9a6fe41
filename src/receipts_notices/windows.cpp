/*
 * Registers three window factories for receipts and the same three for notices, under the instance
 * names stored in each archive.
 */
#include "receipts_notices/windows.h"

#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/doclists.h"
#include "receipts_notices/documenteditor.h"
#include "ui/list/takingschartwindow.h"
#include "ui/windowcatalog.h"
#include "ui/yeararchive/yearwindow.h"

void addReceiptsNoticesWindows(WindowCatalog &catalog) {
    for (const YearArchive *archive : {&receiptArchive(), &noticeArchive()}) {
        // The lambda keeps the archive's address, not a copy, so the archive must live as long as
        // the factory can be called.
        catalog.add(archive->menuInstance, [archive](AppContext &c) { return new YearWindow(c, *archive); });
        catalog.add(archive->editorInstance,
                    [archive](AppContext &c) { return new DocumentEditor(c, *archive); });
        catalog.add(archive->statisticsInstance, [archive](AppContext &c) {
            return new TakingsChartWindow(c, listKind(*archive), archive->statistics.className);
        });
    }
}

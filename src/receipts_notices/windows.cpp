#include "receipts_notices/windows.h"

#include "receipts_notices/documenteditor.h"
#include "receipts_notices/statisticswindow.h"
#include "receipts_notices/yearwindow.h"
#include "ui/windowcatalog.h"

void addReceiptsNoticesWindows(WindowCatalog &catalog) {
    for (const DocKind kind : {DocKind::Receipt, DocKind::Notice}) {
        const KindInfo &info = kindInfo(kind);
        catalog.add(info.menuInstance, [kind](AppContext &c) { return new YearWindow(c, kind); });
        catalog.add(info.editorInstance, [kind](AppContext &c) { return new DocumentEditor(c, kind); });
        catalog.add(info.statisticsInstance, [kind](AppContext &c) { return new StatisticsWindow(c, kind); });
    }
}

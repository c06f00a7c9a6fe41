#include "scheduler/windows.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

void addSchedulerWindows(WindowCatalog &catalog) {
    const PlaceholderDef def{QStringLiteral(" Casalvo 2.0 - Scadenzario pagamenti"),
                             QStringLiteral("Scadenzario pagamenti"),
                             QStringLiteral("Le scadenze dei pagamenti e gli appuntamenti dell'anno, con "
                                            "l'avviso delle scadenze imminenti.")};
    catalog.add(QStringLiteral("frmScadenzario"),
                [def](AppContext &c) { return new PlaceholderWindow(c, def); });
}

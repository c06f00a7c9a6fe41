/*
 * Registers one window factory per contract kind, then the print window and the menu whose entries
 * it gathered in the same loop.
 */
#include "contracts/windows.h"

#include "contracts/contractmenu.h"
#include "contracts/contractwindow.h"
#include "contracts/core/contracts.h"

#include "ui/windowcatalog.h"

void addContractsWindows(WindowCatalog &catalog) {
    QList<LinkMenuWindow::Entry> entries;
    for (const Contracts::KindDef &k : Contracts::kinds()) {
        // Drops "lnk" from the link name: "lnkStraniero" gives "cmdStraniero".
        entries.append({k.menuKey, k.instance, k.link, QStringLiteral("cmd") + k.link.mid(3), k.linkText});
        // Points into the static table, so it outlives this loop.
        const Contracts::KindDef *kind = &k;
        catalog.add(k.instance, [kind](AppContext &c) { return new ContractWindow(c, *kind); });
    }
    // Catalogued like every window, never shown: each export makes its own.
    catalog.add(QStringLiteral("frmStampaContratto"),
                [](AppContext &c) { return new TfrmStampaContratto(c, nullptr); });
    catalog.add(QStringLiteral("frmContratti"),
                [entries](AppContext &c) { return new TfrmContratti(c, entries); });
}

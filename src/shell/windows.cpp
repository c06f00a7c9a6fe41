/*
 * Gives the catalog a factory for each of three windows, which makes none of them yet; Startup
 * looks the first two up by these names.
 */
#include "shell/windows.h"

#include "shell/avviowindow.h"
#include "shell/cambiapasswordwindow.h"
#include "shell/passwordwindow.h"
#include "ui/windowcatalog.h"

void addShellWindows(WindowCatalog &catalog) {
    catalog.add(QStringLiteral("frmPassword"), [](AppContext &c) { return new TfrmPassword(c); });
    catalog.add(QStringLiteral("frmAvvio"), [](AppContext &c) { return new TfrmAvvio(c); });
    catalog.add(QStringLiteral("frmCambiaPassword"), [](AppContext &c) { return new TfrmCambiaPassword(c); });
}

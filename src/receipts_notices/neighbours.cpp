/*
 * Builds the help window and the property search as local objects and hands them to the caller's
 * runner, while the tax-code check passes the runner on.
 */
#include "receipts_notices/neighbours.h"

#include "registries/search/registrysearchwindow.h"
#include "shell/checks/checkrouting.h"
#include "shell/secondarywindows.h"

namespace Neighbours {

void showHelp(AppContext &context, QWidget *owner, const QString &title, const QString &text,
              const Runner &run) {
    // The window is destroyed on return, so the runner has to block until it is closed.
    TfrmGuida help(context, owner);
    help.setHelp(title, text);
    run(help);
}

void checkTaxCode(AppContext &context, QWidget *owner, const QString &code, const Runner &run) {
    CheckRouting::taxCodeButton(owner, context, code, run);
}

void searchProperty(AppContext &context, QWidget *owner, const QString &callerKey, const Runner &run) {
    TfrmTrovaImmobili search(context, owner);
    search.setCallerKey(callerKey);
    run(search);
}

} // namespace Neighbours

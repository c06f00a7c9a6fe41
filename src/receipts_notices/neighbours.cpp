#include "receipts_notices/neighbours.h"

#include "shell/checks/checkrouting.h"

namespace Neighbours {

void showHelp(AppContext &, QWidget *, const QString &, const QString &)
{
}

void checkTaxCode(AppContext &context, QWidget *owner, const QString &code, const Runner &run)
{
    CheckRouting::taxCodeButton(owner, context, code, run);
}

void searchProperty(AppContext &, QWidget *, const QString &)
{
}

} // namespace Neighbours

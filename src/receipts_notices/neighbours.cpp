#include "receipts_notices/neighbours.h"

namespace Neighbours {

void showHelp(AppContext &, QWidget *, const QString &, const QString &)
{
}

void checkTaxCode(AppContext &, QWidget *, const QString &)
{
}

void searchProperty(AppContext &, QWidget *, const QString &)
{
}

} // namespace Neighbours

#include "shell/picker/listprint.h"

void printItemList(AppContext &, QWidget *, const QString &, const QStringList &)
{
    // Filled in with the list report template.
}

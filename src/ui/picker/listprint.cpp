/*
 * Passes its arguments unchanged to ListReport::print, which does the printing.
 */
#include "ui/picker/listprint.h"

#include "ui/report/listreport.h"

void printItemList(AppContext &context, QWidget *parent, const QString &title, const QStringList &lines) {
    ListReport::print(context, parent, title, lines);
}

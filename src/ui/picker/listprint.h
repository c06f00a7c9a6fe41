#pragma once

#include "ui/appcontext.h"

#include <QStringList>

class QWidget;

// Prints a list of lines with its title through the system print dialog.
void printItemList(AppContext &context, QWidget *parent, const QString &title, const QStringList &lines);

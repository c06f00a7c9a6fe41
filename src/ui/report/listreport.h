#pragma once

#include "ui/report/reporttemplate.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct AppContext;
class QWidget;

// The printout of a list of results: a landscape page with the title "txtTitolo", the
// lines in "txtRiepilogo" (band "MasterData", monospaced, carried over as many pages as
// they need) and the date of printing at the foot of every page ("txtPagina").
namespace ListReport {

// "Riepilogo dati".
ReportTemplate makeTemplate();

// "Stampa eseguita in data dd/mm/yyyy"
QString footerText(const QDate &today);

void fill(ReportTemplate &report, const QString &title, const QStringList &lines, const QDate &today);

// What the list windows call: fill the template with the title and the list's lines, in
// the list's order, and print through the print dialog or show the preview. A printer
// that fails is reported; print() returns true when the list was printed.
bool print(AppContext &context, QWidget *parent, const QString &title, const QStringList &lines);
void preview(AppContext &context, QWidget *parent, const QString &title, const QStringList &lines);

} // namespace ListReport

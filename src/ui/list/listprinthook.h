#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
struct AppContext;

// The "Stampa" button of every list window hands its lines to the list printout through
// this hook. The report layer installs the real printout (title band, the lines in a
// monospaced memo, the print-date footer, the system print dialog); until it does, the
// button prints nothing.
struct ListPrintRequest {
    QWidget *parent = nullptr;
    AppContext *context = nullptr;
    QString title;     // text of "txtTitolo"
    QStringList lines; // lines of "txtRiepilogo", in list order
};

namespace ListPrintHook {
using Printer = std::function<void(const ListPrintRequest &)>;

// Installs the printout; an empty function uninstalls it.
void install(Printer printer);
bool installed();
void print(const ListPrintRequest &request);
} // namespace ListPrintHook

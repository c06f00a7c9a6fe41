/*
 * Keeps one process-wide print callback: installing replaces it, and printing calls it directly or
 * does nothing while it is empty.
 */
#include "ui/list/listprinthook.h"

namespace {
ListPrintHook::Printer &printer() {
    static ListPrintHook::Printer p;
    return p;
}
} // namespace

namespace ListPrintHook {

void install(Printer p) {
    printer() = std::move(p);
}

bool installed() {
    return bool(printer());
}

void print(const ListPrintRequest &request) {
    if (printer())
        printer()(request);
}

} // namespace ListPrintHook

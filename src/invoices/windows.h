#pragma once

class WindowCatalog;

// Invoices: the year window, the editor and the statistics window.
void addInvoicesWindows(WindowCatalog &catalog);

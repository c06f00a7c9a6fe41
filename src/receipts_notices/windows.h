#pragma once

class WindowCatalog;

// The main and menu windows of receipts and notices: the year windows, the editors and
// the statistics windows.
void addReceiptsNoticesWindows(WindowCatalog &catalog);

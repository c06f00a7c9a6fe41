#pragma once

class WindowCatalog;

// Rent receipts and payment notices: their year windows, editors and statistics windows.
void addReceiptsNoticesWindows(WindowCatalog &catalog);

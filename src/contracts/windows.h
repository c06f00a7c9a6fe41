#pragma once

class WindowCatalog;

// The contract menu and the fourteen contract windows.
void addContractsWindows(WindowCatalog &catalog);

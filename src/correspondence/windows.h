#pragma once

class WindowCatalog;

// The letter menu and the seventeen letter windows.
void addCorrespondenceWindows(WindowCatalog &catalog);

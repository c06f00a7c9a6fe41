#pragma once

class WindowCatalog;

// The shell's application-wide windows: login, start window and password change.
void addShellWindows(WindowCatalog &catalog);

#pragma once

class WindowCatalog;

// The registry cards: frmLocatori, frmConduttori, frmImmobili.
void addRegistriesWindows(WindowCatalog &catalog);

#pragma once

class WindowCatalog;

// Tax forms: the menu and the F24 ELIDE and RLI editors.
void addTaxformsWindows(WindowCatalog &catalog);

/*
 * Puts into the window catalog a factory for the tax forms menu and for its two editors, whose
 * names match the table in TaxFormsMenu.
 */
#include "taxforms/windows.h"

#include "taxforms/f24editor.h"
#include "taxforms/rlieditor.h"
#include "taxforms/taxformsmenu.h"

#include "ui/windowcatalog.h"

void addTaxformsWindows(WindowCatalog &catalog) {
    catalog.add(QStringLiteral("frmMenuModelli"), [](AppContext &c) { return new TaxFormsMenu(c); });
    catalog.add(QStringLiteral("frmModello_F24_Elide"), [](AppContext &c) { return new F24Editor(c); });
    catalog.add(QStringLiteral("frmModello_RLI"), [](AppContext &c) { return new RliEditor(c); });
}

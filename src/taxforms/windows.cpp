#include "taxforms/windows.h"

#include "taxforms/f24editor.h"
#include "taxforms/taxformsmenu.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

void addTaxformsWindows(WindowCatalog &catalog) {
    catalog.add(QStringLiteral("frmMenuModelli"), [](AppContext &c) { return new TaxFormsMenu(c); });
    catalog.add(QStringLiteral("frmModello_F24_Elide"), [](AppContext &c) { return new F24Editor(c); });
    const PlaceholderDef rli{QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello RLI"),
                             QStringLiteral("Modello RLI"),
                             QStringLiteral("Compilazione, archivio, ricerca e stampa delle richieste di "
                                            "registrazione dei contratti di locazione.")};
    catalog.add(QStringLiteral("frmModello_RLI"),
                [rli](AppContext &c) { return new PlaceholderWindow(c, rli); });
}

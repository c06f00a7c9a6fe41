#include "taxforms/windows.h"

#include "taxforms/f24editor.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

void addTaxformsWindows(WindowCatalog &catalog) {
    const QList<PlaceholderChoice> choices{
        {QStringLiteral("f24"), QStringLiteral("frmModello_F24_Elide"),
         QStringLiteral("Archivio Modelli F24 ELIDE"), QStringLiteral("btnStatsRicevute")},
        {QStringLiteral("rli"), QStringLiteral("frmModello_RLI"), QStringLiteral("Archivio Modelli RLI"),
         QStringLiteral("btnStatsFatture")},
    };
    const PlaceholderDef menu{
        QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello F24 ELIDE e Modello RLI"),
        QStringLiteral("Modello F24 ELIDE e Modello RLI"),
        QStringLiteral("Premere il pulsante relativo all'archivio da gestire."), QStringLiteral("imgEsci")};
    // The start window sets the choice before showing this menu: it does not reset itself.
    catalog.add(QStringLiteral("frmMenuModelli"), [menu, choices](AppContext &c) {
        return new PlaceholderMenuWindow(c, menu, choices, false);
    });
    catalog.add(QStringLiteral("frmModello_F24_Elide"), [](AppContext &c) { return new F24Editor(c); });
    const PlaceholderDef rli{QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello RLI"),
                             QStringLiteral("Modello RLI"),
                             QStringLiteral("Compilazione, archivio, ricerca e stampa delle richieste di "
                                            "registrazione dei contratti di locazione.")};
    catalog.add(QStringLiteral("frmModello_RLI"),
                [rli](AppContext &c) { return new PlaceholderWindow(c, rli); });
}

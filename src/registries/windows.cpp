#include "registries/windows.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

void addRegistriesWindows(WindowCatalog &catalog)
{
    struct Entry {
        const char *instance;
        PlaceholderSpec spec;
    };
    const QList<Entry> entries{
        {"frmImmobili",
         {QStringLiteral(" Casalvo 2.0 - Archivio immobili"), QStringLiteral("Archivio Immobili"),
          QStringLiteral("La scheda di ogni immobile con i dati catastali, del Locatore, del Conduttore e "
                         "del contratto di locazione.")}},
        {"frmLocatori",
         {QStringLiteral(" Casalvo 2.0 - Anagrafica Locatori"), QStringLiteral("Anagrafica Locatori"),
          QStringLiteral("Le schede dei Locatori con i dati anagrafici e fiscali, gli immobili posseduti e i "
                         "recapiti.")}},
        {"frmConduttori",
         {QStringLiteral(" Casalvo 2.0 - Anagrafica Conduttori"), QStringLiteral("Anagrafica Conduttori"),
          QStringLiteral("Le schede dei Conduttori con i dati anagrafici, i dati della locazione e i "
                         "recapiti.")}},
    };
    for (const Entry &e : entries) {
        const PlaceholderSpec spec = e.spec;
        catalog.add(QString::fromLatin1(e.instance),
                    [spec](AppContext &c) { return new PlaceholderWindow(c, spec); });
    }
}

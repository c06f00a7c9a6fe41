#include "invoices/windows.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

void addInvoicesWindows(WindowCatalog &catalog) {
    const QList<PlaceholderChoice> choices{
        {QStringLiteral("fatture"), QStringLiteral("frmFatture"),
         QStringLiteral("Archivio fatture d'affitto: Apri"), QStringLiteral("btnApriFatture")},
        {QStringLiteral("statistiche_fat"), QStringLiteral("frmStatistiche"),
         QStringLiteral("Grafici statistici incassi mensili: Apri"), QStringLiteral("btnApriRiepStats")},
    };
    const PlaceholderDef menu{
        QStringLiteral(" Casalvo 2.0 - Emissione Fatture d'Affitto"),
        QStringLiteral("Emissione di fatture d'affitto"),
        QStringLiteral("Aprire l'archivio dell'anno o i grafici statistici degli incassi "
                       "mensili."),
        QStringLiteral("imgEsci")};
    catalog.add(QStringLiteral("frmMenuFatture"),
                [menu, choices](AppContext &c) { return new PlaceholderMenuWindow(c, menu, choices, true); });
    const PlaceholderDef editor{QStringLiteral(" Casalvo 2.0 - Archivio fatture d'affitto"),
                                QStringLiteral("Fatture d'affitto"),
                                QStringLiteral("Compilazione, numerazione, stampa, salvataggio in PDF ed "
                                               "esportazione delle fatture dell'anno.")};
    catalog.add(QStringLiteral("frmFatture"),
                [editor](AppContext &c) { return new PlaceholderWindow(c, editor); });
    const PlaceholderDef statistics{QStringLiteral(" Casalvo 2.0 - Statistiche fatture emesse"),
                                    QStringLiteral("Statistiche fatture emesse"),
                                    QStringLiteral("I grafici degli incassi mensili dell'anno solare.")};
    catalog.add(QStringLiteral("frmStatistiche"),
                [statistics](AppContext &c) { return new PlaceholderWindow(c, statistics); });
}

#include "receipts_notices/windows.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

namespace {

struct Module {
    const char *menu, *editor, *statistics;
    const char *editorKey, *statisticsKey;
    const char *menuTitle, *editorTitle, *statisticsTitle;
    const char *menuHeading, *archiveHeading, *editorHeading, *statisticsHeading;
};

const Module kModules[] = {
    {"frmMenuRicevute", "frmRicevute", "frmStatisticheRic", "ricevute", "statistiche_ric",
     " Casalvo 2.0 - Emissione Ricevute d'Affitto", " Casalvo 2.0 - Archivio ricevute d'affitto",
     " Casalvo 2.0 - Statistiche ricevute emesse", "Emissione di ricevute d'affitto",
     "Archivio ricevute d'affitto: Apri", "Ricevute d'affitto", "Statistiche ricevute emesse"},
    {"frmMenuAvvisi", "frmAvvisi", "frmStatisticheAvv", "avvisi", "statistiche_avv",
     " Casalvo 2.0 - Emissione Avvisi di Pagamento", " Casalvo 2.0 - Archivio avvisi di pagamento",
     " Casalvo 2.0 - Statistiche avvisi di pagamento emessi", "Emissione di avvisi di pagamento",
     "Archivio avvisi di pagamento: Apri", "Avvisi di pagamento", "Statistiche avvisi di pagamento emessi"},
};

} // namespace

void addReceiptsNoticesWindows(WindowCatalog &catalog)
{
    for (const Module &m : kModules) {
        const QList<PlaceholderChoice> choices{
            {QString::fromLatin1(m.editorKey), QString::fromLatin1(m.editor), QString::fromUtf8(m.archiveHeading),
             QStringLiteral("btnApriFatture")},
            {QString::fromLatin1(m.statisticsKey), QString::fromLatin1(m.statistics),
             QStringLiteral("Grafici statistici incassi mensili: Apri"), QStringLiteral("btnApriRiepStats")},
        };
        const PlaceholderSpec menu{QString::fromUtf8(m.menuTitle), QString::fromUtf8(m.menuHeading),
                                   QStringLiteral("Aprire l'archivio dell'anno o i grafici statistici degli "
                                                  "incassi mensili."),
                                   QStringLiteral("imgEsci")};
        catalog.add(QString::fromLatin1(m.menu),
                    [menu, choices](AppContext &c) { return new PlaceholderMenuWindow(c, menu, choices, true); });
        const PlaceholderSpec editor{QString::fromUtf8(m.editorTitle), QString::fromUtf8(m.editorHeading),
                                     QStringLiteral("Compilazione, numerazione, stampa ed esportazione dei "
                                                    "documenti dell'anno.")};
        catalog.add(QString::fromLatin1(m.editor), [editor](AppContext &c) { return new PlaceholderWindow(c, editor); });
        const PlaceholderSpec statistics{QString::fromUtf8(m.statisticsTitle), QString::fromUtf8(m.statisticsHeading),
                                         QStringLiteral("I grafici degli incassi mensili dell'anno solare.")};
        catalog.add(QString::fromLatin1(m.statistics),
                    [statistics](AppContext &c) { return new PlaceholderWindow(c, statistics); });
    }
}

#include "contracts/windows.h"

#include "contracts/contractmenu.h"
#include "contracts/contractwindow.h"
#include "contracts/core/contracts.h"

#include "ui/windowcatalog.h"

namespace {

struct Kind {
    const char *menuKey;
    const char *link;   // the menu's link control
    const char *window; // instance name
    const char *linkText;
};

// The contract kinds in the menu's order, top to bottom.
const Kind kKinds[] = {
    {"abitativo", "lnkAbitativo", "frmCon_Abitativo", "Contratto di locazione ad uso abitativo."},
    {"transitorio", "lnkTransitorio", "frmCon_Transitorio",
     "Contratto di locazione ad uso abitativo di natura transitoria."},
    {"cedolare", "lnkCedolare", "frmCon_Cedolare",
     "Contratto di locazione ad uso abitativo con esercizio dell'opzione per la cedolare secca."},
    {"concordato", "lnkConcordato", "frmCon_Concordato",
     "Contratto di locazione ad uso abitativo a canone concordato."},
    {"comodato", "lnkComodato", "frmCon_Comodato",
     "Contratto di comodato gratuito di immobile ad uso abitativo."},
    {"studenti", "lnkStudenti", "frmCon_Studenti",
     "Contratto di locazione per le esigenze abitative degli studenti universitari."},
    {"azienda", "lnkAzienda", "frmCon_Azienda", "Contratto di locazione di azienda."},
    {"turistico", "lnkTuristico", "frmCon_Turistico", "Contratto di locazione di immobile ad uso turistico."},
    {"diverso", "lnkDiverso", "frmCon_Diverso", "Contratto di locazione ad uso diverso dall'abitativo."},
    {"cantina", "lnkCantina", "frmCon_Cantina",
     "Contratto di locazione di immobile ad uso cantina/soffitta."},
    {"deposito", "lnkDeposito", "frmCon_Deposito",
     "Contratto di locazione di immobile ad uso deposito/magazzino."},
    {"autorimessa", "lnkAutorimessa", "frmCon_Autorimessa",
     "Contratto di locazione di immobile ad uso autorimessa privata/box/posto auto."},
    {"risoluzione", "lnkRisoluzione", "frmCon_Risoluzione",
     "Risoluzione consensuale del contratto di locazione tra Locatore e Conduttore."},
    {"riconsegna", "lnkStraniero", "frmCon_Riconsegna", "Verbale di riconsegna dell'immobile locato."},
};

} // namespace

void addContractsWindows(WindowCatalog &catalog) {
    QList<LinkMenuWindow::Entry> entries;
    for (const Kind &k : kKinds) {
        const QString link = QString::fromLatin1(k.link);
        entries.append({QString::fromLatin1(k.menuKey), QString::fromLatin1(k.window), link,
                        QStringLiteral("cmd") + link.mid(3), QString::fromUtf8(k.linkText)});
        const Contracts::KindDef *kind =
            Contracts::findKind(QStringLiteral("con_") + QLatin1String(k.menuKey));
        Q_ASSERT(kind && kind->instance == QLatin1String(k.window));
        catalog.add(kind->instance, [kind](AppContext &c) { return new ContractWindow(c, *kind); });
    }
    // Catalogued like every window, never shown: each export makes its own.
    catalog.add(QStringLiteral("frmStampaContratto"),
                [](AppContext &c) { return new TfrmStampaContratto(c, nullptr); });
    catalog.add(QStringLiteral("frmContratti"),
                [entries](AppContext &c) { return new TfrmContratti(c, entries); });
}

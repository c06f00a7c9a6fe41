#include "contracts/windows.h"

#include "contracts/contractmenu.h"
#include "contracts/contractwindow.h"
#include "contracts/core/contracts.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

namespace {

const QString kTitle = QStringLiteral(" Casalvo 2.0 - Contratti di locazione");

struct Kind {
    const char *menuKey;
    const char *link;   // the menu's link control
    const char *window; // instance name
    const char *linkText;
    const char *heading; // the window's own title label
};

// The contract kinds in the menu's order, top to bottom.
const Kind kKinds[] = {
    {"abitativo", "lnkAbitativo", "frmCon_Abitativo", "Contratto di locazione ad uso abitativo.",
     "CONTRATTO DI LOCAZIONE AD USO ABITATIVO"},
    {"transitorio", "lnkTransitorio", "frmCon_Transitorio",
     "Contratto di locazione ad uso abitativo di natura transitoria.",
     "CONTRATTO DI LOCAZIONE AD USO ABITATIVO DI NATURA TRANSITORIA"},
    {"cedolare", "lnkCedolare", "frmCon_Cedolare",
     "Contratto di locazione ad uso abitativo con esercizio dell'opzione per la cedolare secca.",
     "CONTRATTO DI LOCAZIONE AD USO ABITATIVO CON L'ESERCIZIO DELL'OPZIONE PER LA CEDOLARE SECCA"},
    {"concordato", "lnkConcordato", "frmCon_Concordato",
     "Contratto di locazione ad uso abitativo a canone concordato.",
     "CONTRATTO DI LOCAZIONE AD USO ABITATIVO A CANONE CONCORDATO"},
    {"comodato", "lnkComodato", "frmCon_Comodato",
     "Contratto di comodato gratuito di immobile ad uso abitativo.",
     "CONTRATTO DI COMODATO GRATUITO DI IMMOBILE AD USO ABITATIVO"},
    {"studenti", "lnkStudenti", "frmCon_Studenti",
     "Contratto di locazione per le esigenze abitative degli studenti universitari.",
     "CONTRATTO DI LOCAZIONE PER LE ESIGENZE ABITATIVE DEGLI STUDENTI UNIVERSITARI"},
    {"azienda", "lnkAzienda", "frmCon_Azienda", "Contratto di locazione di azienda.",
     "CONTRATTO DI LOCAZIONE DI AZIENDA"},
    {"turistico", "lnkTuristico", "frmCon_Turistico", "Contratto di locazione di immobile ad uso turistico.",
     "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO TURISTICO"},
    {"diverso", "lnkDiverso", "frmCon_Diverso", "Contratto di locazione ad uso diverso dall'abitativo.",
     "CONTRATTO DI LOCAZIONE AD USO DIVERSO DALL'ABITATIVO"},
    {"cantina", "lnkCantina", "frmCon_Cantina", "Contratto di locazione di immobile ad uso cantina/soffitta.",
     "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO CANTINA/SOFFITTA"},
    {"deposito", "lnkDeposito", "frmCon_Deposito",
     "Contratto di locazione di immobile ad uso deposito/magazzino.",
     "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO DEPOSITO/MAGAZZINO"},
    {"autorimessa", "lnkAutorimessa", "frmCon_Autorimessa",
     "Contratto di locazione di immobile ad uso autorimessa privata/box/posto auto.",
     "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO AUTORIMESSA PRIVATA/BOX/POSTO AUTO"},
    {"risoluzione", "lnkRisoluzione", "frmCon_Risoluzione",
     "Risoluzione consensuale del contratto di locazione tra Locatore e Conduttore.",
     "RISOLUZIONE CONSENSUALE DI CONTRATTO DI LOCAZIONE"},
    {"riconsegna", "lnkStraniero", "frmCon_Riconsegna", "Verbale di riconsegna dell'immobile locato.",
     "VERBALE DI RICONSEGNA DELL'IMMOBILE LOCATO"},
};

} // namespace

void addContractsWindows(WindowCatalog &catalog) {
    QList<LinkMenuWindow::Entry> entries;
    for (const Kind &k : kKinds) {
        const QString link = QString::fromLatin1(k.link);
        entries.append({QString::fromLatin1(k.menuKey), QString::fromLatin1(k.window), link,
                        QStringLiteral("cmd") + link.mid(3), QString::fromUtf8(k.linkText)});
        const PlaceholderDef def{kTitle, QString::fromUtf8(k.heading),
                                 QStringLiteral("I dati delle parti, dell'immobile e delle condizioni del "
                                                "contratto, da importare dall'archivio Immobili ed esportare "
                                                "in un documento in formato RTF.")};
        // The kinds of the table have their windows; the others keep a placeholder for now.
        if (const Contracts::KindDef *kind =
                Contracts::findKind(QStringLiteral("con_") + QLatin1String(k.menuKey)))
            catalog.add(kind->instance, [kind](AppContext &c) { return new ContractWindow(c, *kind); });
        else
            catalog.add(QString::fromLatin1(k.window),
                        [def](AppContext &c) { return new PlaceholderWindow(c, def); });
    }
    // Created at start-up like every window, never shown: each export makes its own.
    catalog.add(QStringLiteral("frmStampaContratto"),
                [](AppContext &c) { return new TfrmStampaContratto(c, nullptr); });
    catalog.add(QStringLiteral("frmContratti"),
                [entries](AppContext &c) { return new TfrmContratti(c, entries); });
}

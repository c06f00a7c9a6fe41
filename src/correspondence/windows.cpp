#include "correspondence/windows.h"

#include "ui/placeholderwindow.h"
#include "ui/windowcatalog.h"

namespace {

const QString kTitle = QStringLiteral(" Casalvo 2.0 - Corrispondenza del Locatore");

struct Letter {
    const char *key;
    const char *link;
    const char *window;
    const char *menuText;
    const char *title; // the letter window's own title
};

// The letters in the menu's order, top to bottom.
const Letter kLetters[] = {
    {"cedolare", "lnkCedolare", "frmCedolare",
     "Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca.",
     "Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca."},
    {"pattuito", "lnkPattuito", "frmPattuito",
     "Aggiornamento del canone di locazione in base a percentuale di variazione pattuita.",
     "Aggiornamento del canone di locazione in base a percentuale di variazione pattuita."},
    {"istat", "lnkIstat", "frmIstat",
     "Aggiornamento del canone di locazione in base a variazione dell'indice Istat.",
     "Aggiornamento del canone di locazione in base a variazione dell'indice Istat."},
    {"riparazioni", "lnkRiparazioni", "frmRiparazioni",
     "Aumento del canone base per riparazioni straordinarie.",
     "Aumento del canone base per riparazioni straordinarie."},
    {"visita", "lnkVisita", "frmVisita", "Avviso di visita all'immobile locato.",
     "Avviso di visita all'immobile locato."},
    {"locazione", "lnkLocazione", "frmLocazione", "Comunicazione di locazione di unità immobiliare.",
     "Comunicazione di locazione di unità immobiliare."},
    {"difetti", "lnkDifetti", "frmDifetti", "Denuncia al costruttore di vizi e difetti dell'immobile.",
     "Denuncia di vizi e difetti dell'immobile."},
    {"nonlocazione", "lnkNonLocazione", "frmNonLocazione",
     "Denuncia di stato di non locazione di unità immobiliare.",
     "Denuncia di stato di non locazione di unità immobiliare."},
    {"diniego", "lnkDiniego", "frmDiniego",
     "Diniego del rinnovo del contratto di locazione ad uso abitativo alla prima scadenza.",
     "Diniego del rinnovo del contratto di locazione alla prima scadenza."},
    {"disdetta", "lnkDisdetta", "frmDisdetta",
     "Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.",
     "Disdetta del contratto di locazione ad uso non abitativo per scadenza legale."},
    {"fumi", "lnkFumi", "frmFumi", "Divieto di immissione di fumi e odori.",
     "Divieto di immissione di fumi e odori."},
    {"esposto", "lnkEsposto", "frmEsposto", "Esposto al Sindaco per opere edilizie illegittime.",
     "Esposto per opere edilizie illegittime."},
    {"prelazione", "lnkPrelazione", "frmPrelazione",
     "Offerta di prelazione per vendita dell'immobile concesso in locazione.",
     "Offerta di prelazione per vendita dell'immobile concesso in locazione."},
    {"abitativo", "lnkAbitativo", "frmAbitativo",
     "Preavviso per il rilascio dell'immobile concesso in locazione ad uso abitativo.",
     "Preavviso per il rilascio dell'immobile ad uso abitativo."},
    {"nonabitativo", "lnkNonAbitativo", "frmNonAbitativo",
     "Preavviso per il rilascio dell'immobile concesso in locazione ad uso non abitativo.",
     "Preavviso per il rilascio dell'immobile ad uso non abitativo."},
    {"certificato", "lnkCertificato", "frmCertificato",
     "Richiesta al Sindaco del certificato di abitabilità dell'immobile.",
     "Richiesta del certificato di abitabilità dell'immobile."},
    {"sfratto", "lnkSfratto", "frmSfratto", "Sfratto per morosità nel pagamento del canone di locazione.",
     "Sfratto per morosità nel pagamento del canone di locazione."},
};

} // namespace

void addCorrespondenceWindows(WindowCatalog &catalog) {
    QList<PlaceholderChoice> choices;
    for (const Letter &l : kLetters) {
        choices.append({QString::fromLatin1(l.key), QString::fromLatin1(l.window),
                        QString::fromUtf8(l.menuText), QString::fromLatin1(l.link)});
        const PlaceholderDef def{
            kTitle, QString::fromUtf8(l.title),
            QStringLiteral("La lettera da completare con i dati importati dall'archivio "
                           "Immobili, da visualizzare in anteprima, stampare o esportare "
                           "in formato RTF.")};
        catalog.add(QString::fromLatin1(l.window),
                    [def](AppContext &c) { return new PlaceholderWindow(c, def); });
    }
    const PlaceholderDef menu{kTitle, QStringLiteral("Corrispondenza del Locatore"),
                              QStringLiteral("Scegliere la lettera da compilare."),
                              QStringLiteral("imgEsci")};
    catalog.add(QStringLiteral("frmCorrispondenza"),
                [menu, choices](AppContext &c) { return new PlaceholderMenuWindow(c, menu, choices, true); });
}

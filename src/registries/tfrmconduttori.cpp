/*
 * Describes the tenant card as data and leaves its working to RegistryCard. def supplies the
 * archive, the required surname, the help and the drop-down items, while the constructor places
 * the controls and sets their typing rules. The two halves meet through control names such as
 * txtProvRes, so renaming a control means changing it in each list that mentions it. In the
 * constructor the fields are laid out first, then the rules are applied, and last the import
 * button is looked up by name.
 */
#include "registries/tfrmconduttori.h"

#include "common/messages.h"
#include "registries/records/provinces.h"
#include "registries/records/tenantrecord.h"
#include "ui/keys/toolkeys.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace {

// One list element is one paragraph; join puts the separator between them, so a new paragraph
// needs no separator of its own.
QString helpText() {
    return QStringList{
        QStringLiteral(
            "L'archivio dei Conduttori raccoglie le schede anagrafiche degli inquilini, con il controllo "
            "del codice fiscale e della partita IVA; i dati della locazione, come l'importo della rata, "
            "le modalità di pagamento, il codice del contratto e le persone conviventi; i recapiti "
            "telefonici e l'indirizzo e-mail, al quale si può scrivere direttamente dalla scheda. I dati "
            "dei Conduttori possono essere importati nell'archivio degli immobili."),
        QStringLiteral(
            "Per inserire una nuova scheda premere il pulsante Nuovo, compilare i campi e premere Salva. "
            "Per modificare una scheda esistente richiamarla con le frecce di scorrimento o con la "
            "funzione di ricerca, apportare le modifiche e premere Salva."),
        QStringLiteral(
            "La ricerca consente di combinare più filtri: ad esempio si possono trovare tutti i "
            "Conduttori con il domicilio fiscale in un determinato comune, oppure il Conduttore che ha "
            "preso in locazione un determinato immobile."),
        QStringLiteral(
            "Con la funzione Allega file si possono allegare alla scheda fino a tre file di qualsiasi "
            "tipo, ciascuno con una descrizione; il pulsante Apri li apre in qualsiasi momento."),
        QStringLiteral(
            "Ogni scheda può essere stampata o salvata in formato PDF, mentre l'intero archivio può "
            "essere esportato in un file di Microsoft Excel."),
    }
        .join(Msg::kParagraphSeparator);
}

// Runs as an argument to the base constructor, before the card exists, so it can use only
// constants and free functions.
RegistryCard::Def def() {
    RegistryCard::Def s;
    s.card.title = QStringLiteral(" Casalvo 2.0 - Anagrafica Conduttori");
    s.card.archiveFile = TenantRecord::fileName();
    s.card.recordSize = TenantRecord::kSize;
    // The message asks for the surname because this control holds it; the two change together.
    s.card.requiredControl = QStringLiteral("txtCognomeCon01");
    s.card.requiredMessage =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Conduttore.");
    s.card.helpTitle = QStringLiteral("Anagrafica Conduttori.");
    s.card.helpText = helpText();
    s.card.toolbar = CardWindow::standardToolbar();
    s.layout = TenantRecord::kLayout;
    s.fields = TenantRecord::kFields;
    s.callerKey = QStringLiteral("conduttori");
    // The map is keyed by control name. Birth and tax domicile provinces are offered the same
    // codes.
    s.dropDownItems.insert(QStringLiteral("txtProvCon01"), provinceCodes());
    s.dropDownItems.insert(QStringLiteral("txtProvRes"), provinceCodes());
    s.buttonHints.insert(QStringLiteral("impConduttore"),
                         QStringLiteral("Importa i dati dall'archivio degli immobili."));
    return s;
}

} // namespace

// Follows the order of kFields, not the order on the screen, and keeps only edits and drop-downs;
// a field of another kind is left out of the cycle.
QStringList TfrmConduttori::returnCycle() {
    QStringList cycle;
    for (const RegistryField &f : TenantRecord::kFields) {
        if (f.kind == FieldKind::Edit || f.kind == FieldKind::DropDown)
            cycle << controlName(f);
    }
    return cycle;
}

TfrmConduttori::TfrmConduttori(AppContext &context, QWidget *parent) : RegistryCard(context, def(), parent) {
    setObjectName(QStringLiteral("frmConduttori"));
    // Two blocks of rows. A field may bring a button, as txtNomeCon01 brings the impConduttore
    // looked up below, or a second edit, as txtImpRata brings txtCentRata after a comma. The two
    // provinces have spoken names of their own, which tell birth from tax domicile.
    const QList<CardBlock> blocks{
        {{
            {{"txtCognomeCon01"},
             {"txtNomeCon01", -1, {"impConduttore"}},
             {"txtSessoCon01"},
             {"txtCodFiscCon01", -1, {"btnCodFiscCon01"}}},
            {{"txtComuneCon01"},
             {.name = "txtProvCon01", .spoken = "Provincia di nascita del Conduttore"},
             {"txtDataNascCon01"},
             {"txtComuneRes"},
             {.name = "txtProvRes", .spoken = "Provincia del domicilio fiscale del Conduttore"}},
            {{"txtViaRes"},
             {"txtRecapitoCon"},
             {"txtCapCon01"},
             {"txtPartitaIvaCon01", -1, {"btnPartitaIvaCon01"}}},
            {{"txtTelCasaCon01"},
             {"txtTelUffCon01"},
             {"txtTelCelCon01"},
             {"txtFaxCon01"},
             {"txtEmailCon01", 0, {"btnEmailCon01"}}},
            {{"txtImmobile"}, {"txtCodContratto"}},
            {{"txtConviventi"}},
            {{"txtTipoDoc"}, {"txtNumDoc"}, {"txtEnteRil"}, {"txtDataRil"}, {"txtDataSca"}},
        }},
        {{
             {{"txtCriteri"}, {"txtPagamento"}},
             {{"txtStatoImm"}, {"txtVisitaImm"}},
             {{"txtPattuizioni"}},
             {{"txtLocatore"}, {"txtImpRata", 12, {}, "txtCentRata", ","}},
         },
         true},
    };
    // An amount is two controls: the whole part is aligned right, so its digits end at the comma,
    // and the cents are centred. Both accept digits only, since the comma stands between them.
    CardFieldRules rules;
    rules.upperCase = {"txtSessoCon01", "txtCodFiscCon01", "txtProvCon01", "txtProvRes"};
    rules.email = {"txtEmailCon01"};
    rules.digitsOnly = {"txtPartitaIvaCon01", "txtImpRata", "txtCentRata"};
    rules.alignRight = {"txtImpRata"};
    rules.alignCenter = {"txtCentRata"};
    rules.returnCycles = {returnCycle()};

    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panDati"));
    layoutFields(panel, blocks);
    // The panel has to join the card before the lookup below, because findChild searches only the
    // card's descendants.
    bodyLayout()->addWidget(scrolling(panel));
    applyFieldRules(rules);
    // The card's import is the one of the editors' toolbars, and has its key.
    ToolKeys::giveKey(findChild<QAbstractButton *>(QStringLiteral("impConduttore")),
                      QStringLiteral("cmdImporta"));
}

/*
 * Builds the landlord card. def() gathers what the base class needs before a control exists:
 * texts, archive, field list and drop-down items. The constructor then lays out the fields, places
 * them in the window and applies the input rules. Controls are tied together by name alone: the
 * same strings occur in def(), in the layout blocks, in the rules and in the Return cycle, so a
 * renamed control has to change in all of them together.
 */
#include "registries/tfrmlocatori.h"

#include "common/messages.h"
#include "registries/records/landlordrecord.h"
#include "registries/records/provinces.h"
#include "ui/keys/toolkeys.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace {

QString helpText() {
    return QStringList{
        QStringLiteral(
            "L'archivio dei Locatori raccoglie le schede anagrafiche dei proprietari: i dati personali, "
            "gli immobili di proprietà, l'agenzia immobiliare con la quale è stato stipulato un contratto, "
            "i recapiti telefonici e l'indirizzo e-mail."),
        QStringLiteral(
            "Per inserire una nuova scheda premere il pulsante Nuovo, compilare i campi e premere Salva. "
            "Per modificare una scheda esistente richiamarla con le frecce di scorrimento o con la "
            "funzione di ricerca, apportare le modifiche e premere Salva."),
        QStringLiteral(
            "La ricerca consente di combinare più filtri: ad esempio si possono trovare tutti i Locatori "
            "con il domicilio fiscale in un determinato comune, oppure quelli che hanno stipulato un "
            "contratto con una determinata agenzia."),
        QStringLiteral(
            "Con la funzione Allega file si possono allegare alla scheda fino a tre file di qualsiasi "
            "tipo, ciascuno con una descrizione; il pulsante Apri li apre in qualsiasi momento."),
        QStringLiteral(
            "Ogni scheda può essere stampata o salvata in formato PDF, mentre l'intero archivio può "
            "essere esportato in un file di Microsoft Excel."),
    }
        .join(Msg::kParagraphSeparator);
}

// Stands outside the class because its result is an argument of the base constructor, which runs
// before the card's own part exists.
RegistryCard::Def def() {
    RegistryCard::Def s;
    s.card.title = QStringLiteral(" Casalvo 2.0 - Anagrafica Locatori");
    // File name, record size, layout and fields all come from LandlordRecord, so the card and its
    // archive cannot disagree about the record's shape.
    s.card.archiveFile = LandlordRecord::fileName();
    s.card.recordSize = LandlordRecord::kSize;
    // The surname is the one field a save insists on; the message below names it to the user.
    s.card.requiredControl = QStringLiteral("txtCognomeLoc01");
    s.card.requiredMessage =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Locatore.");
    s.card.helpTitle = QStringLiteral("Anagrafica Locatori.");
    s.card.helpText = helpText();
    s.card.toolbar = CardWindow::standardToolbar();
    s.layout = LandlordRecord::kLayout;
    s.fields = LandlordRecord::kFields;
    s.callerKey = QStringLiteral("locatori");
    // Province of birth and province of the tax domicile are separate fields offering the same
    // codes.
    s.dropDownItems.insert(QStringLiteral("txtProvLoc01"), provinceCodes());
    s.dropDownItems.insert(QStringLiteral("txtProvDom"), provinceCodes());
    s.buttonHints.insert(QStringLiteral("impLocatore"),
                         QStringLiteral("Importa i dati dall'archivio degli immobili."));
    return s;
}

} // namespace

// Names the 33 fields in the order of the constructor's blocks, read row by row. The buttons
// beside the fields, such as impLocatore, are left out, so Return passes from one field to the
// next. A field added to the blocks needs its place here too.
QStringList TfrmLocatori::returnCycle() {
    return {
        "txtCognomeLoc01", "txtNomeLoc01",     "txtSessoLoc01",      "txtCodFiscLoc01", "txtComuneLoc01",
        "txtProvLoc01",    "txtDataNascLoc01", "txtComuneDom",       "txtProvDom",      "txtViaDom",
        "txtCapLoc01",     "txtRecapitoLoc01", "txtPartitaIvaLoc01", "txtTelCasaLoc01", "txtTelUffLoc01",
        "txtTelCelLoc01",  "txtFaxLoc01",      "txtEmailLoc01",      "txtImmobili",     "txtComproprietari",
        "txtTipoDoc",      "txtNumDoc",        "txtEnteRil",         "txtDataRil",      "txtDataSca",
        "txtCognomeRap",   "txtNomeRap",       "txtCodFiscRap",      "txtCodCarica",    "txtAgenzia",
        "txtRecapitoAge",  "txtContattoAge",   "txtClausoleAge"};
}

TfrmLocatori::TfrmLocatori(AppContext &context, QWidget *parent) : RegistryCard(context, def(), parent) {
    setObjectName(QStringLiteral("frmLocatori"));
    // Two blocks: the landlord's own data, then the representative and the agency. The braces
    // inside a field name the buttons that belong to it, as btnCodFiscLoc01 does for the tax code.
    // Both provinces carry a spoken text, which tells the one of birth from the one of the
    // domicile.
    const QList<CardBlock> blocks{
        {{
            {{"txtCognomeLoc01"},
             {"txtNomeLoc01", -1, {"impLocatore"}},
             {"txtSessoLoc01"},
             {"txtCodFiscLoc01", -1, {"btnCodFiscLoc01"}}},
            {{"txtComuneLoc01"},
             {.name = "txtProvLoc01", .spoken = "Provincia di nascita del Locatore"},
             {"txtDataNascLoc01"},
             {"txtComuneDom"},
             {.name = "txtProvDom", .spoken = "Provincia del domicilio fiscale del Locatore"}},
            {{"txtViaDom"},
             {"txtCapLoc01"},
             {"txtRecapitoLoc01"},
             {"txtPartitaIvaLoc01", -1, {"btnPartitaIvaLoc01"}}},
            {{"txtTelCasaLoc01"},
             {"txtTelUffLoc01"},
             {"txtTelCelLoc01"},
             {"txtFaxLoc01"},
             {"txtEmailLoc01", 0, {"btnEmailLoc01"}}},
            {{"txtImmobili"}},
            {{"txtComproprietari"}},
            {{"txtTipoDoc"}, {"txtNumDoc"}, {"txtEnteRil"}, {"txtDataRil"}, {"txtDataSca"}},
        }},
        {{
             {{"txtCognomeRap"}, {"txtNomeRap"}, {"txtCodFiscRap", -1, {"btnCodFiscRap"}}, {"txtCodCarica"}},
             {{"txtAgenzia"}, {"txtRecapitoAge"}},
             {{"txtContattoAge"}},
             {{"txtClausoleAge"}},
         },
         true,
         {},
         RegistryCard::kRepresentativeAndAgency},
    };
    CardFieldRules rules;
    // Codes are kept in capitals: sex, both tax codes, both provinces and the office code.
    rules.upperCase = {"txtSessoLoc01", "txtCodFiscLoc01", "txtProvLoc01",
                       "txtProvDom",    "txtCodFiscRap",   "txtCodCarica"};
    rules.email = {"txtEmailLoc01"};
    rules.digitsOnly = {"txtPartitaIvaLoc01"};
    // A list with a single cycle, since all the fields of this card share one panel.
    rules.returnCycles = {returnCycle()};

    // The panel starts without a parent and joins the card only through addWidget. The findChild
    // at the end searches the card's descendants, so it finds impLocatore only once the fields are
    // laid out and the panel is in place.
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panDati"));
    layoutFields(panel, blocks);
    bodyLayout()->addWidget(scrolling(panel));
    applyFieldRules(rules);
    // The card's import is the one of the editors' toolbars, and has its key.
    ToolKeys::giveKey(findChild<QAbstractButton *>(QStringLiteral("impLocatore")),
                      QStringLiteral("cmdImporta"));
}

/*
 * Builds the property card, which shows one record in four sections: property, landlord, tenant
 * and contract. The constructor makes the tab buttons, then the panels, then the field rules, and
 * only then shows a section, because showSection needs the buttons and panels to exist. Tab
 * clicks, clearing the card, focusing a field and a missing required field all change section
 * through showSection. One index from 0 to 3 runs through kSections, the block lists, the buttons,
 * the panels and Section, so their orders must agree.
 */
#include "registries/tfrmimmobili.h"

#include "common/messages.h"
#include "registries/records/propertyrecord.h"
#include "registries/records/provinces.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/reader/announcement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row describes one section. panel becomes the object name of the section's panel, name the
// stem of its two buttons, and icon the picture both of them use in different colours. fields is
// the section's range in PropertyRecord::kFields and serves the Return cycles.
struct SectionInfo {
    const char *panel;
    const char *name; // of the tab pictures: cmd<name>_Blu, cmd<name>_Red
    const char *text;
    const char *icon;
    const char *hint;
    FieldRange fields;
};

// A row's index is cast to Section when its tab is clicked and also picks the block list and the
// place in the tab grid, so a row cannot be moved alone.
const SectionInfo kSections[4] = {
    {"panImmobile", "Immobile", "Immobile", "immobile",
     "Visualizza la sezione relativa ai dati dell'immobile.", PropertyRecord::kPropertyBlock},
    {"panLocatore", "Locatore", "Locatore", "locatore",
     "Visualizza la sezione relativa ai dati del Locatore.", PropertyRecord::kLandlordBlock},
    {"panConduttore", "Conduttore", "Conduttore", "conduttore",
     "Visualizza la sezione relativa ai dati del Conduttore.", PropertyRecord::kTenantBlock},
    {"panContratto", "Contratto", "Contratto", "contratto",
     "Visualizza la sezione relativa ai riferimenti del contratto.", PropertyRecord::kContractBlock},
};

QString helpText() {
    return QStringList{
        QStringLiteral(
            "L'archivio degli Immobili è composto da sezioni dedicate alla tipologia e all'utilizzo "
            "dell'immobile, alla sua ubicazione e composizione, ai dati catastali, al proprietario, ai "
            "conduttori e al contratto di locazione. Questi dati possono essere importati nelle altre "
            "schermate di lavoro di Casalvo 2.0 per velocizzarne la compilazione."),
        QStringLiteral(
            "Per inserire una nuova scheda premere il pulsante Nuovo, compilare i campi e premere Salva. "
            "Per modificare una scheda esistente richiamarla con le frecce di scorrimento o con la "
            "funzione di ricerca, apportare le modifiche e premere Salva."),
        QStringLiteral(
            "La ricerca consente di combinare più filtri: ad esempio si possono trovare tutti gli "
            "immobili situati in un determinato comune, quelli di una determinata tipologia oppure "
            "quelli di un determinato Locatore."),
        QStringLiteral(
            "Con la funzione Allega file si possono allegare a ogni immobile fino a tre file di qualsiasi "
            "tipo, ad esempio fotografie, ciascuno con una descrizione; il pulsante Apri li apre in "
            "qualsiasi momento."),
        QStringLiteral(
            "Ogni scheda può essere stampata o salvata in formato PDF, mentre l'intero archivio può "
            "essere esportato in un file di Microsoft Excel."),
    }
        .join(Msg::kParagraphSeparator);
}

// Takes field numbers that count from 1, while kFields counts from 0: number 32 is kFields[31]. A
// number must lie between 1 and the size of the table.
QStringList controlsOf(std::initializer_list<int> numbers) {
    QStringList out;
    for (int n : numbers)
        out << controlName(PropertyRecord::kFields[n - 1]);
    return out;
}

// Both ends are included: 22 to 31 gives ten names, from kFields[21] to kFields[30]. A last below
// first gives an empty list.
QStringList controlsFromTo(int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << controlName(PropertyRecord::kFields[n - 1]);
    return out;
}

// Called while the base class is being constructed, so it must not depend on the card's widgets or
// on its sections.
RegistryCard::Def def() {
    RegistryCard::Def s;
    s.card.title = QStringLiteral(" Casalvo 2.0 - Archivio immobili");
    s.card.archiveFile = PropertyRecord::fileName();
    s.card.recordSize = PropertyRecord::kSize;
    // This control sits in the property section, and requiredFieldMissing opens that section by
    // name; the two must stay in agreement.
    s.card.requiredControl = QStringLiteral("txtImmobile");
    s.card.requiredMessage = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare la descrizione dell'immobile.");
    s.card.helpTitle = QStringLiteral("Archivio Immobili.");
    s.card.helpText = helpText();
    s.card.toolbar = CardWindow::standardToolbar();
    s.layout = PropertyRecord::kLayout;
    s.fields = PropertyRecord::kFields;
    s.callerKey = QStringLiteral("immobili");
    // The property, the landlord's birth and domicile and the tenant's birth and residence each
    // have a province, and all five share one list of codes.
    for (const char *province : {"txtProv01", "txtProvLoc01", "txtProvDom", "txtProvCon01", "txtProvRes"})
        s.dropDownItems.insert(QString::fromLatin1(province), provinceCodes());
    // The types are in alphabetical order, like the uses below, while the instalment periods go
    // from the shortest to the longest.
    s.dropDownItems.insert(QStringLiteral("txtTipologia"),
                           {QStringLiteral("Appartamento"), QStringLiteral("Box"),
                            QStringLiteral("Capannone"), QStringLiteral("Casa condominiale"),
                            QStringLiteral("Casa indipendente"), QStringLiteral("Edificio industriale"),
                            QStringLiteral("Fondo"), QStringLiteral("Garage"), QStringLiteral("Rustico"),
                            QStringLiteral("Terreno agricolo"), QStringLiteral("Terreno edificabile"),
                            QStringLiteral("Villa")});
    s.dropDownItems.insert(
        QStringLiteral("txtUtilizzo"),
        {QStringLiteral("Abitativo"), QStringLiteral("Attività commerciale"),
         QStringLiteral("Autorimessa privata"), QStringLiteral("Cantina"), QStringLiteral("Deposito"),
         QStringLiteral("Laboratorio"), QStringLiteral("Magazzino"), QStringLiteral("Negozio"),
         QStringLiteral("Non abitativo"), QStringLiteral("Posto auto"), QStringLiteral("Posto letto"),
         QStringLiteral("Soffitta"), QStringLiteral("Turistico"), QStringLiteral("Ufficio")});
    s.dropDownItems.insert(QStringLiteral("txtPeriodicita"),
                           {QStringLiteral("Rata canone di locazione mensile"),
                            QStringLiteral("Rata canone di locazione trimestrale"),
                            QStringLiteral("Rata canone di locazione semestrale")});
    // This card has two import buttons, one for each kind of person, so each hint names the
    // archive it reads.
    s.buttonHints.insert(QStringLiteral("impLocatore"),
                         QStringLiteral("Importa i dati dall'archivio dei Locatori."));
    s.buttonHints.insert(QStringLiteral("impConduttore"),
                         QStringLiteral("Importa i dati dall'archivio dei Conduttori."));
    return s;
}

// The cadastral data form a block of their own with a caption. Two values there are split over a
// pair of edits: the parcel with "/" between its parts and the income with a comma before the
// cents.
QList<CardBlock> propertyBlocks() {
    return {
        {{
            {{"txtImmobile"}, {"txtTipologia", 24}},
            {{"txtVia01", 16}, {"txtIndirizzo01"}, {"txtCivico01"}, {"txtComune01"}, {"txtProv01"}},
            {{"txtCap01"},
             {"txtScala01"},
             {"txtInterno01"},
             {"txtPiano01"},
             {"txtZona01"},
             {"txtAnnoCostruz01", 12},
             {"txtUtilizzo", 22}},
            {{"txtVolume", 12}, {"txtSuperficie", 12}, {"txtVani", 10}, {"txtAccessori"}, {"txtMercato", 18}},
            {{"txtCondominio"}, {"txtTasse"}},
        }},
        {{
             {{"txtPert01"}, {"txtCodComune01"}, {"txtTU01"}, {"txtIP01"}, {"chkAccatasta01"}},
             {{"txtSezUrb01"},
              {"txtFoglio01"},
              {"txtParticellaA01", -1, {}, "txtParticellaB01", "/"},
              {"txtSubalterno01"}},
             {{"txtCategoria01"}, {"txtImpRend01", 12, {}, "txtCentRend01", ","}},
         },
         true,
         {},
         QStringLiteral("Dati catastali")},
    };
}

// Both provinces have a spoken name, since birth and tax domicile could not be told apart by the
// word province alone. The caption of the second block is a RegistryCard constant rather than a
// text written here.
QList<CardBlock> landlordBlocks() {
    return {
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
             {"txtImpPoss01", 8, {}, "txtCentPoss01", ","},
             {"txtCapLoc01"},
             {"txtPartitaIvaLoc01", -1, {"btnPartitaIvaLoc01"}}},
            {{"txtTelCasaLoc01"},
             {"txtTelUffLoc01"},
             {"txtTelCelLoc01"},
             {"txtFaxLoc01"},
             {"txtEmailLoc01", 0, {"btnEmailLoc01"}}},
            {{"txtComproprietari"}},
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
}

// Close to the layout of the tenant card, without the fields that other sections of this record
// hold: the property is in the first section, the landlord in the second, the contract code and
// the instalment in the fourth. The row for the identity document is left out too.
QList<CardBlock> tenantBlocks() {
    return {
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
            {{"txtConviventi"}},
        }},
        {{
             {{"txtCriteri"}, {"txtPagamento"}},
             {{"txtStatoImm"}, {"txtVisitaImm"}},
             {{"txtPattuizioni"}},
         },
         true},
    };
}

// Amounts are pairs of edits joined by a comma, as in the other sections. The yes and no boxes of
// "Cedolare:" share one place in the same way, with no separator between them. The second block
// also carries a further group of rows, for the enclosures and the two single check boxes.
QList<CardBlock> contractBlocks() {
    return {
        {{
            {{"txtUfficioTer"},
             {"txtTipoContratto"},
             {"txtDataStipula"},
             {"txtImpCanone", 12, {}, "txtCentCanone", ","}},
            {{"txtScadeRata"}, {"txtPeriodicita", 0}, {"txtImpRata", 12, {}, "txtCentRata", ","}},
            {{"txtCodContratto"},
             {"txtCodUff"},
             {"txtAnnoAdemp"},
             {"txtSerieAdemp"},
             {"txtNumAdemp"},
             {"txtSottonumAdemp"}},
            {{"txtNumPagine"},
             {"txtNumCopie"},
             {"txtEsenzioni"},
             {"txtDurataDAL"},
             {"txtDurataAL"},
             {"txtDurataCon"},
             {"txtDurataPro"}},
            {{"txtImpianti"}, {"txtCollaudo"}, {"txtDataReg"}},
        }},
        {{
             {{"txtImpCauzione", 12, {}, "txtCentCauzione", ",", "pari a n."},
              // Its blank caption keeps it in line with the amount; the words around it name it.
              {"txtRateCauzione", -1, {}, {}, {}, "rate canone.", " ", "Cauzione pari a n. rate canone"}},
             {{"txtImpRegistro", 12, {}, "txtCentRegistro", ","}, {"txtScadeRegistro"}},
             {{"chkCedSi01", -1, {}, "chkCedNo01", {}, {}, "Cedolare:"}},
         },
         true,
         {
             {{"txtInventari"}, {"txtQuietanze"}, {"txtMappe"}},
             {{"chkContrIva"}},
             {{"chkSospensiva"}},
         }},
    };
}

} // namespace

// Each section has a cycle of its own. A single cycle over the whole record would lead from the
// last edit of one section to a field on a hidden panel.
QList<QStringList> TfrmImmobili::returnCycles() {
    QList<QStringList> cycles;
    for (const SectionInfo &s : kSections) {
        QStringList cycle;
        // The range is half-open: first belongs to the section, end() is already the next one.
        // Check boxes are passed over, as only edits and drop-downs take part.
        for (int i = s.fields.first; i < s.fields.end(); ++i) {
            const RegistryField &f = PropertyRecord::kFields[i];
            if (f.kind == FieldKind::Edit || f.kind == FieldKind::DropDown)
                cycle << controlName(f);
        }
        cycles << cycle;
    }
    return cycles;
}

TfrmImmobili::TfrmImmobili(AppContext &context, QWidget *parent) : RegistryCard(context, def(), parent) {
    setObjectName(QStringLiteral("frmImmobili"));
    // The tab block lines up with the fields below, centred with them on a wide screen.
    QWidget *tabs = makeTabs();
    tabs->setMaximumWidth(kMaximumWidth);
    auto *tabRow = new QHBoxLayout;
    tabRow->addStretch();
    // The strip has the only stretch factor, so it grows first; once it reaches its maximum width,
    // the empty stretches on both sides share what is left.
    tabRow->addWidget(tabs, 1);
    tabRow->addStretch();
    bodyLayout()->addLayout(tabRow);

    // The four section panels take the same place; one is on the screen at a time.
    const QList<CardBlock> blocks[4] = {propertyBlocks(), landlordBlocks(), tenantBlocks(), contractBlocks()};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QWidget;
        layoutFields(panel, blocks[i]);
        // m_panels keeps what scrolling returns, not the inner panel. Hiding it therefore hides
        // the whole section, and a search for a field starts from it.
        m_panels[i] = scrolling(panel);
        m_panels[i]->setObjectName(QString::fromLatin1(kSections[i].panel));
        // All four panels are in the layout at once. A hidden widget takes no room in a Qt layout,
        // so the visible one gets the height that is left.
        bodyLayout()->addWidget(m_panels[i], 1);
    }

    CardFieldRules rules;
    rules.upperCase = {"txtProv01",        "txtPert01",       "txtCodComune01",  "txtTU01",
                       "txtIP01",          "txtSezUrb01",     "txtFoglio01",     "txtParticellaA01",
                       "txtParticellaB01", "txtSubalterno01", "txtCategoria01",  "txtSessoLoc01",
                       "txtCodFiscLoc01",  "txtProvLoc01",    "txtProvDom",      "txtCodFiscRap",
                       "txtCodCarica",     "txtSessoCon01",   "txtCodFiscCon01", "txtProvCon01",
                       "txtProvRes"};
    rules.email = {"txtEmailLoc01", "txtEmailCon01"};
    rules.digitsOnly = {"txtImpRend01",       "txtCentRend01",     "txtImpPoss01",   "txtCentPoss01",
                        "txtImpCanone",       "txtCentCanone",     "txtImpRata",     "txtCentRata",
                        "txtImpCauzione",     "txtCentCauzione",   "txtImpRegistro", "txtCentRegistro",
                        "txtPartitaIvaLoc01", "txtPartitaIvaCon01"};
    // These are field numbers, counted from 1. Adding a field in the middle of
    // PropertyRecord::kFields shifts the numbers after it, and the lists here must follow.
    rules.alignRight = controlsOf({32, 44, 89, 93, 111, 114});
    // Three runs and fifteen single numbers make 40 controls. None of them is also among the six
    // aligned right, so the order of the two rules does not matter.
    rules.alignCenter = controlsFromTo(22, 31) +
                        controlsOf({33, 36, 40, 45, 57, 64, 68, 87, 88, 90, 91, 94}) +
                        controlsFromTo(96, 105) + controlsOf({110, 112, 113}) + controlsFromTo(115, 119);
    rules.returnCycles = returnCycles();
    applyFieldRules(rules);
    // Until this call no section has been chosen; it hides three panels and leaves one button of
    // each pair visible. It needs m_choose, m_marked and m_panels to be filled.
    showSection(Section::Property);
}

// Makes two buttons for each section in the same grid cell: the _Blu one can be pressed, the _Red
// one marks the section on the screen. Both have the same fixed size, so swapping them does not
// move the strip. Which of the two is visible is left to showSection. The arrays m_choose and
// m_marked are filled here, so this must run before the first section is shown.
QWidget *TfrmImmobili::makeTabs() {
    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("panSezioni"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 8, 12, 4);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    const QString common = QStringLiteral(
        "QToolButton { border-radius: 6px; padding: 4px 12px; font-weight: bold; font-size: 10pt; }");
    for (int i = 0; i < 4; ++i) {
        const SectionInfo &s = kSections[i];
        const QString base = QStringLiteral("cmd") + QString::fromLatin1(s.name);
        auto *choose = new QToolButton(strip);
        choose->setObjectName(base + QStringLiteral("_Blu"));
        choose->setText(QString::fromLatin1(s.text));
        choose->setIcon(
            Icons::icon(QString::fromLatin1(s.icon), 28, Icons::Look::Flat, QStringLiteral("#1f5fa8")));
        choose->setIconSize(QSize(28, 28));
        choose->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The button can be reached with the Tab key, but a mouse click does not take the focus
        // from the field being edited.
        choose->setFocusPolicy(Qt::TabFocus);
        choose->setFixedSize(180, 40);
        choose->setStyleSheet(
            common +
            QStringLiteral("QToolButton { color: #1f3b63; background: #e6eef8; border: 1px solid #9db3d6; }"
                           "QToolButton:hover { background: #d3e2f4; }"));
        hints()->add(choose, QString::fromUtf8(s.hint));
        choose->setAccessibleName(QString::fromLatin1(s.text));

        auto *marked = new QToolButton(strip);
        marked->setObjectName(base + QStringLiteral("_Red"));
        marked->setText(QString::fromLatin1(s.text));
        marked->setIcon(
            Icons::icon(QString::fromLatin1(s.icon), 28, Icons::Look::Flat, QStringLiteral("#ffffff")));
        marked->setIconSize(QSize(28, 28));
        marked->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The marked button has no click handler, so the Tab key passes over it.
        marked->setFocusPolicy(Qt::NoFocus);
        marked->setFixedSize(180, 40);
        marked->setStyleSheet(
            common +
            QStringLiteral("QToolButton { color: white; background: #b22234; border: 1px solid #7d1522; }"));
        // The words in brackets tell the marked button from its twin; the click handler below also
        // announces this name.
        marked->setAccessibleName(QString::fromLatin1(s.text) + QStringLiteral(" (sezione visualizzata)"));

        // Property and landlord above, tenant and contract below; the two pictures of a
        // section share one place.
        grid->addWidget(choose, i / 2, i % 2);
        // i / 2 is the row and i % 2 the column: the tenant, i = 2, goes to row 1, column 0.
        grid->addWidget(marked, i / 2, i % 2);
        m_choose[i] = choose;
        m_marked[i] = marked;
        connect(choose, &QToolButton::clicked, this, [this, i] {
            showSection(Section(i));
            // The picture pressed makes way for its marked twin, and the focus goes on to the
            // next picture, which is all a reader would say: it is told the section shown.
            Announcement::say(this, m_marked[i]->accessibleName());
        });
    }
    row->addLayout(grid);
    // The stretch pushes the logo to the right-hand end of the strip.
    row->addStretch();
    auto *logo = new QLabel(strip);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(Icons::icon(QStringLiteral("logo"), 72).pixmap(72, 72));
    row->addWidget(logo);
    return strip;
}

// Sets all twelve visibilities on each call instead of undoing the last choice, so it works from
// the starting state and can be repeated for the same section. For the tenant, index 2, the marked
// button and panel 2 are shown, the plain button 2 is hidden, and the other three sections get the
// opposite.
void TfrmImmobili::showSection(Section section) {
    m_section = section;
    const int chosen = int(section);
    for (int i = 0; i < 4; ++i) {
        m_marked[i]->setVisible(i == chosen);
        m_choose[i]->setVisible(i != chosen);
        m_panels[i]->setVisible(i == chosen);
    }
}

// A cleared card starts again from the first section, which holds the required description.
// Clearing itself is left to the base class, so its call must stay.
void TfrmImmobili::clearCard() {
    showSection(Section::Property);
    RegistryCard::clearCard();
}

// Looks for the control in the panels, in order. Its section is shown before the focus is set,
// because a widget on a hidden panel cannot take the keyboard focus yet. A name that no panel
// holds goes to the base class, and the section stays as it is.
void TfrmImmobili::focusField(const QString &name) {
    for (int i = 0; i < 4; ++i) {
        if (QWidget *w = m_panels[i]->findChild<QWidget *>(name)) {
            showSection(Section(i));
            w->setFocus();
            return;
        }
    }
    RegistryCard::focusField(name);
}

// The required control may be on a hidden panel, so its section is shown before it gets the focus.
// The warning comes first, which leaves the focus on the field as the last step.
void TfrmImmobili::requiredFieldMissing() {
    m_context.messages.warning(this, definition().requiredMessage);
    showSection(Section::Property);
    if (QWidget *w = control(definition().requiredControl))
        w->setFocus();
}

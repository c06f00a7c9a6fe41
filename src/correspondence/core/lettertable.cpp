/*
 * Builds the list of letters once, on the first call of letters(), and hands out the same constant
 * list from then on. The rows spell out what is fixed in code for each letter; makeTable() takes
 * each row apart, reads the letter area and the preview paragraphs from the template that the
 * row's key names, and joins both into a LetterDef. The small functions before the rows supply
 * pieces that letters share, such as the frame that says whom a letter goes to. The RTF part of a
 * template is not read here but when a document is first asked for.
 */
#include "correspondence/core/letters.h"

#include "correspondence/core/fieldmaking.h"

// The letter table: what makes each letter's window different (names, title, file, whom
// it goes to, its own fields and their Return order). Its wording, on screen, in the
// preview and in the RTF file, is the template file of its own in
// src/correspondence/templates, named by the letter's key.

namespace Letters {

namespace {

// The full stop is part of each choice, so the value picked closes its sentence by itself; an
// entry added without one would leave the sentence open.
QStringList kVisitatori() {
    return {QStringLiteral("aspiranti alla locazione."), QStringLiteral("aspiranti all'acquisto."),
            QStringLiteral("tecnici per la verifica degli impianti."),
            QStringLiteral("tecnici per l'effettuazione di riparazioni.")};
}

// These choices carry no full stop, and "confinante con" needs a noun after it, so the wording has
// to go on after the field.
QStringList kArea() {
    return {QStringLiteral("antistante"), QStringLiteral("confinante con")};
}

// Keeps the order of the fields, so a list such as tenantIdentity() can serve a row twice, as
// fields and as a stretch of its Return order, without the names being written again.
QStringList namesOf(const QList<FieldDef> &fields) {
    QStringList names;
    for (const FieldDef &f : fields)
        names.append(f.name);
    return names;
}

// The tenant as the declarations to the authorities name him, in the window's order.
QList<FieldDef> tenantIdentity() {
    // Both locazione and nonlocazione take their fields from this list and, through namesOf(),
    // part of their Return order, so a field added or moved here changes both windows. The
    // tenant's address is not included: locazione adds those fields for itself.
    return {edit("txtConduttore01", 0), edit("txtComuneCon01", 0), edit("txtDataNascCon01", 0, true),
            upper("txtCodFiscCon01", 16)};
}

// The property fields in the order Return walks them where the letter names the property
// as a sentence: use, town, province, postcode, street, staircase, flat, floor.
QStringList propertyOrder() {
    // The names repeat those of propertyBlock() in letters.cpp and must stay equal to them, since
    // nothing ties the two lists together. The letters difetti, nonlocazione and esposto use this
    // order; locazione writes its own, because there the street, txtIndirizzo01, comes after the
    // floor, txtPiano01.
    return {QStringLiteral("txtUtilizzo"),  QStringLiteral("txtComune01"),    QStringLiteral("txtProv01"),
            QStringLiteral("txtCap01"),     QStringLiteral("txtIndirizzo01"), QStringLiteral("txtScala01"),
            QStringLiteral("txtInterno01"), QStringLiteral("txtPiano01")};
}

// Whom a letter goes to and how its page is laid out: the six settings a row would otherwise
// spell out one by one, alike in most letters.
struct Frame {
    // The frame functions fill this struct by position, so a member added or moved here has to be
    // added or moved in toTenant() and toNamed() as well.
    Variant variant;
    // Reaches the RTF file through templateTexts() and the preview as the text of titSpettabile.
    QString heading;
    bool bareProvince;
    // Decides which blocks windowFields() and returnOrder() join, whether the template gets the
    // flag named, and which print objects hold the addressee.
    Addressee addressee;
    QString addresseeCaption;
    // Counts only for a Named letter: windowFields() does not look at it on the tenant branch.
    bool propertyBlock;
};

// A letter to the tenant, under "Spettabile:", his town line with the province in parentheses.
Frame toTenant(Variant variant) {
    // The two false values are bareProvince and propertyBlock, and the empty string is the
    // caption, as no addressee is typed in. The variant is left to the caller because tenant
    // letters use both: V for cedolare, P for istat.
    return {variant, QStringLiteral("Spettabile:"), false, Addressee::Tenant, QString(), false};
}

// The same with the town lines of the file written without parentheses.
Frame toTenantBareProvince(Variant variant) {
    // Starts from toTenant() so that a change there carries over. Of the rows, only pattuito takes
    // this frame, and with it the template flag bare-province.
    Frame f = toTenant(variant);
    f.bareProvince = true;
    return f;
}

// Named values instead of a bare true or false let a row say at the call whether the eight
// property fields are in its window. The row certificato passes Without and lists txtIndirizzo01,
// the one property field it has, among its own.
enum class Property { Without, With };

// A declaration to an addressee typed in, place and date on the left; the caption on screen
// above the addressee is the heading unless the letter names another.
Frame toNamed(const char *heading, Property property, const char *caption = nullptr) {
    // With no caption given, the heading serves in both places, as "Destinatario:" does for
    // locazione. The row difetti gives both: "Spettabile:" goes on paper and in the file, while
    // "Titolare impresa costruttrice:" is the caption on screen.
    return {Variant::P,
            QString::fromUtf8(heading),
            false,
            Addressee::Named,
            QString::fromUtf8(caption ? caption : heading),
            property == Property::With};
}

// A row of the table: a letter as LetterDef holds it, its frame given whole.
struct Row {
    // Names the template, and is what find() and the cache of templateSegments() go by, so it must
    // be unique in the table; a new key needs a template of the same name.
    QString key;
    QString windowClass;
    QString instance;
    QString link;
    QString icon;
    // May say more than the title: for difetti the menu has "al costruttore", which the title
    // leaves out.
    QString menuText;
    QString title;
    // The title broken for print, each entry becoming one txtOggetto object. Joined with a blank,
    // the entries give the title again, so the two have to be changed together.
    QStringList titleLines;
    QString rtfFile;
    Frame frame;
    QList<FieldDef> fields;
    // For a row with Property::With this list must also hold the eight property names, because
    // returnOrder() leaves that block out. The names of the other shared blocks are put in front
    // there and do not belong here.
    QStringList ownReturnOrder;
};

// Gives a new list at each call, which is why makeTable() may move the strings out of it. The
// order of the rows becomes the order of letters(), and so of the menu.
QList<Row> rows() {
    // Each row is filled by position, and its first seven entries are all strings, so two of them
    // swapped would still compile. Where a field needs a default text or choices, its FieldDef is
    // written out member by member, as txtPercAumento with 75% in istat or txtVisitatori in
    // visita. The last three values are then bold, centred and upper: txtArea in esposto, with
    // false three times, is the only field written out this way that is not bold.
    return {
        {QStringLiteral("cedolare"),
         QStringLiteral("TfrmCedolare"),
         QStringLiteral("frmCedolare"),
         QStringLiteral("lnkCedolare"),
         QStringLiteral("cmdCedolare"),
         QStringLiteral(
             R"(Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca.)"),
         QStringLiteral(
             R"(Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca.)"),
         {R"(Sospensione aggiornamento canone di locazione e adesione al regime con)",
          R"(opzione per cedolare secca.)"},
         QStringLiteral("Lettera_adesione_a_cedolare_secca.rtf"),
         toTenant(Variant::V),
         {edit("txtDataDurata", 50), edit("txtImpRata", 50)},
         {QStringLiteral("txtDataDurata"), QStringLiteral("txtImpRata")}},
        {QStringLiteral("pattuito"),
         QStringLiteral("TfrmPattuito"),
         QStringLiteral("frmPattuito"),
         QStringLiteral("lnkPattuito"),
         QStringLiteral("cmdPattuito"),
         QStringLiteral(
             R"(Aggiornamento del canone di locazione in base a percentuale di variazione pattuita.)"),
         QStringLiteral(
             R"(Aggiornamento del canone di locazione in base a percentuale di variazione pattuita.)"),
         {R"(Aggiornamento del canone di locazione in base a percentuale di variazione)", R"(pattuita.)"},
         QStringLiteral("Lettera_aggiornamento_canone_con_percentuale_pattuita.rtf"),
         toTenantBareProvince(Variant::P),
         {edit("txtNuovoCanone", 50), edit("txtNuovaRata", 50)},
         {QStringLiteral("txtNuovoCanone"), QStringLiteral("txtNuovaRata")}},
        {QStringLiteral("istat"),
         QStringLiteral("TfrmIstat"),
         QStringLiteral("frmIstat"),
         QStringLiteral("lnkIstat"),
         QStringLiteral("cmdIstat"),
         QStringLiteral(R"(Aggiornamento del canone di locazione in base a variazione dell'indice Istat.)"),
         QStringLiteral(R"(Aggiornamento del canone di locazione in base a variazione dell'indice Istat.)"),
         {R"(Aggiornamento del canone di locazione in base a variazione dell'indice)", R"(Istat.)"},
         QStringLiteral("Lettera_aggiornamento_canone_con_variazione_istat.rtf"),
         toTenant(Variant::P),
         {edit("txtPrimoMese", 50),
          edit("txtImpAumento", 50),
          edit("txtVecchioCanone", 50),
          {QStringLiteral("txtPercAumento"),
           50,
           FieldKind::Edit,
           QStringLiteral("75%"),
           {},
           true,
           false,
           false},
          {QStringLiteral("txtPeriodo"),
           120,
           FieldKind::Edit,
           QStringLiteral("dal... al..."),
           {},
           true,
           false,
           false},
          edit("txtTotAumento", 50),
          edit("txtNuovoCanone", 50)},
         {QStringLiteral("txtPrimoMese"), QStringLiteral("txtImpAumento"), QStringLiteral("txtVecchioCanone"),
          QStringLiteral("txtPercAumento"), QStringLiteral("txtPeriodo"), QStringLiteral("txtTotAumento"),
          QStringLiteral("txtNuovoCanone")}},
        {QStringLiteral("riparazioni"),
         QStringLiteral("TfrmRiparazioni"),
         QStringLiteral("frmRiparazioni"),
         QStringLiteral("lnkRiparazioni"),
         QStringLiteral("cmdRiparazioni"),
         QStringLiteral(R"(Aumento del canone base per riparazioni straordinarie.)"),
         QStringLiteral(R"(Aumento del canone base per riparazioni straordinarie.)"),
         {R"(Aumento del canone base per riparazioni straordinarie.)"},
         QStringLiteral("Lettera_aumento_canone_base_per_riparazioni_straordinarie.rtf"),
         toTenant(Variant::P),
         {edit("txtRiparazioni", 0), edit("txtSpesa", 50), edit("txtVisione", 50), edit("txtMillesimi", 50),
          edit("txtPercSpesa", 50), edit("txtPercTot", 50), edit("txtTotCanone", 50),
          edit("txtNuovaRata", 50)},
         {QStringLiteral("txtRiparazioni"), QStringLiteral("txtSpesa"), QStringLiteral("txtVisione"),
          QStringLiteral("txtMillesimi"), QStringLiteral("txtPercSpesa"), QStringLiteral("txtPercTot"),
          QStringLiteral("txtTotCanone"), QStringLiteral("txtNuovaRata")}},
        {QStringLiteral("visita"),
         QStringLiteral("TfrmVisita"),
         QStringLiteral("frmVisita"),
         QStringLiteral("lnkVisita"),
         QStringLiteral("cmdVisita"),
         QStringLiteral(R"(Avviso di visita all'immobile locato.)"),
         QStringLiteral(R"(Avviso di visita all'immobile locato.)"),
         {R"(Avviso di visita all'immobile locato.)"},
         QStringLiteral("Lettera_avviso_visita_a_immobile_locato.rtf"),
         toTenant(Variant::V),
         {{QStringLiteral("txtVisitatori"), 0, FieldKind::DropDown, QString(), kVisitatori(), true, false,
           false}},
         {QStringLiteral("txtVisitatori")}},
        {QStringLiteral("locazione"),
         QStringLiteral("TfrmLocazione"),
         QStringLiteral("frmLocazione"),
         QStringLiteral("lnkLocazione"),
         QStringLiteral("cmdLocazione"),
         QStringLiteral(R"(Comunicazione di locazione di unità immobiliare.)"),
         QStringLiteral(R"(Comunicazione di locazione di unità immobiliare.)"),
         {R"(Comunicazione di locazione di unità immobiliare.)"},
         QStringLiteral("Lettera_comunicazione_locazione_immobile.rtf"),
         toNamed("Destinatario:", Property::With),
         QList<FieldDef>{edit("txtGiornoInizio", 0, true), edit("txtVani", 0)} + tenantIdentity() +
             QList<FieldDef>{edit("txtComuneRes", 0), province("txtProvRes"), edit("txtCapCon01", 0),
                             edit("txtViaRes", 0), edit("txtDocCon01", 0), edit("txtDataConsegna", 0, true)},
         QStringList{QStringLiteral("txtGiornoInizio"), QStringLiteral("txtUtilizzo"),
                     QStringLiteral("txtComune01"), QStringLiteral("txtProv01"), QStringLiteral("txtCap01"),
                     QStringLiteral("txtScala01"), QStringLiteral("txtInterno01"),
                     QStringLiteral("txtPiano01"), QStringLiteral("txtIndirizzo01"),
                     QStringLiteral("txtVani")} +
             namesOf(tenantIdentity()) +
             QStringList{QStringLiteral("txtComuneRes"), QStringLiteral("txtProvRes"),
                         QStringLiteral("txtCapCon01"), QStringLiteral("txtViaRes"),
                         QStringLiteral("txtDocCon01"), QStringLiteral("txtDataConsegna")}},
        {QStringLiteral("difetti"),
         QStringLiteral("TfrmDifetti"),
         QStringLiteral("frmDifetti"),
         QStringLiteral("lnkDifetti"),
         QStringLiteral("cmdDifetti"),
         QStringLiteral(R"(Denuncia al costruttore di vizi e difetti dell'immobile.)"),
         QStringLiteral(R"(Denuncia di vizi e difetti dell'immobile.)"),
         {R"(Denuncia di vizi e difetti dell'immobile.)"},
         QStringLiteral("Lettera_denuncia_difetti_immobile.rtf"),
         toNamed("Spettabile:", Property::With, "Titolare impresa costruttrice:"),
         {edit("txtVani", 0), edit("txtDataConsegna", 0, true), edit("txtVizi", 0),
          edit("txtNumGiorni", 0, true)},
         propertyOrder() + QStringList{QStringLiteral("txtVani"), QStringLiteral("txtDataConsegna"),
                                       QStringLiteral("txtVizi"), QStringLiteral("txtNumGiorni")}},
        {QStringLiteral("nonlocazione"),
         QStringLiteral("TfrmNonLocazione"),
         QStringLiteral("frmNonLocazione"),
         QStringLiteral("lnkNonLocazione"),
         QStringLiteral("cmdNonLocazione"),
         QStringLiteral(R"(Denuncia di stato di non locazione di unità immobiliare.)"),
         QStringLiteral(R"(Denuncia di stato di non locazione di unità immobiliare.)"),
         {R"(Denuncia di stato di non locazione di unità immobiliare.)"},
         QStringLiteral("Lettera_denuncia_stato_non_locazione.rtf"),
         toNamed("Destinatario:", Property::With),
         QList<FieldDef>{edit("txtGiornoInizio", 0, true), edit("txtUfficioTer", 0),
                         edit("txtDataReg", 0, true), edit("txtDataStipula", 0, true)} +
             tenantIdentity() + QList<FieldDef>{edit("txtDocCon01", 0), edit("txtCodContratto", 0)},
         propertyOrder() +
             QStringList{QStringLiteral("txtGiornoInizio"), QStringLiteral("txtUfficioTer"),
                         QStringLiteral("txtDataReg"), QStringLiteral("txtDataStipula")} +
             namesOf(tenantIdentity()) +
             QStringList{QStringLiteral("txtDocCon01"), QStringLiteral("txtCodContratto")}},
        {QStringLiteral("diniego"),
         QStringLiteral("TfrmDiniego"),
         QStringLiteral("frmDiniego"),
         QStringLiteral("lnkDiniego"),
         QStringLiteral("cmdDiniego"),
         QStringLiteral(
             R"(Diniego del rinnovo del contratto di locazione ad uso abitativo alla prima scadenza.)"),
         QStringLiteral(R"(Diniego del rinnovo del contratto di locazione alla prima scadenza.)"),
         {R"(Diniego del rinnovo del contratto di locazione alla prima scadenza.)"},
         QStringLiteral("Lettera_diniego_rinnovo_prima_scadenza.rtf"),
         toTenant(Variant::V),
         {edit("txtMotivazioni", 0), edit("txtScadenza", 50)},
         {QStringLiteral("txtMotivazioni"), QStringLiteral("txtScadenza")}},
        {QStringLiteral("disdetta"),
         QStringLiteral("TfrmDisdetta"),
         QStringLiteral("frmDisdetta"),
         QStringLiteral("lnkDisdetta"),
         QStringLiteral("cmdDisdetta"),
         QStringLiteral(R"(Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.)"),
         QStringLiteral(R"(Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.)"),
         {R"(Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.)"},
         QStringLiteral("Lettera_disdetta_contratto_non_abitativo.rtf"),
         toTenant(Variant::V),
         {edit("txtScadenzaLegale", 0)},
         {QStringLiteral("txtScadenzaLegale")}},
        {QStringLiteral("fumi"),
         QStringLiteral("TfrmFumi"),
         QStringLiteral("frmFumi"),
         QStringLiteral("lnkFumi"),
         QStringLiteral("cmdFumi"),
         QStringLiteral(R"(Divieto di immissione di fumi e odori.)"),
         QStringLiteral(R"(Divieto di immissione di fumi e odori.)"),
         {R"(Divieto di immissione di fumi e odori.)"},
         QStringLiteral("Lettera_divieto_immissione_fumi.rtf"),
         toTenant(Variant::V),
         {},
         {}},
        {QStringLiteral("esposto"),
         QStringLiteral("TfrmEsposto"),
         QStringLiteral("frmEsposto"),
         QStringLiteral("lnkEsposto"),
         QStringLiteral("cmdEsposto"),
         QStringLiteral(R"(Esposto al Sindaco per opere edilizie illegittime.)"),
         QStringLiteral(R"(Esposto per opere edilizie illegittime.)"),
         {R"(Esposto per opere edilizie illegittime.)"},
         QStringLiteral("Lettera_esposto_opere_edilizie_illegittime.rtf"),
         toNamed("Al Sig. Sindaco del Comune di", Property::With),
         {{QStringLiteral("txtArea"), 0, FieldKind::DropDown, QString(), kArea(), false, false, false},
          edit("txtMotivi", 0)},
         propertyOrder() + QStringList{QStringLiteral("txtArea"), QStringLiteral("txtMotivi")}},
        {QStringLiteral("prelazione"),
         QStringLiteral("TfrmPrelazione"),
         QStringLiteral("frmPrelazione"),
         QStringLiteral("lnkPrelazione"),
         QStringLiteral("cmdPrelazione"),
         QStringLiteral(R"(Offerta di prelazione per vendita dell'immobile concesso in locazione.)"),
         QStringLiteral(R"(Offerta di prelazione per vendita dell'immobile concesso in locazione.)"),
         {R"(Offerta di prelazione per vendita dell'immobile concesso in locazione.)"},
         QStringLiteral("Lettera_offerta_prelazione_immobile_locato.rtf"),
         toTenant(Variant::V),
         {edit("txtPrezzoVendita", 0), edit("txtMillesimi", 0), edit("txtNumGiorni", 0)},
         {QStringLiteral("txtPrezzoVendita"), QStringLiteral("txtMillesimi"),
          QStringLiteral("txtNumGiorni")}},
        {QStringLiteral("abitativo"),
         QStringLiteral("TfrmAbitativo"),
         QStringLiteral("frmAbitativo"),
         QStringLiteral("lnkAbitativo"),
         QStringLiteral("cmdAbitativo"),
         QStringLiteral(R"(Preavviso per il rilascio dell'immobile concesso in locazione ad uso abitativo.)"),
         QStringLiteral(R"(Preavviso per il rilascio dell'immobile ad uso abitativo.)"),
         {R"(Preavviso per il rilascio dell'immobile ad uso abitativo.)"},
         QStringLiteral("Lettera_preavviso_rilascio_immobile_abitativo.rtf"),
         toTenant(Variant::V),
         {edit("txtMotivi", 0), edit("txtArt", 0)},
         {QStringLiteral("txtMotivi"), QStringLiteral("txtArt")}},
        {QStringLiteral("nonabitativo"),
         QStringLiteral("TfrmNonAbitativo"),
         QStringLiteral("frmNonAbitativo"),
         QStringLiteral("lnkNonAbitativo"),
         QStringLiteral("cmdNonAbitativo"),
         QStringLiteral(
             R"(Preavviso per il rilascio dell'immobile concesso in locazione ad uso non abitativo.)"),
         QStringLiteral(R"(Preavviso per il rilascio dell'immobile ad uso non abitativo.)"),
         {R"(Preavviso per il rilascio dell'immobile ad uso non abitativo.)"},
         QStringLiteral("Lettera_preavviso_rilascio_immobile_non_abitativo.rtf"),
         toTenant(Variant::V),
         {edit("txtMotivi", 0), edit("txtArt", 0)},
         {QStringLiteral("txtMotivi"), QStringLiteral("txtArt")}},
        {QStringLiteral("certificato"),
         QStringLiteral("TfrmCertificato"),
         QStringLiteral("frmCertificato"),
         QStringLiteral("lnkCertificato"),
         QStringLiteral("cmdCertificato"),
         QStringLiteral(R"(Richiesta al Sindaco del certificato di abitabilità dell'immobile.)"),
         QStringLiteral(R"(Richiesta del certificato di abitabilità dell'immobile.)"),
         {R"(Richiesta del certificato di abitabilità dell'immobile.)"},
         QStringLiteral("Lettera_richiesta_certificato_immobile_abitabile.rtf"),
         toNamed("Al Sig. Sindaco del Comune di", Property::Without),
         {edit("txtIndirizzo01", 0), edit("txtProgetto", 0), edit("txtConcessione", 0),
          edit("txtDataConcessione", 0, true)},
         {QStringLiteral("txtIndirizzo01"), QStringLiteral("txtProgetto"), QStringLiteral("txtConcessione"),
          QStringLiteral("txtDataConcessione")}},
        {QStringLiteral("sfratto"),
         QStringLiteral("TfrmSfratto"),
         QStringLiteral("frmSfratto"),
         QStringLiteral("lnkSfratto"),
         QStringLiteral("cmdSfratto"),
         QStringLiteral(R"(Sfratto per morosità nel pagamento del canone di locazione.)"),
         QStringLiteral(R"(Sfratto per morosità nel pagamento del canone di locazione.)"),
         {R"(Sfratto per morosità nel pagamento del canone di locazione.)"},
         QStringLiteral("Lettera_sfratto_inquilino_moroso.rtf"),
         toTenant(Variant::V),
         {edit("txtMensilita", 0), edit("txtNumGiorni", 0)},
         {QStringLiteral("txtMensilita"), QStringLiteral("txtNumGiorni")}},

    };
}

// A template with faults still gives a LetterDef, because templatePart() logs them and returns
// what it read; so the table keeps one entry per row, in the same order.
QList<LetterDef> makeTable() {
    QList<LetterDef> table;
    // The list returned by rows() lives until the loop ends, and the reference is not const so
    // that members can be moved from.
    for (Row &r : rows()) {
        Frame &f = r.frame;
        QList<QStringList> area;
        // Each line becomes one list of words and field marks. A line that yields no items is
        // still appended, as an empty list, so the lines of the area keep their number and places.
        for (const QString &line : templatePart(r.key, QStringLiteral("screen")))
            area.append(areaItems(line));
        // Both reads of the template have to come before the row is taken apart: once r.key is
        // moved from, its content can no longer be relied on to find the template.
        QStringList preview = templatePart(r.key, QStringLiteral("preview"));
        // The values follow the member order of LetterDef, with the frame's six spread between
        // rtfFile and fields. A member added in the middle of LetterDef has to be added here at
        // the same place; many neighbours share a type, so a slip could shift values without a
        // compile error.
        table.append({std::move(r.key), std::move(r.windowClass), std::move(r.instance), std::move(r.link),
                      std::move(r.icon), std::move(r.menuText), std::move(r.title), std::move(r.titleLines),
                      std::move(r.rtfFile), f.variant, std::move(f.heading), f.bareProvince, f.addressee,
                      std::move(f.addresseeCaption), f.propertyBlock, std::move(r.fields), std::move(area),
                      std::move(r.ownReturnOrder), std::move(preview)});
    }
    return table;
}

} // namespace

// The list is constant and lives until the program ends, so pointers from find() and references to
// its rows can be kept.
const QList<LetterDef> &letters() {
    // The first caller runs makeTable(), which reads two parts of every template; later callers
    // find the table ready. Nothing called from makeTable() may ask for letters() or find(), since
    // re-entering this initialisation is undefined behaviour. That is why templatePart() works
    // from a key and not from a LetterDef.
    static const QList<LetterDef> table = makeTable();
    return table;
}

} // namespace Letters

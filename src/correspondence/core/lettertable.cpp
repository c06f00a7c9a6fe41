#include "correspondence/core/letters.h"

#include "correspondence/core/fieldmaking.h"

// The letter table: what each letter shows on screen and in the preview, plain Italian with
// the fields between the document marks. Its RTF wording is a template file of its own in
// src/correspondence/templates, named by the letter's key.
//
// Wording and fields that several letters share are written once below, before the table,
// and named in each row: correct a shared sentence there and every letter using it follows.
// A row holds only what is the letter's own.

namespace Letters {

namespace {

QStringList kVisitatori() {
    return {QStringLiteral("aspiranti alla locazione."), QStringLiteral("aspiranti all'acquisto."),
            QStringLiteral("tecnici per la verifica degli impianti."),
            QStringLiteral("tecnici per l'effettuazione di riparazioni.")};
}

QStringList kArea() {
    return {QStringLiteral("antistante"), QStringLiteral("confinante con")};
}

// A province typed in, two letters, without the drop-down's list of codes.
FieldDef bareProvince(const char *name) {
    FieldDef f = upper(name, 2);
    f.kind = FieldKind::Province;
    return f;
}

QStringList namesOf(const QList<FieldDef> &fields) {
    QStringList names;
    for (const FieldDef &f : fields)
        names.append(f.name);
    return names;
}

// The tenant as the declarations to the authorities name him, in the window's order.
QList<FieldDef> tenantIdentity() {
    return {edit("txtConduttore01", 0), edit("txtComuneCon01", 0), edit("txtDataNascCon01", 0, true),
            upper("txtCodFiscCon01", 16)};
}

// The property fields in the order Return walks them where the letter names the property
// as a sentence: use, town, province, postcode, street, staircase, flat, floor.
QStringList propertyOrder() {
    return {QStringLiteral("txtUtilizzo"),  QStringLiteral("txtComune01"),    QStringLiteral("txtProv01"),
            QStringLiteral("txtCap01"),     QStringLiteral("txtIndirizzo01"), QStringLiteral("txtScala01"),
            QStringLiteral("txtInterno01"), QStringLiteral("txtPiano01")};
}

// How the letters to the tenant open on screen: the contract, its signing and its
// registration, read across three lines of the letter area; `rest` ends the third line.
QList<QStringList> contractOpening(const QStringList &rest) {
    return {{QStringLiteral("In riferimento al contratto di locazione con codice identificativo n."),
             QStringLiteral("⟦txtCodContratto⟧"), QStringLiteral("da lei sottoscritto in qualità di")},
            {QStringLiteral("Conduttore dell'immobile in data"), QStringLiteral("⟦txtDataStipula⟧"),
             QStringLiteral("e registrato presso l'Ufficio territoriale di"),
             QStringLiteral("⟦txtUfficioTer⟧")},
            QStringList{QStringLiteral("in data"), QStringLiteral("⟦txtDataReg⟧")} + rest};
}

// The same for a contract named by its use ("abitativo", "non abitativo"): the longer first
// line pushes "in qualità di" to the second.
QList<QStringList> contractOpeningOfUse(const char *use, const QStringList &rest) {
    return {
        {QStringLiteral("In riferimento al contratto di locazione ad uso %1 con codice identificativo n.")
             .arg(QString::fromUtf8(use)),
         QStringLiteral("⟦txtCodContratto⟧"), QStringLiteral("da lei sottoscritto")},
        {QStringLiteral("in qualità di Conduttore dell'immobile in data"), QStringLiteral("⟦txtDataStipula⟧"),
         QStringLiteral("e registrato presso l'Ufficio territoriale di"), QStringLiteral("⟦txtUfficioTer⟧")},
        QStringList{QStringLiteral("in data"), QStringLiteral("⟦txtDataReg⟧")} + rest};
}

// The landlord declaring in the first person ("Il sottoscritto", "Io sottoscritto"): name,
// birth, tax code and residence, two lines of the letter area.
QList<QStringList> declarantLines(const char *subject) {
    return {{QString::fromUtf8(subject), QStringLiteral("⟦txtNomeLoc01⟧"), QStringLiteral(", nato a"),
             QStringLiteral("⟦txtLuogoNascLoc01⟧"), QStringLiteral("il"),
             QStringLiteral("⟦txtDataNascLoc01⟧"), QStringLiteral(", C.F."),
             QStringLiteral("⟦txtCodFiscLoc01⟧")},
            {QStringLiteral("e residente a"), QStringLiteral("⟦txtComuneLoc01⟧"),
             QStringLiteral("⟦txtProvLoc01⟧"), QStringLiteral(", CAP:"), QStringLiteral("⟦txtCapLocatore01⟧"),
             QStringLiteral(", al seguente indirizzo:"), QStringLiteral("⟦txtViaLoc01⟧")}};
}

// The property the declarant owns, as the declarations to the authorities describe it: two
// lines of the letter area, every property field in reading order.
QList<QStringList> ownPropertyLines() {
    return {{QStringLiteral("in riferimento all'unità immobiliare di sua proprietà ad uso"),
             QStringLiteral("⟦txtUtilizzo⟧"), QStringLiteral("sita in"), QStringLiteral("⟦txtComune01⟧"),
             QStringLiteral("⟦txtProv01⟧")},
            {QStringLiteral("CAP:"), QStringLiteral("⟦txtCap01⟧"), QStringLiteral(", al seguente indirizzo:"),
             QStringLiteral("⟦txtIndirizzo01⟧"), QStringLiteral(", scala:"), QStringLiteral("⟦txtScala01⟧"),
             QStringLiteral(", interno:"), QStringLiteral("⟦txtInterno01⟧"), QStringLiteral(", piano:"),
             QStringLiteral("⟦txtPiano01⟧")}};
}

// The same property in the preview, up to the floor; the letter goes on after a comma.
QString ownPropertyParagraph() {
    return QStringLiteral(
        "in riferimento all'unità immobiliare di sua proprietà ad uso <b>⟦txtUtilizzo⟧</b> sita "
        "in <b>⟦txtComune01⟧ ⟦txtProv01⟧</b>, CAP: <b>⟦txtCap01⟧</b>, al seguente indirizzo: "
        "<b>⟦txtIndirizzo01⟧</b>, scala: <b>⟦txtScala01⟧</b>, interno: <b>⟦txtInterno01⟧</b>, "
        "piano: <b>⟦txtPiano01⟧</b>");
}

// The preview's wording of the same opening, up to the registration date; the letter goes
// on from there.
QString contractParagraph() {
    return QStringLiteral("In riferimento al contratto di locazione con codice identificativo n. "
                          "<b>⟦txtCodContratto⟧</b> da lei "
                          "sottoscritto in qualità di Conduttore dell'immobile in data "
                          "<b>⟦txtDataStipula⟧</b> e registrato presso "
                          "l'Ufficio territoriale di <b>⟦txtUfficioTer⟧</b> in data <b>⟦txtDataReg⟧</b>");
}

QString contractParagraphOfUse(const char *use) {
    return QStringLiteral(
               "In riferimento al contratto di locazione ad uso %1 con codice identificativo n. "
               "<b>⟦txtCodContratto⟧</b> da lei sottoscritto in qualità di Conduttore dell'immobile "
               "in data <b>⟦txtDataStipula⟧</b> e registrato presso l'Ufficio territoriale di "
               "<b>⟦txtUfficioTer⟧</b> in data <b>⟦txtDataReg⟧</b>")
        .arg(QString::fromUtf8(use));
}

// The preview's wording of the declarant, up to the street; one letter runs the tax code
// straight into the residence without a comma.
QString declarantParagraph(const char *subject, bool commaBeforeResidence) {
    return QString::fromUtf8(subject) +
           QStringLiteral(
               " <b>⟦txtNomeLoc01⟧</b>, nato a <b>⟦txtLuogoNascLoc01⟧</b> il <b>⟦txtDataNascLoc01⟧</b>, "
               "Codice Fiscale: <b>⟦txtCodFiscLoc01⟧</b>") +
           (commaBeforeResidence ? QStringLiteral(",") : QString()) +
           QStringLiteral(
               " e residente a <b>⟦txtComuneLoc01⟧ ⟦txtProvLoc01⟧</b>, CAP: <b>⟦txtCapLocatore01⟧</b>, "
               "al seguente indirizzo: <b>⟦txtViaLoc01⟧</b>");
}

// How both notices to leave the property end on screen: six months to leave, the right of
// early withdrawal under the contract's article, the salutation.
QList<QStringList> releaseNoticeEnd() {
    return {
        {QStringLiteral(
            "La invito, pertanto, a lasciare libero di sé, persone e cose l'immobile medesimo entro e non "
            "oltre sei mesi dal ricevimento della presente,")},
        {QStringLiteral(
            "avvertendola che, in difetto, mi vedrò costretto ad adire le vie legali. All'uopo le ricordo "
            "che la facoltà di recesso anticipato dal contratto di")},
        {QStringLiteral(
             "locazione tra noi intercorrente è sancita non solo dalla legge summenzionata ma anche "
             "dall'articolo n."),
         QStringLiteral("⟦txtArt⟧"), QStringLiteral("del contratto.")},
        {QStringLiteral(
            "Le chiedo, pertanto, di segnalarmi quanto prima le modalità di rilascio e di riconsegna "
            "dell'immobile onde evitare un'azione giudiziaria.")},
        {QStringLiteral("In attesa di un suo sollecito riscontro, porgo cordiali saluti.")}};
}

// The same ending as the preview's paragraphs.
QStringList releaseNoticeEndParagraphs() {
    return {
        QStringLiteral(
            "La invito, pertanto, a lasciare libero di sé, persone e cose l'immobile medesimo entro e non "
            "oltre sei mesi dal ricevimento della presente, avvertendola che, in difetto, mi vedrò "
            "costretto ad adire le vie legali. All'uopo le ricordo che la facoltà di recesso anticipato "
            "dal contratto di locazione tra noi intercorrente è sancita non solo dalla legge "
            "summenzionata ma anche dall'articolo n. <b>⟦txtArt⟧</b> del contratto."),
        QStringLiteral(
            "Le chiedo, pertanto, di segnalarmi quanto prima le modalità di rilascio e di riconsegna "
            "dell'immobile onde evitare un'azione giudiziaria."),
        QStringLiteral("In attesa di un suo sollecito riscontro, porgo cordiali saluti.")};
}

// Whom a letter goes to and how its page is laid out: the six settings a row would otherwise
// spell out one by one, alike in most letters.
struct Frame {
    Variant variant;
    QString heading;
    bool bareProvince;
    Addressee addressee;
    QString addresseeCaption;
    bool propertyBlock;
};

// A letter to the tenant, under "Spettabile:", his town line with the province in parentheses.
Frame toTenant(Variant variant) {
    return {variant, QStringLiteral("Spettabile:"), false, Addressee::Tenant, QString(), false};
}

// The same with the town lines of the file written without parentheses.
Frame toTenantBareProvince(Variant variant) {
    Frame f = toTenant(variant);
    f.bareProvince = true;
    return f;
}

enum class Property { Without, With };

// A declaration to an addressee typed in, place and date on the left; the caption on screen
// above the addressee is the heading unless the letter names another.
Frame toNamed(const char *heading, Property property, const char *caption = nullptr) {
    return {Variant::P,
            QString::fromUtf8(heading),
            false,
            Addressee::Named,
            QString::fromUtf8(caption ? caption : heading),
            property == Property::With};
}

// A row of the table: a letter as LetterDef holds it, its frame given whole.
struct Row {
    QString key;
    QString windowClass;
    QString instance;
    QString link;
    QString icon;
    QString menuText;
    QString title;
    QStringList titleLines;
    QString rtfFile;
    Frame frame;
    QList<FieldDef> fields;
    QList<QStringList> area;
    QStringList ownReturnOrder;
    QStringList preview;
};

QList<Row> rows() {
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
         contractOpening(
             {R"(, le comunico, ad ogni effetto di legge, che è mia intenzione aderire al regime previsto dal decreto legislativo)"}) +
             QList<QStringList>{
                 {R"(14 marzo 2011, n. 23, per cui il canone di locazione sarà assoggettato ad un'imposta operata nella forma della cedolare secca.)"},
                 {R"(Ai sensi del citato decreto, l'aggiornamento del canone previsto nel contratto sarà sospeso per un periodo corrispondente alla durata dell'opzione)"},
                 {R"(per la cedolare secca, vale a dire fino alla data del)", R"(⟦txtDataDurata⟧)", R"(.)"},
                 {R"(Pertanto, alla rata del canone di affitto concordata di euro)", R"(⟦txtImpRata⟧)",
                  R"(non saranno applicati aumenti fino alla scadenza del)"},
                 {R"(contratto. La informo, inoltre, che provvederò alla registrazione telematica del contratto di locazione con esercizio dell'opzione per la cedolare)"},
                 {R"(secca e a tutti gli adempimenti previsti dalle normative vigenti.)"},
                 {R"(Con l'occasione, porgo cordiali saluti.)"}},
         {QStringLiteral("txtDataDurata"), QStringLiteral("txtImpRata")},
         {contractParagraph() +
              R"(, le comunico, ad ogni effetto di legge, che è mia intenzione aderire al regime previsto dal decreto legislativo 14 marzo 2011, n. 23, per cui il canone di locazione sarà assoggettato ad un'imposta operata nella forma della cedolare secca.)",
          R"(Ai sensi del citato decreto, l'aggiornamento del canone previsto nel contratto sarà sospeso per un periodo corrispondente alla durata dell'opzione per la cedolare secca, vale a dire fino alla data del <b>⟦txtDataDurata⟧</b>. Pertanto, alla rata del canone di affitto concordata di euro <b>⟦txtImpRata⟧</b> non saranno applicati aumenti fino alla scadenza del contratto.)",
          R"(La informo, inoltre, che provvederò alla registrazione telematica del contratto di locazione con esercizio dell'opzione per la cedolare secca e a tutti gli adempimenti previsti dalle normative vigenti.)",
          R"(Con l'occasione, porgo cordiali saluti.)"}},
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
         contractOpening(
             {R"(, le comunico, ad ogni effetto di legge, che il suo canone di locazione aumenterà, a partire dalla prossima rata,)"}) +
             QList<QStringList>{
                 {R"(dell'importo di euro)", R"(⟦txtNuovoCanone⟧)",
                  R"(, corrispondente alla percentuale di variazione tra noi pattuita.)"},
                 {R"(La nuova rata del canone da lei dovuta sarà quindi di euro)", R"(⟦txtNuovaRata⟧)",
                  R"(da corrispondersi secondo le stesse modalità di)"},
                 {R"(pagamento finora utilizzate.)"},
                 {R"(La invito, pertanto, ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso in cui riscontrasse imprecisioni di qualsiasi genere, le)"},
                 {R"(chiedo di darmene tempestiva comunicazione. In assenza di un suo riscontro, resta inteso che lei conferma e accetta l'aggiornamento)"},
                 {R"(del canone alle condizioni enunciate nella presente.)"},
                 {R"(Con l'occasione, porgo cordiali saluti.)"}},
         {QStringLiteral("txtNuovoCanone"), QStringLiteral("txtNuovaRata")},
         {contractParagraph() +
              R"(, le comunico, ad ogni effetto di legge, che il suo canone di locazione aumenterà, a partire dalla prossima rata, dell'importo di euro <b>⟦txtNuovoCanone⟧</b>, corrispondente alla percentuale di variazione tra noi pattuita.)",
          R"(La nuova rata del canone da lei dovuta sarà quindi di euro <b>⟦txtNuovaRata⟧</b> da corrispondersi secondo le stesse modalità di pagamento finora utilizzate.)",
          R"(La invito, pertanto, ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso in cui riscontrasse imprecisioni di qualsiasi genere, le chiedo di darmene tempestiva comunicazione. In assenza di un suo riscontro, resta inteso che lei conferma e accetta l'aggiornamento del canone alle condizioni enunciate nella presente.)",
          R"(Con l'occasione, porgo cordiali saluti.)"}},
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
         contractOpening(
             {R"(, preso atto del comunicato ufficiale dell'Istat sulle variazioni dell'indice ai sensi della legge 392/1978, art. 32,)"}) +
             QList<QStringList>{
                 {R"(le comunico che il suo canone di locazione aumenterà, a partire dalla mensilità di)",
                  R"(⟦txtPrimoMese⟧)", R"(, dell'importo di)"},
                 {R"(euro)", R"(⟦txtImpAumento⟧)",
                  R"(in base ai seguenti calcoli: al canone annuo precedente di euro)",
                  R"(⟦txtVecchioCanone⟧)", R"(sarà)"},
                 {R"(applicato un aumento calcolato sul)", R"(⟦txtPercAumento⟧)",
                  R"(della variazione Istat per il periodo)", R"(⟦txtPeriodo⟧)", R"(, equivalente a)"},
                 {R"(euro)", R"(⟦txtTotAumento⟧)",
                  R"(, per cui il totale del canone aggiornato sarà di euro)", R"(⟦txtNuovoCanone⟧)",
                  R"(. La invito, pertanto,)"},
                 {R"(ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso riscontrasse imprecisioni di qualsiasi genere, le chiedo di darmene tempestiva)"},
                 {R"(comunicazione. In assenza di un suo riscontro, resta inteso che lei conferma e accetta l'aggiornamento del canone alle condizioni qui enunciate.)"},
                 {R"(Con l'occasione, porgo cordiali saluti.)"}},
         {QStringLiteral("txtPrimoMese"), QStringLiteral("txtImpAumento"), QStringLiteral("txtVecchioCanone"),
          QStringLiteral("txtPercAumento"), QStringLiteral("txtPeriodo"), QStringLiteral("txtTotAumento"),
          QStringLiteral("txtNuovoCanone")},
         {contractParagraph() + R"(, preso atto del comunicato ufficiale dell'Istat sulle variazioni dell'indice ai sensi della legge 392/1978, art. 32, le comunico che il suo canone di locazione aumenterà, a partire dalla mensilità di <b>⟦txtPrimoMese⟧</b>, dell'importo di euro <b>⟦txtImpAumento⟧</b>, in base ai seguenti calcoli:)", R"(al canone annuo precedente di euro <b>⟦txtVecchioCanone⟧</b> sarà applicato un aumento calcolato sul <b>⟦txtPercAumento⟧</b> della variazione Istat per il periodo <b>⟦txtPeriodo⟧</b>, equivalente a euro <b>⟦txtTotAumento⟧</b>, per cui il totale del canone aggiornato sarà di euro <b>⟦txtNuovoCanone⟧</b>.)",
          R"(La invito, pertanto, ad accertare l'esattezza delle indicazioni di cui sopra e, nel caso in cui riscontrasse imprecisioni di qualsiasi genere, le chiedo di darmene tempestiva comunicazione. In assenza di un suo riscontro, resta inteso che lei conferma e accetta l'aggiornamento del canone alle condizioni qui enunciate.)",
          R"(Con l'occasione, porgo cordiali saluti.)"}},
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
         contractOpening(
             {R"(, le comunico che nell'immobile in cui è compresa l'unità a lei locata sono state eseguite le seguenti riparazioni)"}) +
             QList<QStringList>{
                 {R"(straordinarie:)", R"(⟦txtRiparazioni⟧)"},
                 {R"(Tali riparazioni hanno comportato una spesa complessiva di euro)", R"(⟦txtSpesa⟧)",
                  R"(, come da documentazione disponibile per la)"},
                 {R"(visione presso)", R"(⟦txtVisione⟧)",
                  R"(. Considerato che alla sua abitazione competono n.)", R"(⟦txtMillesimi⟧)",
                  R"(millesimi di partecipazione,)"},
                 {R"(essendo il 2,51% della spesa sostenuta uguale a euro)", R"(⟦txtPercSpesa⟧)",
                  R"(, che moltiplicati per i suoi millesimi ammontano a)"},
                 {R"(euro)", R"(⟦txtPercTot⟧)",
                  R"(, si ottiene che il totale del canone aggiornato equivale a euro)", R"(⟦txtTotCanone⟧)",
                  R"(.)"},
                 {R"(A partire dalla prossima mensilità, il canone di locazione da lei dovuto sarà, pertanto, di euro)",
                  R"(⟦txtNuovaRata⟧)", R"(.)"},
                 {R"(Con l'occasione, porgo cordiali saluti.)"}},
         {QStringLiteral("txtRiparazioni"), QStringLiteral("txtSpesa"), QStringLiteral("txtVisione"),
          QStringLiteral("txtMillesimi"), QStringLiteral("txtPercSpesa"), QStringLiteral("txtPercTot"),
          QStringLiteral("txtTotCanone"), QStringLiteral("txtNuovaRata")},
         {contractParagraph() +
              R"(, le comunico che nell'immobile in cui è compresa l'unità a lei locata sono state eseguite le seguenti riparazioni straordinarie:)",
          R"(<b>⟦txtRiparazioni⟧</b>)",
          R"(Tali riparazioni hanno comportato una spesa comprensiva di euro <b>⟦txtSpesa⟧</b>, come da documentazione disponibile per la visione presso <b>⟦txtVisione⟧</b>.)",
          R"(Essendo la sua abitazione soggetta alla legge 392/1978, art. 23, considerato che all'unità a lei locata competono n. <b>⟦txtMillesimi⟧</b> millesimi di partecipazione e che la legge consente di aumentare il canone in misura del 2,51% della spesa pro-quota sostenuta per le riparazioni straordinarie, ne consegue che il suo canone base di locazione è aumentato come dal seguente calcolo:)",
          R"(• 2,51% della spesa sostenuta:  € <b>⟦txtPercSpesa⟧</b>)",
          R"(• Moltiplicato per n. <b>⟦txtMillesimi⟧</b> millesimi:  € <b>⟦txtPercTot⟧</b>)",
          R"(• Totale canone aggiornato:  € <b>⟦txtTotCanone⟧</b>)",
          R"(A partire dalla prossima mensilità, il canone di locazione da lei dovuto sarà, pertanto, di euro <b>⟦txtNuovaRata⟧</b>.)",
          R"(Con l'occasione, porgo cordiali saluti.)"}},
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
         contractOpening(
             {R"(, le comunico, ad ogni effetto di legge, che ho necessità che l'immobile a lei locato sia visitato da)"}) +
             QList<QStringList>{
                 {R"(⟦txtVisitatori⟧)"},
                 {R"(La prego, pertanto, di fornire sollecito riscontro alla presente per concordare giorno, orario e ulteriori modalità della visita.)"},
                 {R"(Le chiedo, inoltre, di considerare che la visita all'immobile dovrà essere effettuata entro e non oltre 15 (quindici) giorni dal ricevimento della)"},
                 {R"(presente. A tal fine le ricordo che la Corte di Cassazione, con sentenza n. 5147 del 1981, ha stabilito che il locatore ha diritto di visitare e far)"},
                 {R"(visitare la cosa locata con le modalità di cui agli usi e che il Conduttore che opponga ingiustificati rifiuti all'effettuazione di tali visite incorre in)"},
                 {R"(inadempimento, che può costituire causa di risoluzione del contratto.)"},
                 {R"(Con l'occasione, porgo cordiali saluti.)"}},
         {QStringLiteral("txtVisitatori")},
         {contractParagraph() +
              R"(, le comunico, ad ogni effetto di legge, che ho necessità che l'immobile a lei locato sia visitato da <b>⟦txtVisitatori⟧</b>)",
          R"(La prego, pertanto, di fornire sollecito riscontro alla presente per concordare giorno, orario e ulteriori modalità della visita.)",
          R"(Le chiedo, inoltre, di considerare che la visita all'immobile dovrà essere effettuata entro e non oltre 15 (quindici) giorni dal ricevimento della presente.)",
          R"(A tal fine le ricordo che la Corte di Cassazione, con sentenza n. 5147 del 1981, ha stabilito che il locatore ha diritto di visitare e far visitare la cosa locata con le modalità di cui agli usi e che il Conduttore che opponga ingiustificati rifiuti all'effettuazione di tali visite incorre in inadempimento, che può costituire causa di risoluzione del contratto.)",
          R"(Con l'occasione, porgo cordiali saluti.)"}},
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
             QList<FieldDef>{edit("txtComuneRes", 0), bareProvince("txtProvRes"), edit("txtCapCon01", 0),
                             edit("txtViaRes", 0), edit("txtDocCon01", 0), edit("txtDataConsegna", 0, true)},
         declarantLines("Il sottoscritto") +
             QList<QStringList>{
                 {R"(comunica di aver concesso in locazione dal giorno)", R"(⟦txtGiornoInizio⟧)",
                  R"(l'unità immobiliare di sua proprietà ad uso)", R"(⟦txtUtilizzo⟧)"},
                 {R"(sita in)", R"(⟦txtComune01⟧)", R"(⟦txtProv01⟧)", R"(, CAP:)", R"(⟦txtCap01⟧)",
                  R"(, scala:)", R"(⟦txtScala01⟧)", R"(, interno:)", R"(⟦txtInterno01⟧)", R"(, piano:)",
                  R"(⟦txtPiano01⟧)"},
                 {R"(al seguente indirizzo:)", R"(⟦txtIndirizzo01⟧)", R"(, composta di n.)", R"(⟦txtVani⟧)",
                  R"(vani,)"},
                 {R"(al Sig.)", R"(⟦txtConduttore01⟧)", R"(, nato a)", R"(⟦txtComuneCon01⟧)", R"(il)",
                  R"(⟦txtDataNascCon01⟧)"},
                 {R"(C.F.)", R"(⟦txtCodFiscCon01⟧)", R"(, residente a)", R"(⟦txtComuneRes⟧)",
                  R"(⟦txtProvRes⟧)", R"(, CAP:)", R"(⟦txtCapCon01⟧)", R"(, al seguente indirizzo:)"},
                 {R"(⟦txtViaRes⟧)", R"(. Il Conduttore ha esibito il seguente documento di identità:)",
                  R"(⟦txtDocCon01⟧)"},
                 {R"(e ha preso in consegna l'immobile in data)", R"(⟦txtDataConsegna⟧)",
                  R"(con contratto di locazione stipulato e registrato a norma di legge.)"},
                 {R"(Con l'occasione, il sottoscritto porge cordiali saluti.)"}},
         QStringList{QStringLiteral("txtGiornoInizio"), QStringLiteral("txtUtilizzo"),
                     QStringLiteral("txtComune01"), QStringLiteral("txtProv01"), QStringLiteral("txtCap01"),
                     QStringLiteral("txtScala01"), QStringLiteral("txtInterno01"),
                     QStringLiteral("txtPiano01"), QStringLiteral("txtIndirizzo01"),
                     QStringLiteral("txtVani")} +
             namesOf(tenantIdentity()) +
             QStringList{QStringLiteral("txtComuneRes"), QStringLiteral("txtProvRes"),
                         QStringLiteral("txtCapCon01"), QStringLiteral("txtViaRes"),
                         QStringLiteral("txtDocCon01"), QStringLiteral("txtDataConsegna")},
         {declarantParagraph("Il sottoscritto", true) +
              R"(, comunica di aver concesso in locazione dal giorno <b>⟦txtGiornoInizio⟧</b> l'unità immobiliare di sua proprietà ad uso <b>⟦txtUtilizzo⟧</b>, sita in <b>⟦txtComune01⟧ ⟦txtProv01⟧</b>, CAP: <b>⟦txtCap01⟧</b>, scala: <b>⟦txtScala01⟧</b>, interno: <b>⟦txtInterno01⟧</b>, piano: <b>⟦txtPiano01⟧</b>, al seguente indirizzo: <b>⟦txtIndirizzo01⟧</b>, composta di n. <b>⟦txtVani⟧</b> vani, al Sig. <b>⟦txtConduttore01⟧</b>, nato a <b>⟦txtComuneCon01⟧</b> il <b>⟦txtDataNascCon01⟧</b>, Codice Fiscale: <b>⟦txtCodFiscCon01⟧</b>, residente a <b>⟦txtComuneRes⟧ ⟦txtProvRes⟧</b>, CAP: <b>⟦txtCapCon01⟧</b>, al seguente indirizzo: <b>⟦txtViaRes⟧</b>)",
          R"(Il Conduttore ha esibito il seguente documento di identità: <b>⟦txtDocCon01⟧</b>, e ha preso in consegna l'immobile in data <b>⟦txtDataConsegna⟧</b> con contratto di locazione stipulato e registrato a norma di legge.)",
          R"(Con l'occasione, il sottoscritto porge cordiali saluti.)"}},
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
         declarantLines("Io sottoscritto") +
             QList<QStringList>{
                 {R"(in riferimento all'unità immobiliare di mia proprietà ad uso)", R"(⟦txtUtilizzo⟧)",
                  R"(sita in)", R"(⟦txtComune01⟧)", R"(⟦txtProv01⟧)"},
                 {R"(CAP:)", R"(⟦txtCap01⟧)", R"(, al seguente indirizzo:)", R"(⟦txtIndirizzo01⟧)",
                  R"(, scala:)", R"(⟦txtScala01⟧)", R"(, interno:)", R"(⟦txtInterno01⟧)"},
                 {R"(piano:)", R"(⟦txtPiano01⟧)", R"(, composta di n.)", R"(⟦txtVani⟧)",
                  R"(vani, consegnata dalla sua impresa in data)", R"(⟦txtDataConsegna⟧)",
                  R"(, le comunico, ai sensi e)"},
                 {R"(per gli effetti dell'art. 1690 del Codice civile, che nello stesso edificio si sono verificati i seguenti vizi e difetti:)"},
                 {R"(⟦txtVizi⟧)"},
                 {R"(La invito, pertanto, a provvedere alle necessarie riparazioni a regola d'arte entro e non oltre n.)",
                  R"(⟦txtNumGiorni⟧)", R"(giorni dal ricevimento della presente.)"},
                 {R"(In difetto, mi vedrò costretto ad adire le vie legali per far valere la garanzia decennale.)"},
                 {R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
         propertyOrder() + QStringList{QStringLiteral("txtVani"), QStringLiteral("txtDataConsegna"),
                                       QStringLiteral("txtVizi"), QStringLiteral("txtNumGiorni")},
         {declarantParagraph("Io sottoscritto", false) +
              R"(, in riferimento all'unità immobiliare di mia proprietà ad uso <b>⟦txtUtilizzo⟧</b> sita in <b>⟦txtComune01⟧</b> (<b>⟦txtProv01⟧</b>), CAP: <b>⟦txtCap01⟧</b>, al seguente indirizzo: <b>⟦txtIndirizzo01⟧</b>, scala: <b>⟦txtScala01⟧</b>, interno: <b>⟦txtInterno01⟧</b>, piano: <b>⟦txtPiano01⟧</b>, composta di n. <b>⟦txtVani⟧</b> vani, consegnata dalla sua impresa in data <b>⟦txtDataConsegna⟧</b>, le comunico, ai sensi e per gli effetti dell'art. 1690 del Codice civile, che nello stesso edificio si sono verificati i seguenti vizi e difetti:)",
          R"(<b>⟦txtVizi⟧</b>)",
          R"(La invito, pertanto, a provvedere alle necessarie riparazioni a regola d'arte entro e non oltre n. <b>⟦txtNumGiorni⟧</b> giorni dal ricevimento della presente.)",
          R"(In difetto, mi vedrò costretto ad adire le vie legali per far valere la garanzia decennale.)",
          R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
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
         declarantLines("Il sottoscritto") + ownPropertyLines() +
             QList<QStringList>{
                 {R"(denuncia lo stato di non locazione della medesima a far tempo dal giorno)",
                  R"(⟦txtGiornoInizio⟧)", R"(. A tal fine, comunica di aver provveduto al)"},
                 {R"(pagamento dell'imposta di registro per la risoluzione del contratto registrato presso l'Ufficio territoriale di)",
                  R"(⟦txtUfficioTer⟧)"},
                 {R"(in data)", R"(⟦txtDataReg⟧)", R"(, sottoscritto in data)", R"(⟦txtDataStipula⟧)",
                  R"(dal Sig.)", R"(⟦txtConduttore01⟧)", R"(, nato a)", R"(⟦txtComuneCon01⟧)"},
                 {R"(il)", R"(⟦txtDataNascCon01⟧)", R"(, C.F.)", R"(⟦txtCodFiscCon01⟧)",
                  R"(, estremi documento di riconoscimento:)", R"(⟦txtDocCon01⟧)"},
                 {R"(in qualità di Conduttore dell'immobile, codice identificativo del contratto:)",
                  R"(⟦txtCodContratto⟧)", R"(.)"},
                 {R"(Con l'occasione, il sottoscritto porge cordiali saluti.)"}},
         propertyOrder() +
             QStringList{QStringLiteral("txtGiornoInizio"), QStringLiteral("txtUfficioTer"),
                         QStringLiteral("txtDataReg"), QStringLiteral("txtDataStipula")} +
             namesOf(tenantIdentity()) +
             QStringList{QStringLiteral("txtDocCon01"), QStringLiteral("txtCodContratto")},
         {declarantParagraph("Il sottoscritto", true) + QStringLiteral(", ") + ownPropertyParagraph() +
              R"(, denuncia lo stato di non locazione della medesima a far tempo dal giorno <b>⟦txtGiornoInizio⟧</b>.)",
          R"(A tal fine, comunica di aver provveduto al pagamento dell'imposta di registro per la risoluzione del contratto registrato presso l'Ufficio territoriale di <b>⟦txtUfficioTer⟧</b> in data <b>⟦txtDataReg⟧</b>, sottoscritto in data <b>⟦txtDataStipula⟧</b> dal Sig. <b>⟦txtConduttore01⟧</b>, nato a <b>⟦txtComuneCon01⟧</b> il <b>⟦txtDataNascCon01⟧</b>, Codice Fiscale: <b>⟦txtCodFiscCon01⟧</b>, estremi documento di riconoscimento: <b>⟦txtDocCon01⟧</b>, in qualità di Conduttore dell'immobile, codice identificativo del contratto: <b>⟦txtCodContratto⟧</b>.)",
          R"(Con l'occasione, il sottoscritto porge cordiali saluti.)"}},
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
         contractOpening(
             {R"(, le comunico, ad ogni effetto di legge, che mi necessita l'alloggio a lei locato per le seguenti motivazioni ai)"}) +
             QList<QStringList>{
                 {R"(sensi dell'art. 3 della legge 9 dicembre 1998, n. 431:)", R"(⟦txtMotivazioni⟧)"},
                 {R"(Per quanto sopra esposto, sono costretto a denegare il rinnovo della locazione al termine della prevista prima scadenza contrattuale del)"},
                 {R"(⟦txtScadenza⟧)", R"(.)"},
                 {R"(Le chiedo, pertanto, di segnalarmi, in prossimità della scadenza medesima, le modalità di rilascio e di riconsegna dell'immobile libero di sé,)"},
                 {R"(persone e cose, onde evitare un'azione giudiziaria.)"},
                 {R"(In attesa di un suo riscontro, porgo cordiali saluti.)"}},
         {QStringLiteral("txtMotivazioni"), QStringLiteral("txtScadenza")},
         {contractParagraph() +
              R"(, le comunico, ad ogni effetto di legge, che mi necessita l'alloggio a lei locato per le seguenti motivazioni ai sensi dell'art. 3 della legge 9 dicembre 1998, n. 431:)",
          R"(<b>⟦txtMotivazioni⟧</b>)",
          R"(Per quanto sopra esposto, sono costretto a denegare il rinnovo della locazione al termine della prevista prima scadenza contrattuale del <b>⟦txtScadenza⟧</b>.)",
          R"(Le chiedo, pertanto, di segnalarmi, in prossimità della scadenza medesima, le modalità di rilascio e di riconsegna dell'immobile libero di sé, persone e cose, onde evitare un'azione giudiziaria.)",
          R"(In attesa di un suo riscontro, porgo cordiali saluti.)"}},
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
         contractOpeningOfUse(
             "non abitativo",
             {R"(, le comunico, ad ogni effetto di legge, formale disdetta per la scadenza legale prevista in data)",
              R"(⟦txtScadenzaLegale⟧)"}) +
             QList<QStringList>{
                 {R"(Entro tale data dovrà rilasciare il suddetto immobile libero di sé, persone e cose, salvo che non intenda stipulare un nuovo contratto a condizioni)"},
                 {R"(economiche convenienti per entrambi.)"},
                 {R"(Le chiedo, pertanto, di darmi assicurazione scritta nel senso predetto entro e non oltre 15 (quindici) giorni dal ricevimento della presente,)"},
                 {R"(preavvertendola che, in difetto, mi dovrò tutelare nelle forme di legge. Nel caso in cui non sia sua intenzione stipulare un nuovo contratto,)"},
                 {R"(le chiedo di segnalarmi quanto prima le modalità di rilascio e di riconsegna dell'immobile.)"},
                 {R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
         {QStringLiteral("txtScadenzaLegale")},
         {contractParagraphOfUse("non abitativo") +
              R"(, le comunico, ad ogni effetto di legge, formale disdetta per la scadenza legale prevista in data <b>⟦txtScadenzaLegale⟧</b>. Entro tale data dovrà rilasciare il suddetto immobile libero di sé, persone e cose, salvo che non intenda stipulare un nuovo contratto a condizioni economiche convenienti per entrambi.)",
          R"(Le chiedo, pertanto, di darmi assicurazione scritta nel senso predetto entro e non oltre 15 (quindici) giorni dal ricevimento della presente, preavvertendola che, in difetto, mi dovrò tutelare nelle forme di legge. Nel caso in cui non sia sua intenzione stipulare un nuovo contratto, le chiedo di segnalarmi quanto prima le modalità di rilascio e di riconsegna dell'immobile.)",
          R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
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
         contractOpening(
             {R"(, le comunico che alcuni condomini mi hanno segnalato che dalla sua abitazione provengono esalazioni di fumo)"}) +
             QList<QStringList>{
                 {R"(e odori fastidiosi che superano la normale tollerabilità.)"},
                 {R"(Poiché tale comportamento è vietato dall'ex art. 844 del Codice civile, la invito ad adottare gli accorgimenti opportuni al fine di far cessare la)"},
                 {R"(turbativa. Tenga presente che, in caso contrario, il condominio si vedrà costretto a tutelare i propri diritti in sede legale.)"},
                 {R"(Una volta che avrà deciso quali provvedimenti prendere in tal senso, le chiedo cortesemente di mettermi al corrente delle sue intenzioni affinché)"},
                 {R"(possa darne comunicazione all'amministratore del condominio.)"},
                 {R"(In attesa di un suo sollecito riscontro, le porgo cordiali saluti.)"}},
         {},
         {contractParagraph() +
              R"(, le comunico, che alcuni condomini mi hanno segnalato che dalla sua abitazione provengono esalazioni di fumo e odori fastidiosi che superano la normale tollerabilità.)",
          R"(Poiché tale comportamento è vietato dall'ex art. 844 del Codice civile, la invito ad adottare gli accorgimenti opportuni al fine di far cessare la turbativa.)",
          R"(Tenga presente che, in caso contrario, il condominio si vedrà costretto a tutelare i propri diritti in sede legale.)",
          R"(Una volta che avrà deciso quali provvedimenti prendere in tal senso, le chiedo cortesemente di mettermi al corrente delle sue intenzioni affinché possa darne comunicazione all'amministratore del condominio.)",
          R"(In attesa di un suo sollecito riscontro, le porgo cordiali saluti.)"}},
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
         declarantLines("Il sottoscritto") + ownPropertyLines() +
             QList<QStringList>{
                 {R"(denuncia, ai sensi e per gli effetti della legge 28 febbraio 1985, n. 47, che nell'area)",
                  R"(⟦txtArea⟧)", R"(il proprio fabbricato si stanno)"},
                 {R"(eseguendo opere edilizie reputate illegittime per i seguenti motivi:)",
                  R"(⟦txtMotivi⟧)"},
                 {R"(Il sottoscritto la invita, pertanto, a voler intervenire per accertare l'illecito e per sopprimerlo nella maniera più energica.)"},
                 {R"(Fa presente, inoltre, che la realizzazione dell'abuso edilizio in questione rappresenterebbe per sé un grave danno e, di conseguenza, si riserva)"},
                 {R"(di agire in sede legale in caso di mancato intervento, anche per omissione di atti di ufficio.)"},
                 {R"(In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti.)"}},
         propertyOrder() + QStringList{QStringLiteral("txtArea"), QStringLiteral("txtMotivi")},
         {declarantParagraph("Il sottoscritto", true) + QStringLiteral(", ") + ownPropertyParagraph() +
              R"(, denuncia, ai sensi e per gli effetti della legge 28 febbraio 1985, n. 47, che nell'area ⟦txtArea⟧ il proprio fabbricato si stanno eseguendo opere edilizie reputate illegittime per i seguenti motivi:)",
          R"(<b>⟦txtMotivi⟧</b>)",
          R"(Il sottoscritto la invita, pertanto, a voler intervenire per accertare l'illecito e per sopprimerlo nella maniera più energica.)",
          R"(Fa presente, inoltre, che la realizzazione dell'abuso edilizio in questione rappresenterebbe per sé un grave danno e, di conseguenza, si riserva di agire in sede legale in caso di mancato intervento, anche per omissione di atti di ufficio.)",
          R"(In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti.)"}},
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
         contractOpening(
             {R"(, le comunico, ad ogni effetto di legge, che ho necessità di vendere l'alloggio da lei abitato. Per tale motivo,)"}) +
             QList<QStringList>{
                 {R"(le notifico, con la presente, formale disdetta per la scadenza convenzionale del contratto di locazione. In forza dei patti contrattuali, la informo)"},
                 {R"(che il prezzo di vendita dell'immobile è di euro)", R"(⟦txtPrezzoVendita⟧)",
                  R"(, da saldare in un'unica soluzione al momento della stipulazione del)"},
                 {R"(rogito definitivo di acquisto. La informo, altresì, che all'immobile sono attribuiti n.)",
                  R"(⟦txtMillesimi⟧)", R"(millesimi di proprietà sulle parti condominiali)"},
                 {R"(dell'edificio in cui è sito l'immobile medesimo. La invito, pertanto, a volermi segnalare, entro e non oltre n.)",
                  R"(⟦txtNumGiorni⟧)", R"(giorni dal ricevimento)"},
                 {R"(della presente, se è suo interesse acquistare l'immobile a tale prezzo, al fine di esercitare il diritto di prelazione che le viene concesso per)"},
                 {R"(legge, dovendo in caso contrario provvedere alla vendita a terzi.)"},
                 {R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
         {QStringLiteral("txtPrezzoVendita"), QStringLiteral("txtMillesimi"), QStringLiteral("txtNumGiorni")},
         {contractParagraph() +
              R"(, le comunico, ad ogni effetto di legge, che ho necessità di vendere l'alloggio da lei abitato.)",
          R"(Per tale motivo, le notifico, con la presente, formale disdetta per la scadenza convenzionale del contratto di locazione.)", R"(In forza dei patti contrattuali, la informo che il prezzo di vendita dell'immobile è di euro <b>⟦txtPrezzoVendita⟧</b>, da saldare in un'unica soluzione al momento della stipulazione del rogito definitivo di acquisto.)", R"(La informo, altresì, che all'immobile sono attribuiti n. <b>⟦txtMillesimi⟧</b> millesimi di proprietà sulle parti condominiali dell'edificio in cui è sito l'immobile medesimo.)",
          R"(La invito, pertanto, a volermi segnalare, entro e non oltre n. <b>⟦txtNumGiorni⟧</b> giorni dal ricevimento della presente, se è suo interesse acquistare l'immobile a tale prezzo, al fine di esercitare il diritto di prelazione che le viene concesso per legge, dovendo in caso contrario provvedere alla vendita a terzi.)",
          R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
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
         contractOpeningOfUse(
             "abitativo",
             {R"(, le fornisco, ad ogni effetto di legge, formale preavviso per il rilascio dell'immobile ai sensi dell'art. 59 della)"}) +
             QList<QStringList>{
                 {R"(legge 27 luglio 1978, n. 392, per i seguenti motivi:)", R"(⟦txtMotivi⟧)"}} +
             releaseNoticeEnd(),
         {QStringLiteral("txtMotivi"), QStringLiteral("txtArt")},
         QStringList{
             contractParagraphOfUse("abitativo") +
                 R"(, le fornisco, ad ogni effetto di legge, formale preavviso per il rilascio dell'immobile ai sensi dell'art. 59 della legge 27 luglio 1978, n. 392, per i seguenti motivi:)",
             R"(<b>⟦txtMotivi⟧</b>)"} +
             releaseNoticeEndParagraphs()},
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
         contractOpeningOfUse(
             "non abitativo",
             {R"(, le fornisco, ad ogni effetto di legge, formale preavviso per il rilascio dell'immobile ai sensi degli articoli 29, 59 e)"}) +
             QList<QStringList>{
                 {R"(73 della legge 27 luglio 1978, n. 392, per i seguenti motivi:)", R"(⟦txtMotivi⟧)"}} +
             releaseNoticeEnd(),
         {QStringLiteral("txtMotivi"), QStringLiteral("txtArt")},
         QStringList{
             contractParagraphOfUse("non abitativo") +
                 R"(, le fornisco, ad ogni effetto di legge, formale preavviso per il rilascio dell'immobile ai sensi degli articoli 29, 59 e 73 della legge 27 luglio 1978, n. 392, per i seguenti motivi:)",
             R"(<b>⟦txtMotivi⟧</b>)"} +
             releaseNoticeEndParagraphs()},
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
         declarantLines("Il sottoscritto") +
             QList<QStringList>{
                 {R"(essendo stata ultimata la costruzione dell'immobile di sua proprietà sito in questo Comune all'indirizzo:)",
                  R"(⟦txtIndirizzo01⟧)"},
                 {R"(come da progetto n.)", R"(⟦txtProgetto⟧)", R"(e concessione edilizia n.)",
                  R"(⟦txtConcessione⟧)", R"(del)", R"(⟦txtDataConcessione⟧)"},
                 {R"(CHIEDE)"},
                 {R"(ai sensi e per gli effetti dell'art. 4 del D.P.R. 22 aprile 1994, n. 425, il relativo certificato di abitabilità.)"},
                 {R"(Allega alla presente richiesta i seguenti documenti: 1) certificato di collaudo; 2) domanda di iscrizione dell'immobile al catasto, restituita dagli)"},
                 {R"(uffici catastali con l'attestazione dell'avvenuta presentazione; 3) dichiarazione del direttore dei lavori attestante la conformità rispetto al)"},
                 {R"(progetto approvato, l'avvenuta prosciugatura dei muri e la salubrità degli ambienti.)"},
                 {R"(In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti.)"}},
         {QStringLiteral("txtIndirizzo01"), QStringLiteral("txtProgetto"), QStringLiteral("txtConcessione"),
          QStringLiteral("txtDataConcessione")},
         {declarantParagraph("Il sottoscritto", true) +
              R"(, essendo stata ultimata la costruzione dell'immobile di sua proprietà sito in questo Comune all'indirizzo: <b>⟦txtIndirizzo01⟧</b>, come da progetto n. <b>⟦txtProgetto⟧</b> e concessione edilizia n. <b>⟦txtConcessione⟧</b> del <b>⟦txtDataConcessione⟧</b>, chiede ai sensi e per gli effetti dell'art. 4 del D.P.R. 22 aprile 1994, n. 425, il relativo certificato di abitabilità.)",
          R"(Allega alla presente richiesta i seguenti documenti:)", R"(1) certificato di collaudo;)",
          R"(2) domanda di iscrizione dell'immobile al catasto, restituita dagli uffici catastali con l'attestazione dell'avvenuta presentazione;)",
          R"(3) dichiarazione del direttore dei lavori attestante la conformità rispetto al progetto approvato, l'avvenuta prosciugatura dei muri e la salubrità degli ambienti.)",
          R"(In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti.)"}},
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
         contractOpening({R"(, rilevo che il canone relativo alle mensilità di)", R"(⟦txtMensilita⟧)"}) +
             QList<QStringList>{
                 {R"(non è stato ancora da lei saldato.)"},
                 {R"(La invito, pertanto, a saldare quanto da lei dovuto entro e non oltre n.)",
                  R"(⟦txtNumGiorni⟧)", R"(giorni dal ricevimento della presente.)"},
                 {R"(Trascorso tale termine improrogabile, sarò costretto a dare corso allo sfratto per morosità con tutte le conseguenze del caso a suo esclusivo)"},
                 {R"(carico.)"},
                 {R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
         {QStringLiteral("txtMensilita"), QStringLiteral("txtNumGiorni")},
         {contractParagraph() +
              R"(, rilevo che il canone relativo alle mensilità di <b>⟦txtMensilita⟧</b> non è stato ancora da lei saldato.)",
          R"(La invito, pertanto, a saldare quanto da lei dovuto entro e non oltre n. <b>⟦txtNumGiorni⟧</b> giorni dal ricevimento della presente.)",
          R"(Trascorso tale termine improrogabile, sarò costretto a dare corso allo sfratto per morosità con tutte le conseguenze del caso a suo esclusivo carico.)",
          R"(In attesa di un suo sollecito riscontro, porgo cordiali saluti.)"}},
    };
}

QList<LetterDef> makeTable() {
    QList<LetterDef> table;
    for (Row &r : rows()) {
        Frame &f = r.frame;
        table.append({std::move(r.key), std::move(r.windowClass), std::move(r.instance), std::move(r.link),
                      std::move(r.icon), std::move(r.menuText), std::move(r.title), std::move(r.titleLines),
                      std::move(r.rtfFile), f.variant, std::move(f.heading), f.bareProvince, f.addressee,
                      std::move(f.addresseeCaption), f.propertyBlock, std::move(r.fields), std::move(r.area),
                      std::move(r.ownReturnOrder), std::move(r.preview)});
    }
    return table;
}

} // namespace

const QList<LetterDef> &letters() {
    static const QList<LetterDef> table = makeTable();
    return table;
}

} // namespace Letters

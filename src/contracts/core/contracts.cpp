#include "contracts/core/contracts.h"

#include "common/composition.h"
#include "common/text.h"
#include "contracts/core/documents.h"

namespace Contracts {

namespace {

const QString kContractConfirm = QStringLiteral(
    "Questa procedura esporterà il contratto di locazione in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
const QString kContractDone = QStringLiteral(
    "Il file del contratto di locazione è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");

QList<Dispatch> makeDispatch() {
    // A row names its template file in the templates folder.
    const auto contract = [](const char *key, const char *file, const char *templateName) {
        return Dispatch{QLatin1String(key), QLatin1String(file), kContractConfirm, kContractDone,
                        &Documents::segments(QLatin1String(templateName))};
    };
    return {
        contract("con_abitativo", "Contratto_locazione_uso_abitativo.rtf", "residential"),
        contract("con_concordato", "Contratto_locazione_uso_abitativo_canone_concordato.rtf", "agreed-rent"),
        contract("con_transitorio", "Contratto_locazione_uso_abitativo_transitorio.rtf", "transitory"),
        contract("con_cedolare", "Contratto_locazione_abitativo_con_cedolare_secca.rtf", "flat-rate-tax"),
        contract("con_comodato", "Contratto_comodato_gratuito_immobile_uso_abitativo.rtf", "free-loan"),
        contract("con_studenti", "Contratto_locazione_studenti_universitari.rtf", "students"),
        contract("con_azienda", "Contratto_locazione_azienda.rtf", "business"),
        contract("con_diverso", "Contratto_locazione_non_abitativo.rtf", "nonresidential"),
        contract("con_turistico", "Contratto_locazione_uso_turistico.rtf", "tourist"),
        contract("con_cantina", "Contratto_locazione_cantina_o_soffitta.rtf", "cellar-or-storage"),
        contract("con_deposito", "Contratto_locazione_deposito_o_magazzino.rtf", "cellar-or-storage"),
        contract("con_autorimessa", "Contratto_locazione_autorimessa_privata_box_o_posto_auto.rtf", "garage"),
        {QStringLiteral("con_risoluzione"), QStringLiteral("Risoluzione_consensuale_contratto_locazione.rtf"),
         QStringLiteral("Questa procedura esporterà la risoluzione consensuale del contratto di locazione in "
                        "un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
         QStringLiteral("Il file della risoluzione consensuale del contratto di locazione è stato creato con "
                        "successo.\r\n\r\nSi vuole aprire il documento?"),
         &Documents::segments(QStringLiteral("termination"))},
        {QStringLiteral("con_riconsegna"), QStringLiteral("Verbale_riconsegna_immobile_locato.rtf"),
         QStringLiteral("Questa procedura esporterà il verbale di riconsegna dell'immobile locato in un "
                        "documento in formato RTF.\r\n\r\nSi conferma la creazione del file?"),
         QStringLiteral("Il file del verbale di riconsegna dell'immobile locato è stato creato con "
                        "successo.\r\n\r\nSi vuole aprire il documento?"),
         &Documents::segments(QStringLiteral("handover"))},
    };
}

// Field table helpers: a plain edit, a province beside its town, a tax code.
FieldDef edit(const char *name, const char *caption, const char *section, int maxLength = 0) {
    FieldDef f;
    f.name = QLatin1String(name);
    f.caption = QString::fromUtf8(caption);
    f.section = QLatin1String(section);
    f.maxLength = maxLength;
    return f;
}
FieldDef province(const char *name, const char *section) {
    FieldDef f = edit(name, "", section, 2);
    f.kind = FieldKind::Province;
    f.upper = true;
    return f;
}
FieldDef taxCode(const char *name, const char *section) {
    FieldDef f = edit(name, "C.F.", section, 16);
    f.upper = true;
    return f;
}
FieldDef withAfter(FieldDef f, const char *after) {
    f.after = QString::fromUtf8(after);
    return f;
}

FieldDef besides(FieldDef f) {
    f.beside = true;
    return f;
}
FieldDef unread(FieldDef f) {
    f.read = false;
    return f;
}

QList<FieldDef> parties(const char *landlord = "Cognome e nome Locatore:",
                        const char *tenant = "Cognome e nome Conduttore:") {
    return {
        edit("txtLocatore01", landlord, "locatore"),
        edit("txtComuneLoc01", "Luogo di nascita:", "locatore"),
        province("txtProvLoc01", "locatore"),
        edit("txtDataNascLoc01", "Data di nascita:", "locatore"),
        taxCode("txtCodFiscLoc01", "locatore"),
        edit("txtComuneDom", "Comune di residenza:", "locatore"),
        province("txtProvDom", "locatore"),
        edit("txtViaDom", "Via e numero civico:", "locatore"),
        edit("txtCapLoc01", "CAP:", "locatore"),
        edit("txtConduttore01", tenant, "conduttore"),
        edit("txtComuneCon01", "Luogo di nascita:", "conduttore"),
        province("txtProvCon01", "conduttore"),
        edit("txtDataNascCon01", "Data di nascita:", "conduttore"),
        taxCode("txtCodFiscCon01", "conduttore"),
        edit("txtComuneRes", "Comune di residenza:", "conduttore"),
        province("txtProvRes", "conduttore"),
        edit("txtViaRes", "Via e numero civico:", "conduttore"),
        edit("txtCapCon01", "CAP:", "conduttore"),
    };
}

// The property block: the lease windows have all eighteen fields, the termination and
// handover windows the fourteen without appurtenances, tables and certificates.
QList<FieldDef> property(bool full) {
    QList<FieldDef> f{
        edit("txtComuneImm", "Comune ubicazione immobile:", "immobile"),
        province("txtProvImm", "immobile"),
        edit("txtViaImm", "Via e numero civico:", "immobile"),
        edit("txtCapImm", "CAP:", "immobile"),
        edit("txtScala", "Scala:", "immobile"),
        edit("txtInterno", "Interno:", "immobile"),
        edit("txtPiano", "Piano:", "immobile"),
        edit("txtVani", "Vani:", "immobile"),
    };
    if (full)
        f += {edit("txtAccessori", "Accessori:", "immobile"),
              edit("txtTabelle", "Dati in tabelle millesimali:", "immobile")};
    f += {
        edit("txtCodComune", "Codice Comune:", "immobile"), edit("txtSezUrb", "Sez. urbana:", "immobile"),
        edit("txtFoglio", "Foglio:", "immobile"),           edit("txtParticella", "Particella:", "immobile"),
        edit("txtSubalterno", "Subalterno:", "immobile"),   edit("txtSuperficie", "Superficie:", "immobile"),
    };
    if (full)
        f += {edit("txtImpianti", "Documentazione impianti:", "immobile"),
              edit("txtCollaudo", "Collaudo e cert. energetica:", "immobile")};
    return f;
}

QList<FieldDef> signing() {
    return {edit("txtLuogo", "Luogo:", "firma", 50), edit("txtData", "Data:", "firma", 10)};
}

FieldDef cohabitants() {
    return edit("txtConviventi", "Persone conviventi:", "utilizzo");
}

// Rent, instalments and deposit, as every lease but the free loan asks for them.
QList<FieldDef> rentAndDeposit() {
    return {
        edit("txtImpCanone", "Importo intero canone:", "contratto"),
        edit("txtNumRate", "N. rate:", "contratto"),
        edit("txtImpRata", "Importo rata canone:", "contratto"),
        edit("txtScadeRata", "Scadenza rata:", "contratto"),
        edit("txtCriteri", "Criteri per calcolo canone:", "contratto"),
        edit("txtPagamento", "Modalità di pagamento:", "contratto"),
        edit("txtImpCauzione", "Importo cauzione:", "contratto"),
        withAfter(edit("txtRateCauzione", "pari a n.", "contratto"), "rate canone."),
    };
}

QList<FieldDef> viewingStateAgreements() {
    return {
        edit("txtVisitaImm", "Modalità di visita all'immobile:", "contratto"),
        edit("txtStatoImm", "Stato dell'immobile:", "contratto"),
        edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
    };
}

// The residential lease's fields; the flat-rate-tax lease has the same, the agreed-rent
// lease adds the local agreement after the deposit.
QList<FieldDef> residentialFields(const QList<FieldDef> &agreement = {}) {
    return parties() + QList<FieldDef>{cohabitants()} + property(true) +
           QList<FieldDef>{
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               edit("txtDurataPro", "Durata proroga:", "contratto"),
           } +
           rentAndDeposit() + agreement + viewingStateAgreements() + signing();
}

QList<FieldDef> agreedRentFields() {
    return residentialFields({
        edit("txtDataAccordo", "Data Accordo territoriale:", "contratto"),
        edit("txtDepositario", "Comune depositario:", "contratto"),
        edit("txtAssoc", "Assoc. di categoria:", "contratto"),
    });
}

// The duration in months on one line: "mesi: dal" start "al" end.
QList<FieldDef> monthsFromTo(const char *afterTerm, const char *beforeStart) {
    return {
        withAfter(edit("txtDurataCon", "Durata contratto:", "contratto"), afterTerm),
        besides(edit("txtInizioCon", beforeStart, "contratto")),
        besides(edit("txtFineCon", "al", "contratto")),
    };
}

QList<FieldDef> transitoryFields() {
    return parties() + QList<FieldDef>{cohabitants()} + property(true) + monthsFromTo("mesi: dal", "") +
           rentAndDeposit() +
           QList<FieldDef>{
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtEsigenze", "Esigenze per transitorietà:", "contratto"),
           } +
           viewingStateAgreements() + signing();
}

QList<FieldDef> freeLoanFields() {
    QList<FieldDef> premises = property(true);
    premises.last().caption = QStringLiteral("Certificato collaudo e certificazione energetica:");
    return parties("Cognome e nome Comodante:", "Cognome e nome Comodatario:") +
           QList<FieldDef>{cohabitants()} + premises +
           QList<FieldDef>{
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               edit("txtInizioCon", "Data inizio:", "contratto"),
               edit("txtFineCon", "Data fine:", "contratto"),
               edit("txtImpPenale", "Importo penale giornaliera:", "contratto"),
               edit("txtDocumento", "Estremi documento Comodatario:", "contratto"),
           } +
           viewingStateAgreements() + signing();
}

QList<FieldDef> studentFields() {
    // The thousandths tables follow the town in this window.
    QList<FieldDef> premises = property(true);
    const auto at = [&premises](const char *name) {
        for (qsizetype i = 0; i < premises.size(); ++i) {
            if (premises[i].name == QLatin1String(name))
                return i;
        }
        return qsizetype(-1);
    };
    premises.move(at("txtTabelle"), at("txtProvImm") + 1);
    return parties() + premises + monthsFromTo("", "mesi: dal") + rentAndDeposit() +
           QList<FieldDef>{
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtUniversita", "Università:", "contratto"),
               edit("txtCorso", "Corso:", "contratto"),
           } +
           viewingStateAgreements() + signing();
}

QList<FieldDef> businessFields() {
    QList<FieldDef> terms = viewingStateAgreements();
    // Filled by the import and cleared like the others; the business lease does not speak of them.
    terms[0] = unread(terms[0]);
    terms[1] = unread(terms[1]);
    return parties() +
           QList<FieldDef>{
               edit("txtAttivita", "Attività imprenditoriale:", "immobile"),
               edit("txtComuneImm", "Comune ubicazione azienda:", "immobile"),
               province("txtProvImm", "immobile"),
               edit("txtViaImm", "Via e numero civico:", "immobile"),
               edit("txtCapImm", "CAP:", "immobile"),
               edit("txtPartitaIvaLoc01", "Partita IVA:", "immobile"),
               edit("txtRegistro", "Registro imprese n.", "immobile"),
               edit("txtCamera", "Camera di commercio:", "immobile"),
               edit("txtZona", "Zona attività:", "immobile"),
               edit("txtCodComune", "Codice Comune:", "immobile"),
               edit("txtSezUrb", "Sez. urbana:", "immobile"),
               edit("txtFoglio", "Foglio:", "immobile"),
               edit("txtParticella", "Particella:", "immobile"),
               edit("txtSubalterno", "Subalterno:", "immobile"),
               edit("txtSuperficie", "Superficie:", "immobile"),
               edit("txtImpianti", "Documentazione impianti:", "immobile"),
               edit("txtCollaudo", "Collaudo e cert. energetica:", "immobile"),
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               edit("txtInizioCon", "Dal", "contratto"),
               edit("txtFineCon", "al", "contratto"),
           } +
           rentAndDeposit() +
           QList<FieldDef>{
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtContratti", "Contratti esclusi:", "contratto"),
           } +
           terms + signing();
}

// The non-residential window's fields; the minor premises share them.
QList<FieldDef> otherUseFields(const QString &initialUse) {
    FieldDef use = edit("txtUtilizzo", "Utilizzo locali:", "utilizzo");
    use.initial = initialUse;
    return parties() + QList<FieldDef>{use} + property(true) +
           QList<FieldDef>{
               edit("txtDurataCon", "Durata contratto:", "contratto"),
               edit("txtInizioCon", "Dal", "contratto"),
               edit("txtFineCon", "al", "contratto"),
               edit("txtImpCanone", "Importo intero canone:", "contratto"),
               edit("txtNumRate", "N. rate:", "contratto"),
               edit("txtImpRata", "Importo rata canone:", "contratto"),
               edit("txtScadeRata", "Scadenza rata:", "contratto"),
               edit("txtCriteri", "Criteri per calcolo canone:", "contratto"),
               edit("txtPagamento", "Modalità di pagamento:", "contratto"),
               edit("txtImpCauzione", "Importo cauzione:", "contratto"),
               withAfter(edit("txtRateCauzione", "pari a n.", "contratto"), "rate canone."),
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtStatoImm", "Stato dell'immobile:", "contratto"),
               edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
           } +
           signing();
}

QList<FieldDef> touristFields() {
    return parties() + QList<FieldDef>{edit("txtConviventi", "Persone ospitate:", "utilizzo")} +
           property(true) +
           QList<FieldDef>{
               withAfter(edit("txtDurataCon", "Durata contratto:", "contratto"), "giorni."),
               edit("txtInizioCon", "Data inizio:", "contratto"),
               edit("txtFineCon", "Data fine:", "contratto"),
               edit("txtImpCanone", "Importo canone:", "contratto"),
               edit("txtSpese", "Spese a carico del Conduttore:", "contratto"),
               edit("txtPagamento", "Modalità di pagamento:", "contratto"),
               edit("txtImpCauzione", "Importo cauzione:", "contratto"),
               edit("txtDocumento", "Estremi documento Conduttore:", "contratto"),
               edit("txtVisitaImm", "Modalità di visita all'immobile:", "contratto"),
               edit("txtStatoImm", "Stato dell'immobile:", "contratto"),
               edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
           } +
           signing();
}

// The registered lease that the termination and the handover report recite.
QList<FieldDef> registeredLease() {
    return {
        edit("txtDataStipula", "Data stipula:", "contratto", 10),
        edit("txtUfficioTer", "Ufficio territoriale:", "contratto"),
        edit("txtDataReg", "Data registrazione:", "contratto", 10),
        edit("txtDurataCon", "Durata contratto:", "contratto"),
        edit("txtInizioCon", "Data inizio:", "contratto", 10),
        edit("txtFineCon", "Data fine:", "contratto", 10),
        edit("txtImpCanone", "Importo canone annuo:", "contratto"),
    };
}

QList<FieldDef> terminationFields() {
    return parties() + property(false) + registeredLease() +
           QList<FieldDef>{
               edit("txtModoRiconsegna", "Modalità riconsegna immobile:", "contratto"),
               edit("txtDataRiconsegna", "Data riconsegna:", "contratto", 10),
               edit("txtCodContratto", "Codice contratto:", "contratto"),
               edit("txtPattuizioni", "Altre pattuizioni:", "contratto"),
           } +
           signing();
}

QList<FieldDef> handoverFields() {
    // The report recites the registered lease but not its rent.
    QList<FieldDef> lease = registeredLease();
    lease.last() = unread(lease.last());
    return parties() + property(false) + lease +
           QList<FieldDef>{
               edit("txtChiavi", "Chiavi riconsegnate:", "contratto"),
               edit("txtImpCauzione", "Importo cauzione:", "contratto"),
               edit("txtCodContratto", "Codice contratto:", "contratto"),
               edit("txtTestimoni", "Testimoni:", "contratto"),
           } +
           signing();
}

KindDef kind(const char *key, const char *menuKey, const char *cls, const char *instance, const char *heading,
             bool documentImport, QList<FieldDef> fields) {
    KindDef k;
    k.key = QLatin1String(key);
    k.menuKey = QLatin1String(menuKey);
    k.windowClass = QLatin1String(cls);
    k.instance = QLatin1String(instance);
    k.heading = QString::fromUtf8(heading);
    k.documentImport = documentImport;
    k.fields = std::move(fields);
    return k;
}

// The tenant's pre-emption rights, on sale and on a new lease.
QList<OptionDef> preemption() {
    return {
        {QStringLiteral("chkPrelaVendita"), QStringLiteral("Prelazione al Conduttore per vendita"),
         QStringLiteral("memPrelaVendita"), QStringLiteral("concede"), QStringLiteral("non concede")},
        {QStringLiteral("chkPrelaLocazione"), QStringLiteral("Prelazione al Conduttore per locazione"),
         QStringLiteral("memPrelaLocazione"), QStringLiteral("concede"), QStringLiteral("non concede")},
    };
}

QList<KindDef> makeKinds() {
    KindDef abitativo = kind("con_abitativo", "abitativo", "TfrmCon_Abitativo", "frmCon_Abitativo",
                             "CONTRATTO DI LOCAZIONE AD USO ABITATIVO", false, residentialFields());
    abitativo.options =
        QList<OptionDef>{
            {QStringLiteral("chkIstat"), QStringLiteral("Adeguamento canone a indice Istat"),
             QStringLiteral("memIstat"),
             QStringLiteral(". Il canone sarà aggiornato annualmente nella misura "
                            "contrattata, che comunque non potrà superare il 75% della "
                            "variazione Istat."),
             QStringLiteral(".")},
        } +
        preemption();
    KindDef cedolare =
        kind("con_cedolare", "cedolare", "TfrmCon_Cedolare", "frmCon_Cedolare",
             "CONTRATTO DI LOCAZIONE AD USO ABITATIVO CON L'ESERCIZIO DELL'OPZIONE PER LA CEDOLARE SECCA",
             false, residentialFields());
    cedolare.options = preemption();
    KindDef comodato =
        kind("con_comodato", "comodato", "TfrmCon_Comodato", "frmCon_Comodato",
             "CONTRATTO DI COMODATO GRATUITO DI IMMOBILE AD USO ABITATIVO", true, freeLoanFields());
    comodato.landlordTitle = QStringLiteral("Comodante");
    comodato.tenantTitle = QStringLiteral("Comodatario");
    KindDef azienda = kind("con_azienda", "azienda", "TfrmCon_Azienda", "frmCon_Azienda",
                           "CONTRATTO DI LOCAZIONE DI AZIENDA", true, businessFields());
    azienda.premisesTitle = QStringLiteral("Azienda");

    KindDef diverso = kind("con_diverso", "diverso", "TfrmCon_Diverso", "frmCon_Diverso",
                           "CONTRATTO DI LOCAZIONE AD USO DIVERSO DALL'ABITATIVO", true, otherUseFields({}));
    diverso.options =
        QList<OptionDef>{
            {QStringLiteral("chkPubblico"), QStringLiteral("Contatti diretti con il pubblico"),
             QStringLiteral("memPubblico"), QStringLiteral("comportano"), QStringLiteral("non comportano")},
        } +
        preemption();
    KindDef cantina = kind("con_cantina", "cantina", "TfrmCon_Cantina", "frmCon_Cantina",
                           "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO CANTINA/SOFFITTA", true,
                           otherUseFields(QStringLiteral("cantina/soffitta")));
    cantina.useHint = QStringLiteral("(cancellare la voce che non interessa)");
    KindDef deposito = kind("con_deposito", "deposito", "TfrmCon_Deposito", "frmCon_Deposito",
                            "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO DEPOSITO/MAGAZZINO", true,
                            otherUseFields(QStringLiteral("deposito/magazzino")));
    deposito.useHint = cantina.useHint;
    KindDef autorimessa = kind("con_autorimessa", "autorimessa", "TfrmCon_Autorimessa", "frmCon_Autorimessa",
                               "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO AUTORIMESSA PRIVATA/BOX/POSTO AUTO",
                               true, otherUseFields(QStringLiteral("autorimessa privata/box/posto auto")));
    autorimessa.useHint = QStringLiteral("(*)");
    autorimessa.termsFootnote = QStringLiteral("(*) Cancellare le voci che non interessano.");
    return {
        abitativo,
        kind("con_transitorio", "transitorio", "TfrmCon_Transitorio", "frmCon_Transitorio",
             "CONTRATTO DI LOCAZIONE AD USO ABITATIVO DI NATURA TRANSITORIA", true, transitoryFields()),
        cedolare,
        kind("con_concordato", "concordato", "TfrmCon_Concordato", "frmCon_Concordato",
             "CONTRATTO DI LOCAZIONE AD USO ABITATIVO A CANONE CONCORDATO", false, agreedRentFields()),
        comodato,
        kind("con_studenti", "studenti", "TfrmCon_Studenti", "frmCon_Studenti",
             "CONTRATTO DI LOCAZIONE PER LE ESIGENZE ABITATIVE DEGLI STUDENTI UNIVERSITARI", true,
             studentFields()),
        azienda,
        kind("con_turistico", "turistico", "TfrmCon_Turistico", "frmCon_Turistico",
             "CONTRATTO DI LOCAZIONE DI IMMOBILE AD USO TURISTICO", true, touristFields()),
        diverso,
        cantina,
        deposito,
        autorimessa,
        kind("con_risoluzione", "risoluzione", "TfrmCon_Risoluzione", "frmCon_Risoluzione",
             "RISOLUZIONE CONSENSUALE DI CONTRATTO DI LOCAZIONE", false, terminationFields()),
        kind("con_riconsegna", "riconsegna", "TfrmCon_Riconsegna", "frmCon_Riconsegna",
             "VERBALE DI RICONSEGNA DELL'IMMOBILE LOCATO", false, handoverFields()),
    };
}

} // namespace

const QList<Dispatch> &dispatchTable() {
    static const QList<Dispatch> table = makeDispatch();
    return table;
}

const Dispatch *dispatchFor(QStringView callerKey) {
    const QString key = Text::trim(callerKey);
    for (const Dispatch &d : dispatchTable()) {
        if (d.key == key)
            return d.segments ? &d : nullptr;
    }
    return nullptr;
}

const QList<KindDef> &kinds() {
    static const QList<KindDef> table = makeKinds();
    return table;
}

const KindDef *findKind(QStringView key) {
    for (const KindDef &k : kinds()) {
        if (k.key == key)
            return &k;
    }
    return nullptr;
}

const QStringList &provinces() {
    static const QStringList codes = QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT "
                                                    "BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC "
                                                    "FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU "
                                                    "MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA "
                                                    "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM "
                                                    "RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS "
                                                    "TV UD VA VB VC VE VI VR VT VV")
                                         .split(u' ');
    return codes;
}

Rtf::Document compose(const QStringList &segments, const Lookup &value) {
    Rtf::Document doc;
    for (const QString &segment : segments)
        doc.addSegment(segment, value);
    return doc;
}

QStringList controlsRead(const QStringList &segments) {
    QStringList names;
    for (const QString &segment : segments) {
        for (const Composition::Run &run : Composition::parse(segment, Composition::kDocument)) {
            if (run.isName && !names.contains(run.text))
                names.append(run.text);
        }
    }
    return names;
}

QString helpTitle() {
    return QStringLiteral("Contratti di locazione.");
}

QString helpText() {
    const QStringList paragraphs{
        QStringLiteral(
            "L'ambiente Contratti di locazione raccoglie i testi dei contratti di locazione previsti dalla "
            "legge, pronti per essere compilati con i dati importati dall'archivio degli immobili e da "
            "quello "
            "dei conduttori: le generalità delle parti, i dati catastali e le condizioni dell'accordo e, in "
            "quasi tutti, la durata, le scadenze dei pagamenti, il preavviso, la successione e il deposito "
            "cauzionale."),
        QStringLiteral("• Contratto di locazione ad uso abitativo: l'immobile serve esclusivamente da "
                       "abitazione del Conduttore e delle persone con lui conviventi; la durata è di quattro "
                       "anni, rinnovabile per altri quattro alla prima scadenza."),
        QStringLiteral("• Contratto di locazione ad uso abitativo di natura transitoria: dura non meno di un "
                       "mese e non più di diciotto; può cessare senza preavviso quando il Locatore dimostra "
                       "che l'evento transitorio si è verificato."),
        QStringLiteral(
            "• Contratto di locazione con opzione per la cedolare secca: articolo 3 del decreto "
            "legislativo 14 marzo 2011, n. 23; la cedolare secca sostituisce l'imposta sul reddito "
            "e le relative addizionali, oltre alle imposte di registro e di bollo del contratto."),
        QStringLiteral(
            "• Contratto di locazione a canone concordato: legge 431/1998; gli accordi locali tra "
            "le associazioni dei proprietari e degli inquilini fissano i criteri e il canone in euro "
            "al metro quadrato, tra un minimo e un massimo per zona, moltiplicato per la superficie; "
            "il reddito imponibile del Locatore è ridotto del 30%."),
        QStringLiteral("• Contratto di comodato gratuito: scrittura privata per concedere gratuitamente "
                       "l'uso di un'abitazione, per esempio a un parente; deve indicare la durata e la data "
                       "di scadenza; articolo 1803 del Codice civile."),
        QStringLiteral(
            "• Contratto per studenti universitari: di natura transitoria, dura non meno di un mese "
            "e non più di trentasei; il Conduttore può recedere per gravi motivi con un preavviso "
            "di almeno tre mesi dato con lettera raccomandata."),
        QStringLiteral(
            "• Contratto di locazione di azienda: i beni dell'azienda, le condizioni della sua "
            "gestione, la ripartizione delle spese e la sorte dei crediti e dei debiti; il Locatore "
            "si impegna a non fare concorrenza nella stessa zona per tutta la durata."),
        QStringLiteral("• Contratto di locazione ad uso turistico: dura al massimo trenta giorni; indica il "
                       "Conduttore e ogni persona ospitata e stabilisce chi paga luce, acqua, gas e spese "
                       "condominiali."),
        QStringLiteral(
            "• Contratto di locazione ad uso diverso dall'abitativo: può essere risolto prima della "
            "scadenza; il canone può essere aggiornato ogni anno secondo l'indice ISTAT dei prezzi "
            "al consumo per le famiglie di operai e impiegati; va indicato l'uso che il Conduttore "
            "farà dei locali."),
        QStringLiteral("• Contratti di locazione di autorimessa, posto auto, cantina, soffitta, deposito e "
                       "magazzino: il Conduttore paga gli oneri accessori dei locali e non può tenervi "
                       "materiali esplosivi, infiammabili o comunque pericolosi."),
        QStringLiteral("• Risoluzione consensuale: Locatore e Conduttore si accordano per sciogliere il "
                       "contratto prima della scadenza senza penali per nessuna delle due parti."),
        QStringLiteral("• Verbale di riconsegna: si usa alla fine della locazione, quando il Conduttore "
                       "restituisce le chiavi e i locali vengono esaminati per accertare eventuali danni."),
        QStringLiteral(
            "I pulsanti di importazione compilano i campi con i dati dell'archivio degli immobili "
            "e, in alcuni contratti, di quello dei conduttori; il contratto viene poi esportato in "
            "un documento in formato RTF, modificabile con qualsiasi programma di videoscrittura "
            "prima della stampa."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace Contracts

/*
 * Turns the registry card on the screen into a report and sends it to the preview, the printer or
 * a PDF file. Three constant tables pair Italian captions with patterns of control names. rows()
 * fills those patterns from the card's current texts, and filled() puts the title, the rows and a
 * time into a fresh template. The three button functions each build their own report this way and
 * hand it to ReportOutput. Nothing is kept between calls, so an edit made after a preview does
 * appear in a later print.
 */
#include "registries/outputs/cardprintout.h"

#include "common/composition.h"
#include "common/text.h"
#include "registries/records/recordmapping.h"
#include "ui/appcontext.h"
#include "ui/report/reportoutput.h"

namespace CardPrintout {

// The entries are positional: title, PDF file name, then the lines in the order rows() emits them.
// The array holds exactly CardReport::kRowCount lines, so an extra line does not compile, whereas
// a missing one compiles and leaves a null caption and pattern at the end.
const Table kLandlord{
    "SCHEDA ANAGRAFICA LOCATORE",
    "Locatore.pdf",
    {{
        {"Cognome e nome Locatore:", "{txtCognomeLoc01} {txtNomeLoc01}"},
        {"Codice Fiscale Locatore:", "{txtCodFiscLoc01}"},
        {"Comune di nascita:", "{txtComuneLoc01} {txtProvLoc01}"},
        {"Data di nascita:", "{txtDataNascLoc01}"},
        {"Comune di domicilio fiscale:", "{txtComuneDom} {txtProvDom}"},
        {"Via e numero civico:", "{txtViaDom}"},
        {"CAP:", "{txtCapLoc01}"},
        {"Recapito preferenziale:", "{txtRecapitoLoc01}"},
        {"Partita IVA Locatore:", "{txtPartitaIvaLoc01}"},
        {"Tel. casa:", "{txtTelCasaLoc01}"},
        {"Tel. ufficio:", "{txtTelUffLoc01}"},
        {"Tel. cellulare:", "{txtTelCelLoc01}"},
        {"Fax:", "{txtFaxLoc01}"},
        {"E-mail:", "{txtEmailLoc01}"},
        {"Immobili di proprietà:", "{txtImmobili}"},
        {"Comproprietari:", "{txtComproprietari}"},
        {"Tipo documento:", "{txtTipoDoc}"},
        {"Numero documento:", "{txtNumDoc}"},
        {"Ente di rilascio:", "{txtEnteRil}"},
        {"Data di rilascio:", "{txtDataRil}   (scadenza: {txtDataSca})"},
        {"Rappresentante legale:", "{txtCognomeRap} {txtNomeRap}"},
        {"Agenzia immobiliare:", "{txtAgenzia}"},
        {"Recapito telefonico Agenzia:", "{txtRecapitoAge}"},
        {"Persona di contatto in Agenzia:", "{txtContattoAge}"},
    }},
};

// The names in braces are looked up at run time, so the compiler cannot catch a misspelt one.
// Their endings are not uniform: this card uses txtRecapitoCon where the landlord's uses
// txtRecapitoLoc01, so a line copied from another table needs each name checked.
const Table kTenant{
    "SCHEDA ANAGRAFICA CONDUTTORE",
    "Conduttore.pdf",
    {{
        {"Cognome e nome Conduttore:", "{txtCognomeCon01} {txtNomeCon01}"},
        {"Codice Fiscale Conduttore:", "{txtCodFiscCon01}"},
        {"Comune di nascita:", "{txtComuneCon01} {txtProvCon01}"},
        {"Data di nascita:", "{txtDataNascCon01}"},
        {"Comune di domicilio fiscale:", "{txtComuneRes} {txtProvRes}"},
        {"Via e numero civico:", "{txtViaRes}"},
        {"CAP:", "{txtCapCon01}"},
        {"Recapito preferenziale:", "{txtRecapitoCon}"},
        {"Partita IVA Conduttore:", "{txtPartitaIvaCon01}"},
        {"Tel. casa:", "{txtTelCasaCon01}"},
        {"Tel. ufficio:", "{txtTelUffCon01}"},
        {"Tel. cellulare:", "{txtTelCelCon01}"},
        {"Fax:", "{txtFaxCon01}"},
        {"E-mail:", "{txtEmailCon01}"},
        {"Immobile preso in locazione:", "{txtImmobile}"},
        {"Codice ID contratto:", "{txtCodContratto}"},
        {"Persone conviventi:", "{txtConviventi}"},
        {"Tipo documento:", "{txtTipoDoc}"},
        {"Numero documento:", "{txtNumDoc}"},
        {"Ente di rilascio:", "{txtEnteRil}"},
        {"Data di rilascio:", "{txtDataRil}   (scadenza: {txtDataSca})"},
        {"Criteri per calcolo canone:", "{txtCriteri}"},
        {"Locatore:", "{txtLocatore}"},
        {"Importo rata canone:", "€ {txtImpRata},{txtCentRata}"},
    }},
};

// Rows here often gather several controls. The cadastral pattern is two adjacent literals joined
// by the compiler, so the space closing "Part. " is what separates it from the number: 340 and 2
// read "Part. 340 / 2".
const Table kProperty{
    "SCHEDA DATI IMMOBILE",
    "Immobile.pdf",
    {{
        {"Descrizione immobile:", "{txtImmobile}"},
        {"Tipologia:", "{txtTipologia}"},
        {"Indirizzo:", "{txtVia01} {txtIndirizzo01} {txtCivico01}"},
        {"Comune:", "{txtCap01} {txtComune01} {txtProv01}"},
        {"Anno costruzione:", "{txtAnnoCostruz01}"},
        {"Utilizzo:", "{txtUtilizzo}"},
        {"Costituzione:", "Volume: {txtVolume}  Superficie: {txtSuperficie}  Vani: {txtVani}"},
        {"Accessori:", "{txtAccessori}"},
        {"Valore di mercato:", "€ {txtMercato}"},
        {"Dati in tabelle millesimali:", "{txtCondominio}"},
        {"Tasse comunali:", "{txtTasse}"},
        {"Dati catastali:", "Comune: {txtCodComune01}  Sez. urb. {txtSezUrb01}  Foglio: {txtFoglio01}  Part. "
                            "{txtParticellaA01} / {txtParticellaB01}  Sub. {txtSubalterno01}"},
        {"Categoria catastale:", "{txtCategoria01}"},
        {"Rendita catastale:", "€ {txtImpRend01},{txtCentRend01}"},
        {"Locatore:", "{txtCognomeLoc01} {txtNomeLoc01}  C.F. {txtCodFiscLoc01}"},
        {"Percentuale di possesso:", "{txtImpPoss01},{txtCentPoss01}"},
        {"Tel. cellulare Locatore:", "{txtTelCelLoc01}"},
        {"Comproprietari:", "{txtComproprietari}"},
        {"Conduttore:", "{txtCognomeCon01} {txtNomeCon01}  C.F. {txtCodFiscCon01}"},
        {"Tel. cellulare Conduttore:", "{txtTelCelCon01}"},
        {"Persone conviventi:", "{txtConviventi}"},
        {"Codice ID Contratto:", "{txtCodContratto}"},
        {"Periodicità rata canone:", "{txtPeriodicita}"},
        {"Importo rata canone:", "€ {txtImpRata},{txtCentRata}"},
    }},
};

QList<CardReport::Row> rows(const Table &table, const CardValues &card) {
    // Each control is trimmed on its own before the pattern joins it, so stray blanks cannot widen
    // the gaps inside a row: "ROMA " and " RM" under "{txtComuneLoc01} {txtProvLoc01}" give "ROMA
    // RM".
    const auto lookup = [&card](const QString &control) { return Text::trim(card.text(control)); };
    QList<CardReport::Row> out;
    // Captions and patterns hold characters such as "à" and "€" as UTF-8 bytes, so both go through
    // fromUtf8; a Latin-1 conversion would garble them.
    for (const Line &line : table.lines)
        out.append(
            {QString::fromUtf8(line.caption), Composition::fill(QString::fromUtf8(line.pattern), lookup)});
    return out;
}

// The time comes in as a parameter instead of being read here, so the caller decides the moment
// the report carries.
ReportTemplate filled(const Table &table, const CardValues &card, const QDateTime &when) {
    ReportTemplate report = CardReport::makeTemplate();
    CardReport::fill(report, QString::fromUtf8(table.title), rows(table, card), when);
    return report;
}

// Preview and print each ask the context's clock anew, so the two reports can carry different
// times even when the card has not changed.
void preview(AppContext &context, QWidget *parent, const Table &table, const CardValues &card) {
    ReportOutput::preview(context, parent, filled(table, card, context.clock.now()));
}

void print(AppContext &context, QWidget *parent, const Table &table, const CardValues &card) {
    ReportOutput::print(context, parent, filled(table, card, context.clock.now()));
}

// The table gives only a bare file name, which context.file turns into the full path. kPdfDone
// goes along as the question to put once the file is written.
void exportPdf(AppContext &context, QWidget *parent, const Table &table, const CardValues &card) {
    ReportOutput::writePdf(context, parent, filled(table, card, context.clock.now()),
                           context.file(QString::fromUtf8(table.pdfFile)), kPdfDone);
}

} // namespace CardPrintout

/*
 * Describes how F24 records are searched, listed and exported, and offers the tax codes to choose
 * from. The templates name record fields in braces, and resultLine fills its own through a line
 * table bound to kF24Layout. The tax codes make a round trip: taxCodeLines writes the lines to
 * pick from, codeOfLine reads the code back from the chosen line, and codeTarget tells which edit
 * receives it.
 */
#include "taxforms/core/f24lists.h"

#include "taxforms/core/f24record.h"

namespace F24Lists {

// The third column uses the field names that the templates below put in braces, so a renamed field
// has to be changed in all three tables.
const std::array<ArchiveSearch::Criterion, 10> kCriteria{{
    {"txtData", "Data del versamento (gg/mm/aaaa):", "data", "effData"},
    {"txtTotale", "Saldo finale:", "totale", "effTotale"},
    {"txtCognomeCont", "Cognome o Ragione Sociale del Contribuente:", "cognomeCont", "effCognomeCont"},
    {"txtNomeCont", "Nome del Contribuente:", "nomeCont", "effNomeCont"},
    {"txtCodFiscCont", "Codice fiscale del Contribuente:", "codFiscCont", "effCodFiscCont"},
    {"txtCodFiscCoob", "Codice fiscale del Coobbligato:", "codFiscCoob", "effCodFiscCoob"},
    {"txtElementi01", "Elementi identificativi (1^ voce):", "elementi01", "effElementi01"},
    {"txtAnnoRif01", "Anno di riferimento (1^ voce):", "annoRif01", "effAnnoRif01"},
    {"txtElementi02", "Elementi identificativi (2^ voce):", "elementi02", "effElementi02"},
    {"txtAnnoRif02", "Anno di riferimento (2^ voce):", "annoRif02", "effAnnoRif02"},
}};

// The numbers follow the length of a full value: 16 for a codice fiscale, 4 for a year, 10 for a
// date as gg/mm/aaaa.
const std::array<LineTable::Column, 6> kResultLine{{
    {"", "{cognomeCont} {nomeCont}", 35},
    {"  C.F. ", "{codFiscCont}", 16},
    {"  C.F. Coobbligato: ", "{codFiscCoob}", 16},
    {"  Anno rif. ", "{annoRif01}", 4},
    {"  Data: ", "{data}", 10},
    {"  Tot. € ", "{totale}", 0},
}};

// The line is built once, on the first call, and reused for every record, so listing many results
// does not prepare the templates again.
const LineTable::Line &resultLineTable() {
    static const LineTable::Line line(kF24Layout, kResultLine);
    return line;
}

QString resultLine(const RecordBuffer &record) {
    return resultLineTable()(record);
}

const std::array<ExportTable::Column, 20> kExportColumns{{
    {"Data versamento", 200, "{data}"},
    {"Delega irrevocabile a", 250, "{delegato}"},
    {"Agenzia", 250, "{agenzia} {provAg}"},
    {"Codice Fiscale Contribuente", 280, "{codFiscCont}"},
    {"Cognome o Ragione Sociale Contribuente", 300, "{cognomeCont}"},
    {"Nome Contribuente", 250, "{nomeCont}"},
    {"Data di nascita", 200, "{dataNasc}"},
    {"Sesso", 100, "{sesso}"},
    {"Comune (o Stato estero) di nascita", 250, "{comuneNasc} {provNasc}"},
    {"Comune di domicilio", 250, "{comuneDom} {provDom}"},
    {"Via e numero civico", 250, "{viaDom}"},
    {"Codice Fiscale del Coobbligato", 280, "{codFiscCoob}"},
    {"Codice identificativo", 150, "{identificativo}"},
    {"Elementi identificativi (1^ voce)", 250, "{elementi01}"},
    {"Anno rif. (1^ voce)", 150, "{annoRif01}"},
    {"Importo versato (1^ voce)", 200, "{importo01}"},
    {"Elementi identificativi (2^ voce)", 250, "{elementi02}"},
    {"Anno rif. (2^ voce)", 150, "{annoRif02}"},
    {"Importo versato (2^ voce)", 200, "{importo02}"},
    {"Saldo finale", 200, "{totale}"},
}};

// Every code must be exactly four characters long, because codeOfLine cuts the chosen line at that
// length.
const std::array<TaxCode, 15> kTaxCodes{{
    {"1500", "Imposta di Registro per prima registrazione"},
    {"1501", "Imposta di Registro per annualità successive"},
    {"1502", "Imposta di Registro per cessioni del contratto"},
    {"1503", "Imposta di Registro per risoluzioni del contratto"},
    {"1504", "Imposta di Registro per proroghe del contratto"},
    {"1505", "Imposta di Bollo"},
    {"1506", "Tributi speciali e compensi"},
    {"1507", "Sanzioni da ravvedimento per tardiva prima registrazione"},
    {"1508", "Interessi da ravvedimento per tardiva prima registrazione"},
    {"1509", "Sanzioni da ravvedimento per tardivo versamento di annualità e adempimenti successivi"},
    {"1510", "Interessi da ravvedimento per tardivo versamento di annualità e adempimenti successivi"},
    {"A135", "Imposta di Registro - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
    {"A136", "Imposta di Bollo - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
    {"A137", "Sanzioni - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
    {"A138", "Interessi - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"},
}};

// The first line reads "1500  -  Imposta di Registro per prima registrazione". The code has to
// stay in front for codeOfLine to find it.
QStringList taxCodeLines() {
    QStringList lines;
    for (const TaxCode &c : kTaxCodes)
        lines.append(QString::fromUtf8(c.code) + QStringLiteral("  -  ") + QString::fromUtf8(c.description));
    return lines;
}

// The line is not checked against kTaxCodes: one shorter than four characters comes back whole,
// and an empty one stays empty.
QString codeOfLine(const QString &line) {
    return line.left(4);
}

// Blanks around the key are ignored, but case counts: " f24_codice01 " gives "txtCodice01", while
// "F24_codice01" gives an empty string, as does any other unknown key. The caller must take the
// empty result as no target.
QString codeTarget(const QString &callerKey) {
    const QString key = callerKey.trimmed();
    if (key == u"f24_codice01")
        return QStringLiteral("txtCodice01");
    if (key == u"f24_codice02")
        return QStringLiteral("txtCodice02");
    return QString();
}

} // namespace F24Lists

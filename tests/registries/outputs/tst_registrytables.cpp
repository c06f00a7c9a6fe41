// The registries' printout and export tables, without windows.
#include "common/archivefile.h"
#include "common/composition.h"
#include "common/messages.h"
#include "registries/outputs/cardprintout.h"
#include "registries/outputs/registryexport.h"
#include "registries/records/registryrecords.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A card seen only through its controls' texts.
class FakeCard final : public CardValues {
public:
    // Control name to text. A name that isn't in the table reads as an empty string, so a FakeCard
    // just made stands for a new card with nothing typed in.
    QHash<QString, QString> texts;
    QString text(const QString &control) const override { return texts.value(control); }
    // Check marks aren't kept: this answer is fixed and setChecked drops its value. A printout
    // line that depended on a check box would need a real store here.
    bool isChecked(const QString &) const override { return false; }
    void setText(const QString &control, const QString &text) override { texts.insert(control, text); }
    void setChecked(const QString &, bool) override {}
};

using Values = QHash<int, QString>; // row -> value; rows not named are empty

// Picks the printout table for a data row's name. Any name other than landlord or tenant gives the
// property table, as in exportTable below, so the two must be extended together.
const CardPrintout::Table *cardTable(const QString &which) {
    return which == u"landlord" ? &CardPrintout::kLandlord
           : which == u"tenant" ? &CardPrintout::kTenant
                                : &CardPrintout::kProperty;
}

const RegistryExport::Table *exportTable(const QString &which) {
    return which == u"landlord" ? &RegistryExport::kLandlords
           : which == u"tenant" ? &RegistryExport::kTenants
                                : &RegistryExport::kProperties;
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes one record holding just the named fields; the rest stay as clear() leaves them. The hash
// has no fixed order, so the result must not depend on which field is set first. If setField
// refuses a name, QVERIFY leaves the helper before anything is stored, and the caller runs on with
// a record missing.
template <typename Record> void store(const QString &path, const QHash<QString, QString> &fields) {
    RecordBuffer record(Record::kLayout);
    record.clear();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QVERIFY(record.setField(it.key().toStdString(), it.value()));
    QVERIFY(Archive::store(path, record.bytes(), 0).has_value());
}

// The expected file is put together as this head, the sheet name, kFrameOptions, the header cells,
// the data rows and kFrameTail. The head therefore ends just inside the name element. Adjacent
// literals are joined by the compiler, so the breaks between them put nothing into the file.
const QByteArray kFrameHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso "
    "9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
// Closes the name element opened by the head and ends by opening the first table row. headerCells
// therefore closes a row that it doesn't open, while dataRow does both.
const QByteArray kFrameOptions = "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</"
                                 "x:Number><x:ActiveRow>3</x:ActiveRow>"
                                 "</x:Pane></x:Panes><x:ProtectContents>False</"
                                 "x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
                                 "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></"
                                 "x:ExcelWorksheet></x:ExcelWorksheets>"
                                 "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>";
const QByteArray kFrameTail = "</table></body></html>";

// The header row as the file must hold it: caption bytes (Windows-1252) and widths.
QByteArray headerCells(const QList<std::pair<QByteArray, int>> &columns) {
    // Works on bytes, not on QString, so the captions go in exactly as written in the lists below.
    // The width is a bare number without quotes, and the comparison is exact, so adding quotes
    // would fail it.
    QByteArray out;
    for (const auto &[caption, width] : columns)
        out += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" +
               caption + "</td>";
    return out + "</tr>";
}

// The cells must already be escaped and encoded as the file should hold them: nothing is converted
// here, so the expected text can't inherit a mistake from the code under test.
QByteArray dataRow(const QList<QByteArray> &cells) {
    QByteArray out = "<tr>";
    for (const QByteArray &c : cells)
        out += "<td style=\"text-align: left;\">" + c + "</td>";
    return out + "</tr>";
}

// 25 pairs of caption and width, in file order. The position in this list is also the index used
// for the cells in spreadsheetFiles_data: "Immobili di proprietà" is index 15, where the first
// landlord's villa is expected.
const QList<std::pair<QByteArray, int>> kLandlordHeader{
    {"Cognome Locatore", 250},
    {"Nome Locatore", 250},
    {"Codice Fiscale Locatore", 200},
    {"Comune di nascita", 250},
    {"Data di nascita", 200},
    {"Comune di domicilio fiscale", 250},
    {"Via e numero civico", 300},
    {"CAP", 150},
    {"Recapito preferenziale", 250},
    {"Partita IVA Locatore", 250},
    {"Tel. casa", 200},
    {"Tel. ufficio", 200},
    {"Tel. cellulare", 200},
    {"Fax", 200},
    {"E-mail", 250},
    {"Immobili di propriet\xE0", 350},
    {"Comproprietari", 350},
    {"Tipo documento", 250},
    {"Numero documento", 250},
    {"Ente di rilascio", 250},
    {"Data di rilascio", 200},
    {"Rappresentante legale", 250},
    {"Agenzia immobiliare", 250},
    {"Recapito telefonico Agenzia", 200},
    {"Persona di contatto in Agenzia", 280},
};
// The first fifteen columns have the landlord's widths and differ from them just in the word
// Conduttore. The payment terms are at index 22 and the instalment at index 24, the cells set for
// the two tenants.
const QList<std::pair<QByteArray, int>> kTenantHeader{
    {"Cognome Conduttore", 250},
    {"Nome Conduttore", 250},
    {"Codice Fiscale Conduttore", 200},
    {"Comune di nascita", 250},
    {"Data di nascita", 200},
    {"Comune di domicilio fiscale", 250},
    {"Via e numero civico", 300},
    {"CAP", 150},
    {"Recapito preferenziale", 250},
    {"Partita IVA Conduttore", 250},
    {"Tel. casa", 200},
    {"Tel. ufficio", 200},
    {"Tel. cellulare", 200},
    {"Fax", 200},
    {"E-mail", 250},
    {"Immobile preso in locazione", 350},
    {"Persone conviventi", 350},
    {"Tipo documento", 250},
    {"Numero documento", 250},
    {"Ente di rilascio", 250},
    {"Data di rilascio", 200},
    {"Criteri per calcolo canone", 300},
    {"Modalit\xE0 di pagamento", 250},
    {"Locatore", 250},
    {"Importo rata canone", 250},
};
// A hex escape takes in all the hex digits that follow it. In "Periodicit\xE0 rata" the blank ends
// it; a letter from a to f directly after it would be read as part of the number.
const QList<std::pair<QByteArray, int>> kPropertyHeader{
    {"Descrizione immobile", 350},
    {"Tipologia", 250},
    {"Indirizzo", 300},
    {"Comune", 300},
    {"Anno costruzione", 200},
    {"Utilizzo", 250},
    {"Costituzione", 350},
    {"Accessori", 300},
    {"Valore di mercato", 200},
    {"Dati in tabelle millesimali", 300},
    {"Tasse comunali", 250},
    {"Categoria catastale", 200},
    {"Rendita catastale", 200},
    {"Cognome e nome Locatore", 250},
    {"Codice fiscale Locatore", 250},
    {"Perc. di possesso", 200},
    {"Tel. cellulare Locatore", 200},
    {"Comproprietari", 350},
    {"Cognome e nome Conduttore", 250},
    {"Codice fiscale Conduttore", 250},
    {"Tel. cellulare Conduttore", 200},
    {"Persone conviventi", 350},
    {"Codice ID Contratto", 250},
    {"Periodicit\xE0 rata canone", 280},
    {"Importo rata canone", 200},
};

} // namespace

// The tests share nothing but the constants above. Those that need files make their own temporary
// folder, so they can run in any order or alone.
class TestRegistryTables : public QObject {
    Q_OBJECT
private slots:
    void tablesNameRealFields();
    void emptyCardValues_data();
    void emptyCardValues();
    void cardValuesAreTrimmedAndJoined();
    void spreadsheetFiles_data();
    void spreadsheetFiles();
    void emptyArchiveGivesTheHeaderOnly();
    void unreadableArchiveIsReported();
};

// Checks the tables against the records they draw on. A misspelt name in a pattern might otherwise
// show up just as an empty value, which looks like a field nobody filled in.
void TestRegistryTables::tablesNameRealFields() {
    // Takes the names out of a pattern and asks the given test about each one. The failure text
    // gives the table and the name, because the line number would be the same for all of them.
    const auto check = [](const char *pattern, const auto &known, const char *table) {
        for (const QString &name : Composition::names(QString::fromUtf8(pattern)))
            QVERIFY2(known(name), qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(table), name)));
    };
    // Returns a function that keeps its own copy of the span. The span doesn't own the fields it
    // points to, which is fine here because they are constants of the record types.
    const auto controlOf = [](std::span<const RegistryField> fields) {
        return [fields](const QString &name) { return fieldIndexOfControl(fields, name.toStdString()) >= 0; };
    };
    const auto fieldOf = [](std::span<const FieldDef> layout) {
        return [layout](const QString &name) { return fieldIndex(layout, name.toStdString()) >= 0; };
    };
    // Card patterns name controls such as txtCognomeLoc01, so they are looked up by control.
    for (const auto &line : CardPrintout::kLandlord.lines)
        check(line.pattern, controlOf(LandlordRecord::kFields), "landlord card");
    for (const auto &line : CardPrintout::kTenant.lines)
        check(line.pattern, controlOf(TenantRecord::kFields), "tenant card");
    for (const auto &line : CardPrintout::kProperty.lines)
        check(line.pattern, controlOf(PropertyRecord::kFields), "property card");
    for (const auto *table :
         {&RegistryExport::kLandlords, &RegistryExport::kTenants, &RegistryExport::kProperties}) {
        // Export patterns name the record's own fields, such as surname, because the rows are read
        // from the archive and no card is involved.
        for (const auto &column : table->columns)
            check(column.pattern, fieldOf(table->layout), table->spreadsheetFile);
    }
}

// Lists what is left of the joined lines when all their controls are empty: the fixed text between
// the names. Row numbers start at 1. Two names joined by a blank leave " ", and units and cents
// joined by a comma after the euro sign leave "€ ,".
void TestRegistryTables::emptyCardValues_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<Values>("values");
    QTest::newRow("landlord") << "landlord"
                              << Values{{1, " "}, {3, " "}, {5, " "}, {20, "   (scadenza: )"}, {21, " "}};
    QTest::newRow("tenant") << "tenant"
                            << Values{{1, " "}, {3, " "}, {5, " "}, {21, "   (scadenza: )"}, {24, "€ ,"}};
    QTest::newRow("property") << "property"
                              << Values{{3, "  "},
                                        {4, "  "},
                                        {7, "Volume:   Superficie:   Vani: "},
                                        {9, "€ "},
                                        {12, "Comune:   Sez. urb.   Foglio:   Part.  /   Sub. "},
                                        {14, "€ ,"},
                                        {15, "   C.F. "},
                                        {16, ","},
                                        {19, "   C.F. "},
                                        {24, "€ ,"}};
}

void TestRegistryTables::emptyCardValues() {
    QFETCH(QString, card);
    // The alias is needed here: the preprocessor would split QHash<int, QString> at its comma and
    // hand the macro one argument too many.
    QFETCH(Values, values);
    const QList<CardReport::Row> rows = CardPrintout::rows(*cardTable(card), FakeCard());
    QCOMPARE(rows.size(), CardReport::kRowCount);
    // k is the row number as the data counts it, so it is one more than the index in the list.
    for (int k = 1; k <= CardReport::kRowCount; ++k) {
        QVERIFY2(!rows.at(k - 1).caption.isEmpty(), qPrintable(QString::number(k)));
        // value() gives an empty string for a row the data doesn't name, so this also proves that
        // the unlisted rows are empty.
        QCOMPARE(rows.at(k - 1).value, values.value(k));
    }
}

// Each text is trimmed before it is joined, while the fixed text of the pattern stays as it is. "
// Rossi " and "Mario" with a tab after it therefore give "Rossi Mario", with the pattern's single
// blank between them.
void TestRegistryTables::cardValuesAreTrimmedAndJoined() {
    FakeCard card;
    card.texts = {{"txtCognomeLoc01", "  Rossi "},   {"txtNomeLoc01", "Mario\t"},
                  {"txtDataRil", "01/02/2020"},      {"txtDataSca", " 01/02/2030 "},
                  {"txtImmobili", "Villa <b>& box"}, {"txtComproprietari", ""}};
    const QList<CardReport::Row> rows = CardPrintout::rows(CardPrintout::kLandlord, card);
    QCOMPARE(rows.at(0).caption, QStringLiteral("Cognome e nome Locatore:"));
    QCOMPARE(rows.at(0).value, QStringLiteral("Rossi Mario"));
    // Index 19 is row 20. The three blanks before the bracket belong to the pattern and survive;
    // the blanks around the expiry date were typed and do not.
    QCOMPARE(rows.at(19).value, QStringLiteral("01/02/2020   (scadenza: 01/02/2030)"));
    QCOMPARE(rows.at(14).caption, QStringLiteral("Immobili di proprietà:"));
    // The row keeps the text as typed, special characters included. Any escaping is left to
    // whatever prints the row.
    QCOMPARE(rows.at(14).value, QStringLiteral("Villa <b>& box"));

    FakeCard property;
    property.texts = {{"txtImpRata", "650"},
                      {"txtCentRata", "00"},
                      {"txtCognomeCon01", "Bianchi"},
                      {"txtNomeCon01", "Anna"},
                      {"txtCodFiscCon01", "BNCNNA80A41H501X"}};
    const QList<CardReport::Row> p = CardPrintout::rows(CardPrintout::kProperty, property);
    QCOMPARE(p.at(23).value, QStringLiteral("€ 650,00"));
    // Two blanks stand before "C.F." here and three in the empty card: the third is the one that
    // joins surname and given name, with nothing on either side of it.
    QCOMPARE(p.at(18).value, QStringLiteral("Bianchi Anna  C.F. BNCNNA80A41H501X"));
}

void TestRegistryTables::spreadsheetFiles_data() {
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QByteArray>("expected");

    // Cells joined from empty fields (the blank between town and province) are written
    // trimmed, that is empty.
    QList<QByteArray> firstLandlord(25);
    firstLandlord[0] = "Rossi &amp; Figli &lt;srl&gt;";
    firstLandlord[1] = "Mario";
    // Town and province share one column: "Roma" and "RM" are joined by a blank. The second
    // landlord has no birth place, and the same cell is empty there.
    firstLandlord[3] = "Roma RM";
    firstLandlord[15] = "Villa in citt\xE0";
    QList<QByteArray> secondLandlord(25);
    secondLandlord[0] = "Bianchi";
    secondLandlord[5] = "Milano MI";
    secondLandlord[21] = "Verdi Luigi";
    QTest::newRow("landlords") << "landlord"
                               << kFrameHead + "Riepilogo Anagrafica Locatori" + kFrameOptions +
                                      headerCells(kLandlordHeader) + dataRow(firstLandlord) +
                                      dataRow(secondLandlord) + kFrameTail;

    QList<QByteArray> tenant(25);
    tenant[0] = "Neri";
    tenant[22] = "Bonifico";
    // 80 is the euro sign in Windows-1252. With no amount stored the sign, the blank and the comma
    // remain, because trimming removes blanks at the ends and nothing else.
    tenant[24] = "\x80 ,";
    QList<QByteArray> paying(25);
    paying[0] = "Gialli";
    // Same column with both parts stored: 500 and 00 give the sign, a blank and "500,00".
    paying[24] = "\x80 500,00";
    QTest::newRow("tenants") << "tenant"
                             << kFrameHead + "Riepilogo Anagrafica Conduttori" + kFrameOptions +
                                    headerCells(kTenantHeader) + dataRow(tenant) + dataRow(paying) +
                                    kFrameTail;

    QList<QByteArray> property(25);
    property[0] = "Appartamento";
    property[2] = "Via Po 3";
    property[3] = "10100 Torino TO";
    // The volume is missing, so the blank after its label and the one before the next label meet.
    // The double blank stays because it is inside the cell and not at its end.
    property[6] = "Volume:  Superficie: 80 Vani: 4";
    // The cadastral income has neither units nor cents, which leaves the comma alone. Unlike the
    // tenant's instalment, the amounts on this sheet have no euro sign.
    property[12] = ",";
    property[15] = "100,00";
    property[24] = "650,00";
    QTest::newRow("properties") << "property"
                                << kFrameHead + "Riepilogo Immobili" + kFrameOptions +
                                       headerCells(kPropertyHeader) + dataRow(property) + kFrameTail;
}

void TestRegistryTables::spreadsheetFiles() {
    QFETCH(QString, registry);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const RegistryExport::Table &table = *exportTable(registry);
    const QString archive = dir.filePath(QString::fromUtf8(table.archiveFile));
    // The record type is a template argument and must be known at compile time, so a branch is
    // needed for each registry. The records are stored in the order in which the expected rows are
    // written.
    if (registry == u"landlord") {
        // The last field, agencyTerms, belongs to no exported column. Its text must be missing
        // from the file, which the exact comparison at the end proves.
        store<LandlordRecord>(archive, {{"surname", "Rossi & Figli <srl>"},
                                        {"givenName", "Mario"},
                                        {"birthPlace", "Roma"},
                                        {"birthProvince", "RM"},
                                        {"propertiesOwned", "Villa in città"},
                                        {"agencyTerms", "non esportato"}});
        store<LandlordRecord>(archive, {{"surname", "Bianchi"},
                                        {"taxDomicileTown", "Milano"},
                                        {"taxDomicileProvince", "MI"},
                                        {"repSurname", "Verdi"},
                                        {"repGivenName", "Luigi"}});
    } else if (registry == u"tenant") {
        store<TenantRecord>(archive, {{"surname", "Neri"}, {"paymentTerms", "Bonifico"}});
        store<TenantRecord>(archive,
                            {{"surname", "Gialli"}, {"instalmentUnits", "500"}, {"instalmentCents", "00"}});
    } else {
        // Several fields make up one cell: street kind, name and number give "Via Po 3"; postcode,
        // town and province give "10100 Torino TO".
        store<PropertyRecord>(archive, {{"description", "Appartamento"},
                                        {"streetKind", "Via"},
                                        {"streetName", "Po"},
                                        {"houseNumber", "3"},
                                        {"postcode", "10100"},
                                        {"town", "Torino"},
                                        {"province", "TO"},
                                        {"surface", "80"},
                                        {"rooms", "4"},
                                        {"ownershipPctUnits", "100"},
                                        {"ownershipPctCents", "00"},
                                        {"instalmentUnits", "650"},
                                        {"instalmentCents", "00"}});
    }

    ExportTable::Rows rows = RegistryExport::rows(table);
    QVERIFY(rows.read(archive));
    QList<qint64> positions;
    // Positions count the archive's records from 1, while the rows count from 0: two stored
    // records give positions 1 and 2 at rows 0 and 1.
    for (int r = 0; r < rows.rowCount(); ++r)
        positions.append(rows.position(r));
    // The outer brackets keep the comma in {1, 2} from being taken as a separator between the
    // macro's arguments.
    QCOMPARE(positions, (registry == u"property" ? QList<qint64>{1} : QList<qint64>{1, 2}));
    QCOMPARE(rows.columnCount(), RegistryExport::kColumnCount);

    const QString path = dir.filePath(QString::fromUtf8(table.spreadsheetFile));
    QVERIFY(RegistryExport::write(table, path, rows));
    const QByteArray bytes = readAll(path);
    // Compares the whole file byte by byte, so a changed caption, width, cell order or encoding
    // fails here.
    QCOMPARE(bytes, expected);
    QVERIFY(!bytes.contains('\r') && !bytes.contains('\n'));
}

void TestRegistryTables::emptyArchiveGivesTheHeaderOnly() {
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("Locatori.pro"));
    ExportTable::Rows rows = RegistryExport::rows(RegistryExport::kLandlords);
    // A missing archive counts as an empty one: the read succeeds with no rows. Compare
    // unreadableArchiveIsReported, where it returns false.
    QVERIFY(rows.read(archive));
    QCOMPARE(rows.rowCount(), 0);
    QVERIFY(QFile::exists(archive)); // a missing archive is created empty
    const QString path = dir.filePath(QStringLiteral("Locatori.xls"));
    QVERIFY(RegistryExport::write(RegistryExport::kLandlords, path, rows));
    // With no records the file is still complete: frame, sheet name and header row, and then the
    // table is closed at once.
    QCOMPARE(readAll(path), kFrameHead + "Riepilogo Anagrafica Locatori" + kFrameOptions +
                                headerCells(kLandlordHeader) + kFrameTail);
}

void TestRegistryTables::unreadableArchiveIsReported() {
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("Conduttori.pro"));
    // A folder with the archive's name can't be opened as a file, and because the name is taken,
    // no empty archive can be created there either.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Conduttori.pro")));
    ExportTable::Rows rows = RegistryExport::rows(RegistryExport::kTenants);
    QVERIFY(!rows.read(archive));
    // The row count is zero for an empty archive too, so a caller has to look at the result of
    // read() to tell the two cases apart.
    QCOMPARE(rows.rowCount(), 0);
}

// No application object is created, so nothing tested here may depend on one; widgets in
// particular could not be used.
QTEST_APPLESS_MAIN(TestRegistryTables)
#include "tst_registrytables.moc"

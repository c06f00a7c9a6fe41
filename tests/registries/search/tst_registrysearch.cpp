/*
 * Checks the registry searches without any window: the text of a list line, the matching of typed
 * criteria and one pass over an archive file. Line builders take a record and return fixed-width
 * columns. A matcher pairs typed texts with record fields, and run() combines both over a file,
 * returning entries that carry a line and a one-based position. The archives live in temporary
 * directories that are removed when each test function returns.
 */
#include "propertyfixture.h"
#include "registries/search/registrysearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Values = QHash<QString, QString>;
// Lets Values serve as a column type in addColumn() and QFETCH. The alias is needed because the
// comma in QHash<QString, QString> would split the macro's argument in two.
Q_DECLARE_METATYPE(Values)

// The registry searches without their windows: the list lines, the criteria, one pass
// over an archive.
class TestRegistrySearch : public QObject {
    Q_OBJECT
private slots:
    void propertyLine_data();
    void propertyLine();
    void personLines_data();
    void personLines();
    void criteria_data();
    void criteria();
    void runKeepsPositions();
    void missingArchiveIsCreatedEmpty();
    void unreadableArchive();
};

void TestRegistrySearch::propertyLine_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("line");

    // Each text is filled with blanks to its column: 5 + 55 = 60 for the description, 3 + 14 = 17
    // for the contract, 5 + 13 and 7 + 11 = 18 for the two surnames.
    QTest::newRow("short fields are padded")
        << Values{{"description", "Villa"},
                  {"contractId", "ABC"},
                  {"landlordSurname", "Rossi"},
                  {"tenantSurname", "Bianchi"},
                  {"signingDate", "15/01/2024"}}
        << "Villa" + QString(55, u' ') + "  ID: ABC" + QString(14, u' ') + "  Loc. Rossi" +
               QString(13, u' ') + "  Con. Bianchi" + QString(11, u' ') + "  Stipula: 15/01/2024";
    // The description is cut after 60 characters and the surnames after 18, in the middle of a
    // word if need be. The contract code has exactly 17 characters and fits whole.
    QTest::newRow("long fields are cut at the column")
        << Values{{"description",
                   "Appartamento di pregio al terzo piano con terrazzo panoramico e doppio box auto"},
                  {"contractId", "TQR24T000123000AB"},
                  {"landlordSurname", "Bianchini Della Rovere"},
                  {"tenantSurname", "Esposito Di Giacomo Santarelli"},
                  {"signingDate", "01/12/2023"}}
        << "Appartamento di pregio al terzo piano con terrazzo panoramic  ID: TQR24T000123000AB  Loc. "
           "Bianchini Della "
           "Ro  Con. Esposito Di Giacom  Stipula: 01/12/2023";
    QTest::newRow("an empty record keeps every column")
        << Values{}
        << QString(60, u' ') + "  ID: " + QString(17, u' ') + "  Loc. " + QString(18, u' ') + "  Con. " +
               QString(18, u' ') + "  Stipula: ";
    // Trimming comes before padding: "  Box  " becomes 3 characters plus 57 blanks. The date is
    // the last column, so nothing has to line up after it.
    QTest::newRow("the signing date is not padded, the fields are trimmed")
        << Values{{"description", "  Box  "}, {"signingDate", " 2024 "}}
        << "Box" + QString(57, u' ') + "  ID: " + QString(17, u' ') + "  Loc. " + QString(18, u' ') +
               "  Con. " + QString(18, u' ') + "  Stipula: 2024";
}

void TestRegistrySearch::propertyLine() {
    QFETCH(Values, values);
    QFETCH(QString, line);
    // propertyLine() of RegistrySearch returns a function, which is then called with the record.
    const QString built = RegistrySearch::propertyLine()(Fixture::record(PropertyRecord::kLayout, values));
    QCOMPARE(built, line);
    QCOMPARE(built.indexOf(u"  ID: "), 60);
    // Column widths and captions added up: 60 + 6 + 17 + 7 + 18 + 7 + 18 = 133. The caption must
    // start there in every row, whatever the lengths of the fields.
    QCOMPARE(built.indexOf(u"  Stipula: "), 60 + 6 + 17 + 7 + 18 + 7 + 18);
}

void TestRegistrySearch::personLines_data() {
    QTest::addColumn<bool>("landlord");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("line");

    // Surname and given name share one column of 30, here 11 characters and 19 blanks. The tax
    // code takes 16, the contact 15 (9 + 6), and the last column is left unpadded.
    QTest::newRow("landlord") << true
                              << Values{{"surname", "Rossi"},
                                        {"givenName", "Mario"},
                                        {"taxCode", "RSSMRA60A01D548X"},
                                        {"preferredContact", "Cellulare"},
                                        {"propertiesOwned", "Villa al mare, box"}}
                              << "Rossi Mario" + QString(19, u' ') +
                                     "  C.F. RSSMRA60A01D548X  Tel. Cellulare" + QString(6, u' ') +
                                     "  Villa al mare, box";
    // The name is cut after it has been joined: "Bianchini Della Rovere" takes 22 characters and "
    // Maria V" the remaining 8. The contact is cut to the 15 characters of "Ufficio di via ",
    // whose final blank precedes the two that separate the columns.
    QTest::newRow("landlord, long name cut at 30")
        << true
        << Values{{"surname", "Bianchini Della Rovere"},
                  {"givenName", "Maria Vittoria"},
                  {"preferredContact", "Ufficio di via Roma"}}
        << "Bianchini Della Rovere Maria V  C.F. " + QString(16, u' ') + "  Tel. Ufficio di via   ";
    // The blank after the surname counts towards the column, so 8 + 22 makes 30 even without a
    // given name. For a tenant the last column comes from leasedProperty.
    QTest::newRow("tenant without given name")
        << false
        << Values{{"surname", "Bianchi"},
                  {"taxCode", "BNCGLI85C41H501Z"},
                  {"leasedProperty", "Trilocale via Garibaldi"}}
        << "Bianchi " + QString(22, u' ') + "  C.F. BNCGLI85C41H501Z  Tel. " + QString(15, u' ') +
               "  Trilocale via Garibaldi";
}

void TestRegistrySearch::personLines() {
    QFETCH(bool, landlord);
    QFETCH(Values, values);
    QFETCH(QString, line);
    // The names in `values` are looked up in the layout chosen here, so a row must use landlord or
    // tenant field names to match its flag.
    if (landlord)
        QCOMPARE(RegistrySearch::landlordLine()(Fixture::record(LandlordRecord::kLayout, values)), line);
    else
        QCOMPARE(RegistrySearch::tenantLine()(Fixture::record(TenantRecord::kLayout, values)), line);
}

// Criteria are typed into the ten edits of the property search, in its order.
void TestRegistrySearch::criteria_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<qint64>>("listed");

    // 1 Rossi / Bianchi, 2 ROSSI / Verdi, 3 Rossini / Bianchi (Città), 4 Neri / CITTÀ
    auto t = [](int index, const QString &text) {
        // Ten empty texts, one for each criterion, with a single one filled in. In the rows below,
        // index 0 is the description, 4 the landlord's surname and 6 the tenant's.
        QStringList typed(10);
        typed[index] = text;
        return typed;
    };
    QTest::newRow("nothing filled lists everything") << QStringList(10) << QList<qint64>{1, 2, 3, 4};
    QTest::newRow("blanks only take no part") << t(4, "   ") << QList<qint64>{1, 2, 3, 4};
    QTest::newRow("capitals find any case of A-Z") << t(4, "ROSSI") << QList<qint64>{1, 2, 3};
    // The criterion may occur anywhere in the field, which is why "Rossini" in record 3 is found
    // too.
    QTest::newRow("lower case finds capitals") << t(4, "rossi") << QList<qint64>{1, 2, 3};
    // "Città" matches because the C is folded and the à is identical. "CITTÀ" in record 4 does
    // not, since À and à count as different letters.
    QTest::newRow("accented letters are not folded") << t(0, "città") << QList<qint64>{3};
    QTest::newRow("an accented capital is not folded either") << t(0, "CITTÀ") << QList<qint64>{4};
    // The typed blank counts. Even a surname that is exactly "Rossi" does not match, so the unused
    // rest of a field must not supply that blank.
    QTest::newRow("the criterion is not trimmed") << t(4, "rossi ") << QList<qint64>{};
    QTest::newRow("a leading blank must be in the field") << t(0, " al") << QList<qint64>{1, 2};
    // "ross" alone finds records 1, 2 and 3. Record 2 then drops out because its tenant is Verdi.
    QStringList both = t(4, "ross");
    both[6] = "bianchi";
    QTest::newRow("two criteria: both must hold") << both << QList<qint64>{1, 3};
    QStringList failed = t(4, "rossi");
    failed[6] = "nessuno";
    QTest::newRow("one failing criterion excludes the record") << failed << QList<qint64>{};
    // The blank tenant criterion is ignored, so the result is the same as for "rossi" alone.
    QStringList withBlank = t(4, "rossi");
    withBlank[6] = "  ";
    QTest::newRow("a blank criterion never stands in for a failed one")
        << withBlank << QList<qint64>{1, 2, 3};
}

void TestRegistrySearch::criteria() {
    QFETCH(QStringList, typed);
    QFETCH(QList<qint64>, listed);

    QTemporaryDir dir;
    const QString path = dir.filePath("Immobili.pro");
    QVERIFY(Fixture::store(
        path,
        {Fixture::property(
             {{"description", "Villa al mare"}, {"landlordSurname", "Rossi"}, {"tenantSurname", "Bianchi"}}),
         Fixture::property(
             {{"description", "Casa al lago"}, {"landlordSurname", "ROSSI"}, {"tenantSurname", "Verdi"}}),
         Fixture::property({{"description", "Attico in Città"},
                            {"landlordSurname", "Rossini"},
                            {"tenantSurname", "Bianchi"}}),
         Fixture::property(
             {{"description", "BOX IN CITTÀ"}, {"landlordSurname", "Neri"}, {"tenantSurname", "Gialli"}})}));
    // Texts and fields are paired by index, so `typed` must keep the order of kPropertyCriteria.
    const ArchiveSearch::Matcher matcher(PropertyRecord::kLayout,
                                         ArchiveSearch::fields(RegistrySearch::kPropertyCriteria), typed);
    const ArchiveSearch::Result result =
        ArchiveSearch::run(path, PropertyRecord::kLayout, matcher, RegistrySearch::propertyLine());
    QVERIFY(result.ok);
    QList<qint64> positions;
    for (const ListEntry &e : result.entries)
        positions.append(e.position);
    // The comparison includes the order, so the entries must come back in archive order.
    QCOMPARE(positions, listed);
}

void TestRegistrySearch::runKeepsPositions() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Locatori.pro");
    RecordBuffer a(LandlordRecord::kLayout), b(LandlordRecord::kLayout);
    a.setField("surname", QStringLiteral("Rossi"));
    b.setField("surname", QStringLiteral("Verdi"));
    // The same buffer is stored twice, at positions 1 and 3, so two entries have equal lines and
    // only the position tells them apart.
    QVERIFY(Fixture::store(path, {a, b, a}));
    // With no fields and no typed texts there is nothing to fail, so this matcher accepts every
    // record.
    const ArchiveSearch::Matcher all(LandlordRecord::kLayout, {}, {});
    const ArchiveSearch::Result result =
        ArchiveSearch::run(path, LandlordRecord::kLayout, all, RegistrySearch::landlordLine());
    QVERIFY(result.ok);
    QCOMPARE(result.entries.size(), 3);
    QCOMPARE(result.entries[0].line, result.entries[2].line);
    QCOMPARE(result.entries[0].position, 1);
    QCOMPARE(result.entries[1].position, 2);
    QCOMPARE(result.entries[2].position, 3);
}

// A missing archive counts as an empty one: the search succeeds, lists nothing and leaves a file
// of 0 bytes behind.
void TestRegistrySearch::missingArchiveIsCreatedEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Conduttori.pro");
    const ArchiveSearch::Result result =
        ArchiveSearch::run(path, TenantRecord::kLayout, ArchiveSearch::Matcher(TenantRecord::kLayout, {}, {}),
                           RegistrySearch::tenantLine());
    QVERIFY(result.ok);
    QVERIFY(result.entries.isEmpty());
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile(path).size(), 0);
}

void TestRegistrySearch::unreadableArchive() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Immobili.pro");
    // A folder of that name cannot be opened as a file, which makes the read fail without
    // depending on permissions. Unlike a missing archive, this has to be reported through `ok`.
    QVERIFY(QDir().mkpath(path)); // a folder where the archive should be
    const ArchiveSearch::Result result = ArchiveSearch::run(
        path, PropertyRecord::kLayout, ArchiveSearch::Matcher(PropertyRecord::kLayout, {}, {}),
        RegistrySearch::propertyLine());
    QVERIFY(!result.ok);
}

// No widget is created here, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestRegistrySearch)
#include "tst_registrysearch.moc"

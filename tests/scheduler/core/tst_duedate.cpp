/*
 * Each test starts from one complete card, changes a control or two and compares what the core
 * functions give back. card() makes that document, record() turns it into the bytes the rules
 * read, and due() does both for a given date and notice. Tests that need an archive make their own
 * in a temporary folder, so nothing is shared and their order is free. A function ending in _data
 * fills the table for the test of the same name, which then runs once per row.
 */
#include "common/archivefile.h"
#include "common/safefile.h"
#include "scheduler/core/duedate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The due-date record and the scheduler's rules without a window.
class TestDueDate : public QObject {
    Q_OBJECT
private slots:
    void roundTripAtTheOffsets();
    void saveChecks_data();
    void saveChecks();
    void amount_data();
    void amount();
    void imminence_data();
    void imminence();
    void imminentCountOverAnArchive();
    void listLineAndStatus();
    void monthExportOrdersByDateAndTime();
    void wholeArchiveFileHas19ColumnsAndEscapes();
};

namespace {

// The joined labels lblData and lblOra are set by hand beside their parts, as nothing here derives
// one from the other. A test that changes the day, month or hour and then reads the date or time
// must set the label too.
Document card() {
    Document d{&DueDate::archive(), {}};
    d.set(QStringLiteral("txtGiorno"), QStringLiteral("10"));
    d.set(QStringLiteral("txtMese"), QStringLiteral("Marzo"));
    d.set(QStringLiteral("lblAnno"), QStringLiteral("2026"));
    d.set(QStringLiteral("lblData"), QStringLiteral("10/03/2026"));
    d.set(QStringLiteral("txtOreApp"), QStringLiteral("09"));
    d.set(QStringLiteral("txtMinutiApp"), QStringLiteral("30"));
    d.set(QStringLiteral("lblOra"), QStringLiteral("09:30"));
    d.set(QStringLiteral("txtAvviso"), QStringLiteral("5"));
    d.set(QStringLiteral("txtConducente"), QStringLiteral("Rossi Mario"));
    d.set(QStringLiteral("txtVeicolo"), QStringLiteral("Appartamento via Roma"));
    d.set(QStringLiteral("txtManutenzione"), QStringLiteral("Bianchi Anna"));
    d.set(QStringLiteral("txtDettagli"), QStringLiteral("Affitto marzo"));
    d.set(QStringLiteral("txtCosto"), QStringLiteral("650,00"));
    d.set(QStringLiteral("chkDaConfermare"), QStringLiteral("No"));
    d.set(QStringLiteral("chkEffettuata"), QStringLiteral("Sì"));
    return d;
}

// Builds the record in memory, so a rule can be tried with no file: the buffer is made on the
// due-date layout and its bytes are then replaced whole.
RecordBuffer record(const Document &d) {
    RecordBuffer r(DueDate::kLayout);
    r.bytes() = DocumentArchive::toRecord(d);
    return r;
}

// Changes only the joined date and the notice. The day and month controls stay at 10 Marzo, so a
// result that follows `date` shows that the rule reads lblData and not those two.
RecordBuffer due(const QString &date, const QString &notice) {
    Document d = card();
    d.set(QStringLiteral("lblData"), date);
    d.set(QStringLiteral("txtAvviso"), notice);
    return record(d);
}

} // namespace

// Checks the stored bytes themselves before loading them back, since a writer and a reader that
// shared a wrong offset would still agree with each other.
void TestDueDate::roundTripAtTheOffsets() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2026.sca"));
    Document d = card();
    // The blanks around the note are there to be lost: the copy loaded below has "nota".
    d.set(QStringLiteral("txtNote"), QStringLiteral("  nota  "));
    // Position 0 adds a record and the answer is the position it got. Positions count from 1, so
    // the first record of a new file is 1.
    QCOMPARE(DocumentArchive::store(d, path, 0), std::optional<qint64>(1));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // One record and nothing else: the last field checked below starts at 1345 and takes 3 bytes,
    // ending at 1348.
    QCOMPARE(bytes.size(), 1348);
    const auto at = [&bytes](int offset, int length) { return bytes.mid(offset, length); };
    // Text is stored as a length byte and then its characters: 0x0a is 10, the length of the date,
    // so the field fills 11 bytes. The literal is in two pieces because a hex escape takes in all
    // the hex digits after it, and the date's own digits would become part of it.
    QCOMPARE(at(19, 11), QByteArray("\x0a"
                                    "10/03/2026"));
    QCOMPARE(at(42, 2), QByteArray("\x01"
                                   "5"));
    QCOMPARE(at(1024, 7), QByteArray("\x06"
                                     "650,00"));
    QCOMPARE(at(1342, 3), QByteArray("\x02"
                                     "No"));
    // The ì is the single byte 0xec. In UTF-8 it would take two, and the length byte would no
    // longer be 2.
    QCOMPARE(at(1345, 3), QByteArray("\x02"
                                     "S\xec"));

    const std::optional<Document> back = DocumentArchive::load(DueDate::archive(), path, 1);
    QVERIFY(back);
    // The expected document is brought to the trimmed form, so that the loop can compare every
    // field alike, the ones never set included.
    d.set(QStringLiteral("txtNote"), QStringLiteral("nota"));
    for (const ArchiveField &f : DueDate::kFields) {
        const QString control = QString::fromLatin1(f.control);
        QCOMPARE(back->value(control), d.value(control));
    }
    // Written again at its position it stays one record, byte for byte.
    QCOMPARE(DocumentArchive::store(*back, path, 1), std::optional<qint64>(1));
    // Storing at position 1 replaced the record; had it been added, the count would be 2.
    QCOMPARE(DocumentArchive::count(DueDate::archive(), path), std::optional<qint64>(1));
    // The first readAll left the file at its end, so without going back the second would return
    // nothing.
    file.seek(0);
    QCOMPARE(file.readAll(), bytes);
}

// Each row puts `value` into `control` on a card that can be saved, and names the control the
// failure must point to, its exact message and its plain flag. The values of a row must follow the
// order and types of the columns.
void TestDueDate::saveChecks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("plain");
    // The shared beginning of the messages for a control left empty or given one digit instead of
    // two.
    const QString must = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    QTest::newRow("day empty") << "txtGiorno"
                               << ""
                               << "txtGiorno" << must + "il giorno della scadenza." << false;
    QTest::newRow("day one digit") << "txtGiorno"
                                   << "5"
                                   << "txtGiorno" << must + "il giorno della scadenza usando due cifre."
                                   << false;
    // A single blank counts as empty: it gets this message and not the one for a month missing
    // from the list.
    QTest::newRow("month empty") << "txtMese"
                                 << " "
                                 << "txtMese" << must + "il mese della scadenza." << false;
    QTest::newRow("hour empty") << "txtOreApp"
                                << ""
                                << "txtOreApp" << must + "l'ora dell'appuntamento." << false;
    QTest::newRow("minute empty") << "txtMinutiApp"
                                  << ""
                                  << "txtMinutiApp" << must + "i minuti dell'ora dell'appuntamento." << false;
    QTest::newRow("hour one digit") << "txtOreApp"
                                    << "9"
                                    << "txtOreApp" << must + "l'ora dell'appuntamento usando due cifre."
                                    << false;
    QTest::newRow("minute one digit")
        << "txtMinutiApp"
        << "5"
        << "txtMinutiApp" << must + "i minuti dell'ora dell'appuntamento usando due cifre." << false;
    QTest::newRow("notice") << "txtAvviso"
                            << ""
                            << "txtAvviso" << must + "i giorni di preavviso." << false;
    QTest::newRow("tenant") << "txtConducente"
                            << "  "
                            << "txtConducente" << must + "il nome del Conduttore." << false;
    QTest::newRow("property") << "txtVeicolo"
                              << ""
                              << "txtVeicolo" << must + "l'immobile a cui il pagamento si riferisce."
                              << false;
    QTest::newRow("landlord") << "txtManutenzione"
                              << ""
                              << "txtManutenzione" << must + "il nome del Locatore." << false;
    QTest::newRow("reason") << "txtDettagli"
                            << ""
                            << "txtDettagli" << must + "la causale della scadenza." << false;
    // A month that is filled in but not a month's name has its own message, without the shared
    // beginning.
    QTest::newRow("month not in the list")
        << "txtMese"
        << "Marz"
        << "txtMese"
        << "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è "
           "necessario indicare una data valida."
        << false;
    // The one row whose focus is not the control changed: the month becomes Aprile, but the
    // failure points to the day, as April has no 31st. It is also the only row with plain true.
    QTest::newRow("31 April")
        << "txtMese"
        << "Aprile"
        << "txtGiorno"
        << "Attenzione: la data 31/04/2026 non esiste.\n\r\n\rPer poter salvare la scheda "
           "è necessario indicare una data valida."
        << true;
}

void TestDueDate::saveChecks() {
    QFETCH(QString, control);
    QFETCH(QString, value);
    Document d = card();
    // Day 31 exists in the card's Marzo and not in Aprile, so the same base can be saved as it is
    // and fails in the "31 April" row.
    d.set(QStringLiteral("txtGiorno"), QStringLiteral("31"));
    // An empty result means the card can be saved. Checked before the change, it ties the failure
    // below to the one control the row alters.
    QVERIFY(!DueDate::checkSave(d, QStringLiteral("2026")));
    d.set(control, value);
    const std::optional<DueDate::SaveFailure> failure = DueDate::checkSave(d, QStringLiteral("2026"));
    QVERIFY(failure);
    QTEST(failure->control, "focus");
    QTEST(failure->message, "message");
    QTEST(failure->plain, "plain");
}

// Amounts come out with a decimal comma, at least two decimals and at most four.
void TestDueDate::amount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << ""
                           << "0,00";
    QTest::newRow("whole") << "7"
                           << "7,00";
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    // The fifth decimal is exactly a half and goes up: 12,34565 gives 12,3457. A binary
    // floating-point number cannot hold 12.34565 exactly, so rounding through one could fall on
    // either side.
    QTest::newRow("exact half up at four") << "12,34565"
                                           << "12,3457";
    QTest::newRow("four decimals kept") << "0,125"
                                        << "0,125";
    // Zeros go only down to the second decimal: 3,10000 gives 3,10 and not 3,1.
    QTest::newRow("trailing zeros dropped") << "3,10000"
                                            << "3,10";
    QTest::newRow("comma alone") << ","
                                 << "0,00";
    QTest::newRow("leading comma") << ",5"
                                   << "0,50";
    // Text that cannot be read as a number becomes zero; the function reports no error.
    QTest::newRow("not a number") << "1,2,3"
                                  << "0,00";
}

void TestDueDate::amount() {
    QFETCH(QString, typed);
    QTEST(DueDate::normaliseAmount(typed), "stored");
}

// A record is imminent from its date less the notice up to the date itself, both included. For
// 10/03/2026 with 5 days that is 5 to 10 March, and the first four rows stand on either side of
// the two ends.
void TestDueDate::imminence_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("expected"); // 1 imminent, 0 not, -1 unreadable
    QTest::newRow("4th: not yet") << "10/03/2026"
                                  << "5" << QDate(2026, 3, 4) << 0;
    QTest::newRow("5th: notice begins") << "10/03/2026"
                                        << "5" << QDate(2026, 3, 5) << 1;
    QTest::newRow("10th: due day") << "10/03/2026"
                                   << "5" << QDate(2026, 3, 10) << 1;
    QTest::newRow("11th: passed") << "10/03/2026"
                                  << "5" << QDate(2026, 3, 11) << 0;
    QTest::newRow("no notice: due day") << "10/03/2026"
                                        << "0" << QDate(2026, 3, 10) << 1;
    QTest::newRow("no notice: day before") << "10/03/2026"
                                           << "0" << QDate(2026, 3, 9) << 0;
    // Ten days before 3 January 2027 is 24 December 2026, so 28 December is within the notice
    // although the year differs.
    QTest::newRow("notice across the year") << "03/01/2027"
                                            << "10" << QDate(2026, 12, 28) << 1;
    // April has 30 days, so the date cannot be read, and the answer is neither yes nor no.
    QTest::newRow("unreadable date") << "31/04/2026"
                                     << "5" << QDate(2026, 4, 28) << -1;
    QTest::newRow("unreadable notice") << "10/03/2026"
                                       << "x" << QDate(2026, 3, 10) << -1;
}

void TestDueDate::imminence() {
    QFETCH(QString, date);
    QFETCH(QString, notice);
    QFETCH(QDate, today);
    QFETCH(int, expected);
    // The day is passed in, so the result does not depend on the clock of the machine.
    const std::optional<bool> imminent = DueDate::isImminent(due(date, notice), today);
    // Folds the three answers into one number: an empty optional is -1, false 0 and true 1.
    QCOMPARE(imminent ? int(*imminent) : -1, expected);
}

// The opening's count: imminent records counted, those that cannot be judged skipped and
// counted apart, a missing archive created empty.
void TestDueDate::imminentCountOverAnArchive() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2026.sca"));
    const QDate today(2026, 3, 8);
    // On 8 March the first is within its notice (from the 5th) and the second is not (from the
    // 9th). The third has no real date, the fourth is due that very day and the fifth has no
    // readable notice. That makes two imminent, two unreadable and one in neither count.
    const QList<std::pair<QString, QString>> stored{{QStringLiteral("10/03/2026"), QStringLiteral("5")},
                                                    {QStringLiteral("10/03/2026"), QStringLiteral("1")},
                                                    {QStringLiteral("31/04/2026"), QStringLiteral("5")},
                                                    {QStringLiteral("08/03/2026"), QStringLiteral("0")},
                                                    {QStringLiteral("10/03/2026"), QStringLiteral("x")}};
    for (const auto &[date, notice] : stored)
        QVERIFY(Archive::store(path, due(date, notice).bytes(), 0));
    const DueDate::ImminentCount found = DueDate::countImminent(path, today);
    QVERIFY(found.ok);
    QCOMPARE(found.imminent, 2);
    QCOMPARE(found.unreadable, 2);

    const QString missing = dir.filePath(QStringLiteral("2027.sca"));
    const DueDate::ImminentCount none = DueDate::countImminent(missing, today);
    QVERIFY(none.ok);
    QCOMPARE(none.imminent + none.unreadable, 0);
    QVERIFY(QFile::exists(missing));
}

// The names are longer than usual to show where the line cuts: 40 letters of txtConducente come
// out as 28, while the 50 of txtManutenzione stay whole.
void TestDueDate::listLineAndStatus() {
    Document d = card();
    d.set(QStringLiteral("txtManutenzione"), QString(50, u'L'));
    d.set(QStringLiteral("txtConducente"), QString(40, u'C'));
    const RecordBuffer r = record(d);
    const QString line = DueDate::listLine(r);
    QCOMPARE(line, QStringLiteral("Affitto marzo                   Appartamento via Roma           Data: "
                                  "10/03/2026  Ora: 09:30  Con. ") +
                       QString(28, u'C') + QStringLiteral("  Loc. ") + QString(50, u'L'));
    // The paid record is in the paid list only, whatever its to-confirm flag says.
    QVERIFY(DueDate::hasStatus(r, DueDate::Status::Paid));
    QVERIFY(!DueDate::hasStatus(r, DueDate::Status::ToPay));
    QVERIFY(!DueDate::hasStatus(r, DueDate::Status::ToConfirm));
    // Month, day, hour and minute, two digits each: 10/03 at 09:30 gives 03100930. Compared as
    // text, such keys sort by time within one year; the year itself is not in them.
    QCOMPARE(DueDate::sortKey(r), QStringLiteral("03100930"));
}

void TestDueDate::monthExportOrdersByDateAndTime() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2026.sca"));
    // Adds a card as a save would: checkSave accepts it and hands back the joined date, which goes
    // into lblData before storing. The minutes stay at the card's 30, so the time label ends in
    // ":30".
    const auto add = [&path](const QString &day, const QString &month, const QString &hour) {
        Document d = card();
        d.set(QStringLiteral("txtGiorno"), day);
        d.set(QStringLiteral("txtMese"), month);
        d.set(QStringLiteral("txtOreApp"), hour);
        d.set(QStringLiteral("lblOra"), hour + QStringLiteral(":30"));
        QString date;
        QVERIFY(!DueDate::checkSave(d, QStringLiteral("2026"), &date));
        d.set(QStringLiteral("lblData"), date);
        QVERIFY(DocumentArchive::store(d, path, 0));
    };
    // Stored out of order, with a February card in between, so that both the sorting and the
    // choice of the month have something to do.
    add(QStringLiteral("31"), QStringLiteral("Gennaio"), QStringLiteral("08"));
    add(QStringLiteral("05"), QStringLiteral("Febbraio"), QStringLiteral("08"));
    add(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("17"));
    add(QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("09"));

    ExportTable::Rows rows(DueDate::kLayout, DueDate::exportColumns(true));
    // No card is due on the 20th: only the month and year of the picked day should count.
    const QDate picked(2026, 1, 20);
    QVERIFY(rows.read(
        path, [&picked](const RecordBuffer &r) { return DueDate::dueInMonthOf(r, picked); },
        &DueDate::sortKey));
    QCOMPARE(rows.rowCount(), 3);
    QCOMPARE(rows.cell(0, 0), QStringLiteral("01/01/2026"));
    QCOMPARE(rows.cell(0, 1), QStringLiteral("09:30"));
    QCOMPARE(rows.cell(1, 1), QStringLiteral("17:30"));
    QCOMPARE(rows.cell(2, 0), QStringLiteral("31/01/2026"));
    // With `true` there is a twentieth column, index 19, which holds the sort key.
    QCOMPARE(rows.cell(2, 19), QStringLiteral("01310830"));
    // The running number moves with its row.
    QCOMPARE(rows.runningNumber(0), 3);
    // Numbers follow the stored order among the rows kept: 31 January is 1, the 17:30 card 2 and
    // the 09:30 card 3. The February card takes none.
    QCOMPARE(rows.runningNumber(2), 1);

    ExportTable::Rows day(DueDate::kLayout, DueDate::exportColumns(true));
    QVERIFY(day.read(
        path, [](const RecordBuffer &r) { return DueDate::dueOn(r, QDate(2026, 2, 5)); }, &DueDate::sortKey));
    QCOMPARE(day.rowCount(), 1);
}

// Reads without a filter or a sort key, so the one stored record must come through, and writes it
// out as the export does.
void TestDueDate::wholeArchiveFileHas19ColumnsAndEscapes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2026.sca"));
    Document d = card();
    d.set(QStringLiteral("txtDettagli"), QStringLiteral("Affitto & spese"));
    QVERIFY(DocumentArchive::store(d, path, 0));
    ExportTable::Rows rows(DueDate::kLayout, DueDate::exportColumns(false));
    QVERIFY(rows.read(path));
    const QString out = dir.filePath(QStringLiteral("Scadenzario_Pagamenti.xls"));
    SafeFileWriter file(out);
    QVERIFY(file.open());
    // The columns given here must be the same set the rows were made with, as each heading stands
    // over the cell of its index.
    QVERIFY(ExportTable::write(file, QStringLiteral("Scadenzario pagamenti"), DueDate::exportColumns(false),
                               rows));
    // The result is opened by its final name only after the commit.
    QVERIFY(file.commit());
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The ampersand must be written as an entity, because the .xls file holds markup.
    QVERIFY(bytes.contains("Affitto &amp; spese"));
    QVERIFY(!bytes.contains("Codice univoco"));
    QVERIFY(bytes.contains("Scadenzario pagamenti"));
    // One column fewer than the set made with `true`, whose index 19 the month test reads.
    QCOMPARE(rows.columnCount(), 19);
}

// Runs with a core application and no GUI, so no screen is needed.
QTEST_GUILESS_MAIN(TestDueDate)
#include "tst_duedate.moc"

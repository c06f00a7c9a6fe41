/*
 * Documents are stored in real yearly files inside a temporary folder, then the raw bytes, the
 * loaded values and the proposed numbers are compared with fixed expectations. A document goes out
 * as a record of fixed size in which each field has a length byte and a set width, and loading
 * must give the same values back. Positions tie the calls together: storing at 0 appends and
 * returns a position counted from 1, which a later save or load uses. The next number comes from a
 * start in the ini file and the count of records, so each test has to begin with an empty folder.
 */
#include "common/inifile.h"
#include "common/messages.h"
#include "common/programfolder.h"
#include "common/text.h"
#include "receipts_notices/core/document.h"
#include "receipts_notices/core/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The yearly receipt and notice archives: layouts, store and load, checks, numbering
// and browsing.
class TestDocumentArchive : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every row of a table. Without it the numbering rows
    // would count records, and read settings, left by the row before.
    void init();
    void roundTripAtTheOffsets_data();
    void roundTripAtTheOffsets();
    void aNewDocumentSavedTwiceIsOneRecord();
    void checksComeInOrder_data();
    void checksComeInOrder();
    void flagOnLoadIsKeptAsStored();
    void archivePathIsFolderYearAndExtension();
    void numbering_data();
    void numbering();
    void numberingFailsOnAnUnreadableStart();

private:
    // One folder serves the whole run and is deleted with the test object.
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }
};

namespace {

// A document with a distinct text in every field.
Document filled(const YearArchive &kind) {
    // The document is given the address of the archive description, so the description must
    // outlive it. The callers pass objects that last for the whole run.
    Document d{&kind, {}};
    // Each field first gets its own index as text (v0, v1, v2), so two fields swapped in the
    // layout would show up when the values are compared. The lines below replace those that need a
    // valid or known value.
    for (size_t i = 0; i < kind.fields.size(); ++i)
        d.set(QString::fromLatin1(kind.fields[i].control), QStringLiteral("v%1").arg(i));
    d.set(kind.numberControl, QStringLiteral("17"));
    d.set(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
    d.set(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
    d.set(QStringLiteral("txtCognomeCon01"), QStringLiteral("Bianchi"));
    d.set(QStringLiteral("txtImporto01"), QStringLiteral("650,00"));
    d.set(QStringLiteral("txtCausale01"), QStringLiteral("Rata canone di locazione mensile"));
    d.set(QStringLiteral("txtImmobile"), QStringLiteral("Appartamento in Città"));
    // The filler does not fit here: a "v" with a two-digit index has three characters, and a text
    // that is cut would not survive the round trip.
    d.set(QStringLiteral("txtCents"), QStringLiteral("75")); // two characters wide
    d.set(kPaidControl, kPaidYes);
    if (hasDueDate(kind))
        d.set(QStringLiteral("txtScadeRata"), QStringLiteral("10/03/2026"));
    return d;
}

// The receipt archive with the year flag in its numbering, as the invoices have it.
const YearArchive &flaggedArchive() {
    // A static copy, built on the first call, so its address stays valid for the table rows and
    // documents that point to it.
    static const YearArchive archive = [] {
        YearArchive a = receiptArchive();
        a.numbering.section = QStringLiteral("Numerazione Fatture");
        a.numbering.yearFlagKey = QStringLiteral("Indicazione Anno Solare");
        return a;
    }();
    return archive;
}

// A stored field: its length byte, then its text.
QByteArray fieldBytes(const QByteArray &text) {
    return char(text.size()) + text;
}

} // namespace

void TestDocumentArchive::init() {
    QVERIFY(m_dir.isValid());
    // Only plain files are removed. The folder made by the last test stays, which disturbs nothing
    // because no test runs after it.
    for (const QString &f : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(file(f));
}

void TestDocumentArchive::roundTripAtTheOffsets_data() {
    QTest::addColumn<const YearArchive *>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("control");
    // The offset is that of the field's length byte; the text starts one byte later.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    const YearArchive *r = &receiptArchive(), *n = &noticeArchive();
    QTest::newRow("receipt number") << r << 2314 << "txtNumRic" << 0 << QByteArray("17");
    QTest::newRow("receipt data") << r << 2314 << "txtData" << 31 << QByteArray("05/03/2026");
    QTest::newRow("receipt landlord") << r << 2314 << "txtCognomeLoc01" << 187 << QByteArray("Rossi");
    QTest::newRow("receipt importo01") << r << 2314 << "txtImporto01" << 968 << QByteArray("650,00");
    // Text is stored with one byte for each character, so the accented letter is the single byte
    // E0. In UTF-8 it would take two and the stored length would be wrong.
    QTest::newRow("receipt property")
        << r << 2314 << "txtImmobile" << 345 << QByteArray("Appartamento in Citt\xe0");
    // The flag closes the record: a length byte at 2311 and two characters bring it to 2314 bytes.
    QTest::newRow("receipt saldata") << r << 2314 << "chkSaldata" << 2311 << QByteArray("S\xec");
    // The due date exists only in notices and takes 31 bytes. The fields after it move by as much:
    // the landlord goes from 187 to 218, the first amount from 968 to 999, and the record grows
    // from 2314 to 2345.
    QTest::newRow("notice scadeRata") << n << 2345 << "txtScadeRata" << 187 << QByteArray("10/03/2026");
    QTest::newRow("notice landlord") << n << 2345 << "txtCognomeLoc01" << 218 << QByteArray("Rossi");
    QTest::newRow("notice importo01") << n << 2345 << "txtImporto01" << 999 << QByteArray("650,00");
    QTest::newRow("notice saldata") << n << 2345 << "chkSaldata" << 2342 << QByteArray("S\xec");
}

void TestDocumentArchive::roundTripAtTheOffsets() {
    QFETCH(const YearArchive *, kind);
    QFETCH(int, size);
    QFETCH(QString, control);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    const YearArchive &k = *kind;
    const Document d = filled(k);
    const QString path = file(QStringLiteral("2026") + k.extension);

    // Position 0 asks for a new record. The file was empty, so the new one is number 1.
    QCOMPARE(DocumentArchive::store(d, path, 0), std::optional<qint64>(1));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.size(), size);
    QCOMPARE(bytes.mid(offset, stored.size() + 1), fieldBytes(stored));
    // The rest of the field is zeros.
    const int width = k.widthOf(control.toStdString());
    QCOMPARE(bytes.mid(offset + 1 + stored.size(), width - stored.size()),
             QByteArray(width - stored.size(), '\0'));

    const std::optional<Document> loaded = DocumentArchive::load(k, path, 1);
    QVERIFY(loaded);
    QCOMPARE(loaded->values, d.values);
    // Turning the loaded document into a record again must give the same bytes, so opening and
    // saving without changes leaves the file as it was.
    QCOMPARE(DocumentArchive::toRecord(*loaded), bytes);
}

void TestDocumentArchive::aNewDocumentSavedTwiceIsOneRecord() {
    const QString path = file(QStringLiteral("2026.ric"));
    Document d = filled(receiptArchive());
    const std::optional<qint64> first = DocumentArchive::store(d, path, 0);
    QCOMPARE(first, std::optional<qint64>(1));
    d.set(QStringLiteral("txtNote"), QStringLiteral("  seconda versione  "));
    // The position returned by the first save is passed back, so the record is overwritten.
    // Passing 0 again would append a second copy, which the size check below would show.
    QCOMPARE(DocumentArchive::store(d, path, *first), std::optional<qint64>(1));
    QCOMPARE(QFileInfo(path).size(), 2314);
    // Blanks around a text do not come back after storing and loading, while those inside it do.
    QCOMPARE(DocumentArchive::load(receiptArchive(), path, 1)->value(QStringLiteral("txtNote")),
             QStringLiteral("seconda versione"));
    // A stale position past the end is refused and leaves the file as it was.
    QVERIFY(!DocumentArchive::store(d, path, 3));
    QCOMPARE(QFileInfo(path).size(), 2314);
}

void TestDocumentArchive::checksComeInOrder_data() {
    QTest::addColumn<const YearArchive *>("kind");
    // A name alone is set to empty; "control=value" sets the text after the sign.
    QTest::addColumn<QStringList>("blanked"); // controls emptied, or "control=value"
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message");
    const YearArchive *r = &receiptArchive(), *n = &noticeArchive();
    // The place for the number's control is left open because it differs between receipts and
    // notices.
    const QString all = QStringLiteral("txtCognomeLoc01,txtCognomeCon01,%1,txtData");
    // All four required fields are empty, yet only the landlord is reported. Each following row
    // fills one more field and so shows the next check: tenant, number, date.
    QTest::newRow("landlord first")
        << r << all.arg("txtNumRic").split(u',') << "txtCognomeLoc01"
        << "Attenzione: per salvare la scheda è necessario indicare il cognome del Locatore.";
    QTest::newRow("then tenant")
        << r << QStringList{"txtCognomeCon01", "txtNumRic", "txtData"} << "txtCognomeCon01"
        << "Attenzione: per salvare la scheda è necessario indicare il cognome del Conduttore.";
    QTest::newRow("then receipt number")
        << r << QStringList{"txtNumRic", "txtData"} << "txtNumRic"
        << "Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta.";
    QTest::newRow("then notice number")
        << n << QStringList{"txtNumAvv", "txtData"} << "txtNumAvv"
        << "Attenzione: per salvare la scheda è necessario indicare il numero dell'avviso di pagamento.";
    QTest::newRow("then receipt date")
        << r << QStringList{"txtData"} << "txtData"
        << "Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.";
    // A date made of blanks gets the message for a missing date, not the one for an invalid date.
    QTest::newRow("then notice date")
        << n << QStringList{"txtData=   "} << "txtData"
        << "Attenzione: per salvare la scheda è necessario indicare la data dell'avviso di pagamento.";
    // Shared by the rows below. The line breaks are part of the expected text and are compared
    // character by character.
    const QString invalid =
        QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                       "scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    QTest::newRow("31/02/2024") << r << QStringList{"txtData=31/02/2024"} << "txtData" << invalid;
    // The form is strict: 01/02/24 and 1/02/2024 are real days but are refused, like 31/02/2024,
    // which does not exist.
    QTest::newRow("short year") << n << QStringList{"txtData=01/02/24"} << "txtData" << invalid;
    QTest::newRow("one-digit day") << r << QStringList{"txtData=1/02/2024"} << "txtData" << invalid;
    // 2024 is a leap year, and blanks around the date are allowed. An empty control in the row
    // means that no failure is expected.
    QTest::newRow("29/02/2024 is fine") << r << QStringList{"txtData= 29/02/2024 "} << ""
                                        << "";
}

void TestDocumentArchive::checksComeInOrder() {
    QFETCH(const YearArchive *, kind);
    QFETCH(QStringList, blanked);
    QFETCH(QString, control);
    QFETCH(QString, message);
    Document d = filled(*kind);
    for (const QString &b : blanked) {
        const qsizetype eq = b.indexOf(u'=');
        // Without a "=" the index is -1, and left(-1) returns the whole text, so the entry itself
        // is the control's name.
        d.set(b.left(eq), eq < 0 ? QString() : b.mid(eq + 1));
    }
    const auto failure = DocumentArchive::check(d);
    // Compared before the details, so a failure that is missing or not expected is reported as
    // such and the optional is read only when it has a value.
    QCOMPARE(failure.has_value(), !control.isEmpty());
    if (failure) {
        QCOMPARE(failure->control, control);
        QCOMPARE(failure->message, message);
    }
}

void TestDocumentArchive::flagOnLoadIsKeptAsStored() {
    const QString path = file(QStringLiteral("2025.avv"));
    Document d = filled(noticeArchive());
    // An empty flag must come back empty. Loading it as "No" would put the document on the unpaid
    // list after the next save.
    d.set(kPaidControl, QString());
    QVERIFY(DocumentArchive::store(d, path, 0));
    d.set(kPaidControl, kPaidNo);
    // Saved with position 0 again, so this is a second record and the first keeps its empty flag.
    QVERIFY(DocumentArchive::store(d, path, 0));
    QCOMPARE(DocumentArchive::load(noticeArchive(), path, 1)->value(kPaidControl), QString());
    QCOMPARE(DocumentArchive::load(noticeArchive(), path, 2)->value(kPaidControl), kPaidNo);
    QVERIFY(!DocumentArchive::load(noticeArchive(), path, 3));
    // For storing, 0 means a new record, but there is no record 0 to load. Position 3 fails too,
    // being past the two records stored.
    QVERIFY(!DocumentArchive::load(noticeArchive(), path, 0));
}

void TestDocumentArchive::archivePathIsFolderYearAndExtension() {
    const ProgramFolder folder(m_dir.path());
    // The year comes from a text field, so the blanks around it must not end up in the file name.
    QCOMPARE(DocumentArchive::archivePath(receiptArchive(), folder, QStringLiteral(" 2026 ")),
             folder.file(QStringLiteral("2026.ric")));
    // The year is not checked for sense here: 0000 is used as it stands.
    QCOMPARE(DocumentArchive::archivePath(noticeArchive(), folder, QStringLiteral("0000")),
             folder.file(QStringLiteral("0000.avv")));
}

void TestDocumentArchive::numbering_data() {
    QTest::addColumn<const YearArchive *>("kind");
    QTest::addColumn<QString>("ini"); // Casalvo.ini contents, "-" for no file
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("number");
    const YearArchive *r = &receiptArchive(), *n = &noticeArchive();
    QTest::newRow("no file, empty archive") << r << "-" << 0 << ""
                                            << "1";
    // Without a start the number is the count of records plus one: 12 + 1 = 13.
    QTest::newRow("no key, 12 records") << r << "[Altro]\r\nInizio=50\r\n"
                                        << 12 << ""
                                        << "13";
    // With a start the count is added to it and no further one: 100 + 12 = 112.
    QTest::newRow("Inizio 100, 12 records") << r << "[Numerazione Ricevute]\r\nInizio=100\r\n"
                                            << 12 << "100"
                                            << "112";
    // Each kind reads its own section: the notices start from 7, giving 7 + 2 = 9, and ignore the
    // 100 of the receipts.
    QTest::newRow("notice section")
        << n << "[Numerazione Ricevute]\r\nInizio=100\r\n[Numerazione Avvisi]\r\nInizio=7\r\n"
        << 2 << "7"
        << "9";
    // A start made of blanks counts as not set, so the result is 3 + 1 = 4 and not a failure.
    QTest::newRow("blank value") << r << "[Numerazione Ricevute]\r\nInizio=  \r\n"
                                 << 3 << ""
                                 << "4";
    // Zero is a real start and not a missing one: 0 + 5 = 5, where no start would give 6.
    QTest::newRow("zero start") << n << "[Numerazione Avvisi]\r\nInizio=0\r\n"
                                << 5 << "0"
                                << "5";
    // The year flag puts today's year after the number, only when the archive has one and
    // it says exactly "Sì".
    const YearArchive *f = &flaggedArchive();
    QTest::newRow("year flag Sì") << f
                                  << "[Numerazione Fatture]\r\nInizio=100\r\nIndicazione Anno Solare=Sì\r\n"
                                  << 3 << "100"
                                  << "103/2026";
    QTest::newRow("year flag si") << f << "[Numerazione Fatture]\r\nIndicazione Anno Solare=si\r\n"
                                  << 3 << ""
                                  << "4";
    // The flag is in the ini file, but the receipt archive names no key for it, so no year is
    // added: 1 + 0 = 1.
    QTest::newRow("no year flag in receipts")
        << r << "[Numerazione Ricevute]\r\nInizio=1\r\nIndicazione Anno Solare=Sì\r\n"
        << 0 << "1"
        << "1";
}

void TestDocumentArchive::numbering() {
    QFETCH(const YearArchive *, kind);
    QFETCH(QString, ini);
    QFETCH(int, records);
    QFETCH(QString, setting);
    QFETCH(QString, number);
    const YearArchive &k = *kind;
    const QString iniPath = file(QStringLiteral("Casalvo.ini"));
    if (ini != u"-") {
        QFile f(iniPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written with one byte for each character, so the flag's accented letter is stored as EC.
        f.write(ini.toLatin1());
    }
    const QString path = file(QStringLiteral("2026") + k.extension);
    // Every store appends, so the archive holds exactly the number of records the row names. With
    // none the file does not exist yet.
    for (int i = 0; i < records; ++i)
        QVERIFY(DocumentArchive::store(filled(k), path, 0));
    // Today's date is passed in, which keeps the expected "/2026" right in whatever year the test
    // runs.
    const auto proposal = DocumentArchive::propose(k, iniPath, path, QDate(2026, 3, 5));
    QVERIFY(proposal);
    // The setting may come back with the blanks it has in the file, as in the row with a blank
    // value, so it is trimmed before comparing.
    QCOMPARE(Text::trim(proposal->setting), setting);
    QCOMPARE(proposal->number, number);
    QVERIFY(QFileInfo::exists(path)); // a missing archive is created by the first action
}

void TestDocumentArchive::numberingFailsOnAnUnreadableStart() {
    const QString iniPath = file(QStringLiteral("Casalvo.ini"));
    QVERIFY(writeIniValue(iniPath, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"),
                          QStringLiteral("12a")));
    // A start that is set but not a whole number gives no proposal at all, rather than counting
    // from one and risking a number already in use. The date may be invalid here because receipts
    // add no year.
    QVERIFY(!DocumentArchive::propose(receiptArchive(), iniPath, file(QStringLiteral("2026.ric")), QDate()));
    QVERIFY(writeIniValue(iniPath, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"),
                          QStringLiteral("12,5")));
    QVERIFY(!DocumentArchive::propose(receiptArchive(), iniPath, file(QStringLiteral("2026.ric")), QDate()));
    // An archive that cannot be opened (a folder in its place) fails too.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("2027.ric")));
    // Uses the notices on purpose: the ini file still holds the bad start "12,5" for receipts, but
    // nothing for notices. The folder in the archive's place is thus the only cause left for the
    // failure.
    QVERIFY(!DocumentArchive::propose(noticeArchive(), iniPath, file(QStringLiteral("2027.ric")), QDate()));
}

QTEST_GUILESS_MAIN(TestDocumentArchive)
#include "tst_documentarchive.moc"

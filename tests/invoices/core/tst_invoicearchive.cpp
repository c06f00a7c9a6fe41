/*
 * Tests how yearly invoices are stored, checked and numbered, with archives written as files in a
 * scratch folder. The invoices come from filled(), a complete one that passes the checks, and a
 * test changes just what its case needs. Qt Test runs a slot once for each row of its _data
 * partner and calls init() before each run, so a row starts in an emptied folder.
 * DocumentArchive::store takes position 0 for a new invoice and returns the position it got,
 * counted from 1, which a later store or load then uses.
 */
#include "common/inifile.h"
#include "common/yeararchive.h"
#include "invoices/core/invoicearchive.h"
#include "invoices/core/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The yearly invoice archive: the record at its offsets, the checks before storing and
// the numbering of a new invoice.
class TestInvoiceArchive : public QObject {
    Q_OBJECT
private slots:
    void init();
    void roundTripAtTheOffsets_data();
    void roundTripAtTheOffsets();
    void aNewInvoiceSavedTwiceIsOneRecord();
    void checksComeInOrder_data();
    void checksComeInOrder();
    void numbering_data();
    void numbering();

private:
    // One folder serves the whole run and is deleted with the test object, so file names recur
    // from row to row.
    QTemporaryDir m_dir;
    QString file(const QString &name) const { return m_dir.filePath(name); }
};

namespace {

// An invoice with a distinct text in every field.
Document filled() {
    const YearArchive &a = invoiceArchive();
    Document d{&a, {}};
    // Gives every field of the layout a filler, so those not named below are tested too: memTarga
    // keeps "v27", from its index in a.fields. The cut to the width lets the value come back
    // unchanged.
    for (size_t i = 0; i < a.fields.size(); ++i)
        d.set(QString::fromLatin1(a.fields[i].control), QStringLiteral("v%1").arg(i).left(a.fields[i].width));
    // Client, number and date must be acceptable to check(); "Società" and the paid mark bring in
    // letters outside ASCII.
    d.set(QStringLiteral("txtNumFatt"), QStringLiteral("12/2026"));
    d.set(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
    d.set(QStringLiteral("txtCliente"), QStringLiteral("Società Bianchi"));
    d.set(QStringLiteral("txtQuant01"), QStringLiteral("2"));
    d.set(QStringLiteral("txtDesc01"), QStringLiteral("Canone di locazione"));
    d.set(QStringLiteral("txtPrezzo01"), QStringLiteral("150,00"));
    d.set(QStringLiteral("txtImporto01"), QStringLiteral("270,00"));
    d.set(QStringLiteral("chkEs01"), kPaidNo);
    d.set(QStringLiteral("chkEs30"), kPaidYes);
    d.set(QStringLiteral("txtTotFattura"), QStringLiteral("488,42"));
    d.set(QStringLiteral("chkSaldata"), kPaidYes);
    return d;
}

// A stored field is one length byte followed by its text, so "12/2026" becomes the byte 7 and
// seven characters.
QByteArray fieldBytes(const QByteArray &text) {
    return char(text.size()) + text;
}

} // namespace

// Without this the second row of a test would append to the 2026.fat of the first, and store would
// return 2 where 1 is expected.
void TestInvoiceArchive::init() {
    QVERIFY(m_dir.isValid());
    for (const QString &f : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(file(f));
}

// The offsets are literal numbers, not computed from the layout, so a changed width or field order
// fails here instead of moving both sides together.
void TestInvoiceArchive::roundTripAtTheOffsets_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("numFatt") << "txtNumFatt" << 0 << QByteArray("12/2026");
    QTest::newRow("data") << "txtData" << 31 << QByteArray("05/03/2026");
    // The accented letter takes one byte, E0, so the length byte is 15; in UTF-8 it would take
    // two.
    QTest::newRow("cliente") << "txtCliente" << 385 << QByteArray("Societ\xe0 Bianchi");
    QTest::newRow("leaseEnd") << "memTarga" << 1055 << QByteArray("v27");
    QTest::newRow("quant row 1") << "txtQuant01" << 1086 << QByteArray("2");
    QTest::newRow("desc row 1") << "txtDesc01" << 1926 << QByteArray("Canone di locazione");
    QTest::newRow("prezzo row 1") << "txtPrezzo01" << 3606 << QByteArray("150,00");
    QTest::newRow("importo row 1") << "txtImporto01" << 4146 << QByteArray("270,00");
    QTest::newRow("es row 1") << "chkEs01" << 4476 << QByteArray("No");
    // An exempt mark takes 3 bytes, the length and two characters, so row 30 starts at 4476 + 87 =
    // 4563.
    QTest::newRow("es row 30") << "chkEs30" << 4476 + 3 * 29 << QByteArray("S\xec");
    QTest::newRow("totFattura") << "txtTotFattura" << 4621 << QByteArray("488,42");
    // The last field: 4883 plus 3 bytes reaches 4886, the record size.
    QTest::newRow("saldata") << "chkSaldata" << 4883 << QByteArray("S\xec");
}

void TestInvoiceArchive::roundTripAtTheOffsets() {
    QFETCH(QString, control);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    const YearArchive &a = invoiceArchive();
    const Document d = filled();
    const QString path = file(QStringLiteral("2026.fat"));
    QCOMPARE(DocumentArchive::store(d, path, 0), std::optional<qint64>(1));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // One record and nothing else: with no file header, offsets in the file are offsets in the
    // record.
    QCOMPARE(bytes.size(), 4886);
    QCOMPARE(bytes.mid(offset, stored.size() + 1), fieldBytes(stored));
    // The rest of the field up to its width must be zero bytes. For a text that fills the width
    // both sides are empty and equal.
    const int width = a.widthOf(control.toStdString());
    QCOMPARE(bytes.mid(offset + 1 + stored.size(), width - stored.size()),
             QByteArray(width - stored.size(), '\0'));
    const std::optional<Document> loaded = DocumentArchive::load(a, path, 1);
    QVERIFY(loaded);
    // Compares all fields at once, then rebuilds the record byte for byte, which also covers
    // fields that have no row in the table.
    QCOMPARE(loaded->values, d.values);
    QCOMPARE(DocumentArchive::toRecord(*loaded), bytes);
}

void TestInvoiceArchive::aNewInvoiceSavedTwiceIsOneRecord() {
    const QString path = file(QStringLiteral("2026.fat"));
    Document d = filled();
    const std::optional<qint64> first = DocumentArchive::store(d, path, 0);
    QCOMPARE(first, std::optional<qint64>(1));
    // The changed note shows that the second store wrote the new text over record 1, while the
    // size shows that it appended nothing.
    d.set(QStringLiteral("txtNote"), QStringLiteral("seconda versione"));
    QCOMPARE(DocumentArchive::store(d, path, *first), std::optional<qint64>(1));
    QCOMPARE(QFileInfo(path).size(), 4886);
    QCOMPARE(DocumentArchive::load(invoiceArchive(), path, 1)->value(QStringLiteral("txtNote")),
             QStringLiteral("seconda versione"));
}

// Only the first failure is reported, so the rows empty several controls together to fix the
// order: client, number, date.
void TestInvoiceArchive::checksComeInOrder_data() {
    QTest::addColumn<QStringList>("blanked"); // controls emptied, or "control=value"
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message");
    QTest::newRow("client first, number and date empty too")
        << QStringList{"txtCliente", "txtNumFatt", "txtData"} << "txtCliente" << InvoiceMsg::kMissingClient;
    QTest::newRow("then number") << QStringList{"txtNumFatt", "txtData"} << "txtNumFatt"
                                 << InvoiceMsg::kMissingNumber;
    // A date of blanks counts as missing, not as invalid.
    QTest::newRow("then date") << QStringList{"txtData= "} << "txtData" << InvoiceMsg::kMissingDate;
    QTest::newRow("31/02/2024") << QStringList{"txtData=31/02/2024"} << "txtData" << InvoiceMsg::kInvalidDate;
    // Day and month need two digits each, so a real date written short is still refused.
    QTest::newRow("5/3/2024") << QStringList{"txtData=5/3/2024"} << "txtData" << InvoiceMsg::kInvalidDate;
    QTest::newRow("29/02/2024 is fine") << QStringList{"txtData=29/02/2024"} << ""
                                        << "";
}

void TestInvoiceArchive::checksComeInOrder() {
    QFETCH(QStringList, blanked);
    QFETCH(QString, control);
    QFETCH(QString, message);
    Document d = filled();
    for (const QString &b : blanked) {
        // Without '=' the index is -1, and left(-1) returns the whole string: the control's name,
        // whose value is then emptied.
        const qsizetype eq = b.indexOf(u'=');
        d.set(b.left(eq), eq < 0 ? QString() : b.mid(eq + 1));
    }
    const auto failure = DocumentArchive::check(d);
    // An empty control in the row means that no failure is expected.
    QCOMPARE(failure.has_value(), !control.isEmpty());
    if (failure) {
        QCOMPARE(failure->control, control);
        QCOMPARE(failure->message, message);
    }
}

void TestInvoiceArchive::numbering_data() {
    QTest::addColumn<QString>("ini");  // Casalvo.ini contents, "-" for no file
    QTest::addColumn<QString>("year"); // of the archive
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("number");
    // The number is Inizio plus the records already in the archive, here 100 + 3 = 103; the flag
    // decides whether the year follows.
    const QString flagged =
        QStringLiteral("[Numerazione Fatture]\r\nInizio=100\r\nIndicazione Anno Solare=%1\r\n");
    QTest::newRow("no settings, empty archive") << "-"
                                                << "2025" << 0 << "1";
    QTest::newRow("100, three, Sì") << flagged.arg(QStringLiteral("Sì")) << "2025" << 3 << "103/2025";
    // The year comes from the date passed to propose, 5 January 2025, and not from the archive's
    // name.
    QTest::newRow("in the 2024 archive too")
        << flagged.arg(QStringLiteral("Sì")) << "2024" << 3 << "103/2025";
    // The flag must be "Sì" with its accent; blanks around it are ignored, as the last row shows.
    QTest::newRow("si") << flagged.arg(QStringLiteral("si")) << "2025" << 3 << "103";
    QTest::newRow("No") << flagged.arg(QStringLiteral("No")) << "2025" << 3 << "103";
    QTest::newRow("blanks around Sì") << flagged.arg(QStringLiteral(" Sì ")) << "2025" << 0 << "100/2025";
}

void TestInvoiceArchive::numbering() {
    QFETCH(QString, ini);
    QFETCH(QString, year);
    QFETCH(int, records);
    QFETCH(QString, number);
    const QString iniPath = file(QStringLiteral("Casalvo.ini"));
    if (ini != u"-") {
        QFile f(iniPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written as Latin-1, so the "ì" of the flag is a single byte.
        f.write(ini.toLatin1());
    }
    const QString path = file(year + QStringLiteral(".fat"));
    // Every record carries the number 12/2026, so a proposal of 103 can only come from counting
    // records, not from reading their numbers.
    for (int i = 0; i < records; ++i)
        QVERIFY(DocumentArchive::store(filled(), path, 0));
    const auto proposal = DocumentArchive::propose(invoiceArchive(), iniPath, path, QDate(2025, 1, 5));
    QVERIFY(proposal);
    QCOMPARE(proposal->number, number);
    // In the rows with no records nothing was stored before, so it is propose that must have
    // created the archive.
    QVERIFY(QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(TestInvoiceArchive)
#include "tst_invoicearchive.moc"

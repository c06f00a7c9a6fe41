// The invoice table of the document lists: its line, unpaid flag, four summary totals,
// chart field and spreadsheet columns, over small archives written here.
#include "common/archivefile.h"
#include "common/safefile.h"
#include "invoices/core/invoicelists.h"
#include "invoices/core/record.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace DocumentList;

namespace {

// The defaults form one consistent unpaid invoice of March 2024, 100,00 + 22,00 = 122,00, so a
// test changes just the fields it is about. Amounts are stored text with a decimal comma; nothing
// recomputes the total when another amount is changed.
struct Invoice {
    QString number = QStringLiteral("1/2024");
    QString date = QStringLiteral("05/03/2024");
    QString client = QStringLiteral("Rossi Mario");
    QString taxable = QStringLiteral("100,00");
    QString tax = QStringLiteral("22,00");
    QString exempt = QStringLiteral("0,00");
    QString total = QStringLiteral("122,00");
    QString paid = QStringLiteral("No");
};

// Fields not set here stay as the RecordBuffer constructor leaves them. The total goes into totIva
// as well as totFattura, so the two differ from each other only if a test edits one afterwards, as
// spreadsheet() does.
QByteArray invoice(const Invoice &i) {
    RecordBuffer b(kInvoiceFields);
    b.setField("numFatt", i.number);
    b.setField("data", i.date);
    b.setField("ditta", QStringLiteral("Immobiliare Sole"));
    b.setField("cittaDitta", QStringLiteral("Città di Castello"));
    b.setField("cliente", i.client);
    b.setField("capCliente", QStringLiteral("00100"));
    b.setField("cittaCliente", QStringLiteral("Roma"));
    b.setField("provCliente", QStringLiteral("RM"));
    b.setField("ivaCliente", QStringLiteral("01234567890"));
    b.setField("riferimenti", QStringLiteral("Canone marzo"));
    b.setField("totImponibile", i.taxable);
    b.setField("percIva", QStringLiteral("22"));
    b.setField("totImposta", i.tax);
    b.setField("totIva", i.total);
    b.setField("totEsente", i.exempt);
    b.setField("totFattura", i.total);
    b.setField("saldata", i.paid);
    return b.bytes();
}

// Reduces entries to their archive positions, which count from 1 in the order the invoices were
// stored, so a test can compare a whole result with one list.
QList<qint64> positions(const QList<ListEntry> &entries) {
    QList<qint64> out;
    for (const ListEntry &e : entries)
        out.append(e.position);
    return out;
}

} // namespace

// The summary test has a column of QList<Invoice>, which travels through QVariant and so needs
// Invoice known as a metatype. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Invoice)

class TestInvoiceLists : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised for each archive, so that data rows and tests sharing m_dir never append to one
    // another's file.
    int m_next = 0;

    // Storing at position 0 appends, so the list order becomes positions 1, 2, 3. An empty list
    // stores nothing and the path returned names no file: the "empty archive" row therefore also
    // checks that a missing file sums to zero.
    QString archive(const QList<Invoice> &invoices) {
        const QString path = m_dir.filePath(QStringLiteral("a%1.fat").arg(++m_next));
        for (const Invoice &i : invoices)
            Archive::store(path, invoice(i), 0);
        return path;
    }

private slots:
    // Criterion 0 matches inside the number: "2024" finds 1/2024 and 12/2024 but not 3/2023.
    // Criterion 2 is the client, and "bianchi" finding "Bianchi Srl" shows that case is ignored.
    // Blank text in slot 9 leaves all ten blank, which lists the whole archive.
    void search_data() {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("found");
        QTest::newRow("year suffix of the number") << 0 << "2024" << QList<qint64>{1, 2};
        QTest::newRow("whole number") << 0 << "12/2024" << QList<qint64>{2};
        QTest::newRow("client") << 2 << "bianchi" << QList<qint64>{3};
        QTest::newRow("every criterion blank") << 9 << "" << QList<qint64>{1, 2, 3};
    }
    void search() {
        QFETCH(int, criterion);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, found);
        Invoice a, b, c;
        b.number = QStringLiteral("12/2024");
        c.number = QStringLiteral("3/2023");
        c.client = QStringLiteral("Bianchi Srl");
        // One slot for each of the ten criteria; those left null do not narrow the search.
        QStringList texts(10);
        texts[criterion] = text;
        const Scan s = DocumentList::search(invoiceList(), archive({a, b, c}), texts);
        QVERIFY(s.ok);
        QCOMPARE(positions(s.entries), found);
    }

    // The line's widths; a 40-character client is cut at 35.
    void line() {
        Invoice i;
        i.number = QStringLiteral("12/2024");
        i.client = QStringLiteral("Immobiliare Tramontana Settentrionale Sr"); // 40
        QCOMPARE(i.client.size(), 40);
        // value(0) gives a default entry when nothing was found, so a failed search shows up as a
        // wrong line and not as an index out of range.
        const QString line =
            DocumentList::search(invoiceList(), archive({i}), QStringList(10)).entries.value(0).line;
        QCOMPARE(line, QStringLiteral("Fatt. n. 12/2024 del 05/03/2024   "
                                      "  Immobiliare Tramontana Settentriona"
                                      "  P.I. 01234567890"
                                      "  Rif. Canone marzo                       "
                                      "  Tot. € 122,00"));
        // Where the client column ends: "Fatt. n. " is 9 characters, "12/2024 del 05/03/2024" with
        // its padding 25, the gap 2 and the cut client 35, so the VAT number's caption starts at
        // 71.
        QCOMPARE(line.indexOf(QStringLiteral("  P.I. ")), 9 + 25 + 2 + 35);
    }

    // Only a stored "No" counts as unpaid. The third invoice has an empty flag and is left out,
    // which gives positions 2 and 4.
    void unpaidFlag() {
        Invoice no, yes, empty;
        yes.paid = QStringLiteral("Sì");
        empty.paid = QString();
        const Scan s = unpaid(invoiceList(), archive({yes, no, empty, no}));
        QCOMPARE(positions(s.entries), (QList<qint64>{2, 4}));
    }

    // Four exact totals, the count line and the printout's closing lines.
    void summaryTotals_data() {
        QTest::addColumn<QList<Invoice>>("invoices");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("unreadable");
        Invoice a, b, april, bad;
        b.taxable = QStringLiteral("50,50");
        b.tax = QStringLiteral("11,11");
        b.exempt = QStringLiteral("10,00");
        b.total = QStringLiteral("71,61");
        april.date = QStringLiteral("05/04/2024");
        bad.tax = QStringLiteral("ventidue");
        // The April invoice falls outside the period. The other two give 100,00 + 50,50 = 150,50,
        // then 22,00 + 11,11 = 33,11, exempt 10,00, and 122,00 + 71,61 = 193,61.
        QTest::newRow("March example") << QList<Invoice>{a, april, b}
                                       << QStringList{"€ 150,50", "€ 33,11", "€ 10,00", "€ 193,61"} << 2 << 0;
        QTest::newRow("empty archive")
            << QList<Invoice>{} << QStringList{"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"} << 0 << 0;
        // One unreadable amount keeps the whole invoice out: its readable 100,00 is not added
        // either, it is not among the entries, and it is counted once as unreadable.
        QTest::newRow("a tax not a number adds to none")
            << QList<Invoice>{bad, a} << QStringList{"€ 100,00", "€ 22,00", "€ 0,00", "€ 122,00"} << 1 << 1;
    }
    void summaryTotals() {
        QFETCH(QList<Invoice>, invoices);
        QFETCH(QStringList, rows);
        QFETCH(int, count);
        QFETCH(int, unreadable);
        // The month is looked up by its caption, so the test does not depend on where the list of
        // choices puts it.
        const Period march{Span::Month, int(choices(Span::Month).indexOf(QStringLiteral("MARZO"))),
                           QStringLiteral("2024")};
        const Summary s = summarise(invoiceList(), archive(invoices), march);
        QVERIFY(s.ok);
        QCOMPARE(s.unreadable, unreadable);
        QCOMPARE(s.entries.size(), count);
        QStringList texts;
        for (const Decimal &d : s.totals)
            texts.append(totalText(d));
        QCOMPARE(texts, rows);
        QCOMPARE(summaryCount(invoiceList(), count),
                 QStringLiteral("Il presente riepilogo contiene %1 fatture.").arg(count));
        // The rule is 26 hyphens, and each caption is padded to 14 characters so that the amounts
        // start in one column.
        QCOMPARE(totalLines(invoiceList(), texts),
                 (QStringList{QString(26, u'-'), "Imponibile:   " + texts[0], "Imposta:      " + texts[1],
                              "Esente:       " + texts[2], "TOTALE:       " + texts[3]}));
        QCOMPARE(heading(invoiceList(), march), QStringLiteral("Fatture emesse nel mese di marzo 2024"));
    }

    // The sums are indexed from 0, so March is 2. 122,00 + 71,61 = 193,61 is shown without
    // decimals as 194; summing the taxable amounts by mistake would give 200.
    void chartSumsTheInvoiceTotal() {
        Invoice a, b;
        b.total = QStringLiteral("71,61");
        const MonthSums m = monthSums(invoiceList(), archive({a, b}), QStringLiteral("2024"));
        QCOMPARE(m.sums.value(2).toString(0), QStringLiteral("194"));
    }

    // The file of one invoice: headings as the file names them, amounts to the right, the
    // number as stored, an edited total written while the archive keeps its value.
    void spreadsheet() {
        Invoice i;
        i.number = QStringLiteral("12/2024");
        const QString path = archive({i});
        ExportTable::Rows rows(kInvoiceFields, invoiceList().exportColumns);
        QVERIFY(rows.read(path));
        QCOMPARE(rows.columnCount(), 25);
        // Changes the cell in the rows held in memory. The checks below look for 999,00 in the
        // spreadsheet and for the old 122,00 in the archive.
        rows.setCell(0, 22, QStringLiteral("999,00"));
        const QString out = m_dir.filePath(QStringLiteral("Fatture.xls"));
        SafeFileWriter file(out);
        QVERIFY(file.open());
        QVERIFY(ExportTable::write(file, invoiceList().exportWorksheet, invoiceList().exportColumns, rows));
        // The file is read back only after commit(), which puts the finished output under its
        // name.
        QVERIFY(file.commit());
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("<x:Name>Riepilogo annuale fatture</x:Name>"));
        // The spreadsheet is in a single-byte encoding, where "à" is the byte E0; in UTF-8 it
        // would be two bytes and this would find nothing. Two matches are expected, one for the
        // issuer's city and one for the client's.
        QCOMPARE(bytes.count("width=250>Citt\xE0</td>"), 2);
        QVERIFY(bytes.contains("width=250>Cognome e nome Cliente</td>"));
        QVERIFY(bytes.contains("width=70>CAP</td>"));
        QVERIFY(bytes.contains("<td style=\"text-align: left;\">12/2024</td>"));
        // In order: taxable amount, rate, tax, total with tax, exempt amount and the edited
        // invoice total. totIva keeps its 122,00, so the edit reached one column only.
        QVERIFY(bytes.contains(
            "<td style=\"text-align: right;\">100,00</td><td style=\"text-align: right;\">22</td>"
            "<td style=\"text-align: right;\">22,00</td><td style=\"text-align: right;\">122,00</td>"
            "<td style=\"text-align: right;\">0,00</td><td style=\"text-align: right;\">999,00</td>"
            "<td style=\"text-align: left;\"></td>"));
        QByteArray stored;
        // The record size comes from the same field table that wrote the record, and the position
        // is 1 for the first one.
        QVERIFY(Archive::read(path, int(recordSize(kInvoiceFields)), 1, stored));
        RecordBuffer b(kInvoiceFields);
        b.bytes() = stored;
        QCOMPARE(b.field("totFattura").trimmed(), QStringLiteral("122,00"));
        // The caption on screen is longer than the heading written to the file for the same
        // column, so the two texts must be kept apart.
        QCOMPARE(QString::fromUtf8(invoiceList().exportColumns[6].screenCaption),
                 QStringLiteral("Cognome e nome o ragione sociale Cliente"));
        QCOMPARE(invoiceList().exportColumns[8].screenWidth, 100);
    }
};

// Nothing here needs a widget, so the test runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TestInvoiceLists)
#include "tst_invoicelists.moc"

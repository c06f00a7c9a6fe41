// The receipt and notice lists without windows: search, unpaid list, period summaries
// with exact totals and the chart's month sums, over small archives written here.
#include "common/archivefile.h"
#include "receipts_notices/core/doclists.h"
#include "receipts_notices/core/records.h"

#include <QTemporaryDir>
#include <QTest>

using namespace DocumentList;

namespace {

// The defaults make one complete unpaid receipt of March 2024 for 100,00, so a test sets only the
// field it is about. The fields are text, amounts and dates included, which lets a test store a
// value that cannot be read as a number.
struct Receipt {
    QString number = QStringLiteral("1");
    QString date = QStringLiteral("05/03/2024");
    QString surname = QStringLiteral("Rossi");
    QString total = QStringLiteral("100,00");
    QString paid = QStringLiteral("No");
};

// Turns a Receipt into the bytes of one archive record, setting each field by its name so that no
// offset is repeated here. First name, tax code and reason are the same in every record.
QByteArray receipt(const Receipt &r) {
    RecordBuffer b(kReceiptFields);
    b.setField("numRic", r.number);
    b.setField("data", r.date);
    b.setField("cognomeCon01", r.surname);
    b.setField("nomeCon01", QStringLiteral("Mario"));
    b.setField("codFiscCon01", QStringLiteral("RSSMRA80A01H501U"));
    b.setField("causale01", QStringLiteral("Canone di locazione"));
    b.setField("totRicevuta", r.total);
    b.setField("saldata", r.paid);
    return b.bytes();
}

} // namespace

class TestDocLists : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The folder is shared by all tests and is not emptied between them. Without a new number for
    // each archive, a later test would append to the records of an earlier one.
    int m_next = 0;

    // Position 0 appends, so the records take positions 1, 2, 3 in the order of the list, and the
    // tests compare against those. An empty list stores nothing: the returned path then names a
    // file that does not exist.
    QString archive(const QList<Receipt> &receipts) {
        const QString path = m_dir.filePath(QStringLiteral("a%1.ric").arg(++m_next));
        for (const Receipt &r : receipts)
            Archive::store(path, receipt(r), 0);
        return path;
    }

    // Every receipt keeps the default date. The positions are 1 ROSSI, 2 Rossi, 3 De Rossi and 4
    // Bianchi, which the rows of searchCriteria_data refer to.
    QString surnames() {
        QList<Receipt> all;
        for (const char *s : {"ROSSI", "Rossi", "De Rossi", "Bianchi"}) {
            Receipt r;
            r.surname = QString::fromLatin1(s);
            all.append(r);
        }
        return archive(all);
    }

private slots:
    void searchCriteria_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QList<qint64>>("positions");
        // Case is ignored and the text may stand anywhere in the field: "rossi" finds ROSSI, Rossi
        // and also De Rossi.
        QTest::newRow("folded A-Z") << "rossi"
                                    << "" << QList<qint64>{1, 2, 3};
        // The blank after the name belongs to the text looked for, and no stored surname has
        // "rossi" followed by a blank. Trimming the criterion would wrongly return three records.
        QTest::newRow("typed blank kept") << "rossi "
                                          << "" << QList<qint64>{};
        // A criterion made of blanks alone counts as not given, so all four records are listed.
        QTest::newRow("blanks alone") << "   "
                                      << "" << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("two criteria, AND") << "rossi"
                                           << "2023" << QList<qint64>{};
        // Only De Rossi contains "de", and its date 05/03/2024 contains "03/2024". The row above
        // shows the opposite case, where a matching surname is dropped because the date fails.
        QTest::newRow("second criterion holds") << "de"
                                                << "03/2024" << QList<qint64>{3};
    }
    void searchCriteria() {
        QFETCH(QString, surname);
        QFETCH(QString, date);
        QFETCH(QList<qint64>, positions);
        // The search takes its criteria by index, here 1 for the date and 6 for the surname. The
        // other eight stay empty and restrict nothing.
        QStringList texts(10);
        texts[1] = date;
        texts[6] = surname; // txtCognomeCon01
        const Scan found = search(receiptList(), surnames(), texts);
        QVERIFY(found.ok);
        QList<qint64> got;
        for (const ListEntry &e : found.entries)
            got.append(e.position);
        QCOMPARE(got, positions);
    }

    // Whole lines are compared, blanks included, because the lists are read in columns: one
    // character more or less in a field would move all that follows it.
    void resultLines() {
        Receipt r;
        r.number = QStringLiteral("12");
        // When nothing is found, value(0) gives a default entry, so the test fails on the compared
        // text instead of reading past the end of the list.
        const QString receiptLine =
            search(receiptList(), archive({r}), QStringList(10)).entries.value(0).line;
        QCOMPARE(receiptLine,
                 QStringLiteral("Ric. n. 12 del 05/03/2024          Rossi Mario                   "
                                "  C.F. RSSMRA80A01H501U  Canone di locazione                  "
                                "          Tot. € 100,00"));

        // No tax code is set for the notice, and its column must still fill its width with blanks.
        // The reason is cut after 34 characters, at "condomi", and the total loses the blanks
        // stored around it.
        RecordBuffer n(kNoticeFields);
        n.setField("numAvv", QStringLiteral("3"));
        n.setField("data", QStringLiteral("01/02/2024"));
        n.setField("cognomeCon01", QStringLiteral("Verdi"));
        n.setField("nomeCon01", QStringLiteral("Anna"));
        n.setField("causale01", QStringLiteral("Canone di febbraio e spese condominiali del mese"));
        n.setField("scadeRata", QStringLiteral("10/02/2024"));
        n.setField("totAvviso", QStringLiteral(" 450,00 "));
        const QString path = m_dir.filePath(QStringLiteral("n.avv"));
        QVERIFY(Archive::store(path, n.bytes(), 0));
        QCOMPARE(
            search(noticeList(), path, QStringList(10)).entries.value(0).line,
            QStringLiteral("Avv. n. 3 del 01/02/2024        Verdi Anna                    C.F.        "
                           "           Canone di febbraio e spese condomi  Scad. 10/02/2024  Tot. € 450,00"));
    }

    void unpaidFlag() {
        Receipt no, yes, empty;
        yes.paid = QStringLiteral("Sì");
        empty.paid = QString();
        no.number = QStringLiteral("7");
        // The order is paid, unpaid, empty, so the one hit must be position 2. An empty flag is
        // not taken as unpaid; only "No" is.
        const Scan found = unpaid(receiptList(), archive({yes, no, empty}));
        QVERIFY(found.ok);
        QCOMPARE(found.entries.size(), 1);
        QCOMPARE(found.entries[0].position, 2);

        // An archive that does not exist yet counts as an empty one and not as a failure.
        const Scan missing = unpaid(receiptList(), m_dir.filePath(QStringLiteral("missing.ric")));
        QVERIFY(missing.ok);
        QVERIFY(missing.entries.isEmpty());
    }

    void totals_data() {
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact sum") << QStringList{"100,10", "200,20"} << "€ 300,30";
        QTest::newRow("whole") << QStringList{"12"} << "€ 12,00";
        QTest::newRow("one decimal") << QStringList{"0,5"} << "€ 0,50";
        // The text shows at least two decimals and up to four. 0,00005 lies halfway between 0,0000
        // and 0,0001 and goes up.
        QTest::newRow("half up at four") << QStringList{"0,00005"} << "€ 0,0001";
        QTest::newRow("none") << QStringList{} << "€ 0,00";
    }
    void totals() {
        QFETCH(QStringList, totals);
        QFETCH(QString, text);
        QList<Receipt> all;
        for (const QString &t : totals) {
            Receipt r;
            r.total = t;
            all.append(r);
        }
        const Summary s = summarise(receiptList(), archive(all), {Span::Year, 0, QStringLiteral("2024")});
        QVERIFY(s.ok);
        // Comparing the number of entries makes sure that every receipt was read and fell in the
        // year, so a right total cannot hide a record left out.
        QCOMPARE(s.entries.size(), totals.size());
        QCOMPARE(totalText(s.totals.value(0)), text);
    }

    void periods_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("listed");
        QTest::newRow("in period") << "05/03/2024" << true;
        QTest::newRow("other year") << "05/03/2023" << false;
        // The date must have two-digit day and month. 5/3/2024 is the same day as in the first row
        // but belongs to no period.
        QTest::newRow("no leading zeros") << "5/3/2024" << false;
        QTest::newRow("blanks around") << "  05/03/2024 " << true;
    }
    void periods() {
        QFETCH(QString, date);
        QFETCH(bool, listed);
        Receipt r;
        r.date = date;
        const QString path = archive({r});
        const int n = listed ? 1 : 0;
        // The blank after the year is deliberate input: it must not keep the records of 2024 from
        // being found.
        const QString year = QStringLiteral("2024 ");
        QCOMPARE(summarise(receiptList(), path, {Span::Year, 0, year}).entries.size(), n);
        // Months and quarters count from 0, so 2 is March and quarter 0 is January to March. The
        // last two checks ask for April and for the second quarter, which must stay empty in every
        // row.
        QCOMPARE(summarise(receiptList(), path, {Span::Month, 2, year}).entries.size(), n);
        QCOMPARE(summarise(receiptList(), path, {Span::Quarter, 0, year}).entries.size(), n);
        QCOMPARE(summarise(receiptList(), path, {Span::Month, 3, year}).entries.size(), 0);
        QCOMPARE(summarise(receiptList(), path, {Span::Quarter, 1, year}).entries.size(), 0);
    }

    void summaryTexts() {
        QCOMPARE(choices(Span::Month).value(2), QStringLiteral("MARZO"));
        QCOMPARE(choices(Span::Quarter).value(0), QStringLiteral("GENNAIO, FEBBRAIO, MARZO"));
        // The choices are in capitals while the heading puts the same month names in small
        // letters, and the blank typed before the year does not double the one in the heading.
        QCOMPARE(heading(receiptList(), {Span::Month, 2, QStringLiteral(" 2024")}),
                 QStringLiteral("Ricevute emesse nel mese di marzo 2024"));
        QCOMPARE(
            heading(noticeList(), {Span::Quarter, 3, QStringLiteral("2024")}),
            QStringLiteral("Avvisi di pagamento emessi nel trimestre di ottobre, novembre, dicembre 2024"));
        QCOMPARE(heading(receiptList(), {Span::Year, 0, QStringLiteral("2024")}),
                 QStringLiteral("Ricevute emesse nell'anno 2024"));
        QCOMPARE(summaryCount(noticeList(), 0),
                 QStringLiteral("Il presente riepilogo contiene 0 avvisi di pagamento."));
        QCOMPARE(totalLines(receiptList(), {QStringLiteral(" € 1500,50")}),
                 (QStringList{QStringLiteral("--------------------------"),
                              QStringLiteral("TOTALE:       € 1500,50")}));

        // No file exists behind this path, and the summary must still succeed with nothing in it.
        const Summary empty = summarise(receiptList(), archive({}), {Span::Month, 0, QStringLiteral("2024")});
        QVERIFY(empty.ok);
        QVERIFY(!empty.dated); // the design heading stays
        QVERIFY(empty.entries.isEmpty());
    }

    // A total that is not a number leaves its record out and is counted; the rest is
    // still listed and totalled.
    void unreadableTotal() {
        Receipt a, bad, b;
        a.total = QStringLiteral("10,00");
        bad.total = QStringLiteral("dieci");
        b.total = QStringLiteral("5,25");
        const Summary s =
            summarise(receiptList(), archive({a, bad, b}), {Span::Year, 0, QStringLiteral("2024")});
        QCOMPARE(s.unreadable, 1);
        QCOMPARE(s.entries.size(), 2);
        // The position is the record's place in the archive, not its row in the summary: the
        // second entry listed is record 3, since record 2 was left out. The total is 10,00 + 5,25
        // = 15,25.
        QCOMPARE(s.entries[1].position, 3);
        QCOMPARE(totalText(s.totals[0]), QStringLiteral("€ 15,25"));
    }

    void monthSumsRounded() {
        QList<Receipt> all;
        const auto add = [&all](const char *date, const char *total) {
            Receipt r;
            r.date = QString::fromLatin1(date);
            r.total = QString::fromLatin1(total);
            all.append(r);
        };
        add("10/01/2024", "100,49");
        add("10/02/2024", "100,50");
        // A half is rounded away from zero on both sides: 100,50 gives 101 and -100,50 gives -101,
        // while 100,49 gives 100.
        add("10/03/2024", "-100,50");
        add("10/03/2023", "999,00"); // another year
        add("10/04/2024", "50,25");
        // April adds up to 50,25 + 50,25 = 100,50, which rounds to 101. Rounding each receipt
        // first would give 50 + 50 = 100.
        add("11/04/2024", "50,25"); // summed exactly before rounding
        add("10/05/2024", "");      // not a number
        const MonthSums m = monthSums(receiptList(), archive(all), QStringLiteral("2024"));
        QVERIFY(m.ok);
        QCOMPARE(m.unreadable, 1);
        // There is one sum for each month with January at index 0, also for months without
        // receipts. The size is checked first because the lines below index the list.
        QCOMPARE(m.sums.size(), 12);
        QCOMPARE(m.sums[0].toString(0), QStringLiteral("100"));
        QCOMPARE(m.sums[1].toString(0), QStringLiteral("101"));
        QCOMPARE(m.sums[2].toString(0), QStringLiteral("-101"));
        QCOMPARE(m.sums[3].toString(0), QStringLiteral("101"));
        QVERIFY(m.sums[4].isZero());
        // The same sums to the cent, for the chart's text.
        QCOMPARE(m.exact.size(), 12);
        QCOMPARE(totalText(m.exact[0]), QStringLiteral("€ 100,49"));
        QCOMPARE(totalText(m.exact[2]), QStringLiteral("€ -100,50"));
        QCOMPARE(totalText(m.exact[3]), QStringLiteral("€ 100,50"));
        QCOMPARE(totalText(m.exact[4]), QStringLiteral("€ 0,00"));
    }

    void copies_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("copies");
        QTest::newRow("two") << "2" << 2;
        // An answer that is not purely a whole number gives one copy, and a trailing blank is
        // enough for that.
        QTest::newRow("trailing blank") << "2 " << 1;
        QTest::newRow("letter") << "a" << 1;
        QTest::newRow("empty") << "" << 1;
        // Zero is a valid number and is kept, so it does not fall back to one copy.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // 2147483647 is the largest 32-bit int. One more does not fit and is treated like
        // unreadable text, giving one copy instead of a wrapped negative count.
        QTest::newRow("past the largest") << "2147483648" << 1;
    }
    void copies() {
        QFETCH(QString, answer);
        QFETCH(int, copies);
        QCOMPARE(copiesToPrint(answer), copies);
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestDocLists)
#include "tst_doclists.moc"

/*
 * Checks the texts that PrintTexts::compose() gives for a filled or an empty document, one piece
 * per printed object, in the one-copy and the two-copy layout. A sample document from shown() goes
 * through compose(), and textOf() then picks one object's plain text out of the result for
 * comparison with the expected wording. The remaining tests look at structure instead: equal
 * copies, a value kept in a run of its own, and pattern names that exist among the kind's fields.
 * No window is involved.
 */
#include "common/composition.h"
#include "receipts_notices/core/printtexts.h"
#include "receipts_notices/core/records.h"

#include <QTest>

// What a printed receipt or notice says, object by object.
class TestPrintTexts : public QObject {
    Q_OBJECT
private slots:
    void objectTexts_data();
    void objectTexts();
    void twoCopiesCarryTheSameTexts();
    void valuesStayOneRunOfTheirOwn();
    void everyFieldIsAControlOfItsKind();
};

namespace {

// One value list serves both kinds, so it holds txtNumRic as well as txtNumAvv. The blanks in " 12
// " must be gone in print ("n. 12"), while the empty txtNomeCon01 must leave "Bianchi " with its
// separating blank. The document is built on the address of kind, which therefore has to outlive
// it.
Document shown(const YearArchive &kind, bool empty) {
    Document d{&kind, {}};
    // The document keeps its kind but has no values; the rows marked empty use it to see which
    // fixed words remain.
    if (empty)
        return d;
    const QList<QPair<QString, QString>> values{
        {"txtNumRic", " 12 "},
        {"txtNumAvv", "12"},
        {"txtData", "05/03/2026"},
        {"txtCognomeLoc01", "Rossi"},
        {"txtNomeLoc01", "Maria"},
        {"txtCodFiscLoc01", "RSSMRA70A41F205X"},
        {"txtCognomeCon01", "Bianchi"},
        {"txtNomeCon01", ""},
        {"txtTotRicevuta", "659,75"},
        {"txtTotAvviso", "659,75"},
        {"txtImpLettere", "SEICENTOCINQUANTANOVE"},
        {"txtCents", "75"},
        {"txtPercIstat", "1,50"},
        {"txtIstat", "9,75"},
        {"txtTotImporti", "650,00"},
        {"txtScadeRata", "10/03/2026"},
        {"txtCausale03", "Marca da bollo"},
        {"txtImporto03", "2,00"},
        {"txtBollo", "Esente da imposta di bollo"},
    };
    for (const auto &[k, v] : values)
        d.set(k, v);
    return d;
}

// Returns the text of the first object with that name. When there is none, the result is
// "<missing>" and *markup keeps whatever the caller put there, so the caller has to initialise it.
QString textOf(const QList<PrintTexts::ObjectText> &texts, const QString &object, bool *markup = nullptr) {
    for (const PrintTexts::ObjectText &t : texts) {
        if (t.object == object) {
            if (markup)
                *markup = t.markup;
            return t.plain();
        }
    }
    return QStringLiteral("<missing>");
}

} // namespace

// Each row is one run of objectTexts(). The layout travels as an int and is cast back to the enum
// there.
void TestPrintTexts::objectTexts_data() {
    QTest::addColumn<const YearArchive *>("kind");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("markup");
    const YearArchive *r = &receiptArchive(), *n = &noticeArchive();
    const int one = int(PrintTexts::Layout::Single), two = int(PrintTexts::Layout::Double);
    QTest::newRow("receipt number") << r << false << one << "txtNumRic"
                                    << "Ricevuta d'affitto n. 12" << true;
    QTest::newRow("notice number") << n << false << one << "txtNumAvv"
                                   << "Avviso di pagamento n. 12" << true;
    QTest::newRow("date") << r << false << one << "txtData"
                          << "Data emissione:  05/03/2026" << true;
    QTest::newRow("stamp duty is plain") << r << false << one << "txtBollo"
                                         << "Esente da imposta di bollo" << false;
    QTest::newRow("landlord") << r << false << one << "txtLocatore"
                              << "Rossi Maria" << false;
    QTest::newRow("tenant without name") << r << false << one << "txtConduttore"
                                         << "Bianchi " << false;
    QTest::newRow("tax code") << r << false << one << "txtCodFiscLoc01"
                              << "C.F.  RSSMRA70A41F205X" << false;
    QTest::newRow("total line") << r << false << one << "txtTotRicevuta"
                                << "€  659,75   dicasi euro   SEICENTOCINQUANTANOVE/75" << true;
    QTest::newRow("notice total line") << n << false << one << "txtTotAvviso"
                                       << "€  659,75   dicasi euro   SEICENTOCINQUANTANOVE/75" << true;
    QTest::newRow("receipt declaration 2") << r << false << one << "titTitoli02"
                                           << "la somma di" << true;
    QTest::newRow("notice declaration 2") << n << false << one << "titTitoli02"
                                          << "il giorno 10/03/2026 scade la rata dell'importo di" << true;
    // In two copies the line break falls elsewhere: "Conduttore che" opens the second line here,
    // while the one-copy row above begins at "il giorno". The suffix _A or _B tells the copies
    // apart.
    QTest::newRow("notice declaration 2, two copies")
        << n << false << two << "titTitoli02_A"
        << "Conduttore che il giorno 10/03/2026 scade la rata dell'importo di" << true;
    QTest::newRow("receipt declaration 1, two copies")
        << r << false << two << "titTitoli01_B"
        << "Con la presente, in riferimento al contratto di locazione di cui sopra, il Locatore dichiara di "
           "aver"
        << true;
    QTest::newRow("line") << r << false << one << "txtCausale03"
                          << "Marca da bollo" << false;
    QTest::newRow("line amount") << r << false << one << "txtImporto03"
                                 << "2,00" << false;
    QTest::newRow("percentage") << r << false << one << "txtPercIstat"
                                << "1,50%" << false;
    // The sample has 650,00 in txtTotImporti and 9,75 in txtIstat. This object must print their
    // sum, 659,75, and not the 650,00.
    QTest::newRow("total") << r << false << one << "txtTotale"
                           << "659,75 " << true;
    QTest::newRow("receipt signature") << r << false << one << "titQuietanza"
                                       << "Firma per quietanza:" << true;
    QTest::newRow("notice signature") << n << false << two << "titQuietanza_B"
                                      << "Firma del Locatore:" << true;
    QTest::newRow("notice privacy")
        << n << false << one << "titPrivacy02"
        << "o utilizzati per l'invio di pubblicità. Il presente documento costituisce "
           "quietanza di pagamento nel momento in cui il Conduttore versa le somme dovute."
        << true;
    // The expected text is textOf()'s answer for an object that is not there. Markup is false in
    // such a row because the flag is then left at its initial value.
    QTest::newRow("no privacy in two copies") << r << false << two << "titPrivacy01_A"
                                              << "<missing>" << false;
    // An empty document still prints the fixed words.
    QTest::newRow("empty tax code") << r << true << one << "txtCodFiscCon01"
                                    << "C.F.  " << false;
    // The blanks of the pattern stay when the values are gone: two after the euro sign and three
    // before "dicasi" meet as five, and the slash stands with neither words nor cents around it.
    QTest::newRow("empty total line") << r << true << one << "txtTotRicevuta"
                                      << "€     dicasi euro   /" << true;
    QTest::newRow("empty percentage") << r << true << one << "txtPercIstat"
                                      << "%" << false;
    QTest::newRow("empty due date") << n << true << one << "titTitoli02"
                                    << "il giorno  scade la rata dell'importo di" << true;
}

void TestPrintTexts::objectTexts() {
    QFETCH(const YearArchive *, kind);
    QFETCH(bool, empty);
    QFETCH(int, layout);
    QFETCH(QString, object);
    QFETCH(QString, text);
    QFETCH(bool, markup);
    bool isMarkup = false;
    const auto texts = PrintTexts::compose(shown(*kind, empty), PrintTexts::Layout(layout));
    // textOf() fills isMarkup as a side effect, so this comparison has to run before the one on
    // the flag.
    QCOMPARE(textOf(texts, object, &isMarkup), text);
    QCOMPARE(isMarkup, markup);
}

void TestPrintTexts::twoCopiesCarryTheSameTexts() {
    const auto one = PrintTexts::compose(shown(receiptArchive(), false), PrintTexts::Layout::Single);
    const auto two = PrintTexts::compose(shown(receiptArchive(), false), PrintTexts::Layout::Double);
    // Two privacy lines exist in the one-copy layout alone. With 30 objects in one, for instance,
    // two would need 2 * (30 - 2) = 56.
    QCOMPARE(two.size(), 2 * (one.size() - 2)); // everything but the privacy lines, twice
    for (const PrintTexts::ObjectText &t : two) {
        // Cutting the two characters of "_A" gives the base name for the partner. A copy without
        // its partner compares as "<missing>" and fails.
        if (t.object.endsWith(u"_A"))
            QCOMPARE(textOf(two, t.object.chopped(2) + QStringLiteral("_B")), t.plain());
    }
    // The large document keeps the declaration in its long form.
    QCOMPARE(
        textOf(one, QStringLiteral("titTitoli01")),
        QStringLiteral("Con la presente, in riferimento al contratto di locazione di cui sopra, il Locatore "
                       "dichiara di aver ricevuto dal Conduttore"));
}

void TestPrintTexts::valuesStayOneRunOfTheirOwn() {
    // The due date is its own bold run inside the italic sentence, so whatever it holds
    // is escaped on its own and never joins the markup around it.
    Document d = shown(noticeArchive(), false);
    // The value looks like markup on purpose: the run must still hold these raw characters after
    // compose().
    d.set(QStringLiteral("txtScadeRata"), QStringLiteral("<i>10</i> & 11"));
    const auto texts = PrintTexts::compose(d, PrintTexts::Layout::Single);
    for (const PrintTexts::ObjectText &t : texts) {
        if (t.object != u"titTitoli02")
            continue;
        // The runs are the start of the sentence, the date and the end of the sentence. A failing
        // QCOMPARE returns from the test, so the indexes below are reached only when all three
        // exist.
        QCOMPARE(t.runs.size(), 3);
        QCOMPARE(t.runs[1].text, QStringLiteral("<i>10</i> & 11"));
        QVERIFY(t.runs[1].bold && t.runs[1].italic);
        QVERIFY(!t.runs[0].bold && t.runs[0].italic);
    }
}

void TestPrintTexts::everyFieldIsAControlOfItsKind() {
    // A misspelt control in the table would print as an empty value without a word.
    for (const PrintTexts::Line &line : PrintTexts::lines()) {
        for (const YearArchive *kind : {&receiptArchive(), &noticeArchive()}) {
            const unsigned bit = !hasDueDate(*kind) ? PrintTexts::kReceipts : PrintTexts::kNotices;
            // A line with neither kind bit applies to both kinds and is checked against both. A
            // line with just the notice bit is passed over for receipts, whose fields need not
            // include its names.
            if ((line.only & (PrintTexts::kReceipts | PrintTexts::kNotices)) && !(line.only & bit))
                continue;
            // Added by hand, so a pattern may name it whether or not the kind's field table lists
            // it.
            QStringList controls{QStringLiteral("txtTotImporti")};
            for (const ArchiveField &f : kind->fields)
                controls.append(QString::fromLatin1(f.control.data(), qsizetype(f.control.size())));
            for (const QString &name : Composition::names(QString::fromUtf8(line.pattern)))
                QVERIFY2(controls.contains(name), qPrintable(QLatin1String(line.object) + u' ' + name));
        }
    }
}

// A QCoreApplication is enough for texts. The moc include that follows is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPrintTexts)
#include "tst_printtexts.moc"

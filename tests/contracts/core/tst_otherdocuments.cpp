/*
 * Composes four Italian contract documents as RTF bytes and compares them with expected text, from
 * the header to the closing brace. One table, filled by addDocumentColumns and then
 * addDocumentRows, feeds three of the tests, so a change to a document's wording, article count or
 * controls has to be matched in its row. Typed text enters as a hash from control name to value,
 * which bytesOf wraps in the lookup handed to compose. The other three tests each compose one
 * document and check what is particular to it. The tests share no mutable state, so their order
 * does not matter.
 */
#include "contracts/core/contracts.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Contracts;

namespace {

// The empty first entry is RTF's default colour, so \cf0 means default and \cf1 means this black.
const QByteArray kColours = "{\\colortbl ;\\red0\\green0\\blue0;}";
// The outermost brace stays open here: the final "}" in each row's ending closes it. Font numbers
// are positions the body relies on, here \f1 for the running text.
const QByteArray kFourFonts = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
                              "{\\f1\\fswiss\\fprq2\\fcharset0 Verdana;}{\\f2\\fnil\\fcharset0 Verdana;}"
                              "{\\f3\\fnil Tahoma;}}";
// Fonts 1 and 2 trade places compared with kFourFonts, so the document that uses this table sets
// its running text in \f2 instead of \f1.
const QByteArray kFourFontsSwapped =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil "
    "Verdana;}{\\f1\\fnil\\fcharset0 Verdana;}{\\f2\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}{\\f3\\fnil Tahoma;}}";
// There is no \f2 or \f3 here, so the documents with this table close in \f0 where the four-font
// ones switch to \f3.
const QByteArray kTwoFonts = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
                             "{\\f1\\fswiss\\fprq2\\fcharset0 Verdana;}}";
// RTF sizes are in half-points: \fs24 is 12 pt, and the \fs20 that follows the title block is 10
// pt.
const QByteArray kTitle = "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 ";

const QByteArray kSignature = QByteArray(37, '_');

// Adjacent literals are joined before the split, so each piece must end in a space or two names
// would fuse into one. Skipping empty parts makes a doubled or trailing space harmless.
QStringList words(const char *names) {
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

// The parties, the unit's place and the cadastral data, as most of these documents read them.
const QStringList kLandlord =
    words("txtLocatore01 txtComuneLoc01 txtProvLoc01 txtDataNascLoc01 txtCodFiscLoc01 "
          "txtComuneDom txtProvDom txtCapLoc01 txtViaDom");
const QStringList kTenant = words("txtConduttore01 txtComuneCon01 txtProvCon01 txtDataNascCon01 "
                                  "txtCodFiscCon01 txtComuneRes txtProvRes txtCapCon01 txtViaRes");
const QStringList kCadastre = words(
    "txtCodComune txtSezUrb txtFoglio txtParticella txtSubalterno txtSuperficie txtImpianti txtCollaudo");

// What each document reads, in the order its text names them.
QStringList transitoryControls() {
    // The order counts in this list: readsItsControls compares it unsorted for con_transitorio.
    // The other three lists are sorted before they are compared.
    return kLandlord + kTenant +
           words("txtDocumento txtComuneImm txtProvImm txtCapImm txtViaImm txtPiano txtScala txtInterno "
                 "txtVani "
                 "txtAccessori txtTabelle") +
           kCadastre +
           words("txtDurataCon txtInizioCon txtFineCon txtEsigenze txtConviventi txtImpCanone txtPagamento "
                 "txtNumRate txtImpRata txtScadeRata txtCriteri txtStatoImm txtImpCauzione txtRateCauzione "
                 "txtVisitaImm txtPattuizioni txtLuogo txtData");
}
QStringList freeLoanControls() {
    // A loan without rent: the rent, instalment, criteria and deposit controls of the transitory
    // list are absent, and txtImpPenale appears instead.
    return kLandlord + kTenant +
           words("txtDocumento txtComuneImm txtProvImm txtCapImm txtViaImm txtPiano txtScala txtInterno "
                 "txtVani "
                 "txtAccessori txtTabelle") +
           kCadastre +
           words("txtDurataCon txtInizioCon txtFineCon txtConviventi txtImpPenale txtStatoImm txtVisitaImm "
                 "txtPattuizioni txtLuogo txtData");
}
QStringList studentControls() {
    // txtCorso and txtUniversita stand where the transitory list has txtEsigenze and
    // txtConviventi. txtDurataCon is listed once although the text uses it twice, since
    // controlsRead is expected to report a repeated name once.
    return kLandlord + kTenant +
           words("txtDocumento txtComuneImm txtProvImm txtCapImm txtViaImm txtPiano txtScala txtInterno "
                 "txtVani "
                 "txtAccessori txtTabelle") +
           kCadastre +
           words("txtDurataCon txtInizioCon txtFineCon txtCorso txtUniversita txtImpCanone txtPagamento "
                 "txtNumRate txtImpRata txtScadeRata txtCriteri txtStatoImm txtImpCauzione txtRateCauzione "
                 "txtVisitaImm txtPattuizioni txtLuogo txtData");
}
QStringList businessControls() {
    // txtVisitaImm and txtStatoImm are left out on purpose: businessIgnoresViewingAndState relies
    // on their absence when it adds them later.
    return kLandlord + kTenant +
           words("txtDocumento txtPartitaIvaLoc01 txtCamera txtRegistro txtAttivita txtComuneImm txtProvImm "
                 "txtCapImm txtViaImm") +
           kCadastre +
           words("txtDurataCon txtInizioCon txtFineCon txtImpCanone txtPagamento txtNumRate txtImpRata "
                 "txtScadeRata txtCriteri txtZona txtContratti txtImpCauzione txtRateCauzione txtPattuizioni "
                 "txtLuogo txtData");
}

// The result of dispatchFor is dereferenced unchecked, so the key must be one it knows. The list
// is passed on by reference, not copied.
const QStringList &segmentsOf(const QString &key) {
    return dispatchFor(key)->segments();
}

// QHash::value gives an empty string for a missing name, so passing {} stands for a window with
// nothing typed in it.
QByteArray bytesOf(const QString &key, const QHash<QString, QString> &typed) {
    return compose(segmentsOf(key), [typed](const QString &name) { return typed.value(name); }).bytes();
}

// Collects article numbers as text, in the order written. A heading counts when it is a centred
// paragraph with these exact control words, with or without \b, so a heading formatted otherwise
// drops out and the comparison with oneTo fails.
QStringList headings(const QByteArray &doc) {
    static const QRegularExpression heading(
        QStringLiteral("\\\\par \\\\pard\\\\nowidctlpar\\\\qc(?:\\\\b)? Articolo (\\d+)\\."));
    QStringList numbers;
    auto it = heading.globalMatch(QString::fromLatin1(doc));
    while (it.hasNext())
        numbers.append(it.next().captured(1));
    return numbers;
}

// Includes the last number: oneTo(3) is "1", "2", "3", and oneTo(0) is empty. The strings serve
// both as expected headings and, joined, as the list in the approval clause.
QStringList oneTo(int last) {
    QStringList numbers;
    for (int i = 1; i <= last; ++i)
        numbers.append(QString::number(i));
    return numbers;
}

// Counts the braces that open or close RTF groups, by subtracting those written as \{ or \}. In
// "{a \{b\}}" there are two "{" and one "\{", which leaves one.
qsizetype unescaped(const QByteArray &doc, char brace) {
    return doc.count(brace) - doc.count(QByteArray("\\") + brace);
}

// Must run before the rows are added. The order and types here have to match the << chain of each
// row, and the names must match the QFETCH calls; a test fetches just the columns it needs.
void addDocumentColumns() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<int>("articles");
    QTest::addColumn<int>("notes"); // superscript marks, each once in the text and once at its note
    QTest::addColumn<QByteArray>("signing");
    QTest::addColumn<QStringList>("controls");
}

// Qt Test stores a bare literal as a QString, so the byte columns need a QByteArray, either
// wrapped explicitly or produced by a + with one. A plain literal there would fail the column's
// type check.
void addDocumentRows() {
    QTest::newRow("transitory")
        << "con_transitorio"
        << kFourFonts + kColours + kTitle +
               "Contratto di locazione ad uso abitativo di natura transitoria\\par \\fs16 (ai sensi "
               "dell'art. "
               "5, comma 1, della legge 9 dicembre 1998, n. 431)\\par \\fs24 " +
               QByteArray(48, '_') + "\\par\\par \\pard\\nowidctlpar\\b0\\f1\\fs20 Con il presente contratto"
        << QByteArray("\\par \\'b2 La durata minima \\'e8 di mesi uno mentre quella massima \\'e8 di mesi "
                      "diciotto.\\par \\cf0\\f3\\par }")
        << 20 << 2 << QByteArray("\\par \\pard\\nowidctlpar\\f1 Bologna\\b0 ,\\b  12/12/2026\\b0 .\\b\\par")
        << transitoryControls();
    // With no notes after the signatures, the ending runs from the approval clause's article list
    // through the borrower's signature. The numbers 1 to 16 are spelled out, so they must change
    // together with the article count.
    QTest::newRow("free loan")
        << "con_comodato"
        << kFourFontsSwapped + kColours + kTitle +
               "Contratto di comodato gratuito di immobile\\f1  ad uso abitativo\\f0\\par \\fs16 (Codice "
               "civile, art. 1803)\\par \\fs24 " +
               QByteArray(48, '_') + "\\par\\par \\pard\\nowidctlpar\\b0\\f2\\fs20 Con il presente contratto"
        << "gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.\\par \\b\\par\\par IL "
           "COMODATARIO:\\par\\par " +
               kSignature + "\\par \\pard FIRMA\\par \\f0\\par \\cf0\\b0\\f3\\fs16\\par }"
        << 16 << 0 << QByteArray("\\par \\b Bologna, 12/12/2026.\\par") << freeLoanControls();
    // Two notes follow the signatures, so the document ends with the text of the second note, as
    // the transitory one does.
    QTest::newRow("students")
        << "con_studenti"
        << kTwoFonts + kColours + kTitle +
               "Contratto di locazione per le esigenze abitative\\par degli studenti universitari\\par "
               "\\fs16 "
               "(ai sensi dell'art. 5, comma 2, della legge 9 dicembre 1998, n. 431)\\par \\fs24 " +
               QByteArray(48, '_') + "\\par\\par \\pard\\nowidctlpar\\b0\\f1\\fs20 Con il presente contratto"
        << QByteArray("\\par \\'b2 La durata minima \\'e8 di mesi uno mentre quella massima \\'e8 di mesi "
                      "trentasei.\\par \\f0\\fs20\\par }")
        << 21 << 2 << QByteArray("\\par Bologna, 12/12/2026.\\par") << studentControls();
    // The longest of the four, with 22 articles. It has no notes and ends at the tenant's
    // signature.
    QTest::newRow("business") << "con_azienda"
                              << kTwoFonts + kColours + kTitle +
                                     "Contratto di locazione di azienda\\par \\fs16 (ai sensi dell'art. 27 "
                                     "della legge 27 luglio 1978, n. 392)\\par \\fs24 " +
                                     QByteArray(48, '_') +
                                     "\\par\\par \\pard\\nowidctlpar\\b0\\f1\\fs20 Con il presente contratto"
                              << "\\par IL CONDUTTORE:\\par\\par " + kSignature +
                                     "\\par FIRMA\\par \\b0\\f0\\par }"
                              << 22 << 0 << QByteArray("\\par Bologna, 12/12/2026.\\par")
                              << businessControls();
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data, so the first three tests run once
// for each of the four rows. The last three have no table and run once.
class TestOtherDocuments : public QObject {
    Q_OBJECT
private slots:
    void emptyWindowGivesWholeDocument_data() {
        addDocumentColumns();
        addDocumentRows();
    }
    void emptyWindowGivesWholeDocument();
    void readsItsControls_data() {
        addDocumentColumns();
        addDocumentRows();
    }
    void readsItsControls();
    void valuesAreTrimmedAndEscaped_data() {
        addDocumentColumns();
        addDocumentRows();
    }
    void valuesAreTrimmedAndEscaped();
    void freeLoanNamesLenderAndBorrower();
    void studentDurationAndNoteMarks();
    void businessIgnoresViewingAndState();
};

// Checks that the fixed text is complete when every control is empty: blank values must not drop
// an article, a note or a signature.
void TestOtherDocuments::emptyWindowGivesWholeDocument() {
    QFETCH(QString, key);
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, ending);
    QFETCH(int, articles);
    QFETCH(int, notes);
    const QByteArray doc = bytesOf(key, {});
    QVERIFY(doc.startsWith(opening));
    QVERIFY(doc.endsWith(ending));
    QCOMPARE(headings(doc), oneTo(articles));
    // The approval clause lists each article number, so an added or removed article must be
    // reflected there as well as in the headings. For 16 articles it ends "15, 16.".
    QVERIFY(doc.contains("e, specificatamente, gli artt. " +
                         oneTo(articles).join(QStringLiteral(", ")).toLatin1() + ".\\par"));
    // These are the RTF escapes for superscript one and two. A document with notes has each mark
    // twice, and one without has neither.
    QCOMPARE(doc.count("\\'b9"), notes);
    QCOMPARE(doc.count("\\'b2"), notes);
    // The fixed text is 7-bit and one line; its only braces are the header's and the last one.
    for (const char c : doc)
        QVERIFY(uchar(c) >= 0x20 && uchar(c) < 0x80);
    QCOMPARE(doc.count('{'), doc.count('}'));
    // Composing again must give identical bytes, which shows that the first run left nothing
    // behind in the segments.
    QCOMPARE(bytesOf(key, {}), doc);
}

void TestOtherDocuments::readsItsControls() {
    QFETCH(QString, key);
    QFETCH(QStringList, controls);
    QStringList read = controlsRead(segmentsOf(key));
    // This has to come before the sort below, which destroys the order being checked.
    if (key == u"con_transitorio")
        QCOMPARE(read, controls); // its text names them in the window's table order
    // Comparing sorted lists, not sets, also catches a name that is reported twice.
    read.sort();
    controls.sort();
    QCOMPARE(read, controls);
    // Each is written once; the student lease repeats its duration in the second article.
    const QString all = segmentsOf(key).join(QString());
    // Placeholders sit in the segments as ⟦name⟧. Searching with both brackets keeps a name from
    // matching inside a longer one.
    for (const QString &name : std::as_const(read)) {
        const int times = key == u"con_studenti" && name == u"txtDurataCon" ? 2 : 1;
        QVERIFY2(all.count(u'⟦' + name + u'⟧') == times, qPrintable(name));
    }
}

void TestOtherDocuments::valuesAreTrimmedAndEscaped() {
    QFETCH(QString, key);
    QFETCH(QByteArray, signing);
    QFETCH(QStringList, controls);
    QHash<QString, QString> typed;
    // Each control gets its own name without the "txt" prefix, then an accented letter and a
    // trailing space: txtLocatore01 becomes "Locatore01 è ". A value that lands in the wrong place
    // can thus be recognised.
    for (const QString &name : std::as_const(controls))
        typed.insert(name, name.mid(3) + QStringLiteral(" \xe8 "));
    // These inserts replace values set by the loop, so they must follow it.
    typed.insert(QStringLiteral("txtLuogo"), QStringLiteral("  Bologna "));
    typed.insert(QStringLiteral("txtData"), QStringLiteral("12/12/2026"));
    typed.insert(QStringLiteral("txtPattuizioni"),
                 QStringLiteral(" spese {varie}\ta carico\\del\r\nConduttore "));
    const QByteArray doc = bytesOf(key, typed);
    QVERIFY(doc.contains(signing));
    QVERIFY(!doc.contains("  Bologna"));
    // The tab becomes one space, and CR and LF one space each, hence the two spaces before
    // "Conduttore". Braces and the backslash gain a backslash, the outer spaces go, and the full
    // stop is the document's own.
    QVERIFY(doc.contains("spese \\{varie\\} a carico\\\\del  Conduttore."));
    // A typed è arrives as the single byte 0xe8, whereas the fixed text spells it \'e8. That is
    // why the 7-bit check belongs to the empty window.
    QVERIFY(doc.contains("Locatore01 \xe8\\b0 , nato a"));
    QVERIFY(!doc.contains('\r'));
    QVERIFY(!doc.contains('\n'));
    QCOMPARE(unescaped(doc, '{'), unescaped(doc, '}'));
    // Typed braces must not add groups, so the count of structural braces equals that of the
    // document with nothing typed.
    QCOMPARE(unescaped(doc, '{'), bytesOf(key, {}).count('{'));
}

void TestOtherDocuments::freeLoanNamesLenderAndBorrower() {
    const QByteArray doc = bytesOf(QStringLiteral("con_comodato"), {{"txtImpPenale", "25,00"}});
    QVERIFY(doc.contains("il Comodante,\\b  \\b0 Sig."));
    QVERIFY(doc.contains("\\par \\pard\\nowidctlpar\\b0\\fs20 al Comodatario,\\b  \\b0 Sig."));
    QVERIFY(doc.contains("IL COMODANTE:"));
    // In RTF the first space after a control word ends the word and is not printed. Of the two
    // spaces after \b, just the second reaches the page.
    QVERIFY(doc.contains("pari a euro\\b  25,00\\b0  per ogni giorno di ritardo."));
    // Words of a lease that must not appear in a free loan, matched whole and in either case;
    // cauzion\w* covers the endings of that stem.
    static const QRegularExpression lease(
        QStringLiteral("\\b(Locatore|Conduttore|locazione|canone|rata|rate|cauzion\\w*|deposito|affitto)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // captured() is empty when nothing matches, and on failure the comparison prints the offending
    // word.
    QCOMPARE(lease.match(QString::fromLatin1(doc)).captured(), QString());
}

void TestOtherDocuments::studentDurationAndNoteMarks() {
    // The duration is typed with outer spaces and appears in two sentences, so both places must
    // show the trimmed "10".
    const QByteArray doc = bytesOf(QStringLiteral("con_studenti"), {{"txtDurataCon", " 10 "},
                                                                    {"txtInizioCon", "01/10/2026"},
                                                                    {"txtFineCon", "31/07/2027"},
                                                                    {"txtCorso", "Ingegneria"},
                                                                    {"txtUniversita", "Bologna"}});
    QVERIFY(doc.contains("di riconoscimento:\\'b9 \\b "));
    QVERIFY(
        doc.contains("\\par \\pard\\nowidctlpar\\b0 Il contratto \\'e8 stipulato per la durata di "
                     "mesi\\'b2\\b  10\\b0 , dal\\b  01/10/2026 \\b0 al\\b  31/07/2027\\b0 . Alla prima"));
    QVERIFY(
        doc.contains("per un periodo non eccedente i\\b  10\\b0  mesi, frequentando il corso di studi di\\b  "
                     "Ingegneria \\b0 presso l'Universit\\'e0 di\\b  Bologna\\b0 .\\par"));
    // The note itself opens with the same mark as its reference in the text, in plain 8 pt type.
    QVERIFY(doc.contains("\\par \\b0\\fs16\\'b9 "));
}

void TestOtherDocuments::businessIgnoresViewingAndState() {
    QHash<QString, QString> typed;
    for (const QString &name : businessControls())
        typed.insert(name, name.mid(3));
    // Composed before the two extra values go in, so it serves as the reference for the comparison
    // below.
    const QByteArray doc = bytesOf(QStringLiteral("con_azienda"), typed);
    // The braces would come out escaped if this value were read, and the byte comparison would
    // then fail.
    typed.insert(QStringLiteral("txtVisitaImm"), QStringLiteral("il sabato {mattina}"));
    typed.insert(QStringLiteral("txtStatoImm"), QStringLiteral("ottimo"));
    QCOMPARE(bytesOf(QStringLiteral("con_azienda"), typed), doc);
    QVERIFY(
        doc.contains("l'azienda di sua propriet\\'e0 con Partita IVA n. \\b PartitaIvaLoc01\\b0 , iscritta "
                     "presso la Camera di Commercio di \\b Camera\\b0  al n. \\b Registro\\b0 "));
    QVERIFY(doc.contains("nella zona di\\b  Zona\\b0  nuove imprese"));
}

// No application object is created; these tests just compose and compare bytes. The .moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestOtherDocuments)
#include "tst_otherdocuments.moc"

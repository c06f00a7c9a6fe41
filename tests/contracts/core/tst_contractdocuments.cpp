/*
 * Pins the RTF bytes of the contract documents. A key selects a document through dispatchFor,
 * whose segments compose fills with values asked from a Lookup by control name; findKind gives the
 * fields and options of the same key, against which the documents are checked. Some tests compare
 * long stretches byte for byte, others count articles, marks or braces, and visible strips the RTF
 * where only the wording matters. Many expected texts rely on exact blanks, since one blank ends a
 * control word and a second one is printed.
 */
#include "contracts/core/contracts.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Contracts;

namespace {

// A window as cleared: empty fields but the place, the date and the use.
Lookup cleared(const QString &use = {}) {
    // The lambda keeps its own copy of use because it is called after this function has returned.
    // All other names give an empty value.
    return [use](const QString &name) {
        if (name == u"txtLuogo")
            return QStringLiteral("Bologna");
        if (name == u"txtData")
            return QStringLiteral("12/12/2026");
        if (name == u"txtUtilizzo")
            return use;
        return QString();
    };
}

// Holds a copy of the hash, so a change to typed needs a new Lookup to take effect. A name not in
// the hash gives an empty value.
Lookup values(const QHash<QString, QString> &typed) {
    return [typed](const QString &name) { return typed.value(name); };
}

// The key must be one that dispatchFor knows, since its result is dereferenced at once.
QByteArray bytesOf(const char *key, const Lookup &value) {
    return compose(dispatchFor(QString::fromLatin1(key))->segments(), value).bytes();
}

// Collects the numbers of the article headings in document order. A heading must directly follow
// \par, with at most the centring and bold words between, so articles cited within a sentence are
// not counted.
QStringList articleNumbers(const QByteArray &doc) {
    QStringList numbers;
    static const QRegularExpression heading(
        QStringLiteral("\\\\par (?:\\\\pard\\\\nowidctlpar\\\\qc(?:\\\\b)? )?"
                       "Articolo (\\d+)\\."));
    auto it = heading.globalMatch(QString::fromLatin1(doc));
    while (it.hasNext())
        numbers.append(it.next().captured(1));
    return numbers;
}

// What a word processor shows: control words and their delimiting blank dropped, escapes read.
QString visible(const QByteArray &doc) {
    QString text = QString::fromLatin1(doc);
    // Escapes are read as Latin-1, which agrees with Windows-1252 for letters such as \'e0 but not
    // for the bytes 80 to 9F. Only lower-case hex digits match.
    static const QRegularExpression hex(QStringLiteral("\\\\'([0-9a-f]{2})"));
    QString out;
    // End of the last escape handled: each turn copies the plain text since then, and the text
    // after the final escape is added once the loop is over.
    qsizetype at = 0;
    auto it = hex.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at) + QChar(m.captured(1).toInt(nullptr, 16));
        at = m.capturedEnd();
    }
    out += text.mid(at);
    // Takes one blank at most with each control word, as a reader of RTF does: "\b  Rossi" keeps
    // one blank before the name. Braces are left in the text.
    static const QRegularExpression word(QStringLiteral("\\\\[a-z]+-?\\d* ?"));
    return out.remove(word);
}

} // namespace

class TestContractDocuments : public QObject {
    Q_OBJECT
private slots:
    void clearedWindowsGiveCompleteDocuments_data();
    void clearedWindowsGiveCompleteDocuments();
    void terminationOpeningBytes();
    void handoverClosingBytes();
    void valuesAreTrimmedAndEscaped();
    void cellarAndStorageAreTheSameDocument();
    void articlesAndApproval_data();
    void articlesAndApproval();
    void optionsAndFootnotes();
    void nonResidentialCitesTheLawForWhatItSays();
    void documentsReadTheirControls_data();
    void documentsReadTheirControls();
};

void TestContractDocuments::clearedWindowsGiveCompleteDocuments_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("ending");
    // formA and formB swap the two fonts: the fswiss one is f1 in the first and f0 in the second.
    // The text after the heading therefore starts with \f1 in the non-residential, tourist and
    // termination documents, and with \f0 in the cellar one.
    const QByteArray formA = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
                             "{\\f1\\fswiss\\fprq2\\fcharset0 Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}"
                             "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 ";
    const QByteArray formB = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2"
                             "\\fcharset0 Verdana;}{\\f1\\fnil Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}"
                             "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 ";
    const QByteArray civilCode = "\\par \\fs16 (Codice civile, artt. 2702-2704)";
    const QByteArray rule = "\\par \\fs24 " + QByteArray(48, '_') + "\\par\\par \\pard\\nowidctlpar\\b0";
    const QByteArray tenantSigns = "\\par IL CONDUTTORE:\\par\\par " + QByteArray(37, '_') + "\\par FIRMA";
    QTest::newRow("non-residential")
        << "con_diverso"
        << ""
        << formA +
               "Contratto di locazione ad uso diverso dall'abitativo\\par \\fs16 (Legge 27 luglio 1978, n. "
               "392, capitolo II, titolo I capo II e titolo II capo II)" +
               rule +
               "\\f1\\fs20 Con il presente "
               "contratto, redatto in duplice originale oltre"
        << tenantSigns + "\\par\\par }";
    // The only row that ends with a footnote instead of the tenant's signature.
    QTest::newRow("tourist")
        << "con_turistico"
        << ""
        << formA +
               "Contratto di locazione di immobile ad uso turistico\\par \\fs16 (ai sensi "
               "dell'art. 1, comma 2, lettera c, della legge 9 dicembre 1998, n. 431)" +
               rule + "\\f1\\fs20 Con il presente contratto, redatto in duplice originale, il"
        << QByteArray("\\par \\'b2 La durata massima \\'e8 di giorni 30 (trenta).\\par \\f0\\fs20\\par }");
    // The use is passed because the title prints it; an empty one would leave the heading
    // unfinished.
    QTest::newRow("cellar") << "con_cantina"
                            << "cantina/soffitta"
                            << formB + "Contratto di locazione di immobile ad uso cantina/soffitta\\f1" +
                                   civilCode + rule + "\\f0\\fs20 Con la presente scrittura privata"
                            << tenantSigns + "\\par \\b0\\f1\\par }";
    QTest::newRow("garage") << "con_autorimessa"
                            << "autorimessa privata/box/posto auto"
                            << formB +
                                   "Contratto di locazione di immobile ad uso autorimessa privata/box/posto "
                                   "auto\\f1" +
                                   civilCode + rule
                            << tenantSigns + "\\par \\b0\\f1\\par }";
    // Place and date are part of the ending here, so this row also shows where the cleared
    // window's values land.
    QTest::newRow("termination") << "con_risoluzione"
                                 << ""
                                 << formA + "Risoluzione consensuale di contratto di locazione" + civilCode +
                                        rule
                                 << "\\par \\b Bologna, 12/12/2026.\\par\\par \\b0 Letto, confermato e "
                                    "sottoscritto.\\par\\par \\b\\par IL LOCATORE:\\par\\par " +
                                        QByteArray(37, '_') + "\\par FIRMA\\par\\par" + tenantSigns +
                                        "\\par \\b0\\f0\\par }";
    QTest::newRow("handover") << "con_riconsegna"
                              << ""
                              << formB + "Verbale di riconsegna dell'immobile locato\\f1" + civilCode + rule
                              << tenantSigns + "\\par \\b0\\f1\\par }";
}

void TestContractDocuments::clearedWindowsGiveCompleteDocuments() {
    QFETCH(QString, key);
    QFETCH(QString, use);
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, ending);
    // The key is converted to bytes for the call; the temporary lives until bytesOf has returned.
    const QByteArray doc = bytesOf(key.toLatin1(), cleared(use));
    QVERIFY(doc.startsWith(opening));
    QVERIFY(doc.endsWith(ending));
    // The document is one long line, with paragraphs made by \par alone.
    QVERIFY(!doc.contains('\r'));
    QVERIFY(!doc.contains('\n'));
    QVERIFY(doc.contains(", 12/12/2026."));
    // Some documents have bold already on at this point and some switch it on here, hence the two
    // forms.
    QVERIFY(doc.contains("\\par Bologna, 12/12/2026.") || doc.contains("\\par \\b Bologna, 12/12/2026."));
    // An empty field keeps its words and blanks around nothing.
    QVERIFY(doc.contains("\\b0 , nato a\\b  \\b0 , prov. \\b \\b0 ,"));
    // The fixed text is 7-bit; the only braces are the header's and the last one.
    for (const char c : doc)
        QVERIFY(uchar(c) < 0x80);
    // The five are the document itself, the font table, its two fonts and the colour table.
    QCOMPARE(doc.count('{'), 5);
    QCOMPARE(doc.count('}'), 5);
    // Exporting twice gives the same bytes.
    QCOMPARE(bytesOf(key.toLatin1(), cleared(use)), doc);
}

void TestContractDocuments::terminationOpeningBytes() {
    QHash<QString, QString> typed;
    const QList<FieldDef> &fields = findKind(u"con_risoluzione")->fields;
    // Each value is its control's name without the first three letters, so txtLocatore01 prints
    // Locatore01 and a value in the wrong place can be told by its text.
    for (const FieldDef &f : fields)
        typed.insert(f.name, f.name.mid(3));
    const QByteArray doc = bytesOf("con_risoluzione", values(typed));
    // Where the blank before a value stands after \b there are two, one to end the control word
    // and one to print; where it stands before \b, as in "prov. \b ProvLoc01", there is one.
    // Merging or adding blanks here changes what is printed.
    const QByteArray expected =
        "\\par \\pard\\nowidctlpar\\b0\\f1\\fs20 Con la presente scrittura privata, redatta in duplice "
        "originale "
        "oltre all'esemplare per il registro, il Locatore,\\b  \\b0 Sig.\\b  Locatore01\\b0 , nato a\\b  "
        "ComuneLoc01\\b0 , prov. \\b ProvLoc01\\b0 , il\\b  DataNascLoc01\\b0 , Codice Fiscale:\\b  "
        "CodFiscLoc01\\b0 , residente a\\b  ComuneDom\\b0 , prov.\\b  ProvDom\\b0 , CAP:\\b  CapLoc01\\b0 , "
        "in\\b  "
        "ViaDom\\b0 , e il Conduttore,\\b  \\b0 Sig.\\b  Conduttore01\\b0 , nato a\\b  ComuneCon01\\b0 , "
        "prov. \\b "
        "ProvCon01\\b0 ,\\b  \\b0 il\\b  DataNascCon01\\b0 , Codice Fiscale:\\b  CodFiscCon01\\b0 ,\\b  \\b0 "
        "residente a\\b  ComuneRes\\b0 , prov.\\b  ProvRes\\b0 , CAP:\\b  CapCon01\\b0 , in\\b  ViaRes\\b0 , "
        "premesso che, con contratto sottoscritto in data\\b  DataStipula\\b0  e registrato a\\b  "
        "UfficioTer\\b0  "
        "in data\\b  DataReg\\b0 , codice contratto:\\b  CodContratto\\b0 , stipularono per la durata di\\b  "
        "DurataCon\\b0 , con inizio in data \\b InizioCon\\b0  e con scadenza prevista per il\\b  "
        "FineCon\\b0 , la "
        "locazione dell'unit\\'e0 immobiliare sita in\\b  ComuneImm\\b0 , prov.\\b  ProvImm\\b0 , CAP:\\b  "
        "CapImm\\b0 , in\\b  ViaImm\\b0 , piano:\\b  Piano\\b0 , scala:\\b  Scala\\b0 , interno:\\b  "
        "Interno\\b0 , "
        "estremi catastali: codice Comune:\\b  CodComune\\b0 , sezione urbana: \\b SezUrb\\b0 ,  foglio:\\b  "
        "Foglio\\b0 , particella:\\b  Particella\\b0 , subalterno:\\b  Subalterno\\b0 , superficie: \\b "
        "Superficie\\b0 , costituita da n.\\b  Vani \\b0 vani, con un canone annuo di euro\\b  ImpCanone\\b0 "
        ",\\b"
        "\\par\\par \\pard\\nowidctlpar\\qc\\fs24 STABILISCONO CONCORDEMENTE\\par";
    QVERIFY(doc.contains(expected));
    QVERIFY(
        doc.contains("in data \\b DataRiconsegna\\b0  secondo le seguenti modalit\\'e0:  \\b ModoRiconsegna"
                     "\\b0 .\\par"));
    QVERIFY(doc.contains("entro 20 (venti) giorni"));
}

void TestContractDocuments::handoverClosingBytes() {
    // Only the values the checks look for; the other fields are looked up as empty.
    QHash<QString, QString> typed{{"txtChiavi", "due chiavi"},
                                  {"txtImpCauzione", "1.000,00"},
                                  {"txtImpCanone", "9.999,99"},
                                  {"txtLuogo", "Bologna"},
                                  {"txtData", "12/12/2026"}};
    const QByteArray doc = bytesOf("con_riconsegna", values(typed));
    const QByteArray tail = "copie delle stesse: \\b due chiavi\\b0 .\\par \\pard\\nowidctlpar\\par Il "
                            "Locatore, ritirando le chiavi dal "
                            "Conduttore, rientra a tutti gli effetti in possesso dell'immobile. Le parti "
                            "dichiarano che non avranno "
                            "null'altro da richiedere n\\'e9 ora n\\'e9 mai.\\par\\par \\b Bologna, "
                            "12/12/2026.\\par\\par \\b0 Letto, "
                            "confermato e sottoscritto.\\par\\par \\b\\par IL LOCATORE:\\par\\par " +
                            QByteArray(37, '_') + "\\par FIRMA\\par\\par\\par IL CONDUTTORE:\\par\\par " +
                            QByteArray(37, '_') + "\\par FIRMA\\par \\b0\\f1\\par }";
    QVERIFY(doc.endsWith(tail));
    QVERIFY(doc.contains("deposito cauzionale di euro \\b 1.000,00\\b0 , comprensivo"));
    QVERIFY(!doc.contains("9.999,99")); // the yearly rent is not in the report
    // The values are looked up anew with another rent, and equal bytes show that the rent has no
    // effect anywhere in the report.
    typed.insert(QStringLiteral("txtImpCanone"), QStringLiteral("1,00"));
    QCOMPARE(bytesOf("con_riconsegna", values(typed)), doc);
}

void TestContractDocuments::valuesAreTrimmedAndEscaped() {
    // One value for each rule: braces and backslashes get a backslash, blanks at the edges go, an
    // inner tab becomes a blank, and characters outside Windows-1252 become numeric escapes.
    QHash<QString, QString> typed{{"txtPattuizioni", "spese {condominiali} a carico\\del Conduttore}"},
                                  {"txtLocatore01", " \t Rossi Mario \r\n"},
                                  {"txtComuneLoc01", "Forlì"},
                                  {"txtViaDom", "Via Roma\t3"},
                                  {"txtCapLoc01", "40100 \u2192 BO"},
                                  {"txtComuneDom", "Łódź"},
                                  {"txtLuogo", "  Bologna "},
                                  {"txtData", "12/12/2026"}};
    // Three documents that share these fields, so the rules are seen to hold for each of them.
    for (const char *key : {"con_risoluzione", "con_autorimessa", "con_cantina"}) {
        const QByteArray doc = bytesOf(key, values(typed));
        QVERIFY(doc.contains("\\b spese \\{condominiali\\} a carico\\\\del Conduttore\\}"));
        // A typed accent goes out as the raw byte EC, unlike the fixed wording, which spells its
        // accents as escapes such as \'e0.
        QVERIFY(doc.contains("Sig.\\b  Rossi Mario\\b0 , nato a\\b  Forl\xec\\b0 "));
        QVERIFY(doc.contains("in\\b  Via Roma 3\\b0 "));
        QVERIFY(doc.contains("CAP:\\b  40100 \\u8594? BO\\b0 "));
        // The literal is split because the d after \xf3 would be read as another hex digit.
        QVERIFY(doc.contains("\\b  \\u321?\xf3"
                             "d\\u378?\\b0 "));
        QVERIFY(doc.contains("unit\\'e0"));
        QVERIFY(doc.contains("\\par \\b Bologna, 12/12/2026."));
        // Typed braces are escaped and open no group, so they are taken out of both counts before
        // the groups are compared.
        QCOMPARE(doc.count('{') - doc.count("\\{"), doc.count('}') - doc.count("\\}"));
        QVERIFY(!doc.contains('\n'));
    }
}

void TestContractDocuments::cellarAndStorageAreTheSameDocument() {
    QHash<QString, QString> typed;
    // The accent at the end puts a byte outside ASCII into every field, so the comparison covers
    // the encoding too.
    for (const FieldDef &f : findKind(u"con_cantina")->fields)
        typed.insert(f.name, f.name.mid(3) + QStringLiteral(" è"));
    // Has to come after the loop, which has already given this field a value of its own.
    typed.insert(QStringLiteral("txtUtilizzo"), QStringLiteral("soffitta"));
    const QByteArray cellar = bytesOf("con_cantina", values(typed));
    QCOMPARE(bytesOf("con_deposito", values(typed)), cellar);
    QVERIFY(cellar.contains("ad uso soffitta\\f1\\par"));
    QVERIFY(cellar.contains("adibita ad uso esclusivo di \\b soffitta\\b0  sita in"));
    QVERIFY(cellar.contains("a uso di \\b soffitta\\b0 ."));
    // Once in the title and twice in the body, the same three places documentsReadTheirControls
    // counts.
    QCOMPARE(cellar.count("soffitta"), 3);
    // Values without a full stop after them, and the bold left on.
    QVERIFY(cellar.contains("accessori:\\b  Accessori \xe8\\par\\par \\b0 L'unit\\'e0 immobiliare presenta"));
    QVERIFY(cellar.contains("millesimali:\\b  Tabelle \xe8\\par"));
    QVERIFY(cellar.contains("superficie: \\b Superficie \xe8\\par"));
}

// Number of articles in each document; adding or removing an article means changing it here and in
// the document's approval clause.
void TestContractDocuments::articlesAndApproval_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("articles");
    QTest::newRow("non-residential") << "con_diverso" << 21;
    QTest::newRow("tourist") << "con_turistico" << 18;
    QTest::newRow("cellar") << "con_cantina" << 17;
    QTest::newRow("garage") << "con_autorimessa" << 18;
}

void TestContractDocuments::articlesAndApproval() {
    QFETCH(QString, key);
    QFETCH(int, articles);
    const QByteArray doc = bytesOf(key.toLatin1(), cleared());
    QStringList expected;
    for (int i = 1; i <= articles; ++i)
        expected.append(QString::number(i));
    // The numbers must run from 1 without a gap, a repeat or a change of order.
    QCOMPARE(articleNumbers(doc), expected);
    // The clause the tenant signs must list every article by number. For the cellar document that
    // is 1 to 17, separated by commas and closed by a full stop.
    QVERIFY(doc.contains("e, specificatamente, gli artt. " + expected.join(QStringLiteral(", ")).toLatin1() +
                         ".\\par \\b\\par\\par IL CONDUTTORE:"));
    QCOMPARE(doc.count("CONCEDE IN LOCAZIONE"), 1);
}

// The ticked options read as sentences; the tourist footnote marks stand at their value and
// again at their note.
void TestContractDocuments::optionsAndFootnotes() {
    // The options arrive through the same Lookup as the fields: the value is the word to print,
    // not a checked state.
    const QHash<QString, QString> ticked{
        {"memPubblico", "comportano"}, {"memPrelaVendita", "concede"}, {"memPrelaLocazione", "concede"}};
    const QString text = visible(bytesOf("con_diverso", values(ticked)));
    QVERIFY(text.contains(QStringLiteral("attività che comportano contatti diretti con il pubblico")));
    // One sentence for each of the two options given "concede".
    QCOMPARE(text.count(QStringLiteral("Il Locatore concede il diritto di prelazione")), 2);
    const QByteArray tourist = bytesOf("con_turistico", cleared());
    // The bytes B9 and B2 are the superscript one and two.
    QCOMPARE(tourist.count("\\'b9"), 2);
    QCOMPARE(tourist.count("\\'b2"), 2);
}

// The agreed withdrawal at any time is the law's comma 7 (serious reasons are comma 8), and
// the closing clause names the laws that may derogate as one list.
void TestContractDocuments::nonResidentialCitesTheLawForWhatItSays() {
    // Compared as visible text, because control words and escapes would otherwise break up the
    // sentences.
    const QString text = visible(bytesOf("con_diverso", cleared()));
    QVERIFY(text.contains(QStringLiteral(
        "Le parti convengono, ai sensi dell'art. 27, comma 7, della legge 392/78, che il Conduttore possa "
        "recedere dal contratto in qualsiasi momento, dandone avviso al Locatore mediante lettera "
        "raccomandata almeno sei mesi prima della data in cui il recesso deve avere esecuzione.")));
    QVERIFY(!text.contains(QStringLiteral("gravi motivi")));
    QVERIFY(text.contains(QStringLiteral("non derogate dalle leggi speciali sulle locazioni, dalla legge "
                                         "392/78 e dal Codice civile.")));
}

void TestContractDocuments::documentsReadTheirControls_data() {
    QTest::addColumn<QString>("key");
    // Controls of the window that the document leaves out on purpose; useCount is how often
    // txtUtilizzo is printed.
    QTest::addColumn<QStringList>("notRead");
    QTest::addColumn<int>("useCount");
    QTest::newRow("non-residential") << "con_diverso" << QStringList{} << 1;
    QTest::newRow("tourist") << "con_turistico" << QStringList{} << 0;
    QTest::newRow("cellar") << "con_cantina" << QStringList{} << 3;
    QTest::newRow("garage") << "con_autorimessa" << QStringList{} << 3;
    QTest::newRow("termination") << "con_risoluzione" << QStringList{} << 0;
    // The report has no place for the rent, which handoverClosingBytes confirms from the bytes.
    QTest::newRow("handover") << "con_riconsegna" << QStringList{"txtImpCanone"} << 0;
}

void TestContractDocuments::documentsReadTheirControls() {
    QFETCH(QString, key);
    QFETCH(QStringList, notRead);
    QFETCH(int, useCount);
    QStringList window;
    // Builds the list of names the document should ask for: the window's fields, less those left
    // out on purpose, and then the options.
    for (const FieldDef &f : findKind(key)->fields) {
        if (!notRead.contains(f.name))
            window.append(f.name);
    }
    for (const OptionDef &o : findKind(key)->options)
        window.append(o.label); // the wording, never the check box
    const QStringList &segments = dispatchFor(key)->segments();
    QStringList read = controlsRead(segments);
    // The order in the document differs from that in the window, so both lists are sorted. The
    // comparison then catches a mark without a control as well as a control that no mark reads.
    read.sort();
    window.sort();
    QCOMPARE(read, window);
    QCOMPARE(segments.join(QString()).count(QStringLiteral("⟦txtUtilizzo⟧")), useCount);
    // Every other value is written once.
    const QString all = segments.join(QString());
    // Names are counted with both brackets, so one that is the beginning of another is not counted
    // twice. A value that should appear in a second place has to be excepted here, as txtUtilizzo
    // is.
    for (const QString &name : std::as_const(read)) {
        if (name != u"txtUtilizzo")
            QVERIFY2(all.count(u'⟦' + name + u'⟧') == 1, qPrintable(name));
    }
}

QTEST_APPLESS_MAIN(TestContractDocuments)
#include "tst_contractdocuments.moc"

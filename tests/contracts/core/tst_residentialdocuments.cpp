/*
 * Composes three residential leases (ordinary, agreed rent and flat-rate tax) as RTF bytes and
 * checks their frame, the treatment of typed text and the wording chosen by options. Tests start
 * from cleared(), overlay their own values and pass the hash to bytesOf, which looks up the
 * document by key and composes its segments; the agreed-rent test instead starts from an empty
 * hash. Options have no logic of their own here: a ticked box is simulated by giving its label
 * another wording. Expected headings include their control words, so formatting is compared along
 * with numbering.
 */
#include "contracts/core/contracts.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Contracts;

namespace {

using Values = QHash<QString, QString>;

// The closure holds its own copy of the hash, so it stays valid after the argument is gone. A
// missing name yields an empty string.
Lookup values(const Values &typed) {
    return [typed](const QString &name) { return typed.value(name); };
}

// A window just shown: empty but for the place, the date and the options' wordings.
Values cleared() {
    // The place carries outer spaces so that the frame test also sees trimming. The "." in
    // memIstat is the full stop after the rent criteria, not a placeholder: with the option
    // unticked it is what ends that sentence.
    return {{"txtLuogo", "  Bologna "},
            {"txtData", "12/12/2026"},
            {"memIstat", "."},
            {"memPrelaVendita", "non concede"},
            {"memPrelaLocazione", "non concede"}};
}

// The dispatch result is used unchecked, so the key must be a known one.
QByteArray bytesOf(const QString &key, const Values &typed) {
    return compose(dispatchFor(key)->segments(), values(typed)).bytes();
}

// Begins with ". " because it takes the place of the lone "." after the criteria: "zona Navile"
// followed by this value reads as two sentences.
const QString kIstatTicked =
    QStringLiteral(". Il canone sarà aggiornato annualmente nella misura contrattata, che "
                   "comunque non potrà superare il 75% della variazione Istat.");
// The same sentence without its leading ". ", as it should appear in the output. Each \xe0 is
// followed by a space, which matters because a C++ hex escape would swallow any hex digit after
// it.
const QByteArray kIstatBytes =
    "Il canone sar\xe0 aggiornato annualmente nella misura contrattata, che comunque "
    "non potr\xe0 superare il 75% della variazione Istat.";

// Each heading as "control words|number", in the order written.
QStringList headingsOf(const QByteArray &doc) {
    // Captures whatever run of control words stands between \pard and the heading, even none, so a
    // changed font or weight shows up in the comparison. "\par \pard\qc\b\f0 Articolo 2." becomes
    // "\qc\b\f0|2".
    static const QRegularExpression heading(
        QStringLiteral(R"(\\par \\pard((?:\\[a-z0-9]+)*) Articolo (\d+)\.)"));
    QStringList found;
    auto it = heading.globalMatch(QString::fromLatin1(doc));
    while (it.hasNext()) {
        const auto m = it.next();
        found.append(m.captured(1) + u'|' + m.captured(2));
    }
    return found;
}

// Builds the expected list in the shape headingsOf returns. Numbers come from the position,
// starting at 1, so a missing or extra entry shifts all those after it.
QStringList numbered(const QStringList &controls) {
    QStringList out;
    for (qsizetype i = 0; i < controls.size(); ++i)
        out.append(controls.at(i) + u'|' + QString::number(i + 1));
    return out;
}

// Each literal in a joined list must end in a space, or the names on either side of the break
// merge.
QStringList words(const char *list) {
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// The 52 edit controls the three documents share; each row appends its own extras. The frame test
// checks the count, so a name added here needs that number raised too.
const char *const kResidentialEdits =
    "txtLocatore01 txtComuneLoc01 txtProvLoc01 txtDataNascLoc01 txtCodFiscLoc01 txtComuneDom txtProvDom "
    "txtViaDom txtCapLoc01 txtConduttore01 txtComuneCon01 txtProvCon01 txtDataNascCon01 txtCodFiscCon01 "
    "txtComuneRes txtProvRes txtViaRes txtCapCon01 txtConviventi txtComuneImm txtProvImm txtViaImm txtCapImm "
    "txtScala txtInterno txtPiano txtVani txtAccessori txtTabelle txtCodComune txtSezUrb txtFoglio "
    "txtParticella txtSubalterno txtSuperficie txtImpianti txtCollaudo txtDurataCon txtDurataPro "
    "txtImpCanone txtNumRate txtImpRata txtScadeRata txtCriteri txtPagamento txtImpCauzione txtRateCauzione "
    "txtVisitaImm txtStatoImm txtPattuizioni txtLuogo txtData";

} // namespace

// Two slots are driven by _data tables. valuesAreTrimmedAndEscaped loops over the three keys
// itself, and the agreed-rent test stands alone because that document has no options.
class TestResidentialDocuments : public QObject {
    Q_OBJECT
private slots:
    void frame_data();
    void frame();
    void valuesAreTrimmedAndEscaped();
    void residentialOptions_data();
    void residentialOptions();
    void agreedRentCarriesTheAgreement();
};

// One row for each document. The << order must follow the columns declared first, and byte columns
// need a QByteArray, since a bare literal is stored as a QString.
void TestResidentialDocuments::frame_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QByteArray>("place");
    QTest::addColumn<QStringList>("controls");

    const QByteArray subtitle =
        "\\par \\fs16 (ai sensi dell'art. 2, comma 3, della legge 9 dicembre 1998, n. 431)";
    // The underscores close the title block, then the type drops from 12 pt to 10 pt in font 1 for
    // the body.
    const QByteArray rule =
        "\\par \\fs24 " + QByteArray(48, '_') + "\\par\\par \\pard\\b0\\f1\\fs20 Con il presente";
    // \pard resets the paragraph but not bold or font, so a heading names \b or \f0 only to change
    // what the text before it left active. After a bold value in another font, for example, \f0
    // alone is enough.
    const QString b = QStringLiteral("\\qc\\b"), bf0 = QStringLiteral("\\qc\\b\\f0"),
                  f0 = QStringLiteral("\\qc\\f0"), plain = QStringLiteral("\\qc");
    // Entry i describes article i + 1, twenty in all. Changing how one article ends can change the
    // control words needed by the next heading.
    QStringList residential{b,   bf0, bf0, b, f0, bf0, bf0, plain, bf0, bf0,
                            bf0, bf0, f0,  b, b,  bf0, bf0, bf0,   b,   b};
    QStringList flatRate = residential;
    // Index 4 is article 5. In the ordinary lease the criteria end in bold, so its heading sets
    // just the font; here \b has to be switched on again.
    flatRate[4] = bf0; // the rent article ends in plain type
    QStringList agreed{b, bf0, bf0};
    // From article 4 on, headings also carry \nowidctlpar. Articles 5 and 8 omit \b; for article 5
    // it is already switched on just before the heading's \pard.
    for (int n = 4; n <= 18; ++n)
        agreed.append(n == 5 || n == 8 ? QStringLiteral("\\nowidctlpar\\qc")
                                       : QStringLiteral("\\nowidctlpar\\qc\\b"));
    // Shared by the ordinary and flat-rate leases. Place and date are bold, with the comma and
    // full stop between and after them in plain type.
    const QByteArray placeF1 = "\\par \\f1 Bologna\\b0 ,\\b  12/12/2026\\b0 .\\b\\f0\\par\\par \\b0 Letto,";

    QTest::newRow("residential") << "con_abitativo"
                                 << "Contratto_locazione_uso_abitativo.rtf"
                                 << "Contratto di locazione ad uso abitativo" + subtitle + rule << residential
                                 << placeF1
                                 << words(kResidentialEdits) +
                                        words("memIstat memPrelaVendita memPrelaLocazione");
    // The expected text starts at "Fine.", the special terms typed by the frame test, so this row
    // depends on that value. No mem label is listed: the document reads three controls of its own
    // instead.
    QTest::newRow("agreed rent")
        << "con_concordato"
        << "Contratto_locazione_uso_abitativo_canone_concordato.rtf"
        << "Contratto di locazione ad uso abitativo\\f1  a canone concordato\\f0" + subtitle + rule << agreed
        << QByteArray("\\par \\b Fine.\\par\\par Bologna\\b0 ,\\b  12/12/2026\\b0 .\\b\\par"
                      "\\par \\pard\\b0 Letto, confermato e sottoscritto.\\f0")
        << words(kResidentialEdits) + words("txtDataAccordo txtDepositario txtAssoc");
    // The subtitle differs from the other two, so it is written out here. memIstat is missing from
    // the controls because this lease does not read it.
    QTest::newRow("flat-rate tax")
        << "con_cedolare"
        << "Contratto_locazione_abitativo_con_cedolare_secca.rtf"
        << "Contratto di locazione ad uso abitativo\\par con l'esercizio dell'opzione per la cedolare "
           "secca\\par "
           "\\fs16 (art. 2, comma 3, della legge 9 dicembre 1998 e art. 3 del decreto legislativo 14 marzo "
           "2011, n. 23)" +
               rule
        << flatRate << placeF1 << words(kResidentialEdits) + words("memPrelaVendita memPrelaLocazione");
}

// Header, title, headings, place line, approval and closing, on a cleared window; the controls
// read are the window's, each hidden label by its wording.
void TestResidentialDocuments::frame() {
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(QByteArray, title);
    QFETCH(QStringList, headings);
    QFETCH(QByteArray, place);
    QFETCH(QStringList, controls);

    QCOMPARE(dispatchFor(key)->file, file);
    // Overlaid on the cleared window because the agreed-rent row expects "Fine." just before the
    // place.
    Values typed = cleared();
    typed.insert(QStringLiteral("txtPattuizioni"), QStringLiteral("Fine"));
    const QByteArray doc = bytesOf(key, typed);
    const QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
                              "{\\f1\\fswiss\\fprq2\\fcharset0 Verdana;}{\\f2\\fnil\\fcharset0 Verdana;}"
                              "{\\f3\\fnil Tahoma;}}{\\colortbl ;\\red0\\green0\\blue0;}"
                              "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 ";
    QVERIFY(doc.startsWith(header + title));
    QCOMPARE(headingsOf(doc), numbered(headings));
    QVERIFY(doc.contains(place));

    QStringList list;
    // The article list in the approval clause is derived from the number of expected headings, so
    // headings and clause cannot drift apart unnoticed.
    for (qsizetype n = 1; n <= headings.size(); ++n)
        list.append(QString::number(n));
    const QByteArray signature = "\\par " + QByteArray(37, '_') + "\\par FIRMA\\par";
    // One comparison covers the end of the approval clause, the tenant's signature and the closing
    // brace, so nothing may follow or come between them.
    QVERIFY(doc.endsWith(", specificatamente, gli artt. " + list.join(QStringLiteral(", ")).toLatin1() +
                         ".\\par \\b\\par\\par IL CONDUTTORE:\\par" + signature +
                         "\\par \\cf0\\b0\\f3\\fs16\\par }"));
    // The landlord signs before the clauses are approved, and the approval text must follow
    // directly.
    QVERIFY(doc.contains("\\par IL LOCATORE:\\par" + signature + "\\par \\b0 Ai sensi degli artt. 1341"));
    QCOMPARE(doc.count("CONCEDE IN LOCAZIONE"), 1);

    // One line of 7-bit text, with the header's braces and the last one only.
    QVERIFY(!doc.contains('\r'));
    QVERIFY(!doc.contains('\n'));
    // The loop stops at the first byte that fails, so indexOf finds that very byte. The message
    // then shows up to 60 bytes around it, starting 40 before.
    for (const char c : doc)
        QVERIFY2(uchar(c) < 0x80, doc.mid(doc.indexOf(c) - 40, 60).constData());
    // Seven groups: the document, the font table, its four fonts and the colour table. The typed
    // values here hold no braces, so the raw count suffices.
    QCOMPARE(doc.count('{'), 7);
    QCOMPARE(doc.count('}'), 7);
    // A second run on the same values must match, so composing cannot depend on anything left by
    // an earlier call.
    QCOMPARE(bytesOf(key, typed), doc);

    QCOMPARE(words(kResidentialEdits).size(), 52);
    // Both lists are sorted first, so the order in which the text names its controls is not
    // checked, but a missing, extra or doubled name is.
    QStringList read = controlsRead(dispatchFor(key)->segments());
    read.sort();
    controls.sort();
    QCOMPARE(read, controls);
}

void TestResidentialDocuments::valuesAreTrimmedAndEscaped() {
    Values typed = cleared();
    // Inserting a hash overwrites entries with the same name and keeps the rest of the cleared
    // window. The special terms include an unpaired "}", which would end the document early if it
    // were not escaped.
    typed.insert({{"txtPattuizioni", "spese {condominiali} a carico\\del Conduttore}"},
                  {"txtLocatore01", " \t Rossi\r\nMario \r\n"},
                  {"txtComuneLoc01", "Forlì"},
                  {"txtViaDom", "Via Roma\t3"},
                  {"txtCapLoc01", "40100 \u2192 BO"}});
    for (const char *key : {"con_abitativo", "con_concordato", "con_cedolare"}) {
        const QByteArray doc = bytesOf(QLatin1String(key), typed);
        QVERIFY(doc.contains("\\b spese \\{condominiali\\} a carico\\\\del Conduttore\\}."));
        // CR and LF turn into one space each, so "Rossi" and "Mario" are two spaces apart. ì
        // becomes the byte 0xec, and the empty province leaves its bold on and off codes with
        // nothing between them.
        QVERIFY(doc.contains("Sig.\\b  Rossi  Mario\\b0 , nato a\\b  Forl\xec\\b0 , prov. \\b \\b0 , il"));
        QVERIFY(doc.contains("in\\b  Via Roma 3\\b0 ,"));
        QVERIFY(doc.contains("CAP:\\b  40100 \\u8594? BO\\b0 "));
        QVERIFY(doc.contains("Bologna\\b0 ,\\b  12/12/2026\\b0 .\\b"));
        QVERIFY(!doc.contains('\n'));
        QVERIFY(!doc.contains('\r'));
        // Escaped braces are subtracted, which must leave the header's seven groups whatever was
        // typed.
        QCOMPARE(doc.count('{') - doc.count("\\{"), 7);
        QCOMPARE(doc.count('}') - doc.count("\\}"), 7);
    }
}

void TestResidentialDocuments::residentialOptions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<Values>("options");
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QByteArray>("rentEnds");
    QTest::addColumn<QByteArray>("onSale");
    QTest::addColumn<QByteArray>("onLease");

    const QByteArray rent = "parametri:\\b  ";
    // The next heading is part of the expected text, so nothing may stand between the end of the
    // rent article and article 5.
    const QByteArray article5 = "\\par\\par \\pard\\qc\\f0 Articolo 5.";
    // Holds the unticked wording of each label; the option sets below are copies with one or two
    // entries replaced.
    const Values none{
        {"memIstat", "."}, {"memPrelaVendita", "non concede"}, {"memPrelaLocazione", "non concede"}};
    Values istat = none;
    istat.insert(QStringLiteral("memIstat"), kIstatTicked);
    Values onSale = none;
    onSale.insert(QStringLiteral("memPrelaVendita"), QStringLiteral("concede"));
    Values both = onSale;
    both.insert(QStringLiteral("memPrelaLocazione"), QStringLiteral("concede"));

    // The criteria lose their outer spaces, and the full stop after "Navile" comes from memIstat,
    // not from the fixed text.
    QTest::newRow("nothing ticked") << "con_abitativo" << none << " zona Navile "
                                    << rent + "zona Navile.\\f2" + article5 << QByteArray("non concede")
                                    << QByteArray("non concede");
    QTest::newRow("ISTAT ticked") << "con_abitativo" << istat << "zona Navile"
                                  << rent + "zona Navile. " + kIstatBytes + "\\f2" + article5
                                  << QByteArray("non concede") << QByteArray("non concede");
    // With empty criteria the label's value still starts with its full stop, so the text reads
    // "parametri:" followed by ". Il canone".
    QTest::newRow("ISTAT, no criteria")
        << "con_abitativo" << istat << "" << rent + ". " + kIstatBytes + "\\f2" + article5
        << QByteArray("non concede") << QByteArray("non concede");
    QTest::newRow("pre-emption on sale")
        << "con_abitativo" << onSale << "zona Navile" << rent + "zona Navile.\\f2" + article5
        << QByteArray("concede") << QByteArray("non concede");
    // In this lease the full stop after the criteria is fixed text in plain type, outside the bold
    // value, and the option for the tax regime follows it.
    QTest::newRow("flat rate, nothing ticked")
        << "con_cedolare" << none << "zona Navile"
        << rent +
               "zona Navile\\b0 .\\b  \\b0 Il Locatore dichiara di optare, per i primi quattro anni, per il "
               "regime della cedolare secca"
        << QByteArray("non concede") << QByteArray("non concede");
    // Looks at the other end of the rent article, where the text turns plain and heading 5 needs
    // both \b and \f0. Both pre-emption labels change here, so each must reach its own article.
    QTest::newRow("flat rate, both ticked")
        << "con_cedolare" << both << "zona Navile"
        << QByteArray("con il presente contratto.\\f1\\par\\par \\pard\\qc\\b\\f0 Articolo 5.")
        << QByteArray("concede") << QByteArray("concede");
}

// The options reach the document only through their hidden labels' wordings, which are values
// like any other: the accented letters of the ISTAT sentence are single bytes.
void TestResidentialDocuments::residentialOptions() {
    QFETCH(QString, key);
    QFETCH(Values, options);
    QFETCH(QString, criteria);
    QFETCH(QByteArray, rentEnds);
    QFETCH(QByteArray, onSale);
    QFETCH(QByteArray, onLease);

    // The options and criteria go on top of the cleared values, so a row states just what matters
    // to it.
    Values typed = cleared();
    typed.insert(options);
    typed.insert(QStringLiteral("txtCriteri"), criteria);
    const QByteArray doc = bytesOf(key, typed);
    QVERIFY2(doc.contains(rentEnds), rentEnds.constData());
    // Article 13 covers sale and article 14 a new lease. Testing each verb with its surrounding
    // sentence shows that the two labels are not swapped.
    QVERIFY(
        doc.contains("\\par \\pard\\qc\\f0 Articolo 13.\\par \\pard\\b0\\f1 Il Locatore\\b  " + onSale +
                     "\\b0  il diritto di prelazione al Conduttore in caso di vendita dell'immobile locato "
                     "come previsto dagli articoli 38 e 39 della legge 27 luglio 1978, n. 392.\\f0\\par"));
    QVERIFY(doc.contains(
        "\\par \\pard\\qc\\b Articolo 14.\\par \\pard\\b0\\f1 Il Locatore\\b  " + onLease +
        "\\b0  il diritto di prelazione al Conduttore in caso di nuova locazione, alla scadenza "
        "del contratto, come previsto dall'art. 40 della legge 27 luglio 1978, n. 392.\\f0\\par"));
    // The ordinary lease mentions Istat just through the ticked label: 0 = 0 unticked, 1 = 1
    // ticked. The flat-rate lease has one fixed mention, so there it is 1 = 0 + 1.
    QCOMPARE(doc.count("Istat"), doc.count(kIstatBytes) + (key == u"con_cedolare" ? 1 : 0));
}

// The agreed rent has no options: its agreement and updating sentences are always written,
// whatever the window holds, even empty.
void TestResidentialDocuments::agreedRentCarriesTheAgreement() {
    // Each empty control leaves a \b and \b0 pair in the sentence. The accented letters are
    // escapes such as \'e0 because this is fixed text, unlike the typed ISTAT sentence in
    // kIstatBytes.
    const QByteArray sentence =
        "ciascuna scadente il giorno\\b  \\b0 . Il calcolo del suddetto canone \\'e8 conforme a quanto "
        "stabilito "
        "dall'Accordo territoriale depositato in data \\b \\b0  presso il Comune di \\b \\b0  definito tra "
        "le "
        "seguenti associazioni di categoria che tutelano, rispettivamente, gli interessi dei proprietari "
        "immobiliari e degli inquilini: \\b \\b0 . Tale canone \\'e8 stato determinato tra le parti sulla "
        "base "
        "dell'applicazione dei seguenti criteri e parametri:\\b  \\b0 . Nel caso in cui l'Accordo "
        "territoriale "
        "di cui al presente punto lo preveda, il canone sar\\'e0 aggiornato annualmente nella misura "
        "contrattata che comunque non potr\\'e0 superare il 75% della variazione Istat.\\par \\b\\par "
        "\\pard\\nowidctlpar\\qc Articolo 5.";
    // An empty hash, not cleared(), so even the label wordings are missing, and the sentence must
    // still be whole.
    const QByteArray empty = bytesOf(QStringLiteral("con_concordato"), {});
    QVERIFY(empty.contains(sentence));

    Values typed{{"txtDataAccordo", "15/03/2017"},
                 {"txtDepositario", "Bologna"},
                 {"txtAssoc", "APPC, SUNIA"},
                 {"txtCriteri", "zona Navile"},
                 {"memIstat", "."}}; // a label of another window is never read
    const QByteArray filled = bytesOf(QStringLiteral("con_concordato"), typed);
    QVERIFY(filled.contains("in data \\b 15/03/2017\\b0  presso il Comune di \\b Bologna\\b0  definito tra"));
    QVERIFY(filled.contains("inquilini: \\b APPC, SUNIA\\b0 . Tale canone"));
    QVERIFY(filled.contains("parametri:\\b  zona Navile\\b0 . Nel caso in cui l'Accordo territoriale"));
    // One mention means the updating sentence is written once, as fixed text, and that the
    // memIstat value adds no second copy.
    QCOMPARE(filled.count("variazione Istat."), 1);
    // Pre-emption belongs to the other two leases, so the word must not occur here at all.
    QVERIFY(!filled.contains("prelazione"));
}

// Runs the tests without an application object, since they need no event loop or window.
QTEST_APPLESS_MAIN(TestResidentialDocuments)
#include "tst_residentialdocuments.moc"

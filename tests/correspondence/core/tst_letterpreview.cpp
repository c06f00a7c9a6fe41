/*
 * Checks the texts that reportTexts builds for the printed preview of a letter. Each test fills a
 * few fields by name, has texts() run one letter through reportTexts, and compares single report
 * objects, looked up by name, with the rich text expected. Fields left out read as empty, so the
 * tests also fix what remains of a line when its values are missing. No state passes from one test
 * to the next.
 */
#include "correspondence/core/letters.h"

#include <QHash>
#include <QTest>

using namespace Letters;

class TestLetterPreview : public QObject {
    Q_OBJECT
private slots:
    void untouchedWindow();
    void valuesPrintAsTyped();
    void titleLines();
    void namedAddresseeObjects();
};

namespace {

// Puts the name and text pairs in a hash so that a test can ask for one object; if a name came
// twice, the last text would win. The key must be that of an existing letter, because the pointer
// from find is dereferenced at once.
QHash<QString, QString> texts(const char *key, const QHash<QString, QString> &values) {
    QHash<QString, QString> out;
    for (const auto &[name, text] :
         reportTexts(*find(QLatin1String(key)), [&](const QString &n) { return values.value(n); }))
        out.insert(name, text);
    return out;
}

// Three line breaks, then 71 spaces that push the signature to the right. The count of breaks in
// untouchedWindow relies on those three.
const QString kSignature = QStringLiteral("\n\r\n\r\n\r") + QString(71, QChar(u' ')) +
                           QStringLiteral("<b>Firmato:  ____________________________</b>");

} // namespace

void TestLetterPreview::untouchedWindow() {
    const auto t = texts("visita", {{"txtLuogo", "Roma"}, {"txtData", "12/12/2026"}});
    QCOMPARE(t.value("titRaccomandataAR"), QStringLiteral("<b>RACCOMANDATA A.R.</b>"));
    QCOMPARE(t.value("txtLocatore"), QStringLiteral("<b></b>"));
    // Postcode, town and province are empty here, but the two spaces and the parentheses between
    // them are fixed text and stay.
    QCOMPARE(t.value("txtComuneLoc"), QStringLiteral("<b>  ()</b>"));
    QCOMPARE(t.value("txtComuneCon"), QStringLiteral("<b>  ()</b>"));
    QCOMPARE(t.value("txtTelCasa"), QString());
    QCOMPARE(t.value("txtLuogo"), QStringLiteral("Roma, 12/12/2026."));
    QCOMPARE(t.value("titSpettabile"), QStringLiteral("Spettabile:"));
    QCOMPARE(t.value("txtOggetto01"), QStringLiteral("<b>Avviso di visita all'immobile locato.</b>"));
    QVERIFY(!t.contains("txtOggetto02"));
    const QString body = t.value("txtCorpo");
    QVERIFY(body.startsWith(QStringLiteral(
        "In riferimento al contratto di locazione con codice identificativo n. <b></b> da lei")));
    QVERIFY(body.contains(QStringLiteral("sia visitato da <b></b>\n\rLa prego, pertanto,")));
    QVERIFY(body.endsWith(QStringLiteral("Con l'occasione, porgo cordiali saluti.") + kSignature));
    // Four breaks belong to the letter's own words and three to kSignature, which ends the same
    // text.
    QCOMPARE(body.count(QStringLiteral("\n\r")), 4 + 3);
}

void TestLetterPreview::valuesPrintAsTyped() {
    const auto t = texts("visita", {{"txtVisitatori", "  <b>x</b> & co "},
                                    {"txtCapLoc01", "00184"},
                                    {"txtComuneDom", "Roma"},
                                    {"txtProvDom", "RM"}});
    // Spaces at both ends are dropped and markup in the value is escaped, so the typed tags print
    // as characters; only the outer bold is the letter's.
    QVERIFY(
        t.value("txtCorpo").contains(QStringLiteral("visitato da <b>&lt;b&gt;x&lt;/b&gt; &amp; co</b>\n\r")));
    QCOMPARE(t.value("txtComuneLoc"), QStringLiteral("<b>00184 Roma (RM)</b>"));
    // The agreed update shows parentheses on paper, whatever its file does.
    QCOMPARE(texts("pattuito", {{"txtCapLoc01", "00184"}, {"txtComuneDom", "Roma"}, {"txtProvDom", "RM"}})
                 .value("txtComuneLoc"),
             QStringLiteral("<b>00184 Roma (RM)</b>"));
    // The repairs letter keeps its own word, "comprensiva", and the bullets.
    const QString repairs = texts("riparazioni", {{"txtSpesa", "1.000"}}).value("txtCorpo");
    QVERIFY(repairs.contains(QStringLiteral("una spesa comprensiva di euro <b>1.000</b>")));
    QVERIFY(repairs.contains(QStringLiteral("• 2,51% della spesa sostenuta:  € <b></b>")));
}

void TestLetterPreview::titleLines() {
    // No values are given because the title does not depend on them. A title of one line, as in
    // visita, yields no txtOggetto02 at all.
    const auto t = texts("cedolare", {});
    QCOMPARE(t.value("txtOggetto01"),
             QStringLiteral("<b>Sospensione aggiornamento canone di locazione e adesione al regime con</b>"));
    QCOMPARE(t.value("txtOggetto02"), QStringLiteral("<b>opzione per cedolare secca.</b>"));
    QCOMPARE(texts("istat", {}).value("txtOggetto02"), QStringLiteral("<b>Istat.</b>"));
}

void TestLetterPreview::namedAddresseeObjects() {
    const auto t = texts("esposto", {{"txtDestinatario", "Perugia"},
                                     {"txtArea", "antistante"},
                                     {"txtComuneLoc01", "Roma"},
                                     {"txtProvLoc01", "RM"}});
    QCOMPARE(t.value("txtDestinatario"), QStringLiteral("<b>Perugia</b>"));
    // txtComuneLoc01 and txtProvLoc01 feed the body, not this line, which keeps its fixed
    // characters.
    QCOMPARE(t.value("txtComuneDest"), QStringLiteral("<b>  ()</b>"));
    QVERIFY(!t.contains("txtConduttore"));
    QCOMPARE(t.value("titSpettabile"), QStringLiteral("Al Sig. Sindaco del Comune di"));
    const QString body = t.value("txtCorpo");
    // This value goes in without bold tags, unlike the town checked next.
    QVERIFY(body.contains(QStringLiteral("che nell'area antistante il proprio fabbricato")));
    QVERIFY(body.contains(QStringLiteral("e residente a <b>Roma RM</b>, CAP: <b></b>")));
    // The certificate request lists its three enclosures one per line.
    const QString request = texts("certificato", {}).value("txtCorpo");
    QVERIFY(request.contains(QStringLiteral("documenti:\n\r1) certificato di collaudo;\n\r2) domanda")));
}

QTEST_APPLESS_MAIN(TestLetterPreview)
#include "tst_letterpreview.moc"

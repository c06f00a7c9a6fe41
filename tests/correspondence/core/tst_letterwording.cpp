#include "correspondence/core/letters.h"

#include "common/templatetext.h"

#include <QRegularExpression>
#include <QTest>

using namespace Letters;

// A letter says the same thing in three places of its template: the letter area on screen,
// the preview paragraphs and the RTF document. Read as words (what a reader hears, whatever
// the line breaks, bold marks, punctuation and RTF control words around them) the three
// agree, field marks included, in every letter: a word corrected in one place and not in
// the others fails here, naming the letter and the place.
class TestLetterWording : public QObject {
    Q_OBJECT
private slots:
    void threePlacesAgree_data();
    void threePlacesAgree();
    void titleAgrees_data();
    void titleAgrees();
    void greetingCloses_data();
    void greetingCloses();
};

namespace {

QString words(const QString &text) {
    static const QRegularExpression token(QStringLiteral("\u27E6\\w+\u27E7|[\\w%\u20AC\u2022]+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    auto it = token.globalMatch(text);
    while (it.hasNext())
        out.append(it.next().captured().toLower());
    return out.join(u' ');
}

// The segments of the document between the rule under the title and the signature: the
// body and the salutation.
QString documentBody(const LetterDef &letter) {
    const QStringList &segments = templateSegments(letter);
    qsizetype rule = -1;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (segments[i].contains(QString(42, u'_')))
            rule = i;
    }
    QStringList body;
    for (qsizetype i = rule + 2; i <= segments.size() - 6; ++i)
        body.append(visibleText(segments[i]));
    return body.join(u' ');
}

// Where the letters have always said a thing differently in one place, as words: in that
// place `written` is read as `readAs`. A difference corrected in the template is to be
// removed here too (the test says so).
struct Difference {
    const char *key; // nullptr: every letter that has it
    const char *place;
    const char *written;
    const char *readAs;
};

const Difference kDifferences[] = {
    // The screen abbreviates the tax code.
    {nullptr, "screen", "c f", "codice fiscale"},
    {"istat", "preview", "nel caso in cui riscontrasse", "nel caso riscontrasse"},
    {"riparazioni", "preview", "spesa comprensiva", "spesa complessiva"},
    // The window sums up the calculation that the preview and the document set out.
    {"riparazioni", "screen",
     "considerato che alla sua abitazione competono n ⟦txtmillesimi⟧ millesimi di partecipazione essendo il "
     "2 "
     "51% della spesa sostenuta uguale a euro ⟦txtpercspesa⟧ che moltiplicati per i suoi millesimi ammontano "
     "a "
     "euro ⟦txtperctot⟧ si ottiene che il totale del canone aggiornato equivale a euro ⟦txttotcanone⟧",
     "essendo la sua abitazione soggetta alla legge 392 1978 art 23 considerato che all unità a lei locata "
     "competono n ⟦txtmillesimi⟧ millesimi di partecipazione e che la legge consente di aumentare il canone "
     "in "
     "misura del 2 51% della spesa pro quota sostenuta per le riparazioni straordinarie ne consegue che il "
     "suo "
     "canone base di locazione è aumentato come dal seguente calcolo • 2 51% della spesa sostenuta € "
     "⟦txtpercspesa⟧ • moltiplicato per n ⟦txtmillesimi⟧ millesimi € ⟦txtperctot⟧ • totale canone aggiornato "
     "€ "
     "⟦txttotcanone⟧"},
};

// The words of one place with its declared differences read as the others say them.
QString read(const QString &key, const char *place, QString text) {
    for (const Difference &d : kDifferences) {
        if (qstrcmp(d.place, place) != 0 || (d.key && key != QLatin1String(d.key)))
            continue;
        const QString written = QString::fromUtf8(d.written);
        if (d.key && !text.contains(written))
            return QStringLiteral("%1 no longer says \"%2\": remove the difference from this test")
                .arg(key, written);
        text.replace(written, QString::fromUtf8(d.readAs));
    }
    return text;
}

// Empty when the two places say the same; else the words around the first that differs.
QString difference(const char *place, const QString &a, const QString &b) {
    const QStringList x = a.split(u' ');
    const QStringList y = b.split(u' ');
    qsizetype i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i])
        ++i;
    if (i == x.size() && i == y.size())
        return {};
    const auto around = [i](const QStringList &w) { return w.mid(qMax<qsizetype>(0, i - 6), 14).join(u' '); };
    return QStringLiteral("\n  %1: ...%2...\n  document: ...%3...")
        .arg(QLatin1String(place), around(x), around(y));
}

} // namespace

void TestLetterWording::threePlacesAgree_data() {
    QTest::addColumn<QString>("key");
    for (const LetterDef &l : letters())
        QTest::newRow(qPrintable(l.key)) << l.key;
}

void TestLetterWording::threePlacesAgree() {
    QFETCH(QString, key);
    const LetterDef &letter = *find(key);
    QStringList screen;
    for (const QStringList &line : letter.area)
        screen.append(line.join(u' '));
    const QString onScreen = read(key, "screen", words(screen.join(u' ')));
    QString previewText = letter.preview.join(u' ');
    previewText.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
    const QString inPreview = read(key, "preview", words(previewText));
    const QString inDocument = read(key, "document", words(documentBody(letter)));
    QVERIFY(!onScreen.isEmpty());
    const QString differences =
        difference("preview", inPreview, inDocument) + difference("screen", onScreen, inDocument);
    QVERIFY2(differences.isEmpty(), qPrintable(key + differences));
}

// The title, as the window, the printout's two lines and the document write it.
void TestLetterWording::titleAgrees_data() {
    threePlacesAgree_data();
}

void TestLetterWording::titleAgrees() {
    QFETCH(QString, key);
    const LetterDef &letter = *find(key);
    const QStringList &segments = templateSegments(letter);
    const qsizetype rule = segments.indexOf(QStringLiteral("\\par \\b\\fs24 ") + QString(42, u'_'));
    QCOMPARE(words(visibleText(segments.value(rule + 2))), words(letter.title));
    QCOMPARE(words(letter.titleLines.join(u' ')), words(letter.title));
}

// The closing greeting ends the letter in each of its three parts: the signature follows it
// on screen, in the preview and in the document (the frame's last lines). A line put after
// it, written in the letter or in a shared wording, is named where it was written, in
// Italian, by the build's own check (greetingFaults, whose faults are tried in
// tests/app/templates_refused.py); here every letter as the program has it.
void TestLetterWording::greetingCloses_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("part");
    for (const LetterDef &l : letters()) {
        for (const char *part : {"screen", "preview", "document"})
            QTest::addRow("%s %s", qPrintable(l.key), part) << l.key << QString::fromLatin1(part);
    }
}

void TestLetterWording::greetingCloses() {
    QFETCH(QString, key);
    QFETCH(QString, part);
    const LetterDef &letter = *find(key);
    templateSegments(letter); // the first read registers the resource
    TemplateText::Reading reading;
    reading.section = part;
    if (part == u"document")
        reading = templateReading(letter);
    const TemplateText::Expansion e = TemplateText::expand(kTemplateFolder, key, reading);
    QCOMPARE(e.errors, QStringList{});
    QCOMPARE(e.origins.size(), e.lines.size());
    const QStringList faults = greetingFaults(key, part, e);
    QVERIFY2(faults.isEmpty(),
             qPrintable(kTemplateSourceFolder + u'/' + faults.join(u'\n' + kTemplateSourceFolder + u'/')));
}

QTEST_APPLESS_MAIN(TestLetterWording)
#include "tst_letterwording.moc"

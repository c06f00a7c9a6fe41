/*
 * Holds the table of letters to its expected contents and its parts to one another. The expected
 * rows are keyed by letter, and the data tag doubles as the key passed to find. Other tests walk
 * letters() and compare, for each letter, the window's fields, the Return order, the marks in the
 * area, preview and document, and the words that announce each field. The last test goes to the
 * template folder itself and matches its files with the letters and with the shared wordings they
 * include. A new letter therefore needs its row here, its place in the menu list and its own
 * template file.
 */
#include "correspondence/core/letters.h"

#include "common/composition.h"
#include "common/templatetext.h"

#include <QDir>
#include <QFile>

#include <QSet>
#include <QTest>

using namespace Letters;

class TestLetterTable : public QObject {
    Q_OBJECT
private slots:
    void rowsMatchTheLetters_data();
    void rowsMatchTheLetters();
    void menuOrderAndVariants();
    void everyRowIsConsistent_data();
    void everyRowIsConsistent();
    void wordsThatNameAField_data();
    void wordsThatNameAField();
    void sharedFieldLimits();
    void templateFiles();
};

namespace {

// Adds one data row in the order of the columns declared in rowsMatchTheLetters_data; the two
// orders must change together, since values are streamed by position. The texts are read as UTF-8
// because titles contain accented letters.
void row(const char *key, const char *cls, const char *instance, const char *title, const char *file,
         Variant variant, const char *heading, const char *titleSegment, const char *salutation) {
    QTest::newRow(key) << QString::fromUtf8(cls) << QString::fromUtf8(instance) << QString::fromUtf8(title)
                       << QString::fromUtf8(file) << int(variant) << QString::fromUtf8(heading)
                       << QString::fromUtf8(titleSegment) << QString::fromUtf8(salutation);
}

// The title and the salutation as the letter's file holds them: the title follows the
// first rule and its empty paragraph, the salutation is the last paragraph that greets
// (what follows it, tst_letterwording checks).
QString titleSegmentOf(const LetterDef &l) {
    // The rule must match a whole segment, the control words and 42 underscores; from its index,
    // one step leads to the empty paragraph and two to the title. Were the rule missing, indexOf
    // would give -1 and the result would be segment 1, which then fails the comparison with the
    // expected title.
    const QStringList &s = templateSegments(l);
    return QString::fromLatin1(
        Rtf::fixedText(s.value(s.indexOf(QStringLiteral("\\par \\b\\fs24 ") + QString(42, u'_')) + 2)));
}
QString salutationSegmentOf(const LetterDef &l) {
    const QStringList &s = templateSegments(l);
    // Searching from the end means that an earlier paragraph with the same word is not taken for
    // the greeting. With no match the result is empty and the row's comparison fails.
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (s.at(i).contains(QLatin1String("saluti")))
            return QString::fromLatin1(Rtf::fixedText(s.at(i)));
    }
    return {};
}

} // namespace

void TestLetterTable::rowsMatchTheLetters_data() {
    QTest::addColumn<QString>("windowClass");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    // The variant travels as an int: row() casts it on the way in and the test casts the letter's
    // own value before comparing.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("titleSegment");
    QTest::addColumn<QString>("salutation");
    // The title is given here in one piece even though the letter keeps it in two lines; the test
    // joins the lines with a space before it compares them.
    row("cedolare", "TfrmCedolare", "frmCedolare",
        "Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca.",
        "Lettera_adesione_a_cedolare_secca.rtf", Variant::V, "Spettabile:",
        R"(\par \fs20 Sospensione aggiornamento canone di locazione e adesione al regime con opzione per cedolare secca.)",
        R"(\par Con l'occasione, porgo cordiali saluti.)");
    row("pattuito", "TfrmPattuito", "frmPattuito",
        "Aggiornamento del canone di locazione in base a percentuale di variazione pattuita.",
        "Lettera_aggiornamento_canone_con_percentuale_pattuita.rtf", Variant::P, "Spettabile:",
        R"(\par \fs20 Aggiornamento del canone di locazione in base a percentuale di variazione pattuita.)",
        R"(\par Con l'occasione, porgo cordiali saluti.)");
    row("istat", "TfrmIstat", "frmIstat",
        "Aggiornamento del canone di locazione in base a variazione dell'indice Istat.",
        "Lettera_aggiornamento_canone_con_variazione_istat.rtf", Variant::P, "Spettabile:",
        R"(\par \fs20 Aggiornamento del canone di locazione in base a variazione dell'indice Istat.)",
        R"(\par Con l'occasione, porgo cordiali saluti.)");
    row("riparazioni", "TfrmRiparazioni", "frmRiparazioni",
        "Aumento del canone base per riparazioni straordinarie.",
        "Lettera_aumento_canone_base_per_riparazioni_straordinarie.rtf", Variant::P,
        "Spettabile:", R"(\par \fs20 Aumento del canone base per riparazioni straordinarie.)",
        R"(\par \b0\f0 Con l'occasione, porgo cordiali saluti.)");
    row("visita", "TfrmVisita", "frmVisita", "Avviso di visita all'immobile locato.",
        "Lettera_avviso_visita_a_immobile_locato.rtf", Variant::V,
        "Spettabile:", R"(\par \fs20 Avviso di visita all'immobile locato.)",
        R"(\par Con l'occasione, porgo cordiali saluti.)");
    // In the title segment à appears as \f1\'e0, the switch to font 1 and the hex escape, while
    // the title column has the plain letter. The test turns the one into the other to prove that
    // both say the same.
    row("locazione", "TfrmLocazione", "frmLocazione", "Comunicazione di locazione di unità immobiliare.",
        "Lettera_comunicazione_locazione_immobile.rtf", Variant::P,
        "Destinatario:", R"(\par \fs20 Comunicazione di locazione di unit\f1\'e0 immobiliare.)",
        R"(\par \b0\f0 Con l'occasione, il sottoscritto porge cordiali saluti.)");
    row("difetti", "TfrmDifetti", "frmDifetti", "Denuncia di vizi e difetti dell'immobile.",
        "Lettera_denuncia_difetti_immobile.rtf", Variant::P,
        "Spettabile:", R"(\par \fs20 Denuncia di vizi e difetti dell'immobile.)",
        R"(\par \f0 In attesa di un suo sollecito riscontro, porgo cordiali saluti.)");
    // The trailing \f0 belongs to the expected text: segments are compared whole, with the control
    // words that follow the last word.
    row("nonlocazione", "TfrmNonLocazione", "frmNonLocazione",
        "Denuncia di stato di non locazione di unità immobiliare.",
        "Lettera_denuncia_stato_non_locazione.rtf", Variant::P,
        "Destinatario:", R"(\par \fs20 Denuncia di stato di non locazione di unit\f1\'e0 immobiliare.)",
        R"(\par Con l'occasione, il sottoscritto porge cordiali saluti.\f0)");
    row("diniego", "TfrmDiniego", "frmDiniego",
        "Diniego del rinnovo del contratto di locazione alla prima scadenza.",
        "Lettera_diniego_rinnovo_prima_scadenza.rtf", Variant::V,
        "Spettabile:", R"(\par \fs20 Diniego del rinnovo del contratto di locazione alla prima scadenza.)",
        R"(\par In attesa di un suo riscontro, porgo cordiali saluti.)");
    row("disdetta", "TfrmDisdetta", "frmDisdetta",
        "Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.",
        "Lettera_disdetta_contratto_non_abitativo.rtf", Variant::V, "Spettabile:",
        R"(\par \fs20 Disdetta del contratto di locazione ad uso non abitativo per scadenza legale.)",
        R"(\par In attesa di un suo sollecito riscontro, porgo cordiali saluti.)");
    row("fumi", "TfrmFumi", "frmFumi", "Divieto di immissione di fumi e odori.",
        "Lettera_divieto_immissione_fumi.rtf", Variant::V,
        "Spettabile:", R"(\par \fs20 Divieto di immissione di fumi e odori.)",
        R"(\par In attesa di un suo sollecito riscontro, le porgo cordiali saluti.)");
    // The heading here is the addressee's form of address, not the usual "Spettabile:", and the
    // preview prints it as titSpettabile.
    row("esposto", "TfrmEsposto", "frmEsposto", "Esposto per opere edilizie illegittime.",
        "Lettera_esposto_opere_edilizie_illegittime.rtf", Variant::P, "Al Sig. Sindaco del Comune di",
        R"(\par \fs20 Esposto per opere edilizie illegittime.)",
        R"(\par In attesa di un suo sollecito riscontro, il sottoscritto porge cordiali saluti.\f0)");
    row("prelazione", "TfrmPrelazione", "frmPrelazione",
        "Offerta di prelazione per vendita dell'immobile concesso in locazione.",
        "Lettera_offerta_prelazione_immobile_locato.rtf", Variant::V,
        "Spettabile:", R"(\par \fs20 Offerta di prelazione per vendita dell'immobile concesso in locazione.)",
        R"(\par In attesa di un suo sollecito riscontro, porgo cordiali saluti.\f0)");
    row("abitativo", "TfrmAbitativo", "frmAbitativo",
        "Preavviso per il rilascio dell'immobile ad uso abitativo.",
        "Lettera_preavviso_rilascio_immobile_abitativo.rtf", Variant::V,
        "Spettabile:", R"(\par \fs20 Preavviso per il rilascio dell'immobile ad uso abitativo.)",
        R"(\par In attesa di un suo sollecito riscontro, porgo cordiali saluti.\f0)");
    row("nonabitativo", "TfrmNonAbitativo", "frmNonAbitativo",
        "Preavviso per il rilascio dell'immobile ad uso non abitativo.",
        "Lettera_preavviso_rilascio_immobile_non_abitativo.rtf", Variant::V,
        "Spettabile:", R"(\par \fs20 Preavviso per il rilascio dell'immobile ad uso non abitativo.)",
        R"(\par In attesa di un suo sollecito riscontro, porgo cordiali saluti.\f0)");
    row("certificato", "TfrmCertificato", "frmCertificato",
        "Richiesta del certificato di abitabilità dell'immobile.",
        "Lettera_richiesta_certificato_immobile_abitabile.rtf", Variant::P, "Al Sig. Sindaco del Comune di",
        R"(\par \fs20 Richiesta del certificato di abitabilit\f1\'e0 dell'immobile.)",
        R"(\par \f0 In attesa di un suo sollecito riscontro, \f1 il sottoscritto \f0 porge cordiali saluti.)");
    row("sfratto", "TfrmSfratto", "frmSfratto", "Sfratto per morosità nel pagamento del canone di locazione.",
        "Lettera_sfratto_inquilino_moroso.rtf", Variant::V,
        "Spettabile:", R"(\par \fs20 Sfratto per morosit\f1\'e0 nel pagamento del canone di locazione.)",
        R"(\par In attesa di un suo sollecito riscontro, porgo cordiali saluti.\f0)");
}

void TestLetterTable::rowsMatchTheLetters() {
    QFETCH(QString, windowClass);
    QFETCH(QString, instance);
    QFETCH(QString, title);
    QFETCH(QString, file);
    QFETCH(int, variant);
    QFETCH(QString, heading);
    QFETCH(QString, titleSegment);
    QFETCH(QString, salutation);
    // The data tag is the letter's key, so each row finds its letter without a column for it.
    const LetterDef *l = find(QString::fromLatin1(QTest::currentDataTag()));
    // Stops the row here if the key is unknown, before the pointer is used.
    QVERIFY(l);
    QCOMPARE(l->windowClass, windowClass);
    QCOMPARE(l->instance, instance);
    QCOMPARE(l->title, title);
    // Joined by one space, the printed lines must give back the title exactly, so a line may not
    // begin or end with a space of its own.
    QCOMPARE(l->titleLines.join(u' '), title);
    QCOMPARE(l->rtfFile, file);
    QCOMPARE(int(l->variant), variant);
    QCOMPARE(l->heading, heading);
    QCOMPARE(titleSegmentOf(*l), titleSegment);
    QCOMPARE(salutationSegmentOf(*l), salutation);
    // The title segment writes the title, with à as its escape in font 1.
    QCOMPARE(titleSegmentOf(*l).replace(QStringLiteral("\\f1\\'e0"), QStringLiteral("à")),
             QStringLiteral("\\par \\fs20 ") + title);
    // Link and icon names share the stem of the window's instance: frmVisita without its first
    // three characters is Visita, which gives lnkVisita and cmdVisita.
    QCOMPARE(l->link, QStringLiteral("lnk") + instance.mid(3));
    QCOMPARE(l->icon, QStringLiteral("cmd") + instance.mid(3));
}

// The list of keys fixes both the order and the number of letters, so a letter added, removed or
// moved fails here. The two counts catch a change of variant or of title layout.
void TestLetterTable::menuOrderAndVariants() {
    QStringList keys;
    int v = 0;
    int twoLines = 0;
    for (const LetterDef &l : letters()) {
        keys << l.key;
        // The comparison adds 1 when true and 0 when false.
        v += l.variant == Variant::V;
        twoLines += l.titleLines.size() == 2;
    }
    QCOMPARE(keys, QStringList({"cedolare", "pattuito", "istat", "riparazioni", "visita", "locazione",
                                "difetti", "nonlocazione", "diniego", "disdetta", "fumi", "esposto",
                                "prelazione", "abitativo", "nonabitativo", "certificato", "sfratto"}));
    // Of the 17 letters 9 use variant V, which leaves 8 with variant P.
    QCOMPARE(v, 9);
    QCOMPARE(twoLines, 3);
    QCOMPARE(find(u"cedolare")->titleLines.first(),
             QStringLiteral("Sospensione aggiornamento canone di locazione e adesione al regime con"));
    QCOMPARE(find(u"visita")->menuText, QStringLiteral("Avviso di visita all'immobile locato."));
    // The menu may say more than the title: this letter's title has no "al costruttore", whereas
    // the menu text of visita equals its title.
    QCOMPARE(find(u"difetti")->menuText,
             QStringLiteral("Denuncia al costruttore di vizi e difetti dell'immobile."));
    // An unknown key gives a null pointer, not some default letter.
    QVERIFY(!find(u"avvio"));
}

void TestLetterTable::everyRowIsConsistent_data() {
    QTest::addColumn<QString>("key");
    for (const LetterDef &l : letters())
        QTest::newRow(qPrintable(l.key)) << l.key;
}

// What the screen, the preview and the file name exists in the window once; the Return
// order visits every field once; the RTF file's fixed text is 7-bit.
void TestLetterTable::everyRowIsConsistent() {
    QFETCH(QString, key);
    const LetterDef &l = *find(key);
    QSet<QString> fields;
    for (const FieldDef &f : windowFields(l)) {
        // Checked before the insertion, since a set would silently absorb a second field of the
        // same name.
        QVERIFY2(!fields.contains(f.name), qPrintable(f.name));
        fields.insert(f.name);
        QVERIFY(f.name.startsWith(u"txt"));
    }
    const QStringList order = returnOrder(l);
    // Equal sizes and equal sets together prove that the order visits each field once. The sets
    // alone would hide a field visited twice, and the sizes alone a field replaced by another.
    QCOMPARE(order.size(), fields.size());
    QCOMPARE(QSet<QString>(order.begin(), order.end()), fields);
    QCOMPARE(order.first(), QStringLiteral("txtLocatore01"));

    const QStringList &segments = templateSegments(l);
    // Preview, document and screen area are gathered in one list, because the same rule holds for
    // the marks in all three: each must name a field of the window.
    QStringList texts = l.preview + segments;
    for (const QStringList &line : l.area)
        texts += line;
    for (const QString &t : texts) {
        for (const QString &name : Composition::names(t, Composition::kDocument))
            QVERIFY2(fields.contains(name), qPrintable(key + QStringLiteral(": ") + name));
    }
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        QString fixed;
        // Only the fixed runs are kept. A run that is a name will be replaced by a value, so it is
        // no part of the text tested here.
        for (const Composition::Run &r : Composition::parse(segment, Composition::kDocument))
            fixed += r.isName ? QString() : r.text;
        // Both bounds are needed: a byte above 0x7F is negative where char is signed and fails the
        // first, and fails the second where char is unsigned. Line breaks and tabs are refused
        // too, which keeps the document on one line.
        for (const char c : Rtf::fixedText(fixed))
            QVERIFY2(c >= 0x20 && c < 0x7F, qPrintable(key + QStringLiteral(": ") + segment));
        // From the fourth segment on, each opens a paragraph; the three at indexes 0 to 2 are
        // exempt.
        QVERIFY(segment.startsWith(u"\\par") || i < 3); // after the header and the colour table
    }
    // That the area and the preview end with the salutation, tst_letterwording checks.

    // Every field of the area is announced by words that say what it holds, each field by
    // its own words.
    const QHash<QString, QString> spoken = areaFieldNames(l);
    QSet<QString> areaFields;
    for (const QStringList &line : l.area) {
        for (const QString &item : line) {
            // A name used twice in the area is collected once, as it needs only one announcement.
            for (const QString &name : Composition::names(item, Composition::kDocument))
                areaFields.insert(name);
        }
    }
    // Equality works in both directions: no field of the area goes unannounced, and no
    // announcement is left for a field that the area does not show.
    QCOMPARE(QSet<QString>(spoken.keyBegin(), spoken.keyEnd()), areaFields);
    QSet<QString> names;
    for (auto it = spoken.cbegin(); it != spoken.cend(); ++it) {
        const QString where = QStringLiteral("%1: %2 \"%3\"").arg(key, it.key(), it.value());
        QVERIFY2(wordsNameAField(it.value()), qPrintable(where));
        // Two fields announced by the same words could not be told apart by ear, so the words must
        // differ within a letter.
        QVERIFY2(!names.contains(it.value()), qPrintable(where + QStringLiteral(", named twice")));
        names.insert(it.value());
    }
}

// The rows mark the border between words that say what a field holds and words that do not.
// Counting words is not enough: "della dal nell'" and "e residente a" both have three, yet only
// the second passes, because the first is made of prepositions alone.
void TestLetterTable::wordsThatNameAField_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("names");
    QTest::newRow("an article") << "il" << false;
    QTest::newRow("a preposition and a word") << "in data" << false;
    QTest::newRow("a currency alone") << "euro" << false;
    QTest::newRow("a caption of one word") << "straordinarie:" << false;
    QTest::newRow("an abbreviation") << "C.F." << false;
    QTest::newRow("only prepositions") << "della dal nell'" << false;
    QTest::newRow("three words") << "e residente a" << true;
    QTest::newRow("a number sign counts") << "composta di n." << true;
    QTest::newRow("what it holds") << "Data di nascita del Locatore" << true;
    QTest::newRow("the sentence's words") << "Conduttore dell'immobile in data" << true;
}

void TestLetterTable::wordsThatNameAField() {
    QFETCH(QString, words);
    // Compares the result with the column called "names" of the current row.
    QTEST(wordsNameAField(words), "names");
}

void TestLetterTable::sharedFieldLimits() {
    // Returns a copy of the field, so the result does not depend on the list it was found in. A
    // name that the window lacks gives an empty FieldDef, whose empty name is how a test asserts
    // that a field is absent.
    const auto field = [](const char *key, const char *name) {
        for (const FieldDef &f : windowFields(*find(QLatin1String(key)))) {
            if (f.name == QLatin1String(name))
                return f;
        }
        return FieldDef{};
    };
    QCOMPARE(field("visita", "txtLocatore01").maxLength, 120);
    QCOMPARE(field("visita", "txtComuneRes").maxLength, 30);
    // The number of items is the number of choices offered for the field; a choice added to the
    // list has to be counted here as well.
    QCOMPARE(field("visita", "txtVisitatori").items.size(), 4);
    QCOMPARE(field("visita", "txtProvDom").items.size(), 112);
    QVERIFY(field("visita", "txtProvRes").upper);
    QCOMPARE(field("diniego", "txtScadenza").maxLength, 50);
    QCOMPARE(field("diniego", "txtMotivazioni").maxLength, 0);
    QCOMPARE(field("difetti", "txtCodFiscLoc01").maxLength, 16);
    QVERIFY(field("difetti", "txtCodFiscLoc01").upper);
    QCOMPARE(field("difetti", "txtUtilizzo").items.size(), 14);
    QCOMPARE(field("nonlocazione", "txtConduttore01").maxLength, 0);
    QVERIFY(field("nonlocazione", "txtCodFiscCon01").upper);
    QCOMPARE(field("istat", "txtPercAumento").defaultText, QStringLiteral("75%"));
    QCOMPARE(field("istat", "txtPeriodo").defaultText, QStringLiteral("dal... al..."));
    // The preview test relies on this: the words of txtArea stand in the sentence without bold
    // tags.
    QVERIFY(!field("esposto", "txtArea").bold);
    QCOMPARE(field("esposto", "txtArea").items, QStringList({"antistante", "confinante con"}));
    // The certificate request has only the street of the property.
    QVERIFY(field("certificato", "txtComune01").name.isEmpty());
    QCOMPARE(field("certificato", "txtIndirizzo01").maxLength, 0);
    // Return order edges.
    const auto next = [](const char *key, const char *name) {
        const QStringList o = returnOrder(*find(QLatin1String(key)));
        // The remainder wraps the last field round to the first. In locazione, with 43 fields,
        // txtDataConsegna has index 42, and (42 + 1) % 43 is 0, the place of txtLocatore01.
        return o.at((o.indexOf(QLatin1String(name)) + 1) % o.size());
    };
    QCOMPARE(next("prelazione", "txtNumGiorni"), QStringLiteral("txtLocatore01"));
    // Edges within a window: from this field the order must go on to the one named, not back to
    // the start.
    QCOMPARE(next("difetti", "txtViaLoc01"), QStringLiteral("txtUtilizzo"));
    QCOMPARE(next("certificato", "txtViaLoc01"), QStringLiteral("txtIndirizzo01"));
    QCOMPARE(next("locazione", "txtDataConsegna"), QStringLiteral("txtLocatore01"));
    QCOMPARE(returnOrder(*find(u"locazione")).size(), 43);
}

// One template per letter, read without a fault, whose marks are exactly its window's fields;
// every shared wording a file names exists, and none lies unused.
void TestLetterTable::templateFiles() {
    // Has to stay ahead of the rest, because the calls below open kTemplateFolder directly and do
    // not go through templateSegments.
    templateSegments(letters().constFirst()); // the first read registers the resource
    QSet<QString> keys;
    for (const LetterDef &l : letters()) {
        keys.insert(l.key);
        const TemplateText::Expansion e = TemplateText::expand(kTemplateFolder, l.key, templateReading(l));
        // Comparing with an empty list, rather than testing for emptiness, makes a failure show
        // the lists.
        QCOMPARE(e.errors, QStringList{});
        QSet<QString> marks;
        for (const QString &segment : e.lines) {
            const QStringList names = Composition::names(segment, Composition::kDocument);
            marks.unite(QSet<QString>(names.begin(), names.end()));
        }
        QSet<QString> fields;
        for (const FieldDef &f : windowFields(l))
            fields.insert(f.name);
        // Compares in both directions: a mark without a field would never be filled, and a field
        // without a mark would be typed in and never reach the document.
        QCOMPARE(marks, fields);
    }
    QSet<QString> files;
    QSet<QString> named;
    // Adds the wordings that one file includes to the common set. On a failed open the check
    // records the failure and returns from the lambda only, so the files that remain are still
    // read.
    const auto read = [&](const QString &path) {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList includes = TemplateText::includesNamed(QString::fromUtf8(f.readAll()));
        named.unite(QSet<QString>(includes.begin(), includes.end()));
    };
    const QDir folder(kTemplateFolder);
    // Only files directly in the folder are listed; the shared wordings lie in a subfolder and are
    // read separately below.
    for (const QString &file : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        // Drops the four characters of ".txt", so visita.txt counts as visita and can be compared
        // with the keys.
        files.insert(file.chopped(4));
        read(folder.filePath(file));
    }
    // Fails both for a letter without a template file and for a template file that belongs to no
    // letter.
    QCOMPARE(files, keys);
    QSet<QString> shared{QStringLiteral("heading")}; // the row's heading, given by name
    const QDir sharedFolder(kTemplateFolder + QStringLiteral("/shared"));
    for (const QString &file : sharedFolder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        shared.insert(file.chopped(4));
        // Shared files are read as well, so a wording included only by another shared wording
        // counts as used.
        read(sharedFolder.filePath(file));
    }
    // A name included but not in the folder appears only on the left, and a file that nobody
    // includes only on the right. Because "heading" is put in by hand, at least one file must
    // include it.
    QCOMPARE(named, shared);
}

// The class with Q_OBJECT is declared in this source file, so its generated code has to be
// included here, after the class.
QTEST_APPLESS_MAIN(TestLetterTable)
#include "tst_lettertable.moc"

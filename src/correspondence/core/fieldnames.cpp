#include "correspondence/core/letters.h"

#include "common/text.h"

#include <QRegularExpression>
#include <QSet>

// How the fields inside a letter's sentences are announced to a screen reader. A field there
// has no caption of its own: the words leading to it usually say what goes in it
// ("Conduttore dell'immobile in data"), but where they are a word or two, or only articles
// and prepositions ("il", "in data", "euro", "del"), or lead to two fields alike, the field
// is named by what it holds.

namespace Letters {

namespace {

// What a field of the letter area holds, for the fields whose sentence does not say it.
const QHash<QString, QString> &fieldHolds() {
    static const QHash<QString, QString> holds{
        // The landlord who declares.
        {QStringLiteral("txtNomeLoc01"), QStringLiteral("Nome e cognome del Locatore")},
        {QStringLiteral("txtLuogoNascLoc01"), QStringLiteral("Luogo di nascita del Locatore")},
        {QStringLiteral("txtDataNascLoc01"), QStringLiteral("Data di nascita del Locatore")},
        {QStringLiteral("txtCodFiscLoc01"), QStringLiteral("Codice fiscale del Locatore")},
        {QStringLiteral("txtProvLoc01"), QStringLiteral("Provincia di residenza del Locatore")},
        {QStringLiteral("txtCapLocatore01"), QStringLiteral("CAP di residenza del Locatore")},
        {QStringLiteral("txtViaLoc01"), QStringLiteral("Indirizzo di residenza del Locatore")},
        // The property.
        {QStringLiteral("txtComune01"), QStringLiteral("Comune dell'immobile")},
        {QStringLiteral("txtProv01"), QStringLiteral("Provincia dell'immobile")},
        {QStringLiteral("txtCap01"), QStringLiteral("CAP dell'immobile")},
        {QStringLiteral("txtIndirizzo01"), QStringLiteral("Indirizzo dell'immobile")},
        {QStringLiteral("txtScala01"), QStringLiteral("Scala dell'immobile")},
        {QStringLiteral("txtInterno01"), QStringLiteral("Interno dell'immobile")},
        {QStringLiteral("txtPiano01"), QStringLiteral("Piano dell'immobile")},
        // The tenant named in a declaration.
        {QStringLiteral("txtConduttore01"), QStringLiteral("Nome e cognome del Conduttore")},
        {QStringLiteral("txtComuneCon01"), QStringLiteral("Luogo di nascita del Conduttore")},
        {QStringLiteral("txtDataNascCon01"), QStringLiteral("Data di nascita del Conduttore")},
        {QStringLiteral("txtCodFiscCon01"), QStringLiteral("Codice fiscale del Conduttore")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza del Conduttore")},
        {QStringLiteral("txtProvRes"), QStringLiteral("Provincia di residenza del Conduttore")},
        {QStringLiteral("txtCapCon01"), QStringLiteral("CAP di residenza del Conduttore")},
        {QStringLiteral("txtViaRes"), QStringLiteral("Indirizzo di residenza del Conduttore")},
        // The contract.
        {QStringLiteral("txtDataReg"), QStringLiteral("Data di registrazione del contratto")},
        // The letters' own amounts, dates and details.
        {QStringLiteral("txtImpAumento"), QStringLiteral("Importo dell'aumento in euro")},
        {QStringLiteral("txtTotAumento"),
         QStringLiteral("Aumento risultante dalla variazione Istat in euro")},
        {QStringLiteral("txtPercTot"), QStringLiteral("Quota della spesa per i suoi millesimi in euro")},
        {QStringLiteral("txtRiparazioni"), QStringLiteral("Descrizione delle riparazioni straordinarie")},
        {QStringLiteral("txtVisione"), QStringLiteral("Luogo in cui visionare i documenti della spesa")},
        {QStringLiteral("txtDataConcessione"), QStringLiteral("Data della concessione edilizia")},
    };
    return holds;
}

// Italian articles and prepositions, simple and joined: words that say nothing of a field.
const QSet<QString> &articlesAndPrepositions() {
    static const QSet<QString> words{
        "il",    "lo",    "la",    "i",     "gli",   "le",    "l",    "un",    "uno",   "una",
        "di",    "a",     "da",    "in",    "con",   "su",    "per",  "tra",   "fra",   "del",
        "dello", "della", "dei",   "degli", "delle", "dell",  "al",   "allo",  "alla",  "ai",
        "agli",  "alle",  "all",   "dal",   "dallo", "dalla", "dai",  "dagli", "dalle", "dall",
        "nel",   "nello", "nella", "nei",   "negli", "nelle", "nell", "sul",   "sullo", "sulla",
        "sui",   "sugli", "sulle", "sull",  "col",   "coi",
    };
    return words;
}

} // namespace

QString sentenceLeadingTo(const QString &text) {
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?]\\s+(?=[A-ZÀ-Ý])"));
    static const QRegularExpression joining(QStringLiteral("^[\\s,;:.]+"));
    QString words = text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : sentenceEnd.globalMatch(words))
        from = m.capturedEnd();
    words = words.mid(from);
    words.remove(joining);
    return Text::trim(words);
}

bool wordsNameAField(const QString &words) {
    static const QRegularExpression separators(QStringLiteral("[\\s'’]+"));
    static const QRegularExpression punctuation(QStringLiteral("^[,;:.]+|[,;:.]+$"));
    int count = 0;
    bool onlyJoining = true;
    for (QString word : words.split(separators, Qt::SkipEmptyParts)) {
        word.remove(punctuation);
        if (word.isEmpty())
            continue;
        ++count;
        onlyJoining = onlyJoining && articlesAndPrepositions().contains(word.toLower());
    }
    return count >= 3 && !onlyJoining;
}

QHash<QString, QString> areaFieldNames(const LetterDef &letter) {
    QHash<QString, QString> names;
    QString wordsBefore;
    bool afterField = false;
    for (const QStringList &items : letter.area) {
        for (const QString &item : items) {
            if (!isFieldMark(item)) {
                if (const QString words = sentenceLeadingTo(item); !words.isEmpty())
                    wordsBefore = words;
                afterField = false;
                continue;
            }
            const QString name = markedField(item);
            // A field straight after another (a province after its town) has no words of its own.
            const QString own = afterField ? QString() : wordsBefore;
            names.insert(name, wordsNameAField(own) ? own : fieldHolds().value(name, own));
            afterField = true;
        }
    }
    // Words that lead to two fields ("al seguente indirizzo:" of the landlord's, the
    // property's and the tenant's address) would announce both alike.
    QHash<QString, int> uses;
    for (const QString &n : std::as_const(names))
        ++uses[n];
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (uses.value(it.value()) > 1)
            it.value() = fieldHolds().value(it.key(), it.value());
    }
    return names;
}

} // namespace Letters

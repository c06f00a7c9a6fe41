/*
 * Turns a template's text into the lines of a document, with an origin for each line and a list of
 * errors that grows while the work goes on. One Expander holds the state of a run: file() picks
 * the lines of the part asked for, checked() tests each, and line() obeys the mark it starts with,
 * calling file() or itself again. A plain line goes through inlined(), which fills the marks
 * inside it. unreadFaults() runs the same machinery and keeps the errors alone, while
 * linesOutsideParts() and includesNamed() scan text without expanding it.
 */
#include "common/templatetext.h"

#include "common/composition.h"
#include "common/cp1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace TemplateText {

namespace {

const QString kInclude = QStringLiteral("#include ");
const QString kSection = QStringLiteral("#section ");
// The template stands at depth 0 and each include, whole-line or inline, adds one. Eight shared
// texts may therefore nest, and an include met in the eighth is an error. A text that includes
// itself is stopped by this count alone.
constexpr int kMaxDepth = 8; // deeper than any template nests: a loop

// Capture 1 is the name. A mark with another character in its name, such as an underscore, does
// not match and stays in the line as written.
const QRegularExpression &inlineMark() {
    static const QRegularExpression re(QStringLiteral("\u27E6#([A-Za-z0-9-]+)\u27E7"));
    return re;
}

// The name of an #include becomes part of a path, so a '/' or a '.' must not get through.
const QRegularExpression &sharedName() {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9-]+$"));
    return re;
}

// The captures are the mark, the flag and the rest. One space after the flag is required: "?A"
// alone does not match, while "?A " matches with an empty rest and can yield an empty line.
const QRegularExpression &flagLine() {
    static const QRegularExpression re(QStringLiteral("^([?!])([A-Za-z0-9-]+) (.*)$"));
    return re;
}

bool readFile(const QString &path, QString *text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(f.readAll());
    return true;
}

QStringList splitLines(const QString &text) {
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and "", and only that last piece goes; "a\n\n" keeps its blank
    // line. An empty text ends up with no lines at all.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the final newline ends the last line
    for (QString &line : lines) {
        // One carriage return goes at most; any other is left in the line for checked() to report.
        if (line.endsWith(u'\r'))
            line.chop(1); // written where lines end in CR LF
    }
    return lines;
}

// Where a line comes from, for the errors.
struct Source {
    QString file;
    int line = 0;
};

// The state of one run, shared by all the nested calls. An error is recorded and the run goes on,
// so that one pass reports as many faults as it can.
struct Expander {
    QString folder;
    Reading reading;
    Expansion out;
    QStringList includedFrom; // the #include lines the current file was reached by, outermost first

    static QString where(const Source &at) { return QStringLiteral("%1, riga %2").arg(at.file).arg(at.line); }

    void error(const Source &at, const QString &what) {
        out.errors.append(where(at) + QStringLiteral(": ") + what);
    }

    // The path relative to `folder`. The same string serves to open the file, to list it in
    // out.shared and to name it in errors, so the three always agree.
    static QString sharedFile(const QString &name) {
        return QStringLiteral("shared/") + name + QStringLiteral(".txt");
    }

    bool readShared(const QString &name, QString *text) {
        if (!readFile(folder + u'/' + sharedFile(name), text))
            return false;
        // Listed only once it has been read: a missing text does not appear in out.shared, and one
        // included twice appears once.
        if (!out.shared.contains(sharedFile(name)))
            out.shared.append(sharedFile(name));
        return true;
    }

    // A line as the document may hold it: no carriage return left inside it, and, in a
    // Windows-1252 document, no character outside the field marks that it cannot hold.
    QString checked(QString line, const Source &at) {
        // splitLines() has already dropped the one before the line feed. However many are left,
        // the line gets one error.
        if (line.contains(u'\r')) {
            error(at, QStringLiteral("un ritorno carrello (CR) dentro la riga"));
            line.remove(u'\r');
        }
        if (!reading.windows1252)
            return line;
        for (const Composition::Run &run : Composition::parse(line, Composition::kDocument)) {
            if (run.isName)
                continue;
            for (qsizetype i = 0; i < run.text.size(); ++i) {
                // A character beyond U+FFFF takes two code units and must be tested as a whole, or
                // each half would be reported by itself.
                const bool pair = run.text[i].isHighSurrogate() && i + 1 < run.text.size();
                const QStringView c = QStringView(run.text).mid(i, pair ? 2 : 1);
                if (!Cp1252::canEncode(c)) {
                    const char32_t code = pair ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
                    QString escape;
                    for (const QChar unit : c)
                        escape += QStringLiteral("\\u%1?").arg(qint16(unit.unicode()));
                    error(at, QStringLiteral("il carattere \"%1\" (U+%2) non è un carattere Windows-1252: va "
                                             "scritto in altro modo, o come %3 dove il documento lo richiede")
                                  .arg(c.toString(),
                                       QString::number(uint(code), 16).toUpper().rightJustified(4, u'0'),
                                       escape));
                }
                // Steps over the low half of a pair; the loop's own increment passes the high
                // half.
                i += pair ? 1 : 0;
            }
        }
        return line;
    }

    // Joins the pieces of text between the marks with what each mark stands for; `from` is where
    // the last mark ended. With "uno" given for x, "A ⟦#x⟧ B" becomes "A uno B". A mark that
    // cannot be filled leaves nothing in its place, and an error.
    QString inlined(const QString &line, const Source &at, int depth) {
        if (!line.contains(QStringLiteral("\u27E6#")))
            return line;
        QString result;
        qsizetype from = 0;
        auto it = inlineMark().globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            result += line.mid(from, m.capturedStart() - from);
            from = m.capturedEnd();
            const QString name = m.captured(1);
            if (reading.given.contains(name)) {
                QString text = reading.given.value(name);
                // A line of the document must stay one line. Each break character becomes a space,
                // so a CR LF pair leaves two.
                if (text.contains(u'\n') || text.contains(u'\r')) {
                    error(at, QStringLiteral("un'interruzione di riga nel testo dato per %1").arg(name));
                    text.replace(u'\n', u' ').replace(u'\r', u' ');
                }
                // Goes in as it stands: a mark inside a given text is not expanded.
                result += text;
                continue;
            }
            QString text;
            if (depth >= kMaxDepth) {
                error(at, QStringLiteral("inclusioni troppo annidate: %1").arg(name));
            } else if (!readShared(name, &text)) {
                error(at, QStringLiteral("testo condiviso mancante: %1").arg(name));
            } else {
                const QStringList lines = splitLines(text);
                // Faults in the wording are reported at its own first line, not at the line that
                // names it.
                const Source own{sharedFile(name), 1};
                // An empty file has no lines and is refused like one with two. The single line
                // goes to inlined() and not to line(), so a leading '#', '?' or '!' in it is plain
                // text here.
                if (lines.size() != 1)
                    error(at, QStringLiteral("il testo condiviso non è di una sola riga: %1").arg(name));
                else
                    result += inlined(checked(lines.constFirst(), own), own, depth + 1);
            }
        }
        return result + line.mid(from);
    }

    // The lines of one file: a template (its part `reading.section` only) or a shared
    // wording included into it (all of it).
    void file(const QString &text, const QString &file, int depth, bool shared) {
        // Lines before any #section have the empty name, which is also the default of
        // reading.section. A part named twice gives the lines under both, and a part that is not
        // there gives no lines and no error.
        const QStringList lines = splitLines(text);
        QString section;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Source at{file, int(i + 1)};
            if (lines[i].startsWith(kSection)) {
                if (shared)
                    error(at, QStringLiteral("un #section dentro un testo condiviso"));
                section = lines[i].mid(kSection.size());
                continue;
            }
            // The check comes before line() looks at conditions, so a line that its flag drops
            // still has its characters reported.
            if (shared || section == reading.section)
                line(checked(lines[i], at), at, depth);
        }
    }

    // Sends a line by its first character: '#' must be an include, '?' and '!' a condition, and
    // the rest is text for the document. The tests on an include run from form to name to depth,
    // and the file is read last, so a refused include never reaches out.shared.
    void line(const QString &line, const Source &at, int depth) {
        if (line.startsWith(u'#')) {
            const QString name = line.mid(kInclude.size());
            QString included;
            if (!line.startsWith(kInclude))
                error(at, QStringLiteral("riga di forma sconosciuta: %1").arg(line));
            else if (!sharedName().match(name).hasMatch())
                // No file of that name is compiled in: said as it is, not as a file missing.
                error(at, QStringLiteral(
                              "nome di testo condiviso non valido: \"%1\" (solo lettere senza accenti, "
                              "cifre e '-')")
                              .arg(name));
            else if (depth >= kMaxDepth)
                error(at, QStringLiteral("inclusioni troppo annidate: %1").arg(name));
            else if (!readShared(name, &included))
                error(at, QStringLiteral("testo condiviso mancante: %1").arg(name));
            else {
                // Pushed for the time of the nested file() only, so that its lines carry this
                // include in their origin. The removal must match it, or later lines would claim
                // to be included too.
                includedFrom.append(where(at));
                file(included, sharedFile(name), depth + 1, true);
                includedFrom.removeLast();
            }
            return;
        }
        if (line.startsWith(u'?') || line.startsWith(u'!')) {
            // The rest is read when "flag is set" equals "mark is '?'". So "?A !B testo" yields
            // "testo" only with A set and B not set. A condition that fails leaves no line, not
            // even a blank one.
            const QRegularExpressionMatch m = flagLine().match(line);
            if (!m.hasMatch())
                error(at, QStringLiteral("riga di forma sconosciuta: %1").arg(line));
            else if (reading.flags.contains(m.captured(2)) == (m.captured(1) == u"?"))
                this->line(m.captured(3), at, depth); // the rest is a line of its own: a flag, an include
            return;
        }
        // Lines and origins are appended together, so the same index in both lists means the same
        // line.
        out.lines.append(inlined(line, at, depth));
        QString origin = where(at);
        // The list is outermost first and the text innermost first, hence the walk backwards.
        for (qsizetype i = includedFrom.size() - 1; i >= 0; --i)
            origin += (i == includedFrom.size() - 1 ? QStringLiteral(" (incluso da ")
                                                    : QStringLiteral(", incluso da ")) +
                      includedFrom.at(i);
        out.origins.append(includedFrom.isEmpty() ? origin : origin + u')');
    }
};

} // namespace

Expansion expandText(const QString &folder, const QString &text, const Reading &reading,
                     const QString &name) {
    Expander e{folder, reading, {}, {}};
    e.file(text, name, 0, false);
    return e.out;
}

Expansion expand(const QString &folder, const QString &name, const Reading &reading) {
    QString text;
    // Passed on with its extension, as the name that errors and origins show.
    const QString file = name + QStringLiteral(".txt");
    if (!readFile(folder + u'/' + file, &text)) {
        Expansion missing;
        missing.errors.append(QStringLiteral("%1: modello mancante").arg(file));
        return missing;
    }
    return expandText(folder, text, reading, file);
}

QStringList unreadFaults(const QString &folder, const QStringList &templates, const QStringList &shared,
                         const QString &unusedTemplate, const QStringList &given) {
    // A text the readers give is no shared wording to look for: read as given, empty.
    QHash<QString, QString> givenTexts;
    for (const QString &name : given)
        givenTexts.insert(name, QString());
    QStringList found;
    const QDir dir(folder);
    // Looks in the folder itself and not below it, so the shared wordings are left to the second
    // loop. Sorting by name keeps the order of the faults steady.
    for (const QString &file : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        if (templates.contains(file.chopped(4)))
            continue;
        found.append(file + QStringLiteral(": ") + unusedTemplate);
        QString text;
        if (!readFile(dir.filePath(file), &text))
            continue; // a file that cannot be read is refused already
        // Every part it has, as any template is read; no flags, no Windows-1252 rule, as
        // nothing says what it would be.
        QStringList sections{QString()};
        for (const QString &line : splitLines(text)) {
            if (line.startsWith(kSection) && !sections.contains(line.mid(kSection.size())))
                sections.append(line.mid(kSection.size()));
        }
        for (const QString &section : std::as_const(sections)) {
            Reading reading;
            reading.section = section;
            reading.given = givenTexts;
            found += expandText(folder, text, reading, file).errors;
        }
    }
    const QDir sharedDir(dir.filePath(QStringLiteral("shared")));
    for (const QString &file : sharedDir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const QString path = QStringLiteral("shared/") + file;
        if (shared.contains(path))
            continue;
        found.append(
            QStringLiteral("%1: nessun documento include questo testo condiviso: includerlo dove serve "
                           "(#include %2, o \u27E6#%2\u27E7 dentro una riga) o toglierlo dalla cartella")
                .arg(path, file.chopped(4)));
        QString text;
        if (!readFile(sharedDir.filePath(file), &text))
            continue;
        Reading reading;
        reading.given = givenTexts;
        // Starts at depth 1, where an include from a template would put it, so the nesting limit
        // falls at the same place. The whole file is read, whatever the section.
        Expander e{folder, reading, {}, {}};
        e.file(text, path, 1, true);
        found += e.out.errors;
    }
    // Two parts that include the same faulty wording report the same fault twice.
    found.removeDuplicates();
    return found;
}

QStringList linesOutsideParts(const QString &folder, const QString &name, const QStringList &parts,
                              QStringList *named) {
    QString text;
    const QString file = name + QStringLiteral(".txt");
    if (!readFile(folder + u'/' + file, &text))
        return {}; // missing: its readers say so
    QStringList sections;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            sections.append(kSection + part);
    }
    // Lists the parts for the messages: a, b and c give "#section a, #section b o #section c", and
    // one part stands alone.
    const QString where = sections.size() < 2
                              ? sections.join(QString())
                              : sections.mid(0, sections.size() - 1).join(QStringLiteral(", ")) +
                                    QStringLiteral(" o ") + sections.constLast();
    QStringList found;
    QStringList unread; // the lines no reader reads, for the wordings they name
    QString section;
    const QStringList lines = splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString at = QStringLiteral("%1, riga %2: ").arg(file).arg(i + 1);
        if (lines[i].startsWith(kSection)) {
            section = lines[i].mid(kSection.size());
            if (parts.contains(section))
                continue;
            // One fault for the part: the lines under it all follow from it.
            found.append(at +
                         (sections.isEmpty()
                              ? QStringLiteral("un #section in un modello che non ha parti: le righe che lo "
                                               "seguono non entrano nel documento; toglierlo")
                              : QStringLiteral("parte sconosciuta \"%1\": le righe che la seguono non "
                                               "entrano in nessun documento; le parti del modello sono %2")
                                    .arg(section, where)));
        } else if (!parts.contains(section)) {
            // Kept for lines under an unknown part too, though these get no fault of their own.
            unread.append(lines[i]);
            if (section.isEmpty() && !lines[i].trimmed().isEmpty())
                found.append(at + QStringLiteral("una riga prima del primo #section, fuori dalle parti del "
                                                 "modello: non entra in nessun documento; va messa dentro la "
                                                 "sua parte, dopo %1")
                                      .arg(where));
        }
    }
    // `named` may be null. Names are added to what it already holds, with no test for those
    // already there.
    if (named) {
        for (const QString &included : includesNamed(unread.join(u'\n')))
            named->append(QStringLiteral("shared/") + included + QStringLiteral(".txt"));
    }
    return found;
}

QStringList includesNamed(const QString &text) {
    QStringList names;
    const auto add = [&](const QString &name) {
        if (!names.contains(name))
            names.append(name);
    };
    for (QString line : splitLines(text)) {
        // Strips conditions one after another, whatever flags would be set: "?A !B #include x"
        // names x. The shared texts themselves are not opened.
        for (QRegularExpressionMatch m = flagLine().match(line); m.hasMatch(); m = flagLine().match(line))
            line = m.captured(3); // what a condition keeps
        if (line.startsWith(kInclude))
            add(line.mid(kInclude.size()));
        auto it = inlineMark().globalMatch(line);
        while (it.hasNext())
            add(it.next().captured(1));
    }
    return names;
}

} // namespace TemplateText

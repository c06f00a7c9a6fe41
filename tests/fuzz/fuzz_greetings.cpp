// The letters' greeting check (the one the build runs on every letter template): any template
// text, read as any part of a letter, is checked without harm, every fault named where the
// line was written, and what the letters rely on holds: a part without a greeting is refused
// as such and one ending in its greeting is not; a line after the greeting is refused by its
// place, while what shows nothing (a blank, a control word alone in the document, the
// signature) is not; a shared wording that greets before the greeting is named itself.
//
// The input's first byte picks the part ('d' the document, 'p' the preview, else the screen
// text); the rest is the template.
#include "fuzzing.h"
#include "wordingfolder.h"

#include "correspondence/core/letters.h"

#include <QRegularExpression>

namespace {

const QString kKey = QStringLiteral("lettera");

// Shared wordings the input can name: one that greets, one that includes it, the document's
// signature, and one that only says something.
const QString &folder() {
    static const WordingFolder wordings({
        {"greets", "Con i migliori saluti.\n"},
        {"nested", "#include greets\n"},
        {"frame-foot", "\\par\\qr Il Locatore\n\\par\\qr \u27E6txtFirma\u27E7\n"},
        {"nota", "Una nota.\n"},
    });
    static const QString path = wordings.path();
    return path;
}

TemplateText::Expansion read(const QString &part, const QString &text) {
    TemplateText::Reading reading;
    reading.section = part;
    reading.windows1252 = part == u"document";
    return TemplateText::expandText(folder(), text, reading);
}

QStringList faults(const QString &part, const QString &text) {
    return Letters::greetingFaults(kKey, part, read(part, text));
}

bool greets(const TemplateText::Expansion &e) {
    for (const QString &line : e.lines) {
        if (line.contains(QLatin1String("saluti")))
            return true;
    }
    return false;
}

// What the fault of a shared line taken for the greeting says.
const QString kSharedGreeting = QStringLiteral("una riga di un testo condiviso che dice \"saluti\"");

// The faults as they read with `by` lines more before the template's own lines.
QStringList movedDown(QStringList found, int by) {
    static const QRegularExpression line(QStringLiteral("modello, riga (\\d+)"));
    for (QString &fault : found) {
        QString moved;
        qsizetype from = 0;
        for (auto it = line.globalMatch(fault); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            moved += fault.mid(from, m.capturedStart() - from) +
                     QStringLiteral("modello, riga %1").arg(m.captured(1).toInt() + by);
            from = m.capturedEnd();
        }
        fault = moved + fault.mid(from);
    }
    return found;
}

bool namedWhereWritten(const QString &fault, const QStringList &origins) {
    for (const QString &origin : origins) {
        if (fault.startsWith(origin + QStringLiteral(": ")))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QString part = data[0] == 'd'   ? QStringLiteral("document")
                         : data[0] == 'p' ? QStringLiteral("preview")
                                          : QStringLiteral("screen");
    QString text = QString::fromUtf8(bytesOf(data + 1, size - 1));

    // Any text: no greeting is refused as such, and every other fault names a line read.
    const TemplateText::Expansion e = read(part, text);
    const QStringList found = Letters::greetingFaults(kKey, part, e);
    const QString noGreeting =
        kKey + QStringLiteral(".txt: nessuna riga di saluti finali nella parte ") + part;
    if (!greets(e)) {
        FUZZ_CHECK(found == QStringList{noGreeting});
    } else {
        for (const QString &fault : found)
            FUZZ_CHECK(namedWhereWritten(fault, e.origins));
    }

    // The same text opening the part read once more: lines added after it are read, the
    // first of them as line `next`.
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    text += QStringLiteral("#section ") + part + u'\n';
    const int next = int(text.count(u'\n')) + 1;
    const TemplateText::Expansion base = read(part, text);
    const QStringList before = Letters::greetingFaults(kKey, part, base);

    // What shows nothing after the rest adds no fault.
    QStringList nothing{QString(), QStringLiteral("   ")};
    if (part == u"document")
        nothing << QStringLiteral("\\b0 ") << QStringLiteral("#include frame-foot");
    for (const QString &tail : nothing)
        FUZZ_CHECK(faults(part, text + tail) == before);

    // A line after the greeting is refused by its place, named with its own line.
    const QStringList after = faults(part, text + QStringLiteral("Ancora una riga."));
    if (!greets(base)) {
        FUZZ_CHECK(after == before);
        // A part without a greeting that then ends in one closes well.
        for (const QString &greeting : {QStringLiteral("Distinti saluti."), QStringLiteral("#include greets"),
                                        QStringLiteral("#include nested")})
            FUZZ_CHECK(faults(part, text + greeting).isEmpty());
    } else {
        FUZZ_CHECK(after.size() == before.size() + 1 && after.first(before.size()) == before);
        FUZZ_CHECK(after.constLast().startsWith(
            QStringLiteral("modello, riga %1: una riga dopo i saluti finali").arg(next)));
        // A shared wording that greets, read before the greeting, is named itself, first; the
        // greeting after it then closes the part as before (three lines further down).
        const QString first =
            QStringLiteral("#section ") + part + QStringLiteral("\n#include greets\n#section \n");
        const QStringList shared = faults(part, first + text);
        FUZZ_CHECK(!shared.isEmpty() &&
                   shared.constFirst().startsWith(
                       QStringLiteral("shared/greets.txt, riga 1 (incluso da modello, riga 2): ") +
                       kSharedGreeting));
        if (before.isEmpty() || !before.constFirst().contains(kSharedGreeting))
            FUZZ_CHECK(shared.mid(1) == movedDown(before, 3));
    }
    return 0;
}

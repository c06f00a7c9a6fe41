// Template reader: any template text, with any flags and given text, reads without harm,
// and what the documents rely on holds: lines without a form of the reader pass unchanged,
// a given text goes in literally, no line holds a line break, a missing include is always
// reported, a loop always ends in an error, and the Windows-1252 check only adds refusals.
#include "fuzzing.h"
#include "wordingfolder.h"

#include "common/cp1252.h"
#include "common/templatetext.h"

namespace {

// Shared wordings the input can name: plain, nested, conditional, looping, CR LF.
const QString &folder() {
    static const WordingFolder wordings({
        {"one", "uno \u27E6txtA\u27E7\n"},
        {"two", "due\ntre\n"},
        {"nested", "#include one\n?a #include two\n!a \u27E6#one\u27E7 e \u27E6#one\u27E7\n"},
        {"loop", "#include loop\n"},
        {"ping", "?a #include pong\n!a #include pong\n"},
        {"pong", "x \u27E6#inloop\u27E7\n#include ping\n"},
        {"inloop", "[\u27E6#inloop\u27E7]\n"},
        {"crlf", "uno\r\ndue\r\n"},
        {"snow", "\u2603\n"},
    });
    static const QString path = wordings.path();
    return path;
}

bool isPlain(const QString &line) {
    return !line.startsWith(u'#') && !line.startsWith(u'?') && !line.startsWith(u'!') &&
           !line.contains(QStringLiteral("\u27E6#")) && !line.contains(u'\r');
}

bool anyLineBreak(const QStringList &lines) {
    for (const QString &l : lines) {
        if (l.contains(u'\n') || l.contains(u'\r'))
            return true;
    }
    return false;
}

bool reports(const TemplateText::Expansion &e, const QString &what) {
    for (const QString &error : e.errors) {
        if (error.contains(what))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto [templatePart, givenPart] = split(bytesOf(data, size));
    const QString text = QString::fromUtf8(templatePart);
    const QString given = QString::fromUtf8(givenPart);
    TemplateText::Reading reading;
    reading.flags = {QStringLiteral("a")};
    reading.given = {{QStringLiteral("g"), given}};
    if (!text.isEmpty() && text.front() == u'd')
        reading.section = QStringLiteral("document");

    // Anything reads, without a line break in any line.
    const TemplateText::Expansion any = TemplateText::expandText(folder(), text, reading);
    FUZZ_CHECK(!anyLineBreak(any.lines));
    (void)TemplateText::includesNamed(text);

    // The Windows-1252 check adds refusals and changes nothing else; text it can hold adds none.
    TemplateText::Reading document = reading;
    document.windows1252 = true;
    const TemplateText::Expansion checked = TemplateText::expandText(folder(), text, document);
    FUZZ_CHECK(checked.lines == any.lines);
    for (const QString &error : any.errors)
        FUZZ_CHECK(checked.errors.contains(error));
    if (Cp1252::canEncode(text) && !text.contains(QStringLiteral("snow")))
        FUZZ_CHECK(checked.errors == any.errors);

    // Lines the reader has no form for pass unchanged, and nothing is reported.
    QStringList plain = text.split(u'\n');
    plain.removeIf([](const QString &l) { return !isPlain(l); });
    const QString plainText = plain.join(u'\n');
    QStringList lines = plainText.split(u'\n');
    if (lines.constLast().isEmpty())
        lines.removeLast(); // the final newline ends the last line
    const TemplateText::Expansion unchanged =
        TemplateText::expandText(folder(), plainText, TemplateText::Reading{});
    FUZZ_CHECK(unchanged.errors.isEmpty());
    FUZZ_CHECK(unchanged.lines == lines);

    // A given text goes in literally, never read again as wording.
    const QString before = plain.value(0);
    const QString after = plain.value(1);
    const TemplateText::Expansion inserted =
        TemplateText::expandText(folder(), before + QStringLiteral("\u27E6#g\u27E7") + after,
                                 TemplateText::Reading{{}, reading.given});
    if (!given.contains(u'\n') && !given.contains(u'\r'))
        FUZZ_CHECK(inserted.lines == QStringList{before + given + after});
    FUZZ_CHECK(!anyLineBreak(inserted.lines));

    // A missing include is reported wherever it stands, and named with its line.
    for (const QString &missing :
         {QStringLiteral("#include nowhere\n"), QStringLiteral("?a #include nowhere\n"),
          QStringLiteral("!b x\u27E6#nowhere\u27E7\n")}) {
        const TemplateText::Expansion e =
            TemplateText::expandText(folder(), missing + text, TemplateText::Reading{reading.flags});
        FUZZ_CHECK(reports(e, QStringLiteral("modello, riga 1: testo condiviso mancante: nowhere")));
    }

    // A loop ends, in an error.
    for (const QString &loop : {QStringLiteral("#include loop\n"), QStringLiteral("#include ping\n"),
                                QStringLiteral("\u27E6#inloop\u27E7\n")}) {
        const TemplateText::Expansion e =
            TemplateText::expandText(folder(), loop + text, TemplateText::Reading{reading.flags});
        FUZZ_CHECK(reports(e, QStringLiteral("inclusioni troppo annidate")));
    }
    return 0;
}

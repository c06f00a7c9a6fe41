/*
 * Pins how a template's text is expanded into lines: shared wordings included whole or inside a
 * line, conditions on flags, sections, and the checks that report faults. Each test that needs
 * files builds its own Folder, and a Reading carries the flags, the given texts, the section and
 * the character check into expandText. The Expansion that comes back holds the lines, their
 * origins, the shared files opened and the errors. Faults are compared as full Italian messages,
 * so a change of their wording has to be made here as well.
 */
#include "common/templatetext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TemplateText::expandText;

namespace {

// A templates folder with a few shared wordings.
class Folder {
public:
    // The subfolder has to exist before the first put, since QFile creates no folders. Several
    // wordings are faulty on purpose, but a fault shows only in a test that reaches that wording.
    Folder() {
        QDir(dir.path()).mkdir(QStringLiteral("shared"));
        put(QStringLiteral("shared/sign"), QStringLiteral("\\par FIRMA\n\\par\n"));
        // Includes a wording that is itself in the folder, which gives the tests a chain of two
        // includes.
        put(QStringLiteral("shared/head"), QStringLiteral("{\\rtf1\n#include sign\n"));
        put(QStringLiteral("shared/clause"), QStringLiteral("Il canone è di euro ⟦txtImp⟧.\n"));
        put(QStringLiteral("shared/nested"), QStringLiteral("(⟦#clause⟧)\n"));
        // Valid as an include, but a fault inside a line, where a wording must be a single line.
        put(QStringLiteral("shared/two"), QStringLiteral("one\ntwo\n"));
        put(QStringLiteral("shared/loop"), QStringLiteral("#include loop\n"));
        put(QStringLiteral("shared/sections"), QStringLiteral("#section rtf\n"));
        put(QStringLiteral("shared/snow"), QStringLiteral("\\par fine\n\\par \U0001D11E\n"));
        put(QStringLiteral("shared/snowy"), QStringLiteral("it snows ☃\n"));
    }
    // Takes the name without its extension and replaces a file already there. It returns void
    // because QVERIFY leaves the function with a plain return.
    void put(const QString &name, const QString &text) {
        QFile f(dir.filePath(name + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString path() const { return dir.path(); }

private:
    // Removed with the Folder, so each data row starts from fresh files.
    QTemporaryDir dir;
};

} // namespace

class TestTemplateText : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void faultsAreReported_data();
    void faultsAreReported();
    void windows1252TextIsKept();
    void sectionsAreReadApart();
    void includesNamedOnce();
    void readsATemplateFile();
    void linesSayWhereTheyWereWritten();
    void sharedWordingsReadAreNamed();
    void filesNotReadAreRefused();
};

void TestTemplateText::lines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("expected");
    // Only the newline is taken off: the two blanks after \par and the one at the end stay, and
    // the final newline adds no empty segment.
    QTest::newRow("a line is a segment, marks and blanks kept")
        << "\\par  ⟦txtLuogo⟧, ⟦txtData⟧. \n\\par\n"
        << QStringList{} << QStringList{"\\par  ⟦txtLuogo⟧, ⟦txtData⟧. ", "\\par"};
    QTest::newRow("no final newline") << "a\nb" << QStringList{} << QStringList{"a", "b"};
    QTest::newRow("an empty line is an empty segment") << "a\n\nb\n"
                                                       << QStringList{} << QStringList{"a", "", "b"};
    // An include line gives way to the lines of the wording: head brings its own first line and
    // then the two lines of sign.
    QTest::newRow("includes nest") << "#include head\nend\n"
                                   << QStringList{} << QStringList{"{\\rtf1", "\\par FIRMA", "\\par", "end"};
    // The clause's final newline is dropped so that the text after the mark continues on the same
    // line. Marks without # are left for a later step to fill.
    QTest::newRow("inline clause") << "\\par \\b0 ⟦#clause⟧\\f2\n"
                                   << QStringList{}
                                   << QStringList{"\\par \\b0 Il canone è di euro ⟦txtImp⟧.\\f2"};
    QTest::newRow("inline clause within an inline clause")
        << "x⟦#nested⟧y\n"
        << QStringList{} << QStringList{"x(Il canone è di euro ⟦txtImp⟧.)y"};
    // A line whose condition fails vanishes and leaves no empty segment. Where it holds, the
    // condition and the blank after it are cut.
    QTest::newRow("conditions, flag unset") << "?v with v\n!v without v\nalways\n"
                                            << QStringList{} << QStringList{"without v", "always"};
    QTest::newRow("conditions, flag set") << "?v with v\n!v without v\n"
                                          << QStringList{"v"} << QStringList{"with v"};
    // All the conditions on a line must hold. With only a set, the first line fails on ?b and the
    // third on !a.
    QTest::newRow("two conditions on one line") << "?a ?b both\n?a !b a only\n!a ?b b only\n"
                                                << QStringList{"a"} << QStringList{"a only"};
    QTest::newRow("a conditional include") << "?sig #include sign\n!sig none\n"
                                           << QStringList{"sig"} << QStringList{"\\par FIRMA", "\\par"};
    // The text comes from reading.given, set in lines(); the folder has no wording of this name.
    QTest::newRow("a given text") << "\\par ⟦#heading⟧\n"
                                  << QStringList{} << QStringList{"\\par Spettabile:"};
}

void TestTemplateText::lines() {
    QFETCH(QString, text);
    QFETCH(QStringList, flags);
    QFETCH(QStringList, expected);
    Folder folder;
    TemplateText::Reading reading;
    reading.flags = flags;
    reading.given = {{QStringLiteral("heading"), QStringLiteral("Spettabile:")}};
    const TemplateText::Expansion e = expandText(folder.path(), text, reading);
    // Errors are compared first, so a failing row prints the fault message instead of a difference
    // in the lines.
    QCOMPARE(e.errors, QStringList{});
    QCOMPARE(e.lines, expected);
}

// Messages open with the place of the fault: "modello" for the text handed in, the file's path for
// a shared wording. Lines are counted from 1.
void TestTemplateText::faultsAreReported_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing include") << "a\n#include nowhere\n"
                                     << "modello, riga 2: testo condiviso mancante: nowhere";
    QTest::newRow("missing inline clause") << "a ⟦#nowhere⟧ b\n"
                                           << "modello, riga 1: testo condiviso mancante: nowhere";
    QTest::newRow("inline clause of two lines")
        << "a ⟦#two⟧\n"
        << "modello, riga 1: il testo condiviso non è di una sola riga: two";
    // No file of such a name is compiled in, whatever the folder holds.
    QTest::newRow("an include's name with a blank")
        << "#include two words\n"
        << "modello, riga 1: nome di testo condiviso non valido: \"two words\" (solo lettere senza accenti, "
           "cifre e '-')";
    // The blank is not trimmed but taken as part of the name, which makes the name invalid.
    QTest::newRow("a blank after an include's name")
        << "#include sign \n"
        << "modello, riga 1: nome di testo condiviso non valido: \"sign \" (solo lettere senza accenti, "
           "cifre e "
           "'-')";
    QTest::newRow("unknown line form") << "#define x\n"
                                       << "modello, riga 1: riga di forma sconosciuta: #define x";
    QTest::newRow("condition without text") << "\n\n?v\n"
                                            << "modello, riga 3: riga di forma sconosciuta: ?v";
    // The wording includes itself, and the reading ends at a limit on depth. The fault is placed
    // in the file that repeats the include, not in the template that started it.
    QTest::newRow("include loop") << "#include loop\n"
                                  << "shared/loop.txt, riga 1: inclusioni troppo annidate: loop";
    // Only a CR inside a line is refused; one just before the newline belongs to the line's end,
    // as windows1252TextIsKept shows.
    QTest::newRow("a carriage return inside a line")
        << "a\rb\n"
        << "modello, riga 1: un ritorno carrello (CR) dentro la riga";
    // The given text is the one faultsAreReported sets, a CR LF between two letters.
    QTest::newRow("a line break in a given text")
        << "\\par ⟦#broken⟧\n"
        << "modello, riga 1: un'interruzione di riga nel testo dato per broken";
    QTest::newRow("a section inside shared wording")
        << "#include sections\n"
        << "shared/sections.txt, riga 1: un #section dentro un testo condiviso";
    // A character Windows-1252 lacks is refused where it is written, with how to write it.
    QTest::newRow("not Windows-1252")
        << "\\par fine\n\\par a snowman ☃ ⟦txtX⟧\n"
        << "modello, riga 2: il carattere \"☃\" (U+2603) non è un carattere Windows-1252: va scritto in "
           "altro modo, o come \\u9731? dove il documento lo richiede";
    // RTF takes signed 16-bit numbers, so the character is offered as its surrogate pair: D834 is
    // 55348, less 65536 gives -10188, and DD1E gives -8930.
    QTest::newRow("not Windows-1252, in a shared wording")
        << "\\par fine\n#include snow\n"
        << "shared/snow.txt, riga 2: il carattere \"𝄞\" (U+1D11E) non è un carattere Windows-1252: va "
           "scritto in altro modo, o come \\u-10188?\\u-8930? dove il documento lo richiede";
    // The fault is placed in the clause's own file, where the character has to be changed, not at
    // the mark that brought it in.
    QTest::newRow("not Windows-1252, in an inline clause")
        << "\\par ⟦#snowy⟧\n"
        << "shared/snowy.txt, riga 1: il carattere \"☃\" (U+2603) non è un carattere Windows-1252: va "
           "scritto in altro modo, o come \\u9731? dove il documento lo richiede";
}

void TestTemplateText::faultsAreReported() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    Folder folder;
    TemplateText::Reading document;
    // Turned on for every row, though only the rows with foreign characters depend on it.
    document.windows1252 = true;
    document.given = {{QStringLiteral("broken"), QStringLiteral("a\r\nb")}};
    const TemplateText::Expansion e = expandText(folder.path(), text, document);
    QVERIFY(!e.errors.isEmpty());
    // Even a faulty reading must not hand on a line with a break inside it.
    for (const QString &line : e.lines)
        QVERIFY(!line.contains(u'\r') && !line.contains(u'\n'));
    // Only the first error is compared; a reading may go on and report more.
    QCOMPARE(e.errors.constFirst(), error);
}

// What the lawyer types reaches the lines as typed; the writer makes the escapes.
void TestTemplateText::windows1252TextIsKept() {
    Folder folder;
    TemplateText::Reading document;
    document.windows1252 = true;
    // Both lines end in CR LF, which must leave no trace. The snowman passes because it stands
    // inside a mark, where it is part of a name and not text of the document.
    const TemplateText::Expansion e = expandText(
        folder.path(), QStringLiteral("\\par è dovrà € l’unità ⟦txt☃⟧ Città\r\n\\par ¹²\r\n"), document);
    QCOMPARE(e.errors, QStringList{});
    QCOMPARE(e.lines, (QStringList{"\\par è dovrà € l’unità ⟦txt☃⟧ Città", "\\par ¹²"}));
    // A part that is no document (a letter's screen text) holds any character.
    QCOMPARE(expandText(folder.path(), QStringLiteral("☃\n")).errors, QStringList{});
}

void TestTemplateText::sectionsAreReadApart() {
    Folder folder;
    const QString text = QStringLiteral("before\n#section screen\non screen\n#include two\n"
                                        "#section rtf\n\\par ⟦#clause⟧\n#include loop\n");
    TemplateText::Reading reading;
    // With no section chosen, only the text before the first #section is read.
    QCOMPARE(expandText(folder.path(), text, reading).lines, QStringList{"before"});
    reading.section = QStringLiteral("screen");
    QCOMPARE(expandText(folder.path(), text, reading).lines, (QStringList{"on screen", "one", "two"}));
    // A part's faults are its own: the loop of the RTF part does not stop the screen.
    QCOMPARE(expandText(folder.path(), text, reading).errors, QStringList{});
    reading.section = QStringLiteral("rtf");
    const TemplateText::Expansion rtf = expandText(folder.path(), text, reading);
    QCOMPARE(rtf.lines.constFirst(), QStringLiteral("\\par Il canone è di euro ⟦txtImp⟧."));
    // The endless include counts as one fault, not one for each level, and the line before it is
    // still delivered.
    QCOMPARE(rtf.errors.size(), 1);
}

void TestTemplateText::includesNamedOnce() {
    // Works on the text alone, without a folder or flags: the include behind ?v is named although
    // nothing sets v. Names come in order of first appearance, and the wordings are not opened, or
    // sign would come from head before clause.
    QCOMPARE(TemplateText::includesNamed(QStringLiteral("#include head\n\\par ⟦#clause⟧ ⟦txtX⟧ ⟦#clause⟧\n"
                                                        "?v #include sign\n#include head\n")),
             (QStringList{"head", "clause", "sign"}));
}

void TestTemplateText::readsATemplateFile() {
    Folder folder;
    folder.put(QStringLiteral("letter"), QStringLiteral("#include sign\n"));
    QCOMPARE(TemplateText::expand(folder.path(), QStringLiteral("letter")).lines,
             (QStringList{"\\par FIRMA", "\\par"}));
    // A missing template is an error without a line number, as there is no line to point at.
    QCOMPARE(TemplateText::expand(folder.path(), QStringLiteral("none")).errors,
             QStringList{"none.txt: modello mancante"});
}

// Each line says where it was written, through the includes that brought it, so that a
// check of the wording can name the place to correct.
void TestTemplateText::linesSayWhereTheyWereWritten() {
    Folder folder;
    TemplateText::Reading reading;
    reading.flags = {QStringLiteral("v")};
    const TemplateText::Expansion e =
        expandText(folder.path(), QStringLiteral("a\n?v #include head\nx \u27E6#nested\u27E7\n"), reading);
    QCOMPARE(e.lines,
             (QStringList{"a", "{\\rtf1", "\\par FIRMA", "\\par", "x (Il canone è di euro ⟦txtImp⟧.)"}));
    // Runs parallel to lines, one origin for each. The chain reads from the innermost file
    // outwards; a clause set inside a line adds no link, so the last line belongs to the template
    // alone.
    QCOMPARE(e.origins,
             (QStringList{
                 "modello, riga 1",
                 "shared/head.txt, riga 1 (incluso da modello, riga 2)",
                 "shared/sign.txt, riga 1 (incluso da shared/head.txt, riga 2, incluso da modello, riga 2)",
                 "shared/sign.txt, riga 2 (incluso da shared/head.txt, riga 2, incluso da modello, riga 2)",
                 "modello, riga 3",
             }));
}

// The shared wordings a reading opened, through includes and inline clauses at any depth;
// not those of a condition left aside, nor a given text's name.
void TestTemplateText::sharedWordingsReadAreNamed() {
    Folder folder;
    TemplateText::Reading reading;
    reading.given = {{QStringLiteral("sign"), QStringLiteral("firma")}};
    const TemplateText::Expansion e = expandText(
        folder.path(),
        QStringLiteral("#include head\n\\par \u27E6#nested\u27E7 \u27E6#sign\u27E7\n?v #include two\n"
                       "#include head\n#include nowhere\n"),
        reading);
    // In order of first opening and without repeats: the second head adds nothing, two is behind
    // an unset flag, and nowhere has no file. The entry sign.txt comes from the include in head.
    QCOMPARE(e.shared,
             (QStringList{"shared/head.txt", "shared/sign.txt", "shared/nested.txt", "shared/clause.txt"}));
}

// Whatever the folder holds that the readings did not read is refused, each file once, and
// read all the same: a template part by part, a shared wording as one.
void TestTemplateText::filesNotReadAreRefused() {
    Folder folder;
    folder.put(QStringLiteral("letter"), QStringLiteral("#include head\n"));
    // One fault before the first section and one inside it, so both show only if every part is
    // read.
    folder.put(QStringLiteral("draft"),
               QStringLiteral("#include nowhere\n#section rtf\n\\par \u27E6#gone\u27E7\n"));
    // All the shared wordings but snowy count as read, so snowy is the one to be refused. Those
    // listed here are left alone, faulty ones included.
    QStringList shared;
    for (const char *name : {"head", "sign", "clause", "nested", "two", "loop", "sections", "snow"})
        shared.append(QStringLiteral("shared/%1.txt").arg(QLatin1String(name)));
    QCOMPARE(TemplateText::unreadFaults(folder.path(), {QStringLiteral("letter")}, shared,
                                        QStringLiteral("nessun documento lo usa")),
             (QStringList{
                 "draft.txt: nessun documento lo usa",
                 "draft.txt, riga 1: testo condiviso mancante: nowhere",
                 "draft.txt, riga 3: testo condiviso mancante: gone",
                 "shared/snowy.txt: nessun documento include questo testo condiviso: includerlo dove serve "
                 "(#include snowy, o ⟦#snowy⟧ dentro una riga) o toglierlo dalla cartella",
             }));
    // Read as nothing reads it, a shared wording still has its faults named.
    shared.removeOne(QStringLiteral("shared/loop.txt"));
    // Both templates now count as read, so the reason for an unused template is left empty and the
    // faults in draft are no longer named. What remains concerns loop: that it is unused, then the
    // fault inside it.
    const QStringList faults =
        TemplateText::unreadFaults(folder.path(), {QStringLiteral("letter"), QStringLiteral("draft")},
                                   shared + QStringList{"shared/snowy.txt"}, {});
    QCOMPARE(faults.size(), 2);
    QCOMPARE(faults.constLast(), QStringLiteral("shared/loop.txt, riga 1: inclusioni troppo annidate: loop"));
}

QTEST_APPLESS_MAIN(TestTemplateText)
#include "tst_templatetext.moc"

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
    Folder() {
        QDir(dir.path()).mkdir(QStringLiteral("shared"));
        put(QStringLiteral("shared/sign"), QStringLiteral("\\par FIRMA\n\\par\n"));
        put(QStringLiteral("shared/head"), QStringLiteral("{\\rtf1\n#include sign\n"));
        put(QStringLiteral("shared/clause"), QStringLiteral("Il canone \\'e8 di euro ⟦txtImp⟧.\n"));
        put(QStringLiteral("shared/nested"), QStringLiteral("(⟦#clause⟧)\n"));
        put(QStringLiteral("shared/two"), QStringLiteral("one\ntwo\n"));
        put(QStringLiteral("shared/loop"), QStringLiteral("#include loop\n"));
    }
    void put(const QString &name, const QString &text) {
        QFile f(dir.filePath(name + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString path() const { return dir.path(); }

private:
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
    void includesNamedOnce();
    void readsATemplateFile();
};

void TestTemplateText::lines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a line is a segment, marks and blanks kept")
        << "\\par  ⟦txtLuogo⟧, ⟦txtData⟧. \n\\par\n"
        << QStringList{} << QStringList{"\\par  ⟦txtLuogo⟧, ⟦txtData⟧. ", "\\par"};
    QTest::newRow("no final newline") << "a\nb" << QStringList{} << QStringList{"a", "b"};
    QTest::newRow("an empty line is an empty segment") << "a\n\nb\n"
                                                       << QStringList{} << QStringList{"a", "", "b"};
    QTest::newRow("includes nest") << "#include head\nend\n"
                                   << QStringList{} << QStringList{"{\\rtf1", "\\par FIRMA", "\\par", "end"};
    QTest::newRow("inline clause") << "\\par \\b0 ⟦#clause⟧\\f2\n"
                                   << QStringList{}
                                   << QStringList{"\\par \\b0 Il canone \\'e8 di euro ⟦txtImp⟧.\\f2"};
    QTest::newRow("inline clause within an inline clause")
        << "x⟦#nested⟧y\n"
        << QStringList{} << QStringList{"x(Il canone \\'e8 di euro ⟦txtImp⟧.)y"};
    QTest::newRow("conditions, flag unset") << "?v with v\n!v without v\nalways\n"
                                            << QStringList{} << QStringList{"without v", "always"};
    QTest::newRow("conditions, flag set") << "?v with v\n!v without v\n"
                                          << QStringList{"v"} << QStringList{"with v"};
    QTest::newRow("two conditions on one line") << "?a ?b both\n?a !b a only\n!a ?b b only\n"
                                                << QStringList{"a"} << QStringList{"a only"};
    QTest::newRow("a conditional include") << "?sig #include sign\n!sig none\n"
                                           << QStringList{"sig"} << QStringList{"\\par FIRMA", "\\par"};
    QTest::newRow("a given text") << "\\par ⟦#heading⟧\n"
                                  << QStringList{} << QStringList{"\\par Spettabile:"};
}

void TestTemplateText::lines() {
    QFETCH(QString, text);
    QFETCH(QStringList, flags);
    QFETCH(QStringList, expected);
    Folder folder;
    const TemplateText::Expansion e =
        expandText(folder.path(), text, flags, {{QStringLiteral("heading"), QStringLiteral("Spettabile:")}});
    QCOMPARE(e.errors, QStringList{});
    QCOMPARE(e.lines, expected);
}

void TestTemplateText::faultsAreReported_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing include") << "#include nowhere\n"
                                     << "no shared wording: nowhere";
    QTest::newRow("missing inline clause") << "a ⟦#nowhere⟧ b\n"
                                           << "no shared wording: nowhere";
    QTest::newRow("inline clause of two lines") << "a ⟦#two⟧\n"
                                                << "not one line: two";
    QTest::newRow("unknown line form") << "#define x\n"
                                       << "unknown line: #define x";
    QTest::newRow("condition without text") << "?v\n"
                                            << "unknown line: ?v";
    QTest::newRow("include loop") << "#include loop\n"
                                  << "too deep: loop";
}

void TestTemplateText::faultsAreReported() {
    QFETCH(QString, text);
    QFETCH(QString, error);
    Folder folder;
    const TemplateText::Expansion e = expandText(folder.path(), text);
    QVERIFY(!e.errors.isEmpty());
    QCOMPARE(e.errors.constFirst(), error);
}

void TestTemplateText::includesNamedOnce() {
    QCOMPARE(TemplateText::includesNamed(QStringLiteral("#include head\n\\par ⟦#clause⟧ ⟦txtX⟧ ⟦#clause⟧\n"
                                                        "?v #include sign\n#include head\n")),
             (QStringList{"head", "clause", "sign"}));
}

void TestTemplateText::readsATemplateFile() {
    Folder folder;
    folder.put(QStringLiteral("letter"), QStringLiteral("#include sign\n"));
    QCOMPARE(TemplateText::expand(folder.path(), QStringLiteral("letter")).lines,
             (QStringList{"\\par FIRMA", "\\par"}));
    QCOMPARE(TemplateText::expand(folder.path(), QStringLiteral("none")).errors,
             QStringList{"no template: none"});
}

QTEST_APPLESS_MAIN(TestTemplateText)
#include "tst_templatetext.moc"

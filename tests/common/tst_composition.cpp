#include "common/composition.h"
#include "common/cp1252.h"

#include <QTest>

// Patterns of literal text and named fields, with the printouts' braces and with the
// documents' marks that leave RTF's braces to RTF.
class TestComposition : public QObject {
    Q_OBJECT
private slots:
    void fill_data();
    void fill();
    void documentMarksNeverOccurInAFile();
};

namespace {

QString lookup(const QString &name) {
    if (name == u"txtNome")
        return QStringLiteral("Maria {txtCognome} ⟦txtCognome⟧");
    if (name == u"txtCognome")
        return QStringLiteral("Rossi");
    return u'<' + name + u'>';
}

} // namespace

void TestComposition::fill_data() {
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("braces") << false << "{txtCognome} {txtNome}"
                            << "Rossi Maria {txtCognome} ⟦txtCognome⟧"
                            << QStringList{"txtCognome", "txtNome"};
    QTest::newRow("unclosed brace is text") << false << "a {txtCognome} b {c"
                                            << "a Rossi b {c" << QStringList{"txtCognome"};
    QTest::newRow("document marks ignore braces")
        << true << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Verdana;}}\\f0 ⟦txtCognome⟧\\par }"
        << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Verdana;}}\\f0 Rossi\\par }" << QStringList{"txtCognome"};
    // A value holding marks or braces is never read again as a pattern.
    QTest::newRow("document value kept whole")
        << true << "{\\b ⟦txtNome⟧}"
        << "{\\b Maria {txtCognome} ⟦txtCognome⟧}" << QStringList{"txtNome"};
    QTest::newRow("document unclosed mark is text") << true << "\\par ⟦txtCognome"
                                                    << "\\par ⟦txtCognome" << QStringList{};
}

void TestComposition::fill() {
    QFETCH(bool, document);
    QFETCH(QString, pattern);
    QFETCH(QString, filled);
    QFETCH(QStringList, names);
    const Composition::Marks marks = document ? Composition::kDocument : Composition::kBraces;
    QCOMPARE(Composition::fill(pattern, lookup, marks), filled);
    QCOMPARE(Composition::names(pattern, marks), names);
}

void TestComposition::documentMarksNeverOccurInAFile() {
    // Every document we write is Windows-1252; a mark it could hold could be taken for a field.
    QVERIFY(!Cp1252::canEncode(QString(Composition::kDocument.open)));
    QVERIFY(!Cp1252::canEncode(QString(Composition::kDocument.close)));
}

QTEST_GUILESS_MAIN(TestComposition)
#include "tst_composition.moc"

/*
 * Feeds strings to the Markup functions and compares the resulting runs, each a piece of text with
 * a bold and an italic flag. One table fixes what the parser accepts as markup and what it leaves
 * as text. The other sends awkward values through the bold, italic and escape helpers and back
 * through parsing, where each must return unchanged.
 */
#include "common/markup.h"

#include <QTest>

using Runs = QList<Markup::Run>;
// Lets the test tables store runs in a column; a QList of a declared element type needs no
// declaration of its own.
Q_DECLARE_METATYPE(Markup::Run)

class TestMarkup : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void valuesNeverBecomeMarkup_data();
    void valuesNeverBecomeMarkup();
};

void TestMarkup::parse_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<Runs>("runs");
    QTest::newRow("plain") << QStringLiteral("Canone mensile") << Runs{{QStringLiteral("Canone mensile")}};
    // Nesting adds flags and closing removes just one: "esente" is bold and italic, and the
    // bracket after it is italic again.
    QTest::newRow("bold and italic") << QStringLiteral("Totale: <b>€ 500,00</b> <i>(iva <b>esente</b>)</i>")
                                     << Runs{{QStringLiteral("Totale: ")},
                                             {QStringLiteral("€ 500,00"), true, false},
                                             {QStringLiteral(" ")},
                                             {QStringLiteral("(iva "), false, true},
                                             {QStringLiteral("esente"), true, true},
                                             {QStringLiteral(")"), false, true}};
    QTest::newRow("entities") << QStringLiteral("a &lt;b&gt; &amp; c") << Runs{{QStringLiteral("a <b> & c")}};
    QTest::newRow("other tags are text")
        << QStringLiteral("<u>x</u> <script>") << Runs{{QStringLiteral("<u>x</u> <script>")}};
    // The stray tag leaves neither text nor an empty run, and bold still open at the end of the
    // input keeps its text.
    QTest::newRow("stray closing tag ignored")
        << QStringLiteral("</b>a<b>b") << Runs{{QStringLiteral("a")}, {QStringLiteral("b"), true}};
    QTest::newRow("lone ampersand") << QStringLiteral("Rossi & Figli")
                                    << Runs{{QStringLiteral("Rossi & Figli")}};
}

void TestMarkup::parse() {
    QFETCH(QString, markup);
    QFETCH(Runs, runs);
    QCOMPARE(Markup::parse(markup), runs);
}

void TestMarkup::valuesNeverBecomeMarkup_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("tags") << QStringLiteral("<b>grassetto</b> e <i>corsivo</i>");
    QTest::newRow("entities") << QStringLiteral("&lt; &amp; &gt;");
    QTest::newRow("broken") << QStringLiteral("a < b > c & d <b");
    QTest::newRow("ordinary") << QStringLiteral("Mario Rossi, via Roma 1");
}

void TestMarkup::valuesNeverBecomeMarkup() {
    QFETCH(QString, value);
    // One run equal to the whole value shows that nothing in it was read as a tag or entity. The
    // outer parentheses keep the macro from splitting the braces at their commas.
    QCOMPARE(Markup::parse(Markup::bold(value)), (Runs{{value, true, false}}));
    QCOMPARE(Markup::parse(Markup::italic(value)), (Runs{{value, false, true}}));
    QCOMPARE(Markup::plainText(QStringLiteral("Sig. ") + Markup::escape(value)),
             QStringLiteral("Sig. ") + value);
}

QTEST_APPLESS_MAIN(TestMarkup)
#include "tst_markup.moc"

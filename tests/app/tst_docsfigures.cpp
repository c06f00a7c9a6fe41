// The counts the README gives of what the program holds (its tiles, letters, contract
// documents, rows and quadri) are the program's own: a letter added, or a tile taken away,
// fails here until the README says so, rather than leaving it a count behind.
#include "contracts/core/contracts.h"
#include "correspondence/core/letters.h"
#include "invoices/core/record.h"
#include "shell/avviowindow.h"
#include "taxforms/core/rligeometry.h"
#include "taxforms/rlieditor.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestDocsFigures : public QObject {
    Q_OBJECT
private slots:
    void readmeCounts_data();
    void readmeCounts();
};

namespace {

// A count as the docs write it: in words up to thirty, else in digits; -1 for anything else.
int countOf(const QString &word) {
    static const QStringList words = {"zero",     "one",      "two",      "three",   "four",    "five",
                                      "six",      "seven",    "eight",    "nine",    "ten",     "eleven",
                                      "twelve",   "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
                                      "eighteen", "nineteen", "twenty"};
    if (const qsizetype at = words.indexOf(word.toLower()); at >= 0)
        return int(at);
    if (word.compare(u"thirty", Qt::CaseInsensitive) == 0)
        return 30;
    bool ok = false;
    const int n = word.toInt(&ok);
    return ok ? n : -1;
}

} // namespace

void TestDocsFigures::readmeCounts_data() {
    QTest::addColumn<QString>("words"); // the README's words, "#" where the count stands
    QTest::addColumn<int>("count");
    QTest::newRow("the start window's tiles")
        << "the start window with its # tiles" << int(TfrmAvvio::tiles().size());
    QTest::newRow("letters") << "the letter menu and its # letters" << int(Letters::letters().size());
    QTest::newRow("contract documents")
        << "the contract menu and its # documents" << int(Contracts::kinds().size());
    QTest::newRow("an invoice's item rows") << "the editor with # item rows" << kInvoiceRows;
    QTest::newRow("the RLI's quadri") << "the editor in # quadri" << int(RliEditor::kQuadri.size());
    QTest::newRow("the RLI's pages") << "print and preview over # pages" << RliGeometry::kPageCount;
}

void TestDocsFigures::readmeCounts() {
    QFETCH(QString, words);
    QFETCH(int, count);
    QFile readme(QStringLiteral(CASALVO_SOURCE_DIR "/README.md"));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
    const QString text = QString::fromUtf8(readme.readAll());
    // The README's lines may break anywhere between the words.
    QString pattern = QRegularExpression::escape(words);
    pattern.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"))
        .replace(QStringLiteral("\\#"), QStringLiteral("(\\w+)"));
    const QRegularExpressionMatch said = QRegularExpression(pattern).match(text);
    QVERIFY2(said.hasMatch(), qPrintable(QStringLiteral("the README no longer says \"%1\"").arg(words)));
    QVERIFY2(countOf(said.captured(1)) == count,
             qPrintable(QStringLiteral("the README says \"%1\"; the program has %2")
                            .arg(said.captured(0).simplified())
                            .arg(count)));
}

QTEST_MAIN(TestDocsFigures)
#include "tst_docsfigures.moc"

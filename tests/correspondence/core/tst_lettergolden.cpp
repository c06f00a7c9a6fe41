#include "correspondence/core/letters.h"

#include "support/golden.h"

#include <QTest>

using namespace Letters;

// Every letter as the program shows and writes it, compared with its kept copies: the
// letter area on screen, and the preview texts and the RTF document from an empty window
// and from one with every field filled. A wording change shows here as the lines it changed.
class TestLetterGolden : public QObject {
    Q_OBJECT
private slots:
    void letters_data();
    void letters();
};

namespace {

// The preview's objects one a line; the body's line breaks are shown, not kept.
QByteArray previewLines(const QList<QPair<QString, QString>> &texts) {
    QByteArray out;
    for (const auto &[name, text] : texts) {
        QString shown = text;
        shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
        out += (name + QStringLiteral(": ") + shown + u'\n').toUtf8();
    }
    return out;
}

// The letter area line by line, its labels and fields between bars.
QByteArray screenLines(const LetterDef &letter) {
    QByteArray out;
    for (const QStringList &line : letter.area)
        out += (line.join(QStringLiteral(" | ")) + u'\n').toUtf8();
    return out;
}

} // namespace

void TestLetterGolden::letters_data() {
    QTest::addColumn<QString>("key");
    for (const LetterDef &l : Letters::letters())
        QTest::newRow(qPrintable(l.key)) << l.key;
}

void TestLetterGolden::letters() {
    QFETCH(QString, key);
    const LetterDef &letter = *find(key);
    QStringList differences{Golden::compare(key + QStringLiteral(".screen.txt"), screenLines(letter))};
    for (const bool filled : {false, true}) {
        const auto value = [filled](const QString &name) {
            return filled ? Golden::filledValue(name) : QString();
        };
        const QString fill = filled ? QStringLiteral(".filled") : QStringLiteral(".empty");
        differences += Golden::compare(key + fill + QStringLiteral(".preview.txt"),
                                       previewLines(reportTexts(letter, value)));
        differences += Golden::compare(key + fill + QStringLiteral(".rtf.txt"),
                                       Golden::lines(rtfDocument(letter, value).segments()));
    }
    differences.removeAll(QString());
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestLetterGolden)
#include "tst_lettergolden.moc"

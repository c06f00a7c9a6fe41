#include "contracts/core/contracts.h"

#include "support/golden.h"

#include <QTest>

using namespace Contracts;

// Every contract document as the program writes it, compared with its kept copy: once
// from a cleared window (options unticked) and once with every field filled (options
// ticked). A wording change shows here as the lines it changed.
class TestContractGolden : public QObject {
    Q_OBJECT
private slots:
    void documents_data();
    void documents();
};

void TestContractGolden::documents_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("filled");
    for (const KindDef &k : kinds()) {
        for (const bool filled : {false, true})
            QTest::addRow("%s %s", qPrintable(k.key), filled ? "filled" : "empty") << k.key << filled;
    }
}

void TestContractGolden::documents() {
    QFETCH(QString, key);
    QFETCH(bool, filled);
    const KindDef *kind = findKind(key);
    QVERIFY(kind);
    const auto *d = dispatchFor(key);
    QVERIFY(d);
    const auto value = [&](const QString &name) {
        for (const OptionDef &o : kind->options) {
            if (o.label == name)
                return filled ? o.ticked : o.unticked;
        }
        return filled ? Golden::filledValue(name) : QString();
    };
    const QString name =
        key + (filled ? QStringLiteral(".filled.rtf.txt") : QStringLiteral(".empty.rtf.txt"));
    const QString difference = Golden::compare(name, Golden::lines(compose(d->segments(), value).segments()));
    if (!difference.isEmpty())
        QFAIL(qPrintable(difference));
}

QTEST_APPLESS_MAIN(TestContractGolden)
#include "tst_contractgolden.moc"

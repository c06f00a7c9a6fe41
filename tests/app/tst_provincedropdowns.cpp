#include "app/programcatalog.h"
#include "contracts/core/contracts.h"
#include "correspondence/core/letters.h"
#include "registries/records/provinces.h"
#include "support/recorders.h"

#include <QComboBox>
#include <QTest>

#include <memory>

// Every province of the letter and contract windows, as the program builds them, is a
// drop-down offering the program's province codes in their order: one that opens on
// nothing, or on a list of its own, is as wrong as a plain edit.
class TestProvinceDropDowns : public QObject {
    Q_OBJECT
private slots:
    void everyProvinceOffersTheCodes_data();
    void everyProvinceOffersTheCodes();
};

void TestProvinceDropDowns::everyProvinceOffersTheCodes_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QStringList>("marked"); // the fields its table marks as provinces
    for (const Letters::LetterDef &letter : Letters::letters()) {
        QStringList marked;
        for (const Letters::FieldDef &f : Letters::windowFields(letter)) {
            if (f.kind == Letters::FieldKind::Province)
                marked << f.name;
        }
        QTest::newRow(qPrintable(letter.instance)) << letter.instance << marked;
    }
    for (const Contracts::KindDef &kind : Contracts::kinds()) {
        QStringList marked;
        for (const Contracts::FieldDef &f : kind.fields) {
            if (f.kind == Contracts::FieldKind::Province)
                marked << f.name;
        }
        QTest::newRow(qPrintable(kind.instance)) << kind.instance << marked;
    }
}

void TestProvinceDropDowns::everyProvinceOffersTheCodes() {
    QFETCH(QString, instance);
    QFETCH(QStringList, marked);
    TestContext t;
    const WindowCatalog catalog = programCatalog();
    const std::unique_ptr<QWidget> window(catalog.make(instance, t.context));
    QVERIFY(window);

    // A province is named for it (txtProvDom, txtProvRes, txtProvImm...), or marked as one
    // in its window's table.
    QStringList provinces = marked;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().startsWith(QStringLiteral("txtProv")) && !provinces.contains(w->objectName()))
            provinces << w->objectName();
    }
    QVERIFY(!provinces.isEmpty());

    const QStringList codes = provinceCodes();
    QStringList faults;
    for (const QString &name : std::as_const(provinces)) {
        const QList<QComboBox *> found = window->findChildren<QComboBox *>(name);
        if (found.size() != 1) {
            faults << QStringLiteral("%1 is not one drop-down (%2 found)").arg(name).arg(found.size());
            continue;
        }
        QStringList offered;
        for (int i = 0; i < found.first()->count(); ++i)
            offered << found.first()->itemText(i);
        if (offered != codes)
            faults << QStringLiteral("%1 offers %2 choices, not the %3 province codes")
                          .arg(name)
                          .arg(offered.size())
                          .arg(codes.size());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestProvinceDropDowns)
#include "tst_provincedropdowns.moc"

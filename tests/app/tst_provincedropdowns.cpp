#include "app/programcatalog.h"
#include "contracts/core/contracts.h"
#include "correspondence/core/letters.h"
#include "registries/records/provinces.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/reader/screenreader.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <memory>

// Every province of the letter and contract windows, as the program builds them, is a
// drop-down offering the program's province codes in their order: one that opens on
// nothing, or on a list of its own, is as wrong as a plain edit.
class TestProvinceDropDowns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyProvinceOffersTheCodes_data();
    void everyProvinceOffersTheCodes();
    void everyProvinceIsNamedForWhose_data();
    void everyProvinceIsNamedForWhose();
};

using Names = QMap<QString, QString>;

// The program's accessible interfaces, which tell a reader what names a control.
void TestProvinceDropDowns::initTestCase() {
    ScreenReader::install();
}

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

// A province is shown "Prov." beside each address of a window: a reader must hear whose it is,
// by its own name, as the focus reaches it, not only by the panel it enters. Each window's
// provinces, and the name each is heard by.
void TestProvinceDropDowns::everyProvinceIsNamedForWhose_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<Names>("expected");
    const Names letter{
        {QStringLiteral("txtProvDom"), QStringLiteral("Provincia del Locatore")},
        {QStringLiteral("txtProvRes"), QStringLiteral("Provincia del Conduttore")},
        {QStringLiteral("txtProvDest"), QStringLiteral("Provincia del Destinatario")},
        {QStringLiteral("txtProvLoc01"), QStringLiteral("Provincia di residenza del Locatore")},
        {QStringLiteral("txtProv01"), QStringLiteral("Provincia dell'immobile")},
    };
    for (const Letters::LetterDef &l : Letters::letters()) {
        Names names = letter;
        // The tenant's province in the letter's own text, where no head panel says whose.
        if (l.instance == u"frmLocazione")
            names[QStringLiteral("txtProvRes")] = QStringLiteral("Provincia di residenza del Conduttore");
        QTest::newRow(qPrintable(l.instance)) << l.instance << names;
    }
    QTest::newRow("frmFatture")
        << QStringLiteral("frmFatture")
        << Names{
               {QStringLiteral("txtProvDitta"), QStringLiteral("Provincia della Ditta emittente")},
               {QStringLiteral("txtProvCliente"), QStringLiteral("Provincia del Cliente")},
           };
    // A contract's two parties; the free loan's are the lender and the borrower. The business
    // lease's property is the business.
    const auto contract = [](const QString &landlord, const QString &tenant, const QString &property) {
        return Names{
            {QStringLiteral("txtProvLoc01"), QStringLiteral("Provincia di nascita del ") + landlord},
            {QStringLiteral("txtProvDom"), QStringLiteral("Provincia di residenza del ") + landlord},
            {QStringLiteral("txtProvCon01"), QStringLiteral("Provincia di nascita del ") + tenant},
            {QStringLiteral("txtProvRes"), QStringLiteral("Provincia di residenza del ") + tenant},
            {QStringLiteral("txtProvImm"), QStringLiteral("Provincia ubicazione ") + property},
        };
    };
    for (const Contracts::KindDef &kind : Contracts::kinds()) {
        const bool freeLoan = kind.instance == u"frmCon_Comodato";
        QTest::newRow(qPrintable(kind.instance))
            << kind.instance
            << contract(freeLoan ? QStringLiteral("Comodante") : QStringLiteral("Locatore"),
                        freeLoan ? QStringLiteral("Comodatario") : QStringLiteral("Conduttore"),
                        kind.instance == u"frmCon_Azienda" ? QStringLiteral("azienda")
                                                           : QStringLiteral("immobile"));
    }
}

void TestProvinceDropDowns::everyProvinceIsNamedForWhose() {
    QFETCH(QString, instance);
    QFETCH(Names, expected);
    TestContext t;
    const WindowCatalog catalog = programCatalog();
    const std::unique_ptr<QWidget> window(catalog.make(instance, t.context));
    QVERIFY(window);

    // The captions the window shows more than once ("Prov.", "CAP:"): a drop-down named by one
    // of them is not told apart by its name.
    QMap<QString, int> shown;
    for (const QLabel *caption : window->findChildren<QLabel *>()) {
        const QString text = caption->text().remove(u'&').simplified();
        if (!text.isEmpty() && caption->isVisibleTo(window.get()))
            ++shown[text.toLower()];
    }

    QStringList faults;
    QStringList named;
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        const QString name = box->objectName();
        const QString spoken = spokenName(box).simplified();
        if (shown.value(spoken.toLower()) > 1)
            faults << QStringLiteral("%1 is heard as \"%2\", a caption shown %3 times")
                          .arg(name, spoken)
                          .arg(shown.value(spoken.toLower()));
        if (!name.startsWith(QStringLiteral("txtProv")))
            continue;
        named << name;
        if (!expected.contains(name))
            faults << QStringLiteral("%1 (heard as \"%2\") is a province the table does not know")
                          .arg(name, spoken);
        else if (spoken != expected.value(name))
            faults << QStringLiteral("%1 is heard as \"%2\", not \"%3\"")
                          .arg(name, spoken, expected.value(name));
    }
    QVERIFY2(!named.isEmpty(), "the window has no province");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestProvinceDropDowns)
#include "tst_provincedropdowns.moc"

/*
 * Checks how a list of values is written into the widgets of a window. The test builds a small
 * window with one widget for each case that matters, applies a mixed list in one call, and
 * compares the widgets and the returned names. The returned list holds the names that could not be
 * written, whether the widget is absent, has the wrong kind or cannot show the text.
 */
#include "registries/search/importapplier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// The applier writes each value into the control of that name and touches nothing else.
class TestImportApplier : public QObject {
    Q_OBJECT
private slots:
    void writesByObjectName();
};

namespace {
// The parent owns the widget, so everything made here is deleted together with `window`.
template <typename T> T *named(QWidget *parent, const char *name) {
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

void TestImportApplier::writesByObjectName() {
    QWidget window;
    auto *edit = named<QLineEdit>(&window, "txtCognome");
    auto *province = named<QComboBox>(&window, "txtProv");
    province->setEditable(true);
    province->addItems({"BO", "FI", "MO"});
    // Adding items can select the first one. Index -1 clears that, so the later check proves the
    // text was set without choosing an item.
    province->setCurrentIndex(-1);
    auto *closed = named<QComboBox>(&window, "cmbTipo");
    closed->addItems({"Appartamento", "Villa"});
    auto *label = named<QLabel>(&window, "memMarca");
    // Hidden to show that a value is written whether or not its widget is visible.
    label->hide();
    auto *notes = named<QPlainTextEdit>(&window, "txtNote");
    auto *yes = named<QCheckBox>(&window, "chkSi");
    auto *no = named<QCheckBox>(&window, "chkNo");
    // Starts ticked, so the `false` sent to it has to untick it. `kept` also starts ticked but is
    // not in the list, and must stay so.
    no->setChecked(true);
    auto *kept = named<QCheckBox>(&window, "chkAltro");
    kept->setChecked(true);
    auto *other = named<QLineEdit>(&window, "txtAltro");
    other->setText("resta");
    // An intermediate parent, so finding "txtInterno" takes a search below the direct children of
    // the window.
    auto *inner = new QWidget(&window);
    auto *deep = named<QLineEdit>(inner, "txtInterno");

    using Import::Value;
    using Import::Write;
    const QStringList missing =
        ImportApplier::apply(&window, {{"txtCognome", Write::Text, "Rossi", false},
                                       {"txtProv", Write::Text, "XX", false},
                                       {"cmbTipo", Write::Text, "Villa", false},
                                       {"memMarca", Write::Text, "TQR24", false},
                                       {"txtNote", Write::Text, "una\nnota", false},
                                       {"chkSi", Write::Check, {}, true},
                                       {"chkNo", Write::Check, {}, false},
                                       {"txtInterno", Write::Text, "7", false},
                                       {"txtAssente", Write::Text, "x", false},
                                       {"memMarca", Write::Check, {}, true}}); // a label cannot be ticked
    // The names come back in the order of the list. memMarca is in it twice: its text was written,
    // and only the tick was refused.
    QCOMPARE(missing, (QStringList{"txtAssente", "memMarca"}));
    QCOMPARE(edit->text(), QStringLiteral("Rossi"));
    QCOMPARE(province->currentText(), QStringLiteral("XX"));
    QCOMPARE(province->currentIndex(), -1); // only the text, no item chosen
    QCOMPARE(closed->currentText(), QStringLiteral("Villa"));
    QCOMPARE(label->text(), QStringLiteral("TQR24"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("una\nnota"));
    QVERIFY(yes->isChecked());
    QVERIFY(!no->isChecked());
    QVERIFY(kept->isChecked());
    QCOMPARE(other->text(), QStringLiteral("resta"));
    QCOMPARE(deep->text(), QStringLiteral("7"));

    // A closed list never shows a text it does not hold.
    QCOMPARE(ImportApplier::apply(&window, {{"cmbTipo", Write::Text, "Castello", false}}),
             QStringList{"cmbTipo"});
    // "Castello" is not an item of the list, so the name is reported and the earlier choice stays.
    QCOMPARE(closed->currentText(), QStringLiteral("Villa"));
    // No window, nothing written.
    QCOMPARE(ImportApplier::apply(nullptr, {{"txtCognome", Write::Text, "x", false}}),
             QStringList{"txtCognome"});
}

QTEST_MAIN(TestImportApplier)
#include "tst_importapplier.moc"

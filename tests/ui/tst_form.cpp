/*
 * Builds small windows from field tables, types into them with simulated keys, and compares the
 * controls, focus moves, messages and file bytes with fixed expectations. The first test makes the
 * controls, applies the rules, shows the window and then walks the focus with Return. The second
 * joins a three-field form to an archive file through write and read callbacks, saves, and either
 * checks the refusal or reads the record back. Both give the form the same amount rule, and both
 * need an active window before they look at the focus.
 */
#include "common/archivefile.h"
#include "common/messages.h"
#include "common/recordlayout.h"
#include "support/recorders.h"
#include "ui/card/archivebinding.h"
#include "ui/card/form.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

// The form engine and the archive binding on their own, with the shapes the later
// windows need: thirty item rows from one row description, a form with no archive, and
// an archive whose save refuses what it cannot hold.
class TestForm : public QObject {
    Q_OBJECT
private slots:
    void thirtyRowsFromOneDescription();
    void bindingStoresNavigatesAndRefuses_data();
    void bindingStoresNavigatesAndRefuses();
};

namespace {

// "12,5" -> "12,50": enough of an amount rule for the engine's sake.
QString padded(QStringView text) {
    QString t = text.trimmed().toString();
    // Blank input stays empty instead of becoming ",00".
    if (t.isEmpty())
        return t;
    const qsizetype comma = t.indexOf(u',');
    if (comma < 0)
        return t + QStringLiteral(",00");
    // The zeros to add are 2 minus the digits after the comma: "12,5" has size 4 and its comma at
    // 2, so one digit follows and one zero is added. With three or more decimals the difference is
    // negative, qMax makes it 0 and the text stays as it is.
    return t + QString(qMax<qsizetype>(0, 2 - (t.size() - comma - 1)), u'0');
}

FormRows invoiceRows() {
    FormRows rows;
    rows.cells = {
        {QStringLiteral("txtDescrizione%1"), QStringLiteral("Descrizione riga %1"), 60},
        {QStringLiteral("impVoce%1"), {}, 0, FormField::Edit, {}, FormField::Plain, 0, true},
        {QStringLiteral("txtImporto%1"), QStringLiteral("Importo riga %1"), 12, FormField::Edit,
         Qt::AlignRight, FormField::Amount, 90},
    };
    rows.count = 30;
    rows.firstReturn = 100;
    return rows;
}

} // namespace

void TestForm::thirtyRowsFromOneDescription() {
    QWidget window;
    const FormRows rows = invoiceRows();
    QList<FormField> table{{QStringLiteral("txtCliente"),
                            QStringLiteral("Cliente:"),
                            50,
                            FormField::Edit,
                            {},
                            FormField::UpperOnRelease,
                            10}};
    table << rows.fields();
    Form form(&window, table);
    form.setAmountNormaliser(padded);
    auto *grid = new QGridLayout(&window);
    grid->addWidget(form.makeControl(QStringLiteral("txtCliente"), &window), 0, 0);
    QStringList buttons;
    // The callback makes the control for the impVoce%1 cells. The names it collects show that it
    // ran once for each row, ending with row 30.
    form.placeRows(rows, grid, 1, 0, &window, [&buttons](const QString &name, QWidget *parent) {
        buttons << name;
        auto *b = new QToolButton(parent);
        b->setObjectName(name);
        return b;
    });
    form.applyRules();
    QCOMPARE(buttons.size(), 30);
    QCOMPARE(buttons.last(), QStringLiteral("impVoce30"));
    for (int row : {1, 17, 30}) {
        // Control names carry the row number in two digits, accessible names carry it plain: row 1
        // is txtImporto01 but "Importo riga 1".
        const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        auto *amount = window.findChild<QLineEdit *>(QStringLiteral("txtImporto") + n);
        QVERIFY(amount);
        QCOMPARE(amount->maxLength(), 12);
        QCOMPARE(amount->width(), 90);
        QCOMPARE(amount->accessibleName(), QStringLiteral("Importo riga %1").arg(row));
        QVERIFY(amount->alignment() & Qt::AlignRight);
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("effDescrizione") + n));
    }

    window.show();
    // focusWidget() is null while no window of the program is active, and the lambda below
    // dereferences it, so the test stops here if activation fails.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    // Return: the header field, then row by row, the last row back to the header.
    form.control(QStringLiteral("txtCliente"))->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rossi "));
    // Both the lower case and the trailing blank that were typed are gone from the text the form
    // returns.
    QCOMPARE(form.text(QStringLiteral("txtCliente")), QStringLiteral("ROSSI"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtDescrizione01"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtImporto01"));
    // An amount takes digits and the comma only, and is padded when left.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1x2,5"));
    // Return leaves the field, which is when the normaliser runs: the x was refused, "12,5"
    // remained, and it becomes "12,50".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.text(QStringLiteral("txtImporto01")), QStringLiteral("12,50"));
    QCOMPARE(focused(), QStringLiteral("txtDescrizione02"));
    form.control(QStringLiteral("txtImporto30"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtCliente"));
}

// An empty focus column marks a row whose save must succeed. In the other rows it names the
// control that must hold the focus after the refusal, and stored is not looked at.
void TestForm::bindingStoresNavigatesAndRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("focus");  // "" when stored
    QTest::addColumn<QString>("stored"); // the stored name and amount
    QTest::newRow("stored, the amount padded") << "Città €"
                                               << "85,5"
                                               << "85,50"
                                               << ""
                                               << "Città € 85,50";
    QTest::newRow("a character outside Windows-1252") << "Łucja"
                                                      << "1"
                                                      << "1,00"
                                                      << "txtNome"
                                                      << "";
    QTest::newRow("an emoji") << "Casa 🏢"
                              << "1"
                              << "1,00"
                              << "txtNome"
                              << "";
    // "12345,00" has 8 characters and the total holds 6. The focus is expected on txtImporto, the
    // control named at the end of the lblTotale entry.
    QTest::newRow("a total longer than its field") << "Rossi"
                                                   << "1"
                                                   << "12345,00"
                                                   << "txtImporto"
                                                   << "";
}

void TestForm::bindingStoresNavigatesAndRefuses() {
    QFETCH(QString, name);
    QFETCH(QString, amount);
    QFETCH(QString, total);
    QFETCH(QString, focus);
    QFETCH(QString, stored);
    // The entries follow the order of the form's fields, because the callbacks below pair the two
    // lists by index. The lengths 20, 8 and 6 are also those given to the form.
    static constexpr std::array<FieldDef, 3> kLayout{{{"nome", 20}, {"importo", 8}, {"totale", 6}}};
    TestContext t;
    QWidget window;
    Form form(&window, {
                           {QStringLiteral("txtNome"), QStringLiteral("Nome:"), 20},
                           {QStringLiteral("txtImporto"),
                            QStringLiteral("Importo:"),
                            8,
                            FormField::Edit,
                            {},
                            FormField::Amount},
                           {QStringLiteral("lblTotale"),
                            {},
                            6,
                            FormField::Total,
                            {},
                            FormField::Plain,
                            0,
                            0,
                            true,
                            {},
                            QStringLiteral("txtImporto")},
                       });
    form.setAmountNormaliser(padded);
    auto *grid = new QGridLayout(&window);
    for (const FormField &f : form.fields())
        grid->addWidget(form.makeControl(f.name, &window));
    auto *position = new QLabel(&window);
    form.applyRules();
    const QString path = t.file(QStringLiteral("Prova.dat"));
    ArchiveBinding::Def def;
    // The callbacks hold path and form by reference; both are declared before the binding, so they
    // outlive it.
    def.path = [&] { return path; };
    def.recordSize = recordSize(kLayout);
    def.write = [&] {
        RecordBuffer r(kLayout);
        for (int i = 0; i < 3; ++i)
            r.setField(i, form.text(form.fields()[i].name));
        return r.bytes();
    };
    // The reverse of write: the stored bytes replace the buffer's contents, then each field goes
    // to the control with the same index.
    def.read = [&](const QByteArray &bytes) {
        RecordBuffer r(kLayout);
        r.bytes() = bytes;
        for (int i = 0; i < 3; ++i)
            form.setText(form.fields()[i].name, r.field(i));
    };
    ArchiveBinding binding(&window, t.context, form, position, def);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    form.setText(QStringLiteral("txtNome"), name);
    form.setText(QStringLiteral("txtImporto"), amount); // never left
    form.setText(QStringLiteral("lblTotale"), total);
    // The amount was set without the focus ever leaving it, so the save itself has to pad it:
    // "85,5" must be stored as "85,50".
    const bool saved = binding.save();
    QCOMPARE(saved, focus.isEmpty());
    QCOMPARE(t.messages.shown.size(), 1);
    if (!saved) {
        QCOMPARE(t.messages.lastKind(), QStringLiteral("warning"));
        QVERIFY(t.messages.last().startsWith(QStringLiteral("Attenzione: ")));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A refused save may leave an empty file behind, but no bytes in it.
        QVERIFY(!QFile::exists(path) || QFile(path).size() == 0);
        QCOMPARE(binding.position(), 0);
        return;
    }
    QCOMPARE(t.messages.last(), Msg::kAppended);
    QCOMPARE(position->text(), QStringLiteral("1"));
    // Read back through navigation: the same texts, stored in Windows-1252.
    form.setText(QStringLiteral("txtNome"), QString());
    // With the name cleared and the position back at 0, the text compared below must have been
    // loaded by the move to the last record, not left over from before the save.
    binding.setPosition(0);
    binding.navigate(CardNavigation::Move::Last);
    QCOMPARE(form.text(QStringLiteral("txtNome")) + u' ' + form.text(QStringLiteral("txtImporto")), stored);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are checked because an encoding mistake made both in writing and in reading
    // would cancel out in the form. The record starts with a byte of value 7, the number of
    // characters in "Città €", then one byte for each character: à is E0 and € is 80.
    const QByteArray office = QByteArray(1, 7) + QByteArray("Citt\xe0 \x80");
    QVERIFY(file.readAll().startsWith(office));
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"

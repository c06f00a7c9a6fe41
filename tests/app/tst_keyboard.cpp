#include "app/programcatalog.h"
#include "common/messages.h"
#include "receipts_notices/core/archives.h"
#include "support/recorders.h"
#include "ui/editor/editorframe.h"
#include "ui/screenreader.h"
#include "ui/toolkeys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// Doing the work with the keyboard alone, on a desktop screen with its own key scheme and an
// accessibility bus (accessibility_bus.py): the keys of the toolbars leave every field its own
// editing keys and press their buttons from any field, F6 walks a window's toolbar and picture
// buttons and Esc comes back, F4 presses a field's own button, the page keys reach every item
// row of an invoice and every quadro of the RLI, and a reader is told each button's key.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theKeysLeaveTheFieldsTheirOwn_data();
    void theKeysLeaveTheFieldsTheirOwn();
    void ctrlSSavesAReceiptFromAnyField_data();
    void ctrlSSavesAReceiptFromAnyField();
    void f6WalksTheToolbarAndThePicturesAndComesBack();
    void f4PressesTheButtonOfItsField_data();
    void f4PressesTheButtonOfItsField();
    void f4PutsTodaysDate();
    void pageKeysReachEveryInvoiceRow();
    void quadroKeysShowEachQuadro();
    void everyKeyIsToldToTheReader_data();
    void everyKeyIsToldToTheReader();

private:
    // The program's windows, made on request; the seams record what they are asked.
    struct Program {
        TestContext t;
        WindowCatalog catalog = programCatalog();
        QWidget *start = new QWidget;
        Program() { t.windows.add(QStringLiteral("frmAvvio"), start); }
        ~Program() { delete start; }
        template <typename T = QWidget> T *show(const QString &name) {
            QWidget *w = t.windows.window(name);
            if (!w) {
                w = catalog.make(name, t.context);
                t.windows.add(name, w);
            }
            if (auto *editor = qobject_cast<EditorFrame *>(w); editor && name == u"frmRicevute")
                editor->openYear(t.file(QStringLiteral("2026.ric")), QStringLiteral("2026"));
            if (auto *editor = qobject_cast<EditorFrame *>(w); editor && name == u"frmFatture")
                editor->openYear(t.file(QStringLiteral("2026.fat")), QStringLiteral("2026"));
            w->show();
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w))
                qWarning("%s did not become active", qPrintable(name));
            return qobject_cast<T *>(w);
        }
    };

    static QWidget *focus() { return QApplication::focusWidget(); }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
    // Keys go where the user's keys go: to the widget with the focus.
    static void press(QKeyCombination key) {
        QWidget *to = focus() ? focus() : QApplication::activeWindow();
        QTest::keyClick(to, key.key(), key.keyboardModifiers());
    }
};

void TestKeyboard::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 10000);
    ScreenReader::install();
}

void TestKeyboard::theKeysLeaveTheFieldsTheirOwn_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("button");
    for (const ToolKeys::Key &k : ToolKeys::table())
        QTest::newRow(qPrintable(k.action)) << k.key << QString(k.names.first()).replace(u'*', u'A');
}

// No key of the table is one the desktop gives another meaning (a field's own editing keys
// among them): the desktop's own keys for new, save, find, print, close and help mean just
// that here. A field with text, its cursor and a selection keeps them all when the key is
// pressed in it, and the button with the key is pressed.
void TestKeyboard::theKeysLeaveTheFieldsTheirOwn() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, button);
    const QList<QKeySequence::StandardKey> same{QKeySequence::New,   QKeySequence::Save,
                                                QKeySequence::Find,  QKeySequence::Print,
                                                QKeySequence::Close, QKeySequence::HelpContents};
    for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k) {
        const auto standard = QKeySequence::StandardKey(k);
        if (QKeySequence::keyBindings(standard).contains(key) && !same.contains(standard))
            QFAIL(
                qPrintable(QStringLiteral("the desktop's standard key %1 is %2").arg(k).arg(key.toString())));
    }

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *box = new QComboBox(&window);
    box->setEditable(true);
    box->addItems({QStringLiteral("uno"), QStringLiteral("due")});
    auto *tool = new QToolButton(&window);
    tool->setObjectName(button);
    tool->setFocusPolicy(Qt::NoFocus);
    ToolKeys::giveKey(tool);
    QCOMPARE(ToolKeys::keyOf(tool), key);
    for (QWidget *w :
         {static_cast<QWidget *>(edit), static_cast<QWidget *>(box), static_cast<QWidget *>(tool)})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy pressed(tool, &QAbstractButton::clicked);
    for (QLineEdit *field : {edit, box->lineEdit()}) {
        field->setFocus();
        field->setText(QStringLiteral("2026 Rossi"));
        field->setCursorPosition(3);
        field->setSelection(2, 5);
        pressed.clear();
        QTest::keyClick(field, key[0].key(), key[0].keyboardModifiers());
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(field->text(), QStringLiteral("2026 Rossi"));
        QCOMPARE(field->selectedText(), QStringLiteral("26 Ro"));
        QCOMPARE(field->cursorPosition(), 7);
        QCOMPARE(box->currentIndex(), 0);
    }
}

void TestKeyboard::ctrlSSavesAReceiptFromAnyField_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("a name") << QStringLiteral("txtCognomeCon01");
    QTest::newRow("an amount") << QStringLiteral("txtImporto01");
    QTest::newRow("the stamp's drop-down") << QStringLiteral("txtBollo");
    QTest::newRow("the paid box") << QStringLiteral("chkSaldata");
}

void TestKeyboard::ctrlSSavesAReceiptFromAnyField() {
    QFETCH(QString, field);
    Program p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    e->setText(receiptArchive().numberControl, QStringLiteral("7"));
    e->setText(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
    e->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
    e->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Bianchi"));
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("650"));
    e->control(field)->setFocus();
    p.t.messages.clear();
    press(Qt::CTRL | Qt::Key_S);
    QTRY_COMPARE(p.t.messages.texts(), QStringList{Msg::kAppended});
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // Stored as if the amount had been left first.
    QCOMPARE(e->text(QStringLiteral("txtImporto01")), QStringLiteral("650,00"));
    // The focus stays where the user was.
    QCOMPARE(focus(), e->control(field));
}

void TestKeyboard::f6WalksTheToolbarAndThePicturesAndComesBack() {
    Program p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    auto *notes = qobject_cast<QLineEdit *>(e->control(QStringLiteral("txtNote")));
    notes->setFocus();
    notes->setText(QStringLiteral("affitto di marzo"));
    notes->setCursorPosition(4);

    // Into the toolbar, along it (the ends stop it), and back with Esc, the cursor as it was.
    press(QKeyCombination(Qt::Key_F6));
    QCOMPARE(focusName(), QStringLiteral("cmdNuovo"));
    press(QKeyCombination(Qt::Key_Left));
    QCOMPARE(focusName(), QStringLiteral("cmdNuovo"));
    press(QKeyCombination(Qt::Key_Right));
    QCOMPARE(focusName(), QStringLiteral("cmdSalva"));
    press(QKeyCombination(Qt::Key_End));
    QCOMPARE(focusName(), QStringLiteral("cmdEsci"));
    press(QKeyCombination(Qt::Key_Right));
    QCOMPARE(focusName(), QStringLiteral("cmdEsci"));
    press(QKeyCombination(Qt::Key_Left));
    QCOMPARE(focusName(), QStringLiteral("cmdGuida"));
    press(QKeyCombination(Qt::Key_Home));
    QCOMPARE(focusName(), QStringLiteral("cmdNuovo"));
    press(QKeyCombination(Qt::Key_Escape));
    QCOMPARE(focus(), notes);
    QCOMPARE(notes->cursorPosition(), 4);
    QCOMPARE(notes->text(), QStringLiteral("affitto di marzo"));

    // F6 again: the toolbar, the pictures of the body (the logo and the ISTAT page; the
    // buttons of the fields are theirs), and back to the field; Shift+F6 the other way.
    press(QKeyCombination(Qt::Key_F6));
    QCOMPARE(focusName(), QStringLiteral("cmdNuovo"));
    press(QKeyCombination(Qt::Key_F6));
    QCOMPARE(focusName(), QStringLiteral("btnLogo"));
    press(QKeyCombination(Qt::Key_Right));
    QCOMPARE(focusName(), QStringLiteral("webIstat"));
    press(QKeyCombination(Qt::Key_F6));
    QCOMPARE(focus(), notes);
    press(Qt::SHIFT | Qt::Key_F6);
    QCOMPARE(focusName(), QStringLiteral("btnLogo"));
    press(Qt::SHIFT | Qt::Key_F6);
    QCOMPARE(focusName(), QStringLiteral("cmdNuovo"));
    press(Qt::SHIFT | Qt::Key_F6);
    QCOMPARE(focus(), notes);

    // Space and Return press the button that has the focus; it keeps the focus.
    press(QKeyCombination(Qt::Key_F6));
    press(QKeyCombination(Qt::Key_End));
    press(QKeyCombination(Qt::Key_Left));
    QCOMPARE(focusName(), QStringLiteral("cmdGuida"));
    press(QKeyCombination(Qt::Key_Space));
    QTRY_COMPARE(p.t.shared.opened.size(), 1);
    QCOMPARE(p.t.shared.opened.last().window, QStringLiteral("help"));
    press(QKeyCombination(Qt::Key_Return));
    QTRY_COMPARE(p.t.shared.opened.size(), 2);
    QCOMPARE(focusName(), QStringLiteral("cmdGuida"));
    // The ring's buttons stay out of the Tab order and of the mouse's focus.
    QCOMPARE(e->findChild<QWidget *>(QStringLiteral("cmdGuida"))->focusPolicy(), Qt::NoFocus);
}

void TestKeyboard::f4PressesTheButtonOfItsField_data() {
    QTest::addColumn<QString>("window");
    for (const char *name :
         {"frmRicevute", "frmAvvisi", "frmFatture", "frmModello_F24_Elide", "frmModello_RLI", "frmLocatori",
          "frmConduttori", "frmImmobili", "frmScadenzario", "frmCon_Abitativo", "frmCon_Transitorio",
          "frmCedolare", "frmLocazione"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every button that acts for a field is pressed by F4 in it, where the field is on screen.
void TestKeyboard::f4PressesTheButtonOfItsField() {
    QFETCH(QString, window);
    Program p;
    QWidget *w = p.show(window);
    if (window == u"frmScadenzario") { // the record page of a year
        w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2026"));
        w->findChild<QAbstractButton *>(QStringLiteral("btnApri"))->click();
    }
    // The property card shows one section at a time.
    QList<QAbstractButton *> sections{nullptr};
    if (window == u"frmImmobili") {
        for (const char *name : {"cmdLocatore_Blu", "cmdConduttore_Blu", "cmdContratto_Blu"})
            sections << w->findChild<QAbstractButton *>(QLatin1String(name));
    }
    int pressed = 0;
    for (QAbstractButton *section : sections) {
        if (section)
            section->click();
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            QWidget *field = ToolKeys::fieldOf(b);
            if (!field || !field->isVisibleTo(w))
                continue;
            QSignalSpy spy(b, &QAbstractButton::clicked);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F4);
            QVERIFY2(spy.count() == 1,
                     qPrintable(b->objectName() + QStringLiteral(" from ") + field->objectName()));
            ++pressed;
        }
    }
    QVERIFY2(pressed > 0, "no button of a field");
}

void TestKeyboard::f4PutsTodaysDate() {
    Program p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    QWidget *date = e->control(QStringLiteral("txtData"));
    date->setFocus();
    e->setText(QStringLiteral("txtData"), QString());
    QTest::keyClick(date, Qt::Key_F4);
    QCOMPARE(e->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QCOMPARE(focus(), date);
}

// Rows 6 to 30 are on the pages behind the first: Alt+PgDown turns to the next five rows and
// puts the focus on the first of them, Alt+PgUp turns back. An exempt row of the second page
// is saved with the rest.
void TestKeyboard::pageKeysReachEveryInvoiceRow() {
    Program p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmFatture"));
    e->control(QStringLiteral("txtQuant01"))->setFocus();
    for (int first = 6; first <= 26; first += 5) {
        press(Qt::ALT | Qt::Key_PageDown);
        QTRY_COMPARE(focusName(), QStringLiteral("txtQuant%1").arg(first, 2, 10, QLatin1Char('0')));
    }
    press(Qt::ALT | Qt::Key_PageDown); // the last page has none after it
    QTest::qWait(200);
    QCOMPARE(focusName(), QStringLiteral("txtQuant26"));
    for (int first = 21; first >= 1; first -= 5) {
        press(Qt::ALT | Qt::Key_PageUp);
        QTRY_COMPARE(focusName(), QStringLiteral("txtQuant%1").arg(first, 2, 10, QLatin1Char('0')));
    }

    press(Qt::ALT | Qt::Key_PageDown);
    QTRY_COMPARE(focusName(), QStringLiteral("txtQuant06"));
    QTest::keyClicks(focus(), QStringLiteral("2"));
    QTest::keyClick(focus(), Qt::Key_Return); // along the row: code, description, price, discount, exempt
    QTest::keyClicks(focus(), QStringLiteral("A1"));
    QTest::keyClick(focus(), Qt::Key_Return);
    QTest::keyClicks(focus(), QStringLiteral("Spese condominiali"));
    QTest::keyClick(focus(), Qt::Key_Return);
    QTest::keyClicks(focus(), QStringLiteral("100"));
    QTest::keyClick(focus(), Qt::Key_Return);
    QTest::keyClick(focus(), Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("chkEs06"));
    QTest::keyClick(focus(), Qt::Key_Space);
    QVERIFY(e->isChecked(QStringLiteral("chkEs06")));
    e->setText(QStringLiteral("txtNumFatt"), QStringLiteral("1"));
    e->setText(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
    e->setText(QStringLiteral("txtCliente"), QStringLiteral("Bianchi"));
    p.t.messages.clear();
    press(Qt::CTRL | Qt::Key_S);
    QTRY_COMPARE(p.t.messages.texts(), QStringList{Msg::kAppended});
    QCOMPARE(e->text(QStringLiteral("txtTotEsente")), QStringLiteral("200,00"));
}

// Alt and the quadro's letter show the quadro and put the focus on its first field, from the
// header's fields as from another quadro's; the quadro on screen has no key to answer.
void TestKeyboard::quadroKeysShowEachQuadro() {
    Program p;
    QWidget *w = p.show(QStringLiteral("frmModello_RLI"));
    w->findChild<QWidget *>(QStringLiteral("txtCodFiscContr"))->setFocus();
    const QString quadri = QStringLiteral("BCDEA");
    for (const QChar q : quadri) {
        press(Qt::ALT | Qt::Key(Qt::Key_A + (q.unicode() - u'A')));
        for (const QChar other : quadri) {
            const auto *panel = w->findChild<QWidget *>(QStringLiteral("panQuadro") + other);
            QTRY_COMPARE(panel->isVisible(), other == q);
        }
        const auto *panel = w->findChild<QWidget *>(QStringLiteral("panQuadro") + q);
        QVERIFY2(focus() && panel->isAncestorOf(focus()) && qobject_cast<QLineEdit *>(focus()),
                 qPrintable(QStringLiteral("quadro %1: the focus is on %2").arg(q).arg(focusName())));
    }
    QWidget *at = focus();
    press(Qt::ALT | Qt::Key_A);
    QTest::qWait(200);
    QCOMPARE(focus(), at);
}

void TestKeyboard::everyKeyIsToldToTheReader_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("binding");
    QTest::newRow("receipt: save") << "frmRicevute"
                                   << "cmdSalva"
                                   << ";;<Control>s";
    QTest::newRow("receipt: preview") << "frmRicevute"
                                      << "cmdAnteprima"
                                      << ";;<Shift><Control>p";
    QTest::newRow("receipt: first") << "frmRicevute"
                                    << "cmdPrimo"
                                    << ";;<Shift><Control>Page_Up";
    QTest::newRow("receipt: help") << "frmRicevute"
                                   << "cmdGuida"
                                   << ";;F1";
    QTest::newRow("invoice: next rows") << "frmFatture"
                                        << "imgAvanti_A"
                                        << ";;<Alt>Page_Down";
    QTest::newRow("RLI: quadro B") << "frmModello_RLI"
                                   << "cmdQuadroB_Blu"
                                   << ";;<Alt>b";
    QTest::newRow("landlord card: save") << "frmLocatori"
                                         << "cmdSalva"
                                         << ";;<Control>s";
    QTest::newRow("contract: export") << "frmCon_Abitativo"
                                      << "cmdEsporta"
                                      << ";;<Shift><Control>e";
    QTest::newRow("letter: exit") << "frmCedolare"
                                  << "cmdEsci"
                                  << ";;<Control>w";
    QTest::newRow("receipt: logo, no key") << "frmRicevute"
                                           << "btnLogo"
                                           << "";
}

// The reader asks a button for its key binding and says its shortcut part ("Ctrl+S"); a field
// with a button of its own describes F4.
void TestKeyboard::everyKeyIsToldToTheReader() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, binding);
    Program p;
    QWidget *w = p.show(window);
    auto *b = w->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
    QVERIFY(iface && iface->actionInterface());
    const QStringList actions = iface->actionInterface()->actionNames();
    QVERIFY(!actions.isEmpty());
    QCOMPARE(actions.first(), QAccessibleActionInterface::pressAction());
    QCOMPARE(iface->actionInterface()->keyBindingsForAction(actions.first()),
             binding.isEmpty() ? QStringList() : QStringList{binding});
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), b->accessibleName());
    // Every other button of the window tells its key the same way.
    for (QAbstractButton *other : w->findChildren<QAbstractButton *>()) {
        if (ToolKeys::keyOf(other).isEmpty())
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(other);
        QVERIFY(i && i->actionInterface());
        QCOMPARE(i->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral(";;") + ToolKeys::acceleratorOf(ToolKeys::keyOf(other))});
    }
    for (QAbstractButton *field : w->findChildren<QAbstractButton *>()) {
        if (QWidget *f = ToolKeys::fieldOf(field)) {
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(f);
            QVERIFY(i->text(QAccessible::Description).startsWith(QStringLiteral("F4: ")));
        }
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

#include "app/programcatalog.h"
#include "common/messages.h"
#include "contracts/core/contracts.h"
#include "correspondence/core/letters.h"
#include "programwindows.h"
#include "receipts_notices/core/archives.h"
#include "registries/propertyfixture.h"
#include "shell/secondarywindows.h"
#include "support/recorders.h"
#include "support/waitlimit.h"
#include "ui/editor/editorframe.h"
#include "ui/fieldbehaviour.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/screenreader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// Doing the work with the keyboard alone, on a desktop screen with its own key scheme and an
// accessibility bus (accessibility_bus.py): the keys of the toolbars leave every field its own
// editing keys and press their buttons from any field, F6 walks a window's toolbar and picture
// buttons and Esc comes back, F4 presses a field's own button, the page keys reach every item
// row of an invoice and every quadro of the RLI, the lists, searches and summaries print and
// close by the same keys, and a reader is told each button's key.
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
    void f4PutsTodaysDate_data();
    void f4PutsTodaysDate();
    void pageKeysReachEveryInvoiceRow();
    void quadroKeysShowEachQuadro();
    void everyKeyIsToldToTheReader_data();
    void everyKeyIsToldToTheReader();
    void f6PassesWhatCannotBePressed();
    void recordMovesAreHeardWhereverTheFocusIs_data();
    void recordMovesAreHeardWhereverTheFocusIs();
    void aRecordShownIsFewEventsEndingInItsNotice_data();
    void aRecordShownIsFewEventsEndingInItsNotice();
    void aRecordChosenInAListIsSaidBackInItsWindow_data();
    void aRecordChosenInAListIsSaidBackInItsWindow();
    void aPressIsToldWhatItChanged_data();
    void aPressIsToldWhatItChanged();
    void aWindowOpensInFewEvents_data();
    void aWindowOpensInFewEvents();
    void aNewRecordIsOneQuietChange_data();
    void aNewRecordIsOneQuietChange();
    void theCardsImportHasItsKey_data();
    void theCardsImportHasItsKey();
    void exportWindowAnswersTheTablesKeys();
    void summaryClosesWithCtrlWAfterVisualizza();
    void listsPrintWithCtrlPAndCloseWithCtrlW_data();
    void listsPrintWithCtrlPAndCloseWithCtrlW();
    void menusAnswerF1CtrlWAndEsc_data();
    void menusAnswerF1CtrlWAndEsc();
    void theHelpTextIsWalkedByKeys_data();
    void theHelpTextIsWalkedByKeys();
    void aCaretAToolPlacesIsTheTools();

private:
    // What the reader was told: the notices it says wherever the focus is, and the fields whose
    // cursor moved (a reader reads such a field anew after a command).
    struct Told {
        QStringList notices;
        QList<QObject *> cursorsMoved;
        // Every event, in order, with the notices' words ("" for the others), and what it
        // was about (a control, or a control's line with its place).
        QList<QPair<QAccessible::Event, QString>> events;
        QList<QPair<QObject *, int>> about;
        // Where a caret's move put the caret (-1 for the other events).
        QList<int> carets;
        // The windows said to be active.
        QList<QObject *> activated;
        void clear() {
            notices.clear();
            cursorsMoved.clear();
            events.clear();
            about.clear();
            carets.clear();
            activated.clear();
        }
    };
    static Told &told() {
        static Told t;
        return t;
    }

    static QWidget *focus() { return QApplication::focusWidget(); }
    // The help text the help window's keys are tried on: three paragraphs.
    static QString text() {
        return QStringList{QStringLiteral("Primo paragrafo."), QStringLiteral("Secondo paragrafo."),
                           QStringLiteral("Terzo.")}
            .join(Msg::kParagraphSeparator);
    }
    // A window a seam hands over, shown and given the keyboard as the desktop gives it.
    static bool bringUp(QWidget &window) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kWaitLimit))
            return false;
        window.activateWindow();
        return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, kWaitLimit);
    }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
    // Keys go where the user's keys go: to the widget with the focus.
    static void press(QKeyCombination key) {
        QWidget *to = focus() ? focus() : QApplication::activeWindow();
        QTest::keyClick(to, key.key(), key.keyboardModifiers());
    }
};

void TestKeyboard::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 60000);
    // What the reader is told is noted, and goes on to the bus as the program tells it.
    ScreenReader::install([](QAccessibleEvent *event) {
        QString notice;
        if (event->type() == QAccessible::ObjectShow) {
            QAccessibleInterface *shown = event->accessibleInterface();
            if (shown && shown->role() == QAccessible::Notification)
                told().notices << (notice = shown->text(QAccessible::Name));
        } else if (event->type() == QAccessible::TextCaretMoved) {
            told().cursorsMoved << event->object();
        }
        if (event->type() == QAccessible::StateChanged &&
            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active)
            told().activated << event->object();
        told().events.append({event->type(), notice});
        told().about.append({event->object(), event->child()});
        told().carets.append(event->type() == QAccessible::TextCaretMoved
                                 ? static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition()
                                 : -1);
        const QAccessible::UpdateHandler program = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(program);
    });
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
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));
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
    ProgramWindows p;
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
    ProgramWindows p;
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
    ProgramWindows p;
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

void TestKeyboard::f4PutsTodaysDate_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("receipt") << QStringLiteral("frmRicevute");
    QTest::newRow("RLI") << QStringLiteral("frmModello_RLI");
}

// The date goes in, and a reader, which says what is typed but not what a function key brings,
// is told it.
void TestKeyboard::f4PutsTodaysDate() {
    QFETCH(QString, window);
    ProgramWindows p;
    auto *e = p.show<EditorFrame>(window);
    QWidget *date = e->control(QStringLiteral("txtData"));
    date->setFocus();
    e->setText(QStringLiteral("txtData"), QString());
    told().clear();
    QTest::keyClick(date, Qt::Key_F4);
    QCOMPARE(e->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QCOMPARE(focus(), date);
    QCOMPARE(told().notices, QStringList{QStringLiteral("12/12/2026")});
    // Nothing new, nothing said.
    told().clear();
    QTest::keyClick(date, Qt::Key_F4);
    QCOMPARE(told().notices, QStringList());
}

// Rows 6 to 30 are on the pages behind the first: Alt+PgDown turns to the next five rows and
// puts the focus on the first of them, Alt+PgUp turns back. An exempt row of the second page
// is saved with the rest.
void TestKeyboard::pageKeysReachEveryInvoiceRow() {
    ProgramWindows p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmFatture"));
    e->control(QStringLiteral("txtQuant01"))->setFocus();
    for (int first = 6; first <= 26; first += 5) {
        told().clear();
        press(Qt::ALT | Qt::Key_PageDown);
        QTRY_COMPARE(focusName(), QStringLiteral("txtQuant%1").arg(first, 2, 10, QLatin1Char('0')));
        // The focus stays among the pages: a reader is told the page turned to.
        QCOMPARE(told().notices,
                 QStringList{QStringLiteral("Articoli da %1 a %2").arg(first).arg(first + 4)});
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
    ProgramWindows p;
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
    ProgramWindows p;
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

// The F6 ring stops only on buttons that can be pressed: a disabled or hidden one is passed
// over, along a toolbar and into it, and a stop with none is left out.
void TestKeyboard::f6PassesWhatCannotBePressed() {
    ProgramWindows p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    QWidget *notes = e->control(QStringLiteral("txtNote"));
    const auto button = [e](const char *name) {
        return e->findChild<QAbstractButton *>(QLatin1String(name));
    };
    button("cmdNuovo")->setEnabled(false);
    button("cmdTrova")->setEnabled(false);
    button("cmdEsci")->setEnabled(false);
    notes->setFocus();
    press(QKeyCombination(Qt::Key_F6));
    QCOMPARE(focusName(), QStringLiteral("cmdSalva"));
    press(QKeyCombination(Qt::Key_Right));
    QVERIFY2(focus() && focus()->isEnabled() && focusName() != u"cmdTrova", qPrintable(focusName()));
    press(QKeyCombination(Qt::Key_End));
    QCOMPARE(focusName(), QStringLiteral("cmdGuida"));
    press(QKeyCombination(Qt::Key_Home));
    QCOMPARE(focusName(), QStringLiteral("cmdSalva"));
    press(QKeyCombination(Qt::Key_Escape));
    QCOMPARE(focus(), notes);
    for (const QList<QAbstractButton *> &stop : ToolKeys::ring(e)) {
        for (QAbstractButton *b : stop)
            QVERIFY2(b->isEnabled() && b->isVisibleTo(e), qPrintable(b->objectName()));
    }
    // A toolbar with nothing to press is no stop: F6 goes on to the pictures of the body.
    const QList<QAbstractButton *> bar = ToolKeys::ring(e).first();
    for (QAbstractButton *b : bar)
        b->setEnabled(false);
    press(QKeyCombination(Qt::Key_F6));
    QCOMPARE(focusName(), QStringLiteral("btnLogo"));
    for (QAbstractButton *b : bar)
        b->setEnabled(true);
}

void TestKeyboard::recordMovesAreHeardWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keyField");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("from"); // "toolbar", or the field the moves start from
    const QStringList surnames{QStringLiteral("Rossi"), QStringLiteral("Verdi"), QStringLiteral("Bianchi")};
    const QStringList numbers{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    QTest::newRow("landlords: toolbar") << "frmLocatori"
                                        << "txtCognomeLoc01" << surnames << "toolbar";
    QTest::newRow("landlords: another field") << "frmLocatori"
                                              << "txtCognomeLoc01" << surnames << "txtNomeLoc01";
    QTest::newRow("landlords: the surname") << "frmLocatori"
                                            << "txtCognomeLoc01" << surnames << "txtCognomeLoc01";
    QTest::newRow("tenants: toolbar") << "frmConduttori"
                                      << "txtCognomeCon01" << surnames << "toolbar";
    QTest::newRow("invoices: toolbar") << "frmFatture"
                                       << "txtNumFatt" << numbers << "toolbar";
    QTest::newRow("invoices: the client") << "frmFatture"
                                          << "txtNumFatt" << numbers << "txtCliente";
    QTest::newRow("invoices: the number") << "frmFatture"
                                          << "txtNumFatt" << numbers << "txtNumFatt";
}

// Every move through the archive, by its key or by its button pressed from the F6 ring, is
// heard: the window's key field is said as a notice, or, where the focus is on that field and
// its cursor moved, the reader reads the field itself. Rossi to Verdi keeps the cursor where
// it was.
void TestKeyboard::recordMovesAreHeardWhereverTheFocusIs() {
    QFETCH(QString, window);
    QFETCH(QString, keyField);
    QFETCH(QStringList, names);
    QFETCH(QString, from);
    ProgramWindows p;
    QWidget *w = p.show(window);
    auto *key = w->findChild<QLineEdit *>(keyField);
    QVERIFY(key);
    for (const QString &name : names) {
        w->findChild<QAbstractButton *>(QStringLiteral("cmdNuovo"))->click();
        key->setText(name);
        if (window == u"frmFatture") {
            w->findChild<QLineEdit *>(QStringLiteral("txtData"))->setText(QStringLiteral("05/03/2026"));
            w->findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QStringLiteral("Bianchi"));
        }
        p.t.messages.clear();
        press(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(p.t.messages.texts(), QStringList{Msg::kAppended});
    }
    w->findChild<QWidget *>(from == u"toolbar" ? keyField : from)->setFocus();
    if (from == u"toolbar")
        press(QKeyCombination(Qt::Key_F6));
    QWidget *start = focus();
    QVERIFY(start);

    const auto heard = [&](const QString &expected, const char *how) {
        QTRY_COMPARE(key->text().trimmed(), expected);
        const bool readAnew = focus() == key && told().cursorsMoved.contains(key);
        const QStringList notices = told().notices;
        QVERIFY2(readAnew ? notices.isEmpty() : notices == QStringList{expected},
                 qPrintable(QStringLiteral("%1: told %2").arg(QLatin1String(how), notices.join(u'|'))));
    };
    const struct {
        QKeyCombination key;
        int shown;
        const char *how;
    } moves[] = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp, 0, "first"},
        {Qt::CTRL | Qt::Key_PageDown, 1, "next"},
        {Qt::CTRL | Qt::Key_PageDown, 2, "next"},
        {Qt::CTRL | Qt::Key_PageUp, 1, "previous"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown, 2, "last"},
    };
    for (const auto &move : moves) {
        told().clear();
        press(move.key);
        heard(names[move.shown], move.how);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(focus(), start);
    }
    // No move, nothing said.
    told().clear();
    press(Qt::CTRL | Qt::Key_PageDown);
    QCOMPARE(told().notices, QStringList());
    if (from != u"toolbar")
        return;
    // The toolbar's own "previous", pressed from the ring.
    auto *previous = w->findChild<QAbstractButton *>(QStringLiteral("cmdIndietro"));
    while (focus() != previous) {
        QWidget *was = focus();
        press(QKeyCombination(Qt::Key_Right));
        QVERIFY2(focus() != was, "the ring did not reach cmdIndietro");
    }
    told().clear();
    press(QKeyCombination(Qt::Key_Return));
    heard(names[1], "previous, by the button");
}

void TestKeyboard::aRecordShownIsFewEventsEndingInItsNotice_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keyField");
    QTest::addColumn<QString>("from"); // "toolbar", or the field the moves start from
    QTest::newRow("properties: toolbar") << "frmImmobili"
                                         << "txtImmobile"
                                         << "toolbar";
    QTest::newRow("properties: another field") << "frmImmobili"
                                               << "txtImmobile"
                                               << "txtComune01";
    QTest::newRow("landlords: another field") << "frmLocatori"
                                              << "txtCognomeLoc01"
                                              << "txtNomeLoc01";
    QTest::newRow("invoices: the date") << "frmFatture"
                                        << "txtNumFatt"
                                        << "txtData";
}

// A record shown by a move changes every field of its window at once. A reader handed an
// event for each (the property card has 130 fields) drops what comes with them, on a busy
// machine the notice naming the record too: a move is told in a few events, whatever field
// had the focus, and the notice is the last of them (a field changed after it, the record's
// number rewritten, is what a reader says instead, or cuts the notice short with). Every
// field of the two records differs.
void TestKeyboard::aRecordShownIsFewEventsEndingInItsNotice() {
    QFETCH(QString, window);
    QFETCH(QString, keyField);
    QFETCH(QString, from);
    ProgramWindows p;
    QWidget *w = p.show(window);
    auto *key = w->findChild<QLineEdit *>(keyField);
    QVERIFY(key);
    if (window == u"frmFatture") {
        for (const QString &number : {QStringLiteral("1"), QStringLiteral("2")}) {
            w->findChild<QAbstractButton *>(QStringLiteral("cmdNuovo"))->click();
            key->setText(number);
            w->findChild<QLineEdit *>(QStringLiteral("txtData"))
                ->setText(QStringLiteral("0%1/03/2026").arg(number));
            w->findChild<QLineEdit *>(QStringLiteral("txtCliente"))
                ->setText(QStringLiteral("Cliente ") + number);
            p.t.messages.clear();
            press(Qt::CTRL | Qt::Key_S);
            QTRY_COMPARE(p.t.messages.texts(), QStringList{Msg::kAppended});
        }
    } else {
        // Two records, each field "A" or "B" and its place.
        const bool property = window == u"frmImmobili";
        QList<RecordBuffer> records;
        for (const QChar tag : {u'A', u'B'}) {
            RecordBuffer r(property ? std::span<const FieldDef>(PropertyRecord::kLayout)
                                    : std::span<const FieldDef>(LandlordRecord::kLayout));
            for (int i = 0; i < r.fieldCount(); ++i)
                r.setField(i, tag + QString::number(i));
            records << r;
        }
        QVERIFY(Fixture::store(p.t.file(property ? PropertyRecord::fileName() : LandlordRecord::fileName()),
                               records));
    }
    w->findChild<QWidget *>(from == u"toolbar" ? keyField : from)->setFocus();
    if (from == u"toolbar")
        press(QKeyCombination(Qt::Key_F6));
    told().clear();
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp);
    QTRY_VERIFY(!told().notices.isEmpty());
    const QString first = key->text();

    told().clear();
    press(Qt::CTRL | Qt::Key_PageDown);
    QTRY_VERIFY(key->text() != first);
    QTRY_VERIFY2(!told().notices.isEmpty(), "no notice");
    // Whatever the move left for the event loop is told too.
    QCoreApplication::processEvents();
    QVERIFY2(told().notices == QStringList{key->text().trimmed()}, qPrintable(told().notices.join(u'|')));
    const auto &events = told().events;
    qsizetype notice = -1;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (!events[i].second.isEmpty())
            notice = i;
    }
    QStringList after;
    for (qsizetype i = notice + 1; i < events.size(); ++i)
        after << QString::number(events[i].first, 16);
    QVERIFY2(events.size() <= 16, qPrintable(QStringLiteral("%1 events").arg(events.size())));
    QVERIFY2(after.isEmpty(), qPrintable(QStringLiteral("after the notice: %1").arg(after.join(u' '))));
}

void TestKeyboard::aRecordChosenInAListIsSaidBackInItsWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("fields"); // "name=text" of the record stored
    QTest::addColumn<QString>("back");       // the field the focus comes back to, or the button
    QTest::addColumn<QStringList>("said");
    QTest::newRow("landlords") << "frmLocatori" << QStringList{"txtCognomeLoc01=Rossi"} << "cmdNuovo"
                               << QStringList{"Rossi"};
    // The property card's own search writes the record through the import table.
    QTest::newRow("properties") << "frmImmobili" << QStringList{"txtImmobile=Villa al mare"} << "cmdNuovo"
                                << QStringList{"Villa al mare"};
    // A reader reads the number anew as the focus comes back to it: the notice said it twice.
    QTest::newRow("receipt, back on its number")
        << "frmRicevute"
        << QStringList{"txtNumRic=3", "txtData=05/03/2026", "txtCognomeLoc01=Rossi",
                       "txtCognomeCon01=Bianchi"}
        << "txtNumRic" << QStringList{};
    QTest::newRow("receipt, back on another field")
        << "frmRicevute"
        << QStringList{"txtNumRic=3", "txtData=05/03/2026", "txtCognomeLoc01=Rossi",
                       "txtCognomeCon01=Bianchi"}
        << "txtCognomeCon01" << QStringList{"3"};
}

// A record chosen in a list (Cerca, Return on its line) is told once its window is in front
// again, after the focus there, not over the list it was chosen in; by its key field, unless
// the focus comes back to that very field.
void TestKeyboard::aRecordChosenInAListIsSaidBackInItsWindow() {
    QFETCH(QString, window);
    QFETCH(QStringList, fields);
    QFETCH(QString, back);
    QFETCH(QStringList, said);
    ProgramWindows p;
    QWidget *w = p.show(window);
    w->findChild<QAbstractButton *>(QStringLiteral("cmdNuovo"))->click();
    for (const QString &field : std::as_const(fields))
        w->findChild<QLineEdit *>(field.section(u'=', 0, 0))->setText(field.section(u'=', 1));
    p.t.messages.clear();
    press(Qt::CTRL | Qt::Key_S);
    QTRY_COMPARE(p.t.messages.texts(), QStringList{Msg::kAppended});
    w->findChild<QAbstractButton *>(QStringLiteral("cmdNuovo"))->click();
    QWidget *comesBack = w->findChild<QWidget *>(back);
    comesBack->setFocus();
    const QString shown = fields.first().section(u'=', 1);
    QVERIFY(w->findChild<QLineEdit *>(fields.first().section(u'=', 0, 0))->text() != shown);
    bool chosen = false;
    p.t.dialogs.look = [&](QDialog &dialog) {
        QVERIFY(bringUp(dialog));
        told().clear();
        // The search window itself: Cerca, the list, its first line by Return.
        dialog.findChild<QAbstractButton *>(QStringLiteral("btnCerca"))->click();
        auto *list = dialog.findChild<QWidget *>(QStringLiteral("lstRecords"));
        list->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        chosen = !dialog.isVisible();
        // Not over the list it was chosen in.
        QVERIFY2(!told().notices.contains(shown), qPrintable(told().notices.join(u'|')));
    };
    p.t.shared.forward = &p.shared;
    press(Qt::CTRL | Qt::Key_F);
    QTRY_VERIFY(chosen);
    QCOMPARE(w->findChild<QLineEdit *>(fields.first().section(u'=', 0, 0))->text(), shown);
    told().clear();
    QVERIFY(bringUp(*w));
    QCOMPARE(focus(), comesBack);
    if (said.isEmpty())
        QTest::qWait(100); // what comes once the window is in front has come
    QTRY_COMPARE(told().notices, said);
}

void TestKeyboard::aPressIsToldWhatItChanged_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("fields"); // "name=text" typed first
    QTest::addColumn<QString>("said");
    QTest::newRow("F24: today's date") << "frmModello_F24_Elide"
                                       << "impData" << QStringList{} << "DATA VERSAMENTO: 12/12/2026";
    QTest::newRow("F24: the balance")
        << "frmModello_F24_Elide"
        << "cmdCalcola" << QStringList{"txtImporto01=100"} << "SALDO FINALE IN  EURO: 100,00";
    QTest::newRow("invoice: the totals")
        << "frmFatture"
        << "cmdCalcola" << QStringList{"txtQuant01=2", "txtPrezzo01=100", "txtPercIva=22"}
        << "Tot. imponibile: 200,00. Tot. imposta: 44,00. Tot. IVA inclusa: 244,00. Tot. esente: 0,00. "
           "TOTALE FATTURA: 244,00.";
    // The total shows no caption: the button beside it names it.
    QTest::newRow("receipt: the total") << "frmRicevute"
                                        << "cmdCalcola" << QStringList{"txtImporto01=650"} << "650,00";
    QTest::newRow("receipt: ISTAT") << "frmRicevute"
                                    << "cmdIstat" << QStringList{"txtImporto01=650", "txtPercIstat=2"}
                                    << "Importo ISTAT: 13,00";
    // The picture pressed makes way for the one that marks its section, and the focus goes on.
    QTest::newRow("property card: a section")
        << "frmImmobili"
        << "cmdLocatore_Blu" << QStringList{} << "Locatore (sezione visualizzata)";
}

// A button whose work is new text in a field, or a section shown, pressed by Space where the
// focus is on it: a reader heard nothing. It is told the new text, with the field's caption;
// pressed again with nothing new, nothing.
void TestKeyboard::aPressIsToldWhatItChanged() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QStringList, fields);
    QFETCH(QString, said);
    ProgramWindows p;
    QWidget *w = p.show(window);
    for (const QString &field : std::as_const(fields))
        w->findChild<QLineEdit *>(field.section(u'=', 0, 0))->setText(field.section(u'=', 1));
    auto *b = w->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    b->setFocus(Qt::TabFocusReason);
    QVERIFY(b->hasFocus());
    told().clear();
    QTest::keyClick(b, Qt::Key_Space);
    QTRY_COMPARE(told().notices, QStringList{said});
    if (!b->isVisible())
        return;
    QVERIFY(b->hasFocus());
    told().clear();
    QTest::keyClick(b, Qt::Key_Space);
    QTest::qWait(50);
    QCOMPARE(told().notices, QStringList());
}

void TestKeyboard::aWindowOpensInFewEvents_data() {
    QTest::addColumn<QString>("window");
    // The large windows of each kind: cards, editors, a contract, a letter, the tax forms, the
    // scheduler.
    for (const char *name : {"frmImmobili", "frmLocatori", "frmFatture", "frmRicevute", "frmCon_Abitativo",
                             "frmCedolare", "frmModello_RLI", "frmModello_F24_Elide", "frmScadenzario"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A window is built, filled and laid out before a reader hears of it. A reader handed an event
// for each of its hundreds of controls as it opens (their captions set, each one shown, each
// field emptied: 730 for the property card) drops what comes with them for seconds, the notice
// of a record moved to at once too. It is told the window and the focus in it, and little else.
void TestKeyboard::aWindowOpensInFewEvents() {
    QFETCH(QString, window);
    ProgramWindows p;
    told().clear();
    QWidget *w = p.show(window);
    QVERIFY(w);
    QWidget *focused = focus();
    QVERIFY(focused && focused->window() == w);
    const auto toldFocus = [focused] {
        for (qsizetype i = 0; i < told().events.size(); ++i) {
            if (told().events[i].first == QAccessible::Focus && told().about[i].first == focused)
                return true;
        }
        return false;
    };
    QTRY_VERIFY2(toldFocus(), "the focus was not told");
    QVERIFY2(told().activated.contains(w), "the window was not told active");
    QMap<QString, int> byKind;
    for (qsizetype i = 0; i < told().events.size(); ++i) {
        QObject *about = told().about[i].first;
        byKind[QString::number(told().events[i].first, 16) + u' ' +
               (about ? QString::fromLatin1(about->metaObject()->className()) : QString())]++;
    }
    QStringList kinds;
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        kinds << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    QVERIFY2(told().events.size() <= 16,
             qPrintable(QStringLiteral("%1 events: %2").arg(told().events.size()).arg(kinds.join(u", "))));
}

void TestKeyboard::aNewRecordIsOneQuietChange_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("stays"); // the focus already on the field the new record starts from
    QStringList windows{QStringLiteral("frmImmobili"),    QStringLiteral("frmLocatori"),
                        QStringLiteral("frmConduttori"),  receiptArchive().editorInstance,
                        noticeArchive().editorInstance,   QStringLiteral("frmFatture"),
                        QStringLiteral("frmModello_RLI"), QStringLiteral("frmModello_F24_Elide"),
                        QStringLiteral("frmScadenzario")};
    for (const Contracts::KindDef &k : Contracts::kinds())
        windows << k.instance;
    for (const Letters::LetterDef &l : Letters::letters())
        windows << l.instance;
    for (const QString &name : std::as_const(windows)) {
        QTest::newRow(qPrintable(name + QStringLiteral(", from its first field"))) << name << true;
        QTest::newRow(qPrintable(name + QStringLiteral(", from another field"))) << name << false;
    }
}

// "Nuovo" in a window filled in (from a property, say) is told once, as a move to a record is:
// a notice that the window is on a new, empty record, after the field the focus goes to, or
// naming the field the focus stays on (emptied, it is not read anew). Every field emptied at
// once, each told, is a flood a reader drops what comes with for: a few events in all.
void TestKeyboard::aNewRecordIsOneQuietChange() {
    QFETCH(QString, window);
    QFETCH(bool, stays);
    ProgramWindows p;
    QWidget *w = p.show(window);
    QVERIFY(w);
    if (window == u"frmScadenzario") { // the record page of a year
        w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2026"));
        w->findChild<QAbstractButton *>(QStringLiteral("btnApri"))->click();
    }
    // The key presses the button as a click does, once the button has shown itself pressed.
    auto *nuovo = w->findChild<QAbstractButton *>(QStringLiteral("cmdNuovo"));
    QVERIFY(nuovo);
    QSignalSpy pressed(nuovo, &QAbstractButton::clicked);
    // The field a new record starts from.
    press(Qt::CTRL | Qt::Key_N);
    QTRY_COMPARE(pressed.count(), 1);
    QWidget *first = focus();
    QVERIFY(first && first->window() == w);
    QList<QLineEdit *> filled;
    for (QLineEdit *edit : w->findChildren<QLineEdit *>()) {
        if (edit->isVisibleTo(w) && !edit->isReadOnly() && edit->isEnabled() &&
            !edit->parentWidget()->inherits("QComboBox")) {
            edit->setText(QStringLiteral("12"));
            filled << edit;
        }
    }
    QVERIFY2(filled.size() > 10, qPrintable(QString::number(filled.size())));
    QWidget *from = first;
    if (!stays) {
        const auto other = std::find_if(filled.cbegin(), filled.cend(), [first](QLineEdit *edit) {
            return edit != first && !first->isAncestorOf(edit);
        });
        QVERIFY(other != filled.cend());
        from = *other;
    }
    from->setFocus();
    QTRY_COMPARE(focus(), from);
    // What the filling left for the event loop (an amount's rules) is done and told first.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    told().clear();
    press(Qt::CTRL | Qt::Key_N);
    QTRY_COMPARE(pressed.count(), 2);
    QVERIFY2(std::any_of(filled.cbegin(), filled.cend(),
                         [](const QLineEdit *edit) { return edit->text() != u"12"; }),
             "Nuovo left every field as it was");
    // Whatever the press left for the event loop is told too.
    QCoreApplication::processEvents();
    QCOMPARE(focus(), first);
    QMap<QString, int> byKind;
    qsizetype focusAt = -1, noticeAt = -1, fieldsTold = 0;
    QSet<QObject *> fields;
    for (qsizetype i = 0; i < told().events.size(); ++i) {
        QObject *about = told().about[i].first;
        const QAccessible::Event type = told().events[i].first;
        byKind[QString::number(type, 16) + u' ' +
               (about ? QString::fromLatin1(about->metaObject()->className()) + u'/' + about->objectName()
                      : QString())]++;
        if (type == QAccessible::Focus && about == first)
            focusAt = i;
        if (!told().events[i].second.isEmpty())
            noticeAt = i;
        // A field away from the focus told of its new text (the one the focus leaves tells its
        // own, emptied while it has the focus).
        auto *edit = qobject_cast<QLineEdit *>(about);
        if (edit && filled.contains(edit) && edit != first && edit != from && !first->isAncestorOf(edit) &&
            (type == QAccessible::TextRemoved || type == QAccessible::TextUpdated ||
             type == QAccessible::TextInserted || type == QAccessible::ValueChanged))
            fields.insert(edit);
    }
    fieldsTold = fields.size();
    QStringList kinds;
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        kinds << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    const QString all = QStringLiteral("%1 events: %2").arg(told().events.size()).arg(kinds.join(u", "));
    QVERIFY2(told().events.size() <= 16 && fieldsTold == 0, qPrintable(all));
    // Told once: the new record, after the field the focus came to, or with the field it is on.
    QCOMPARE(told().notices.size(), 1);
    const QString notice = told().notices.first();
    QVERIFY2(notice.startsWith(QStringLiteral("Nuova scheda vuota.")), qPrintable(notice));
    if (stays) {
        QCOMPARE(focusAt, -1);
        const QString caption = spokenName(first).trimmed();
        QVERIFY(!caption.isEmpty());
        QVERIFY2(notice.contains(caption), qPrintable(notice + QStringLiteral(" / ") + caption));
    } else {
        QVERIFY2(focusAt >= 0 && focusAt < noticeAt, qPrintable(all));
        QCOMPARE(notice, QStringLiteral("Nuova scheda vuota."));
    }
}

void TestKeyboard::theCardsImportHasItsKey_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("landlords") << "frmLocatori"
                               << "impLocatore";
    QTest::newRow("tenants") << "frmConduttori"
                             << "impConduttore";
}

// The import beside a card's name is the editors' import: Ctrl+Shift+I presses it from any
// field, and a reader is told the key.
void TestKeyboard::theCardsImportHasItsKey() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    ProgramWindows p;
    QWidget *w = p.show(window);
    auto *b = w->findChild<QAbstractButton *>(button);
    QVERIFY(b);
    QCOMPARE(ToolKeys::keyOf(b), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    QSignalSpy pressed(b, &QAbstractButton::clicked);
    for (const char *field : {"txtCodFiscLoc01", "txtCodFiscCon01"}) {
        if (QWidget *f = w->findChild<QLineEdit *>(QLatin1String(field)))
            f->setFocus();
    }
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    QTRY_COMPARE(pressed.count(), 1);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
    QCOMPARE(iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral(";;<Shift><Control>i")});
}

// The archive's export window, opened by Ctrl+Shift+E from an editor, answers the table's keys
// (export, help, exit) and its buttons tell them.
void TestKeyboard::exportWindowAnswersTheTablesKeys() {
    ProgramWindows p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    e->control(QStringLiteral("txtNote"))->setFocus();
    QStringList bindings;
    int helps = -1;
    bool closed = false;
    p.t.dialogs.look = [&](QDialog &d) {
        QVERIFY(bringUp(d));
        for (const char *name : {"cmdEsporta", "cmdGuida", "cmdEsci"}) {
            auto *b = d.findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY(b);
            bindings << QAccessible::queryAccessibleInterface(b)->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction());
        }
        const qsizetype before = p.t.shared.opened.size();
        press(QKeyCombination(Qt::Key_F1));
        QTRY_COMPARE(p.t.shared.opened.size(), before + 1);
        helps = int(p.t.shared.opened.size() - before);
        press(Qt::CTRL | Qt::Key_W);
        QTRY_VERIFY(!d.isVisible());
        closed = true;
    };
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QTRY_VERIFY(closed);
    QCOMPARE(helps, 1);
    QCOMPARE(bindings, (QStringList{QStringLiteral(";;<Shift><Control>e"), QStringLiteral(";;F1"),
                                    QStringLiteral(";;<Control>w")}));
}

// After Visualizza the summary shows its list, whose Esci has Ctrl+W as every Esci has.
void TestKeyboard::summaryClosesWithCtrlWAfterVisualizza() {
    ProgramWindows p;
    p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    bool closed = false;
    p.t.dialogs.look = [&](QDialog &d) {
        QVERIFY(bringUp(d));
        d.findChild<QAbstractButton *>(QStringLiteral("btnVisualizza"))->click();
        QWidget *list = d.findChild<QWidget *>(QStringLiteral("lstRecords"));
        QVERIFY(list->isVisible());
        list->setFocus();
        press(Qt::CTRL | Qt::Key_W);
        QTRY_VERIFY(!d.isVisible());
        closed = true;
    };
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
    QTRY_VERIFY(closed);
}

void TestKeyboard::listsPrintWithCtrlPAndCloseWithCtrlW_data() {
    QTest::addColumn<QKeySequence>("opens");
    QTest::addColumn<QString>("first"); // pressed before the keys: the stage or page they act in
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("finds"); // a "Trova" on screen, which Ctrl+F presses
    const QKeySequence find(Qt::CTRL | Qt::Key_F);
    QTest::newRow("search, criteria") << find << QString() << QString() << "btnAnnulla" << false;
    QTest::newRow("search, list") << find << "btnCerca"
                                  << "btnStampa"
                                  << "btnChiudi" << true;
    QTest::newRow("unpaid list") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F) << QString() << "btnStampa"
                                 << "btnChiudi" << true;
    QTest::newRow("monthly summary") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M) << "btnVisualizza"
                                     << "btnStampa"
                                     << "btnEsci" << true;
}

// A list's, a search's and a summary's "Trova" answers Ctrl+F, their "Stampa" Ctrl+P, their
// "Chiudi" (or "Esci") Ctrl+W, each said with its key. A search has a "Chiudi" in each of its
// two stages: Ctrl+W presses the one on screen, and closes the search alone, never the editor
// under it.
void TestKeyboard::listsPrintWithCtrlPAndCloseWithCtrlW() {
    QFETCH(QKeySequence, opens);
    QFETCH(QString, first);
    QFETCH(QString, print);
    QFETCH(QString, close);
    QFETCH(bool, finds);
    ProgramWindows p;
    auto *e = p.show<EditorFrame>(QStringLiteral("frmRicevute"));
    bool closed = false;
    p.t.dialogs.look = [&](QDialog &d) {
        QVERIFY(bringUp(d));
        if (!first.isEmpty())
            d.findChild<QAbstractButton *>(first)->click();
        const auto binding = [](QAbstractButton *b) {
            return QAccessible::queryAccessibleInterface(b)->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction());
        };
        if (finds) {
            auto *b = d.findChild<QAbstractButton *>(QStringLiteral("btnTrova"));
            QVERIFY(b && b->isVisible());
            QCOMPARE(binding(b), QStringList{QStringLiteral(";;<Control>f")});
            QSignalSpy pressed(b, &QAbstractButton::clicked);
            press(Qt::CTRL | Qt::Key_F);
            QTRY_COMPARE(pressed.size(), 1);
            QVERIFY(d.isVisible());
        }
        if (!print.isEmpty()) {
            auto *b = d.findChild<QAbstractButton *>(print);
            QVERIFY(b && b->isVisible());
            QCOMPARE(binding(b), QStringList{QStringLiteral(";;<Control>p")});
            QSignalSpy pressed(b, &QAbstractButton::clicked);
            const qsizetype printed = p.t.shared.opened.size();
            press(Qt::CTRL | Qt::Key_P);
            QTRY_COMPARE(pressed.size(), 1);
            QCOMPARE(p.t.shared.opened.size(), printed + 1);
            QCOMPARE(p.t.shared.opened.last().window, QStringLiteral("listPrint"));
            QVERIFY(d.isVisible());
        }
        QList<QSignalSpy *> closers;
        QSignalSpy *shown = nullptr;
        for (QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
            if (b->text() == u"Chiudi" || b->text() == u"Esci") {
                closers << new QSignalSpy(b, &QAbstractButton::clicked);
                if (b->objectName() == close && b->isVisible()) {
                    shown = closers.last();
                    QCOMPARE(binding(b), QStringList{QStringLiteral(";;<Control>w")});
                }
            }
        }
        QVERIFY(shown);
        press(Qt::CTRL | Qt::Key_W);
        QTRY_VERIFY(!d.isVisible());
        for (QSignalSpy *spy : std::as_const(closers))
            QCOMPARE(spy->size(), spy == shown ? 1 : 0);
        qDeleteAll(closers);
        closed = true;
    };
    press(opens[0]);
    QTRY_VERIFY(closed);
    QTest::qWait(200);
    QVERIFY(e->isVisible());
}

void TestKeyboard::menusAnswerF1CtrlWAndEsc_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("closes"); // else it opens the help
    for (const char *menu : {"frmMenuModelli", "frmContratti", "frmCorrispondenza", "frmMenuRicevute"}) {
        QTest::addRow("%s: F1", menu) << QString::fromLatin1(menu) << QKeySequence(Qt::Key_F1) << false;
        QTest::addRow("%s: Ctrl+W", menu)
            << QString::fromLatin1(menu) << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
        QTest::addRow("%s: Esc", menu) << QString::fromLatin1(menu) << QKeySequence(Qt::Key_Escape) << true;
    }
}

// Every menu answers F1 with its help, Ctrl+W and Esc by closing with no choice made, from the
// control that has the focus as it opens; its Guida and Esci tell their keys.
void TestKeyboard::menusAnswerF1CtrlWAndEsc() {
    QFETCH(QString, menu);
    QFETCH(QKeySequence, key);
    QFETCH(bool, closes);
    ProgramWindows p;
    QWidget *w = p.show(menu);
    QVERIFY(w && focus() && focus()->window() == w);
    for (const auto &[name, binding] :
         {std::pair{"imgGuida", ";;F1"}, std::pair{"imgEsci", ";;<Control>w"}}) {
        auto *b = w->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(b, name);
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 QStringList{QLatin1String(binding)});
    }
    press(key[0]);
    if (closes) {
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblMemory"))->text(), QStringLiteral("avvio"));
        QVERIFY(p.start->isVisible());
    } else {
        QTRY_COMPARE(p.t.shared.opened.size(), 1);
        QCOMPARE(p.t.shared.opened.last().window, QStringLiteral("help"));
        QVERIFY(w->isVisible());
    }
}

void TestKeyboard::theHelpTextIsWalkedByKeys_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("line");     // the line the caret is on, as a reader reads it
    QTest::addColumn<QString>("selected"); // and what the keys selected
    // What a reader heard at each key: a notice's words, "caret" for a move it reads itself
    // (the character or the word reached, or what a selection took in), "" for nothing.
    QTest::addColumn<QStringList>("heard");
    using K = QList<QKeyCombination>;
    using S = QStringList;
    const QKeyCombination ctrlHome = Qt::CTRL | Qt::Key_Home, ctrlEnd = Qt::CTRL | Qt::Key_End;
    const QString first = QStringLiteral("Primo paragrafo."), last = QStringLiteral("Terzo.");
    const QString blank = QStringLiteral("vuoto"), caret = QStringLiteral("caret");
    // Every move to another line tells the line reached, whatever the key; one within a line
    // is the reader's own.
    QTest::newRow("Down, Down") << K{Qt::Key_Down, Qt::Key_Down} << "Secondo paragrafo.\n"
                                << "" << S{blank, QStringLiteral("Secondo paragrafo.")};
    QTest::newRow("End, Right") << K{Qt::Key_End, Qt::Key_Right} << "\n"
                                << "" << S{caret, blank};
    QTest::newRow("PgDown") << K{Qt::Key_PageDown} << "Terzo."
                            << "" << S{last};
    QTest::newRow("Ctrl+End") << K{ctrlEnd} << "Terzo."
                              << "" << S{last};
    QTest::newRow("Ctrl+End, Ctrl+Home") << K{ctrlEnd, ctrlHome} << "Primo paragrafo.\n"
                                         << "" << S{last, first};
    QTest::newRow("Ctrl+End, End, Ctrl+Home") << K{ctrlEnd, Qt::Key_End, ctrlHome} << "Primo paragrafo.\n"
                                              << "" << S{last, "", first};
    QTest::newRow("Ctrl+End, Up") << K{ctrlEnd, Qt::Key_Up} << "\n"
                                  << "" << S{last, blank};
    // The caret past the last character, where a reader finds none and says "blank", tells the
    // last line too, also from that line itself.
    QTest::newRow("Ctrl+End, Home, End") << K{ctrlEnd, Qt::Key_Home, Qt::Key_End} << "Terzo."
                                         << "" << S{last, caret, last};
    QTest::newRow("Down to the last line, End, Home")
        << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << "Terzo."
        << "" << S{blank, QStringLiteral("Secondo paragrafo."), blank, last, last, caret};
    // Back within a line to the very place the reader last heard of, which it would take for no
    // move: the line is told.
    QTest::newRow("Right, Down, Ctrl+Home, Right")
        << K{Qt::Key_Right, Qt::Key_Down, ctrlHome, Qt::Key_Right} << "Primo paragrafo.\n"
        << "" << S{caret, blank, first, first};
    // A selection is the reader's to tell.
    QTest::newRow("End, Shift+Home") << K{Qt::Key_End, Qt::SHIFT | Qt::Key_Home} << "Primo paragrafo.\n"
                                     << "Primo paragrafo." << S{caret, caret};
    QTest::newRow("Shift+Down, Shift+Down, Shift+Right")
        << K{Qt::SHIFT | Qt::Key_Down, Qt::SHIFT | Qt::Key_Down, Qt::SHIFT | Qt::Key_Right}
        << "Secondo paragrafo.\n"
        << "Primo paragrafo.\n\nS" << S{caret, caret, caret};
    QTest::newRow("Ctrl+Shift+End") << K{Qt::CTRL | Qt::SHIFT | Qt::Key_End} << "Terzo."
                                    << text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                    << S{caret};
    QTest::newRow("typing, erasing, pasting") << K{Qt::Key_X,      Qt::Key_Space,        Qt::Key_Backspace,
                                                   Qt::Key_Delete, Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_X}
                                              << "Primo paragrafo.\n"
                                              << "" << S(6);
}

// The help text, read-only, takes the keys the desktop's read-only texts take: the caret moves
// along it, a reader is told of each move once and hears every line it reaches, Shift selects
// and Ctrl+C copies; no key changes the text.
void TestKeyboard::theHelpTextIsWalkedByKeys() {
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, line);
    QFETCH(QString, selected);
    QFETCH(QStringList, heard);
    TestContext t;
    TfrmGuida help(t.context);
    help.setHelp(QStringLiteral("Guida di prova."), text());
    auto *body = help.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
    QVERIFY(bringUp(help));
    QCOMPARE(focus(), body);
    QCOMPARE(body->textCursor().position(), 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("appunti"));
    // A reader keeps the place of the last move it heard (where the focus found the caret, to
    // begin with), and takes a move to that very place for none.
    int heardAt = 0;
    QStringList said;
    for (const QKeyCombination key : keys) {
        told().clear();
        press(key);
        QStringList now = told().notices;
        for (qsizetype i = 0; i < told().events.size(); ++i) {
            if (told().events[i].first != QAccessible::TextCaretMoved || told().about[i].first != body)
                continue;
            if (told().carets[i] != heardAt)
                now << QStringLiteral("caret");
            heardAt = told().carets[i];
        }
        said << now.join(QStringLiteral(" + "));
    }
    QCOMPARE(said, heard);
    QCOMPARE(body->toPlainText(), text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(help.isVisible(), true);
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(body)->textInterface();
    int start = 0, end = 0;
    QCOMPARE(reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end), line);
    QCOMPARE(body->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'), selected);
    press(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected.isEmpty() ? QStringLiteral("appunti") : selected);
}

// A reader reading the whole help text moves its caret along as it reads: no line it places
// the caret on is told over its reading, and each move goes to it as it is.
void TestKeyboard::aCaretAToolPlacesIsTheTools() {
    TestContext t;
    TfrmGuida help(t.context);
    help.setHelp(QStringLiteral("Guida di prova."), text());
    auto *body = help.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
    QVERIFY(bringUp(help));
    QCOMPARE(focus(), body);
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(body)->textInterface();
    told().clear();
    const int third = int(body->toPlainText().indexOf(QStringLiteral("Terzo")));
    for (const int at : {int(body->toPlainText().indexOf(QStringLiteral("Secondo"))), third, 0, third + 6}) {
        reader->setCursorPosition(at);
        QCOMPARE(body->textCursor().position(), at);
    }
    QCOMPARE(told().notices, QStringList());
    QCOMPARE(told().cursorsMoved.size(), 4);
    // Its keys are the user's again.
    told().clear();
    press(Qt::CTRL | Qt::Key_Home);
    QCOMPARE(told().notices, QStringList{QStringLiteral("Primo paragrafo.")});
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

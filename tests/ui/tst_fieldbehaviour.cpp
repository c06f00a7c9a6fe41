/*
 * Exercises what the form windows share: the frame around the focused field, the Return key's
 * path, the typing rules, and the names and roles a screen reader gets. The tests build small
 * windows from plain widgets, drive them with focus changes, key presses and sent events, and read
 * the result from the widgets or through QAccessible. Focus and pop-up lists settle in the event
 * loop, so those checks retry for a while instead of looking once. The checking functions return
 * lists of offending widgets, which are compared whole, so a widget reported by mistake fails a
 * test as surely as one overlooked.
 */
#include "ui/fieldbehaviour.h"
#include "ui/keyrules.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/screenreader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

class TestFieldBehaviour : public QObject {
    Q_OBJECT
private slots:
    void highlightFollowsFocus();
    void highlightAtTheEdgeOfItsBoxIsWhole();
    void returnMovesInOrder();
    void filtersAndCase();
    void accessibleNames();
    void programWordsAreNoNames_data();
    void programWordsAreNoNames();
    void dropDownSpeaksItsCaptionThenItsChoice();
    // Runs last, as QTest follows the order of declaration, so its call to ScreenReader::install()
    // comes after the other tests.
    void aPanelAsAReaderEntersIt();
};

// A control is flagged when a screen reader would announce it without a name, by a word of
// the program's own instead of the window's words, or by what it holds.
void TestFieldBehaviour::programWordsAreNoNames_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("spoken");  // its accessible name
    QTest::addColumn<QString>("caption"); // a label elsewhere in the window
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<QString>("value"); // what it holds (an edit's text, a drop-down's choice)
    QTest::newRow("the sentence's words") << "edit"
                                          << "txtDataReg"
                                          << "in data"
                                          << "" << false << "";
    QTest::newRow("run together") << "edit"
                                  << "txtDataStipula"
                                  << "DataStipula"
                                  << "" << true << "";
    QTest::newRow("its object name") << "edit"
                                     << "txtDataStipula"
                                     << "txtDataStipula"
                                     << "" << true << "";
    // lblMemory is the object name that programWordsAreNoNames() gives the caption label, so the
    // word belongs to a real control of the window.
    QTest::newRow("another control's object name") << "edit"
                                                   << "txtNome"
                                                   << "lblMemory"
                                                   << "" << true << "";
    QTest::newRow("numbered") << "edit"
                              << "txtComune01"
                              << "Comune01"
                              << "" << true << "";
    QTest::newRow("underscores") << "drop-down"
                                 << "txtArticolo"
                                 << "fat_art_01"
                                 << "" << true << "";
    // Read together with the next row: a name equal to the object name without its prefix is
    // flagged as "Vizi", which no label shows, but accepted as "Anno", which the user sees as
    // "Anno:".
    QTest::newRow("bare object name, shown nowhere") << "edit"
                                                     << "txtVizi"
                                                     << "Vizi"
                                                     << "" << true << "";
    QTest::newRow("bare object name, its caption") << "edit"
                                                   << "txtAnno"
                                                   << "Anno"
                                                   << "Anno:" << false << "";
    // Guida is imgGuida without its prefix and no label shows it, yet on a picture button it is
    // accepted.
    QTest::newRow("picture button's hint") << "picture"
                                           << "imgGuida"
                                           << "Guida"
                                           << "" << false << "";
    QTest::newRow("words with a code") << "edit"
                                       << "txtModello"
                                       << "Modello F24"
                                       << "" << false << "";
    QTest::newRow("unnamed edit") << "edit"
                                  << "txtNote"
                                  << ""
                                  << "" << true << "";
    // No accessible name is set, but the button carries the text "Apri" and is spoken by it.
    QTest::newRow("button spoken by its text") << "button"
                                               << "btnApri"
                                               << ""
                                               << "" << false << "";
    QTest::newRow("unnamed list of any model") << "list"
                                               << "lstElenco"
                                               << ""
                                               << "" << true << "";
    QTest::newRow("named grid") << "grid"
                                << "grdElenco"
                                << "Elenco delle schede"
                                << "" << false << "";
    QTest::newRow("named drop-down") << "drop-down"
                                     << "txtProv"
                                     << "Prov."
                                     << "" << false << "RM";
    // Has a name, as the row before does, but the control is a plain QComboBox and not a DropDown.
    // It is expected to be flagged for being spoken by its choice.
    QTest::newRow("the toolkit's drop-down, spoken by its choice") << "toolkit drop-down"
                                                                   << "txtOreApp"
                                                                   << "Ore"
                                                                   << "" << true << "00";
    QTest::newRow("only digits") << "edit"
                                 << "txtAvviso"
                                 << "15"
                                 << "" << true << "";
    // A name equal to the content is flagged. The next row keeps the content, changes the name to
    // the caption's word, and passes.
    QTest::newRow("its own value") << "edit"
                                   << "txtLuogo"
                                   << "Modena"
                                   << "" << true << "Modena";
    QTest::newRow("a name beside another value") << "edit"
                                                 << "txtLuogo"
                                                 << "Luogo"
                                                 << "Luogo:" << false << "Modena";
}

void TestFieldBehaviour::programWordsAreNoNames() {
    QFETCH(QString, kind);
    QFETCH(QString, objectName);
    QFETCH(QString, spoken);
    QFETCH(QString, caption);
    QFETCH(bool, flagged);
    QFETCH(QString, value);
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *memory = new QLabel(caption, &w);
    memory->setObjectName(QStringLiteral("lblMemory"));
    layout->addWidget(memory);
    QWidget *control = nullptr;
    if (kind == u"edit") {
        control = new QLineEdit(value, &w);
    } else if (kind.endsWith(u"drop-down")) {
        QComboBox *combo = kind == u"drop-down" ? new DropDown(&w) : new QComboBox(&w);
        combo->setEditable(true); // its own edit and list are named through it
        combo->addItems({QStringLiteral("RM"), QStringLiteral("MI"), QStringLiteral("00")});
        // On an editable combo this sets the edit's text, so an empty value leaves it blank even
        // though the first item added had become current.
        combo->setCurrentText(value);
        control = combo;
    } else if (kind == u"picture") {
        control = new QToolButton(&w);
    } else if (kind == u"button") {
        control = new QPushButton(QStringLiteral("Apri"), &w);
    } else if (kind == u"list") {
        control = new QListView(&w);
    } else {
        // Its headers are the grid's own; its corner is a button of its own, named as the
        // windows name it.
        control = new QTableView(&w);
        for (QAbstractButton *corner : control->findChildren<QAbstractButton *>())
            corner->setAccessibleName(QStringLiteral("Seleziona tutto"));
    }
    control->setObjectName(objectName);
    control->setAccessibleName(spoken);
    layout->addWidget(control);
    w.show();
    // Compares the whole list, so the parts inside a control, such as a drop-down's edit and list
    // or a grid's headers and corner, must not be reported beside it or in its place.
    QCOMPARE(controlsWithoutAccessibleName(&w), flagged ? QList<QWidget *>{control} : QList<QWidget *>{});
}

void TestFieldBehaviour::highlightFollowsFocus() {
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    b->move(0, 40);
    auto *frame = new HighlightFrame(a, QStringLiteral("effA"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    a->setFocus();
    QTRY_VERIFY(frame->isVisible());
    b->setFocus();
    QTRY_VERIFY(!frame->isVisible());
    QCOMPARE(w.findChild<QFrame *>(QStringLiteral("effA")), frame);
}

// A field filling a box without margins: its frame stands out of the box, so the box around
// draws it, where the field is, and follows the box as it moves; within a scrolled area it
// stays in the content, with which it scrolls.
void TestFieldBehaviour::highlightAtTheEdgeOfItsBoxIsWhole() {
    QWidget w;
    w.resize(300, 200);
    auto *box = new QWidget(&w);
    // The box is exactly as large as the field, so a frame around the field falls outside it, and
    // Qt clips a child widget to its parent.
    box->setGeometry(20, 20, 200, 30);
    auto *field = new QLineEdit(box);
    field->setGeometry(0, 0, 200, 30);
    auto *frame = new HighlightFrame(field, QStringLiteral("effCampo"));
    auto *area = new QScrollArea(&w);
    area->setGeometry(0, 100, 300, 100);
    // Made without a parent because setWidget() hands it to the scroll area, which then owns it.
    // At 300 pixels high in an area of 100 it can scroll.
    auto *content = new QWidget;
    content->resize(280, 300);
    auto *scrolled = new QLineEdit(content);
    scrolled->setGeometry(0, 0, 280, 30);
    area->setWidget(content);
    auto *scrolledFrame = new HighlightFrame(scrolled, QStringLiteral("effScorre"));
    w.show();
    // An exposed window is not enough here: keyboard focus goes to widgets of the active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    field->setFocus();
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(frame->parentWidget(), &w);
    // The frame stands out 3 pixels on each side: 20 - 3 = 17 for the corner, 200 + 6 = 206 and 30
    // + 6 = 36 for the size.
    QCOMPARE(frame->geometry(), QRect(17, 17, 206, 36));
    // Moving the box leaves the field's position within it unchanged, so the frame has to follow
    // the box as well as the field. The check comes straight after the move, without a wait for
    // the event loop.
    box->move(40, 50);
    QCOMPARE(frame->geometry(), QRect(37, 47, 206, 36));
    field->resize(150, 30);
    QCOMPARE(frame->geometry(), QRect(37, 47, 156, 36));

    scrolled->setFocus();
    QTRY_VERIFY(scrolledFrame->isVisible());
    QVERIFY(!frame->isVisible());
    QCOMPARE(scrolledFrame->parentWidget(), content);
    // Measured in the content's coordinates, where the field starts at 0, 0: 3 pixels out gives
    // -3, and 280 + 6 the width.
    QCOMPARE(scrolledFrame->geometry(), QRect(-3, -3, 286, 36));
}

void TestFieldBehaviour::returnMovesInOrder() {
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    auto *c = new QLineEdit(&w);
    // The order differs from that of creation, a, b, c, which is also the default Tab order, so a
    // pass shows that the list decides. Both the main Return and the keypad Enter move on, and
    // from the last field the focus goes back to the first.
    setReturnOrder({a, c, b});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Enter);
    QTRY_COMPARE(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), a);
}

void TestFieldBehaviour::filtersAndCase() {
    QLineEdit code, digits, amount;
    KeyRules::trimUpperOnRelease(&code);
    setDigitsOnly(&digits);
    setDigitsOnly(&amount, true);
    QTest::keyClicks(&code, QStringLiteral(" rssmra80 "));
    QCOMPARE(code.text(), QStringLiteral("RSSMRA80"));
    // Only A-Z are upper-cased.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("è"));
    // Sent by hand as a press and a release, with the letter as the event's text: the press
    // inserts it and the release sets off the rule, which leaves it in lower case.
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("è"));
    QApplication::sendEvent(&code, &accented);
    QApplication::sendEvent(&code, &released);
    QCOMPARE(code.text(), QStringLiteral("RSSMRA80è"));
    QTest::keyClicks(&digits, QStringLiteral("1a2,3-"));
    QCOMPARE(digits.text(), QStringLiteral("123"));
    // The second argument lets the comma through; the letter and the minus sign are still refused.
    QTest::keyClicks(&amount, QStringLiteral("1a2,3-"));
    QCOMPARE(amount.text(), QStringLiteral("12,3"));
}

void TestFieldBehaviour::accessibleNames() {
    QWidget w;
    auto *label = new QLabel(QStringLiteral("Cognome:"), &w);
    auto *edit = new QLineEdit(&w);
    label->setBuddy(edit);
    auto *status = new QLabel(&w);
    auto *picture = new QToolButton(&w);
    StatusHints hints(&w, status);
    hints.add(picture, QStringLiteral("Salva la scheda corrente."));
    auto *plain = new QLineEdit(&w);
    // Goes after the buddy and the hint are set, since those are the sources of the names: the
    // edit takes its label's text, the picture its hint. The plain edit has neither and remains in
    // the list of unnamed controls.
    applyAccessibleNames(&w);
    QCOMPARE(edit->accessibleName(), QStringLiteral("Cognome:"));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Salva la scheda corrente."));
    QCOMPARE(controlsWithoutAccessibleName(&w), QList<QWidget *>{plain});

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(picture, &enter);
    QCOMPARE(status->text(), QStringLiteral("Salva la scheda corrente."));
    QApplication::sendEvent(&w, &enter);
    QCOMPARE(status->text(), QString());
}

// The program's drop-down to assistive technology: named by the label whose buddy it is,
// its choice as its value, its list and its edit as its children, its list opened on request.
void TestFieldBehaviour::dropDownSpeaksItsCaptionThenItsChoice() {
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    // The ampersand marks the shortcut letter and is not part of the spoken name, which is
    // expected as "Ore:".
    auto *caption = new QLabel(QStringLiteral("&Ore:"), &w);
    auto *hours = new DropDown(&w);
    hours->setEditable(true);
    hours->addItems({QStringLiteral("00"), QStringLiteral("01")});
    caption->setBuddy(hours);
    layout->addWidget(caption);
    layout->addWidget(hours);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(hours);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::ComboBox);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Ore:"));
    QCOMPARE(spoken->text(QAccessible::Value), QStringLiteral("00"));
    // A name set on the control takes precedence over the label's text, and the interface obtained
    // earlier must report it at once.
    hours->setAccessibleName(QStringLiteral("Ora dell'appuntamento"));
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Ora dell'appuntamento"));
    QCOMPARE(spoken->childCount(), 2);
    QCOMPARE(spoken->child(0)->object(), hours->view());
    QCOMPARE(spoken->child(1)->object(), hours->lineEdit());
    QCOMPARE(spoken->indexOfChild(spoken->child(1)), 1);
    QVERIFY(spoken->state().collapsed);
    // Opens the list by the action offered to assistive technology, not by a click. state() is
    // asked again after the change, as it returns the state of that moment.
    spoken->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(hours->view()->isVisible());
    QVERIFY(spoken->state().expanded);
    hours->hidePopup();
    QTRY_VERIFY(!hours->view()->isVisible());

    // Asked to open once its page has been closed, it stays closed: an open list with
    // nothing shown would swallow the user's next click.
    w.hide();
    spoken->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    // Gives an opening put off to the event loop time to happen; checked at once, the list could
    // look closed either way.
    QTest::qWait(50);
    QVERIFY(!hours->view()->isVisible());
    QVERIFY(spoken->state().collapsed);
}

QTEST_MAIN(TestFieldBehaviour)
#include "tst_fieldbehaviour.moc"

// A named panel as a screen reader enters it: a caption tied to its field labels it without
// naming it (the field keeps the name that tells it apart) and is not read on its own, as a
// caption tied to nothing is; a scroll area of the toolkit's own is a stop that says nothing.
void TestFieldBehaviour::aPanelAsAReaderEntersIt() {
    // Comes before the widgets are made, so the interfaces queried below are created with it in
    // place.
    ScreenReader::install();
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *panel = new QFrame(&w);
    panel->setAccessibleName(QStringLiteral("Locatore"));
    auto *rows = new QVBoxLayout(panel);
    auto *title = new QLabel(QStringLiteral("Locatore"), panel);
    auto *nameCaption = new QLabel(QStringLiteral("Nome e cognome:"), panel);
    auto *name = new QLineEdit(panel);
    // Given a name of its own, the field keeps it although the caption labels it. The street field
    // below gets none and is named by its caption's text.
    nameByCaption(nameCaption, name, QStringLiteral("Nome e cognome Locatore"));
    auto *streetCaption = new QLabel(QStringLiteral("Via e numero civico:"), panel);
    auto *street = new QLineEdit(panel);
    nameByCaption(streetCaption, street);
    auto *note = new QLabel(QStringLiteral("<b>Campi</b> obbligatori"), panel);
    for (QWidget *x : std::initializer_list<QWidget *>{title, nameCaption, name, streetCaption, street, note})
        rows->addWidget(x);
    // A bare QScrollArea is expected among the silent tab stops; the one from fieldsScrollArea()
    // is not.
    auto *toolkits = new QScrollArea(&w);
    QScrollArea *ours = fieldsScrollArea(&w);
    for (QWidget *x : std::initializer_list<QWidget *>{panel, toolkits, ours})
        layout->addWidget(x);

    QAccessibleInterface *caption = QAccessible::queryAccessibleInterface(nameCaption);
    QCOMPARE(caption->role(), QAccessible::StaticText);
    QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("Nome e cognome:"));
    const auto labelled = caption->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), name);
    QCOMPARE(spokenName(name), QStringLiteral("Nome e cognome Locatore"));
    QCOMPARE(spokenName(street), QStringLiteral("Via e numero civico:"));
    QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name),
             QStringLiteral("Campi obbligatori"));
    // The note is tied to no field and is read alone. The title is tied to none either but is not
    // expected here: its text is also the panel's accessible name.
    QCOMPARE(captionsReadAlone(&w), QList<QLabel *>{note});
    // Once tied to a field, here one that already has a caption, the note leaves the list.
    ScreenReader::tieCaption(note, street);
    QCOMPARE(captionsReadAlone(&w), QList<QLabel *>{});
    QCOMPARE(silentTabStops(&w), QList<QWidget *>{toolkits});
}

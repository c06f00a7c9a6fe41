#include "support/textways.h"
#include "ui/card/form.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/keyrules.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

// Text put into a field by any way leaves what typing the same characters would leave:
// the field's filter, its case rule, its width, and the key handlers of its window.
class TestFieldRule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWayLeavesWhatTypingLeaves_data();
    void everyWayLeavesWhatTypingLeaves();
    void setAndReplaceTakeTheOldTextAway_data();
    void setAndReplaceTakeTheOldTextAway();
    void theProgramsOwnTextIsNoTyping();
    void aFieldThatTakesNoTypingTakesNothing();
    void aSecretTakesTextAndStaysSecret();
    void eachWayInIsOneStepOfUndo_data();
    void eachWayInIsOneStepOfUndo();
    void aLongTextCostsWhatTheBoxKeeps_data();
    void aLongTextCostsWhatTheBoxKeeps();
};

namespace {

// One field of each kind, as the windows build them: from a form's table, and the year
// windows' hand-made year.
struct Fields : QWidget {
    Fields()
        : form(this, {
                         {QStringLiteral("txtAvviso"),
                          QStringLiteral("Avvisa n. giorni:"),
                          5,
                          FormField::Edit,
                          {},
                          FormField::Digits},
                         {QStringLiteral("txtImporto01"),
                          QStringLiteral("Importo riga 1"),
                          10,
                          FormField::Edit,
                          {},
                          FormField::Amount},
                         {QStringLiteral("txtQuant01"),
                          QStringLiteral("Quantità riga 1"),
                          6,
                          FormField::Edit,
                          {},
                          FormField::Quantity},
                         {QStringLiteral("txtCodFisc"),
                          QStringLiteral("Codice fiscale:"),
                          16,
                          FormField::Edit,
                          {},
                          FormField::UpperOnRelease},
                         {QStringLiteral("txtProv"),
                          QStringLiteral("Prov.:"),
                          2,
                          FormField::DropDown,
                          {},
                          FormField::UpperOnRelease,
                          0,
                          0,
                          true,
                          {QStringLiteral("AG"), QStringLiteral("RM")}},
                         {QStringLiteral("txtEmail"),
                          QStringLiteral("E-mail:"),
                          50,
                          FormField::Edit,
                          {},
                          FormField::Email},
                         {QStringLiteral("txtVia"),
                          QStringLiteral("Via:"),
                          10,
                          FormField::Edit,
                          {},
                          FormField::Plain},
                     }) {
        auto *layout = new QVBoxLayout(this);
        for (const FormField &f : form.fields())
            layout->addWidget(form.makeControl(f.name, this));
        year = new QLineEdit(this);
        year->setObjectName(QStringLiteral("txtAnnoFatture"));
        year->setMaxLength(4);
        setDigitsOnly(year);
        layout->addWidget(year);
        form.applyRules([this](QLineEdit *) { ++amountKeys; });
    }
    QLineEdit *edit(const QString &name) {
        return name == year->objectName() ? year : Form::editOf(form.control(name));
    }
    Form form;
    QLineEdit *year = nullptr;
    int amountKeys = 0;
};

} // namespace

void TestFieldRule::initTestCase() {
    ScreenReader::install([](QAccessibleEvent *) {});
}

void TestFieldRule::everyWayLeavesWhatTypingLeaves_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left"); // what typing leaves
    const struct {
        const char *kind;
        const char *field;
        const char *text;
        const char *left;
    } kinds[] = {
        {"digits", "txtAvviso", "1a2 3,4-56", "12345"},
        {"amount with comma", "txtImporto01", "-12a,5b", "-12,5"},
        {"quantity", "txtQuant01", "ab3,5x-", "3,5"},
        {"year", "txtAnnoFatture", "ab2026 7", "2026"},
        {"code upper-cased", "txtCodFisc", " rss mra80a01", "RSSMRA80A01"},
        {"province drop-down", "txtProv", "rm x", "RM"},
        {"e-mail trimmed", "txtEmail", " mario rossi@posta.it ", "mariorossi@posta.it"},
        {"free text", "txtVia", "Via Roma 12345", "Via Roma 1"},
    };
    for (const auto &k : kinds) {
        for (const QString &way : TextWays::all()) {
            QTest::addRow("%s by %s", k.kind, qPrintable(way))
                << QString::fromLatin1(k.field) << way << QString::fromUtf8(k.text)
                << QString::fromUtf8(k.left);
        }
    }
}

void TestFieldRule::everyWayLeavesWhatTypingLeaves() {
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, left);
    Fields fields;
    fields.show();
    QLineEdit *edit = fields.edit(field);
    // Set and replace take away what the field held: the result is the same.
    if (way == u"assistive set text" || way == u"assistive replace text")
        edit->setText(QStringLiteral("7"));
    TextWays::put(edit, way, text);
    QCOMPARE(edit->text(), left);
    // The keys of an amount make the totals stale: so does its text put in any other way.
    const bool amount = field == u"txtImporto01" || field == u"txtQuant01";
    QCOMPARE(fields.amountKeys > 0, amount);
}

// Setting a field's text, or replacing a part of it, takes the old text away as the Delete
// key would, and types the new text in its place; a paste types over the selection, which
// only a character the field takes replaces.
void TestFieldRule::setAndReplaceTakeTheOldTextAway_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::newRow("year set to letters") << "txtAnnoFatture"
                                         << "2026"
                                         << "set"
                                         << "ab"
                                         << "";
    QTest::newRow("year set to a year and more") << "txtAnnoFatture"
                                                 << "2026"
                                                 << "set"
                                                 << "2027x1"
                                                 << "2027";
    QTest::newRow("letters pasted over the year") << "txtAnnoFatture"
                                                  << "2026"
                                                  << "paste over all"
                                                  << "ab"
                                                  << "2026";
    QTest::newRow("a year pasted over the year") << "txtAnnoFatture"
                                                 << "2026"
                                                 << "paste over all"
                                                 << "a2027"
                                                 << "2027";
    QTest::newRow("into a full year") << "txtAnnoFatture"
                                      << "2026"
                                      << "insert at 2"
                                      << "1"
                                      << "2026";
    QTest::newRow("code's middle replaced") << "txtCodFisc"
                                            << "RSSMRA"
                                            << "replace 3..6"
                                            << "bnc"
                                            << "RSSBNC";
    QTest::newRow("code inserted in the middle") << "txtCodFisc"
                                                 << "RSSMRA"
                                                 << "insert at 3"
                                                 << " x "
                                                 << "RSS X MRA";
    QTest::newRow("e-mail's end deleted") << "txtEmail"
                                          << "a b"
                                          << "replace 2..3"
                                          << ""
                                          << "a";
    QTest::newRow("amount's middle replaced") << "txtImporto01"
                                              << "1250"
                                              << "replace 1..3"
                                              << "a.3,"
                                              << "13,0";
}

void TestFieldRule::setAndReplaceTakeTheOldTextAway() {
    QFETCH(QString, field);
    QFETCH(QString, held);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, left);
    Fields fields;
    fields.show();
    QLineEdit *edit = fields.edit(field);
    edit->setText(held);
    QAccessibleEditableTextInterface *editable =
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    const QStringList words = way.split(u' ');
    if (way == u"set") {
        QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, text);
    } else if (way == u"paste over all") {
        edit->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (words.first() == u"insert") {
        editable->insertText(words.last().toInt(), text);
    } else {
        const QStringList range = words.last().split(QStringLiteral(".."));
        editable->replaceText(range.first().toInt(), range.last().toInt(), text);
    }
    QCOMPARE(edit->text(), left);
}

// Loading a record, an import, a default: what the program sets is kept as it is, so that
// every document it writes stays as it was.
void TestFieldRule::theProgramsOwnTextIsNoTyping() {
    Fields fields;
    fields.form.setText(QStringLiteral("txtAvviso"), QStringLiteral("1a2"));
    fields.form.setText(QStringLiteral("txtCodFisc"), QStringLiteral(" rss "));
    fields.form.setText(QStringLiteral("txtImporto01"), QStringLiteral("1.250,5"));
    QCOMPARE(fields.form.text(QStringLiteral("txtAvviso")), QStringLiteral("1a2"));
    QCOMPARE(fields.form.text(QStringLiteral("txtCodFisc")), QStringLiteral(" rss "));
    QCOMPARE(fields.form.text(QStringLiteral("txtImporto01")), QStringLiteral("1.250,5"));
    // Such a text is no trap: the keys still edit it.
    QLineEdit *notice = fields.edit(QStringLiteral("txtAvviso"));
    notice->setCursorPosition(3);
    QTest::keyClick(notice, Qt::Key_Backspace);
    QTest::keyClicks(notice, QStringLiteral("x4"));
    QCOMPARE(notice->text(), QStringLiteral("1a4"));
}

// Typing does nothing in a field that is read-only or disabled, and neither does any other way.
void TestFieldRule::aFieldThatTakesNoTypingTakesNothing() {
    for (const bool readOnly : {true, false}) {
        Fields fields;
        fields.show();
        QLineEdit *edit = fields.edit(QStringLiteral("txtVia"));
        edit->setText(QStringLiteral("Roma"));
        if (readOnly)
            edit->setReadOnly(true);
        else
            edit->setEnabled(false);
        for (const QString &way : TextWays::all()) {
            if (way == u"menu" && !readOnly)
                continue; // a disabled field shows no menu
            TextWays::put(edit, way, QStringLiteral("Milano"));
            QVERIFY2(edit->text() == u"Roma", qPrintable(way + QStringLiteral(": ") + edit->text()));
        }
    }
}

// The password fields take text from an assistive tool (a braille display's user types the
// password on it) and from a paste, and their text is never readable.
void TestFieldRule::aSecretTakesTextAndStaysSecret() {
    QLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    password.setMaxLength(20);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(&password);
    field->setText(QAccessible::Value, QStringLiteral("girasole"));
    QCOMPARE(password.text(), QStringLiteral("girasole"));
    field->editableTextInterface()->insertText(8, QStringLiteral("bianco"));
    QCOMPARE(password.text(), QStringLiteral("girasolebianco"));
    QVERIFY(field->state().passwordEdit);
    QVERIFY(!field->textInterface()->text(0, 14).contains(QStringLiteral("girasole")));
    QVERIFY(!field->text(QAccessible::Value).contains(QStringLiteral("girasole")));
}

// A paste, a drop or an assistive tool's text is one step of undo, as the toolkit's own
// paste is: undoing it brings back what the field held, its selection included, and neither
// the keys typed before it nor those typed after it go with it.
void TestFieldRule::eachWayInIsOneStepOfUndo_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // typed first, by keys
    QTest::addColumn<int>("selected");  // then that many characters before the cursor selected
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("put");        // what the field shows then
    QTest::addColumn<QString>("after");      // typed after it, by keys
    QTest::addColumn<QStringList>("undone"); // what each Ctrl+Z leaves
    const auto undone = [](std::initializer_list<const char *> texts) {
        QStringList list;
        for (const char *t : texts)
            list << QString::fromUtf8(t);
        return list;
    };
    QTest::newRow("digits pasted after a typed one") << "txtAvviso"
                                                     << "7" << 0 << "Ctrl+V"
                                                     << "12"
                                                     << "712"
                                                     << "" << undone({"7", ""});
    QTest::newRow("a code pasted over a selection") << "txtCodFisc"
                                                    << "AB" << 2 << "Ctrl+V"
                                                    << "1a2"
                                                    << "1A2"
                                                    << "" << undone({"AB"});
    QTest::newRow("typing after a paste") << "txtVia"
                                          << "Via" << 0 << "menu"
                                          << " Roma"
                                          << "Via Roma"
                                          << "1" << undone({"Via Roma", "Via"});
    QTest::newRow("an amount inserted by an assistive tool") << "txtImporto01"
                                                             << "1" << 0 << "assistive insert text"
                                                             << "2a,5"
                                                             << "12,5"
                                                             << "" << undone({"1", ""});
    QTest::newRow("an e-mail set by an assistive tool") << "txtEmail"
                                                        << "a@b.it" << 0 << "assistive set text"
                                                        << " c@d.it"
                                                        << "c@d.it"
                                                        << "" << undone({"a@b.it"});
    QTest::newRow("a drop into a province") << "txtProv"
                                            << "" << 0 << "drop"
                                            << "rm"
                                            << "RM"
                                            << "" << undone({""});
}

void TestFieldRule::eachWayInIsOneStepOfUndo() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, selected);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, put);
    QFETCH(QString, after);
    QFETCH(QStringList, undone);
    Fields fields;
    fields.show();
    QLineEdit *edit = fields.edit(field);
    QWidget *keys = FieldRule::keysOf(edit);
    TextWays::put(edit, QStringLiteral("keys"), typed);
    QCOMPARE(edit->text(), typed);
    for (int i = 0; i < selected; ++i)
        QTest::keyClick(keys, Qt::Key_Left, Qt::ShiftModifier);
    TextWays::put(edit, way, text);
    QCOMPARE(edit->text(), put);
    TextWays::put(edit, QStringLiteral("keys"), after);
    for (const QString &left : undone) {
        // An amount's keys take no Ctrl+Z: its menu's undo does the same.
        if (FieldRule::of(edit)->def().editingKeysOnly)
            edit->undo();
        else
            QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), left);
    }
    if (selected > 0)
        QCOMPARE(edit->selectedText(), typed.right(selected));
}

// A box that checks each key by more than a rule (a number box's range) or completes what is
// typed from its list is typed into key by key; a long text set into it by an assistive tool
// costs the keys that leave something in it, not one for every character it is sent: the
// calendar's year box took a million keys, and half a minute, for four digits.
void TestFieldRule::aLongTextCostsWhatTheBoxKeeps_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    const int sent = 100000;
    const auto longer = [sent](const QString &head, const QString &tail) {
        QString text = head;
        while (text.size() < sent)
            text += tail;
        return text;
    };
    QTest::newRow("year box, digits past its range")
        << "year box" << longer(QStringLiteral("20a27"), QStringLiteral("9")) << "2027";
    QTest::newRow("year box, letters and digits")
        << "year box" << longer(QStringLiteral("1"), QStringLiteral("x9y8")) << "1989";
    QTest::newRow("drop-down completing from its list")
        << "drop-down" << longer(QStringLiteral("r"), QStringLiteral("mq")) << "RM";
}

void TestFieldRule::aLongTextCostsWhatTheBoxKeeps() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QLineEdit *edit = nullptr;
    QWidget *target = nullptr; // what the assistive tool sets
    if (kind == u"year box") {
        // As the calendar's year: a number box of the calendar's years.
        auto *year = new QSpinBox(&window);
        year->setRange(1, 9999);
        year->setValue(2026);
        layout->addWidget(year);
        edit = year->findChild<QLineEdit *>();
        target = year;
    } else {
        // A province, completed from its list as it is typed and upper-cased.
        auto *province = new DropDown(&window);
        province->setEditable(true);
        province->addItems({QStringLiteral("AG"), QStringLiteral("RM")});
        province->setCurrentIndex(-1);
        layout->addWidget(province);
        edit = province->lineEdit();
        edit->setMaxLength(2);
        KeyRules::trimUpperOnRelease(edit);
        QVERIFY(edit->completer());
        target = edit;
    }
    window.show();
    int keys = 0;
    struct Count : QObject {
        int *keys;
        explicit Count(int *k) : keys(k) {}
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->text().isEmpty())
                ++*keys;
            return false;
        }
    } count(&keys);
    FieldRule::keysOf(edit)->installEventFilter(&count);
    // As the bridge hands over SetTextContents.
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(target);
    field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(), text);
    QCOMPARE(edit->text(), left);
    // The keys that leave a character, and a few refused ones: not 100,000.
    QVERIFY2(keys < 100, qPrintable(QStringLiteral("%1 keys pressed").arg(keys)));
}

QTEST_MAIN(TestFieldRule)
#include "tst_fieldrule.moc"

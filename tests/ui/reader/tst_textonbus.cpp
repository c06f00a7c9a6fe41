#include "support/busclient.h"
#include "support/waitlimit.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/keyrules.h"
#include "ui/reader/accessiblefactory.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/screenreader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <climits>
#include <functional>

// What an assistive tool's calls reach when they come through the platform's accessibility
// bridge, as a dictation or braille program sends them on the accessibility bus: the
// editable text's SetTextContents, InsertText, PasteText and DeleteText meet the field's
// rule as typing does; a read-only text takes none of them; offsets and lengths outside the
// text are clamped and reversed ranges are empty; nothing is copied from a secret. Run on a
// screen with that bus (accessibility_bus.py).
class TestTextOnBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theBridgesCallsMeetTheRule_data();
    void theBridgesCallsMeetTheRule();
    void theMiddleButtonPastesTheSelectionTyped();
    void aBreakOrTabComesInAsABlank_data();
    void aBreakOrTabComesInAsABlank();
    void anInsertionTakesOnlyTheCharactersSent_data();
    void anInsertionTakesOnlyTheCharactersSent();
    void aLengthPastTheTextIsCutBeforeTheBridgeMakesIt_data();
    void aLengthPastTheTextIsCutBeforeTheBridgeMakesIt();
    void everyKindOfTextAnswersSoundly_data();
    void everyKindOfTextAnswersSoundly();
    void aRangePastTheTextIsTheWholeText_data();
    void aRangePastTheTextIsTheWholeText();
    void boundedRangesAreAnsweredAtOnce();

private:
    // `method` of `interface` called on `text` by the tool: the reply's arguments, or the
    // error's message.
    QVariantList call(QWidget *text, const QString &method, const QVariantList &arguments,
                      const QString &interface = QStringLiteral("org.a11y.atspi.EditableText"));
    BusClient m_tool;
};

// A text that keeps the length of every text it is handed to insert, and takes none.
class InsertionRecorder : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QList<qsizetype> handed;
};

namespace {

// A field of `kind` in `window`, with the rule the windows give it.
QLineEdit *makeField(const QString &kind, QWidget *window) {
    auto *layout = new QVBoxLayout(window);
    if (kind == u"province") {
        auto *box = new DropDown(window);
        box->setEditable(true);
        box->addItems({QStringLiteral("AG"), QStringLiteral("RM")});
        box->setCurrentIndex(-1);
        layout->addWidget(box);
        QLineEdit *edit = box->lineEdit();
        edit->setMaxLength(2);
        KeyRules::trimUpperOnRelease(edit);
        return edit;
    }
    auto *edit = new QLineEdit(window);
    layout->addWidget(edit);
    if (kind == u"year" || kind == u"digits") {
        edit->setMaxLength(kind == u"year" ? 4 : 5);
        setDigitsOnly(edit);
    } else if (kind == u"amount") {
        FieldRule::set(edit, {FieldRule::Chars::Amount, FieldRule::Tidy::None, false, true});
    } else if (kind == u"code") {
        KeyRules::trimUpperOnRelease(edit);
    } else if (kind == u"e-mail") {
        KeyRules::trimOnReleaseAndLeave(edit);
    } else {
        FieldRule::set(edit, {}); // free text
    }
    return edit;
}

class InsertionRecorderAccessible : public QAccessibleWidget,
                                    public QAccessibleTextInterface,
                                    public QAccessibleEditableTextInterface {
public:
    explicit InsertionRecorderAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::EditableText) {}
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    void insertText(int, const QString &text) override {
        static_cast<InsertionRecorder *>(widget())->handed << text.size();
    }
    void deleteText(int, int) override {}
    void replaceText(int, int, const QString &) override {}
    QString text(int, int) const override { return QString(); }
    int characterCount() const override { return 0; }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override {
        *start = *end = offset;
        return QString();
    }
};

// A text of each kind the windows show, holding `held`, and how to read what it holds.
struct ShownText {
    QWidget *widget = nullptr; // the calls are made on it
    std::function<QString()> holds;
};

ShownText makeText(const QString &kind, const QString &held, QWidget *window) {
    auto *layout = new QVBoxLayout(window);
    if (kind == u"one-line" || kind == u"secret" || kind.endsWith(u" one-line")) {
        auto *edit = new QLineEdit(held, window);
        if (kind == u"secret")
            edit->setEchoMode(QLineEdit::Password);
        edit->setReadOnly(kind == u"read-only one-line");
        edit->setEnabled(kind != u"disabled one-line");
        FieldRule::set(edit, {});
        layout->addWidget(edit);
        return {edit, [edit] { return edit->text(); }};
    }
    if (kind == u"spin box") {
        auto *box = new QSpinBox(window);
        box->setRange(0, 99999);
        box->setValue(held.toInt());
        layout->addWidget(box);
        return {box, [box] { return box->text(); }};
    }
    if (kind == u"choice") {
        auto *box = new DropDown(window);
        box->addItems({QStringLiteral("Milano"), held});
        box->setCurrentIndex(1);
        layout->addWidget(box);
        return {box, [box] { return box->currentText(); }};
    }
    // The help window's text, read-only, or one a user may edit.
    auto *box = new QPlainTextEdit(held, window);
    box->setReadOnly(kind == u"help text");
    layout->addWidget(box);
    return {box, [box] { return box->toPlainText(); }};
}

} // namespace

void TestTextOnBus::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 60000);
    ScreenReader::install();
    QString why;
    QVERIFY2(m_tool.join(&why), qPrintable(why));
}

QVariantList TestTextOnBus::call(QWidget *text, const QString &method, const QVariantList &arguments,
                                 const QString &interface) {
    const QString path = BusClient::path(QAccessible::queryAccessibleInterface(text));
    const QDBusMessage reply = m_tool.call(path, interface, method, arguments);
    // A call answered before the bridge handles it (refused, or answered that it was not
    // done) is handled by the bridge all the same, before the next: what it did is looked at
    // once a call after it is answered.
    m_tool.call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {reply.errorMessage()};
    return reply.arguments();
}

void TestTextOnBus::theBridgesCallsMeetTheRule_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("left");
    QTest::newRow("year set to letters") << "year"
                                         << "2026"
                                         << "SetTextContents" << QVariantList{QStringLiteral("ab")} << "";
    QTest::newRow("year set to a year")
        << "year"
        << "2026"
        << "SetTextContents" << QVariantList{QStringLiteral("20a27")} << "2027";
    QTest::newRow("digits inserted") << "digits"
                                     << "9"
                                     << "InsertText" << QVariantList{0, QStringLiteral("1a2"), 3} << "129";
    QTest::newRow("amount inserted") << "amount"
                                     << ""
                                     << "InsertText" << QVariantList{0, QStringLiteral("12a,5b"), 6}
                                     << "12,5";
    QTest::newRow("code set in lower case")
        << "code"
        << ""
        << "SetTextContents" << QVariantList{QStringLiteral("rssmra")} << "RSSMRA";
    QTest::newRow("province pasted") << "province"
                                     << ""
                                     << "PasteText" << QVariantList{0} << "RM";
    QTest::newRow("e-mail's end deleted") << "e-mail"
                                          << "a b"
                                          << "DeleteText" << QVariantList{2, 3} << "a";
}

void TestTextOnBus::theBridgesCallsMeetTheRule() {
    QFETCH(QString, kind);
    QFETCH(QString, held);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, left);
    QWidget window;
    QLineEdit *edit = makeField(kind, &window);
    if (kind == u"province")
        QGuiApplication::clipboard()->setText(QStringLiteral("r m"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
    edit->setText(held);
    const QVariantList answer = call(edit, method, arguments);
    QVERIFY2(answer.size() == 1 && answer.first().typeId() == QMetaType::Bool,
             qPrintable(answer.value(0).toString()));
    QCOMPARE(edit->text(), left);
}

// The X selection, pasted by the middle button where the screen has one (the offscreen
// platform of the other tests has none).
void TestTextOnBus::theMiddleButtonPastesTheSelectionTyped() {
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no selection on this screen");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *notice = new QLineEdit(&window);
    notice->setMaxLength(5);
    setDigitsOnly(notice);
    layout->addWidget(notice);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2 3"), QClipboard::Selection);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(QClipboard::Selection),
                              QStringLiteral("1a2 3"), kWaitLimit);
    QTest::mouseClick(notice, Qt::MiddleButton, {}, QPoint(4, notice->height() / 2));
    QCOMPARE(notice->text(), QStringLiteral("123"));
}

// A line break or a tab pasted or given by a tool is a blank, which then meets the field's
// rule as a typed blank does: it stays in a free text, goes from digits and amounts, and
// from the end of a code or an e-mail, which are trimmed at every key. Other control
// characters go everywhere.
void TestTextOnBus::aBreakOrTabComesInAsABlank_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    const struct {
        const char *kind;
        const char *first;
        const char *second;
        const char *oneBlank;    // what one break leaves
        const char *threeBlanks; // what three in a row leave
        const char *none;        // what other control characters leave
    } kinds[] = {
        {"free text", "2 chiavi", "portone", "2 chiavi portone", "2 chiavi   portone", "2 chiaviportone"},
        {"e-mail", "a@b.it", "c", "a@b.itc", "a@b.itc", "a@b.itc"},
        {"code", "rss", "mra", "RSSMRA", "RSSMRA", "RSSMRA"},
        {"digits", "12", "34", "1234", "1234", "1234"},
        {"amount", "12", ",5", "12,5", "12,5", "12,5"},
        {"province", "r", "m", "RM", "RM", "RM"},
    };
    const struct {
        const char *name;
        const char *chars;
        int blanks;
    } breaks[] = {
        {"tab", "\t", 1},
        {"LF", "\n", 1},
        {"CR LF", "\r\n", 1},
        {"CR", "\r", 1},
        {"several in a row", "\r\n\t\n", 3},
        {"other controls", "\x01\x0b\x0c\x1b\x7f", 0},
    };
    for (const auto &k : kinds) {
        for (const auto &b : breaks) {
            for (const char *way : {"Ctrl+V", "SetTextContents", "InsertText"}) {
                const char *left = b.blanks == 0 ? k.none : b.blanks == 1 ? k.oneBlank : k.threeBlanks;
                QTest::addRow("%s, %s, %s", k.kind, b.name, way)
                    << QString::fromLatin1(k.kind) << QString::fromLatin1(way)
                    << QString::fromLatin1(k.first) + QString::fromLatin1(b.chars) +
                           QString::fromLatin1(k.second)
                    << QString::fromLatin1(left);
            }
        }
    }
}

void TestTextOnBus::aBreakOrTabComesInAsABlank() {
    QFETCH(QString, kind);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QWidget window;
    QLineEdit *edit = makeField(kind, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
    if (way == u"Ctrl+V") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(FieldRule::keysOf(edit), Qt::Key_V, Qt::ControlModifier);
    } else {
        const QVariantList arguments =
            way == u"SetTextContents" ? QVariantList{text} : QVariantList{0, text, int(text.size())};
        const QVariantList answer = call(edit, way, arguments);
        QVERIFY2(answer.size() == 1 && answer.first().typeId() == QMetaType::Bool,
                 qPrintable(answer.value(0).toString()));
    }
    QCOMPARE(edit->text(), left);
}

// An insertion sent with a length larger than its text puts in the text's characters and
// nothing else: the bridge stretches the text to the length, and what lay in the memory
// past its end reached the field. A length smaller than the text cuts it, as the tool asks.
void TestTextOnBus::anInsertionTakesOnlyTheCharactersSent_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("left");
    QTest::newRow("free text, far longer") << "free text"
                                           << "" << 0 << "Rossi" << 4000 << "Rossi";
    QTest::newRow("free text, one longer") << "free text"
                                           << "Via 5" << 4 << "Roma " << 6 << "Via Roma 5";
    QTest::newRow("code, longer") << "code"
                                  << "" << 0 << "rss" << 300 << "RSS";
    QTest::newRow("digits, longer") << "digits"
                                    << "" << 0 << "12" << 300 << "12";
    QTest::newRow("free text, shorter") << "free text"
                                        << "" << 0 << "Rossi" << 3 << "Ros";
}

void TestTextOnBus::anInsertionTakesOnlyTheCharactersSent() {
    QFETCH(QString, kind);
    QFETCH(QString, held);
    QFETCH(int, at);
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, left);
    QWidget window;
    QLineEdit *edit = makeField(kind, &window);
    edit->setMaxLength(32767);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
    edit->setText(held);
    // What lies past the text is whatever memory the bridge is given: memory just freed,
    // full of letters here, so that any of it that reached the field would show.
    for (int i = 0; i < 64; ++i)
        QString(length + i % 8, QChar(u'x')).squeeze();
    const QVariantList answer = call(edit, QStringLiteral("InsertText"), {at, text, length});
    QVERIFY2(answer.size() == 1 && answer.first().typeId() == QMetaType::Bool,
             qPrintable(answer.value(0).toString()));
    QCOMPARE(edit->text(), left);
}

// What the bridge makes of an insertion's length, it makes before anything else: it stretched
// the text to it, and 2147483647 had the program allocate gigabytes and stop answering. The
// text handed to the field is the text sent, however long the length; the lengths here are
// big enough to show it and small enough not to stop the tests if it comes back.
void TestTextOnBus::aLengthPastTheTextIsCutBeforeTheBridgeMakesIt_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<qsizetype>("handed");
    QTest::newRow("the text's own") << 5 << qsizetype(5);
    QTest::newRow("one past") << 6 << qsizetype(5);
    QTest::newRow("sixteen million") << (1 << 24) << qsizetype(5);
    QTest::newRow("shorter") << 2 << qsizetype(2);
    QTest::newRow("negative") << -3 << qsizetype(0);
}

void TestTextOnBus::aLengthPastTheTextIsCutBeforeTheBridgeMakesIt() {
    QFETCH(int, length);
    QFETCH(qsizetype, handed);
    installAccessibleInterface<InsertionRecorder, InsertionRecorderAccessible>();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *recorder = new InsertionRecorder(&window);
    layout->addWidget(recorder);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
    const QVariantList answer =
        call(recorder, QStringLiteral("InsertText"), {0, QStringLiteral("Rossi"), length});
    QVERIFY2(answer.size() == 1 && answer.first().typeId() == QMetaType::Bool,
             qPrintable(answer.value(0).toString()));
    QCOMPARE(recorder->handed, QList<qsizetype>{handed});
}

// Every call of the text and editable-text interfaces on every kind of text the windows show:
// a one-line field (also read-only, or disabled), a password, a number box, a drop-down's
// choice, the help window's read-only text and a text of several lines a user may edit.
// Offsets past either end are clamped to the text, a reversed range is empty, a read-only
// text takes no edit and answers that it took none (a cut still copies), and nothing is copied
// from a password (the cut still takes its range away, as Ctrl+X does there).
void TestTextOnBus::everyKindOfTextAnswersSoundly_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("holds");  // what the text holds after the call
    QTest::addColumn<QString>("copied"); // what the clipboard holds; null: nothing of the text
    QTest::addColumn<QString>("read");   // GetText's answer
    const QString via = QStringLiteral("Via Roma 10");
    const QString help = QStringLiteral("Casalvo 2.0\nGuida");
    const QString none;
    const auto row = [](const char *name, const QString &kind, const QString &held, const char *method,
                        const QVariantList &arguments, const QString &holds,
                        const QString &copied = QString(), const QString &read = QString()) {
        QTest::newRow(name) << kind << held << QString::fromLatin1(method) << arguments << holds << copied
                            << read;
    };
    const QString line = QStringLiteral("one-line");
    row("one-line, copy reversed", line, via, "CopyText", {4, 2}, via);
    row("one-line, cut reversed", line, via, "CutText", {4, 2}, via);
    row("one-line, cut past both ends", line, via, "CutText", {-1, INT_MAX}, QString(""), via);
    row("one-line, copy from past the end", line, via, "CopyText", {INT_MAX, -1}, via);
    row("one-line, delete from before the start", line, via, "DeleteText", {-5, 4},
        QStringLiteral("Roma 10"));
    row("one-line, delete past the end", line, via, "DeleteText", {8, INT_MAX}, QStringLiteral("Via Roma"));
    row("one-line, delete reversed", line, via, "DeleteText", {INT_MAX, INT_MIN}, via);
    row("one-line, insert past the end", line, via, "InsertText", {INT_MAX, QStringLiteral("!"), 1},
        QStringLiteral("Via Roma 10!"));
    row("one-line, insert before the start", line, via, "InsertText", {INT_MIN, QStringLiteral("N."), 2},
        QStringLiteral("N.Via Roma 10"));
    row("one-line, read past both ends", line, via, "GetText", {INT_MIN, INT_MAX}, via, none, via);
    row("one-line, read reversed", line, via, "GetText", {4, 2}, via, none, QString(""));
    const QString secret = QStringLiteral("secret");
    const QString word = QStringLiteral("segreto1");
    row("secret, copy", secret, word, "CopyText", {0, 8}, word);
    row("secret, copy past both ends", secret, word, "CopyText", {-1, INT_MAX}, word);
    row("secret, cut", secret, word, "CutText", {0, 4}, QStringLiteral("eto1"));
    row("secret, cut reversed", secret, word, "CutText", {4, 0}, word);
    row("secret, paste", secret, word, "PasteText", {8}, QStringLiteral("segreto1untouched"));
    const QString spin = QStringLiteral("spin box");
    const QString year = QStringLiteral("2026");
    row("spin box, copy reversed", spin, year, "CopyText", {4, 2}, year);
    row("spin box, cut past both ends", spin, year, "CutText", {-1, INT_MAX}, QString(""), year);
    row("spin box, delete reversed", spin, year, "DeleteText", {3, 1}, year);
    row("spin box, insert past the end", spin, year, "InsertText", {INT_MAX, QStringLiteral("5"), 1},
        QStringLiteral("20265"));
    row("spin box, read past both ends", spin, year, "GetText", {-1, INT_MAX}, year, none, year);
    const QString choice = QStringLiteral("choice");
    const QString roma = QStringLiteral("Roma");
    row("choice, read past both ends", choice, roma, "GetText", {INT_MIN, INT_MAX}, roma, none, roma);
    row("choice, cut copies and takes nothing", choice, roma, "CutText", {0, 4}, roma, roma);
    row("choice, read reversed", choice, roma, "GetText", {3, 1}, roma, none, QString(""));
    const QString reader = QStringLiteral("help text");
    row("help text, insert", reader, help, "InsertText", {0, QStringLiteral("ABC"), 3}, help);
    row("help text, insert past its length", reader, help, "InsertText", {0, QStringLiteral("ABC"), 40},
        help);
    row("help text, delete", reader, help, "DeleteText", {0, 5}, help);
    row("help text, set", reader, help, "SetTextContents", {QStringLiteral("X")}, help);
    row("help text, paste", reader, help, "PasteText", {0}, help);
    row("help text, cut copies and takes nothing", reader, help, "CutText", {0, 7}, help,
        QStringLiteral("Casalvo"));
    row("help text, copy reversed", reader, help, "CopyText", {4, 2}, help);
    row("help text, copy past both ends", reader, help, "CopyText", {-1, INT_MAX}, help, help);
    row("help text, read past the end", reader, help, "GetText", {8, INT_MAX}, help, none,
        QStringLiteral("2.0\nGuida"));
    row("help text, read reversed", reader, help, "GetText", {4, 2}, help, none, QString(""));
    const QString box = QStringLiteral("text box");
    row("text box, insert past the end", box, help, "InsertText", {INT_MAX, QStringLiteral("!"), 1},
        help + u'!');
    row("text box, delete from before the start", box, help, "DeleteText", {-5, 8},
        QStringLiteral("2.0\nGuida"));
    row("text box, cut reversed", box, help, "CutText", {4, 2}, help);
    row("text box, set", box, help, "SetTextContents", {QStringLiteral("Uno\nDue")},
        QStringLiteral("Uno\nDue"));
    row("text box, paste", box, help, "PasteText", {INT_MAX}, help + QStringLiteral("untouched"));
    for (const char *fixed : {"read-only one-line", "disabled one-line"}) {
        const QString kind = QString::fromLatin1(fixed);
        const auto fixedRow = [&](const char *what, const char *method, const QVariantList &arguments,
                                  const QString &copied = QString()) {
            row(qPrintable(kind + QStringLiteral(", ") + QLatin1String(what)), kind, via, method, arguments,
                via, copied);
        };
        fixedRow("insert", "InsertText", {0, QStringLiteral("N."), 2});
        fixedRow("delete", "DeleteText", {0, 4});
        fixedRow("set", "SetTextContents", {QStringLiteral("Via Po")});
        fixedRow("paste", "PasteText", {0});
        fixedRow("cut copies and takes nothing", "CutText", {0, 3}, QStringLiteral("Via"));
    }
    row("choice, insert", choice, roma, "InsertText", {0, QStringLiteral("N."), 2}, roma);
    row("choice, delete", choice, roma, "DeleteText", {0, 4}, roma);
    row("choice, set", choice, roma, "SetTextContents", {QStringLiteral("Milano")}, roma);
    row("choice, paste", choice, roma, "PasteText", {0}, roma);
}

void TestTextOnBus::everyKindOfTextAnswersSoundly() {
    QFETCH(QString, kind);
    QFETCH(QString, held);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, holds);
    QFETCH(QString, copied);
    QFETCH(QString, read);
    QWidget window;
    const ShownText text = makeText(kind, held, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("untouched"));
    const bool reading = method == u"GetText";
    const QVariantList answer =
        call(text.widget, method, arguments,
             reading ? QStringLiteral("org.a11y.atspi.Text") : QStringLiteral("org.a11y.atspi.EditableText"));
    if (reading) {
        QCOMPARE(answer, QVariantList{read});
    } else {
        // Done, unless it is an edit of a text no edit changes.
        const bool fixed = kind == u"help text" || kind == u"choice" || kind.endsWith(u" one-line");
        QCOMPARE(answer, QVariantList{!(fixed && method != u"CopyText")});
    }
    QCOMPARE(text.holds(), holds);
    if (copied.isNull())
        QVERIFY2(clipboard->text().isEmpty() || clipboard->text() == u"untouched",
                 qPrintable(clipboard->text()));
    else
        QCOMPARE(clipboard->text(), copied);
}

// A range or an offset far past the text (the "rest of the text" a magnifier asks the extent of,
// with the largest end there is) is answered as the text's own: the extent of a range reaching
// past either end is that of the whole text, of a range wholly outside it none, and an
// offset past the end names no character.
void TestTextOnBus::aRangePastTheTextIsTheWholeText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QVariantList>("sameAs"); // the same call's arguments within the text
    QTest::addColumn<QVariantList>("answer"); // else its answer
    const QVariantList none = {-1, -1, 0, 0};
    const struct {
        const char *kind;
        QString held;
    } kinds[] = {{"one-line", QStringLiteral("Via Roma 10")},
                 {"spin box", QStringLiteral("2026")},
                 {"choice", QStringLiteral("Roma")},
                 {"help text", QStringLiteral("Casalvo 2.0\nGuida alla scheda.\nTasti.")},
                 {"text box", QStringLiteral("Uno\nDue")}};
    for (const auto &k : kinds) {
        const int length = int(k.held.size());
        const auto row = [&k](const char *what, const char *method, const QVariantList &arguments,
                              const QVariantList &sameAs, const QVariantList &answer = {}) {
            QTest::addRow("%s, %s", k.kind, what)
                << QString::fromLatin1(k.kind) << k.held << QString::fromLatin1(method) << arguments << sameAs
                << answer;
        };
        row("extent to 10^9", "GetRangeExtents", {0, 1000000000, 0u}, {0, length, 0u});
        row("extent to -1", "GetRangeExtents", {0, -1, 0u}, {0, length, 0u});
        row("widest extent", "GetRangeExtents", {INT_MIN, INT_MAX, 0u}, {0, length, 0u});
        row("extent from the middle on", "GetRangeExtents", {2, INT_MAX, 0u}, {2, length, 0u});
        row("extent reversed", "GetRangeExtents", {INT_MAX, INT_MIN, 0u}, {}, none);
        row("extent past the end", "GetRangeExtents", {length + 1, 1000000000, 0u}, {}, none);
        row("extent before the start", "GetRangeExtents", {INT_MIN, -2, 0u}, {}, none);
        row("text, widest", "GetText", {INT_MIN, INT_MAX}, {0, length});
        row("word past the end", "GetTextAtOffset", {1000000000, 1u}, {}, {QString(), -1, -1});
        row("word before the start", "GetTextBeforeOffset", {INT_MIN, 1u}, {}, {QString(), -1, -1});
        row("line at -1", "GetTextAtOffset", {-1, 5u}, {length, 5u});
        row("character past the end", "GetCharacterAtOffset", {INT_MAX}, {}, {0});
        row("character's extent past the end", "GetCharacterExtents", {1000000000, 0u}, {}, {0, 0, 0, 0});
    }
}

void TestTextOnBus::aRangePastTheTextIsTheWholeText() {
    QFETCH(QString, kind);
    QFETCH(QString, held);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QVariantList, sameAs);
    QFETCH(QVariantList, answer);
    QWidget window;
    const ShownText text = makeText(kind, held, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString interface = QStringLiteral("org.a11y.atspi.Text");
    if (!sameAs.isEmpty())
        answer = call(text.widget, method, sameAs, interface);
    QCOMPARE(call(text.widget, method, arguments, interface), answer);
    QCOMPARE(text.holds(), held);
}

// A reader asking a field for the ranges of its text within a rectangle gets an answer at
// once (the program has none to give): it waited for one until its own timeout.
void TestTextOnBus::boundedRangesAreAnsweredAtOnce() {
    QWidget window;
    QLineEdit *edit = makeField(QStringLiteral("free text"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitLimit));
    edit->setText(QStringLiteral("Via Roma 10"));
    const QVariantList answer = call(edit, QStringLiteral("GetBoundedRanges"), {0, 0, 500, 500, 0u, 0u, 0u},
                                     QStringLiteral("org.a11y.atspi.Text"));
    QVERIFY(answer != QVariantList{QStringLiteral("no answer")});
    // A call after it is answered as ever.
    QCOMPARE(call(edit, QStringLiteral("SetTextContents"), {QStringLiteral("Via Po")}), QVariantList{true});
    QCOMPARE(edit->text(), QStringLiteral("Via Po"));
}

QTEST_MAIN(TestTextOnBus)
#include "tst_textonbus.moc"

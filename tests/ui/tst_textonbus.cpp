/*
 * Drives line edits from a second D-Bus connection and checks that text arriving that way is
 * filtered as typed text is. Setup opens that connection under a fixed name and finds the unique
 * bus name of the test process, which the calls then use as their destination. A table of rows
 * names the kind of field, the text it holds, the method to call and the text that must be left.
 * The process is both caller and callee, so waiting for an answer has to keep its event loop
 * running. The last test goes through the mouse and the X selection instead of the bus.
 */
#include "ui/dropdown.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/keyrules.h"
#include "ui/screenreader.h"

#include <QAccessible>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// What an assistive tool's calls reach when they come through the platform's accessibility
// bridge, as a dictation or braille program sends them on the accessibility bus: the
// editable text's SetTextContents, InsertText, PasteText and DeleteText meet the field's
// rule as typing does. Run on a screen with that bus (accessibility_bus.py).
class TestTextOnBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theBridgesCallsMeetTheRule_data();
    void theBridgesCallsMeetTheRule();
    void theMiddleButtonPastesTheSelectionTyped();

private:
    // A second connection to the bus, as another program's: the program answers it from
    // its own event loop, which the test keeps turning while it waits.
    QVariantList call(QLineEdit *edit, const QString &method, const QVariantList &arguments);
    QString m_program; // the program's name on the bus
};

namespace {

// Key under which Qt keeps the second connection; connecting, looking up and disconnecting must
// all use the same one.
const QString kClient = QStringLiteral("assistive-tool");

// Looks up the connection already opened under this name and opens none itself, so it is usable
// only after initTestCase has connected.
QDBusConnection client() {
    return QDBusConnection(kClient);
}

} // namespace

void TestTextOnBus::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 10000);
    ScreenReader::install();
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    // A blocking call is fine here, as another process answers it; the address it returns is that
    // of a separate accessibility bus.
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    QVERIFY2(address.isValid(), qPrintable(address.error().message()));
    QVERIFY(QDBusConnection::connectToBus(address.value(), kClient).isConnected());
    // The program's own connection to the bus: the one of this process that is not the
    // tool's (the registry may list other programs of the same screen's session).
    const auto programName = [this] {
        QDBusMessage list = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
        const QDBusReply<QStringList> names = client().call(list);
        for (const QString &name : names.value()) {
            // Unique names begin with a colon. The tool's own connection must be passed over,
            // because it has the same process id and would match below.
            if (!name.startsWith(u':') || name == client().baseService())
                continue;
            QDBusMessage pid = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
            pid.setArguments({name});
            const QDBusReply<uint> owner = client().call(pid);
            // A program may leave the bus between the listing and this question, so an error reply
            // just means the name is skipped.
            if (owner.isValid() && qint64(owner.value()) == QCoreApplication::applicationPid())
                m_program = name;
        }
        return !m_program.isEmpty();
    };
    // Asked again until the name turns up, since the program's connection to the bus may come
    // later than the tool's.
    QTRY_VERIFY_WITH_TIMEOUT(programName(), 10000);
}

void TestTextOnBus::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(kClient);
}

// Returns the reply's arguments, or a single string telling what went wrong, which the caller
// tells apart by its type.
QVariantList TestTextOnBus::call(QLineEdit *edit, const QString &method, const QVariantList &arguments) {
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1")
                             .arg(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(edit)));
    QDBusMessage message = QDBusMessage::createMethodCall(
        m_program, path, QStringLiteral("org.a11y.atspi.EditableText"), method);
    message.setArguments(arguments);
    // A blocking call would stop the event loop that has to answer it, and would end in a timeout.
    QDBusPendingCall pending = client().asyncCall(message);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000))
        return {QStringLiteral("no answer")};
    const QDBusMessage reply = pending.reply();
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {reply.errorMessage()};
    return reply.arguments();
}

void TestTextOnBus::theBridgesCallsMeetTheRule_data() {
    // Picks the field the test builds; a kind it does not test for by name gets the e-mail field's
    // trimming.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("left");
    QTest::newRow("year set to letters") << "year"
                                         << "2026"
                                         << "SetTextContents" << QVariantList{QStringLiteral("ab")} << "";
    // The letter must go before the limit of 4 counts: cutting "20a27" first would leave "20a2",
    // and so "202".
    QTest::newRow("year set to a year")
        << "year"
        << "2026"
        << "SetTextContents" << QVariantList{QStringLiteral("20a27")} << "2027";
    // Position, text and length: "1a2" goes in before the 9, loses its letter and gives "129".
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
    // The row carries only the position; the text "r m" comes from the clipboard, which the test
    // fills.
    QTest::newRow("province pasted") << "province"
                                     << ""
                                     << "PasteText" << QVariantList{0} << "RM";
    // Removes the characters from 2 up to 3, the "b"; the space then left at the end is trimmed
    // too.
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
    auto *layout = new QVBoxLayout(&window);
    QLineEdit *edit = nullptr;
    if (kind == u"province") {
        auto *box = new DropDown(&window);
        // A combo box has a line edit only while it is editable, so this must come before
        // lineEdit().
        box->setEditable(true);
        box->addItems({QStringLiteral("AG"), QStringLiteral("RM")});
        box->setCurrentIndex(-1);
        layout->addWidget(box);
        edit = box->lineEdit();
        edit->setMaxLength(2);
        KeyRules::trimUpperOnRelease(edit);
        // Three characters for a field of two: "RM" fits only if the space is dropped before the
        // length is cut.
        QGuiApplication::clipboard()->setText(QStringLiteral("r m"));
    } else {
        edit = new QLineEdit(&window);
        layout->addWidget(edit);
        if (kind == u"year" || kind == u"digits") {
            edit->setMaxLength(kind == u"year" ? 4 : 5);
            setDigitsOnly(edit);
        } else if (kind == u"amount") {
            FieldRule::set(edit, {FieldRule::Chars::Amount, FieldRule::Tidy::None, false, true});
        } else if (kind == u"code") {
            KeyRules::trimUpperOnRelease(edit);
        } else {
            KeyRules::trimOnReleaseAndLeave(edit);
        }
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setText(held);
    const QVariantList answer = call(edit, method, arguments);
    // A timeout or an error arrives as a string, so it fails here and is printed as the message;
    // value(0) also copes with an empty answer.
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
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2 3"), QClipboard::Selection);
    // Waits until the selection reads back as set, so that the click cannot paste an older one.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("1a2 3"));
    // The point lies just inside the left edge at half height, so the click lands on the field.
    QTest::mouseClick(notice, Qt::MiddleButton, {}, QPoint(4, notice->height() / 2));
    QCOMPARE(notice->text(), QStringLiteral("123"));
}

QTEST_MAIN(TestTextOnBus)
#include "tst_textonbus.moc"

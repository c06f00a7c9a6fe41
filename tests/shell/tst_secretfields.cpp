#include "shell/cambiapasswordwindow.h"
#include "shell/passwordwindow.h"
#include "support/recorders.h"
#include "ui/reader/screenreader.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <functional>

// What any client of the accessibility bus learns of a password typed into each secret
// field of the program: that characters were typed, removed or replaced, and how many,
// never which. A client here hears every event of the program, and reads each secret
// field every way a screen reader can, as the events arrive.
class TestSecretFields : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void noClientLearnsThePassword_data();
    void noClientLearnsThePassword();

private:
    // Turns the event loop, reading what the listener writes, until `done` holds or `limit`
    // milliseconds have passed; whether it holds.
    bool turnUntil(const std::function<bool()> &done, int limit);
    // Waits until the listener has heard a change of the marker field to `text` and nothing
    // new for a while: every event told before it has been heard too.
    bool heardMarker(const QString &text);
    // The lines the listener has written so far, read on from where the last read stopped.
    const QList<QJsonObject> &heard();

    QProcess m_listener;
    QString m_log;
    QFile m_logFile;
    QByteArray m_partial;       // a line the listener is still writing
    QList<QJsonObject> m_lines; // every line read so far
    qsizetype m_seen = 0;       // lines heard before the case began
    QLineEdit *m_marker = nullptr;
    std::unique_ptr<TestContext> m_t;
    TfrmPassword *m_login = nullptr;
    TfrmCambiaPassword *m_change = nullptr;
};

namespace {

// What is waited for comes within a second or so; the limit is for a machine so busy that it
// comes many seconds late.
constexpr int kHearingLimit = 60000;
// After the marker, the listener is given this long without a new line before all is taken
// as heard: events of different objects may reach it out of their order.
constexpr int kQuietTime = 1500;
constexpr int kSayAgain = 5000; // a marker not heard meanwhile is changed again

// Counts the presses and releases that reach a field.
class KeysIn : public QObject {
public:
    explicit KeysIn(QWidget *field) : m_field(field) { field->installEventFilter(this); }
    ~KeysIn() override {
        if (m_field)
            m_field->removeEventFilter(this);
    }

    int sent = 0; // the presses and releases sent to the field
    int in = 0;   // those that reached it

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++in;
        return false;
    }

private:
    QPointer<QWidget> m_field;
};

} // namespace

void TestSecretFields::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)",
                              kHearingLimit);
    ScreenReader::install();
    m_log = QDir::temp().filePath(
        QStringLiteral("casalvo-secret-%1.jsonl").arg(QCoreApplication::applicationPid()));
    m_listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_listener.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BUS_LISTENER), m_log});
    QVERIFY(m_listener.waitForStarted(kHearingLimit));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += m_listener.readAllStandardOutput()).contains("listening") ||
                                 m_listener.state() != QProcess::Running,
                             kHearingLimit);
    QVERIFY2(m_listener.state() == QProcess::Running, "the bus listener did not start");

    m_t = std::make_unique<TestContext>();
    m_login = new TfrmPassword(m_t->context);
    m_change = new TfrmCambiaPassword(m_t->context);
    m_t->windows.add(QStringLiteral("frmPassword"), m_login);
    m_t->windows.add(QStringLiteral("frmCambiaPassword"), m_change);
    m_marker = new QLineEdit;
    m_marker->setAccessibleName(QStringLiteral("Segnale"));
    m_marker->show();
    // The program learns of the listener through the bus; until then it tells it nothing.
    QVERIFY2(heardMarker(QStringLiteral("pronto")), "the listener hears nothing of the program");
}

void TestSecretFields::cleanupTestCase() {
    m_listener.terminate();
    m_listener.waitForFinished(5000);
    m_logFile.close();
    if (qEnvironmentVariableIsEmpty("KEEPLOG"))
        QFile::remove(m_log);
    delete m_marker;
    m_t.reset();
}

const QList<QJsonObject> &TestSecretFields::heard() {
    if (!m_logFile.isOpen()) {
        m_logFile.setFileName(m_log);
        if (!m_logFile.open(QIODevice::ReadOnly))
            return m_lines;
    }
    m_partial += m_logFile.readAll();
    const qsizetype end = m_partial.lastIndexOf('\n');
    if (end < 0)
        return m_lines;
    for (const QByteArray &line : m_partial.left(end).split('\n')) {
        if (!line.isEmpty())
            m_lines << QJsonDocument::fromJson(line).object();
    }
    m_partial.remove(0, end + 1);
    return m_lines;
}

bool TestSecretFields::turnUntil(const std::function<bool()> &done, int limit) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > limit)
            return false;
        // A plain event loop, not a test wait, which sleeps between its turns: the listener
        // asks the program over the bus for every event it reads.
        QEventLoop turn;
        QTimer::singleShot(100, &turn, &QEventLoop::quit);
        turn.exec();
        heard();
    }
    return true;
}

bool TestSecretFields::heardMarker(const QString &text) {
    qsizetype looked = heard().size(); // lines looked at for the marker
    m_marker->setText(text);
    // Said again now and then until heard: the program tells the listener nothing until it
    // has learnt of it through the bus, which a busy machine may tell it late.
    int said = 1;
    QElapsedTimer sinceSaid;
    sinceSaid.start();
    bool marked = false;
    qsizetype lines = -1;
    QElapsedTimer quiet;
    return turnUntil(
        [&] {
            const QList<QJsonObject> &all = heard();
            for (; looked < all.size(); ++looked) {
                const QJsonObject &line = all[looked];
                const QString data = line.value(QLatin1String("data")).toString();
                marked =
                    marked || (line.value(QLatin1String("name")).toString() == QLatin1String("Segnale") &&
                               line.value(QLatin1String("type"))
                                   .toString()
                                   .startsWith(QLatin1String("object:text-changed:insert")) &&
                               (data == text || data.startsWith(text + u' ')));
            }
            if (!marked && sinceSaid.elapsed() > kSayAgain) {
                m_marker->setText(QStringLiteral("%1 %2").arg(text).arg(++said));
                sinceSaid.start();
            }
            if (all.size() != lines) {
                lines = all.size();
                quiet.start();
                return false;
            }
            return marked && quiet.elapsed() > kQuietTime;
        },
        kHearingLimit);
}

void TestSecretFields::noClientLearnsThePassword_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("login") << QStringLiteral("txtPassword");
    QTest::newRow("old password") << QStringLiteral("txtPasswordOld");
    QTest::newRow("new password") << QStringLiteral("txtPasswordNew");
    QTest::newRow("confirmation") << QStringLiteral("txtConferma");
}

void TestSecretFields::noClientLearnsThePassword() {
    QFETCH(QString, field);
    QLineEdit *secret = m_login->passwordField();
    if (field != QLatin1String("txtPassword")) {
        for (QLineEdit *edit : {m_change->oldField(), m_change->newField(), m_change->confirmField()}) {
            if (edit->objectName() == field)
                secret = edit;
        }
    }
    QCOMPARE(secret->objectName(), field);
    QVERIFY(secret->echoMode() != QLineEdit::Normal);
    QWidget *window = secret->window();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window, kHearingLimit));
    secret->setFocus(Qt::TabFocusReason);
    m_seen = heard().size();

    // Typed, corrected, replaced, selected and emptied, as a user does. With a client
    // listening, the platform's bridge offers each key to the bus first and hands it to the
    // field only once answered, from the event loop: every key reaches the field before it
    // is set and emptied, however late a busy machine answers.
    const QString password = QStringLiteral("zqjkxy");
    const int typedKeys = 2 * password.size() + 1;
    KeysIn keys(secret);
    const auto click = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(secret, key, modifiers);
        keys.sent += 2 * (1 + qPopulationCount(uint(modifiers)));
    };
    const auto type = [&](const QString &text) {
        QTest::keyClicks(secret, text);
        keys.sent += 2 * int(text.size());
    };
    type(password);
    click(Qt::Key_Backspace);
    click(Qt::Key_Home);
    click(Qt::Key_Delete);
    click(Qt::Key_End);
    click(Qt::Key_Left, Qt::ShiftModifier);
    type(QStringLiteral("x"));
    click(Qt::Key_A, Qt::ControlModifier);
    type(password);
    QVERIFY2(turnUntil([&] { return keys.in >= keys.sent; }, kHearingLimit),
             qPrintable(QStringLiteral("%1 of %2 key presses and releases reached the field")
                            .arg(keys.in)
                            .arg(keys.sent)));
    QCOMPARE(secret->text(), password);
    secret->setText(password);
    secret->clear();
    QVERIFY(heardMarker(field));

    const QList<QJsonObject> lines = heard().mid(m_seen);
    int typed = 0, read = 0;
    QString failed;
    for (const QJsonObject &line : lines) {
        if (line.value(QLatin1String("role")).toString() != QLatin1String("password text"))
            continue;
        const QString type = line.value(QLatin1String("type")).toString();
        if (type.startsWith(QLatin1String("object:text-changed:insert")))
            typed += line.value(QLatin1String("detail2")).toInt();
        // The text an event carries, and the text read back as it arrives.
        QStringList told;
        if (line.value(QLatin1String("data")).isString())
            told << line.value(QLatin1String("data")).toString();
        const QJsonArray reads = line.value(QLatin1String("read")).toArray();
        if (failed.isEmpty())
            failed = line.value(QLatin1String("error")).toString();
        read += reads.isEmpty() ? 0 : 1;
        for (const QJsonValue &value : reads)
            told << value.toString();
        for (const QString &text : std::as_const(told)) {
            for (const QChar c : password) {
                QVERIFY2(!text.contains(c), qPrintable(QStringLiteral("%1 tells \"%2\" (%3)")
                                                           .arg(type, text,
                                                                QString::fromUtf8(QJsonDocument(line).toJson(
                                                                    QJsonDocument::Compact)))));
            }
        }
    }
    QVERIFY2(read > 0, qPrintable(QStringLiteral("the field was never read back: ") + failed));
    // Every key typed was told, as a character typed: a reader may say so.
    QVERIFY2(typed >= typedKeys, qPrintable(QStringLiteral("%1 characters told").arg(typed)));
    window->hide();
}

QTEST_MAIN(TestSecretFields)
#include "tst_secretfields.moc"

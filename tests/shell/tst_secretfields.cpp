#include "shell/cambiapasswordwindow.h"
#include "shell/passwordwindow.h"
#include "support/recorders.h"
#include "ui/screenreader.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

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
    // Waits until the listener has heard a change of the marker field to `text`: every
    // event told before it has been heard too.
    bool heardMarker(const QString &text);
    QList<QJsonObject> heard() const;

    QProcess m_listener;
    QString m_log;
    qsizetype m_seen = 0; // lines of the log already looked at
    QLineEdit *m_marker = nullptr;
    std::unique_ptr<TestContext> m_t;
    TfrmPassword *m_login = nullptr;
    TfrmCambiaPassword *m_change = nullptr;
};

void TestSecretFields::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 10000);
    ScreenReader::install();
    m_log = QDir::temp().filePath(
        QStringLiteral("casalvo-secret-%1.jsonl").arg(QCoreApplication::applicationPid()));
    m_listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_listener.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BUS_LISTENER), m_log});
    QVERIFY(m_listener.waitForStarted(10000));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += m_listener.readAllStandardOutput()).contains("listening") ||
                                 m_listener.state() != QProcess::Running,
                             20000);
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
    if (qEnvironmentVariableIsEmpty("KEEPLOG"))
        QFile::remove(m_log);
    delete m_marker;
    m_t.reset();
}

QList<QJsonObject> TestSecretFields::heard() const {
    QFile file(m_log);
    QList<QJsonObject> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

bool TestSecretFields::heardMarker(const QString &text) {
    m_marker->setText(text);
    // Events of different objects may reach the listener out of their order: once the
    // marker is heard, the listener is given until it has heard nothing new for a while.
    QElapsedTimer waited;
    waited.start();
    bool marked = false;
    qsizetype lines = -1;
    QElapsedTimer quiet;
    while (waited.elapsed() < 30000) {
        // A plain event loop, not a test wait, which sleeps between its turns: the listener
        // asks the program over the bus for every event it reads.
        QEventLoop turn;
        QTimer::singleShot(100, &turn, &QEventLoop::quit);
        turn.exec();
        const QList<QJsonObject> all = heard();
        for (const QJsonObject &line : all) {
            marked = marked || (line.value(QLatin1String("name")).toString() == QLatin1String("Segnale") &&
                                line.value(QLatin1String("data")).toString().contains(text));
        }
        if (all.size() != lines) {
            lines = all.size();
            quiet.start();
        } else if (marked && quiet.elapsed() > 1500) {
            return true;
        }
    }
    return false;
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
    QVERIFY(QTest::qWaitForWindowExposed(window));
    secret->setFocus(Qt::TabFocusReason);
    m_seen = heard().size();

    // Typed, corrected, replaced, selected and emptied, as a user does.
    const QString password = QStringLiteral("zqjkxy");
    QTest::keyClicks(secret, password);
    QTest::keyClick(secret, Qt::Key_Backspace);
    QTest::keyClick(secret, Qt::Key_Home);
    QTest::keyClick(secret, Qt::Key_Delete);
    QTest::keyClick(secret, Qt::Key_End);
    QTest::keyClick(secret, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(secret, QStringLiteral("x"));
    QTest::keyClick(secret, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(secret, password);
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
    QVERIFY2(typed >= 2 * password.size() + 1, qPrintable(QStringLiteral("%1 characters told").arg(typed)));
    window->hide();
}

QTEST_MAIN(TestSecretFields)
#include "tst_secretfields.moc"

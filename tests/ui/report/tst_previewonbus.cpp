#include "support/recorders.h"
#include "support/waitlimit.h"
#include "ui/reader/screenreader.h"
#include "ui/report/listreport.h"
#include "ui/report/previewwindow.h"
#include "ui/report/reportoutput.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

// What any client of the accessibility bus hears as the print preview's keys are pressed: the
// page turned, the zoom, the thumbnails and full screen each told once, as the program's
// notice, wherever the focus is; a control with the focus that says its own change gets no
// notice over it, and the page's words going back to their first line are not told.
class TestPreviewOnBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachKeyIsToldOnce_data();
    void eachKeyIsToldOnce();

private:
    // Waits until the listener has heard a change of the marker field to `text`, and the bus has
    // been quiet since: every event told before it has been heard too.
    bool heardMarker(const QString &text);
    QList<QJsonObject> heard() const;

    QProcess m_listener;
    QString m_log;
    std::unique_ptr<QLineEdit> m_marker;
    int m_marks = 0;
};

namespace {

// A list of `rows` lines: 120 take three pages, a few one.
ReportTemplate listOf(int rows) {
    ReportTemplate report = ListReport::makeTemplate();
    QStringList lines;
    for (int i = 1; i <= rows; ++i)
        lines << QStringLiteral("Riga %1 Immobile di prova").arg(i);
    ListReport::fill(report, QStringLiteral("Elenco degli immobili"), lines, QDate(2026, 12, 12));
    return report;
}

QString text(const QJsonObject &line, const char *key) {
    return line.value(QLatin1String(key)).toString();
}

// Presses a key where the focus is, and waits for the button it presses to come up again.
void press(const QKeySequence &key) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keySequence(focus, key);
    for (QAbstractButton *b : focus->window()->findChildren<QAbstractButton *>()) {
        if (b->isDown())
            QTRY_VERIFY(!b->isDown());
    }
}

} // namespace

void TestPreviewOnBus::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", kWaitLimit);
    ScreenReader::install();
    m_log = QDir::temp().filePath(
        QStringLiteral("casalvo-preview-%1.jsonl").arg(QCoreApplication::applicationPid()));
    m_listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_listener.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BUS_LISTENER), m_log});
    QVERIFY(m_listener.waitForStarted(kWaitLimit));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += m_listener.readAllStandardOutput()).contains("listening") ||
                                 m_listener.state() != QProcess::Running,
                             kWaitLimit);
    QVERIFY2(m_listener.state() == QProcess::Running, "the bus listener did not start");
    m_marker = std::make_unique<QLineEdit>();
    m_marker->setAccessibleName(QStringLiteral("Segnale"));
    m_marker->show();
    // The program learns of the listener through the bus; until then it tells it nothing.
    QVERIFY2(heardMarker(QStringLiteral("pronto")), "the listener hears nothing of the program");
}

void TestPreviewOnBus::cleanupTestCase() {
    m_listener.terminate();
    m_listener.waitForFinished(5000);
    if (qEnvironmentVariableIsEmpty("KEEPLOG"))
        QFile::remove(m_log);
    m_marker.reset();
}

QList<QJsonObject> TestPreviewOnBus::heard() const {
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

bool TestPreviewOnBus::heardMarker(const QString &mark) {
    m_marker->setText(mark);
    QElapsedTimer waited;
    waited.start();
    bool marked = false;
    qsizetype lines = -1;
    QElapsedTimer quiet;
    // What is heard comes within a second or so; the limit is for a machine so busy that it
    // comes many seconds late.
    while (waited.elapsed() < 2 * kWaitLimit) {
        // A plain event loop, not a test wait, which sleeps between its turns: the listener
        // asks the program over the bus for every event it reads.
        QEventLoop turn;
        QTimer::singleShot(100, &turn, &QEventLoop::quit);
        turn.exec();
        const QList<QJsonObject> all = heard();
        for (const QJsonObject &line : all)
            marked = marked || (text(line, "name") == u"Segnale" && text(line, "data").contains(mark));
        if (all.size() != lines) {
            lines = all.size();
            quiet.start();
        } else if (marked && quiet.elapsed() > 1500) {
            return true;
        }
    }
    return false;
}

void TestPreviewOnBus::eachKeyIsToldOnce_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<QKeySequence>>("before"); // pressed before the key listened to
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<int>("moves"); // the caret's moves in the page's words told as such
    QTest::addColumn<int>("rows");  // of the list previewed: three pages, or one
    const QKeySequence down(Qt::Key_Down), pageDown(Qt::Key_PageDown), pageUp(Qt::Key_PageUp);
    const QKeySequence smaller(Qt::CTRL | Qt::Key_Minus), larger(Qt::CTRL | Qt::Key_Plus);
    const QKeySequence thumbnails(Qt::Key_F9), fullScreen(Qt::Key_F11);
    const QList<QKeySequence> smallest(10, smaller);
    QTest::newRow("Page Down in the page's words, on their third line")
        << "txtTestoPagina" << QList{down, down} << pageDown << QStringList{"Pagina 2 di 3"} << 0 << 120;
    QTest::newRow("Page Down in the page's words, on their first line")
        << "txtTestoPagina" << QList<QKeySequence>{} << pageDown << QStringList{"Pagina 2 di 3"} << 0 << 120;
    QTest::newRow("Page Down on the picture")
        << "imgPagina" << QList<QKeySequence>{} << pageDown << QStringList{"Pagina 2 di 3"} << 0 << 120;
    QTest::newRow("Ctrl++ from the smallest size")
        << "txtTestoPagina" << smallest << larger << QStringList{"Zoom 50%"} << 0 << 120;
    QTest::newRow("Ctrl+- at the smallest size")
        << "txtTestoPagina" << smallest << smaller << QStringList{"Zoom 25%"} << 0 << 120;
    QTest::newRow("F9") << "txtTestoPagina" << QList<QKeySequence>{} << thumbnails
                        << QStringList{"Miniature attivate"} << 0 << 120;
    QTest::newRow("F9 again") << "btnRiduci" << QList{thumbnails} << thumbnails
                              << QStringList{"Miniature disattivate"} << 0 << 120;
    QTest::newRow("F11") << "txtTestoPagina" << QList<QKeySequence>{} << fullScreen
                         << QStringList{"Schermo intero attivato"} << 0 << 120;
    QTest::newRow("Esc in full screen") << "imgPagina" << QList{fullScreen} << QKeySequence(Qt::Key_Escape)
                                        << QStringList{"Schermo intero disattivato"} << 0 << 120;
    // The caret past the page's last character, where a reader finds none and says "blank":
    // the last line is told instead, and the caret's move is not.
    QTest::newRow("End on the page's last line")
        << "txtTestoPagina" << QList<QKeySequence>(80, down) << QKeySequence(Qt::Key_End)
        << QStringList{"Stampa eseguita in data 12/12/2026"} << 0 << 120;
    // The zoom list says nothing of a choice it is given.
    QTest::newRow("Ctrl++ in the zoom list")
        << "cboZoom" << smallest << larger << QStringList{"Zoom 50%"} << 0 << 120;
    // A control with the focus that says its own change.
    QTest::newRow("F9 on Miniature") << "btnMiniature" << QList<QKeySequence>{} << thumbnails << QStringList{}
                                     << 0 << 120;
    // The caret's moves to another line tell the line, whatever the key.
    QTest::newRow("Up to the page's first line")
        << "txtTestoPagina" << QList{down} << QKeySequence(Qt::Key_Up) << QStringList{"Pagina 1 di 3"} << 0
        << 120;
    QTest::newRow("Home on the page's last line, after End")
        << "txtTestoPagina" << QList<QKeySequence>(80, down) + QList{QKeySequence(Qt::Key_End)}
        << QKeySequence(Qt::Key_Home) << QStringList{} << 1 << 120;
    // A page key past the last or the first page, in the page's words, takes their caret to their
    // end or their start, as a text's own page keys do; once there, the page is said again.
    QTest::newRow("Page Down in a one-page preview's words")
        << "txtTestoPagina" << QList<QKeySequence>{} << pageDown
        << QStringList{"Stampa eseguita in data 12/12/2026"} << 0 << 5;
    QTest::newRow("Page Down at a one-page preview's end")
        << "txtTestoPagina" << QList{pageDown} << pageDown << QStringList{"Pagina 1 di 1"} << 0 << 5;
    QTest::newRow("Page Up in a one-page preview's words")
        << "txtTestoPagina" << QList{down, down} << pageUp << QStringList{"Pagina 1 di 1"} << 0 << 5;
    QTest::newRow("Page Down on a one-page preview's picture")
        << "imgPagina" << QList<QKeySequence>{} << pageDown << QStringList{"Pagina 1 di 1"} << 0 << 5;
    QTest::newRow("Up in the page field")
        << "spnPagina" << QList<QKeySequence>{} << QKeySequence(Qt::Key_Up) << QStringList{} << 0 << 120;
}

void TestPreviewOnBus::eachKeyIsToldOnce() {
    QFETCH(QString, focus);
    QFETCH(QList<QKeySequence>, before);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, notices);
    QFETCH(int, moves);
    QFETCH(int, rows);
    TestContext t;
    QList<QJsonObject> said;
    t.printing.look = [&](PreviewWindow &w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE(w.page(), 1);
        auto *start = w.findChild<QWidget *>(focus);
        QVERIFY(start);
        start->setFocus(Qt::TabFocusReason);
        for (const QKeySequence &k : before)
            press(k);
        QVERIFY(heardMarker(QStringLiteral("prima %1").arg(++m_marks)));
        const qsizetype from = heard().size();
        press(key);
        QVERIFY(heardMarker(QStringLiteral("dopo %1").arg(m_marks)));
        said = heard().mid(from);
        QCOMPARE(QApplication::focusWidget(), start);
    };
    ReportOutput::preview(t.printing, nullptr, listOf(rows));
    QCOMPARE(t.printing.previews, 1);

    QStringList told, cursors;
    for (const QJsonObject &line : std::as_const(said)) {
        if (text(line, "type") == u"object:state-changed:showing" && line.value("detail1").toInt() == 1 &&
            text(line, "role") == u"notification")
            told << text(line, "name");
        if (text(line, "type") == u"object:text-caret-moved" && text(line, "name") == u"Testo della pagina")
            cursors << QString::number(line.value("detail1").toInt());
    }
    QCOMPARE(told, notices);
    // The page's words change under the cursor: their first line, said as the cursor reached it,
    // would tell the page again; a line reached is told by the notice alone.
    QCOMPARE(cursors.size(), moves);
}

QTEST_MAIN(TestPreviewOnBus)
#include "tst_previewonbus.moc"

#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "contracts/contractwindow.h"
#include "correspondence/letterdialogs.h"
#include "registries/propertyfixture.h"
#include "registries/search/registrysearchwindow.h"
#include "registries/tfrmallegacartella.h"
#include "scheduler/schedulerwindow.h"
#include "shell/startup.h"
#include "support/recorders.h"
#include "ui/list/takingschartwindow.h"
#include "ui/picker/expensepicker.h"
#include "ui/workwindow.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// How long the program's windows live: one showing for those that start every showing
// afresh, the whole run for those that carry something over; and what the windows that
// write into another do when that window is gone.
class TestWindowLife : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closedWindowIsGoneAndComesBackCleared_data();
    void closedWindowIsGoneAndComesBackCleared();
    void keptWindowsKeepTheirState();
    void yearWindowFillsTheEditorItOpens();
    void writersWhoseWindowIsGoneWriteNothing();

private:
    // Destroys the windows released so far, as the event loop does once the code that hid
    // them has returned.
    static void letTheEventLoopRun() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QWidget *open(const QString &name) {
        m_t->windows.showInstead(m_start, name);
        return m_t->windows.existing(name);
    }

    ProgramSharedWindows m_program;
    const WindowCatalog m_catalog = programCatalog();
    std::unique_ptr<TestContext> m_t;
    std::unique_ptr<Startup::WindowBuilder> m_builder;
    QWidget *m_start = nullptr;
};

void TestWindowLife::init() {
    m_t = std::make_unique<TestContext>();
    m_t->shared.forward = &m_program;
    m_builder = std::make_unique<Startup::WindowBuilder>(m_t->context, m_catalog);
    m_start = m_t->windows.window(QStringLiteral("frmAvvio"));
    QVERIFY(m_start);
    m_start->show();
}

void TestWindowLife::cleanup() {
    m_builder.reset();
    m_t.reset();
}

void TestWindowLife::closedWindowIsGoneAndComesBackCleared_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("contract") << "frmCon_Abitativo"
                              << "txtLocatore01";
    QTest::newRow("letter") << "frmCedolare"
                            << "txtLocatore01";
    QTest::newRow("landlord card") << "frmLocatori"
                                   << "txtCognomeLoc01";
    QTest::newRow("receipt editor") << "frmRicevute"
                                    << "txtCausale01";
    QTest::newRow("invoice editor") << "frmFatture"
                                    << "txtDesc01";
    QTest::newRow("F24 model") << "frmModello_F24_Elide"
                               << "txtCognomeCont";
    QTest::newRow("year window") << "frmMenuAvvisi"
                                 << "txtAnnoFatture";
}

void TestWindowLife::closedWindowIsGoneAndComesBackCleared() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    const QStringList before = m_t->windows.names();
    QPointer<QWidget> first = open(window);
    QVERIFY(first && first->isVisible());
    auto *edit = first->findChild<QLineEdit *>(field);
    QVERIFY2(edit, qPrintable(field));
    const QString initial = edit->text();
    edit->setText(QStringLiteral("traccia"));

    first->close();
    QVERIFY(m_start->isVisible());
    // Gone from the names at once, destroyed once the event loop runs.
    QVERIFY(!m_t->windows.existing(window));
    QCOMPARE(m_t->windows.names(), before);
    letTheEventLoopRun();
    QVERIFY(!first);

    QWidget *second = open(window);
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->findChild<QLineEdit *>(field)->text(), initial);
    second->close();
    letTheEventLoopRun();
    QCOMPARE(m_t->windows.names(), before);
    QVERIFY(m_t->messages.shown.isEmpty());
}

void TestWindowLife::keptWindowsKeepTheirState() {
    // The scheduler's calendar keeps its date from one showing to the next.
    auto *scheduler = qobject_cast<TfrmScadenzario *>(open(QStringLiteral("frmScadenzario")));
    QVERIFY(scheduler);
    scheduler->findChild<QCalendarWidget *>(QStringLiteral("calAppuntamenti"))
        ->setSelectedDate(QDate(2026, 3, 5));
    scheduler->close();
    letTheEventLoopRun();
    QCOMPARE(m_t->windows.existing(QStringLiteral("frmScadenzario")), scheduler);
    QCOMPARE(open(QStringLiteral("frmScadenzario")), scheduler);
    QCOMPARE(scheduler->pickedDate(), QDate(2026, 3, 5));
    scheduler->close();

    // A statistics window keeps its kind of chart.
    auto *chart = qobject_cast<TakingsChartWindow *>(open(QStringLiteral("frmStatisticheRic")));
    QVERIFY(chart);
    chart->showPie();
    chart->close();
    letTheEventLoopRun();
    QCOMPARE(open(QStringLiteral("frmStatisticheRic")), chart);
    QVERIFY(chart->pie());
    chart->close();

    // The start window, hidden behind every other, is the same window all along.
    letTheEventLoopRun();
    QCOMPARE(m_t->windows.existing(QStringLiteral("frmAvvio")), m_start);
    QVERIFY(m_start->isVisible());
}

// The year window writes the year and the archive into the editor, which it makes for
// the purpose when the editor is not open, and is gone itself once the editor shows.
void TestWindowLife::yearWindowFillsTheEditorItOpens() {
    QPointer<QWidget> previous;
    for (const QString &year : {QStringLiteral("2025"), QStringLiteral("2026")}) {
        QWidget *menu = open(QStringLiteral("frmMenuRicevute"));
        QVERIFY(menu);
        menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"))->setText(year);
        menu->findChild<QPushButton *>(QStringLiteral("btnApriFatture"))->click();
        QVERIFY(!m_t->windows.existing(QStringLiteral("frmMenuRicevute")));
        QWidget *editor = m_t->windows.existing(QStringLiteral("frmRicevute"));
        QVERIFY(editor && editor->isVisible());
        QVERIFY(editor != previous);
        QVERIFY(editor->windowTitle().endsWith(QStringLiteral(" anno ") + year));
        QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("lblAnno"))->text(), year);
        QCOMPARE(QDir::cleanPath(editor->findChild<QLabel *>(QStringLiteral("lblFile"))->text()),
                 QDir::cleanPath(m_t->file(year + QStringLiteral(".ric"))));
        previous = editor;
        editor->close();
        letTheEventLoopRun();
        QVERIFY(!previous);
    }
}

// A search, an export window, the picker or the attachments dialog whose caller key names
// a window that is not open writes nothing, asks nothing and makes no window.
void TestWindowLife::writersWhoseWindowIsGoneWriteNothing() {
    QVERIFY(Fixture::store(m_t->file(QStringLiteral("Immobili.pro")), {Fixture::property()}));
    // Opened and closed once, so the names really were made before.
    for (const char *name : {"frmCon_Abitativo", "frmCedolare", "frmRicevute", "frmLocatori"}) {
        QWidget *w = open(QLatin1String(name));
        QVERIFY2(w, name);
        w->close();
    }
    letTheEventLoopRun();
    const QStringList before = m_t->windows.names();
    const QStringList files = QDir(m_t->context.folder.path()).entryList(QDir::Files);

    {
        TfrmTrovaImmobili search(m_t->context, m_start);
        search.setCallerKey(QStringLiteral("con_abitativo"));
        search.show();
        search.search();
        QCOMPARE(search.entries().size(), 1);
        search.chooseRow(0);
        QVERIFY(!search.isVisible()); // closes as after every double click
    }
    {
        TfrmStampaContratto writer(m_t->context, m_start);
        writer.setKey(QStringLiteral("con_abitativo"));
        writer.exportDocument();
    }
    {
        TfrmStampaLettera writer(m_t->context, m_start);
        writer.setKey(QStringLiteral("cedolare"));
        writer.exportDocument();
    }
    {
        ExpensePicker picker(m_t->context, m_start);
        picker.setCallerKey(QStringLiteral("ric_art_01"));
        picker.show();
        picker.findChild<QListWidget *>(QStringLiteral("lstRecords"))->setCurrentRow(0);
        picker.pick();
    }
    {
        TfrmAllegaCartella attachments(m_t->context, m_start);
        attachments.setCallerKey(QStringLiteral("locatori"));
        attachments.setAttachments(
            {QStringLiteral("/tmp/contratto.pdf"), QStringLiteral("Contratto"), {}, {}, {}, {}});
        attachments.show();
        attachments.btnApplicaClick();
        QVERIFY(attachments.isVisible()); // stays open, as for a key it does not know
    }
    QCOMPARE(m_t->windows.names(), before);
    QCOMPARE(QDir(m_t->context.folder.path()).entryList(QDir::Files), files);
    QVERIFY(m_t->messages.shown.isEmpty());
    QVERIFY(m_t->opener.opened.isEmpty());
}

QTEST_MAIN(TestWindowLife)
#include "tst_windowlife.moc"

// The figures under a list heard without a mouse: a summary's totals and count and a search's
// count are stops of the Tab key after the list, each said with its caption and its figure,
// and the next Visualizza or search gives the new figures, told to a reader at once; the
// takings chart's figures are said in words, walked by the arrows.
#include "common/archivefile.h"
#include "common/recordlayout.h"
#include "invoices/core/invoicelists.h"
#include "receipts_notices/core/doclists.h"
#include "registries/records/landlordrecord.h"
#include "registries/records/propertyrecord.h"
#include "registries/records/tenantrecord.h"
#include "registries/search/registrysearch.h"
#include "registries/search/registrysearchwindow.h"
#include "scheduler/core/duedate.h"
#include "scheduler/schedulerlists.h"
#include "scheduler/schedulerwindow.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/list/documentlistwindows.h"
#include "ui/list/figurelabel.h"
#include "ui/list/takingschartview.h"
#include "ui/list/takingschartwindow.h"
#include "ui/reader/announcement.h"
#include "ui/reader/screenreader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

struct Kind {
    const DocumentList::Kind *kind;
    QStringList captions; // of the totals, in their order on screen
    QString unit;         // the count's last word
};

Kind documentKind(const QString &name) {
    if (name == u"ricevute")
        return {&receiptList(), {QStringLiteral("TOTALE:")}, QStringLiteral("ricevute.")};
    if (name == u"avvisi")
        return {&noticeList(), {QStringLiteral("TOTALE:")}, QStringLiteral("avvisi di pagamento.")};
    return {&invoiceList(),
            {QStringLiteral("Imponibile:"), QStringLiteral("Imposta:"), QStringLiteral("Esente:"),
             QStringLiteral("TOTALE:")},
            QStringLiteral("fatture.")};
}

// What a reader says of the stops the Tab key makes after the list, up to the next button.
QStringList saidAfterTheList(QWidget &window, QWidget *list) {
    list->setFocus(Qt::TabFocusReason);
    QStringList said;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        QWidget *stop = window.focusWidget();
        if (!stop || qobject_cast<QAbstractButton *>(stop))
            break;
        said << QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name);
    }
    return said;
}

// What a summary's figures are said as: each total with its caption, then the count.
QStringList figures(const Kind &k, const QString &total, int count) {
    QStringList out;
    for (const QString &caption : k.captions)
        out << caption + QStringLiteral(" € ") + total;
    out << QStringLiteral("Il presente riepilogo contiene %1 %2").arg(count).arg(k.unit);
    return out;
}

// What a reader is told at once when the figures change, wherever the focus is: every
// figure the stops say, one sentence each, in their order.
QString toldAtOnce(const QStringList &stops) {
    QStringList sentences;
    for (const QString &stop : stops)
        sentences << (stop.endsWith(u'.') ? stop : stop + u'.');
    return sentences.join(u' ');
}

} // namespace

class TestListFigures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenReader::install([](QAccessibleEvent *) {});
    }
    void summaryFiguresFollowTheList_data();
    void summaryFiguresFollowTheList();
    void searchCountFollowsTheList_data();
    void searchCountFollowsTheList();
    void chartFiguresWalkedByKeys_data();
    void chartFiguresWalkedByKeys();

private:
    // A record of `layout` with `text` in each of `fields`, the rest blank.
    static QByteArray record(std::span<const FieldDef> layout,
                             const QList<QPair<QByteArray, QString>> &fields) {
        RecordBuffer b(layout);
        for (const auto &[field, text] : fields)
            b.setField(std::string_view(field.constData(), size_t(field.size())), text);
        return b.bytes();
    }
};

void TestListFigures::summaryFiguresFollowTheList_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("first");  // the period chosen at the first showing
    QTest::addColumn<int>("second"); // and at the next
    for (const char *kind : {"ricevute", "avvisi", "fatture"}) {
        QTest::addRow("%s: yearly", kind) << kind << int(DocumentList::Span::Year) << -1 << -1;
        QTest::addRow("%s: monthly", kind) << kind << int(DocumentList::Span::Month) << 2 << 4; // March, May
        QTest::addRow("%s: quarterly", kind) << kind << int(DocumentList::Span::Quarter) << 0 << 1;
    }
}

// Two documents in March and one in May; the yearly summary is shown again after a fourth
// document, in May, is saved.
void TestListFigures::summaryFiguresFollowTheList() {
    QFETCH(QString, kind);
    QFETCH(int, span);
    QFETCH(int, first);
    QFETCH(int, second);
    TestContext t;
    const Kind k = documentKind(kind);
    const QString archive = t.file(QStringLiteral("2024") + k.kind->extension);
    const auto store = [&](const QString &date, const QString &total) {
        QList<QPair<QByteArray, QString>> fields{{k.kind->dateField, date}};
        for (const DocumentList::SummedField &f : k.kind->summed)
            fields.append({f.field, total});
        QVERIFY(Archive::store(archive, record(k.kind->layout, fields), 0));
    };
    store(QStringLiteral("05/03/2024"), QStringLiteral("100,10"));
    store(QStringLiteral("20/03/2024"), QStringLiteral("100,10"));
    store(QStringLiteral("05/05/2024"), QStringLiteral("50,00"));

    // Opened as the editor opens it, the period chosen and Visualizza pressed.
    const auto said = [&](int period) {
        DocumentSummaryWindow w(t.context, *k.kind, DocumentList::Span(span), archive, nullptr);
        w.setYear(QStringLiteral("2024"));
        w.show();
        if (period >= 0) {
            w.choice()->setCurrentIndex(period);
            w.findChild<QPushButton *>(QStringLiteral("btnVisualizza"))->click();
        }
        [&] { QVERIFY(w.showingList()); }();
        const QString toldNow = Announcement::lastSaid(&w);
        const QStringList stops = saidAfterTheList(w, w.list());
        [&] { QCOMPARE(toldNow, toldAtOnce(stops)); }();
        // Each stop is told apart and says something; the next one is the printout's button.
        [&] {
            QVERIFY(silentTabStops(&w).isEmpty());
            QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("btnStampa"));
        }();
        return stops;
    };
    const bool yearly = DocumentList::Span(span) == DocumentList::Span::Year;
    QCOMPARE(said(first),
             yearly ? figures(k, QStringLiteral("250,20"), 3) : figures(k, QStringLiteral("200,20"), 2));
    if (yearly)
        store(QStringLiteral("06/05/2024"), QStringLiteral("50,00"));
    QCOMPARE(said(second),
             yearly ? figures(k, QStringLiteral("300,20"), 4) : figures(k, QStringLiteral("50,00"), 1));
}

void TestListFigures::searchCountFollowsTheList_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("noun"); // in "Il presente ... contiene N schede."
    QTest::newRow("receipts") << "frmTrovaRicevute"
                              << "riepilogo";
    QTest::newRow("notices") << "frmTrovaAvvisi"
                             << "riepilogo";
    QTest::newRow("invoices") << "frmTrovaFatture"
                              << "elenco";
    QTest::newRow("properties") << "frmTrovaImmobili"
                                << "riepilogo";
    QTest::newRow("landlords") << "frmTrovaLocatori"
                               << "riepilogo";
    QTest::newRow("tenants") << "frmTrovaConduttori"
                             << "riepilogo";
    QTest::newRow("due dates") << "frmTrovaScadenzario"
                               << "elenco";
}

// Three records, one of which holds "1" in every criterion's field: searched with no
// criteria, then with "1" in the first.
void TestListFigures::searchCountFollowsTheList() {
    QFETCH(QString, window);
    QFETCH(QString, noun);
    TestContext t;
    t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
    std::unique_ptr<TfrmScadenzario> scheduler;
    std::span<const FieldDef> layout;
    std::span<const ArchiveSearch::Criterion> criteria;
    QString archive;
    std::function<ListSearchWindow *()> open;
    const auto documents = [&](const DocumentList::Kind &kind) {
        layout = kind.layout;
        criteria = kind.criteria;
        archive = t.file(QStringLiteral("2024") + kind.extension);
        open = [&t, &kind, archive] {
            return new DocumentSearchWindow(t.context, kind, archive, {}, nullptr);
        };
    };
    if (window == u"frmTrovaRicevute") {
        documents(receiptList());
    } else if (window == u"frmTrovaAvvisi") {
        documents(noticeList());
    } else if (window == u"frmTrovaFatture") {
        documents(invoiceList());
    } else if (window == u"frmTrovaImmobili") {
        layout = PropertyRecord::kLayout;
        criteria = RegistrySearch::kPropertyCriteria;
        archive = t.file(PropertyRecord::fileName());
        open = [&t] { return new TfrmTrovaImmobili(t.context, nullptr); };
    } else if (window == u"frmTrovaLocatori") {
        layout = LandlordRecord::kLayout;
        criteria = RegistrySearch::kLandlordCriteria;
        archive = t.file(LandlordRecord::fileName());
        open = [&t] { return new TfrmTrovaLocatori(t.context, nullptr); };
    } else if (window == u"frmTrovaConduttori") {
        layout = TenantRecord::kLayout;
        criteria = RegistrySearch::kTenantCriteria;
        archive = t.file(TenantRecord::fileName());
        open = [&t] { return new TfrmTrovaConduttori(t.context, nullptr); };
    } else {
        layout = DueDate::kLayout;
        criteria = DueDate::kCriteria;
        archive = t.file(QStringLiteral("2026.sca"));
        scheduler = std::make_unique<TfrmScadenzario>(t.context);
        open = [&t, &scheduler] { return new TfrmTrovaScadenzario(t.context, scheduler.get()); };
    }
    for (const char *text : {"1", "2", "2"}) {
        QList<QPair<QByteArray, QString>> fields;
        for (const ArchiveSearch::Criterion &c : criteria)
            fields.append({c.field, QString::fromLatin1(text)});
        QVERIFY(Archive::store(archive, record(layout, fields), 0));
    }
    if (scheduler) {
        scheduler->show();
        scheduler->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2026"));
        scheduler->btnApriClick();
        QCOMPARE(scheduler->archivePath(), archive);
    }

    for (const auto &[typed, found] : {std::pair{"", 3}, std::pair{"1", 1}}) {
        std::unique_ptr<ListSearchWindow> w(open());
        QCOMPARE(w->objectName(), window);
        w->show();
        w->criterion(0)->setText(QString::fromLatin1(typed));
        w->findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
        QVERIFY(w->showingList());
        QCOMPARE(w->list()->count(), found);
        const QString count = QStringLiteral("Il presente %1 contiene %2 schede.").arg(noun).arg(found);
        QCOMPARE(Announcement::lastSaid(w.get()), count);
        QCOMPARE(saidAfterTheList(*w, w->list()), QStringList{count});
        QVERIFY(silentTabStops(w.get()).isEmpty());
        QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("btnStampa"));
    }
}

void TestListFigures::chartFiguresWalkedByKeys_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"ricevute", "avvisi", "fatture"})
        QTest::newRow(kind) << kind;
}

// Two documents in March and one in May of 2024, and one of 2023 in the same archive. The
// chart's text gives every month of 2024 in order, to the cent, each with its place; "Apri"
// leaves the focus on it, the Tab key reaches it on its first figure, the arrows, Home and End
// walk the figures (no further than either end), and Tab goes on to the buttons, which tell
// what the chart shows as they change it. The pie gives the same figures. What a reader is
// told as they are walked: tst_screenreader.
void TestListFigures::chartFiguresWalkedByKeys() {
    QFETCH(QString, kind);
    TestContext t;
    const Kind k = documentKind(kind);
    const QString archive = t.file(QStringLiteral("2024") + k.kind->extension);
    for (const auto &[date, total] : {std::pair{"05/03/2024", "100,10"}, std::pair{"20/03/2024", "1320,40"},
                                      std::pair{"31/05/2024", "50,25"}, std::pair{"10/03/2023", "999,00"}}) {
        QVERIFY(Archive::store(archive,
                               record(k.kind->layout, {{k.kind->dateField, QString::fromLatin1(date)},
                                                       {k.kind->chartField, QString::fromLatin1(total)}}),
                               0));
    }
    const QStringList months{"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        const QString amount = i == 2   ? QStringLiteral("1420,50")
                               : i == 4 ? QStringLiteral("50,25")
                                        : QStringLiteral("0,00");
        expected << QStringLiteral("%1: € %2 (%3 di 12)").arg(months[i], amount).arg(i + 1);
    }

    TakingsChartWindow w(t.context, *k.kind, QStringLiteral("TfrmStatistiche"));
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.yearEdit()->setText(QStringLiteral("2024"));
    w.findChild<QPushButton *>(QStringLiteral("btnApri"))->click();
    QVERIFY(w.showingChart());
    TakingsChartView *chart = w.chartView();
    // "Apri" goes with its panel: the focus goes on to the chart, and not nowhere.
    QCOMPARE(w.focusWidget(), chart);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(chart);
    const auto said = [](QAccessibleInterface *part) {
        return part ? QStringLiteral("%1 (%2)").arg(part->text(QAccessible::Name),
                                                    part->text(QAccessible::Description))
                    : QStringLiteral("nothing");
    };
    const auto parts = [&] {
        QStringList out;
        for (int i = 0; i < spoken->childCount(); ++i) {
            QAccessibleInterface *part = spoken->child(i);
            [&] { QCOMPARE(part->role(), QAccessible::ListItem); }();
            out << said(part);
        }
        return out;
    };
    QCOMPARE(spoken->role(), QAccessible::List);
    QCOMPARE(parts(), expected);
    QVERIFY(silentTabStops(&w).isEmpty());

    QWidget *exit = w.findChild<QPushButton *>(QStringLiteral("btnEsci"));
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Tab);
    QVERIFY(chart->hasFocus());
    QCOMPARE(said(spoken->focusChild()), expected[0]);
    QVERIFY(spoken->focusChild()->state().focused);
    const QList<std::pair<Qt::Key, int>> walk{{Qt::Key_Down, 1},  {Qt::Key_Right, 2}, {Qt::Key_End, 11},
                                              {Qt::Key_Down, 11}, {Qt::Key_Up, 10},   {Qt::Key_Home, 0},
                                              {Qt::Key_Left, 0}};
    for (const auto &[key, figure] : walk) {
        QTest::keyClick(chart, key);
        QCOMPARE(said(spoken->focusChild()), expected[figure]);
        QVERIFY(chart->hasFocus());
    }
    QTest::keyClick(chart, Qt::Key_Tab);
    QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("btnTorta"));
    QCOMPARE(spoken->focusChild(), nullptr);

    // The focus stays on the button pressed: a reader is told what the chart shows now.
    QTest::keyClick(w.focusWidget(), Qt::Key_Space);
    QVERIFY(w.pie());
    QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Grafico a torta."));
    QCOMPARE(parts(), expected);
    QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(w.focusWidget(), Qt::Key_Space);
    QVERIFY(!w.pie());
    QCOMPARE(Announcement::lastSaid(&w), QStringLiteral("Grafico a barre."));
}

QTEST_MAIN(TestListFigures)
#include "tst_listfigures.moc"

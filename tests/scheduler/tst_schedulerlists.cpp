/*
 * Fills a year's archive with a few due dates, presses the buttons of the scheduler window and
 * checks the lists and export grids they open. Each dialog is inspected from the dialogs.look
 * hook, which runs while the button's click is still being handled, so results are copied into
 * locals and compared afterwards. listOf wraps that pattern for the list windows, while the grid
 * tests install their own hook. Records are identified by their position in the archive, counted
 * from 1 in the order of storing.
 */
#include "fixture.h"

#include "common/messages.h"
#include "scheduler/schedulerlists.h"
#include "support/listwindow.h"

#include <QCalendarWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

// The status lists, the search and the export windows of the scheduler.
class TestSchedulerLists : public QObject {
    Q_OBJECT
private slots:
    void paidRecordMovesBetweenLists();
    void search_data();
    void search();
    void listsKeepTheirSizeAndScroll();
    void monthGridOrdersByDateAndTime();
    void imminentGridSkipsADamagedRecordOnce();
    void wholeArchiveExport();
};

namespace {

// Runs the window a button opens: shown, looked at, optionally driven.
QList<ListEntry> listOf(SchedulerFixture &f, const std::function<void()> &open,
                        const std::function<void(ListSearchWindow &)> &drive = {}) {
    QList<ListEntry> entries;
    // The hook captures locals of this call by reference, so it has to be cleared before the
    // function returns. The reference cast throws if the button opens some other kind of dialog.
    f.t.dialogs.look = [&](QDialog &dialog) {
        auto &list = dynamic_cast<ListSearchWindow &>(dialog);
        list.show();
        if (drive)
            drive(list);
        // Read after the drive step, so the caller gets the lines its search produced, and before
        // the window is closed.
        entries = list.entries();
        list.close();
    };
    open();
    f.t.dialogs.look = nullptr;
    return entries;
}

} // namespace

void TestSchedulerLists::paidRecordMovesBetweenLists() {
    SchedulerFixture f;
    Document rent = SchedulerFixture::due(QStringLiteral("10/03/2026"));
    rent.set(QStringLiteral("txtDettagli"), QStringLiteral("Rata condominio"));
    f.store(rent);
    Document other = SchedulerFixture::due(QStringLiteral("02/05/2026"));
    other.set(QStringLiteral("txtDettagli"), QStringLiteral("affitto maggio"));
    f.store(other);
    f.openYear();

    // Rows and archive positions run differently: "affitto maggio" was stored second but heads the
    // list, and row 1 holds the record at position 1. Code that loads a record must therefore use
    // the entry's position and not its row.
    const QList<ListEntry> toPay = listOf(f, [&] { f.window->cmdDaEffettuareClick(); });
    QCOMPARE(toPay.size(), 2);
    QVERIFY(toPay[0].line.startsWith(QStringLiteral("affitto maggio")));
    QCOMPARE(toPay[1].position, 1);
    // The window names run crosswise to the buttons: the payments still to make open as
    // frmConfermati, the paid ones as frmNonConfermati.
    QCOMPARE(f.t.dialogs.shown.last(), QStringLiteral("frmConfermati"));
    QVERIFY(listOf(f, [&] { f.window->cmdEffettuateClick(); }).isEmpty());

    // A double click loads the record of its line; ticked and saved, it changes list.
    listOf(
        f, [&] { f.window->cmdDaEffettuareClick(); }, [](ListSearchWindow &list) { list.chooseRow(1); });
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.window->form().text(QStringLiteral("txtDettagli")), QStringLiteral("Rata condominio"));
    f.window->form().setChecked(QStringLiteral("chkEffettuata"), true);
    f.window->cmdSalvaClick();
    // The double click made position 1 the current record, so saving overwrites it instead of
    // appending a third.
    QCOMPARE(f.t.messages.last(), Msg::kUpdated);
    QCOMPARE(listOf(f, [&] { f.window->cmdDaEffettuareClick(); }).size(), 1);
    const QList<ListEntry> paid = listOf(f, [&] { f.window->cmdEffettuateClick(); });
    QCOMPARE(paid.size(), 1);
    QCOMPARE(paid[0].position, 1);
    QCOMPARE(f.t.dialogs.shown.last(), QStringLiteral("frmNonConfermati"));
}

void TestSchedulerLists::search_data() {
    QTest::addColumn<QStringList>("criteria"); // in the window's order
    QTest::addColumn<QList<qint64>>("found");
    // Ten empty strings, one for each criterion. A row copies this list and fills only the indexes
    // it needs: 0 matches the date, 1 the time, 2 the tenant and 8 the reason.
    QStringList none(10);
    QStringList both = none;
    both[2] = QStringLiteral("rossi");
    both[8] = QStringLiteral("affitto");
    QStringList march = none;
    march[0] = QStringLiteral("/03/");
    QStringList nine = none;
    nine[1] = QStringLiteral("09:");
    QStringList blank = none;
    blank[2] = QStringLiteral("verdi");
    blank[9] = QStringLiteral(" ");
    // Both criteria must match and case is ignored: "affitto" finds "Affitto". Record 2 fails on
    // its reason, record 3 on its tenant.
    QTest::newRow("tenant and reason") << both << QList<qint64>{1};
    QTest::newRow("March") << march << QList<qint64>{1, 3};
    // Matching looks for part of the text, yet "09:" does not find the 19:15 of record 3, because
    // the leading zero belongs to the criterion.
    QTest::newRow("nine o'clock") << nine << QList<qint64>{1, 2};
    QTest::newRow("a blank criterion lets nothing pass") << blank << QList<qint64>{};
    QTest::newRow("nothing filled: the whole year") << none << QList<qint64>{1, 2, 3};
}

void TestSchedulerLists::search() {
    QFETCH(QStringList, criteria);
    QFETCH(QList<qint64>, found);
    SchedulerFixture f;
    // The three records differ in one respect for each row of the table: the second has another
    // month and reason, the third another hour and tenant.
    Document a =
        SchedulerFixture::due(QStringLiteral("10/03/2026"), QStringLiteral("5"), QStringLiteral("09"));
    a.set(QStringLiteral("txtNote"), QStringLiteral("con uno spazio"));
    f.store(a);
    Document b =
        SchedulerFixture::due(QStringLiteral("10/04/2026"), QStringLiteral("5"), QStringLiteral("09"));
    b.set(QStringLiteral("txtDettagli"), QStringLiteral("Spese condominio"));
    f.store(b);
    Document c =
        SchedulerFixture::due(QStringLiteral("11/03/2026"), QStringLiteral("5"), QStringLiteral("19"));
    c.set(QStringLiteral("txtConducente"), QStringLiteral("Neri Luca"));
    f.store(c);
    f.openYear();
    const QList<ListEntry> entries = listOf(
        f, [&] { f.window->cmdTrovaClick(); },
        [&](ListSearchWindow &list) {
            // This key has a capital S, unlike the "scadenzario" that the scheduler passes to the
            // property search.
            QCOMPARE(list.callerKey(), QStringLiteral("Scadenzario"));
            for (int i = 0; i < criteria.size(); ++i)
                list.criterion(i)->setText(criteria[i]);
            list.search();
        });
    QList<qint64> positions;
    for (const ListEntry &e : entries)
        positions.append(e.position);
    // Only the set of records found matters here, so the order of the list is evened out before
    // comparing.
    std::sort(positions.begin(), positions.end());
    QCOMPARE(positions, found);
}

// The search and a status list keep their size and place when filled; the line with the
// long landlord name (not the last in the list) scrolls sideways into view whole.
void TestSchedulerLists::listsKeepTheirSizeAndScroll() {
    SchedulerFixture f;
    Document a = SchedulerFixture::due(QStringLiteral("10/03/2026"));
    a.set(QStringLiteral("txtManutenzione"),
          QStringLiteral("Bianchi Anna Maria, Verdi Giovanni e Rossi Luca"));
    f.store(a);
    Document b = SchedulerFixture::due(QStringLiteral("10/04/2026"));
    b.set(QStringLiteral("txtDettagli"), QStringLiteral("Spese condominio"));
    f.store(b);
    f.openYear();
    const QSize size(862, 560);
    listOf(
        f, [&] { f.window->cmdTrovaClick(); },
        [&](ListSearchWindow &list) {
            // The search window starts its search through the callback given to the check; the
            // status list below is checked without one.
            ListWindowCheck::keepsSizeAndScrolls(list, *list.list(), size, [&] { list.search(); });
            QVERIFY(list.list()->item(0)->text().endsWith(QStringLiteral("Rossi Luca")));
        });
    listOf(
        f, [&] { f.window->cmdDaEffettuareClick(); },
        [&](ListSearchWindow &list) { ListWindowCheck::keepsSizeAndScrolls(list, *list.list(), size); });
}

void TestSchedulerLists::monthGridOrdersByDateAndTime() {
    SchedulerFixture f;
    // Stored out of date order on purpose, with one February record in between that the January
    // grid has to leave out.
    f.store(SchedulerFixture::due(QStringLiteral("31/01/2026"), QStringLiteral("5"), QStringLiteral("08")));
    f.store(SchedulerFixture::due(QStringLiteral("01/02/2026")));
    f.store(SchedulerFixture::due(QStringLiteral("01/01/2026"), QStringLiteral("5"), QStringLiteral("17")));
    f.store(SchedulerFixture::due(QStringLiteral("01/01/2026"), QStringLiteral("5"), QStringLiteral("10")));
    f.window->show();
    // The 20th has no due date of its own: the selected day only tells the button which month to
    // take.
    f.window->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2026, 1, 20));
    QStringList dates;
    QStringList numbers;
    f.t.dialogs.look = [&](QDialog &dialog) {
        auto &grid = dynamic_cast<ExportGridWindow &>(dialog);
        grid.show();
        QAbstractItemModel *m = grid.grid()->model();
        // The monthly grid has one column more than the export of the whole archive: the unique
        // code, last at index 20.
        QCOMPARE(m->columnCount(), 21);
        QCOMPARE(m->headerData(20, Qt::Horizontal).toString(), QStringLiteral("Codice univoco"));
        for (int r = 0; r < m->rowCount(); ++r) {
            dates.append(m->index(r, 1).data().toString() + u' ' + m->index(r, 2).data().toString());
            numbers.append(m->index(r, 0).data().toString());
        }
        QCOMPARE(grid.windowTitle(), QStringLiteral(" Scadenze del mese"));
        QCOMPARE(grid.filePath(), f.t.file(QStringLiteral("Scadenze_Mensili.xls")));
    };
    f.window->btnMeseClick();
    QCOMPARE(dates, (QStringList{"01/01/2026 10:15", "01/01/2026 17:15", "31/01/2026 08:15"}));
    // The first column numbers the month's records in archive order, skipping other months. The
    // February record gets no number, so the entry at 10:15, fourth in the archive, is number 3
    // and comes first once the rows are sorted by date and time.
    QCOMPARE(numbers, (QStringList{"3", "2", "1"}));
}

void TestSchedulerLists::imminentGridSkipsADamagedRecordOnce() {
    SchedulerFixture f;
    // Three cases with today at 12/12/2026: a date that does not exist, one two days away that is
    // imminent, and one 19 days away whose notice is a single day.
    f.store(SchedulerFixture::due(QStringLiteral("30/02/2026")));
    f.store(SchedulerFixture::due(QStringLiteral("14/12/2026")));
    f.store(SchedulerFixture::due(QStringLiteral("31/12/2026"), QStringLiteral("1")));
    f.window->show();
    // Anything reported while the window was being shown is dropped, so the last check counts only
    // what the button reports.
    f.t.messages.clear();
    // Starting at -1 tells a grid that never opened from one that opened empty.
    int rows = -1;
    f.t.dialogs.look = [&](QDialog &dialog) {
        auto &grid = dynamic_cast<ExportGridWindow &>(dialog);
        grid.show();
        rows = grid.grid()->model()->rowCount();
    };
    f.window->btnOKClick();
    QCOMPARE(f.t.dialogs.shown.last(), QStringLiteral("frmExpImminenti"));
    QCOMPARE(rows, 1);
    QCOMPARE(f.t.messages.texts(), QStringList{Msg::kArchiveFailure});
}

void TestSchedulerLists::wholeArchiveExport() {
    SchedulerFixture f;
    Document d = SchedulerFixture::due(QStringLiteral("10/03/2026"));
    // The ampersand tests escaping: the exported file is markup, so the character has to arrive
    // there as an entity.
    d.set(QStringLiteral("txtDettagli"), QStringLiteral("Affitto & spese"));
    f.store(d);
    f.openYear();
    f.t.dialogs.look = [&](QDialog &dialog) {
        auto &grid = dynamic_cast<ExportGridWindow &>(dialog);
        grid.show();
        // Without the unique code there are 20 columns; the file is checked below for the missing
        // heading too.
        QCOMPARE(grid.grid()->model()->columnCount(), 20);
        grid.cmdEsportaClick();
    };
    f.window->cmdEsportaClick();
    QFile file(f.t.file(QStringLiteral("Scadenzario_Pagamenti.xls")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("Affitto &amp; spese"));
    QVERIFY(!bytes.contains("Codice univoco"));
    // The exported file is handed over for opening exactly once.
    QCOMPARE(f.t.opener.opened.size(), 1);
}

QTEST_MAIN(TestSchedulerLists)
#include "tst_schedulerlists.moc"

// The search, unpaid list and summaries of receipts and notices, opened from the editor's
// toolbar as the user opens them, over small archives written here.
#include "common/archivefile.h"
#include "common/charts/barprism.h"
#include "common/messages.h"
#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/doclists.h"
#include "receipts_notices/core/records.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/windows.h"
#include "support/chartprint.h"
#include "support/filesizelimit.h"
#include "support/listwindow.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/list/bardepth.h"
#include "ui/list/documentlistwindows.h"
#include "ui/list/takingschartwindow.h"
#include "ui/report/reportoutput.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The defaults describe an unpaid receipt of March 2024 for 100,00. Tests change only the fields
// they are about, and two untouched receipts produce identical list lines.
struct Receipt {
    QString number = QStringLiteral("1");
    QString date = QStringLiteral("05/03/2024");
    QString surname = QStringLiteral("Rossi");
    QString total = QStringLiteral("100,00");
    QString paid = QStringLiteral("No");
    QString note;
};

// Values go in as text, exactly as given, so a test can store an empty date or a total that is not
// a number.
QByteArray receipt(const Receipt &r) {
    RecordBuffer b(kReceiptFields);
    b.setField("numRic", r.number);
    b.setField("data", r.date);
    b.setField("cognomeCon01", r.surname);
    b.setField("causale01", QStringLiteral("Canone"));
    b.setField("totRicevuta", r.total);
    b.setField("saldata", r.paid);
    b.setField("note", r.note);
    return b.bytes();
}

// A file that cannot be opened reads as empty, which then fails the callers' checks on its
// content.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Most tests store records in the year's archive, open a window on them and read its widgets. List
// windows are reached through the editor's toolbar or built directly; chart windows come from the
// window registry. Messages, printing and file opening are recorded by the TestContext, so the
// tests check what the user would have been told or shown.
class TestDocumentLists : public QObject {
    Q_OBJECT

    // The chart window of the 2024 receipts, charted.
    static TakingsChartWindow *chart(TestContext &t, const QString &year = QStringLiteral("2024")) {
        auto *w = t.windows.window<TakingsChartWindow>(QStringLiteral("frmStatisticheRic"));
        w->show();
        // Typed after show(), because each showing puts the year box back to its starting year.
        w->yearEdit()->setText(year);
        w->openYear();
        return w;
    }

    // The front of a month's bar as the chart draws it, in the scene: the tallest rectangle
    // of its colour in the plot (the legend's marks share the colours, outside the plot).
    static QRectF drawnBar(QChart *c, const QColor &colour) {
        // The plot area is in chart coordinates and the items are compared in the scene. One unit
        // of margin keeps rounding from excluding a bar at the edge.
        const QRectF plot = c->mapRectToScene(c->plotArea()).adjusted(-1, -1, 1, 1);
        QRectF drawn;
        for (QGraphicsItem *item : c->scene()->items()) {
            auto *bar = qgraphicsitem_cast<QGraphicsRectItem *>(item);
            // The cast gives null for items that are not rectangles. The search works by colour,
            // so it relies on the months having different ones.
            if (!bar || !bar->isVisible() || bar->brush().color() != colour)
                continue;
            const QRectF r = bar->mapRectToScene(bar->rect());
            // The first match is taken because the result is still null, later ones only if
            // taller. A month with no matching rectangle returns a null rectangle.
            if (plot.contains(r.center()) && (drawn.isNull() || r.height() > drawn.height()))
                drawn = r;
        }
        return drawn;
    }

    // Allows three steps per channel for drawing differences: 255 against 252 matches, 255 against
    // 251 does not.
    static bool near(const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 &&
               qAbs(a.blue() - b.blue()) <= 3;
    }

    // The visible texts of the chart's legend with where they stand, in view pixels.
    static QList<QPair<QString, QRect>> legendTexts(QChart *c) {
        // Needs the chart to be in a scene with at least one view, whose pixel coordinates the
        // results use.
        QGraphicsView *view = c->scene()->views().first();
        const QRectF legend = c->legend()->sceneBoundingRect();
        QList<QPair<QString, QRect>> out;
        for (const ChartPrint::Text &t : ChartPrint::chartTexts(c)) {
            // Judged by the centre, so a text whose box slightly overlaps the legend's border
            // still counts.
            if (legend.contains(t.box.center()))
                out.append({t.text, view->mapFromScene(t.box).boundingRect()});
        }
        return out;
    }

    // Returns 0 when there is no file to open and then leaves landscape untouched, so callers must
    // initialise it.
    static int pdfPageCount(const QString &path, bool *landscape) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray pdf = f.readAll();
        // Only the first page box is examined; the page is landscape when its width exceeds its
        // height.
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                .match(QString::fromLatin1(pdf));
        *landscape = box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
        // The character after "/Type /Page" is part of each pattern, so that the "/Type /Pages"
        // node of the page tree is not counted as a page.
        return int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) +
               int(pdf.count("/Type /Page/")) + int(pdf.count("/Type /Page>"));
    }

    // Opens the receipts editor on 2024.ric before anything is stored. The file may therefore not
    // exist yet, and tests add records afterwards with store().
    struct Fixture {
        TestContext t;
        DocumentEditor *editor = nullptr;
        Fixture() {
            t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
            WindowCatalog catalog;
            addReceiptsNoticesWindows(catalog);
            for (const char *name :
                 {"frmMenuRicevute", "frmRicevute", "frmStatisticheRic", "frmStatisticheAvv"})
                t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
            editor = t.windows.window<DocumentEditor>(QStringLiteral("frmRicevute"));
            editor->openYear(t.file(QStringLiteral("2024.ric")), QStringLiteral("2024"));
        }
        // Each record is added at position 0, which appends: the first receipt of a new archive
        // gets position 1, the second position 2. A failed check returns from this helper only,
        // but still marks the test as failed.
        void store(const QList<Receipt> &receipts) {
            for (const Receipt &r : receipts)
                QVERIFY(Archive::store(t.file(QStringLiteral("2024.ric")), receipt(r), 0));
        }
        // Receipts of 2024, one a month with the total given (January first; none where empty).
        void storeMonths(const QStringList &totals) {
            for (int m = 0; m < totals.size(); ++m) {
                if (totals[m].isEmpty())
                    continue;
                Receipt r;
                // The index starts at 0 and the month at 1, padded to two digits: index 2 gives
                // "10/03/2024".
                r.date = QStringLiteral("10/%1/2024").arg(m + 1, 2, 10, QLatin1Char('0'));
                r.total = totals[m];
                store({r});
            }
        }
        // Presses a toolbar button of the editor; `drive` gets the window it opens, shown.
        template <typename Window> void press(const char *tool, const std::function<void(Window &)> &drive) {
            // Catches a click that opens no dialog at all; without it the checks inside `drive`
            // would be skipped and the test would pass.
            bool reached = false;
            // The click below runs this before it returns, so the references to local variables
            // are valid while the dialog is driven.
            t.dialogs.look = [&](QDialog &d) {
                auto *w = qobject_cast<Window *>(&d);
                // A dialog of another type returns here with `reached` still false, so the check
                // after the click fails as well.
                QVERIFY(w);
                d.show();
                reached = true;
                drive(*w);
                d.close();
            };
            editor->findChild<QToolButton *>(QLatin1String(tool))->click();
            QVERIFY2(reached, tool);
        }
    };

private slots:
    // Two receipts that read alike: the double click loads the record its line came from.
    void searchLoadsTheLineRecord() {
        Fixture f;
        Receipt a, b;
        // The note is the only difference between the first two receipts and does not appear in
        // the list line, so it reveals which record was loaded.
        a.note = QStringLiteral("first");
        b.note = QStringLiteral("second");
        Receipt other;
        other.number = QStringLiteral("2");
        // A record with an empty date and another surname must neither match nor disturb the
        // search.
        other.date.clear();
        other.surname = QStringLiteral("Bianchi");
        f.store({a, b, other});
        f.press<DocumentSearchWindow>("cmdTrova", [&](DocumentSearchWindow &w) {
            QCOMPARE(w.objectName(), QStringLiteral("frmTrovaRicevute"));
            QCOMPARE(w.windowTitle(), QStringLiteral(" Trova ricevute in archivio"));
            QCOMPARE(w.callerKey(), QStringLiteral("ricevute"));
            // Lower case on purpose: "rossi" must find both records stored as "Rossi".
            w.criterion(6)->setText(QStringLiteral("rossi"));
            w.search();
            QVERIFY(w.showingList());
            QCOMPARE(w.list()->count(), 2);
            QCOMPARE(w.list()->item(0)->text(), w.list()->item(1)->text());
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
                     QStringLiteral("Il presente riepilogo contiene 2 schede."));
            w.chooseRow(0);
        });
        // Positions count from 1 while list rows count from 0: row 0 is record 1.
        QCOMPARE(f.editor->position(), 1);
        QCOMPARE(f.editor->text(QStringLiteral("txtNote")), QStringLiteral("first"));
    }

    // Every list window of the editor keeps its size and place when its list fills, and its
    // lines, longer than the list, scroll sideways into view whole.
    void longLinesScrollInEveryListWindow() {
        Fixture f;
        f.store({Receipt{}, Receipt{}});
        const QSize size(862, 560);
        // This list fills only when a search runs, so the check is given the step that fills it.
        // The two windows below have their lines as soon as they open.
        f.press<DocumentSearchWindow>("cmdTrova", [&](DocumentSearchWindow &w) {
            ListWindowCheck::keepsSizeAndScrolls(w, *w.list(), size, [&] { w.search(); });
        });
        f.press<UnpaidDocumentsWindow>("cmdSospese", [&](UnpaidDocumentsWindow &w) {
            ListWindowCheck::keepsSizeAndScrolls(w, *w.list(), size);
        });
        f.press<DocumentSummaryWindow>("cmdRiepAnnuale", [&](DocumentSummaryWindow &w) {
            ListWindowCheck::keepsSizeAndScrolls(w, *w.list(), size);
        });
    }

    // The memory a list held goes back to the system once its window is gone, whichever
    // list it was: the editor, which stays, must not keep a list's worth per opening.
    void everyListGivesItsMemoryBackOnceClosed_data() {
        QTest::addColumn<QString>("tool");
        // One row per toolbar button, so a window that keeps its memory is named in the test
        // output.
        for (const char *tool : {"cmdTrova", "cmdSospese", "cmdRiepMensile", "cmdRiepTrimestrale",
                                 "cmdRiepAnnuale", "cmdEsporta"})
            QTest::newRow(tool) << QString::fromLatin1(tool);
    }
    void everyListGivesItsMemoryBackOnceClosed() {
        QFETCH(QString, tool);
        Fixture f;
        f.store({Receipt{}, Receipt{}});
        // Handles whatever building the fixture left in the event queue, so that none of it is
        // counted below.
        QCoreApplication::processEvents();
        int given = 0;
        f.t.windows.setGiveBack([&given] { ++given; });
        int shown = 0;
        // The dialog is only shown and closed, whatever its type; press() is not used because it
        // needs to know the window's class.
        f.t.dialogs.look = [&shown](QDialog &d) {
            d.show();
            ++shown;
            d.close();
        };
        f.editor->findChild<QToolButton *>(tool)->click();
        QCOMPARE(shown, 1);
        // Memory may be handed back through a queued event after the window closes, so pending
        // events are run before counting.
        QCoreApplication::processEvents();
        // Exactly one: zero would mean the memory is kept, two that one closing is handled twice.
        QCOMPARE(given, 1);
    }

    void searchWithAnotherKeyLoadsNothing() {
        Fixture f;
        f.store({Receipt{}});
        // Built directly rather than from the toolbar, so that the test can supply a load function
        // that fails as soon as it is called.
        DocumentSearchWindow w(
            f.t.context, receiptList(), f.editor->archivePath(), [](qint64) { QFAIL("loaded"); }, f.editor);
        // The list belongs to the receipts, whose key is "ricevute". Under a different key the
        // search still lists the record, but choosing it must do nothing.
        w.setCallerKey(QStringLiteral("avvisi"));
        w.show();
        w.search();
        QCOMPARE(w.list()->count(), 1);
        w.chooseRow(0);
        // Position 0 means that no document is loaded in the editor.
        QCOMPARE(f.editor->position(), 0);
        QVERIFY(controlsWithoutAccessibleName(&w).isEmpty());
    }

    void unpaidListsOnlyNo() {
        Fixture f;
        Receipt yes, no, empty;
        yes.paid = QStringLiteral("Sì");
        no.number = QStringLiteral("2");
        no.note = QStringLiteral("unpaid");
        // An empty paid field does not count as unpaid; only the word "No" does.
        empty.paid.clear();
        f.store({yes, no, empty});
        f.press<UnpaidDocumentsWindow>("cmdSospese", [&](UnpaidDocumentsWindow &w) {
            QCOMPARE(w.windowTitle(), QStringLiteral(" Riepilogo ricevute non saldate"));
            QCOMPARE(w.list()->count(), 1);
            QVERIFY(w.list()->item(0)->text().startsWith(QStringLiteral("Ric. n. 2 del")));
            w.chooseRow(0);
        });
        // Row 0 of this list is record 2 of the archive, so the window must keep each line's
        // record position and not use the row number.
        QCOMPARE(f.editor->position(), 2);
        QCOMPARE(f.editor->text(QStringLiteral("txtNote")), QStringLiteral("unpaid"));
        QVERIFY(f.t.messages.shown.isEmpty());
    }

    void unpaidOnAMissingArchive() {
        Fixture f;
        f.press<UnpaidDocumentsWindow>("cmdSospese", [&](UnpaidDocumentsWindow &w) {
            // Nothing was stored, so the archive file was never written. Opening the list raises
            // no message of its own here; the one checked below follows findNext().
            QCOMPARE(w.list()->count(), 0);
            w.findNext();
        });
        // The unpaid list reports an empty list as a plain message, whereas the summaries use an
        // information one.
        QCOMPARE(f.t.messages.lastKind(), QStringLiteral("plain"));
        QCOMPARE(f.t.messages.last(), Msg::kEmptyList);
    }

    void monthlySummary() {
        Fixture f;
        Receipt march, other, april;
        march.total = QStringLiteral("100,10");
        other.date = QStringLiteral("05/03/2023");
        april.date = QStringLiteral("05/04/2024");
        // Four records, of which two belong to March 2024. The others differ only in the year or
        // in the month, so each filter is tested on its own.
        f.store({march, other, april, march});
        // The blanks around the year must be trimmed before it is shown and compared with the
        // dates.
        f.editor->setText(QStringLiteral("lblAnno"), QStringLiteral(" 2024 "));
        f.press<DocumentSummaryWindow>("cmdRiepMensile", [&](DocumentSummaryWindow &w) {
            QCOMPARE(w.windowTitle(), QStringLiteral(" Casalvo 2.0 - Riepilogo mensile ricevute emesse"));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblAnno"))->text(), QStringLiteral("2024"));
            // The monthly summary opens on the choice of month, January first, and lists nothing
            // until showList() is called.
            QVERIFY(!w.showingList());
            QCOMPARE(w.choice()->currentText(), QStringLiteral("GENNAIO"));
            w.choice()->setCurrentText(QStringLiteral("MARZO"));
            w.showList();
            QVERIFY(w.showingList());
            QCOMPARE(w.list()->count(), 2);
            // The same March receipt was stored twice: 100,10 + 100,10 = 200,20.
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTotale"))->text(), QStringLiteral("€ 200,20"));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titTipologia"))->text(),
                     QStringLiteral("Ricevute emesse nel mese di marzo 2024"));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
                     QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
            // Must run while the window is open; the request is recorded by the shared windows and
            // examined after it closes.
            w.printList();
            QVERIFY(controlsWithoutAccessibleName(&w).isEmpty());
        });
        const RecordingSharedWindows::Opened printed = f.t.shared.opened.last();
        QCOMPARE(printed.window, QStringLiteral("listPrint"));
        QCOMPARE(printed.key, QStringLiteral("Tipologia riepilogo: Ricevute emesse nel mese di marzo 2024"));
        // Two receipt lines, then a rule and the total, which is why the comparison below skips
        // the first two.
        QCOMPARE(printed.lines.size(), 4);
        QCOMPARE(printed.lines.mid(2), (QStringList{QStringLiteral("--------------------------"),
                                                    QStringLiteral("TOTALE:       € 200,20")}));
    }

    void emptyYearlyAndQuarterly() {
        Fixture f;
        f.press<DocumentSummaryWindow>("cmdRiepAnnuale", [&](DocumentSummaryWindow &w) {
            // The yearly summary has no period to choose, so it opens directly on its list.
            QVERIFY(w.showingList());
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTotale"))->text(), QStringLiteral("€ 0,00"));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titTipologia"))->text(),
                     QStringLiteral("Ricevute emesse nell'anno solare."));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
                     QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
            w.findNext();
        });
        QCOMPARE(f.t.messages.lastKind(), QStringLiteral("information"));
        QCOMPARE(f.t.messages.last(), Msg::kEmptyList);

        f.press<DocumentSummaryWindow>("cmdRiepTrimestrale", [&](DocumentSummaryWindow &w) {
            // One entry per quarter. On this empty archive the caption names no particular
            // quarter.
            QCOMPARE(w.choice()->count(), 4);
            w.showList();
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("titTipologia"))->text(),
                     QStringLiteral("Ricevute emesse nel trimestre."));
        });
    }

    // A total that is not a number: the others are listed and totalled, and the archive
    // failure message is shown once.
    void unreadableTotalInTheYearly() {
        Fixture f;
        Receipt good, bad;
        bad.total = QStringLiteral("cento");
        // The unreadable record sits between two good ones, so the total of 200,00 also proves
        // that reading goes on after it.
        f.store({good, bad, good});
        f.press<DocumentSummaryWindow>("cmdRiepAnnuale", [&](DocumentSummaryWindow &w) {
            QCOMPARE(w.list()->count(), 2);
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTotale"))->text(), QStringLiteral("€ 200,00"));
        });
        // Compares the whole list of messages, so a second copy of the failure or any other
        // message would fail.
        QCOMPARE(f.t.messages.texts(), QStringList{Msg::kArchiveFailure});
    }

    void exportOfAnEmptyArchive() {
        Fixture f;
        f.press<DocumentExportWindow>("cmdEsporta", [&](DocumentExportWindow &w) {
            QCOMPARE(w.objectName(), QStringLiteral("frmExpRicevute"));
            QCOMPARE(w.grid()->model()->rowCount(), 0);
            QCOMPARE(w.grid()->model()->columnCount(), 26);
            w.cmdEsportaClick();
        });
        const QByteArray file = readAll(f.t.file(QStringLiteral("Ricevute.xls")));
        // The heading row is written even when there are no documents, and it is the only row.
        QCOMPARE(file.count("<tr>"), 1);
        QVERIFY(file.contains("<x:Name>Riepilogo annuale ricevute</x:Name>"));
        QVERIFY(file.contains("width=200>TOTALE RICEVUTA</td>"));
        // The order matters: the confirmation comes before the file is written, the completion
        // message after it.
        QCOMPARE(f.t.messages.texts(), (QStringList{Msg::kExportConfirm, Msg::kExportDone}));
        // The path goes to the open service, whose quotes it removes; never to a shell.
        QCOMPARE(f.t.opener.opened, QStringList{u'"' + f.t.file(QStringLiteral("Ricevute.xls")) + u'"'});
    }

    // Cells are escaped; a notes cell edited on the grid is written edited while the
    // archive keeps its value; amounts and the total are right-aligned.
    void exportWritesTheGrid() {
        Fixture f;
        Receipt r;
        r.note = QStringLiteral("a < b & c");
        f.store({r});
        f.press<DocumentExportWindow>("cmdEsporta", [&](DocumentExportWindow &w) {
            QCOMPARE(w.grid()->verticalHeader()->defaultSectionSize(), 21);
            w.cmdEsportaClick();
            // Read between the two exports, because the second one replaces the file.
            QVERIFY(readAll(w.filePath()).contains("<td style=\"text-align: left;\">a &lt; b &amp; c</td>"));
            QAbstractItemModel *model = w.grid()->model();
            // Column 13 holds the notes. A true result also shows that the grid accepts edits in
            // that cell.
            QVERIFY(model->setData(model->index(0, 13), QStringLiteral("edited"), Qt::EditRole));
            w.cmdEsportaClick();
        });
        const QByteArray file = readAll(f.t.file(QStringLiteral("Ricevute.xls")));
        QVERIFY(file.contains(">edited</td>"));
        // The two cells are matched as one string, so this checks their order as well as their
        // alignment.
        QVERIFY(file.contains(
            "<td style=\"text-align: right;\">100,00</td><td style=\"text-align: left;\">No</td>"));
        // The edit lives in the grid's model only; reading the archive again must still give the
        // note as stored.
        QCOMPARE(DocumentArchive::load(receiptArchive(), f.editor->archivePath(), 1)
                     ->value(QStringLiteral("txtNote")),
                 r.note);
    }

    // The notices differ from the receipts in data only: file, worksheet and four columns.
    void noticeExportColumns() {
        TestContext t;
        const QString archive = t.file(QStringLiteral("2024.avv"));
        // No editor is involved: the window is built on the notice list with a null parent, over
        // an archive with no records, so only headings are exported.
        DocumentExportWindow w(t.context, noticeList(), archive, nullptr);
        QCOMPARE(w.objectName(), QStringLiteral("frmExpAvvisi"));
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio avvisi di pagamento in Microsoft Excel"));
        w.show();
        w.cmdEsportaClick();
        const QByteArray file = readAll(t.file(QStringLiteral("Avvisi.xls")));
        QVERIFY(file.contains("<x:Name>Riepilogo annuale avvisi</x:Name>"));
        for (const char *heading : {"width=160>Avviso n.</td>", "width=180>Scadenza rata</td>",
                                    "width=200>TOTALE AVVISO</td>", "width=100>Saldato</td>"})
            QVERIFY2(file.contains(heading), heading);
        // The grid uses the width that is written to the file for the due date heading, 180.
        QCOMPARE(w.grid()->horizontalHeader()->sectionSize(7), 180);
    }

    void exportThatFailsKeepsThePreviousFile() {
        Fixture f;
        f.store({Receipt{}});
        const QString path = f.t.file(QStringLiteral("Ricevute.xls"));
        {
            // The inner block destroys the QFile, which flushes and closes it before the export
            // starts.
            QFile previous(path);
            QVERIFY(previous.open(QIODevice::WriteOnly));
            previous.write("previous");
        }
        f.press<DocumentExportWindow>("cmdEsporta", [&](DocumentExportWindow &w) {
            // Declared inside the lambda, so the limit covers the export alone and ends before the
            // file is read back.
            FileSizeLimit full(64);
            w.cmdEsportaClick();
        });
        QCOMPARE(f.t.messages.last(), Msg::kExportSpreadsheetFailure);
        // The old content must be intact, so a failed export may not truncate or partly overwrite
        // the file. Nothing is opened for the user either.
        QCOMPARE(readAll(path), QByteArray("previous"));
        QVERIFY(f.t.opener.opened.isEmpty());
    }

    void chartMonths() {
        Fixture f;
        const auto add = [&f](const char *date, const char *total) {
            Receipt r;
            r.date = QString::fromLatin1(date);
            r.total = QString::fromLatin1(total);
            f.store({r});
        };
        // These two amounts lie on either side of the rounding limit: 100,49 is charted as 100 and
        // 100,50 as 101.
        add("10/01/2024", "100,49");
        add("10/02/2024", "100,50");
        add("10/03/2023", "999,00"); // another year in this archive
        add("10/04/2024", "cento");  // not a number
        TakingsChartWindow *w = chart(f.t);
        QVERIFY(w->showingChart());
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
                 QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno 2024."));
        // Only the unreadable April total is reported, and once; the 2023 receipt is passed over
        // silently.
        QCOMPARE(f.t.messages.texts(), QStringList{Msg::kArchiveFailure});
        const QList<TakingsChartWindow::Point> bars = w->points();
        // There is a point for each month, with value 0 where the year has no takings. March is 0
        // because its only receipt is from 2023.
        QCOMPARE(bars.size(), 12);
        QCOMPARE(bars[0].value, 100);
        QCOMPARE(bars[1].value, 101);
        QCOMPARE(bars[2].value, 0);
        QCOMPARE(bars[2].label, QStringLiteral("Marzo"));
        QCOMPARE(bars[2].colour, QColor(0xFF, 0xE4, 0xC4));
        w->showPie();
        const QList<TakingsChartWindow::Point> pie = w->points();
        // Both charts must describe the months alike, since a user switching between them relies
        // on the same colours.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(pie[i].label, bars[i].label);
            QCOMPARE(pie[i].value, bars[i].value);
            QCOMPARE(pie[i].colour, bars[i].colour);
        }
        w->showBars();
        QCOMPARE(w->points()[1].value, 101);
        // The kind of chart is kept between showings; each showing starts on the year.
        w->showPie();
        // Closing and showing again returns to the year page with 2026 in the box, dropping the
        // 2024 typed before.
        w->close();
        w->show();
        QVERIFY(!w->showingChart());
        QCOMPARE(w->yearEdit()->text(), QStringLiteral("2026"));
        w->openYear();
        QVERIFY(w->pie());
        QVERIFY(controlsWithoutAccessibleName(w).isEmpty());
    }

    // The bars open solid: each stands on the bar the chart draws, with a shaded top and a
    // darker right side within its own slot; the pie has no bars' depth.
    void chartBarsAreSolid() {
        Fixture f;
        // February is the tallest, with a lower bar on each side, which leaves its right side
        // visible above March. The months after April have no receipts.
        const QStringList totals{"1000,00", "3000,00", "2000,00", "500,00"};
        f.storeMonths(totals);
        TakingsChartWindow *w = chart(f.t);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The chart is laid out when its window is exposed and events are handled; positions read
        // earlier could be out of date.
        QApplication::processEvents();
        BarDepth *depth = w->barDepth();
        QVERIFY(depth->isVisible());
        QChart *c = w->chart();
        QGraphicsView *view = c->scene()->views().first();
        const QList<TakingsChartWindow::Point> points = w->points();
        const QList<QRectF> fronts = depth->fronts();
        QCOMPARE(fronts.size(), 12);

        for (int i = 0; i < totals.size(); ++i) {
            const QRectF drawn = drawnBar(c, points[i].colour);
            // The fronts are in chart coordinates and the drawn bars in scene coordinates, so one
            // is converted before the edges are compared to half a unit.
            const QRectF ours = c->mapRectToScene(fronts[i]);
            QVERIFY2(qAbs(ours.left() - drawn.left()) < 0.5 && qAbs(ours.right() - drawn.right()) < 0.5 &&
                         qAbs(ours.top() - drawn.top()) < 0.5 && qAbs(ours.bottom() - drawn.bottom()) < 0.5,
                     qPrintable(points[i].label));
        }

        // Grabbed after layout, and sampled below with the view's own mapping, so that positions
        // and pixels belong to the same drawing.
        const QImage shown = view->viewport()->grab().toImage();
        const auto colourAt = [&](QPointF chartPoint) {
            return shown.pixelColor(view->mapFromScene(c->mapToScene(chartPoint)));
        };
        // The depth is an offset to the right and upwards; y is negative because it grows
        // downwards on screen.
        const QPointF d = depth->depth();
        QVERIFY(d.x() >= 4 && d.y() <= -4);
        const QColor january = points[0].colour, february = points[1].colour;
        // Lit from the front: the top darker than the front, the side darker still, and
        // even the palest month's top stands out from the white ground.
        QVERIFY(BarPrism::topShade(february).lightness() < february.lightness());
        QVERIFY(BarPrism::sideShade(february).lightness() < BarPrism::topShade(february).lightness());
        QVERIFY(BarPrism::topShade(points[8].colour).lightness() < 235);
        const QRectF jan = fronts[0], feb = fronts[1], mar = fronts[2];
        // Each sample is the middle of a face. With a depth of (8, -8), a front from x 100 to 120
        // with its top at 50 has its top face sampled at (114, 46). February's side is sampled
        // halfway between its own top and March's, above the March front.
        const QList<QPair<QPointF, QColor>> samples{
            {feb.center(), february},
            {QPointF(feb.center().x() + d.x() / 2, feb.top() + d.y() / 2), BarPrism::topShade(february)},
            {QPointF(feb.right() + d.x() / 2, (feb.top() + mar.top()) / 2 + d.y() / 2),
             BarPrism::sideShade(february)},
            // January is shorter than February, but its side stays in its own slot.
            {QPointF(jan.right() + d.x() / 2, jan.center().y() + d.y() / 2), BarPrism::sideShade(january)},
            {QPointF(jan.center().x() + d.x() / 2, jan.top() + d.y() / 2), BarPrism::topShade(january)},
        };
        for (const auto &[where, colour] : samples)
            QVERIFY2(near(colourAt(where), colour),
                     qPrintable(QStringLiteral("%1 at %2,%3 instead of %4")
                                    .arg(colourAt(where).name(), QString::number(where.x()),
                                         QString::number(where.y()), colour.name())));
        // January's side face must end before February's front begins, or neighbouring bars would
        // overlap.
        QVERIFY(jan.right() + d.x() < feb.left());
        // The value is written above the top face, not on it.
        QVERIFY(depth->marks()[1].bottom() <= feb.top() + d.y());

        w->showPie();
        // The depth is drawn by an object separate from the bars, so it must be hidden for the pie
        // and return with the bars.
        QVERIFY(!depth->isVisible());
        w->showBars();
        QVERIFY(depth->isVisible());
    }

    // Each month stands in its own twelfth of the axis, whether the year has takings in
    // every month or in one only.
    void chartBarsFillTheAxis_data() {
        QTest::addColumn<QStringList>("totals");
        QStringList every;
        // Rising totals from 100,00 to 1200,00 make every bar a different height and leave no
        // month empty.
        for (int m = 1; m <= 12; ++m)
            every << QStringLiteral("%1,00").arg(m * 100);
        QTest::newRow("every month") << every;
        // The list stops at March; the months after its end get no receipt, just like the two
        // empty entries before it.
        QTest::newRow("March only") << QStringList{{}, {}, QStringLiteral("1500,00")};
    }
    void chartBarsFillTheAxis() {
        QFETCH(QStringList, totals);
        Fixture f;
        f.storeMonths(totals);
        TakingsChartWindow *w = chart(f.t);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        QChart *c = w->chart();
        const QRectF plot = c->mapRectToScene(c->plotArea());
        // A twelfth of the plot, whatever the number of months with takings.
        const qreal slot = plot.width() / 12;
        const QList<TakingsChartWindow::Point> points = w->points();
        for (int m = 0; m < totals.size(); ++m) {
            if (totals[m].isEmpty())
                continue;
            const QRectF bar = drawnBar(c, points[m].colour);
            // In a plot 600 wide a slot is 50, so March, index 2, must be centred 125 from the
            // left, give or take 12.5. The minimum height rules out a match on some small mark,
            // and the width limit keeps the bar within one slot.
            QVERIFY2(bar.height() > 10 && bar.width() < slot &&
                         qAbs(bar.center().x() - (plot.left() + slot * (m + 0.5))) < slot / 4,
                     qPrintable(QStringLiteral("%1 at %2-%3 in a plot from %4 to %5")
                                    .arg(points[m].label)
                                    .arg(bar.left())
                                    .arg(bar.right())
                                    .arg(plot.left())
                                    .arg(plot.right())));
        }
    }

    // The pie is tilted back, the front of its rim drawn as a wall in its slices' darker
    // colours: January and July share it, one a half each.
    void chartPieIsSolid() {
        Fixture f;
        // Equal totals in January and July, with nothing else, split the pie into two halves.
        f.storeMonths({QStringLiteral("1000,00"), {}, {}, {}, {}, {}, QStringLiteral("1000,00")});
        TakingsChartWindow *w = chart(f.t);
        w->showPie();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        QChart *c = w->chart();
        QGraphicsView *view = c->scene()->views().first();
        const QImage shown = view->viewport()->grab().toImage();
        // Converted to viewport pixels and cut to the image, so that no pixel outside it is read.
        const QRect plot = view->mapFromScene(c->mapRectToScene(c->plotArea())).boundingRect() & shown.rect();
        const QColor faces[2] = {w->points()[0].colour, w->points()[6].colour};
        // Grows to the smallest rectangle around all pixels in a face colour, giving the size of
        // the pie's top.
        QRect top;
        int walls[2] = {0, 0};
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            for (int x = plot.left(); x <= plot.right(); ++x) {
                const QColor seen = shown.pixelColor(x, y);
                for (int k = 0; k < 2; ++k) {
                    // The face colour is tested first, so a pixel counts either towards the top or
                    // towards a wall, not both.
                    if (near(seen, faces[k]))
                        top |= QRect(x, y, 1, 1);
                    else if (near(seen, BarPrism::sideShade(faces[k])))
                        ++walls[k];
                }
            }
        }
        QVERIFY(!top.isEmpty());
        // An untilted pie would be as tall as it is wide. A top 400 pixels wide must be less than
        // 300 tall to count as tilted.
        QVERIFY2(top.height() < top.width() * 3 / 4,
                 qPrintable(QStringLiteral("top %1 x %2").arg(top.width()).arg(top.height())));
        // More than 100 pixels each rules out a few blended edge pixels that happen to match the
        // wall colour.
        QVERIFY2(walls[0] > 100 && walls[1] > 100,
                 qPrintable(QStringLiteral("walls of %1 and %2 pixels").arg(walls[0]).arg(walls[1])));
    }

    // "Incassi:" heads the legend, beside or above its twelve entries, and is part of the
    // chart, so the printout has it too; every month's mark stands out from the white ground
    // (it has pixels as dark as a drawn shape needs to be seen there), September's almost
    // white included.
    void chartLegend() {
        Fixture f;
        f.store({Receipt{}});
        TakingsChartWindow *w = chart(f.t);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (bool pie : {false, true}) {
            pie ? w->showPie() : w->showBars();
            // Switching the chart rearranges the legend, so events are handled before the view is
            // grabbed and the texts located.
            QApplication::processEvents();
            const char *kind = pie ? "pie" : "bars";
            QGraphicsView *view = w->chart()->scene()->views().first();
            const QImage shown = view->viewport()->grab().toImage();
            QRect title, entries;
            int months = 0;
            QStringList faint;
            for (const auto &[text, where] : legendTexts(w->chart())) {
                // The heading is set apart from the entries, so that it is neither counted as a
                // month nor checked for a mark.
                if (text == u"Incassi:") {
                    title = where;
                    continue;
                }
                // The union of all entry boxes, against which the heading's place is judged after
                // the loop.
                entries |= where;
                ++months;
                // The mark stands just left of its label.
                const QRect mark =
                    QRect(where.left() - where.height(), where.top(), where.height(), where.height()) &
                    shown.rect();
                int seen = 0;
                // Counts the pixels darker than lightness 180 in a square as high as the text.
                // Fewer than four means the mark can hardly be seen, and the month is reported by
                // name.
                for (int y = mark.top(); y <= mark.bottom(); ++y)
                    for (int x = mark.left(); x <= mark.right(); ++x)
                        seen += shown.pixelColor(x, y).lightness() < 180 ? 1 : 0;
                if (seen < 4)
                    faint << text;
            }
            QCOMPARE(months, 12);
            QVERIFY2(faint.isEmpty(), qPrintable(QString::fromLatin1(kind) + QStringLiteral(": ") +
                                                 faint.join(QStringLiteral(", "))));
            // An empty rectangle means that the heading was not found among the legend's texts.
            QVERIFY2(!title.isEmpty(), kind);
            // Beside needs the heading to end left of the entries and to overlap them vertically;
            // it need not be level with the first one.
            const bool beside = title.right() <= entries.left() && title.bottom() > entries.top() &&
                                title.top() < entries.bottom();
            // Above allows a gap of at most the heading's own height. With entries starting at 40
            // and a heading 16 high, its bottom must lie between 24 and 41.
            const bool above =
                title.bottom() <= entries.top() + 1 && title.bottom() >= entries.top() - title.height();
            QVERIFY2(beside || above, kind);
        }
    }

    void chartYearOfFourDigits() {
        Fixture f;
        TakingsChartWindow *w = chart(f.t, QStringLiteral("202"));
        // A year of three digits is refused: the window stays on the year page and no chart is
        // drawn.
        QVERIFY(!w->showingChart());
        QCOMPARE(f.t.messages.lastKind(), QStringLiteral("warning"));
        QCOMPARE(f.t.messages.last(), Msg::kYearFourDigits);
    }

    void chartCopies_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("pages");
        // Only a plain number is taken as the count. "2 " with its trailing blank, a letter and an
        // empty answer all give one copy, while "0" prints nothing.
        QTest::newRow("two") << "2" << 2;
        QTest::newRow("trailing blank") << "2 " << 1;
        QTest::newRow("letter") << "a" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("zero") << "0" << 0;
    }
    void chartCopies() {
        QFETCH(QString, answer);
        QFETCH(int, pages);
        Fixture f;
        f.store({Receipt{}});
        TakingsChartWindow *w = chart(f.t);
        // Sends the print to a file in the test's folder, whose pages can then be counted.
        f.t.printing.outputPdf = f.t.file(QStringLiteral("chart.pdf"));
        // Cleared so that the two questions asked by printing are entries 0 and 1.
        f.t.messages.clear();
        f.t.messages.textAnswers.push_back(answer);
        w->printChart();
        // value() returns an empty entry when the list is too short, so a missing question fails
        // the comparison instead of stopping the program.
        QCOMPARE(f.t.messages.shown.value(0).text,
                 QStringLiteral("Si vuole stampare il presente grafico statistico?"));
        // The question is recorded as title, label and proposed answer, joined by bars; one copy
        // is proposed.
        QCOMPARE(f.t.messages.shown.value(1).text, QStringLiteral("Numero copie da stampare|Copie:|1"));
        // With zero copies the user is still asked both questions, but printing itself must not be
        // requested.
        QCOMPARE(f.t.printing.printAsked, pages > 0 ? 1 : 0);
        bool landscape = false;
        // For zero copies no file is written, and the count of 0 comes from the failure to open
        // it.
        QCOMPARE(pdfPageCount(f.t.printing.outputPdf, &landscape), pages);
        if (pages > 0)
            QVERIFY(landscape);
        QCOMPARE(f.t.messages.shown.size(), 2); // no failure
    }

    // The printed chart is the screen's scaled to the page, bars and pie alike, with the
    // figures the chart writes itself: each stands whole on the page, over its bar or beside
    // its slice as on the screen, about as tall as a caption (a font sized for the printer's
    // own resolution made them many times as tall, off the page and cut), and none on
    // another however unequal the months (a slice's name and value was printed on its
    // neighbour's); the chart's foot is printed under it.
    void chartPrintsItsFigures_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("pie");
        QTest::addColumn<QStringList>("totals");
        // Five months with very different amounts and seven empty ones, to test figures of large
        // and small bars and slices together.
        const QStringList year{"1420,50", {}, "488,00", {}, {}, "950,00",
                               {},        {}, "120,00", {}, {}, "2500,00"};
        for (const char *window : {"frmStatisticheRic", "frmStatisticheAvv"}) {
            for (bool pie : {false, true}) {
                const QString row = QString::fromLatin1(window) + QLatin1String(pie ? " pie" : " bars");
                QTest::newRow(qPrintable(row)) << QString::fromLatin1(window) << pie << year;
                // A year without documents must print as well, with no figures expected.
                QTest::newRow(qPrintable(row + QStringLiteral(" empty year")))
                    << QString::fromLatin1(window) << pie << QStringList();
                for (const ChartPrint::Year &unequal : ChartPrint::unequalYears())
                    QTest::newRow(qPrintable(row + u' ' + QLatin1String(unequal.name)))
                        << QString::fromLatin1(window) << pie << unequal.totals;
            }
        }
    }
    void chartPrintsItsFigures() {
        QFETCH(QString, window);
        QFETCH(bool, pie);
        QFETCH(QStringList, totals);
        Fixture f;
        // The window's name decides which archive is filled, so that each chart finds records of
        // its own kind.
        const bool notices = window == u"frmStatisticheAvv";
        for (int m = 0; m < totals.size(); ++m) {
            if (totals[m].isEmpty())
                continue;
            const QString date = QStringLiteral("10/%1/2024").arg(m + 1, 2, 10, QLatin1Char('0'));
            if (notices) {
                // Only the date and the total are set; the chart needs no other field of a notice
                // for its figures.
                RecordBuffer b(kNoticeFields);
                b.setField("data", date);
                b.setField("totAvviso", totals[m]);
                QVERIFY(Archive::store(f.t.file(QStringLiteral("2024.avv")), b.bytes(), 0));
            } else {
                Receipt r;
                r.date = date;
                r.total = totals[m];
                f.store({r});
            }
        }
        auto *w = f.t.windows.window<TakingsChartWindow>(window);
        w->show();
        w->yearEdit()->setText(QStringLiteral("2024"));
        w->openYear();
        pie ? w->showPie() : w->showBars();
        // The last argument is the number of months with a total, that is, the figures expected on
        // paper: 12 entries less 7 empty ones gives 5, and an empty list gives 0.
        ChartPrint::check(f.t, w, f.t.file(QStringLiteral("chart.pdf")),
                          int(totals.size() - totals.count(QString())));
    }

    void chartPrintThatFails() {
        Fixture f;
        TakingsChartWindow *w = chart(f.t);
        f.t.printing.outputPdf = f.t.file(QStringLiteral("missing/chart.pdf")); // a folder that is not there
        // One copy is requested, so printing really starts and fails on the missing folder rather
        // than being skipped.
        f.t.messages.textAnswers.push_back(QStringLiteral("1"));
        w->printChart();
        QCOMPARE(f.t.messages.lastKind(), QStringLiteral("warning"));
        QCOMPARE(f.t.messages.last(), ReportOutput::kPrintFailure);
    }
};

QTEST_MAIN(TestDocumentLists)
#include "tst_documentlists.moc"

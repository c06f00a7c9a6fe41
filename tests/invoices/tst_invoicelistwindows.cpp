// The invoice lists opened from the editor's toolbar as the user opens them: the loader
// through the editor's binding, the four totals and the chart in place of the placeholder.
#include "common/archivefile.h"
#include "invoices/core/record.h"
#include "invoices/invoiceeditor.h"
#include "invoices/windows.h"
#include "support/chartprint.h"
#include "support/recorders.h"
#include "ui/list/documentlistwindows.h"
#include "ui/list/takingschartwindow.h"
#include "ui/windowcatalog.h"

#include <QBarCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Builds the bytes of one invoice. The date is fixed, so each invoice made here falls in March
// 2024, and the taxable amount and tax stay at 100,00 and 22,00 whatever total is passed. The paid
// flag is read as UTF-8 because "Sì" has an accented letter; the other arguments are plain ASCII.
QByteArray invoice(const char *number, const char *total, const char *paid, const char *note) {
    RecordBuffer b(kInvoiceFields);
    b.setField("numFatt", QString::fromLatin1(number));
    b.setField("data", QStringLiteral("05/03/2024"));
    b.setField("cliente", QStringLiteral("Rossi Mario"));
    b.setField("totImponibile", QStringLiteral("100,00"));
    b.setField("totImposta", QStringLiteral("22,00"));
    b.setField("totEsente", QStringLiteral("0,00"));
    b.setField("totFattura", QString::fromLatin1(total));
    b.setField("saldata", QString::fromUtf8(paid));
    b.setField("note", QString::fromLatin1(note));
    b.setField("leaseEnd", QStringLiteral("31/12/2025"));
    return b.bytes();
}

} // namespace

// Each test builds its own Fixture, stores the records it needs and only then opens a window on
// them.
class TestInvoiceListWindows : public QObject {
    Q_OBJECT

    struct Fixture {
        TestContext t;
        InvoiceEditor *editor = nullptr;
        // The year is opened before any record exists; tests add records to the same file
        // afterwards, and the list windows have to pick them up when they open. The editor pointer
        // is looked up from the registered windows, so frmFatture must be added first.
        Fixture() {
            t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
            WindowCatalog catalog;
            addInvoicesWindows(catalog);
            for (const char *name : {"frmMenuFatture", "frmFatture", "frmStatistiche"})
                t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
            editor = t.windows.window<InvoiceEditor>(QStringLiteral("frmFatture"));
            editor->openYear(t.file(QStringLiteral("2024.fat")), QStringLiteral("2024"));
        }
        // Writes straight to the year's file, past the editor. Successive calls add records in
        // order: the first is at position 1, the second at position 2. A failed QVERIFY here marks
        // the test as failed but returns only from this helper.
        void store(const QByteArray &record) {
            QVERIFY(Archive::store(t.file(QStringLiteral("2024.fat")), record, 0));
        }
        // Clicks the named toolbar button and runs the given steps on the dialog it opens. The
        // hook borrows this function's locals, so it serves this one click and the next press
        // replaces it. If no dialog opens, or one of another type, reached stays false and the
        // final check fails with the button's name.
        template <typename Window> void press(const char *tool, const std::function<void(Window &)> &drive) {
            bool reached = false;
            t.dialogs.look = [&](QDialog &d) {
                auto *w = qobject_cast<Window *>(&d);
                QVERIFY(w);
                d.show();
                // Set before the steps run, so a check that fails inside them is not also reported
                // as a dialog that never opened. Such a failure returns only from drive, and the
                // dialog is still closed.
                reached = true;
                drive(*w);
                d.close();
            };
            editor->findChild<QToolButton *>(QLatin1String(tool))->click();
            QVERIFY2(reached, tool);
        }
    };

private slots:
    // A paid invoice later in the file reads alike: the unpaid line loads its own record,
    // contract data and paid box included.
    void unpaidLoadsItsOwnInvoice() {
        Fixture f;
        // The two records differ only in the paid flag and the note, so the note tells which one
        // was loaded.
        f.store(invoice("1/2024", "122,00", "No", "unpaid"));
        f.store(invoice("1/2024", "122,00", "Sì", "paid"));
        f.press<UnpaidDocumentsWindow>("cmdSospese", [&](UnpaidDocumentsWindow &w) {
            QCOMPARE(w.windowTitle(), QStringLiteral(" Riepilogo fatture non saldate"));
            QCOMPARE(w.list()->count(), 1);
            w.chooseRow(0);
        });
        // Positions count from 1 while list rows count from 0: row 0 of the unpaid list is the
        // first record stored.
        QCOMPARE(f.editor->binding().position(), 1);
        QCOMPARE(f.editor->text(QStringLiteral("txtNote")), QStringLiteral("unpaid"));
        QCOMPARE(f.editor->text(QStringLiteral("memTarga")), QStringLiteral("31/12/2025"));
        QVERIFY(!f.editor->findChild<QCheckBox *>(QStringLiteral("chkSaldata"))->isChecked());

        // The search lists paid and unpaid invoices alike, so row 1 is the second record. Loading
        // it must also tick the box that the first load left clear.
        f.press<DocumentSearchWindow>("cmdTrova", [&](DocumentSearchWindow &w) {
            QCOMPARE(w.windowTitle(), QStringLiteral(" Trova fatture in archivio"));
            QCOMPARE(w.callerKey(), QStringLiteral("fatture"));
            w.search();
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
                     QStringLiteral("Il presente elenco contiene 2 schede."));
            w.chooseRow(1);
        });
        QCOMPARE(f.editor->binding().position(), 2);
        QVERIFY(f.editor->findChild<QCheckBox *>(QStringLiteral("chkSaldata"))->isChecked());
    }

    void quarterlyTotals() {
        Fixture f;
        f.store(invoice("1/2024", "122,00", "No", ""));
        // The total is deliberately not 100,00 + 22,00. The sums come to 200,00 taxable and 44,00
        // tax but 193,61 overall, so a total worked out from the other columns would give 244,00
        // and fail.
        f.store(invoice("2/2024", "71,61", "No", ""));
        // The spaces check that the summary window shows the year trimmed.
        f.editor->setText(QStringLiteral("lblAnno"), QStringLiteral(" 2024 "));
        f.press<DocumentSummaryWindow>("cmdRiepTrimestrale", [&](DocumentSummaryWindow &w) {
            QCOMPARE(w.windowTitle(), QStringLiteral(" Casalvo 2.0 - Riepilogo trimestrale fatture emesse"));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblAnno"))->text(), QStringLiteral("2024"));
            w.showList();
            QCOMPARE(w.list()->count(), 2);
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTotImponibile"))->text(),
                     QStringLiteral("€ 200,00"));
            QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTotale"))->text(), QStringLiteral("€ 193,61"));
            w.printList();
        });
        // Skips the first two printed lines; the rest must be exactly the rule and the four
        // totals, with nothing after them.
        QCOMPARE(
            f.t.shared.opened.last().lines.mid(2),
            (QStringList{QStringLiteral("--------------------------"),
                         QStringLiteral("Imponibile:   € 200,00"), QStringLiteral("Imposta:      € 44,00"),
                         QStringLiteral("Esente:       € 0,00"), QStringLiteral("TOTALE:       € 193,61")}));
    }

    void exportFromTheEditor() {
        Fixture f;
        f.store(invoice("12/2024", "122,00", "No", ""));
        f.press<DocumentExportWindow>("cmdEsporta", [&](DocumentExportWindow &w) {
            QCOMPARE(w.windowTitle(),
                     QStringLiteral(" Esporta archivio fatture d'affitto in Microsoft Excel"));
            QCOMPARE(w.grid()->model()->columnCount(), 26);
            w.cmdEsportaClick();
        });
        // The exported file is read back as text holding table cells. Matching from the closing
        // bracket of the opening tag leaves that tag's attributes free to change.
        QFile file(f.t.file(QStringLiteral("Fatture.xls")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(">12/2024</td>"));
    }

    void chartOfTheInvoiceTotals() {
        Fixture f;
        f.store(invoice("1/2024", "122,00", "No", ""));
        f.store(invoice("2/2024", "71,61", "No", ""));
        auto *w = f.t.windows.window<TakingsChartWindow>(QStringLiteral("frmStatistiche"));
        QVERIFY(w);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral(" Casalvo 2.0 - Statistiche fatture emesse"));
        w->yearEdit()->setText(QStringLiteral("2024"));
        w->openYear();
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
                 QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2024."));
        QCOMPARE(w->points().value(2).label, QStringLiteral("Marzo"));
        // Both invoices fall in March, index 2 counting from 0: 122,00 + 71,61 = 193,61, which the
        // chart holds as the whole number 194.
        QCOMPARE(w->points().value(2).value, 194);
        w->close();
    }

    // The invoices' chart prints as the receipts' does: the screen's scaled to the page, each
    // figure whole on the page, in its place, about as tall as a caption, none on another
    // however unequal the months, and the foot under the chart; so too from a window of the
    // smallest screen, 1024 by 768, where the month axis has room for every name level.
    void chartPrintsItsFigures_data() {
        QTest::addColumn<bool>("pie");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QSize>("size"); // none: maximised
        // One entry for each month from January; an empty one means no invoice. Here January,
        // March and December have figures.
        const QStringList year{"1420,50", {}, "488,00", {}, {}, {}, {}, {}, {}, {}, {}, "2500,00"};
        // Every year is drawn as bars and as a pie at both sizes, and the row name carries the
        // kind, the size if given and the year's name, so a failure can be traced to its case.
        for (const QSize size : {QSize(), QSize(1024, 768)}) {
            for (bool pie : {false, true}) {
                QString row = QLatin1String(pie ? "pie" : "bars");
                if (size.isValid())
                    row += QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
                QTest::newRow(qPrintable(row)) << pie << year << size;
                for (const ChartPrint::Year &unequal : ChartPrint::unequalYears())
                    QTest::newRow(qPrintable(row + u' ' + QLatin1String(unequal.name)))
                        << pie << unequal.totals << size;
            }
        }
    }
    void chartPrintsItsFigures() {
        QFETCH(bool, pie);
        QFETCH(QStringList, totals);
        QFETCH(QSize, size);
        Fixture f;
        for (int m = 0; m < totals.size(); ++m) {
            if (totals[m].isEmpty())
                continue;
            RecordBuffer b(kInvoiceFields);
            // The index counts from 0, so m = 2 gives "10/03/2024"; the padding keeps the month at
            // two digits.
            b.setField("data", QStringLiteral("10/%1/2024").arg(m + 1, 2, 10, QLatin1Char('0')));
            b.setField("totFattura", totals[m]);
            f.store(b.bytes());
        }
        auto *w = f.t.windows.window<TakingsChartWindow>(QStringLiteral("frmStatistiche"));
        if (size.isValid()) {
            // The window state is cleared before resizing and showing, so that the window comes up
            // at the requested size.
            w->setWindowState(Qt::WindowNoState);
            w->resize(size);
        }
        w->show();
        w->yearEdit()->setText(QStringLiteral("2024"));
        w->openYear();
        pie ? w->showPie() : w->showBars();
        // The last argument is the number of months with a figure: 12 entries less 9 empty ones
        // gives 3 for the plain year.
        ChartPrint::check(f.t, w, f.t.file(QStringLiteral("chart.pdf")),
                          int(totals.size() - totals.count(QString())));
        // Only the bar chart has a month axis. An angle of 0 means the names are drawn level; a
        // missing axis gives a null pointer, caught before it is used.
        if (size.isValid() && !pie) {
            auto *months = qobject_cast<QBarCategoryAxis *>(w->chart()->axes(Qt::Horizontal).value(0));
            QVERIFY(months);
            QCOMPARE(months->labelsAngle(), 0);
        }
    }
};

QTEST_MAIN(TestInvoiceListWindows)
#include "tst_invoicelistwindows.moc"

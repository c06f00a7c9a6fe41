// Saves pictures of the receipt and notice windows, for looking at them:
//   receipts_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "receipts_notices/core/doclists.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/documentprint.h"
#include "receipts_notices/printwindow.h"
#include "support/recorders.h"
#include "ui/list/documentlistwindows.h"
#include "ui/list/takingschartwindow.h"
#include "ui/picker/expensepicker.h"
#include "ui/picker/logodialog.h"
#include "ui/picker/logoimage.h"
#include "ui/report/reportoutput.h"
#include "ui/report/reportrenderer.h"
#include "ui/yeararchive/numberingdialog.h"
#include "ui/yeararchive/yearwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Leaves the window shown, so callers hide it or let it go out of scope. The wait of 120 ms runs
// the event loop, so that pending layout and paint events are handled before the picture is taken.
// The suffix in name decides the image format.
void save(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QTest::qWait(120);
    w->grab().save(QDir(folder).filePath(name));
}

// Enters one sample document without its number, whose control differs by kind; main() sets that.
// txtScadeRata is a control of the notice editor alone.
void fill(DocumentEditor &e) {
    const QList<QPair<QString, QString>> values{
        {"txtData", "05/03/2026"},
        {"txtUfficioTer", "Milano 2"},
        {"txtDataStipula", "01/02/2024"},
        {"txtDataReg", "10/02/2024"},
        {"txtCodContratto", "TNR24T001234000KJ"},
        {"txtDurataCon", "4 anni + 4"},
        {"txtScadeRata", "10/03/2026"},
        {"txtCognomeLoc01", "Rossi"},
        {"txtNomeLoc01", "Maria"},
        {"txtCodFiscLoc01", "RSSMRA70A41F205X"},
        {"txtCognomeCon01", "Bianchi"},
        {"txtNomeCon01", "Luca"},
        {"txtCodFiscCon01", "BNCLCU85M12H501Z"},
        {"txtImmobile", "Appartamento in via Garibaldi 12, Milano - piano 3, interno 8"},
        {"txtNote", "Pagamento con bonifico bancario"},
        {"txtCausale01", "Rata canone di locazione mensile"},
        {"txtImporto01", "650,00"},
        {"txtPercIstat", "1,50"},
        {"txtCausale02", "Rata condominiale"},
        {"txtImporto02", "85,40"},
        {"txtCausale05", "Consumo di acqua per le parti comuni"},
        {"txtImporto05", "12,30"},
    };
    for (const auto &[control, value] : values)
        e.setText(control, value);
    // The adjustment has to be computed before the totals, which include it: 1,50 % of 650,00 is
    // 9,75, and 650,00 + 9,75 + 85,40 + 12,30 makes 757,45.
    e.computeIstat();
    e.computeTotals();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestContext t;
    // With a fixed clock, dates taken from the context are the same on whatever day the program
    // runs.
    t.clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
    for (const YearArchive *archive : {&receiptArchive(), &noticeArchive()}) {
        const YearArchive &kind = *archive;
        // The tag is part of the file names, so the pictures of the second kind do not replace
        // those of the first.
        const QString tag = !hasDueDate(kind) ? QStringLiteral("ricevute") : QStringLiteral("avvisi");
        auto *editor = new DocumentEditor(t.context, kind);
        t.windows.add(kind.editorInstance, editor);
        auto *year = new YearWindow(t.context, kind);
        t.windows.add(kind.menuInstance, year);
        year->resize(1280, 900);
        save(year, folder, QStringLiteral("anno_%1.png").arg(tag));
        year->hide();
        // The window state is reset first so that the fixed size applies; a maximised window would
        // not keep it.
        editor->setWindowState(Qt::WindowNoState);
        editor->resize(1060, 740);
        // Gives the editor its archive, so it has to come before archivePath() is read below.
        editor->openYear(t.file(QStringLiteral("2026") + kind.extension), QStringLiteral("2026"));
        save(editor, folder, QStringLiteral("editor_vuoto_%1.png").arg(tag));
        fill(*editor);
        editor->setText(kind.numberControl, QStringLiteral("12"));
        save(editor, folder, QStringLiteral("editor_compilato_%1.png").arg(tag));
        // Three stored documents for the lists.
        const QString archivePath = editor->archivePath();
        // Removing the file first means the lists show just the three documents stored here.
        QFile::remove(archivePath);
        const QStringList tenants{QStringLiteral("Bianchi"), QStringLiteral("Verdi"), QStringLiteral("Neri")};
        // Only number, tenant and date change; the rest stays as fill() left it. For i = 1 the
        // document is number 2, for Verdi, dated 04/03/2026, and the only one marked paid, which
        // leaves two unpaid. The "0%1" pattern gives a valid day only while i + 3 is a single
        // digit.
        for (int i = 0; i < tenants.size(); ++i) {
            editor->setText(kind.numberControl, QString::number(i + 1));
            editor->setText(QStringLiteral("txtCognomeCon01"), tenants[i]);
            editor->setText(QStringLiteral("txtData"), QStringLiteral("0%1/03/2026").arg(i + 3));
            Document d = editor->document();
            d.set(QStringLiteral("chkSaldata"), i == 1 ? kPaidYes : kPaidNo);
            // Position 0 appends a new record instead of replacing one.
            DocumentArchive::store(d, archivePath, 0);
        }
        const DocumentList::Kind &list = listKind(kind);
        {
            // Each list window lives in a block of its own and is destroyed before the next is
            // built. The callback does nothing, as no document is opened from the list here.
            DocumentSearchWindow search(
                t.context, list, archivePath, [](qint64) {}, editor);
            search.show();
            save(&search, folder, QStringLiteral("trova_criteri_%1.png").arg(tag));
            search.criterion(6)->setText(QStringLiteral("i"));
            search.search();
            save(&search, folder, QStringLiteral("trova_elenco_%1.png").arg(tag));
        }
        {
            UnpaidDocumentsWindow unpaid(
                t.context, list, archivePath, [](qint64) {}, editor);
            save(&unpaid, folder, QStringLiteral("sospese_%1.png").arg(tag));
        }
        {
            DocumentSummaryWindow summary(t.context, list, DocumentList::Span::Month, archivePath, editor);
            summary.setYear(QStringLiteral("2026"));
            save(&summary, folder, QStringLiteral("riepilogo_scelta_%1.png").arg(tag));
            // Combo box indexes count from 0, so this is the third entry. It has to be chosen
            // before showList() builds the list.
            summary.choice()->setCurrentIndex(2);
            summary.showList();
            save(&summary, folder, QStringLiteral("riepilogo_mensile_%1.png").arg(tag));
        }
        {
            DocumentExportWindow exported(t.context, list, archivePath, editor);
            save(&exported, folder, QStringLiteral("esporta_%1.png").arg(tag));
        }
        {
            // One window gives three pictures in turn: its year panel, the bars once openYear()
            // has run, and then the pie.
            TakingsChartWindow chart(t.context, list, kind.statistics.className);
            chart.setWindowState(Qt::WindowNoState);
            chart.resize(1280, 900);
            save(&chart, folder, QStringLiteral("statistiche_anno_%1.png").arg(tag));
            chart.openYear();
            save(&chart, folder, QStringLiteral("statistiche_barre_%1.png").arg(tag));
            chart.showPie();
            save(&chart, folder, QStringLiteral("statistiche_torta_%1.png").arg(tag));
        }
        // The loop left number 3 in the editor. Setting 12 again affects the windows and reports
        // below, which still show the last tenant, Neri.
        editor->setText(kind.numberControl, QStringLiteral("12"));
        NumberingDialog numbering(t.context, kind, editor);
        // The key has to be set before save() shows the dialog, because the start number is read
        // on showing and only for a matching key.
        numbering.setCallerKey(kind.callerKey);
        save(&numbering, folder, QStringLiteral("numerazione_%1.png").arg(tag));
        numbering.hide();
        PrintWindow print(t.context, *editor, PrintWindow::Mode::Print, editor);
        save(&print, folder, QStringLiteral("stampa_%1.png").arg(tag));
        print.hide();
        // Both layouts are drawn straight from the filled template, without a window. Each gives a
        // PNG of its first page and a PDF of the same report.
        for (const auto layout : {PrintTexts::Layout::Single, PrintTexts::Layout::Double}) {
            const ReportTemplate report =
                DocumentPrint::filled(editor->document(), layout, LogoImage::defaultLogo());
            const QString name =
                QStringLiteral("%1_%2").arg(layout == PrintTexts::Layout::Single ? "grande" : "due", tag);
            ReportRenderer(report).pageImage(0, 110).save(
                QDir(folder).filePath(name + QStringLiteral(".png")));
            QFile pdf(QDir(folder).filePath(name + QStringLiteral(".pdf")));
            if (pdf.open(QIODevice::WriteOnly))
                pdf.write(ReportOutput::pdf(report));
        }
        PrintWindow preview(t.context, *editor, PrintWindow::Mode::Preview, editor);
        save(&preview, folder, QStringLiteral("anteprima_finestra_%1.png").arg(tag));
        preview.hide();
        editor->hide();
    }
    // The picker and the logo dialog take no kind, so they are pictured once, after the loop.
    ExpensePicker picker(t.context);
    save(&picker, folder, QStringLiteral("voci.png"));
    picker.hide();
    LogoDialog logo(t.context);
    save(&logo, folder, QStringLiteral("logo.png"));
    return 0;
}

// Saves pictures of the invoice windows, for looking at them:
//   invoices_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "common/archivefile.h"
#include "invoices/contractdialog.h"
#include "invoices/core/invoicearchive.h"
#include "invoices/core/invoicelists.h"
#include "invoices/core/record.h"
#include "invoices/invoiceeditor.h"
#include "invoices/invoiceprint.h"
#include "invoices/outputwindow.h"
#include "invoices/windows.h"
#include "support/recorders.h"
#include "ui/list/documentlistwindows.h"
#include "ui/list/takingschartwindow.h"
#include "ui/picker/logoimage.h"
#include "ui/report/reportoutput.h"
#include "ui/windowcatalog.h"
#include "ui/yeararchive/numberingdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

// The wait runs the event loop for 150 ms so that layout and painting are done before the grab.
// The suffix of the name selects the PNG format. The window stays visible, and the caller hides it
// before the next picture.
void save(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QTest::qWait(150);
    w->grab().save(QDir(folder).filePath(name));
}

} // namespace

// The steps build on each other: the editor is filled and computed once, and the PDF, the preview
// and the contract dialog then read from it. The list windows use a separate archive of 2024,
// written further down.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestContext t;
    // A fixed time keeps dates taken from the context's clock the same from one run to the next.
    t.clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
    WindowCatalog catalog;
    addInvoicesWindows(catalog);
    QWidget *year = catalog.make(QStringLiteral("frmMenuFatture"), t.context);
    t.windows.add(QStringLiteral("frmMenuFatture"), year);
    // The cast is unchecked, so it holds only as long as the catalog makes an InvoiceEditor under
    // this name.
    auto *editor = static_cast<InvoiceEditor *>(catalog.make(QStringLiteral("frmFatture"), t.context));
    t.windows.add(QStringLiteral("frmFatture"), editor);
    // The state is cleared first because a maximised window would not keep the size given next.
    year->setWindowState(Qt::WindowNoState);
    year->resize(1280, 900);
    save(year, folder, QStringLiteral("anno_fatture.png"));
    year->hide();

    editor->openYear(t.file(QStringLiteral("2026.fat")), QStringLiteral("2026"));
    editor->setWindowState(Qt::WindowNoState);
    editor->resize(1366, 768);
    editor->show();
    // Comes before the values, since a new invoice starts with an empty client and would wipe what
    // had been filled in.
    editor->newInvoice();
    // Control names and the text typed into them. Row 2 has no quantity on purpose: the
    // computation takes it as 1 and writes that into the row.
    const QList<QPair<QString, QString>> values{
        {"txtDitta", "Immobiliare Rossi srl"},
        {"txtViaDitta", "Via Garibaldi 12"},
        {"txtCapDitta", "20121"},
        {"txtCittaDitta", "Milano"},
        {"txtProvDitta", "MI"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "01234567890"},
        {"txtCliente", "Bianchi Luca"},
        {"txtViaCliente", "Corso Italia 5"},
        {"txtCapCliente", "20122"},
        {"txtCittaCliente", "Milano"},
        {"txtProvCliente", "MI"},
        {"txtCodFiscCliente", "BNCLCU85M12H501Z"},
        {"txtPagamento", "Bonifico bancario a 30 giorni"},
        {"txtBanca", "Banca di Milano"},
        {"txtIban", "IT60X0542811101000000123456"},
        {"txtPercIva", "22"},
        {"txtQuant01", "2"},
        {"txtCodice01", "CAN-03"},
        {"txtDesc01", "Canone di locazione marzo 2026"},
        {"txtPrezzo01", "150,00"},
        {"txtPercSconto01", "10"},
        {"txtDesc02", "Spese condominiali"},
        {"txtPrezzo02", "99,99"},
        {"txtQuant03", "3"},
        {"txtDesc03", "Rimborso bolli"},
        {"txtPrezzo03", "12,3456"},
        {"txtNote", "Pagamento entro il 10 del mese"},
    };
    for (const auto &[control, value] : values)
        editor->setText(control, value);
    // Row 3 is exempt, so its 3 × 12,3456 = 37,0368 goes to the exempt total and not to the
    // taxable amount.
    editor->form().setChecked(QStringLiteral("chkEs03"), true);
    // Setting texts computes nothing, so without this call the picture would show blank row
    // amounts and totals.
    editor->compute();
    save(editor, folder, QStringLiteral("fatture.png"));

    // These contract fields are set after the editor's picture and are there for the PDF, the
    // preview and the contract dialog.
    editor->setText(QStringLiteral("memVeicolo"), QStringLiteral("Via Garibaldi 12, Milano"));
    editor->setText(QStringLiteral("memMarca"), QStringLiteral("TNR24T001234000KJ"));
    editor->setText(QStringLiteral("memImmatricolazione"), QStringLiteral("650,00"));
    ReportTemplate page = InvoicePrint::invoiceTemplate(InvoicePrint::Target::Pdf);
    // The template asks for each value by control name, and the lambda answers with the editor's
    // current text, so the page shows whatever the editor holds at this moment.
    InvoicePrint::fill(
        page, [editor](const QString &control) { return editor->text(control); }, LogoImage::defaultLogo());
    ReportOutput::writePdf(page, QDir(folder).filePath(QStringLiteral("Fattura.pdf")));
    // This window and the later ones have the editor as parent but live on the stack. Being
    // declared after t, they are destroyed before it.
    InvoiceOutputWindow preview(t.context, *editor, InvoiceOutputWindow::Mode::Preview, editor);
    save(&preview, folder, QStringLiteral("anteprima_fattura.png"));
    preview.hide();

    ContractDialog contract(t.context, *editor, editor);
    save(&contract, folder, QStringLiteral("dati_contratto.png"));
    contract.hide();
    NumberingDialog numbering(t.context, invoiceArchive(), editor);
    numbering.setCallerKey(QStringLiteral("fatture"));
    save(&numbering, folder, QStringLiteral("numerazione_fatture.png"));
    numbering.hide();

    // The lists over three invoices of 2024.
    const QString path = t.file(QStringLiteral("2024.fat"));
    // Number, date, client, taxable amount, tax and paid flag. The second client has 40
    // characters, more than the 35 a list line keeps, so the pictures show the cut.
    const char *stored[3][6] = {
        {"1/2024", "15/01/2024", "Bianchi Luca", "500,00", "110,00", "No"},
        {"2/2024", "05/03/2024", "Immobiliare Tramontana Settentrionale Sr", "100,00", "22,00", "Sì"},
        {"3/2024", "20/03/2024", "Verdi Anna", "50,50", "11,11", "No"},
    };
    for (const auto &v : stored) {
        RecordBuffer b(kInvoiceFields);
        b.setField("numFatt", QString::fromUtf8(v[0]));
        b.setField("data", QString::fromUtf8(v[1]));
        b.setField("cliente", QString::fromUtf8(v[2]));
        b.setField("ivaCliente", QStringLiteral("01234567890"));
        b.setField("riferimenti", QStringLiteral("Canone di locazione"));
        b.setField("totImponibile", QString::fromUtf8(v[3]));
        b.setField("totImposta", QString::fromUtf8(v[4]));
        b.setField("totEsente", QStringLiteral("0,00"));
        // With nothing exempt the total is taxable plus tax, for example 50,50 + 11,11 = 61,61.
        // Both parse results are dereferenced unchecked, so the table above must hold readable
        // amounts.
        b.setField("totFattura", Decimal::parse(QString::fromUtf8(v[3]))
                                     ->
                                     operator+(*Decimal::parse(QString::fromUtf8(v[4])))
                                     .toPlainString());
        b.setField("saldata", QString::fromUtf8(v[5]));
        // Position 0 appends, so the three invoices get positions 1 to 3 in table order.
        Archive::store(path, b.bytes(), 0);
    }
    // The callback that takes a position is empty: no line is chosen here, so there is nothing to
    // open.
    DocumentSearchWindow search(
        t.context, invoiceList(), path, [](qint64) {}, editor);
    search.setCallerKey(QStringLiteral("fatture"));
    search.show();
    search.search();
    save(&search, folder, QStringLiteral("trova_fatture.png"));
    search.hide();
    UnpaidDocumentsWindow unpaid(
        t.context, invoiceList(), path, [](qint64) {}, editor);
    save(&unpaid, folder, QStringLiteral("fatture_sospese.png"));
    unpaid.hide();
    DocumentSummaryWindow quarter(t.context, invoiceList(), DocumentList::Span::Quarter, path, editor);
    // The clock stands in 2026 while the invoices are of 2024, so the year is set before the list
    // is asked for.
    quarter.setYear(QStringLiteral("2024"));
    quarter.show();
    quarter.showList();
    save(&quarter, folder, QStringLiteral("riepilogo_trimestrale_fatture.png"));
    quarter.hide();
    DocumentExportWindow grid(t.context, invoiceList(), path, editor);
    save(&grid, folder, QStringLiteral("esporta_fatture.png"));
    grid.hide();
    TakingsChartWindow chart(t.context, invoiceList(), QStringLiteral("TfrmStatistiche"));
    chart.setWindowState(Qt::WindowNoState);
    chart.resize(1280, 900);
    chart.show();
    // The chart is not handed the archive path as the list windows are; openYear() goes by the
    // year typed here.
    chart.yearEdit()->setText(QStringLiteral("2024"));
    chart.openYear();
    save(&chart, folder, QStringLiteral("statistiche_fatture.png"));
    return 0;
}

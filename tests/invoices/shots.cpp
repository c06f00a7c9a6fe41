// Saves pictures of the invoice windows, for looking at them:
//   invoices_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "invoices/contractdialog.h"
#include "invoices/core/invoicearchive.h"
#include "invoices/invoiceeditor.h"
#include "invoices/invoiceprint.h"
#include "invoices/outputwindow.h"
#include "invoices/windows.h"
#include "shell/picker/logoimage.h"
#include "support/recorders.h"
#include "ui/report/reportoutput.h"
#include "ui/windowcatalog.h"
#include "ui/yeararchive/numberingdialog.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

void save(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QTest::qWait(150);
    w->grab().save(QDir(folder).filePath(name));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestContext t;
    t.clock.set(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
    WindowCatalog catalog;
    addInvoicesWindows(catalog);
    QWidget *year = catalog.make(QStringLiteral("frmMenuFatture"), t.context);
    t.windows.add(QStringLiteral("frmMenuFatture"), year);
    auto *editor = static_cast<InvoiceEditor *>(catalog.make(QStringLiteral("frmFatture"), t.context));
    t.windows.add(QStringLiteral("frmFatture"), editor);
    year->setWindowState(Qt::WindowNoState);
    year->resize(1280, 900);
    save(year, folder, QStringLiteral("anno_fatture.png"));
    year->hide();

    editor->openYear(t.file(QStringLiteral("2026.fat")), QStringLiteral("2026"));
    editor->setWindowState(Qt::WindowNoState);
    editor->resize(1366, 768);
    editor->show();
    editor->newInvoice();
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
    editor->form().setChecked(QStringLiteral("chkEs03"), true);
    editor->compute();
    save(editor, folder, QStringLiteral("fatture.png"));

    editor->setText(QStringLiteral("memVeicolo"), QStringLiteral("Via Garibaldi 12, Milano"));
    editor->setText(QStringLiteral("memMarca"), QStringLiteral("TNR24T001234000KJ"));
    editor->setText(QStringLiteral("memImmatricolazione"), QStringLiteral("650,00"));
    ReportTemplate page = InvoicePrint::invoiceTemplate(InvoicePrint::Target::Pdf);
    InvoicePrint::fill(
        page, [editor](const QString &control) { return editor->text(control); }, LogoImage::defaultLogo());
    ReportOutput::writePdf(page, QDir(folder).filePath(QStringLiteral("Fattura.pdf")));
    InvoiceOutputWindow preview(t.context, *editor, InvoiceOutputWindow::Mode::Preview, editor);
    save(&preview, folder, QStringLiteral("anteprima_fattura.png"));
    preview.hide();

    ContractDialog contract(t.context, *editor, editor);
    save(&contract, folder, QStringLiteral("dati_contratto.png"));
    contract.hide();
    NumberingDialog numbering(t.context, invoiceArchive(), editor);
    numbering.setCallerKey(QStringLiteral("fatture"));
    save(&numbering, folder, QStringLiteral("numerazione_fatture.png"));
    return 0;
}

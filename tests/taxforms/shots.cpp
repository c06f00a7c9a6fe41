// Saves pictures of the F24 windows and of the printed pages, for looking at them:
//   taxforms_shots <folder> [program folder]
// With a program folder, it also stores a property there to import from.
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "common/archivefile.h"
#include "registries/records/propertyrecord.h"
#include "support/recorders.h"
#include "taxforms/f24editor.h"
#include "taxforms/f24print.h"
#include "taxforms/f24windows.h"
#include "ui/report/reportrenderer.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

// The wait runs the event loop for 150 ms so that the window is laid out and painted before the
// grab.
void save(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QTest::qWait(150);
    w->grab().save(QDir(folder).filePath(name));
}

} // namespace

// Works in one of two ways. With a second argument it stores one property in that folder and ends,
// taking no pictures. Otherwise it fills an F24 editor and draws the editor, the printed pages,
// the PDF page and two further windows from it.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // The keys are field names of the property layout, not control names as in the editor's list
    // below.
    if (argc > 2) {
        const QHash<QString, QString> property{{"landlordSurname", "ROSSI"},
                                               {"landlordGivenName", "MARIO"},
                                               {"landlordSex", "M"},
                                               {"landlordTaxCode", "RSSMRA70A01H501U"},
                                               {"landlordBirthPlace", "ROMA"},
                                               {"landlordBirthProvince", "RM"},
                                               {"landlordBirthDate", "01/01/1970"},
                                               {"landlordTaxDomicileTown", "BOLOGNA"},
                                               {"landlordTaxDomicileProvince", "BO"},
                                               {"landlordStreetAddress", "VIA GARIBALDI 12"},
                                               {"tenantSurname", "BIANCHI"},
                                               {"tenantTaxCode", "BNCLCU85M12H501Z"},
                                               {"contractId", "TNR24T001234000KJ"},
                                               {"registrationTaxUnits", "67"},
                                               {"registrationTaxCents", "50"},
                                               {"town", "BOLOGNA"},
                                               {"streetName", "GARIBALDI"},
                                               {"description", "APPARTAMENTO"}};
        RecordBuffer record(PropertyRecord::kLayout);
        // The hash gives its entries in no fixed order, which does not matter here because each
        // one sets a field of its own.
        for (auto it = property.cbegin(); it != property.cend(); ++it)
            record.setField(it.key().toStdString(), it.value());
        // Inside this block the name means the program folder, the second argument, and hides the
        // picture folder above.
        const QString folder = QString::fromLocal8Bit(argv[2]);
        // Position 0 adds the property as a new record, so running this twice stores it twice. The
        // exit code is 0 when it was stored and 1 when it was not.
        return Archive::store(QDir(folder).filePath(PropertyRecord::fileName()), record.bytes(), 0) ? 0 : 1;
    }
    // Declared before the editor and the windows, so the context they are given is destroyed after
    // them.
    TestContext t;
    F24Editor editor(t.context);
    editor.resize(1280, 800);
    editor.show();
    // The total is entered like any other value, so it has to agree with the rows by hand: 1234,56
    // and 16,00 make 1250,56. Change it together with the amounts.
    const QList<QPair<QString, QString>> values{{"txtDelegato", "BANCA POPOLARE DI ESEMPIO"},
                                                {"txtAgenzia", "FILIALE 12"},
                                                {"txtProvAg", "RM"},
                                                {"txtCodFiscCont", "RSSMRA70A01H501U"},
                                                {"txtCognomeCont", "ROSSI"},
                                                {"txtNomeCont", "MARIO"},
                                                {"txtDataNasc", "01/01/1970"},
                                                {"txtSesso", "M"},
                                                {"txtComuneNasc", "ROMA"},
                                                {"txtProvNasc", "RM"},
                                                {"txtComuneDom", "ROMA"},
                                                {"txtProvDom", "RM"},
                                                {"txtViaDom", "VIA APPIA 12"},
                                                {"txtCodFiscCoob", "BNCLCU80B02F205X"},
                                                {"txtIdentificativo", "63"},
                                                {"txtTipo01", "F"},
                                                {"txtElementi01", "TNR24T001234000KJ"},
                                                {"txtCodice01", "1501"},
                                                {"txtAnnoRif01", "2024"},
                                                {"txtImporto01", "1234,56"},
                                                {"txtTipo02", "F"},
                                                {"txtElementi02", "TNR24T001234000KJ"},
                                                {"txtCodice02", "1505"},
                                                {"txtAnnoRif02", "2024"},
                                                {"txtImporto02", "16,00"},
                                                {"txtData", "05/03/2024"},
                                                {"txtTotale", "1250,56"}};
    for (const auto &[control, value] : values)
        editor.setText(control, value);
    save(&editor, folder, QStringLiteral("f24-editor.png"));

    // Reads the control from the editor each time it is called, so the printed pages and the
    // output window get the values the editor holds at that moment. It keeps a reference, so the
    // editor must outlive whatever uses it.
    const auto text = [&editor](const QString &c) { return editor.text(c); };
    // The same target goes to formTemplate() and fill(), and the template is filled before the
    // renderer is built from it.
    ReportTemplate paper = F24Print::formTemplate(F24Print::Target::Paper);
    F24Print::fill(paper, F24Print::Target::Paper, text);
    const ReportRenderer printed(paper);
    // Pages are counted from 0 but the files from 1: page 0 becomes f24-page1.png.
    for (int p = 0; p < printed.pageCount(); ++p)
        printed.pageImage(p, 150).save(QDir(folder).filePath(QStringLiteral("f24-page%1.png").arg(p + 1)));
    // The PDF has a template of its own, filled from the same editor; only its first page is
    // drawn.
    ReportTemplate pdf = F24Print::formTemplate(F24Print::Target::Pdf);
    F24Print::fill(pdf, F24Print::Target::Pdf, text);
    ReportRenderer(pdf).pageImage(0, 150).save(QDir(folder).filePath(QStringLiteral("f24-pdf.png")));

    // Takes the same text source as the pages above, with a second function that answers true each
    // time. This window and the next refer to the editor and are declared after it, so they are
    // destroyed before it.
    F24OutputWindow window(t.context, {text, [] { return true; }}, F24OutputWindow::Mode::Pdf, &editor);
    save(&window, folder, QStringLiteral("f24-pdfwindow.png"));
    F24TaxCodeWindow codes(t.context, editor, &editor);
    save(&codes, folder, QStringLiteral("f24-codes.png"));
    return 0;
}

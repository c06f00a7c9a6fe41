/*
 * Fills a receipt or notice editor with fixed values, turns its document into a report template
 * and checks the outcome in the text of the PDF or in the rendered pixels. The later tests go
 * through the editor's own print() and preview() instead, with recorders answering for the
 * dialogs, the printer and the messages. Each test after initTestCase builds its own Editors, so
 * no editor state passes from one to the next. Where amounts matter and DocumentPrint::filled is
 * called directly, computeTotals() has to run first, because the template is made from the
 * document as it stands then.
 */
#include "app/sharedwindows.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/documentprint.h"
#include "receipts_notices/printwindow.h"
#include "receipts_notices/windows.h"
#include "support/pdftext.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/picker/logoimage.h"
#include "ui/report/reportoutput.h"
#include "ui/report/reportrenderer.h"
#include "ui/windowcatalog.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The printed receipt and notice: the texts on the page in both layouts, the logo, and
// the print and preview windows.
class TestDocumentPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void largeReceiptShowsItsTexts();
    void twoNoticesOnALandscapePage();
    void logoFromFileOrTheDefault();
    void printWindowLayouts_data();
    void printWindowLayouts();
    void previewWindowShowsTheLargeDocument();
    void printingComputesFirstAndStopsOnAnUnreadableAmount();

private:
    // The member program has to stay declared before t: members are destroyed in reverse order, so
    // t, whose shared.forward points at program, goes first. The two editors come from the window
    // catalog under their real names, while frmAvvio is just a plain QWidget registered under that
    // name.
    struct Editors {
        ProgramSharedWindows program;
        TestContext t;
        Editors() {
            t.shared.forward = &program;
            t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
            WindowCatalog catalog;
            addReceiptsNoticesWindows(catalog);
            for (const char *name : {"frmRicevute", "frmAvvisi"})
                t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
        }
        // Opens year 2026 in the editor that belongs to kind and fills it through setText. The
        // number control is taken from kind and the other control names are the same in both
        // editors, so one list serves receipts and notices. Totals are not computed here; a test
        // calls computeTotals() itself or leaves that to print() and preview().
        DocumentEditor *open(const YearArchive &kind) {
            auto *e = t.windows.window<DocumentEditor>(kind.editorInstance);
            e->openYear(t.file(QStringLiteral("2026") + kind.extension), QStringLiteral("2026"));
            e->show();
            // The amounts lead to the totals checked below: 650,00 and 2,00 give 652,00 for the
            // lines, and the 9,75 of txtIstat, which is 1,50% of 650,00, brings the total to
            // 661,75. Changing one of them means changing those figures and the total in words
            // too. The tags and the ampersand in txtNote would reveal a typed value being read as
            // markup.
            const QList<QPair<QString, QString>> values{
                {kind.numberControl, "12"},
                {"txtData", "05/03/2026"},
                {"txtUfficioTer", "Milano 2"},
                {"txtCodContratto", "TNR24T001234000KJ"},
                {"txtScadeRata", "10/03/2026"},
                {"txtCognomeLoc01", "Rossi"},
                {"txtNomeLoc01", "Maria"},
                {"txtCodFiscLoc01", "RSSMRA70A41F205X"},
                {"txtCognomeCon01", "Bianchi"},
                {"txtNomeCon01", "Luca"},
                {"txtImmobile", "Appartamento in via Garibaldi 12"},
                {"txtNote", "<b>Nota</b> & più"},
                {"txtCausale01", "Rata canone di locazione mensile"},
                {"txtImporto01", "650,00"},
                {"txtPercIstat", "1,50"},
                {"txtIstat", "9,75"},
                {"txtCausale08", "Marca da bollo"},
                {"txtImporto08", "2,00"},
            };
            for (const auto &[control, value] : values)
                e->setText(control, value);
            return e;
        }
    };

    // Writes the PDF to path, closes it so that the bytes are on disk, and reads it back by path.
    // simplified() turns each run of white space, the form feeds between pages included, into one
    // blank, so a text broken over two lines still matches. The page count is therefore handed out
    // separately through pages, which keeps the caller's value if the file cannot be opened.
    static QString pdfText(const ReportTemplate &report, const QString &path, int *pages = nullptr) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(ReportOutput::pdf(report));
        f.close();
        const QStringList texts = pdfPages(path);
        if (pages)
            *pages = int(texts.size());
        return texts.join(u'\f').simplified();
    }
};

// A QSKIP in initTestCase skips the whole class, so a machine without pdftotext reports skipped
// tests instead of failed ones.
void TestDocumentPrint::initTestCase() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is needed to read the printed texts back");
}

void TestDocumentPrint::largeReceiptShowsItsTexts() {
    Editors w;
    DocumentEditor *e = w.open(receiptArchive());
    QVERIFY(e->computeTotals());
    const ReportTemplate report =
        DocumentPrint::filled(e->document(), PrintTexts::Layout::Single, LogoImage::defaultLogo());
    QCOMPARE(report.orientation, QPageLayout::Portrait);
    int pages = 0;
    const QString text = pdfText(report, w.t.file(QStringLiteral("ricevuta.pdf")), &pages);
    QCOMPARE(pages, 1);
    for (const QString &expected :
         {QStringLiteral("Ricevuta d'affitto n. 12"), QStringLiteral("Data emissione: 05/03/2026"),
          QStringLiteral("BOLLO VIGENTE"), QStringLiteral("CONTRATTO DI LOCAZIONE"),
          QStringLiteral("Ufficio territoriale:"), QStringLiteral("Milano 2"),
          QStringLiteral("TNR24T001234000KJ"), QStringLiteral("UNITA' IMMOBILIARE LOCATA"),
          QStringLiteral("Rossi Maria"), QStringLiteral("C.F. RSSMRA70A41F205X"),
          QStringLiteral("Bianchi Luca"),
          QStringLiteral("il Locatore dichiara di aver ricevuto dal Conduttore"),
          QStringLiteral("la somma di"), QStringLiteral("€ 661,75 dicasi euro SEICENTOSESSANTUNO/75"),
          QStringLiteral("a pagamento dei seguenti titoli:"),
          QStringLiteral("Rata canone di locazione mensile"), QStringLiteral("Marca da bollo"),
          QStringLiteral("Firma per quietanza:"), QStringLiteral("Totale importi:"), QStringLiteral("652,00"),
          QStringLiteral("Perc. ISTAT su affitto:"), QStringLiteral("1,50%"), QStringLiteral("TOTALE:"),
          QStringLiteral("Tutti gli importi sono espressi in euro e centesimi di euro."),
          QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."),
          QStringLiteral("D.Lgs. 196/2003"), QStringLiteral("o utilizzati per l'invio di pubblicità."),
          // A typed value prints as typed, never as formatting.
          QStringLiteral("<b>Nota</b> & più")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n---\n") + text));
    // The copy headings belong to the Double layout, so neither of them may appear on a single
    // receipt.
    QVERIFY(!text.contains(QStringLiteral("COPIA PER")));
    // The bold and italic texts are markup, the typed values are not.
    QVERIFY(report.find(QStringLiteral("txtNumRic"))->markup);
    QVERIFY(!report.find(QStringLiteral("txtNote"))->markup);
    QCOMPARE(report.find(QStringLiteral("txtNote"))->text, QStringLiteral("<b>Nota</b> & più"));
}

void TestDocumentPrint::twoNoticesOnALandscapePage() {
    Editors w;
    DocumentEditor *e = w.open(noticeArchive());
    e->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Bianchi <i>&</i>"));
    QVERIFY(e->computeTotals());
    const ReportTemplate report =
        DocumentPrint::filled(e->document(), PrintTexts::Layout::Double, LogoImage::defaultLogo());
    QCOMPARE(report.orientation, QPageLayout::Landscape);
    const ReportRenderer renderer(report);
    QCOMPARE(renderer.pageCount(), 1);
    // Thirty dots per inch is coarse but enough, since only the proportions of the page are
    // compared.
    const QImage page = renderer.pageImage(0, 30);
    QVERIFY(page.width() > page.height());
    int pages = 0;
    const QString text = pdfText(report, w.t.file(QStringLiteral("avvisi.pdf")), &pages);
    QCOMPARE(pages, 1);
    // Both copies share one sheet, so a text common to them is counted twice and each heading
    // once. A count of one for a common text would mean that a copy lost it.
    QCOMPARE(text.count(QStringLiteral("Avviso di pagamento n. 12")), 2);
    QCOMPARE(text.count(QStringLiteral("COPIA PER IL CONDUTTORE")), 1);
    QCOMPARE(text.count(QStringLiteral("COPIA PER IL LOCATORE")), 1);
    QCOMPARE(text.count(QStringLiteral("Conduttore che il giorno 10/03/2026 scade la rata dell'importo di")),
             2);
    QCOMPARE(text.count(QStringLiteral("Firma del Locatore:")), 2);
    QCOMPARE(text.count(QStringLiteral("Bianchi <i>&</i> Luca")), 2);
    QCOMPARE(text.count(QStringLiteral("€ 661,75 dicasi euro SEICENTOSESSANTUNO/75")), 2);
    QVERIFY(!text.contains(QStringLiteral("D.Lgs. 196/2003")));
    // Both copies carry the same values, object by object.
    for (const ReportObject &o : report.pageObjects) {
        // Objects of the two copies are paired by name: chopped(2) drops "_A" and "_B" is put in
        // its place. The titCopia objects must have a partner too, but their texts are not
        // compared because each names a different recipient.
        if (o.name.endsWith(u"_A") && o.kind == ReportObject::Kind::Memo) {
            const ReportObject *b = report.find(o.name.chopped(2) + QStringLiteral("_B"));
            QVERIFY2(b, qPrintable(o.name));
            if (!o.name.startsWith(u"titCopia"))
                QCOMPARE(b->text, o.text);
        }
    }
}

void TestDocumentPrint::logoFromFileOrTheDefault() {
    Editors w;
    DocumentEditor *e = w.open(receiptArchive());
    // Renders the first page and cuts out the logo rectangle. The 72 given to pageImage and the 72
    // in px are the same resolution and must change together: at 72 dots per inch a millimetre is
    // about 2.83 pixels, so 77 x 38 mm becomes about 218 x 108 pixels.
    const auto logoArea = [](const ReportTemplate &report) {
        const ReportRenderer renderer(report);
        const QImage page = renderer.pageImage(0, 72);
        // imgLogo stands at (14, 15) mm, 77 x 38, on the sheet.
        const double px = 72 / 25.4;
        return page.copy(QRectF(14 * px, 15 * px, 77 * px, 38 * px).toRect());
    };
    // Gives the fraction of pixels, from 0 to 1, whose three channels each differ from colour by
    // less than 40. For the blue 31, 78, 180 that accepts red up to 70, green 39 to 117 and blue
    // 141 to 219, which leaves room for smoothed edges.
    const auto share = [](const QImage &image, const QColor &colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                    qAbs(c.blue() - colour.blue()) < 40)
                    ++n;
            }
        return double(n) / (image.width() * image.height());
    };

    // Without Logo.bmp the windows take the blue euro.
    PrintWindow missing(w.t.context, *e, PrintWindow::Mode::Print, e);
    missing.show();
    QCOMPARE(missing.logo(), LogoImage::defaultLogo());
    const QImage euro =
        logoArea(DocumentPrint::filled(e->document(), PrintTexts::Layout::Single, missing.logo()));
    QVERIFY(share(euro, QColor(0x1F, 0x4E, 0xB4)) > 0.05);
    missing.reject();

    // A stored logo prints instead; an unreadable one falls back without a word.
    QImage red(297, 184, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(LogoImage::save(w.t.file(QStringLiteral("Logo.bmp")), red));
    PrintWindow stored(w.t.context, *e, PrintWindow::Mode::Preview, e);
    stored.show();
    QCOMPARE(stored.logo().size(), QSize(297, 184));
    QVERIFY(share(logoArea(DocumentPrint::filled(e->document(), PrintTexts::Layout::Single, stored.logo())),
                  QColor(Qt::red)) > 0.5);
    stored.reject();
    QFile broken(w.t.file(QStringLiteral("Logo.bmp")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The file starts with the two letters of a BMP signature but holds no usable image, so it is
    // present and still cannot be loaded. Opening it with WriteOnly has already emptied the red
    // logo stored before.
    broken.write("BM not really");
    broken.close();
    PrintWindow fallback(w.t.context, *e, PrintWindow::Mode::Print, e);
    fallback.show();
    QCOMPARE(fallback.logo(), LogoImage::defaultLogo());
    QVERIFY(w.t.messages.shown.isEmpty());
}

void TestDocumentPrint::printWindowLayouts_data() {
    // The column holds a pointer, so receiptArchive() and noticeArchive() must return objects that
    // outlive this function.
    QTest::addColumn<const YearArchive *>("kind");
    QTest::addColumn<bool>("two");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one receipt") << &receiptArchive() << false << " Stampa ricevuta d'affitto"
                                 << "Ricevuta d'affitto n. 12";
    QTest::newRow("two receipts") << &receiptArchive() << true << " Stampa ricevuta d'affitto"
                                  << "COPIA PER IL LOCATORE";
    QTest::newRow("one notice") << &noticeArchive() << false << " Stampa avviso di pagamento"
                                << "il giorno 10/03/2026 scade la rata dell'importo di";
    QTest::newRow("two notices") << &noticeArchive() << true << " Stampa avviso di pagamento"
                                 << "COPIA PER IL CONDUTTORE";
}

void TestDocumentPrint::printWindowLayouts() {
    QFETCH(const YearArchive *, kind);
    QFETCH(bool, two);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    Editors w;
    DocumentEditor *e = w.open(*kind);
    w.t.printing.outputPdf = w.t.file(QStringLiteral("stampa.pdf"));
    QString shownTitle;
    // Runs with the print window while print() is under way and plays the user. A failed QVERIFY
    // or QCOMPARE in here leaves only the lambda: the failure is recorded, but print() and the
    // checks after it carry on.
    w.t.dialogs.look = [&](QDialog &dialog) {
        auto *window = qobject_cast<PrintWindow *>(&dialog);
        QVERIFY(window);
        shownTitle = window->windowTitle();
        window->show();
        QCOMPARE(window->layoutChoice(), QStringLiteral("uno"));
        QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("optUno"))->isChecked());
        if (two) {
            window->findChild<QRadioButton *>(QStringLiteral("optDue"))->click();
            QCOMPARE(window->layoutChoice(), QStringLiteral("due"));
        }
        QVERIFY(controlsWithoutAccessibleName(window).isEmpty());
        window->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        QVERIFY(!window->isVisible());
    };
    e->print();
    QCOMPARE(shownTitle, title);
    QCOMPARE(w.t.printing.printAsked, 1);
    const QStringList pages = pdfPages(w.t.printing.outputPdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first().simplified().contains(expected), qPrintable(pages.first()));
    // The print showed the computed total.
    QVERIFY(pages.first().simplified().contains(QStringLiteral("SEICENTOSESSANTUNO/75")));

    // A cancelled print dialog prints nothing and still closes the window.
    QFile::remove(w.t.printing.outputPdf);
    // The PDF of the accepted run was deleted just above; otherwise its presence would hide
    // whether the refused run had written one.
    w.t.printing.acceptPrint = false;
    bool closed = false;
    w.t.dialogs.look = [&](QDialog &dialog) {
        dialog.show();
        dialog.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        closed = !dialog.isVisible();
    };
    e->print();
    QVERIFY(closed);
    QVERIFY(!QFileInfo::exists(w.t.printing.outputPdf));
    QVERIFY(w.t.messages.shown.isEmpty());
}

void TestDocumentPrint::previewWindowShowsTheLargeDocument() {
    Editors w;
    DocumentEditor *e = w.open(noticeArchive());
    w.t.printing.outputPdf = w.t.file(QStringLiteral("anteprima.pdf"));
    QString title;
    w.t.dialogs.look = [&](QDialog &dialog) {
        title = dialog.windowTitle();
        dialog.show();
        // The preview offers no choice of two copies, so the option button must not exist at all,
        // not merely be hidden.
        QVERIFY(!dialog.findChild<QRadioButton *>(QStringLiteral("optDue")));
        auto *show = dialog.findChild<QPushButton *>(QStringLiteral("btnStampa"));
        QCOMPARE(show->text(), QStringLiteral("Mostra anteprima"));
        show->click();
        QVERIFY(!dialog.isVisible());
    };
    e->preview();
    QCOMPARE(title, QStringLiteral(" Anteprima di stampa"));
    QCOMPARE(w.t.printing.previews, 1);
    QCOMPARE(w.t.printing.printAsked, 0);
    const QStringList pages = pdfPages(w.t.printing.outputPdf);
    QCOMPARE(pages.size(), 1);
    const QString text = pages.first().simplified();
    QVERIFY(text.contains(QStringLiteral("Avviso di pagamento n. 12")));
    QVERIFY(text.contains(QStringLiteral("Il presente documento costituisce quietanza di pagamento")));
}

// An amount that cannot be read must stop both print() and preview() before their window opens,
// with one warning each, hence the two messages.
void TestDocumentPrint::printingComputesFirstAndStopsOnAnUnreadableAmount() {
    Editors w;
    DocumentEditor *e = w.open(receiptArchive());
    e->setText(QStringLiteral("txtImporto05"), QStringLiteral("5-"));
    bool opened = false;
    w.t.dialogs.look = [&](QDialog &) { opened = true; };
    e->print();
    e->preview();
    QVERIFY(!opened);
    QCOMPARE(w.t.messages.shown.size(), 2);
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(w.t.messages.last().startsWith(QStringLiteral("Attenzione: ")));
    e->setText(QStringLiteral("txtImporto05"), QStringLiteral("5"));
    e->preview();
    QVERIFY(opened);
    // The corrected 5 joins the earlier total: 661,75 + 5,00 = 666,75. No test code called
    // computeTotals() here, so the figure shows that preview() did.
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("666,75"));
}

// The windows are real widgets, so the test needs the application object that QTEST_MAIN creates.
QTEST_MAIN(TestDocumentPrint)
#include "tst_documentprint.moc"

// The registry cards' printing buttons and the export windows.
#include "app/sharedwindows.h"
#include "common/archivefile.h"
#include "common/messages.h"
#include "common/safefile.h"
#include "registries/outputs/cardprintout.h"
#include "registries/outputs/registryexport.h"
#include "registries/outputs/registryexportwindows.h"
#include "registries/records/registryrecords.h"
#include "registries/registrycard.h"
#include "registries/windows.h"
#include "support/pdftext.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/report/reportoutput.h"
#include "ui/windowcatalog.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Gives the bytes untranslated, since the file is opened without text mode. A file that can't be
// opened gives an empty array, the same as an empty file, so a comparison with expected content
// fails instead of stopping the program.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A card as the program makes it at start-up, registered as the application-wide instance.
RegistryCard *makeCard(TestContext &t, const QString &which) {
    // Any name other than landlord or tenant selects the property card, so a new kind of card
    // needs its own branch here.
    const QString instance = which == u"landlord" ? QStringLiteral("frmLocatori")
                             : which == u"tenant" ? QStringLiteral("frmConduttori")
                                                  : QStringLiteral("frmImmobili");
    WindowCatalog catalog;
    addRegistriesWindows(catalog);
    // The catalog lives only for this call and has to be filled before make can find the instance
    // name; the card it returns is used long after the catalog is gone.
    auto *card = qobject_cast<RegistryCard *>(catalog.make(instance, t.context));
    t.windows.add(instance, card);
    return card;
}

// Finds the button by object name among the window's descendants. QVERIFY2 leaves this helper
// alone when the button is missing: the failure is recorded, but the calling test runs on.
void click(QWidget *window, const QString &button) {
    auto *b = window->findChild<QToolButton *>(button);
    QVERIFY2(b, qPrintable(button));
    b->click();
}

// Adds one record per surname, in list order, with the same tax code and property text in each.
// Position 0 asks for a new record: the three surnames of exportWindowGrid come back as three
// rows.
void storeLandlords(const QString &path, const QStringList &surnames) {
    RecordBuffer record(LandlordRecord::kLayout);
    for (const QString &s : surnames) {
        // One buffer serves all the records, so it is cleared before each one and nothing set for
        // the previous surname carries over.
        record.clear();
        record.setField("surname", s);
        record.setField("taxCode", QStringLiteral("RSSMRA80A01H501U"));
        // The accented letter is there for the encoding: the grid must show it as it is, and the
        // spreadsheet must hold it as a single byte.
        record.setField("propertiesOwned", QStringLiteral("Villa in città"));
        QVERIFY(Archive::store(path, record.bytes(), 0).has_value());
    }
}

// Makes the text independent of the page layout: simplified() turns each run of blanks, line ends
// and form feeds into one blank. A caption and its value in separate columns then read as "Cognome
// e nome Locatore: Verdi".
QString simplifiedText(const QString &pdf) {
    return pdfPages(pdf).join(u'\f').simplified();
}

} // namespace

// The class holds no data. Each test body builds its own TestContext, so files, messages and
// opened documents recorded by one test can't reach another.
class TestRegistryOutputs : public QObject {
    Q_OBJECT
private slots:
    void cardPdf_data();
    void cardPdf();
    void pdfAnswerNoAndFailure();
    void previewAndPrintShowTheScreen();
    void exportButtonOpensTheWindow();
    void exportWindowGrid();
    void exportWritesAsked();
    void exportFailureIsReported();
    void exportWindowHelpAndNames();
};

// Each row pairs the control to type into with the caption that must stand before its text in the
// PDF. The control name alone is not enough: txtImmobile is on both the tenant and the property
// card, under different captions.
void TestRegistryOutputs::cardPdf_data() {
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("landlord") << "landlord"
                              << "Locatore.pdf"
                              << "SCHEDA ANAGRAFICA LOCATORE"
                              << "txtImmobili"
                              << "Immobili di proprietà:";
    QTest::newRow("tenant") << "tenant"
                            << "Conduttore.pdf"
                            << "SCHEDA ANAGRAFICA CONDUTTORE"
                            << "txtImmobile"
                            << "Immobile preso in locazione:";
    QTest::newRow("property") << "property"
                              << "Immobile.pdf"
                              << "SCHEDA DATI IMMOBILE"
                              << "txtImmobile"
                              << "Descrizione immobile:";
}

void TestRegistryOutputs::cardPdf() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QString, card);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    TestContext t;
    RegistryCard *c = makeCard(t, card);
    // Printed from the screen as it is: never saved.
    c->setText(control, QStringLiteral("Casa al mare <b>& box</b>"));
    // The typed text holds tags and an ampersand on purpose: if the report took values as rich
    // text, the tags would vanish from the page.
    click(c, QStringLiteral("cmdPDF"));

    const QString path = t.file(file);
    // One message is expected, the one that reports the PDF and asks about opening it. No answer
    // was queued, yet the file is opened, so the recorder answers yes by default.
    QCOMPARE(t.messages.texts(), QStringList{CardPrintout::kPdfDone});
    // The path goes to the open service between double quotes, and the quotes are part of what is
    // compared.
    QCOMPARE(t.opener.opened, QStringList{u'"' + path + u'"'});
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QString text = pages.first().simplified();
    QVERIFY2(text.contains(title), qPrintable(text));
    QVERIFY2(text.contains(caption + QStringLiteral(" Casa al mare <b>& box</b>")), qPrintable(text));
    // The stamp is compared with a literal, so this holds only while the printout is given a fixed
    // time and not the running clock.
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10.30.00")));
    // The document properties are the same for the three cards, unlike the title and the file
    // name.
    QCOMPARE(documentInfoOf(path),
             documentInfo(QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa"),
                          QStringLiteral("Vardesca Software")));
    // The size is checked, not the absence of the files: an archive may be created empty when it
    // is first read, and that doesn't count as storing.
    for (const QFileInfo &archive : QDir(t.dir.path()).entryInfoList({QStringLiteral("*.pro")}, QDir::Files))
        QCOMPARE(archive.size(), 0); // nothing was stored
}

// Exports the same card three times to one path in one context: opening declined, the file
// replaced, then the path blocked. The order matters, because each step starts from the file the
// step before left there.
void TestRegistryOutputs::pdfAnswerNoAndFailure() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    RegistryCard *card = makeCard(t, QStringLiteral("landlord"));
    const QString path = t.file(QStringLiteral("Locatore.pdf"));

    // Every caption of the card and the empty values of a new card.
    t.messages.answers = {false};
    click(card, QStringLiteral("cmdPDF"));
    // The text is read from the file just below, so answering No stops the opening but not the
    // writing.
    QVERIFY(t.opener.opened.isEmpty());
    const QString empty = simplifiedText(path);
    // Rows joined from several controls keep their fixed text when the controls are empty. The
    // release date row holds blanks and "(scadenza: )", and the simplified text leaves one blank
    // after its caption. The captions go through fromUtf8 because of the accent in "proprietà".
    for (const char *caption : {"Cognome e nome Locatore:",
                                "Codice Fiscale Locatore:",
                                "Comune di nascita:",
                                "Data di nascita:",
                                "Comune di domicilio fiscale:",
                                "Via e numero civico:",
                                "CAP:",
                                "Recapito preferenziale:",
                                "Partita IVA Locatore:",
                                "Tel. casa:",
                                "Tel. ufficio:",
                                "Tel. cellulare:",
                                "Fax:",
                                "E-mail:",
                                "Immobili di proprietà:",
                                "Comproprietari:",
                                "Tipo documento:",
                                "Numero documento:",
                                "Ente di rilascio:",
                                "Data di rilascio: (scadenza: )",
                                "Rappresentante legale:",
                                "Agenzia immobiliare:",
                                "Recapito telefonico Agenzia:",
                                "Persona di contatto in Agenzia:"})
        QVERIFY2(empty.contains(QString::fromUtf8(caption)), caption);

    // Exporting again replaces the file without asking first.
    card->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Verdi"));
    // Empties the list of shown texts, so that the comparison below sees this export alone. A
    // single text there proves that no question about replacing the file came first.
    t.messages.clear();
    t.messages.answers = {false};
    click(card, QStringLiteral("cmdPDF"));
    QCOMPARE(t.messages.texts(), QStringList{CardPrintout::kPdfDone});
    QVERIFY(simplifiedText(path).contains(QStringLiteral("Cognome e nome Locatore: Verdi")));

    // A file that cannot be written: the failure, and no question.
    QVERIFY(QFile::remove(path));
    // A folder can take the name only once the file is removed. It makes the writing fail even for
    // a user whom file permissions don't stop.
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Locatore.pdf")));
    t.messages.clear();
    click(card, QStringLiteral("cmdPDF"));
    QCOMPARE(t.messages.texts(), QStringList{ReportOutput::kPdfFailure});
    // Covers all three exports: the first two were answered No and the third failed before any
    // question.
    QVERIFY(t.opener.opened.isEmpty());
    // The failed export must leave what stands at its path alone, here the folder.
    QVERIFY(QFileInfo(path).isDir());
}

void TestRegistryOutputs::previewAndPrintShowTheScreen() {
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    RegistryCard *card = makeCard(t, QStringLiteral("tenant"));
    card->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Neri"));
    card->setText(QStringLiteral("txtImpRata"), QStringLiteral("500"));
    card->setText(QStringLiteral("txtCentRata"), QStringLiteral("00"));

    // The recorder puts the rendered pages into this file instead of showing them, so the path
    // must be set before the button is clicked.
    t.printing.outputPdf = t.file(QStringLiteral("anteprima.pdf"));
    click(card, QStringLiteral("cmdAnteprima"));
    QCOMPARE(t.printing.previews, 1);
    QString text = simplifiedText(t.printing.outputPdf);
    QVERIFY2(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CONDUTTORE")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Cognome e nome Conduttore: Neri")));
    // Two controls make this value: 500 and 00 are joined with a comma after the euro sign, giving
    // "€ 500,00".
    QVERIFY(text.contains(QStringLiteral("Importo rata canone: € 500,00")));

    // A second file makes sure that the comparison below reads what the print button produced and
    // not what the preview left.
    t.printing.outputPdf = t.file(QStringLiteral("stampa.pdf"));
    click(card, QStringLiteral("cmdStampa"));
    QCOMPARE(t.printing.printAsked, 1);
    // The whole text must match the preview, including the printing time, so both must be made
    // with the same fixed time.
    QCOMPARE(simplifiedText(t.printing.outputPdf), text);
    QVERIFY(t.messages.shown.isEmpty()); // printing says nothing
}

void TestRegistryOutputs::exportButtonOpensTheWindow() {
    TestContext t;
    for (const auto &[which, type, title] :
         {std::tuple{"landlord", "TfrmExpLocatori", " Esporta archivio Locatori in Microsoft Excel"},
          std::tuple{"tenant", "TfrmExpConduttori", " Esporta archivio Conduttori in Microsoft Excel"},
          std::tuple{"property", "TfrmExpImmobili", " Esporta archivio immobili in Microsoft Excel"}}) {
        // The card and both result variables are new for each kind. If a button opened nothing,
        // the text would stay empty and the comparison would fail, instead of passing on the
        // previous card's dialog.
        RegistryCard *card = makeCard(t, QString::fromUtf8(which));
        QString shown;
        QWidget *parent = nullptr;
        // The hook must be set before the click, and it is replaced in each round because it
        // captures that round's variables by reference. It copies out the class name, title and
        // parent while the dialog is open.
        t.dialogs.look = [&](QDialog &dialog) {
            shown = QString::fromUtf8(dialog.metaObject()->className()) + u'|' + dialog.windowTitle();
            parent = dialog.parentWidget();
        };
        click(card, QStringLiteral("cmdExcel"));
        // The titles are compared exactly, including the blank they start with.
        QCOMPARE(shown, QString::fromUtf8(type) + u'|' + QString::fromUtf8(title));
        QCOMPARE(parent, card);
    }
}

void TestRegistryOutputs::exportWindowGrid() {
    TestContext t;
    storeLandlords(t.file(QStringLiteral("Locatori.pro")),
                   {QStringLiteral("Rossi"), QStringLiteral("Bianchi"), QStringLiteral("Verdi")});
    TfrmExpLocatori window(t.context);
    // Showing the window is enough to fill the grid: fillGrid isn't called here, while the tests
    // that don't show their window call it themselves.
    window.show();
    QCOMPARE(window.grid()->objectName(), QStringLiteral("grdRecords"));
    const QAbstractItemModel *grid = window.grid()->model();
    QCOMPARE(grid->rowCount(), 3);
    // The 25 exported columns come after the running number, so exported column n is grid column n
    // + 1. The owned properties, index 15 in the file, are in column 16 here.
    QCOMPARE(grid->columnCount(), 26);
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(grid->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Codice fiscale Locatore"));
    QCOMPARE(grid->headerData(25, Qt::Horizontal).toString(),
             QStringLiteral("Persona di contatto in Agenzia"));
    for (int r = 0; r < 3; ++r)
        QCOMPARE(grid->index(r, 0).data().toString(), QString::number(r + 1));
    // The second record stored is in the second row: the grid keeps the archive's order. Sorted by
    // surname, Bianchi would be first.
    QCOMPARE(grid->index(1, 1).data().toString(), QStringLiteral("Bianchi"));
    QCOMPARE(grid->index(2, 16).data().toString(), QStringLiteral("Villa in città"));
    QVERIFY(!(grid->flags(grid->index(1, 1)) & Qt::ItemIsEditable));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("panInfo"))->text(),
             QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QVERIFY(t.messages.shown.isEmpty());

    TfrmExpImmobili empty(t.context);
    empty.fillGrid();
    QCOMPARE(empty.grid()->model()->rowCount(), 0);
    // Reading a missing archive creates it, so an empty grid comes with a new file and no error.
    QVERIFY(QFile::exists(t.file(QStringLiteral("Immobili.pro"))));
}

void TestRegistryOutputs::exportWritesAsked() {
    TestContext t;
    storeLandlords(t.file(QStringLiteral("Locatori.pro")), {QStringLiteral("Rossi & Figli <srl>")});
    const QString path = t.file(QStringLiteral("Locatori.xls"));
    // Known content makes a declined export visible: after No the file must still hold this word,
    // neither emptied nor replaced.
    QVERIFY(saveFile(path, "earlier"));
    TfrmExpLocatori window(t.context);
    window.fillGrid();

    // No writes nothing.
    t.messages.answers = {false};
    window.cmdEsportaClick();
    QCOMPARE(t.messages.texts(), QStringList{RegistryExport::kConfirm});
    QCOMPARE(readAll(path), QByteArray("earlier"));

    // Yes, then No to opening: written, not opened.
    t.messages.clear();
    t.messages.answers = {true, false};
    // Answers are used in the order of the questions: the first one confirms the export, the
    // second one declines opening the file.
    window.cmdEsportaClick();
    QCOMPARE(t.messages.texts(), (QStringList{RegistryExport::kConfirm, RegistryExport::kDone}));
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.contains("<x:Name>Riepilogo Anagrafica Locatori</x:Name>"));
    // The first cell of the row is the surname, with its special characters escaped. The missing
    // given name still gets an empty cell; without it the tax code would move under the wrong
    // caption.
    QVERIFY(bytes.contains("<tr><td style=\"text-align: left;\">Rossi &amp; Figli &lt;srl&gt;</td>"
                           "<td style=\"text-align: left;\"></td>"
                           "<td style=\"text-align: left;\">RSSMRA80A01H501U</td>"));
    // The file is in Windows-1252, where "à" is the single byte E0; in UTF-8 it would take two
    // bytes.
    QVERIFY(bytes.contains("Villa in citt\xE0"));
    QVERIFY(!bytes.contains(">1</td>")); // the running number stays on the screen
    // Two rows in all: the header and the one landlord stored.
    QCOMPARE(bytes.count("<tr>"), 2);
    QVERIFY(t.opener.opened.isEmpty());

    // Yes to both: opened through the open service, quoted.
    t.messages.answers = {true, true};
    window.cmdEsportaClick();
    // The list holds one path although the file was written twice, because the earlier export was
    // answered No at the opening question.
    QCOMPARE(t.opener.opened, QStringList{u'"' + path + u'"'});
}

void TestRegistryOutputs::exportFailureIsReported() {
    TestContext t;
    // The file's place is taken by a folder, as a file held open elsewhere would be.
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Conduttori.xls")));
    TfrmExpConduttori window(t.context);
    window.fillGrid();
    t.messages.answers = {true};
    window.cmdEsportaClick();
    // The failure message takes the place of the closing question, so one queued answer is enough
    // for the whole export.
    QCOMPARE(t.messages.texts(), (QStringList{RegistryExport::kConfirm, Msg::kExportSpreadsheetFailure}));
    QCOMPARE(t.messages.lastKind(), QStringLiteral("plain"));
    QVERIFY(t.opener.opened.isEmpty());

    // An archive that cannot be read fills nothing and says so once.
    QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Immobili.pro")));
    t.messages.clear();
    TfrmExpImmobili broken(t.context);
    broken.fillGrid();
    // Contrast with a missing archive, which also gives no rows but shows no message.
    QCOMPARE(broken.grid()->model()->rowCount(), 0);
    QCOMPARE(t.messages.texts(), QStringList{Msg::kArchiveFailure});
    // The two failures differ in kind: an unreadable archive is shown as an error, an unwritten
    // spreadsheet as a plain message.
    QCOMPARE(t.messages.lastKind(), QStringLiteral("error"));
}

void TestRegistryOutputs::exportWindowHelpAndNames() {
    TestContext t;
    TfrmExpImmobili window(t.context);
    QVERIFY(controlsWithoutAccessibleName(&window).isEmpty());
    for (const char *name : {"cmdEsporta", "cmdGuida", "cmdEsci"})
        QVERIFY(window.findChild<QToolButton *>(QString::fromUtf8(name)));

    QString title, text;
    ProgramSharedWindows program;
    // The context gets the address of a local object, so program must stay alive until the guide
    // button has been clicked.
    t.shared.forward = &program;
    // The texts are copied while the help dialog is open; the comparisons come after the click has
    // returned.
    t.dialogs.look = [&](QDialog &help) {
        title = help.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        text = help.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText();
    };
    click(&window, QStringLiteral("cmdGuida"));
    QCOMPARE(title, QStringLiteral("Esportazione archivio immobili in Microsoft Excel."));
    // Paragraphs are separated by one empty line, so two separators give the three parts.
    QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 3);
    QVERIFY(text.contains(QStringLiteral("degli immobili")));
}

// The windows need an application object, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRegistryOutputs)
#include "tst_registryoutputs.moc"

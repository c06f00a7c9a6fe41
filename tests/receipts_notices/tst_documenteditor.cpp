/*
 * Drives the receipt and notice editors, their year windows and the numbering dialogs through real
 * widgets, and checks fields, focus, messages and the files written. Each test builds its own
 * Windows, which registers the program's windows in a TestContext, so no state passes from one
 * test to the next. Most tests then call open(), fill fields with setText() and trigger an action;
 * message, dialog and opener recorders in the context show what the user would have met. Fields
 * have to be filled after open(), since showing the editor clears its document.
 */
#include "app/sharedwindows.h"
#include "common/inifile.h"
#include "common/messages.h"
#include "receipts_notices/core/document.h"
#include "receipts_notices/core/records.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/windows.h"
#include "support/recorders.h"
#include "ui/checks/checkdialog.h"
#include "ui/fieldbehaviour.h"
#include "ui/picker/expensepicker.h"
#include "ui/windowcatalog.h"
#include "ui/yeararchive/numberingdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The receipt and notice editors, the year windows and the numbering dialogs, as the
// user drives them.
class TestDocumentEditor : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test itself: it fills the table for the slot of the same name, which then runs once per row.
    void controlsOfBothKinds_data();
    void controlsOfBothKinds();
    void yearWindowOpensTheEditor();
    void yearWindowRefusesAYearThatIsNotFourDigits();
    void statisticsAndExitFromTheYearWindow();
    void newProposesNumberAndDate_data();
    void newProposesNumberAndDate();
    void saveChecksInOrderThenAppendsOnceAndUpdates();
    void anUnreadableAmountStopsTheSave();
    void computeAndIstat();
    void amountFieldsFilterKeysAndBlankTotals();
    void taxCodesAreUpperCasedAndTrimmed();
    void browsingAndTheFlagRule();
    void pickerWritesTheRow();
    void numberingDialog();
    void numberingDialogWithTheYearFlag();
    void istatPageGoesToTheOpener();
    void taxCodeButtonsRouteTheTrimmedCode_data();
    void taxCodeButtonsRouteTheTrimmedCode();

private:
    // The program's windows for one test, wired as in the application. program is declared before
    // t and so destroyed after it, which keeps the forward pointer valid for as long as t exists.
    struct Windows {
        ProgramSharedWindows program;
        TestContext t;
        QWidget *start = nullptr;
        Windows() {
            t.shared.forward = &program;
            // The window that the others replace on screen and return to when closed. It must be
            // registered as frmAvvio for that way back.
            start = new QWidget;
            t.windows.add(QStringLiteral("frmAvvio"), start);
            WindowCatalog catalog;
            addReceiptsNoticesWindows(catalog);
            // For each kind these are the year window, the editor and the statistics window. They
            // are registered under the names the windows use to reach each other, so a missing one
            // would break the step that opens it.
            for (const char *name : {"frmMenuRicevute", "frmRicevute", "frmStatisticheRic", "frmMenuAvvisi",
                                     "frmAvvisi", "frmStatisticheAvv"})
                t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
        }
        DocumentEditor *editor(const YearArchive &kind) {
            return t.windows.window<DocumentEditor>(kind.editorInstance);
        }
        // The editor shown on the year's archive, as the year window leaves it.
        DocumentEditor *open(const YearArchive &kind, const QString &year = QStringLiteral("2026")) {
            // The path is the year followed by the extension, which brings its own dot: "2026"
            // gives 2026.ric for receipts and 2026.avv for notices.
            DocumentEditor *e = editor(kind);
            e->openYear(t.file(year + kind.extension), year);
            e->show();
            e->activateWindow();
            // Focus checks need an active window, because QApplication::focusWidget() follows the
            // active one. A timeout only warns here, so on a desktop that refuses activation the
            // later focus comparisons are what fails.
            if (!QTest::qWaitForWindowActive(e))
                qWarning("the editor did not become active");
            return e;
        }
    };

    // Sets the four fields that a save insists on, plus one amount of 650,00 so that there is a
    // total. It overwrites a number proposed by newDocument(), which matters where a test looks at
    // that number.
    static void fillRequired(DocumentEditor *e) {
        e->setText(e->archive().numberControl, QStringLiteral("7"));
        e->setText(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
        e->setText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
        e->setText(QStringLiteral("txtCognomeCon01"), QStringLiteral("Bianchi"));
        e->setText(QStringLiteral("txtImporto01"), QStringLiteral("650,00"));
    }
};

void TestDocumentEditor::controlsOfBothKinds_data() {
    QTest::addColumn<const YearArchive *>("kind");
    QTest::newRow("receipt") << &receiptArchive();
    QTest::newRow("notice") << &noticeArchive();
}

// Walks the kind's field table and looks each control up by name, so a field added to the table
// without a control in the editor fails here. The flag and the total are taken out first because a
// check box and a label have no maximum length to compare.
void TestDocumentEditor::controlsOfBothKinds() {
    QFETCH(const YearArchive *, kind);
    const YearArchive &k = *kind;
    Windows w;
    DocumentEditor *e = w.editor(k);
    QCOMPARE(e->objectName(), k.editorInstance);
    QCOMPARE(e->windowTitle(), k.editor.caption);
    // Every archived field has its control, with the archive width as its maximum length
    // and its highlight frame.
    for (const ArchiveField &field : k.fields) {
        const QString name = QString::fromLatin1(field.control);
        if (name == u"chkSaldata") {
            QCOMPARE(e->findChild<QCheckBox *>(name)->text(), k.editor.paidText);
            continue;
        }
        if (name == k.totalControl) {
            QCOMPARE(e->findChild<QLabel *>(name)->text(), QStringLiteral("0,00"));
            continue;
        }
        // The stamp duty is an editable combo box, so its length limit sits on the inner line
        // edit.
        QLineEdit *edit = name == u"txtBollo" ? e->findChild<QComboBox *>(name)->lineEdit()
                                              : e->findChild<QLineEdit *>(name);
        QVERIFY2(edit, qPrintable(name));
        QCOMPARE(edit->maxLength(), field.width);
        // The frame's name swaps the three-letter prefix: txtNumRic has effNumRic.
        QVERIFY2(e->findChild<QWidget *>(QStringLiteral("eff") + name.mid(3)), qPrintable(name));
    }
    for (const char *name :
         {"cmdNuovo",        "cmdSalva",       "cmdTrova",   "cmdSospese",     "cmdImporta",
          "cmdAnteprima",    "cmdStampa",      "cmdPrimo",   "cmdIndietro",    "cmdAvanti",
          "cmdUltimo",       "cmdNumerazione", "cmdEsporta", "cmdRiepMensile", "cmdRiepTrimestrale",
          "cmdRiepAnnuale",  "cmdGuida",       "cmdEsci",    "impOggi",        "btnCodFiscLoc01",
          "btnCodFiscCon01", "btnLogo",        "webIstat",   "impMag01",       "impMag08"})
        QVERIFY2(e->findChild<QToolButton *>(QLatin1String(name)), name);
    // Hints from the kind's table, e.g. the notice wording of the save button.
    const QString saveHint = !hasDueDate(k)
                                 ? QStringLiteral("Salva o aggiorna la ricevuta corrente.")
                                 : QStringLiteral("Salva o aggiorna l'avviso di pagamento corrente.");
    QCOMPARE(e->findChild<QToolButton *>(QStringLiteral("cmdSalva"))->accessibleName(), saveHint);
    for (const char *hidden : {"lblFile", "lblAnno", "lblInizio", "txtTotImporti"})
        QVERIFY(e->findChild<QLabel *>(QLatin1String(hidden)));
    // With no start number in the settings the label shows 1.
    QCOMPARE(e->findChild<QLabel *>(QStringLiteral("lblInizio"))->text(), QStringLiteral("1"));
    QCOMPARE(e->findChild<QComboBox *>(QStringLiteral("txtBollo"))->count(), 2);
    QCOMPARE(e->text(QStringLiteral("txtBollo")),
             QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."));
    // Failing on the first entry puts the control's name in the test output, which a plain check
    // for an empty list would not.
    for (QWidget *unnamed : controlsWithoutAccessibleName(e))
        QFAIL(qPrintable(unnamed->objectName()));
    QVERIFY(controlsWithoutAccessibleName(w.t.windows.window(k.menuInstance)).isEmpty());
    // The comparison works both ways: a notice must have the due date and a receipt must not.
    QCOMPARE(e->findChild<QLineEdit *>(QStringLiteral("txtScadeRata")) != nullptr, hasDueDate(k));
}

void TestDocumentEditor::yearWindowOpensTheEditor() {
    Windows w;
    QWidget *menu = w.t.windows.window(QStringLiteral("frmMenuRicevute"));
    QCOMPARE(menu->windowTitle(), QStringLiteral(" Casalvo 2.0 - Emissione Ricevute d'Affitto"));
    // Shows the year window in place of the start window, which is why closing the editor later
    // brings the start window back and not the year window.
    w.t.windows.showInstead(w.start, QStringLiteral("frmMenuRicevute"));
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    auto *year = menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"));
    // The proposed year comes from the context's clock, which stands in December 2026, and not
    // from the machine's date.
    QCOMPARE(year->text(), QStringLiteral("2026"));
    QCOMPARE(QApplication::focusWidget(), year);
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), menu->findChild<QPushButton *>(QStringLiteral("btnApriFatture")));
    DocumentEditor *e = w.editor(receiptArchive());
    // Put into the editor while it is still hidden, so that the check further down can tell
    // whether showing it really empties the document.
    e->setText(QStringLiteral("txtNote"), QStringLiteral("resto di prima"));
    // Return again presses "Apri".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(e->isVisible());
    QVERIFY(!menu->isVisible());
    // Opened with the keyboard, the editor starts at its first field as with the mouse.
    QVERIFY(QTest::qWaitForWindowActive(e));
    QCOMPARE(QApplication::focusWidget(), e->form().returnChain().first());
    QVERIFY(!w.start->isVisible());
    QCOMPARE(e->windowTitle(), QStringLiteral(" Casalvo 2.0 - Archivio ricevute d'affitto anno 2026"));
    QCOMPARE(e->text(QStringLiteral("lblFile")), w.t.file(QStringLiteral("2026.ric")));
    QCOMPARE(e->text(QStringLiteral("lblAnno")), QStringLiteral("2026"));
    QCOMPARE(e->text(QStringLiteral("txtNote")), QString()); // showing clears the document
    // Closing the editor returns to the start window.
    e->close();
    QVERIFY(w.start->isVisible());
    QVERIFY(!e->isVisible());

    // The notice year window names the notice archive.
    w.t.windows.showInstead(w.start, QStringLiteral("frmMenuAvvisi"));
    QWidget *notices = w.t.windows.window(QStringLiteral("frmMenuAvvisi"));
    // A year other than the proposed one shows that the typed text decides both the title and the
    // file name: 2025 opens 2025.avv.
    notices->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"))->setText(QStringLiteral("2025"));
    notices->findChild<QPushButton *>(QStringLiteral("btnApriFatture"))->click();
    DocumentEditor *n = w.editor(noticeArchive());
    QVERIFY(n->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(n));
    QCOMPARE(QApplication::focusWidget(), n->form().returnChain().first());
    QCOMPARE(n->windowTitle(), QStringLiteral(" Casalvo 2.0 - Archivio avvisi di pagamento anno 2025"));
    QCOMPARE(n->archivePath(), w.t.file(QStringLiteral("2025.avv")));
}

void TestDocumentEditor::yearWindowRefusesAYearThatIsNotFourDigits() {
    Windows w;
    QWidget *menu = w.t.windows.window(QStringLiteral("frmMenuAvvisi"));
    w.t.windows.showInstead(w.start, QStringLiteral("frmMenuAvvisi"));
    auto *year = menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"));
    auto *open = menu->findChild<QPushButton *>(QStringLiteral("btnApriFatture"));
    // Too short, empty, with a blank inside and with a letter inside. setText() enters them
    // without key presses, so the check made on opening is tested apart from the key filter. The
    // last two have four characters, which shows that length alone is not enough.
    for (const QString &bad :
         {QStringLiteral("202"), QString(), QStringLiteral("20 6"), QStringLiteral("20a6")}) {
        // Emptied in each round, so the comparison below proves that this click gave one message
        // and no more.
        w.t.messages.clear();
        year->setText(bad);
        open->click();
        QCOMPARE(w.t.messages.texts(), QStringList{Msg::kYearFourDigits});
        QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
        QVERIFY(menu->isVisible());
        QVERIFY(!w.editor(noticeArchive())->isVisible());
    }
    // Letters cannot be typed.
    year->clear();
    // Seven keys of which a, b and c are dropped; the digits 2, 0, 2 and 6 remain and just fill
    // the maximum length.
    QTest::keyClicks(year, QStringLiteral("2a0b26c"));
    QCOMPARE(year->text(), QStringLiteral("2026"));
    QCOMPARE(year->maxLength(), 4);
}

void TestDocumentEditor::statisticsAndExitFromTheYearWindow() {
    Windows w;
    QWidget *menu = w.t.windows.window(QStringLiteral("frmMenuRicevute"));
    w.t.windows.showInstead(w.start, QStringLiteral("frmMenuRicevute"));
    // A year that would be refused for opening an archive. The statistics button must not mind it,
    // hence no message below, and the chart window proposes 2026 by itself instead of taking over
    // this 1.
    menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"))->setText(QStringLiteral("1"));
    menu->findChild<QPushButton *>(QStringLiteral("btnApriRiepStats"))->click();
    QWidget *stats = w.t.windows.window(QStringLiteral("frmStatisticheRic"));
    QVERIFY(stats->isVisible());
    QCOMPARE(stats->windowTitle(), QStringLiteral(" Casalvo 2.0 - Statistiche ricevute emesse"));
    QVERIFY(w.t.messages.shown.isEmpty());
    // The chart window starts on its year panel, with the current year.
    auto *heading = stats->findChild<QLabel *>(QStringLiteral("lblTitolo"));
    QCOMPARE(heading->text(),
             QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno solare."));
    auto *year = stats->findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    QVERIFY(year->isVisible());
    QCOMPARE(year->text(), QStringLiteral("2026"));
    QVERIFY(controlsWithoutAccessibleName(stats).isEmpty());
    stats->close();
    QVERIFY(w.start->isVisible());

    // The start window is visible again after the close, so the year window can be shown a second
    // time to try its own exit button.
    w.t.windows.showInstead(w.start, QStringLiteral("frmMenuRicevute"));
    menu->findChild<QToolButton *>(QStringLiteral("imgEsci"))->click();
    QVERIFY(w.start->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(w.t.windows.window(QStringLiteral("frmStatisticheAvv"))->windowTitle(),
             QStringLiteral(" Casalvo 2.0 - Statistiche avvisi di pagamento emessi"));
}

void TestDocumentEditor::newProposesNumberAndDate_data() {
    QTest::addColumn<const YearArchive *>("kind");
    QTest::addColumn<QString>("start"); // "-" for no setting
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("number");
    // The proposal is the start number plus the count of stored records, with 1 as the start when
    // nothing is set. So 100 with 12 records gives 112, and 0 with 3 records gives 3.
    QTest::newRow("receipt, nothing yet") << &receiptArchive() << "-" << 0 << "1";
    QTest::newRow("receipt, Inizio 100, 12 stored") << &receiptArchive() << "100" << 12 << "112";
    QTest::newRow("notice, Inizio 0, 3 stored") << &noticeArchive() << "0" << 3 << "3";
}

void TestDocumentEditor::newProposesNumberAndDate() {
    QFETCH(const YearArchive *, kind);
    QFETCH(QString, start);
    QFETCH(int, records);
    QFETCH(QString, number);
    const YearArchive &k = *kind;
    Windows w;
    if (start != u"-")
        QVERIFY(writeIniValue(w.t.file(QStringLiteral("Casalvo.ini")), k.numbering.section,
                              QStringLiteral("Inizio"), start));
    DocumentEditor *e = w.open(k);
    // Blank records are enough, because the proposal depends on how many there are and not on the
    // numbers they carry. Storing at position 0 appends each time.
    Document d{&k, {}};
    for (int i = 0; i < records; ++i)
        QVERIFY(DocumentArchive::store(d, e->archivePath(), 0));
    e->setText(QStringLiteral("txtNote"), QStringLiteral("da cancellare"));
    e->newDocument();
    QCOMPARE(e->text(k.numberControl), number);
    QCOMPARE(e->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QCOMPARE(e->text(QStringLiteral("txtNote")), QString());
    // An empty position marks a document that is not in the archive yet, so the next save appends
    // it.
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QString());
    // Number and date are already filled in, so the focus goes to the field after them.
    QCOMPARE(QApplication::focusWidget(), e->findChild<QLineEdit *>(QStringLiteral("txtUfficioTer")));
    // Holds for the row without records too: the archive file exists even when nothing has been
    // stored.
    QVERIFY(QFileInfo::exists(e->archivePath()));
    QVERIFY(w.t.messages.shown.isEmpty());

    // A start number that is not a whole number fails with the archive message.
    QVERIFY(writeIniValue(w.t.file(QStringLiteral("Casalvo.ini")), k.numbering.section,
                          QStringLiteral("Inizio"), QStringLiteral("x1")));
    e->newDocument();
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("error"));
    QCOMPARE(w.t.messages.last(), Msg::kArchiveFailure);
}

// Follows one receipt from the first refused save to its update, then adds a second. The file size
// tells appending from updating, since a record takes 2314 bytes whatever it holds.
void TestDocumentEditor::saveChecksInOrderThenAppendsOnceAndUpdates() {
    Windows w;
    DocumentEditor *e = w.open(receiptArchive());
    const QString path = e->archivePath();
    // Each save shows the first missing field, with the focus on it; the archive stays empty.
    const QList<QPair<QString, QString>> steps{
        {"txtCognomeLoc01",
         "Attenzione: per salvare la scheda è necessario indicare il cognome del Locatore."},
        {"txtCognomeCon01",
         "Attenzione: per salvare la scheda è necessario indicare il cognome del Conduttore."},
        {"txtNumRic", "Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."},
        {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."},
    };
    const QStringList values{"Rossi", "Bianchi", "7", "31/02/2024"};
    // Each round saves, expects the message for the first gap and then fills just that gap, so the
    // next round reaches the next check. The surnames come before the number and the date. The
    // last value, 31/02/2024, is present but no real date, which leads to the separate check after
    // the loop.
    for (int i = 0; i < steps.size(); ++i) {
        w.t.messages.clear();
        QVERIFY(!e->binding().save());
        QCOMPARE(w.t.messages.texts(), QStringList{steps[i].second});
        QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
        QCOMPARE(QApplication::focusWidget()->objectName(), steps[i].first);
        e->setText(steps[i].first, values[i]);
    }
    w.t.messages.clear();
    QVERIFY(!e->binding().save());
    QCOMPARE(w.t.messages.texts(),
             QStringList{QStringLiteral(
                 "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                 "necessario indicare una data valida nel formato gg/mm/anno.")});
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtData"));
    // None of the five refused saves may have written anything.
    QCOMPARE(QFileInfo(path).size(), 0);

    // 2024 is a leap year, so this day exists where 31 February did not.
    e->setText(QStringLiteral("txtData"), QStringLiteral("29/02/2024"));
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("650,00"));
    e->findChild<QCheckBox *>(QStringLiteral("chkSaldata"))->setChecked(true);
    w.t.messages.clear();
    QVERIFY(e->binding().save());
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kAppended});
    // The position now names record 1, and this is what turns the next save into an update.
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // The save computed first: the stored total and words are those of the lines.
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("650,00"));
    e->setText(QStringLiteral("txtNote"), QStringLiteral("seconda"));
    QVERIFY(e->binding().save());
    QCOMPARE(w.t.messages.last(), Msg::kUpdated);
    // Still the size of one record after two saves: the second replaced the first instead of
    // following it.
    QCOMPARE(QFileInfo(path).size(), 2314);
    // Positions count from 1 when loading, while 0 stands for a new record when storing. Reading
    // back from the file checks what was stored and not what the editor shows.
    const Document stored = *DocumentArchive::load(receiptArchive(), path, 1);
    QCOMPARE(stored.value(QStringLiteral("txtNote")), QStringLiteral("seconda"));
    QCOMPARE(stored.value(QStringLiteral("txtImpLettere")), QStringLiteral("SEICENTOCINQUANTA"));
    QCOMPARE(stored.value(QStringLiteral("txtCents")), QStringLiteral("00"));
    QCOMPARE(stored.value(QStringLiteral("chkSaldata")), QStringLiteral("Sì"));
    QCOMPARE(stored.value(QStringLiteral("txtBollo")),
             QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."));

    // A new document appends after it.
    e->newDocument();
    // The start number 1 plus one stored record. fillRequired() then replaces it with 7, the
    // number the first receipt has, and the save still goes through: equal numbers are accepted.
    QCOMPARE(e->text(QStringLiteral("txtNumRic")), QStringLiteral("2"));
    fillRequired(e);
    QVERIFY(e->binding().save());
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    QCOMPARE(QFileInfo(path).size(), 2 * 2314);
}

void TestDocumentEditor::anUnreadableAmountStopsTheSave() {
    Windows w;
    DocumentEditor *e = w.open(noticeArchive());
    fillRequired(e);
    // A valid total comes first, so that there are words in the editor which the failing
    // computation below has to remove.
    QVERIFY(e->computeTotals());
    QCOMPARE(e->text(QStringLiteral("txtImpLettere")), QStringLiteral("SEICENTOCINQUANTA"));
    // A pasted text that is not a number, never left, so never normalised.
    e->setText(QStringLiteral("txtImporto04"), QStringLiteral("1-2"));
    w.t.messages.clear();
    // The save computes the totals before writing. An amount it cannot read makes that step fail,
    // and then nothing reaches the file and the focus goes to the field at fault.
    QVERIFY(!e->binding().save());
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(w.t.messages.last().startsWith(QStringLiteral("Attenzione: ")));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtImporto04"));
    QCOMPARE(QFileInfo(e->archivePath()).size(), 0);
    // No stale words beside the blanked total.
    QCOMPARE(e->text(QStringLiteral("txtTotAvviso")), QStringLiteral("0,00"));
    QCOMPARE(e->text(QStringLiteral("txtImpLettere")), QString());
    // Leaving the field turns it into 0,00 and the save goes through.
    e->findChild<QLineEdit *>(QStringLiteral("txtNote"))->setFocus();
    QCOMPARE(e->text(QStringLiteral("txtImporto04")), QStringLiteral("0,00"));
    QVERIFY(e->binding().save());
    // The ISTAT adjustment counts too.
    e->setText(QStringLiteral("txtIstat"), QStringLiteral("9,,75"));
    // computeTotals() reports failure on its own account too, with the focus on the unreadable
    // field, so this needs no save.
    QVERIFY(!e->computeTotals());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtIstat"));
}

void TestDocumentEditor::computeAndIstat() {
    Windows w;
    DocumentEditor *e = w.open(receiptArchive());
    // The percentage is asked for first, even when the rent is missing too.
    e->computeIstat();
    QCOMPARE(
        w.t.messages.last(),
        QStringLiteral("Attenzione: per effettuare l'aggiornamento ISTAT è necessario inserire un valore in "
                       "percentuale."));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtPercIstat"));
    e->setText(QStringLiteral("txtPercIstat"), QStringLiteral("1,50"));
    e->computeIstat();
    QCOMPARE(w.t.messages.last(),
             QStringLiteral(
                 "Attenzione: per effettuare l'aggiornamento ISTAT è necessario specificare l'importo del "
                 "canone di locazione."));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtImporto01"));
    QCOMPARE(e->text(QStringLiteral("txtIstat")), QString());

    // An amount without decimals is accepted: 1,50 % of 650 is 9,75.
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("650"));
    e->computeIstat();
    QCOMPARE(e->text(QStringLiteral("txtIstat")), QStringLiteral("9,75"));
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")),
             QStringLiteral("0,00")); // only the compute action totals
    // Adds the adjustment to the lines, 650,00 + 9,75 = 659,75. txtTotImporti keeps the sum
    // without it, the words cover the whole euros and the 75 cents stand in a field of their own.
    QVERIFY(e->computeTotals());
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("659,75"));
    QCOMPARE(e->text(QStringLiteral("txtTotImporti")), QStringLiteral("650,00"));
    QCOMPARE(e->text(QStringLiteral("txtImpLettere")), QStringLiteral("SEICENTOCINQUANTANOVE"));
    QCOMPARE(e->text(QStringLiteral("txtCents")), QStringLiteral("75"));
}

// Tells three moments apart: which keys an amount field takes, what a key press does to results
// already computed, and how the text is tidied when the field is left.
void TestDocumentEditor::amountFieldsFilterKeysAndBlankTotals() {
    Windows w;
    DocumentEditor *e = w.open(receiptArchive());
    auto *amount = e->findChild<QLineEdit *>(QStringLiteral("txtImporto02"));
    auto *percent = e->findChild<QLineEdit *>(QStringLiteral("txtPercIstat"));
    e->setText(QStringLiteral("txtImporto01"), QStringLiteral("100"));
    e->setText(QStringLiteral("txtIstat"), QStringLiteral("1,00"));
    QVERIFY(e->computeTotals());
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("101,00"));

    amount->setFocus();
    // The a, the blank and the x are dropped and leave 12,5. The second decimal is added later, on
    // leaving, so that typing is not disturbed.
    QTest::keyClicks(amount, QStringLiteral("1a2 ,5x"));
    QCOMPARE(amount->text(), QStringLiteral("12,5"));
    // Typing blanked the computed fields, all but the total without ISTAT.
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("0,00"));
    QCOMPARE(e->text(QStringLiteral("txtImpLettere")), QString());
    QCOMPARE(e->text(QStringLiteral("txtCents")), QString());
    QCOMPARE(e->text(QStringLiteral("txtTotImporti")), QStringLiteral("100,00"));
    QCOMPARE(e->text(QStringLiteral("txtIstat")), QStringLiteral("1,00"));
    // Return moves along the chain; leaving pads the amount.
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCausale03"));
    QCOMPARE(amount->text(), QStringLiteral("12,50"));

    // A key in the percentage also empties the adjustment.
    QVERIFY(e->computeTotals());
    percent->setFocus();
    // An arrow key changes no text, yet it blanks the results as a digit would: the key press
    // counts, not a change of the value.
    QTest::keyClick(percent, Qt::Key_Left);
    QCOMPARE(e->text(QStringLiteral("txtIstat")), QString());
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("0,00"));
    // On leaving, the missing zero is put in front and the decimals are padded, so ",5" becomes
    // 0,50.
    QTest::keyClicks(percent, QStringLiteral(",5"));
    QTest::keyClick(percent, Qt::Key_Return);
    QCOMPARE(percent->text(), QStringLiteral("0,50"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtIstat"));
    // Leaving a field of blanks empties it; minus signs are typed.
    auto *istat = e->findChild<QLineEdit *>(QStringLiteral("txtIstat"));
    // The focus is already here, as checked above, so Return counts as leaving the field. Blanks
    // alone become empty text and not 0,00.
    istat->setText(QStringLiteral("   "));
    QTest::keyClick(istat, Qt::Key_Return);
    QCOMPARE(istat->text(), QString());
    auto *third = e->findChild<QLineEdit *>(QStringLiteral("txtImporto03"));
    third->setFocus();
    QTest::keyClicks(third, QStringLiteral("-40"));
    QTest::keyClick(third, Qt::Key_Return);
    QCOMPARE(third->text(), QStringLiteral("-40,00"));
}

void TestDocumentEditor::taxCodesAreUpperCasedAndTrimmed() {
    Windows w;
    DocumentEditor *e = w.open(noticeArchive());
    auto *code = e->findChild<QLineEdit *>(QStringLiteral("txtCodFiscCon01"));
    code->setFocus();
    // The blank is dropped and the letters are raised while typing, so the text is rewritten under
    // the cursor. The second run of keys shows that typing still goes on at the end.
    QTest::keyClicks(code, QStringLiteral("bnc "));
    QCOMPARE(code->text(), QStringLiteral("BNC"));
    QTest::keyClicks(code, QStringLiteral("lcu"));
    QCOMPARE(code->text(), QStringLiteral("BNCLCU"));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtImmobile"));
    // The notice's due date sits in the chain after the duration.
    auto *term = e->findChild<QLineEdit *>(QStringLiteral("txtDurataCon"));
    term->setFocus();
    QTest::keyClick(term, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtScadeRata"));
    // The chain ends at the stamp duty and starts again at the number.
    auto *bollo = e->findChild<QComboBox *>(QStringLiteral("txtBollo"));
    // Return on the last field wraps round to the first, so the chain has no end at which the
    // focus would be lost.
    bollo->setFocus();
    QTest::keyClick(bollo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtNumAvv"));
}

void TestDocumentEditor::browsingAndTheFlagRule() {
    Windows w;
    DocumentEditor *e = w.open(receiptArchive());
    // An empty archive: each button says so.
    e->binding().navigate(CardNavigation::Move::First);
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kEmptyArchive});
    e->binding().navigate(CardNavigation::Move::Next);
    e->binding().navigate(CardNavigation::Move::Last);
    // Four moves on an empty archive give four messages, one for each.
    e->binding().navigate(CardNavigation::Move::Previous);
    QCOMPARE(w.t.messages.shown.size(), 4);

    // Stores one record per case of the flag: paid, unpaid and neither. The first two take the
    // length of their flag, 2, as their number; only the third record's number, 3, is read back
    // later.
    for (const QString &flag : {QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("")}) {
        Document d{&receiptArchive(), {}};
        d.set(QStringLiteral("txtNumRic"),
              flag.isEmpty() ? QStringLiteral("3") : QString::number(flag.size()));
        d.set(kPaidControl, flag);
        QVERIFY(DocumentArchive::store(d, e->archivePath(), 0));
    }
    w.t.messages.clear();
    // Leaves the editor on a document without a position, the state from which Previous has to go
    // to the first record.
    e->clearDocument();
    e->binding().navigate(CardNavigation::Move::Previous); // a new document: the first one
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    auto *paid = e->findChild<QCheckBox *>(QStringLiteral("chkSaldata"));
    QVERIFY(paid->isChecked());
    e->binding().navigate(CardNavigation::Move::Previous); // nothing happens on the first
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    e->binding().navigate(CardNavigation::Move::Next);
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    QVERIFY(!paid->isChecked());
    // Ticked by hand on record 2, which is unpaid. If the third record's flag had any effect on
    // the box the tick would be lost; it has to survive the move.
    paid->setChecked(true);
    e->binding().navigate(CardNavigation::Move::Last); // a flag that is neither leaves the box
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    QCOMPARE(e->text(QStringLiteral("txtNumRic")), QStringLiteral("3"));
    QVERIFY(paid->isChecked());
    e->binding().navigate(CardNavigation::Move::Next); // nothing after the last
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    e->binding().navigate(CardNavigation::Move::First);
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // With records in the archive, a move past either end is silent, unlike the moves on an empty
    // one.
    QVERIFY(w.t.messages.shown.isEmpty());
}

void TestDocumentEditor::pickerWritesTheRow() {
    Windows w;
    DocumentEditor *e = w.open(receiptArchive());
    e->setText(QStringLiteral("txtImporto03"), QStringLiteral("5,00"));
    QVERIFY(e->computeTotals());
    QString key;
    // The callback receives the dialog that the editor opens and plays the user's part. It has to
    // be set before pickItem(), and it writes to locals by reference, so the results can be
    // compared once the call has returned.
    w.t.dialogs.look = [&](QDialog &dialog) {
        auto *picker = qobject_cast<ExpensePicker *>(&dialog);
        QVERIFY(picker);
        key = picker->callerKey();
        picker->show();
        auto *list = picker->findChild<QListWidget *>(QStringLiteral("lstRecords"));
        list->setCurrentItem(list->findItems(QStringLiteral("Marca da bollo"), Qt::MatchExactly).first());
        picker->pick();
    };
    e->pickItem(3);
    // The key joins the kind's prefix and the row in two digits, which is how the picked text
    // finds its way to row 3 alone.
    QCOMPARE(key, QStringLiteral("ric_art_03"));
    QCOMPARE(e->text(QStringLiteral("txtCausale03")), QStringLiteral("Marca da bollo"));
    QCOMPARE(e->text(QStringLiteral("txtCausale02")), QString());
    QCOMPARE(e->text(QStringLiteral("txtTotRicevuta")), QStringLiteral("5,00")); // nothing blanked

    DocumentEditor *n = w.open(noticeArchive());
    // This callback replaces the first and picks nothing; it only reads the key. The button's
    // number, 08, has to arrive in the key along with the notice prefix.
    w.t.dialogs.look = [&](QDialog &dialog) { key = qobject_cast<ExpensePicker *>(&dialog)->callerKey(); };
    n->findChild<QToolButton *>(QStringLiteral("impMag08"))->click();
    QCOMPARE(key, QStringLiteral("avv_art_08"));
}

void TestDocumentEditor::numberingDialog() {
    Windows w;
    DocumentEditor *e = w.open(noticeArchive());
    const QString ini = w.t.file(QStringLiteral("Casalvo.ini"));
    QString title;
    w.t.dialogs.look = [&](QDialog &dialog) {
        auto *d = qobject_cast<NumberingDialog *>(&dialog);
        title = d->windowTitle();
        d->show();
        QCOMPARE(d->startText(), QStringLiteral("1")); // no setting yet
        auto *start = d->findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        // The zeros in front are dropped when the setting is written: it reads back as 7.
        start->setText(QStringLiteral("007"));
        d->apply();
    };
    e->openNumbering();
    // Opened from the editor, the title has no leading blank. A dialog built directly, as at the
    // end of this test, has one.
    QCOMPARE(title, QStringLiteral("Impostazione inizio numerazione avvisi di pagamento"));
    QCOMPARE(readIniValue(ini, QStringLiteral("Numerazione Avvisi"), QStringLiteral("Inizio")),
             QStringLiteral("7"));
    // Each kind has its own section in the settings, so a start number for notices must leave the
    // receipts alone.
    QVERIFY(readIniValue(ini, QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")).isEmpty());
    e->newDocument();
    // The start number 7 plus no stored records.
    QCOMPARE(e->text(QStringLiteral("txtNumAvv")), QStringLiteral("7"));

    // Shown again it reads the setting; Annulla writes nothing; "Applica" with another
    // key writes nothing either.
    NumberingDialog again(w.t.context, noticeArchive());
    // The blanks around the key do not keep it from matching, so the stored 7 is shown.
    again.setCallerKey(QStringLiteral(" avvisi "));
    again.show();
    QCOMPARE(again.startText(), QStringLiteral("7"));
    again.findChild<QLineEdit *>(QStringLiteral("txtInizio"))->setText(QStringLiteral("50"));
    again.reject();
    NumberingDialog foreign(w.t.context, noticeArchive());
    // A key of the other kind does not match this dialog's archive. It then shows the default 1 in
    // place of the stored 7, and applying must not write that 1 over the setting.
    foreign.setCallerKey(QStringLiteral("ricevute"));
    foreign.show();
    QCOMPARE(foreign.startText(), QStringLiteral("1"));
    foreign.apply();
    QCOMPARE(readIniValue(ini, QStringLiteral("Numerazione Avvisi"), QStringLiteral("Inizio")),
             QStringLiteral("7"));
    QCOMPARE(foreign.windowTitle(), QStringLiteral(" Impostazione inizio numerazione avvisi di pagamento"));
    QVERIFY(controlsWithoutAccessibleName(&foreign).isEmpty());

    // Leaving the edit normalises it.
    QCOMPARE(NumberingDialog::normalizeStart(QString()), QStringLiteral("1"));
    QCOMPARE(NumberingDialog::normalizeStart(QStringLiteral("  ")), QStringLiteral("1"));
    QCOMPARE(NumberingDialog::normalizeStart(QStringLiteral("0")), QStringLiteral("0"));
    QCOMPARE(NumberingDialog::normalizeStart(QStringLiteral("12x")), QStringLiteral("1"));
    QCOMPARE(NumberingDialog::normalizeStart(QStringLiteral("4,5")), QStringLiteral("5"));
}

void TestDocumentEditor::numberingDialogWithTheYearFlag() {
    // An archive whose numbering has the year flag (as the invoices have) gets its check
    // box from the descriptor alone; receipts and notices have none.
    YearArchive flagged = receiptArchive();
    flagged.numbering.section = QStringLiteral("Numerazione Fatture");
    flagged.numbering.yearFlagKey = QStringLiteral("Indicazione Anno Solare");
    flagged.numbering.yearFlagCaption =
        QStringLiteral("Indica l'anno solare dopo il numero progressivo della fattura.");
    Windows w;
    const QString ini = w.t.file(QStringLiteral("Casalvo.ini"));
    const QString section = flagged.numbering.section;
    const QString flagKey = flagged.numbering.yearFlagKey;
    QVERIFY(
        !NumberingDialog(w.t.context, receiptArchive()).findChild<QCheckBox *>(QStringLiteral("chkTipo")));

    // Only the exact spelling with the accent ticks the box; "si" and "SI" count as no. The loop
    // ends with "SI" in the settings, which the check after the cancelled dialog relies on.
    for (const auto &[stored, ticked] : QList<QPair<QString, bool>>{
             {QStringLiteral("Sì"), true}, {QStringLiteral("si"), false}, {QStringLiteral("SI"), false}}) {
        QVERIFY(writeIniValue(ini, section, flagKey, stored));
        NumberingDialog d(w.t.context, flagged);
        d.setCallerKey(flagged.callerKey);
        d.show();
        auto *flag = d.findChild<QCheckBox *>(QStringLiteral("chkTipo"));
        QVERIFY(flag);
        QCOMPARE(flag->text(), flagged.numbering.yearFlagCaption);
        QCOMPARE(flag->isChecked(), ticked);
        QVERIFY(controlsWithoutAccessibleName(&d).isEmpty());
    }
    // "Applica e chiudi" writes both keys, the flag as "Sì" or "No"; "Annulla" writes nothing.
    NumberingDialog d(w.t.context, flagged);
    d.setCallerKey(flagged.callerKey);
    d.show();
    d.findChild<QLineEdit *>(QStringLiteral("txtInizio"))->setText(QStringLiteral("100"));
    d.findChild<QCheckBox *>(QStringLiteral("chkTipo"))->setChecked(true);
    d.reject();
    // Still the value the loop left behind, so cancelling wrote neither the flag nor the start
    // number.
    QCOMPARE(readIniValue(ini, section, flagKey), QStringLiteral("SI"));
    QVERIFY(readIniValue(ini, section, QStringLiteral("Inizio")).isEmpty());
    // Showing the dialog reads the settings again, so the entries made before the cancel have to
    // be made once more.
    d.show();
    d.findChild<QLineEdit *>(QStringLiteral("txtInizio"))->setText(QStringLiteral("100"));
    d.findChild<QCheckBox *>(QStringLiteral("chkTipo"))->setChecked(true);
    d.apply();
    QCOMPARE(readIniValue(ini, section, QStringLiteral("Inizio")), QStringLiteral("100"));
    QCOMPARE(readIniValue(ini, section, flagKey), QStringLiteral("Sì"));
    d.show();
    QVERIFY(d.findChild<QCheckBox *>(QStringLiteral("chkTipo"))->isChecked());
    // Clearing the box writes "No" and does not remove the key.
    d.findChild<QCheckBox *>(QStringLiteral("chkTipo"))->setChecked(false);
    d.apply();
    QCOMPARE(readIniValue(ini, section, flagKey), QStringLiteral("No"));
    QVERIFY(w.t.messages.shown.isEmpty());
}

void TestDocumentEditor::istatPageGoesToTheOpener() {
    Windows w;
    DocumentEditor *e = w.open(receiptArchive());
    e->findChild<QToolButton *>(QStringLiteral("webIstat"))->click();
    // The context's opener notes the address, so the click can be checked without a browser. The
    // list must hold this one entry.
    QCOMPARE(w.t.opener.opened, QStringList{istatRevaluationAddress()});
}

void TestDocumentEditor::taxCodeButtonsRouteTheTrimmedCode_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("code");
    // The content decides the dialog and not the button: eleven digits go to TfrmPartitaIva,
    // anything with letters to TfrmCodFisc, even when it is shorter than a full code as here. An
    // empty field also goes to TfrmCodFisc.
    QTest::newRow("landlord code") << "btnCodFiscLoc01"
                                   << "txtCodFiscLoc01"
                                   << " RSSMRA70A41F2 "
                                   << "TfrmCodFisc"
                                   << "RSSMRA70A41F2";
    QTest::newRow("tenant digits") << "btnCodFiscCon01"
                                   << "txtCodFiscCon01"
                                   << "01234567890 "
                                   << "TfrmPartitaIva"
                                   << "01234567890";
    QTest::newRow("empty") << "btnCodFiscCon01"
                           << "txtCodFiscCon01"
                           << ""
                           << "TfrmCodFisc"
                           << "";
}

void TestDocumentEditor::taxCodeButtonsRouteTheTrimmedCode() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, dialog);
    QFETCH(QString, code);
    Windows w;
    DocumentEditor *e = w.open(noticeArchive());
    e->setText(field, typed);
    QString opened, given;
    // Runs while the dialog is open and copies out its name and code, because the dialog need not
    // exist any longer when the click returns.
    w.t.dialogs.look = [&](QDialog &d) {
        opened = d.objectName();
        given = qobject_cast<CheckDialog *>(&d)->code();
    };
    e->findChild<QToolButton *>(button)->click();
    QCOMPARE(opened, dialog);
    QCOMPARE(given, code);
    // Compared with the typed text, blanks included: trimming applies to the code handed over and
    // not to the field.
    QCOMPARE(e->text(field), typed); // nothing is written back
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestDocumentEditor)
#include "tst_documenteditor.moc"

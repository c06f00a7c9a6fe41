/*
 * Clicks and types in the real invoice windows by control name and checks what follows on screen,
 * in the archive and settings files and in the messages shown. A test builds a Windows object,
 * which registers the windows in a TestContext, and open() then ties the editor to a year file in
 * the test folder. The context's recorders keep messages, opened files and opened shared windows;
 * answers and the look hook must be set before the click that needs them. Focus checks rely on
 * open() having made the editor active. fillExample() and totals() supply the worked invoice whose
 * figures several tests compare.
 */
#include "common/inifile.h"
#include "common/messages.h"
#include "invoices/contractdialog.h"
#include "invoices/core/invoicearchive.h"
#include "invoices/invoiceeditor.h"
#include "invoices/outputwindow.h"
#include "invoices/windows.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/reader/screenreader.h"
#include "ui/report/reportoutput.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The invoice editor, its year window and its contract-data dialog, as the user drives them.
class TestInvoiceEditor : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test: it fills the table for the slot of the same name, which then runs once for each row.
    void controlsFromTheTables();
    void yearWindowOpensTheEditor();
    void issuerDefaultsSurviveClosingAndShowing();
    void workedExampleIsSavedOnceAndReloaded();
    void unreadableVatRateStopsTheSave();
    void newInvoiceNumberWithTheYear();
    void unreadableStartNumberLeavesNoNumber();
    void yearBoxTicksOnlyForTheStoredYes_data();
    void yearBoxTicksOnlyForTheStoredYes();
    void headingsLineUp();
    void leavingAndSavingNormaliseTheRows();
    void anOverlongAmountIsRefused();
    void contractDataDialog();
    void buttonsOpenTheirWindows();
    void pdfHoldsTheInvoice();
    void pdfThatCannotBeWrittenAsksNothing_data();
    void pdfThatCannotBeWrittenAsksNothing();
    void settingsThatCannotBeWrittenStillClose();

private:
    struct Windows {
        // Declared first, so that it exists before the constructor makes windows from its context
        // and is destroyed after the other members.
        TestContext t;
        QWidget *start = nullptr;
        // Registers a plain widget as the start window, the one that closing the editor brings
        // back, and then the three windows made from the catalog. They find each other through
        // these registered names, so a window a test leads to must be listed here.
        Windows() {
            start = new QWidget;
            t.windows.add(QStringLiteral("frmAvvio"), start);
            // Needed only while the windows are made, so it does not outlive the constructor.
            WindowCatalog catalog;
            addInvoicesWindows(catalog);
            for (const char *name : {"frmMenuFatture", "frmFatture", "frmStatistiche"})
                t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
        }
        InvoiceEditor *editor() { return t.windows.window<InvoiceEditor>(QStringLiteral("frmFatture")); }
        // The year gives the file name, so "2026" becomes 2026.fat in the test folder. Calling it
        // again reopens the same editor object, which is how the tests check what survives a
        // close.
        InvoiceEditor *open(const QString &year = QStringLiteral("2026")) {
            InvoiceEditor *e = editor();
            e->openYear(t.file(year + QStringLiteral(".fat")), year);
            e->show();
            e->activateWindow();
            // Focus moves reliably only in an active window. QVERIFY cannot be used in a function
            // that returns a value, so a failure here is only a warning, and the later focus
            // checks are what fail.
            if (!QTest::qWaitForWindowActive(e))
                qWarning("the editor did not become active");
            return e;
        }
    };

    // The worked example: three rows, the third exempt, VAT 22.
    static void fillExample(InvoiceEditor *e) {
        // Row 1 is 2 × 150,00 less 10 % = 270,00. Row 2 has no quantity, which counts as 1, so
        // 99,99. Row 3 is 3 × 12,3456 = 37,0368, exempt. Only the texts and the box are set, so
        // the totals stay as they were until something computes.
        e->setText(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Luca"));
        e->setText(QStringLiteral("txtNumFatt"), QStringLiteral("1"));
        e->setText(QStringLiteral("txtData"), QStringLiteral("05/03/2026"));
        e->setText(QStringLiteral("txtPercIva"), QStringLiteral("22"));
        e->setText(QStringLiteral("txtQuant01"), QStringLiteral("2"));
        e->setText(QStringLiteral("txtPrezzo01"), QStringLiteral("150,00"));
        e->setText(QStringLiteral("txtPercSconto01"), QStringLiteral("10"));
        e->setText(QStringLiteral("txtPrezzo02"), QStringLiteral("99,99"));
        e->setText(QStringLiteral("txtQuant03"), QStringLiteral("3"));
        e->setText(QStringLiteral("txtPrezzo03"), QStringLiteral("12,3456"));
        e->form().setChecked(QStringLiteral("chkEs03"), true);
    }
    // The order is taxable, tax, taxable with tax, exempt and invoice total. The expected lists
    // follow it, and last() is read as the invoice total.
    static QStringList totals(InvoiceEditor *e) {
        QStringList out;
        for (const char *name :
             {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            out << e->text(QLatin1String(name));
        return out;
    }
};

void TestInvoiceEditor::controlsFromTheTables() {
    ScreenReader::install(); // a named frame is announced as a group
    Windows w;
    InvoiceEditor *e = w.editor();
    QCOMPARE(e->property("className").toString(), QStringLiteral("TfrmFatture"));
    // Every stored edit has the archive width as its maximum length and its frame: 174 of them.
    int edits = 0;
    // Walks the archive's own field table, so a field added there without a control in the editor
    // fails here under its name.
    for (const ArchiveField &field : invoiceArchive().fields) {
        // Built from pointer and length, so it does not rely on a terminating null.
        const QString name = QString::fromLatin1(field.control.data(), qsizetype(field.control.size()));
        QWidget *control = e->form().control(name);
        QVERIFY2(control, qPrintable(name));
        // Fields whose control has no line edit, such as the exempt boxes, are skipped by the
        // width and frame checks.
        if (QLineEdit *edit = Form::editOf(control)) {
            ++edits;
            QCOMPARE(edit->maxLength(), field.width);
            // The frame's name swaps the three-letter prefix, so txtCliente has effCliente.
            QVERIFY2(e->findChild<QWidget *>(QStringLiteral("eff") + name.mid(3)), qPrintable(name));
        }
    }
    // Without the count, the loop would also pass if editOf() returned null for fields that should
    // have an edit.
    QCOMPARE(edits, 174);
    QCOMPARE(e->findChild<QComboBox *>(QStringLiteral("txtProvCliente"))->count(), 112);
    // The pages are named with two digits, grpPage01 to grpPage06.
    for (int page = 1; page <= 6; ++page)
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("grpPage%1").arg(page, 2, 10, QLatin1Char('0'))));
    // No settings file has been written, so these are the captions shown without settings:
    // numbering from 1 and no stored year choice.
    QCOMPARE(e->text(QStringLiteral("lblInizio")), QStringLiteral("1"));
    QCOMPARE(e->text(QStringLiteral("lblSolare")), QStringLiteral("ANNO"));
    QCOMPARE(e->findChild<QLabel *>(QStringLiteral("panInfo"))->text(),
             QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QVERIFY(e->findChild<QToolButton *>(QStringLiteral("cmdPDF")));
    QCOMPARE(e->findChild<QPushButton *>(QStringLiteral("cmdCalcola"))->text(), QStringLiteral("Calcola"));
    // Compared with an empty list rather than by a count, so a failure concerns the widgets
    // themselves.
    QCOMPARE(controlsWithoutAccessibleName(e), QList<QWidget *>());
    // The exempt boxes share their status hint, but each is named by its row, as its row's
    // other fields are; the issuer's and the client's fields say their block.
    QWidget *exempt = e->form().control(QStringLiteral("chkEs17"));
    // The spoken name carries the row while the tooltip does not, so a change to the shared hint
    // must not become the name.
    QCOMPARE(spokenName(exempt), QStringLiteral("Esente riga 17"));
    QCOMPARE(exempt->toolTip(), QStringLiteral("Contrassegna come articolo esente da IVA."));
    QCOMPARE(spokenGroups(e->form().control(QStringLiteral("txtCapCliente")), e), QStringList{"Cliente"});
    QCOMPARE(spokenGroups(e->form().control(QStringLiteral("txtCapDitta")), e),
             QStringList{"Ditta emittente"});
}

void TestInvoiceEditor::yearWindowOpensTheEditor() {
    Windows w;
    QWidget *menu = w.t.windows.window(QStringLiteral("frmMenuFatture"));
    QCOMPARE(menu->windowTitle(), QStringLiteral(" Casalvo 2.0 - Emissione Fatture d'Affitto"));
    // Takes the path a user takes, from the start window to the year window, so that the click
    // below acts on a visible window.
    w.t.windows.showInstead(w.start, QStringLiteral("frmMenuFatture"));
    auto *year = menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoFatture"));
    QCOMPARE(year->text(), QStringLiteral("2026"));
    menu->findChild<QPushButton *>(QStringLiteral("btnApriFatture"))->click();
    InvoiceEditor *e = w.editor();
    QVERIFY(e->isVisible());
    QCOMPARE(e->windowTitle(), QStringLiteral(" Casalvo 2.0 - Archivio fatture d'affitto anno 2026"));
    QCOMPARE(e->archivePath(), w.t.file(QStringLiteral("2026.fat")));
    // Closing the editor leads back to the start window, not to the year window it was opened
    // from.
    e->close();
    QVERIFY(w.start->isVisible());
}

void TestInvoiceEditor::issuerDefaultsSurviveClosingAndShowing() {
    Windows w;
    const QString ini = w.t.file(QStringLiteral("Casalvo.ini"));
    // A key of another section, put there first so that the last check can show that saving the
    // issuer leaves it alone.
    QVERIFY(writeIniValue(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"),
                          QStringLiteral("5")));
    InvoiceEditor *e = w.open();
    QCOMPARE(e->text(QStringLiteral("txtDitta")), QString());
    // The blanks around the name are there to be trimmed: the settings must hold the bare text.
    e->setText(QStringLiteral("txtDitta"), QStringLiteral("  Immobiliare Rossi srl "));
    e->setText(QStringLiteral("txtProvDitta"), QStringLiteral("MI"));
    e->setText(QStringLiteral("txtPagamento"), QStringLiteral("Bonifico a 30 giorni"));
    e->setText(QStringLiteral("txtBanca"), QStringLiteral("Banca di Milano"));
    e->setText(QStringLiteral("txtIban"), QStringLiteral("IT60X0542811101000000123456"));
    e->setText(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    // The client belongs to one invoice and is not an issuer default, so it must be blank after
    // reopening, unlike the fields set above it.
    e->setText(QStringLiteral("txtCliente"), QStringLiteral("Bianchi"));
    e->close();
    QCOMPARE(readIniValue(ini, kIssuerSection, QStringLiteral("Nome")),
             QStringLiteral("Immobiliare Rossi srl"));
    // The same window object again: the texts now come from the settings that the close has just
    // written.
    e = w.open();
    QCOMPARE(e->text(QStringLiteral("txtDitta")), QStringLiteral("Immobiliare Rossi srl"));
    QCOMPARE(e->text(QStringLiteral("txtProvDitta")), QStringLiteral("MI"));
    QCOMPARE(e->text(QStringLiteral("txtPercIva")), QStringLiteral("22"));
    QCOMPARE(e->text(QStringLiteral("txtCliente")), QString());

    // Clearing the issuer and closing writes the nine issuer keys empty and keeps the rest.
    e->findChild<QToolButton *>(QStringLiteral("btnCancDitta"))->click();
    e->close();
    // The first nine entries of the defaults table are the issuer's own. The fallback "missing"
    // tells a key that is present but empty from one that was removed, and only the first passes.
    for (int i = 0; i < kIssuerFieldCount; ++i) {
        const QString key = QString::fromLatin1(kIssuerDefaults[size_t(i)].key.data());
        QCOMPARE(readIniValue(ini, kIssuerSection, key, QStringLiteral("missing")), QString());
    }
    // The button clears the issuer's block only, so payment terms, bank, IBAN and VAT rate are
    // written back with their values.
    QCOMPARE(readIniValue(ini, kIssuerSection, QStringLiteral("Pagamento")),
             QStringLiteral("Bonifico a 30 giorni"));
    QCOMPARE(readIniValue(ini, kIssuerSection, QStringLiteral("Banca Appoggio")),
             QStringLiteral("Banca di Milano"));
    QCOMPARE(readIniValue(ini, kIssuerSection, QStringLiteral("Iban")),
             QStringLiteral("IT60X0542811101000000123456"));
    QCOMPARE(readIniValue(ini, kIssuerSection, QStringLiteral("Aliquota Iva")), QStringLiteral("22"));
    QCOMPARE(readIniValue(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")),
             QStringLiteral("5"));
}

void TestInvoiceEditor::workedExampleIsSavedOnceAndReloaded() {
    Windows w;
    InvoiceEditor *e = w.open();
    fillExample(e);
    // Both client and number are missing, so the one message shown tells which check comes first.
    e->setText(QStringLiteral("txtCliente"), QString());
    e->setText(QStringLiteral("txtNumFatt"), QString());
    e->findChild<QToolButton *>(QStringLiteral("cmdSalva"))->click();
    // The computation ran before the checks; the client is asked for first.
    QCOMPARE(w.t.messages.last(), InvoiceMsg::kMissingClient);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCliente"));
    // Taxable is 270,00 + 99,99 = 369,99 and the tax 81,3978, shown as 81,40. The invoice total is
    // rounded once, from 451,3878 + 37,0368 = 488,4246, giving 488,42; adding the shown 451,39 and
    // 37,04 would give 488,43.
    QCOMPARE(totals(e), (QStringList{"369,99", "81,40", "451,39", "37,04", "488,42"}));
    fillExample(e);
    e->findChild<QToolButton *>(QStringLiteral("cmdSalva"))->click();
    QCOMPARE(w.t.messages.last(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    // Saving computes, and the computation writes the quantity it assumed into the blank field.
    QCOMPARE(e->text(QStringLiteral("txtQuant02")), QStringLiteral("1"));
    QCOMPARE(e->text(QStringLiteral("txtImporto01")), QStringLiteral("270,00"));
    // Row amounts keep up to four decimals; only the totals are rounded to two.
    QCOMPARE(e->text(QStringLiteral("txtImporto03")), QStringLiteral("37,0368"));
    // The first save gave the invoice its position, so the second one overwrites the record and
    // has its own message.
    e->findChild<QToolButton *>(QStringLiteral("cmdSalva"))->click();
    QCOMPARE(w.t.messages.last(),
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The size of one record after two saves. Had the second save appended, the file would be
    // twice as long.
    QCOMPARE(QFileInfo(w.t.file(QStringLiteral("2026.fat"))).size(), 4886);

    // Browsing shows the totals as stored and keeps the page on screen.
    e->newInvoice();
    // A page other than the first, so that a browse that jumped back to page 1 would be noticed.
    e->showPage(4);
    e->findChild<QToolButton *>(QStringLiteral("cmdAvanti"))->click();
    QCOMPARE(e->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    QCOMPARE(e->visiblePage(), 4);
    QCOMPARE(totals(e).last(), QStringLiteral("488,42"));
    // The box of row 3 is set and that of row 1 is not, so the flags come back to their own rows.
    QVERIFY(e->form().isChecked(QStringLiteral("chkEs03")));
    QVERIFY(!e->form().isChecked(QStringLiteral("chkEs01")));
}

void TestInvoiceEditor::unreadableVatRateStopsTheSave() {
    Windows w;
    QVERIFY(writeIniValue(w.t.file(QStringLiteral("Casalvo.ini")), kIssuerSection,
                          QStringLiteral("Aliquota Iva"), QStringLiteral("ventidue")));
    InvoiceEditor *e = w.open();
    fillExample(e);
    // Set after fillExample(), which has just put the readable 22 there.
    e->setText(QStringLiteral("txtPercIva"), QStringLiteral("ventidue"));
    // Left blank to show that the computation stops before writing: a successful one would put 1
    // here.
    e->setText(QStringLiteral("txtQuant02"), QString());
    e->findChild<QPushButton *>(QStringLiteral("cmdCalcola"))->click();
    QCOMPARE(w.t.messages.last(), InvoiceMsg::kUnreadableAmount);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtPercIva"));
    // The totals stay blank altogether; a partial result from the readable rows would not pass.
    QCOMPARE(totals(e), QStringList(5, QString()));
    QCOMPARE(e->text(QStringLiteral("txtQuant02")), QString()); // nothing written into the rows
    e->findChild<QToolButton *>(QStringLiteral("cmdSalva"))->click();
    QCOMPARE(w.t.messages.last(), InvoiceMsg::kUnreadableAmount);
    // QFileInfo gives 0 for a missing file too, so this holds whether or not the archive was
    // created, as long as no record is in it.
    QCOMPARE(QFileInfo(w.t.file(QStringLiteral("2026.fat"))).size(), 0);
}

void TestInvoiceEditor::newInvoiceNumberWithTheYear() {
    Windows w;
    // The clock's year differs from the archive's 2024 on purpose, so the number below shows which
    // of the two is used.
    w.t.clock.set(QDateTime(QDate(2025, 1, 5), QTime(9, 0)));
    const QString ini = w.t.file(QStringLiteral("Casalvo.ini"));
    QVERIFY(writeIniValue(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"),
                          QStringLiteral("100")));
    QVERIFY(writeIniValue(ini, QStringLiteral("Numerazione Fatture"),
                          QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì")));
    InvoiceEditor *e = w.open(QStringLiteral("2024"));
    fillExample(e);
    for (int i = 0; i < 3; ++i) {
        // Position 0 makes save() append. Without the reset, the second and third saves would
        // overwrite the first record.
        e->binding().setPosition(0);
        QVERIFY(e->binding().save());
    }
    e->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    // Start number 100 plus three stored invoices gives 103. The suffix is the year of the clock,
    // 2025, and not that of the open archive.
    QCOMPARE(e->text(QStringLiteral("txtNumFatt")), QStringLiteral("103/2025"));
    QCOMPARE(e->text(QStringLiteral("txtData")), QStringLiteral("05/01/2025"));
    QCOMPARE(e->text(QStringLiteral("lblSolare")), QStringLiteral("Sì"));
    QCOMPARE(e->text(QStringLiteral("txtCliente")), QString());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCliente"));
}

void TestInvoiceEditor::unreadableStartNumberLeavesNoNumber() {
    Windows w;
    InvoiceEditor *e = w.open();
    e->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    // Without a settings file the numbering starts at 1, and the archive is still empty.
    QCOMPARE(e->text(QStringLiteral("txtNumFatt")), QStringLiteral("1"));
    // Written while the editor is open: the next click has to read the start number again and not
    // use one it remembers.
    QVERIFY(writeIniValue(w.t.file(QStringLiteral("Casalvo.ini")), QStringLiteral("Numerazione Fatture"),
                          QStringLiteral("Inizio"), QStringLiteral("abc")));
    e->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    // texts() holds the messages of both clicks, so this also shows that the first one gave none.
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kArchiveFailure});
    QCOMPARE(e->text(QStringLiteral("txtNumFatt")), QString());
    // The date is left blank along with the number, so a failed start does not leave a half-filled
    // invoice.
    QCOMPARE(e->text(QStringLiteral("txtData")), QString());
}

void TestInvoiceEditor::yearBoxTicksOnlyForTheStoredYes_data() {
    // The settings line as the file holds it (Windows-1252).
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ticked");
    // The byte EC is "ì" in Windows-1252. The second row has no line end, as in a file whose last
    // line is not terminated.
    QTest::newRow("exactly Sì") << QByteArray("Indicazione Anno Solare=S\xec\r\n") << true;
    QTest::newRow("Sì as the last line") << QByteArray("Indicazione Anno Solare=S\xec") << true;
    // The value is compared as it stands, not trimmed, so a single blank on either side leaves the
    // box clear.
    QTest::newRow("blanks around Sì") << QByteArray("Indicazione Anno Solare= S\xec \r\n") << false;
    QTest::newRow("a blank after Sì") << QByteArray("Indicazione Anno Solare=S\xec \r\n") << false;
    QTest::newRow("No") << QByteArray("Indicazione Anno Solare=No\r\n") << false;
    // With an empty line the section holds the start number only, and an absent key counts as not
    // ticked.
    QTest::newRow("no key") << QByteArray() << false;
}

void TestInvoiceEditor::yearBoxTicksOnlyForTheStoredYes() {
    QFETCH(QByteArray, line);
    QFETCH(bool, ticked);
    Windows w;
    QFile ini(w.t.file(QStringLiteral("Casalvo.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Written as raw bytes, so that the blanks and the missing line end reach the reader exactly
    // as the row gives them.
    QVERIFY(ini.write("[Numerazione Fatture]\r\nInizio=5\r\n" + line) > 0);
    // Closed before the editor opens, so that the bytes are in the file when the settings are
    // read.
    ini.close();
    InvoiceEditor *e = w.open();
    // Shows that the hook ran. If the button opened no dialog, the comparison inside would never
    // happen and the test would pass for nothing.
    bool seen = false;
    w.t.dialogs.look = [&](QDialog &d) {
        seen = true;
        d.show(); // the dialog reads the settings when it is shown
        // A failed check returns from the lambda only; Qt Test still records the failure.
        QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("chkTipo"))->isChecked(), ticked);
        d.hide();
    };
    e->findChild<QToolButton *>(QStringLiteral("cmdNumerazione"))->click();
    QVERIFY(seen);
}

void TestInvoiceEditor::headingsLineUp() {
    Windows w;
    InvoiceEditor *e = w.open();
    e->resize(1366, 768);
    // Lets the layout settle after the resize, since positions read earlier could be those of the
    // old size.
    QTest::qWait(50);
    QHash<QString, int> middle;
    for (QLabel *l : e->findChildren<QLabel *>()) {
        // Hidden labels are left out, as their place on screen means nothing. Centres are mapped
        // to the editor, because the headings have different parents and their own coordinates
        // could not be compared.
        if (l->property("heading").toBool() && l->isVisible())
            middle.insert(l->text(), l->mapTo(e, l->rect().center()).y());
    }
    const QStringList headings{QStringLiteral("Ditta emittente"), QStringLiteral("Cliente"),
                               QStringLiteral("Fattura")};
    // Has to come before the comparisons: value() gives 0 for an unknown heading, so two missing
    // ones would look aligned.
    for (const QString &h : headings)
        QVERIFY2(middle.contains(h), qPrintable(h));
    QCOMPARE(middle.value(QStringLiteral("Cliente")), middle.value(QStringLiteral("Ditta emittente")));
    QCOMPARE(middle.value(QStringLiteral("Fattura")), middle.value(QStringLiteral("Ditta emittente")));
}

void TestInvoiceEditor::leavingAndSavingNormaliseTheRows() {
    Windows w;
    InvoiceEditor *e = w.open();
    fillExample(e);
    auto *price = e->findChild<QLineEdit *>(QStringLiteral("txtPrezzo04"));
    price->setFocus();
    QTest::keyClicks(price, QStringLiteral("12a,3-4567"));
    QCOMPARE(price->text(), QStringLiteral("12,34567")); // letters and the sign are not let in
    // Typing alone computes nothing, so the total is still blank after the example and the new
    // price.
    QCOMPARE(e->text(QStringLiteral("txtTotFattura")), QString());
    auto *quantity = e->findChild<QLineEdit *>(QStringLiteral("txtQuant04"));
    // Taking the focus away is what tidies the price: 12,34567 is rounded to four decimals,
    // 12,3457.
    quantity->setFocus();
    QCOMPARE(price->text(), QStringLiteral("12,3457"));
    QTest::keyClicks(quantity, QStringLiteral("1,50"));
    // Saving with the focus still in the quantity stores what leaving it gives.
    e->findChild<QToolButton *>(QStringLiteral("cmdSalva"))->click();
    QCOMPARE(quantity->text(), QStringLiteral("1,5"));
    // Computed from the tidied price: 1,5 × 12,3457 = 18,51855, rounded up to 18,5186. The price
    // as typed would give 18,5185.
    QCOMPARE(e->text(QStringLiteral("txtImporto04")), QStringLiteral("18,5186"));
    // Return runs along the row and stops at the exempt box.
    quantity->setFocus();
    for (const char *next : {"txtCodice04", "txtDesc04", "txtPrezzo04", "txtPercSconto04", "chkEs04"}) {
        // Each key goes to whatever has the focus at that moment, so one wrong step makes the
        // following ones fail too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
}

void TestInvoiceEditor::anOverlongAmountIsRefused() {
    Windows w;
    InvoiceEditor *e = w.open();
    fillExample(e);
    // 3 × 9999999,99 = 29999999,97, which does not fit the stored amount although quantity and
    // price each fit their own fields.
    e->setText(QStringLiteral("txtQuant08"), QStringLiteral("3"));
    e->setText(QStringLiteral("txtPrezzo08"), QStringLiteral("9999999,99"));
    e->findChild<QToolButton *>(QStringLiteral("cmdSalva"))->click();
    QCOMPARE(w.t.messages.last(), InvoiceMsg::kAmountTooLong);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtQuant08"));
    // Rows come five to a page, so row 8 is on page 2. The save has to turn to that page, or the
    // focused field would be out of sight.
    QCOMPARE(e->visiblePage(), 2);
    // The refusal covers the whole invoice: nothing is stored, not even the rows that fit.
    QCOMPARE(QFileInfo(w.t.file(QStringLiteral("2026.fat"))).size(), 0);
}

void TestInvoiceEditor::contractDataDialog() {
    Windows w;
    InvoiceEditor *e = w.open();
    e->setText(QStringLiteral("memMarca"), QStringLiteral("TNR24T001234000KJ"));
    ContractDialog dialog(w.t.context, *e, e);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Dati contratto di locazione"));
    // Its picture on the left of the edits.
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("imgContratto"));
    QVERIFY(picture && !picture->pixmap().isNull());
    // Shown before geometry is compared, because the layout places the children only then.
    dialog.show();
    QVERIFY(picture->geometry().right() < dialog.findChild<QLineEdit *>(QStringLiteral("txtVeicolo"))->x());
    dialog.hide();
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtMarca"))->text(),
             QStringLiteral("TNR24T001234000KJ"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtColore"))->maxLength(), 30);
    auto *rent = dialog.findChild<QLineEdit *>(QStringLiteral("txtImmatricolazione"));
    rent->setText(QStringLiteral("750,5"));
    dialog.findChild<QLineEdit *>(QStringLiteral("txtVeicolo"))
        ->setText(QStringLiteral(" Via Roma 1, Milano "));
    // A key of another caller: apply() must leave the editor untouched, which the empty memVeicolo
    // shows. With "fatture" the same call writes.
    dialog.setCallerKey(QStringLiteral("altro"));
    dialog.apply();
    QCOMPARE(e->text(QStringLiteral("memVeicolo")), QString());
    dialog.setCallerKey(QStringLiteral("fatture"));
    dialog.apply();
    QCOMPARE(e->text(QStringLiteral("memVeicolo")), QStringLiteral("Via Roma 1, Milano"));
    // apply() tidies on the way into the editor: the address loses its outer blanks and the rent
    // 750,5 gets two decimals, 750,50.
    QCOMPARE(e->text(QStringLiteral("memImmatricolazione")), QStringLiteral("750,50"));
}

void TestInvoiceEditor::buttonsOpenTheirWindows() {
    Windows w;
    InvoiceEditor *e = w.open();
    e->findChild<QToolButton *>(QStringLiteral("cmdImporta"))->click();
    e->findChild<QToolButton *>(QStringLiteral("impMag07"))->click();
    e->setText(QStringLiteral("txtIvaCliente"), QStringLiteral(" 01234567890 "));
    e->findChild<QToolButton *>(QStringLiteral("btnIvaCliente"))->click();
    // The recorder lists the windows in click order. The key says who asked: the editor itself,
    // row 07 of the items, or, for the VAT window, the number without its blanks.
    QCOMPARE(w.t.shared.opened.size(), 3);
    QCOMPARE(w.t.shared.opened[0].window, QStringLiteral("propertySearch"));
    QCOMPARE(w.t.shared.opened[0].key, QStringLiteral("fatture"));
    QCOMPARE(w.t.shared.opened[1].window, QStringLiteral("expenseItem"));
    QCOMPARE(w.t.shared.opened[1].key, QStringLiteral("fat_art_07"));
    QCOMPARE(w.t.shared.opened[2].window, QStringLiteral("vatNumber"));
    QCOMPARE(w.t.shared.opened[2].key, QStringLiteral("01234567890"));

    // The numbering dialog with its year box, ticked only for the exact stored "Sì".
    const QString ini = w.t.file(QStringLiteral("Casalvo.ini"));
    // "SI" without the accent is not the stored yes, so the box has to come up clear.
    QVERIFY(writeIniValue(ini, QStringLiteral("Numerazione Fatture"),
                          QStringLiteral("Indicazione Anno Solare"), QStringLiteral("SI")));
    // The hook plays the user inside the dialog: it checks the box, ticks it and applies. The
    // settings are read back after the click has returned.
    w.t.dialogs.look = [&](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Impostazione inizio numerazione fatture"));
        auto *year = d.findChild<QCheckBox *>(QStringLiteral("chkTipo"));
        QVERIFY(year);
        QCOMPARE(year->text(),
                 QStringLiteral("Indica l'anno solare dopo il numero progressivo della fattura."));
        QVERIFY(!year->isChecked());
        year->setChecked(true);
        d.findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
    };
    e->findChild<QToolButton *>(QStringLiteral("cmdNumerazione"))->click();
    QCOMPARE(
        readIniValue(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare")),
        QStringLiteral("Sì"));
    // Applying the year choice leaves the start number at its default of 1.
    QCOMPARE(readIniValue(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")),
             QStringLiteral("1"));

    // The page arrows turn the pages and bring the focus to the first quantity shown; a
    // reader entering the pages hears the rows they hold.
    const auto pagesName = [] {
        // The name sits two parents above the focused field, so another container between the
        // field and the pages would break this helper and not the editor.
        return QApplication::focusWidget()->parentWidget()->parentWidget()->accessibleName();
    };
    e->findChild<QToolButton *>(QStringLiteral("imgAvanti_A"))->click();
    QCOMPARE(e->visiblePage(), 2);
    // Page 2 starts at row 6, since each page holds five rows.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtQuant06"));
    QCOMPARE(pagesName(), QStringLiteral("Articoli da 6 a 10"));
    e->findChild<QToolButton *>(QStringLiteral("imgIndietro_B"))->click();
    QCOMPARE(e->visiblePage(), 1);
    QCOMPARE(pagesName(), QStringLiteral("Articoli da 1 a 5"));
}

void TestInvoiceEditor::pdfHoldsTheInvoice() {
    if (!havePdfToText())
        QSKIP("pdftotext is not installed");
    Windows w;
    InvoiceEditor *e = w.open();
    fillExample(e);
    // The tags and the ampersand must appear on the page as typed. Text taken as markup would lose
    // the tags and fail the search below.
    e->setText(QStringLiteral("txtDitta"), QStringLiteral("Immobiliare <b>Rossi</b> & C."));
    e->setText(QStringLiteral("txtIvaCliente"), QStringLiteral("09876543210"));
    e->setText(QStringLiteral("memImmatricolazione"), QStringLiteral("750,00"));
    e->setText(QStringLiteral("txtDesc01"), QStringLiteral("Canone di locazione"));
    // Ticked after the last computation: the page is computed again before it is made.
    e->form().setChecked(QStringLiteral("chkEs01"), true);
    QStringList windows;
    // Answers the question that follows the export with "No".
    w.t.messages.answers = {false};
    w.t.dialogs.look = [&](QDialog &d) {
        windows << d.windowTitle();
        d.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        QVERIFY(!d.result()); // "No" keeps the window open
    };
    e->findChild<QToolButton *>(QStringLiteral("cmdPDF"))->click();
    // Exactly one dialog was opened, under the title of the PDF mode.
    QCOMPARE(windows, QStringList{QStringLiteral(" Esporta in PDF")});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("question"));
    QCOMPARE(w.t.messages.last(),
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo."
                            "\r\n\r\nSi vuole aprire il file?"));
    // After "No" the file is written but not opened.
    QVERIFY(w.t.opener.opened.isEmpty());
    const QStringList pages = pdfPages(w.t.file(QStringLiteral("Fattura.pdf")));
    QCOMPARE(pages.size(), 1);
    const QString page = pages.first();
    for (const char *expected :
         {"Fattura n. 1", "Data emissione: 05/03/2026", "Immobiliare <b>Rossi</b> & C.", "Bianchi Luca",
          "P.IVA: 09876543210", "Canone", "270,00", "37,0368", "Importo del canone: € 750,00", "TOT. FATTURA",
          "Spettabile"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), expected);
    // Row 1 became exempt: 99,99 taxable, 307,04 exempt.
    QVERIFY2(page.contains(QStringLiteral("307,04")), qPrintable(page));
    // The issuer line always has its two captions; the client's tax code is not filled.
    QCOMPARE(page.count(QStringLiteral("C.F.")), 1);
    // The document's information, as a PDF reader shows it.
    QCOMPARE(documentInfoOf(w.t.file(QStringLiteral("Fattura.pdf"))),
             documentInfo(QStringLiteral("Fattura"), QStringLiteral("Fattura"),
                          QStringLiteral("Vardesca Software")));

    // Yes opens the file and closes the window.
    w.t.messages.answers = {true};
    w.t.dialogs.look = [&](QDialog &d) { d.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click(); };
    e->findChild<QToolButton *>(QStringLiteral("cmdPDF"))->click();
    QCOMPARE(w.t.opener.opened, QStringList{w.t.file(QStringLiteral("Fattura.pdf"))});
}

void TestInvoiceEditor::pdfThatCannotBeWrittenAsksNothing_data() {
    QTest::addColumn<bool>("folderInTheWay");
    // Two ways for the write to fail: the output cannot grow, or its name is taken by a folder.
    QTest::newRow("a full disk") << false;
    QTest::newRow("a folder named Fattura.pdf") << true;
}

void TestInvoiceEditor::pdfThatCannotBeWrittenAsksNothing() {
    QFETCH(bool, folderInTheWay);
    Windows w;
    InvoiceEditor *e = w.open();
    fillExample(e);
    const QString path = w.t.file(QStringLiteral("Fattura.pdf"));
    const QByteArray earlier("%PDF-1.4 the invoice written before");
    if (folderInTheWay) {
        QVERIFY(QDir(w.t.dir.path()).mkdir(QStringLiteral("Fattura.pdf")));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An earlier PDF under the same name: the failed export must leave it byte for byte as it
        // was, which the end of the test checks.
        f.write(earlier);
    }
    InvoiceOutputWindow window(w.t.context, *e, InvoiceOutputWindow::Mode::Pdf, e);
    {
        // The inner block ends the limit before anything else is written, test output included.
        // 512 bytes are too few for the PDF; in the folder case no limit is needed, since the
        // folder alone makes the write fail.
        const FileSizeLimit limit(folderInTheWay ? RLIM_INFINITY : 512);
        window.run();
    }
    QCOMPARE(w.t.messages.last(), ReportOutput::kPdfFailure);
    // A question would be the offer to open the file, which must not come when none was written.
    for (const auto &shown : w.t.messages.shown)
        QVERIFY(shown.kind != u"question");
    // In the folder case there is no earlier file to compare.
    if (!folderInTheWay) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), earlier);
    }
}

void TestInvoiceEditor::settingsThatCannotBeWrittenStillClose() {
    Windows w;
    InvoiceEditor *e = w.open();
    // Made after the editor has opened, so the settings were read normally and only the write on
    // closing meets the folder.
    QVERIFY(QDir(w.t.dir.path()).mkdir(QStringLiteral("Casalvo.ini")));
    e->close();
    QCOMPARE(w.t.messages.last(), InvoiceMsg::kSettingsFailure);
    // The failure is reported but does not hold the user: the editor still closes and the start
    // window comes back.
    QVERIFY(!e->isVisible());
    QVERIFY(w.start->isVisible());
}

// Makes a QApplication, which the widgets, focus and key events here need.
QTEST_MAIN(TestInvoiceEditor)
#include "tst_invoiceeditor.moc"

/*
 * Drives the contract windows, their menu and the export window with clicks and keystrokes, and
 * checks what ends up in the fields, in the settings file and in the exported RTF. Each test
 * builds its own Contracts_, which makes the windows over a TestContext and writes a fresh
 * settings file. Message boxes, dialogs, the file opener and the shared windows are reached
 * through that context, which records what was asked and replays prepared answers. So a test sets
 * the answers and the look callback first, clicks next, and reads the records last. Showing a
 * contract window resets its fields, so texts are typed after opening it.
 */
#include "common/inifile.h"
#include "common/messages.h"
#include "common/safefile.h"
#include "contracts/contractmenu.h"
#include "contracts/contractwindow.h"
#include "contracts/core/contracts.h"
#include "contracts/windows.h"
#include "registries/import/personimport.h"
#include "registries/import/propertyimport.h"
#include "registries/propertyfixture.h"
#include "registries/records/tenantrecord.h"
#include "registries/search/importapplier.h"
#include "support/filesizelimit.h"
#include "support/recorders.h"
#include "ui/card/form.h"
#include "ui/fieldbehaviour.h"
#include "ui/kit/clickablepicture.h"
#include "ui/reader/screenreader.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

// The contract windows and the export window as the user meets them.
class TestContractWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of declaration. A slot ending in _data is not a test:
    // it fills the rows for the slot with the same name without the suffix, which then runs once
    // per row. Renaming one of a pair without the other leaves QFETCH without its columns.
    void menuShowsTheChosenWindow();
    void menuOpensEveryKind();
    void clearedOnShow_data();
    void clearedOnShow();
    void fieldBehaviour();
    void returnCycle_data();
    void returnCycle();
    void transitoryWindow();
    void readerTellsEveryFieldApart_data();
    void readerTellsEveryFieldApart();
    void placeIsKeptInTheSettingsFile();
    void unwritableSettingsWarnAndClose();
    void exportOutcomes();
    void exportFailureKeepsTheEarlierFile_data();
    void exportFailureKeepsTheEarlierFile();
    void exportsWhatTheWindowShows_data();
    void exportsWhatTheWindowShows();
    void optionsAreWordedAtExport_data();
    void optionsAreWordedAtExport();
    void importsAndHelp();
    void identityDocumentOnly_data();
    void identityDocumentOnly();
    void residentialDurationIsJoined_data();
    void residentialDurationIsJoined();
    void propertyImportFillsTheWindow_data();
    void propertyImportFillsTheWindow();
    void aPastedBreakIsABlankInTheDocument_data();
    void aPastedBreakIsABlankInTheDocument();
};

namespace {

// The place stands between two sections that have nothing to do with contracts, so a byte
// comparison after a save shows whether anything but the place was touched. "Bologna" must occur
// just once here, because the expected file is made by replacing that word.
const QByteArray kSettings =
    "[Numerazione Ricevute]\r\nInizio=100\r\n[Contratti Locazione]\r\nLuogo=Bologna\r\n"
    "[Stampa]\r\nMargine=5\r\n";

// The fixture of every test. It registers a plain widget as frmAvvio, the window that appears when
// a contract window or the menu closes, then one window per contract kind and the menu. All of
// them share the one context in t, so what one window stores the next one can read.
struct Contracts_ {
    TestContext t;
    QWidget *start = new QWidget;
    Contracts_() {
        t.windows.add(QStringLiteral("frmAvvio"), start);
        WindowCatalog catalog;
        addContractsWindows(catalog);
        for (const Contracts::KindDef &k : Contracts::kinds())
            t.windows.add(k.instance, catalog.make(k.instance, t.context));
        t.windows.add(QStringLiteral("frmContratti"),
                      catalog.make(QStringLiteral("frmContratti"), t.context));
        // The settings file is written after the windows have been made. The tests still expect
        // "Bologna" in the place field, so a window has to read the file when it is shown and not
        // when it is constructed.
        QVERIFY(saveFile(ini(), kSettings));
    }
    // Shows the window and hands it back. Showing is what empties the fields and fills in the
    // place and the date, so text set before this call is lost and a second call on a closed
    // window starts afresh.
    ContractWindow *open(const QString &instance) {
        auto *w = t.windows.window<ContractWindow>(instance);
        w->show();
        return w;
    }
    // The path is worked out on each call from the test's own folder, so the tests can delete,
    // replace or reread the file between steps.
    QString ini() const { return t.file(QStringLiteral("Casalvo.ini")); }
};

// A file that cannot be opened gives the same empty array as an empty file. Where the difference
// matters the tests ask QFile::exists instead.
QByteArray read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the name of the control that has the keyboard focus. The focus can sit on an unnamed inner
// widget, such as the edit line within a larger control, so the search climbs to the nearest
// parent that has a name. With no focus at all the result is empty, which is why the callers
// activate their window first.
QString focusedName() {
    QWidget *now = QApplication::focusWidget();
    while (now && now->objectName().isEmpty())
        now = now->parentWidget();
    return now ? now->objectName() : QString();
}

} // namespace

void TestContractWindows::menuShowsTheChosenWindow() {
    Contracts_ w;
    auto *menu = w.t.windows.window<TfrmContratti>(QStringLiteral("frmContratti"));
    QVERIFY(menu);
    menu->show();
    QCOMPARE(menu->windowTitle(), QStringLiteral(" Casalvo 2.0 - Contratti di locazione"));
    // The menu remembers which window is to follow it. It starts at "avvio", the start window, and
    // has to be back there each time the menu is shown, or closing it without a choice would
    // repeat the last one.
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    QStringList names;
    for (LinkButton *l : menu->entries())
        names << l->objectName();
    // The positions used further on rest on this list: index 12 is the termination and index 13,
    // the last, is the handover. A kind added or moved in the menu shifts them.
    QCOMPARE(names.size(), 14);
    QCOMPARE(names.first(), QStringLiteral("lnkAbitativo"));
    QCOMPARE(names.last(), QStringLiteral("lnkStraniero"));
    QCOMPARE(menu->entries().last()->text(), QStringLiteral("Verbale di riconsegna dell'immobile locato."));
    QCOMPARE(menu->entries().at(12)->text(),
             QStringLiteral("Risoluzione consensuale del contratto di locazione tra Locatore e Conduttore."));
    QCOMPARE(menu->entries().at(12)->objectName(), QStringLiteral("lnkRisoluzione"));
    for (const char *name : {"panContainer", "imgLogo", "shpLettere", "cmdStraniero", "cmdAbitativo"})
        QVERIFY2(menu->findChild<QWidget *>(QLatin1String(name)), name);

    // Hover crimson, press orange, release navy; the frame turns every label navy.
    LinkButton *link = menu->entries().at(3);
    // Hover depends on a window that is really on screen, so the test waits for that before it
    // moves the mouse.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseMove(link, QPoint(5, 5));
    // The colour change on hover may come only once the event loop has run, so the check is
    // repeated until it holds or times out. The press and the release below are handled within the
    // call and are compared at once.
    QTRY_COMPARE(link->colour(), QColor(0xFFDC143C));
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(link->colour(), QColor(0xFFFFA500));
    // The button is let go 50 pixels outside the label, so this is no click: the label turns navy
    // but no contract opens. The check that the menu is still visible, a few lines down, rests on
    // this.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(link->colour(), QColor(0xFF000080));
    // Makes the label crimson once more. It is already navy after the release, so without this
    // step the move onto the logo would prove nothing.
    QTest::mouseMove(link, QPoint(9, 7));
    QTRY_COMPARE(link->colour(), QColor(0xFFDC143C));
    QTest::mouseMove(menu->findChild<QWidget *>(QStringLiteral("imgLogo")), QPoint(10, 10));
    QTRY_COMPARE(link->colour(), QColor(0xFF000080));
    QVERIFY(menu->isVisible());

    menu->findChild<ClickablePicture *>(QStringLiteral("imgGuida"))->click();
    QCOMPARE(w.t.shared.opened.size(), 1);
    QCOMPARE(w.t.shared.opened[0].key, QStringLiteral("Contratti di locazione."));
    // The help has one paragraph for each menu entry with an empty line between them: 13
    // separators split it into 14 parts.
    QCOMPARE(w.t.shared.opened[0].text.split(QStringLiteral("\r\n\r\n")).size(), 14);

    // The handover row's link, then its picture; coming back and closing without a choice.
    menu->entries().last()->click();
    // The pointer is kept to the end of the test, where it shows that closing the menu does not
    // bring this earlier choice back.
    ContractWindow *handover = w.t.windows.window<ContractWindow>(QStringLiteral("frmCon_Riconsegna"));
    QVERIFY(handover->isVisible());
    QVERIFY(!menu->isVisible());
    handover->close();
    QVERIFY(w.start->isVisible());
    // Closing a contract window brings up the start window, not the menu. It is hidden again by
    // hand, so that the next check that it is visible proves something new.
    w.start->hide();
    menu->show();
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    // The picture beside an entry has to open the same window as the entry's text link.
    menu->findChild<ClickablePicture *>(QStringLiteral("cmdRisoluzione"))->click();
    QVERIFY(w.t.windows.window<ContractWindow>(QStringLiteral("frmCon_Risoluzione"))->isVisible());
    w.t.windows.window<ContractWindow>(QStringLiteral("frmCon_Risoluzione"))->close();
    w.start->hide();
    menu->show();
    menu->close();
    QVERIFY(w.start->isVisible());
    QVERIFY(!handover->isVisible());
    w.start->hide();
    menu->show();
    menu->findChild<ClickablePicture *>(QStringLiteral("imgEsci"))->click();
    QVERIFY(!menu->isVisible());
    QVERIFY(w.start->isVisible());
}

void TestContractWindows::clearedOnShow_data() {
    QTest::addColumn<QString>("instance");
    for (const Contracts::KindDef &k : Contracts::kinds())
        QTest::newRow(qPrintable(k.instance)) << k.instance;
}

// Every field is filled with an old text while the window is hidden, and showing it must replace
// all of them. A field left out of the reset would still read "vecchio" here.
void TestContractWindows::clearedOnShow() {
    QFETCH(QString, instance);
    Contracts_ w;
    ContractWindow *win = w.t.windows.window<ContractWindow>(instance);
    for (const Contracts::FieldDef &f : win->kind().fields)
        win->form().setText(f.name, QStringLiteral("vecchio"));
    win->show();
    // Qt gives the keyboard focus only to widgets of the active window. Without a window manager,
    // as on a virtual display, the test has to activate it itself.
    QApplication::setActiveWindow(win);
    QCOMPARE(win->windowTitle(), QStringLiteral(" Casalvo 2.0 - Contratti di locazione"));
    QCOMPARE(win->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), win->kind().heading);
    for (const Contracts::FieldDef &f : win->kind().fields) {
        // Each field goes back to the initial text of its kind, with two exceptions: the place
        // comes from the settings file, and the date is the fixed day of the test context, so the
        // test gives the same result on any day.
        QString expected = f.initial;
        if (f.name == u"txtLuogo")
            expected = QStringLiteral("Bologna");
        else if (f.name == u"txtData")
            expected = QStringLiteral("12/12/2026");
        QCOMPARE(win->text(f.name), expected);
        QVERIFY2(!win->form().control(f.name)->accessibleName().isEmpty(), qPrintable(f.name));
        // A combo box keeps its whole list through the reset but has no entry chosen: an index of
        // -1 is Qt's value for no selection.
        if (auto *combo = qobject_cast<QComboBox *>(win->form().control(f.name))) {
            QCOMPARE(combo->count(), 112);
            QCOMPARE(combo->currentIndex(), -1);
        }
    }
    // This asks the window for its own focus widget, not the application. The focus belongs to the
    // inner edit line, so the control itself would not compare equal.
    QCOMPARE(win->focusWidget(), Form::editOf(win->form().control(QStringLiteral("txtLocatore01"))));
    // The button for the identity document exists exactly in the kinds that declare it; a button
    // too many fails as much as a missing one.
    QCOMPARE(win->findChild<QWidget *>(QStringLiteral("impDocumento")) != nullptr,
             win->kind().documentImport);
    for (const char *name : {"cmdNuovo", "cmdImporta", "cmdEsporta", "cmdGuida", "cmdEsci", "impOggi"})
        QVERIFY(!win->findChild<QToolButton *>(QLatin1String(name))->accessibleName().isEmpty());
}

void TestContractWindows::fieldBehaviour() {
    Contracts_ w;
    // Tells where Return leads from one field. The name is read before the window is hidden,
    // because hiding takes the focus away, and the window is hidden so that the next one opened
    // does not compete with it.
    const auto next = [&](const QString &instance, const char *from) {
        ContractWindow *win = w.open(instance);
        QApplication::setActiveWindow(win);
        QWidget *field = win->form().control(QLatin1String(from));
        field->setFocus();
        QTest::keyClick(Form::editOf(field), Qt::Key_Return);
        const QString name = focusedName();
        win->hide();
        return name;
    };
    // These are single jumps in windows that returnCycle does not walk. The last one shows the
    // chain closing: Return in the date leads back to the first landlord.
    QCOMPARE(next(QStringLiteral("frmCon_Diverso"), "txtCapCon01"), QStringLiteral("txtUtilizzo"));
    QCOMPARE(next(QStringLiteral("frmCon_Turistico"), "txtImpCanone"), QStringLiteral("txtSpese"));
    QCOMPARE(next(QStringLiteral("frmCon_Riconsegna"), "txtCodContratto"), QStringLiteral("txtTestimoni"));
    QCOMPARE(next(QStringLiteral("frmCon_Risoluzione"), "txtData"), QStringLiteral("txtLocatore01"));

    ContractWindow *win = w.open(QStringLiteral("frmCon_Risoluzione"));
    QApplication::setActiveWindow(win);
    QWidget *province = win->form().control(QStringLiteral("txtProvRes"));
    QLineEdit *prov = Form::editOf(province);
    province->setFocus();
    // Typing "mi" gives "MI", and a third letter is refused, so the field still holds "MI" after
    // the "x". The keys go in one by one because the conversion and the limit act on what is
    // typed.
    QTest::keyClicks(province, QStringLiteral("mi"));
    QCOMPARE(prov->text(), QStringLiteral("MI"));
    QTest::keyClicks(province, QStringLiteral("x"));
    QCOMPARE(prov->text(), QStringLiteral("MI"));
    QLineEdit *code = Form::editOf(win->form().control(QStringLiteral("txtCodFiscLoc01")));
    // The leading blank is dropped and the letters are raised, so seven keystrokes leave the six
    // characters "RSSMRA".
    QTest::keyClicks(code, QStringLiteral(" rssmra"));
    QCOMPARE(code->text(), QStringLiteral("RSSMRA"));
    QLineEdit *handback = Form::editOf(win->form().control(QStringLiteral("txtDataRiconsegna")));
    // Eleven characters are typed and ten fit: the final 1 is refused and the date stays whole.
    QTest::keyClicks(handback, QStringLiteral("01/02/20271"));
    QCOMPARE(handback->text(), QStringLiteral("01/02/2027"));
    // Fields without a limit of their own take long texts.
    QLineEdit *terms = Form::editOf(win->form().control(QStringLiteral("txtModoRiconsegna")));
    // QLineEdit applies its length limit to setText too, so a limit below 500 would show here as a
    // shorter text.
    terms->setText(QString(500, u'x'));
    QCOMPARE(terms->text().size(), 500);
    QVERIFY(win->findChild<QWidget *>(QStringLiteral("effModoRiconsegna")));

    ContractWindow *garage = w.open(QStringLiteral("frmCon_Cantina"));
    // The initial text of this field is not empty. The new button must bring back
    // "cantina/soffitta", not clear the field and not keep what was typed.
    garage->form().setText(QStringLiteral("txtUtilizzo"), QStringLiteral("cantina"));
    garage->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    QCOMPARE(garage->text(QStringLiteral("txtUtilizzo")), QStringLiteral("cantina/soffitta"));
    // The date is emptied first because the window has already filled it in; otherwise the check
    // would pass without the button doing anything.
    garage->form().setText(QStringLiteral("txtData"), QString());
    garage->findChild<QToolButton *>(QStringLiteral("impOggi"))->click();
    QCOMPARE(garage->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
}

void TestContractWindows::menuOpensEveryKind() {
    Contracts_ w;
    auto *menu = w.t.windows.window<TfrmContratti>(QStringLiteral("frmContratti"));
    // Collects the kind of each window opened, in menu order. Comparing the whole list at the end
    // catches an entry that opens the wrong window, two entries that open the same one and a
    // changed order.
    QStringList opened;
    for (int i = 0; i < menu->entries().size(); ++i) {
        menu->show();
        menu->entries().at(i)->click();
        ContractWindow *shown = nullptr;
        // Looks at every contract window after each click, not just at the expected one. A second
        // visible window fails at once, and so does a click that opens none.
        for (const Contracts::KindDef &k : Contracts::kinds()) {
            auto *win = w.t.windows.window<ContractWindow>(k.instance);
            if (win->isVisible()) {
                QVERIFY(!shown);
                shown = win;
            }
        }
        QVERIFY(shown);
        opened << shown->kind().menuKey;
        shown->close();
        // Puts the state back for the next round: closing the contract window has just shown the
        // start window.
        w.start->hide();
    }
    QCOMPARE(opened, QStringList({"abitativo", "transitorio", "cedolare", "concordato", "comodato",
                                  "studenti", "azienda", "turistico", "diverso", "cantina", "deposito",
                                  "autorimessa", "risoluzione", "riconsegna"}));
}

void TestContractWindows::returnCycle_data() {
    QTest::addColumn<QString>("instance");
    for (const char *instance : {"frmCon_Abitativo", "frmCon_Concordato", "frmCon_Transitorio",
                                 "frmCon_Cedolare", "frmCon_Comodato", "frmCon_Studenti", "frmCon_Azienda"})
        QTest::newRow(instance) << instance;
}

// Return walks the kind's fields in their order and comes back to the landlord's name;
// the check boxes are not in the chain.
void TestContractWindows::returnCycle() {
    QFETCH(QString, instance);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    QApplication::setActiveWindow(win);
    // For n fields the list holds n + 1 names, the first landlord once more at the end. Three
    // fields A, B and C, for example, take three presses and give A, B, C, A.
    QStringList expected;
    for (const Contracts::FieldDef &f : win->kind().fields)
        expected << f.name;
    expected << QStringLiteral("txtLocatore01");
    // The walk starts where the focus stands on opening, with no press yet. The landlord's name
    // therefore has to be the first field of the kind, or the two lists differ from their first
    // entry on.
    QStringList walked{focusedName()};
    for (qsizetype i = 0; i < win->kind().fields.size(); ++i) {
        // The key goes to whichever widget has the focus now, so each press depends on where the
        // one before it led. One wrong jump puts the rest of the walk out of step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << focusedName();
    }
    QCOMPARE(walked, expected);
}

void TestContractWindows::transitoryWindow() {
    Contracts_ w;
    ContractWindow *win = w.open(QStringLiteral("frmCon_Transitorio"));
    QApplication::setActiveWindow(win);
    QCOMPARE(focusedName(), QStringLiteral("txtLocatore01"));
    QCOMPARE(win->text(QStringLiteral("txtLuogo")), QStringLiteral("Bologna"));
    QCOMPARE(win->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QVERIFY(win->findChild<QToolButton *>(QStringLiteral("impDocumento")));
    // This kind has no options, so no check box may appear anywhere in the window.
    QVERIFY(!win->findChild<QCheckBox *>());

    // Upper case and two letters in a province; sixteen in a tax code; the others unlimited.
    QWidget *province = win->form().control(QStringLiteral("txtProvImm"));
    province->setFocus();
    // Three letters typed, two kept. The second and third checks do the same for longer input:
    // eighteen characters and a blank leave the sixteen of the code, and 300 letters stay 300.
    QTest::keyClicks(province, QStringLiteral("mix"));
    QCOMPARE(win->text(QStringLiteral("txtProvImm")), QStringLiteral("MI"));
    QLineEdit *code = Form::editOf(win->form().control(QStringLiteral("txtCodFiscCon01")));
    QTest::keyClicks(code, QStringLiteral("rssmra80a01h501uxx "));
    QCOMPARE(code->text(), QStringLiteral("RSSMRA80A01H501U"));
    QLineEdit *reasons = Form::editOf(win->form().control(QStringLiteral("txtEsigenze")));
    QTest::keyClicks(reasons, QString(300, u'x'));
    QCOMPARE(reasons->text().size(), 300);
    QVERIFY(win->findChild<QWidget *>(QStringLiteral("effEsigenze")));

    // The new button keeps the place and gives today's date back.
    win->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("Ferrara"));
    // An old date is set on purpose, to show that the new button writes the current one and does
    // not merely leave the field alone.
    win->form().setText(QStringLiteral("txtData"), QStringLiteral("01/01/2020"));
    win->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    QCOMPARE(win->text(QStringLiteral("txtLuogo")), QStringLiteral("Ferrara"));
    QCOMPARE(win->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QCOMPARE(win->text(QStringLiteral("txtEsigenze")), QString());
    QCOMPARE(win->text(QStringLiteral("txtProvImm")), QString());
    QCOMPARE(focusedName(), QStringLiteral("txtLocatore01"));

    // Return in the date goes back to the landlord.
    win->form().control(QStringLiteral("txtData"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focusedName(), QStringLiteral("txtLocatore01"));

    // Showing again empties everything but the stored place.
    win->form().setText(QStringLiteral("txtEsigenze"), QStringLiteral("lavoro"));
    // Closing writes "Ferrara" over "Bologna" in the settings file. The place seen after reopening
    // is the stored one, while the reasons typed just before are gone.
    win->close();
    w.start->hide();
    win = w.open(QStringLiteral("frmCon_Transitorio"));
    QCOMPARE(win->text(QStringLiteral("txtEsigenze")), QString());
    QCOMPARE(win->text(QStringLiteral("txtLuogo")), QStringLiteral("Ferrara"));
}

// By control, what a screen reader says as the focus reaches it: the block it enters, then
// the control.
using Heard = QHash<QString, QString>;

void TestContractWindows::readerTellsEveryFieldApart_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<Heard>("heard");
    // The parties' fields have the same captions; on screen every province reads "Prov.".
    const QHash<QString, Heard> heard{
        {"frmCon_Abitativo",
         {{"txtProvLoc01", "Locatore > Provincia di nascita del Locatore"},
          {"txtProvDom", "Locatore > Provincia di residenza del Locatore"},
          {"txtProvCon01", "Conduttore > Provincia di nascita del Conduttore"},
          {"txtCodFiscCon01", "Conduttore > C.F."},
          {"txtProvImm", "Immobile > Provincia ubicazione immobile"},
          {"txtCapImm", "Immobile > CAP:"},
          {"txtConviventi", "Persone conviventi:"},
          {"txtData", "Data:"}}},
        {"frmCon_Transitorio",
         {{"txtDurataCon", "Contratto > Durata contratto:"},
          {"txtInizioCon", "Contratto > Primo giorno della locazione"},
          {"txtFineCon", "Contratto > Ultimo giorno della locazione"}}},
        {"frmCon_Studenti",
         {{"txtInizioCon", "Contratto > Primo giorno della locazione"},
          {"txtFineCon", "Contratto > Ultimo giorno della locazione"}}},
        {"frmCon_Comodato",
         {{"txtViaDom", "Comodante > Via e numero civico:"},
          {"txtViaRes", "Comodatario > Via e numero civico:"},
          {"txtInizioCon", "Contratto > Data inizio:"}}},
        {"frmCon_Azienda",
         {{"txtProvImm", "Azienda > Provincia ubicazione azienda"},
          {"txtInizioCon", "Contratto > Primo giorno della locazione"},
          {"txtFineCon", "Contratto > Ultimo giorno della locazione"}}},
        {"frmCon_Autorimessa",
         // The footnote that explains the mark beside the field is said with it.
         {{"txtUtilizzo", "Utilizzo locali: Cancellare le voci che non interessano."},
          {"txtInizioCon", "Contratto > Primo giorno della locazione"}}},
        {"frmCon_Cantina", {{"txtUtilizzo", "Utilizzo locali: (cancellare la voce che non interessa)"}}},
        {"frmCon_Riconsegna",
         {{"txtComuneRes", "Conduttore > Comune di residenza:"},
          {"txtDataNascLoc01", "Locatore > Data di nascita:"}}},
    };
    // Every kind gets a row, with or without an entry above. For a kind that is not listed the
    // lookup gives an empty table, and its row still checks that no two controls sound alike.
    for (const Contracts::KindDef &k : Contracts::kinds())
        QTest::newRow(qPrintable(k.instance)) << k.instance << heard.value(k.instance);
}

void TestContractWindows::readerTellsEveryFieldApart() {
    QFETCH(QString, instance);
    QFETCH(Heard, heard);
    ScreenReader::install();
    Contracts_ w;
    // The window is examined without being shown: the names and the blocks come from how it is
    // built, not from the focus.
    auto *win = w.t.windows.window<ContractWindow>(instance);
    // No two controls announced alike, no name of connecting words only ("al").
    const QStringList faults = controlsNotToldApart(win);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    for (auto it = heard.cbegin(); it != heard.cend(); ++it) {
        QWidget *field = win->form().control(it.key());
        // The blocks come first, from the outside in, and the name of the control last, joined by
        // " > ". A control outside any block gives its name alone, such as "Data:".
        QCOMPARE((spokenGroups(field, win) << spokenName(field)).join(u" > "), it.value());
    }
}

void TestContractWindows::placeIsKeptInTheSettingsFile() {
    Contracts_ w;
    ContractWindow *first = w.open(QStringLiteral("frmCon_Diverso"));
    // The blanks at both ends must not reach the file. The next check compares the whole file byte
    // for byte, so the other sections, their order and their line ends have to survive too.
    first->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("  Ferrara "));
    first->close();
    QCOMPARE(read(w.ini()), QByteArray(kSettings).replace("Bologna", "Ferrara"));
    QCOMPARE(w.open(QStringLiteral("frmCon_Risoluzione"))->text(QStringLiteral("txtLuogo")),
             QStringLiteral("Ferrara"));

    ContractWindow *a = w.open(QStringLiteral("frmCon_Cantina"));
    // Written as it stands, this text would add a section and a second receipt number to the file.
    // Each carriage return and each line feed must become a blank, so "Roma\r\n[" is stored as
    // "Roma", two blanks and "[", and the receipt number stays 100.
    a->form().setText(QStringLiteral("txtLuogo"),
                      QStringLiteral("  Roma\r\n[Numerazione Ricevute]\r\nInizio=500 "));
    a->findChild<QToolButton *>(QStringLiteral("cmdEsci"))->click();
    QVERIFY(!a->isVisible());
    QVERIFY(w.start->isVisible());
    // The file is read again from disk, so the checks see what was stored and not what a window
    // still holds.
    IniFile file(w.ini());
    QVERIFY(file.load());
    QCOMPARE(file.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")),
             QStringLiteral("100"));
    QCOMPARE(file.value(QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo")),
             QStringLiteral("Roma  [Numerazione Ricevute]  Inizio=500"));

    // One key for every contract window; an empty place is stored too.
    ContractWindow *b = w.open(QStringLiteral("frmCon_Riconsegna"));
    QCOMPARE(b->text(QStringLiteral("txtLuogo")), QStringLiteral("Roma  [Numerazione Ricevute]  Inizio=500"));
    b->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("   "));
    b->close();
    // The value has to come back as empty text and not as the "x" passed along. That tells a
    // stored empty place from a lookup that found nothing.
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"), "x"),
             QString());
    QVERIFY(w.t.messages.shown.isEmpty());

    // A place the file cannot hold is refused with a warning; the stored one stays, and the
    // window stays open on the place as typed until it is corrected.
    ContractWindow *c = w.open(QStringLiteral("frmCon_Turistico"));
    c->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("Łódź"));
    // close() gives false when the window refuses to close. The refusal also puts the focus on the
    // field to correct.
    QVERIFY(!c->close());
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kUnrepresentableSetting});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(c->isVisible());
    QCOMPARE(c->focusWidget(), c->form().control(QStringLiteral("txtLuogo")));
    QCOMPARE(c->text(QStringLiteral("txtLuogo")), QStringLiteral("Łódź"));
    // Still empty, as the handover window left it: the refused place has not replaced it, not even
    // in part.
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"), "x"),
             QString());
    c->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("Lodz"));
    QVERIFY(c->close());
    QVERIFY(!c->isVisible());
    // The list still holds the one warning from before, so the corrected place was stored without
    // another message.
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kUnrepresentableSetting});
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"), "x"),
             QStringLiteral("Lodz"));
}

void TestContractWindows::unwritableSettingsWarnAndClose() {
    Contracts_ w;
    QFile::remove(w.ini());
    // A folder with the name of the settings file makes both reading and writing fail, whatever
    // rights the test runs with. Taking away file permissions would not stop an administrator
    // account.
    QVERIFY(QDir(w.t.dir.path()).mkdir(QStringLiteral("Casalvo.ini"))); // a settings file that cannot be read
    ContractWindow *win = w.open(QStringLiteral("frmCon_Turistico"));
    QCOMPARE(win->text(QStringLiteral("txtLuogo")), QString());
    // Opening stays silent although the file cannot be read: the place is simply empty. The
    // warning comes on closing, when the place would be lost.
    QVERIFY(w.t.messages.shown.isEmpty());
    win->close();
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kSettingsFailure});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    // Unlike a place the file cannot hold, which the user can correct, a failed write does not
    // keep the window open.
    QVERIFY(!win->isVisible());
    QVERIFY(w.start->isVisible());

    // A settings file that is there but cannot be rewritten stays as it was.
    QVERIFY(QDir(w.t.dir.path()).rmdir(QStringLiteral("Casalvo.ini")));
    QVERIFY(saveFile(w.ini(), kSettings));
    w.t.messages.clear();
    win = w.open(QStringLiteral("frmCon_Riconsegna"));
    win->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("Ferrara"));
    {
        // The limit lies far below the length of kSettings, so the rewrite cannot finish. It ends
        // with this block, before the file is read back and compared.
        FileSizeLimit full(16);
        win->close();
    }
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kSettingsFailure});
    QVERIFY(!win->isVisible());
    QCOMPARE(read(w.ini()), kSettings);
}

void TestContractWindows::exportOutcomes() {
    Contracts_ w;
    ContractWindow *win = w.open(QStringLiteral("frmCon_Riconsegna"));
    const QString path = w.t.file(QStringLiteral("Verbale_riconsegna_immobile_locato.rtf"));
    const Contracts::KindDef *entry = Contracts::dispatchFor(u"con_riconsegna");
    // The earlier content tells an export that wrote the document from one that left the file
    // alone.
    QVERIFY(saveFile(path, "earlier"));
    // Runs one export from the window's button. The answers are used in order: the first confirms
    // the export, the second says whether to open the finished document. So {false} stops at once,
    // {true, false} only writes and {true, true} writes and opens.
    const auto exportNow = [&](std::deque<bool> answers) {
        w.t.messages.answers = std::move(answers);
        // A QVERIFY that fails inside the callback leaves only the callback, and a dialog that
        // never appears would not run it at all. This flag makes either case fail in exportNow.
        // The callback refers to this local variable, so each call installs a new one.
        bool closed = false;
        w.t.dialogs.look = [&closed](QDialog &dialog) {
            auto *writer = qobject_cast<TfrmStampaContratto *>(&dialog);
            QVERIFY(writer);
            QCOMPARE(writer->key(), QStringLiteral("con_riconsegna"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Esporta e stampa contratto di locazione"));
            QCOMPARE(dialog.size(), QSize(388, 292));
            writer->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
            // The export window closes as accepted even when the user declines the confirmation;
            // the {false} case below depends on it.
            closed = writer->result() == QDialog::Accepted;
        };
        win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
        QVERIFY(closed);
    };
    // Declining shows only the confirmation and leaves the earlier file as it was.
    exportNow({false});
    QCOMPARE(read(path), QByteArray("earlier"));
    QCOMPARE(w.t.messages.texts(), QStringList{entry->confirm});

    w.t.messages.clear();
    win->form().setText(QStringLiteral("txtChiavi"), QStringLiteral(" due {chiavi} "));
    exportNow({true, false});
    const QByteArray first = read(path);
    // The blanks around the text are gone and the braces are escaped, since a bare brace would
    // open or close a group in RTF. The blank after \b belongs to the control word, as it does
    // after \b0, so the bold text is exactly "due {chiavi}" and the full stop follows it directly.
    QVERIFY(first.contains("\\b due \\{chiavi\\}\\b0 ."));
    QVERIFY(first.contains("\\par \\b Bologna, 12/12/2026."));
    QCOMPARE(w.t.messages.texts(), QStringList({entry->confirm, entry->done}));
    QVERIFY(w.t.opener.opened.isEmpty());
    QCOMPARE(win->text(QStringLiteral("txtChiavi")),
             QStringLiteral(" due {chiavi} ")); // the window is unchanged

    exportNow({true, true});
    // The same window exported twice gives the same bytes, so nothing in the document depends on
    // the moment of the export or on the earlier file.
    QCOMPARE(read(path), first);
    // The path is handed over between double quotes, which keep a path with blanks together.
    QCOMPARE(w.t.opener.opened, QStringList{u'"' + path + u'"'});

    // A key with no document, or none at all, does nothing and leaves the window open.
    for (const char *key : {"Con_diverso", "con_ignoto", "abitativo", ""}) {
        // Each key gets a new window that is never shown: exportDocument is called directly.
        // "Con_diverso" shows that capitals matter, and "abitativo" that a menu key is not an
        // export key.
        TfrmStampaContratto writer(w.t.context, win);
        writer.setKey(QLatin1String(key));
        w.t.messages.clear();
        writer.exportDocument();
        QVERIFY(w.t.messages.shown.isEmpty());
        // Rejected is also the result a QDialog has before anything closes it, so this shows that
        // the export did not accept the window.
        QCOMPARE(writer.result(), int(QDialog::Rejected));
    }
    // The key is trimmed; cancel writes nothing.
    TfrmStampaContratto writer(w.t.context, win);
    writer.setKey(QStringLiteral(" con_diverso "));
    w.t.messages.answers = {false};
    writer.exportDocument();
    QCOMPARE(w.t.messages.texts(), QStringList{Contracts::dispatchFor(u"con_diverso")->confirm});
    QCOMPARE(writer.result(), int(QDialog::Accepted));
    w.t.messages.clear();
    TfrmStampaContratto cancelled(w.t.context, win);
    cancelled.setKey(QStringLiteral("con_riconsegna"));
    // The document of the earlier exports has to go first, or its presence would say nothing about
    // the cancel button.
    QVERIFY(QFile::remove(path));
    cancelled.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    QVERIFY(w.t.messages.shown.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestContractWindows::exportFailureKeepsTheEarlierFile_data() {
    // "full" limits the size of written files during the export, "gone" points the program folder
    // to a path that does not exist, and "folder" puts a folder where the document should go.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("key");
    const char *termination = "frmCon_Risoluzione";
    const char *transitory = "frmCon_Transitorio";
    QTest::newRow("disk full") << "full" << termination << "con_risoluzione";
    QTest::newRow("program folder gone") << "gone" << termination << "con_risoluzione";
    QTest::newRow("document path is a folder") << "folder" << termination << "con_risoluzione";
    QTest::newRow("transitory lease, disk full") << "full" << transitory << "con_transitorio";
    QTest::newRow("transitory lease, path is a folder") << "folder" << transitory << "con_transitorio";
}

void TestContractWindows::exportFailureKeepsTheEarlierFile() {
    QFETCH(QString, failure);
    QFETCH(QString, instance);
    QFETCH(QString, key);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    const Contracts::KindDef *entry = Contracts::dispatchFor(key);
    QVERIFY(entry);
    const QString name = entry->file;
    const QString path = w.t.file(name);
    if (failure == u"folder")
        QVERIFY(QDir(w.t.dir.path()).mkdir(name));
    else
        QVERIFY(saveFile(path, "earlier"));
    // The folder is changed only after the window has opened, so the export has to use the folder
    // of the context as it is at that moment. The earlier document stays in the old folder, where
    // it is checked below.
    if (failure == u"gone")
        w.t.context.folder = ProgramFolder(w.t.dir.path() + QStringLiteral("/rimossa"));
    // The second yes is there on purpose: if a failed export still offered to open the document,
    // the opener would record it.
    w.t.messages.answers = {true, true};
    w.t.dialogs.look = [&failure](QDialog &dialog) {
        // The optional limits the file size only in the rows for a full disk and only while the
        // callback runs. It is gone before the test looks at the folder.
        std::optional<FileSizeLimit> full;
        if (failure == u"full")
            full.emplace(100);
        dialog.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    };
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    QCOMPARE(w.t.messages.texts(), QStringList({entry->confirm, Msg::kExportDocumentFailure}));
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("plain"));
    QVERIFY(w.t.opener.opened.isEmpty());
    if (failure == u"folder")
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(read(path), QByteArray("earlier"));
    // Counts the files left behind, hidden ones included: the settings and the earlier document
    // make 2, or the settings alone make 1 where the document's name is taken by a folder, which
    // is not counted. A temporary file not cleaned up would raise the number.
    QCOMPARE(QDir(w.t.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), failure == u"folder" ? 1 : 2);
}

void TestContractWindows::exportsWhatTheWindowShows_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("file");
    for (const Contracts::KindDef &k : Contracts::kinds()) {
        // The loop stops at the first older kind, so the rows depend on the order of kinds(). A
        // new kind placed after this one gets no row here.
        if (k.menuKey == u"turistico")
            break; // the seven newest kinds, at the head of the menu
        QTest::newRow(qPrintable(k.instance)) << k.instance << k.file;
    }
}

// From the window's export button to the file: the document holds what is on the screen
// now (the residential lease's ISTAT wording as Windows-1252 bytes), a cleared window
// still gives a whole document, and nothing is written before the confirmation.
void TestContractWindows::exportsWhatTheWindowShows() {
    QFETCH(QString, instance);
    QFETCH(QString, file);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    const Contracts::KindDef *entry = Contracts::dispatchFor(win->kind().key);
    QVERIFY(entry);
    const QString path = w.t.file(file);
    w.t.dialogs.look = [](QDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
    };
    // The refusal comes first, while no document exists yet, so the missing file proves that
    // nothing was written ahead of the confirmation.
    w.t.messages.answers = {false};
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    QVERIFY(!QFile::exists(path));

    w.t.messages.answers = {true, false};
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    const QByteArray empty = read(path);
    QVERIFY(empty.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY(empty.endsWith("\\par }"));
    QVERIFY(!empty.contains('\n') && !empty.contains('\r'));
    // Groups must balance or the document is broken. Escaped braces are text, so they are taken
    // off both counts: in "{a\\{b\\}}" each side counts 2, less 1 escaped, which leaves 1 and 1.
    QCOMPARE(empty.count('{') - empty.count("\\{"), empty.count('}') - empty.count("\\}"));
    QVERIFY(empty.contains("Bologna"));
    QVERIFY(empty.contains("12/12/2026"));

    win->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("  Ferrara "));
    win->form().setText(QStringLiteral("txtLocatore01"), QStringLiteral("Rossi {Mario}"));
    win->form().setText(QStringLiteral("txtCriteri"), QStringLiteral("accordo"));
    // Only some of these kinds have the ISTAT box. The lookup gives null for the others, which
    // skip both the ticking and the check of the wording.
    const bool istat = win->form().control(QStringLiteral("chkIstat")) != nullptr;
    if (istat)
        win->form().setChecked(QStringLiteral("chkIstat"), true);
    w.t.messages.clear();
    w.t.messages.answers = {true, false};
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    QCOMPARE(w.t.messages.texts(), QStringList({entry->confirm, entry->done}));
    const QByteArray filled = read(path);
    QVERIFY(filled.contains("Ferrara"));
    // Two blanks before the place would mean that it was not trimmed. A single one is allowed,
    // since it may be the blank that ends an RTF control word.
    QVERIFY(!filled.contains("  Ferrara"));
    QVERIFY(filled.contains("Rossi \\{Mario\\}"));
    // The byte e0 is "à" in Windows-1252. In UTF-8 the letter takes two bytes, c3 a0, so a
    // document written in the wrong encoding fails here.
    if (istat)
        QVERIFY(
            filled.contains("accordo. Il canone sar\xe0 aggiornato annualmente nella misura contrattata, che "
                            "comunque non potr\xe0 superare il 75% della variazione Istat.\\f2"));
}

void TestContractWindows::optionsAreWordedAtExport_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("key");
    QTest::newRow("residential") << "frmCon_Abitativo"
                                 << "con_abitativo";
    QTest::newRow("flat-rate tax") << "frmCon_Cedolare"
                                   << "con_cedolare";
    QTest::newRow("non-residential") << "frmCon_Diverso"
                                     << "con_diverso";
}

// The wording of each option is fixed only by an export: ticking or unticking a box alone
// changes nothing; the new button unticks the boxes and restores the unticked wording.
void TestContractWindows::optionsAreWordedAtExport() {
    QFETCH(QString, instance);
    QFETCH(QString, key);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    const QList<Contracts::OptionDef> &options = win->kind().options;
    // Reads the current wording of all options in their order. It is called again after each step,
    // because the wording changes while the list of options stays the same.
    const auto labels = [win, &options] {
        QStringList texts;
        for (const Contracts::OptionDef &o : options)
            texts << win->text(o.label);
        return texts;
    };
    QStringList ticked, unticked;
    for (const Contracts::OptionDef &o : options) {
        ticked << o.ticked;
        unticked << o.unticked;
        QCOMPARE(win->findChild<QCheckBox *>(o.check)->text(), o.caption);
        QCOMPARE(win->findChild<QCheckBox *>(o.check)->accessibleName(), o.caption);
        // The wording is held in fields that are never visible; the user sees only the check
        // boxes.
        QVERIFY(!win->form().control(o.label)->isVisible());
    }
    QCOMPARE(labels(), unticked);
    for (const Contracts::OptionDef &o : options)
        win->form().setChecked(o.check, true);
    QCOMPARE(labels(), unticked); // not before the export
    QString exportedKey;
    // The callback notes the key and does not press the print button, so no document is written.
    // The wording has to change through the window's export button alone, even if the export
    // window is left without printing.
    w.t.dialogs.look = [&exportedKey](QDialog &dialog) {
        exportedKey = qobject_cast<TfrmStampaContratto *>(&dialog)->key();
    };
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    QCOMPARE(exportedKey, key);
    QCOMPARE(labels(), ticked);
    // Unticking after an export changes nothing until the next export.
    win->form().setChecked(options.first().check, false);
    QCOMPARE(labels(), ticked);
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    // Only the first option was unticked, so only its wording goes back; the others keep theirs.
    // This catches an export that treats all the boxes as one.
    QCOMPARE(labels().first(), unticked.first());
    QCOMPARE(labels().mid(1), ticked.mid(1));
    win->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    QCOMPARE(labels(), unticked);
    for (const Contracts::OptionDef &o : options)
        QVERIFY(!win->form().isChecked(o.check));
}

void TestContractWindows::importsAndHelp() {
    Contracts_ w;
    ContractWindow *win = w.open(QStringLiteral("frmCon_Deposito"));
    win->findChild<QToolButton *>(QStringLiteral("cmdImporta"))->click();
    win->findChild<QToolButton *>(QStringLiteral("impDocumento"))->click();
    win->findChild<QToolButton *>(QStringLiteral("cmdGuida"))->click();
    // The three buttons are recorded in the order of the clicks: property search, tenant search,
    // help. Both searches get the key of the contract, which later selects the import table; the
    // help gets its title.
    QCOMPARE(w.t.shared.opened.size(), 3);
    QCOMPARE(w.t.shared.opened[0].window, QStringLiteral("propertySearch"));
    QCOMPARE(w.t.shared.opened[0].key, QStringLiteral("con_deposito"));
    QCOMPARE(w.t.shared.opened[0].owner, win);
    QCOMPARE(w.t.shared.opened[1].window, QStringLiteral("tenantSearch"));
    QCOMPARE(w.t.shared.opened[1].key, QStringLiteral("con_deposito"));
    QCOMPARE(w.t.shared.opened[2].window, QStringLiteral("help"));
    QCOMPARE(w.t.shared.opened[2].key, QStringLiteral("Contratti di locazione."));
    QCOMPARE(w.t.shared.opened[2].text, Contracts::helpText());

    // A tenant without identity data still gives the whole line.
    const Import::Table *tenant = PersonImport::tenantTable(QStringLiteral("con_deposito"));
    QVERIFY(tenant);
    QCOMPARE(ImportApplier::apply(win, Import::evaluate(*tenant, RecordBuffer(TenantRecord::kLayout), 1)),
             QStringList());
    QCOMPARE(win->text(QStringLiteral("txtDocumento")),
             QStringLiteral("tipo: , numero: , ente di rilascio: , data di rilascio: , data di scadenza: "));
}

void TestContractWindows::identityDocumentOnly_data() {
    QTest::addColumn<QString>("instance");
    for (const Contracts::KindDef &k : Contracts::kinds())
        QTest::newRow(qPrintable(k.instance)) << k.instance;
}

// The tenant search writes the identity document and nothing else, into the windows that
// have the document button; the others have neither the button nor a table.
void TestContractWindows::identityDocumentOnly() {
    QFETCH(QString, instance);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    const Import::Table *tenant = PersonImport::tenantTable(win->kind().key);
    // The table and the button have to go together: a button without a table would have nothing to
    // write, and a table without a button could not be reached.
    QCOMPARE(tenant != nullptr, win->kind().documentImport);
    // For the other kinds the absence of a table is the whole test, so the row ends here as
    // passed.
    if (!tenant)
        return;
    QCOMPARE(tenant->window, instance);
    // Two letters fit every field, provinces included.
    for (const Contracts::FieldDef &f : win->kind().fields)
        win->form().setText(f.name, QStringLiteral("TE"));
    RecordBuffer record(TenantRecord::kLayout);
    // The blanks at both ends are there to be trimmed: the expected line has "tipo: Carta
    // d'identità," without them.
    record.setField("idDocType", QStringLiteral(" Carta d'identità "));
    record.setField("idDocNumber", QStringLiteral("AB123"));
    record.setField("idDocIssuer", QStringLiteral("Comune di Bologna"));
    record.setField("idDocIssueDate", QStringLiteral("01/02/2020"));
    record.setField("idDocExpiryDate", QStringLiteral("01/02/2030"));
    // A value that no field may receive. If the table also wrote names, one of the fields would
    // lose its "TE".
    record.setField("surname", QStringLiteral("Verdi"));
    QCOMPARE(ImportApplier::apply(win, Import::evaluate(*tenant, record, 1)), QStringList());
    for (const Contracts::FieldDef &f : win->kind().fields) {
        if (f.name == u"txtDocumento")
            QCOMPARE(win->text(f.name),
                     QStringLiteral("tipo: Carta d'identità, numero: AB123, ente di rilascio: "
                                    "Comune di Bologna, data di rilascio: 01/02/2020, data "
                                    "di scadenza: 01/02/2030"));
        else
            QCOMPARE(win->text(f.name), QStringLiteral("TE"));
    }
}

void TestContractWindows::residentialDurationIsJoined_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("inizio"); // "-": the window has no such field
    QTest::newRow("residential") << "frmCon_Abitativo"
                                 << "4 anni"
                                 << "01/01/2026"
                                 << "31/12/2029"
                                 << "4 anni, dal 01/01/2026 al 31/12/2029,"
                                 << "-";
    // With nothing stored the fixed words remain: the empty term, ", dal ", the empty start, " al
    // ", the empty end and "," together give ", dal  al ,", with two blanks in the middle.
    QTest::newRow("residential, nothing stored") << "frmCon_Abitativo"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << ", dal  al ,"
                                                 << "-";
    QTest::newRow("agreed rent") << "frmCon_Concordato"
                                 << "3 anni"
                                 << "01/03/2026"
                                 << "28/02/2029"
                                 << "3 anni, dal 01/03/2026 al 28/02/2029,"
                                 << "-";
    // The term is trimmed before it is joined, so " 4 anni " gives "4 anni, dal ..."; the missing
    // end leaves the blank after "al" in front of the comma.
    QTest::newRow("flat-rate tax") << "frmCon_Cedolare"
                                   << " 4 anni "
                                   << "01/01/2026"
                                   << ""
                                   << "4 anni, dal 01/01/2026 al ,"
                                   << "-";
    QTest::newRow("transitory") << "frmCon_Transitorio"
                                << "12"
                                << "01/01/2026"
                                << "31/12/2026"
                                << "12"
                                << "01/01/2026";
    QTest::newRow("business") << "frmCon_Azienda"
                              << "6 anni"
                              << "01/01/2026"
                              << "31/12/2031"
                              << "6 anni"
                              << "01/01/2026";
}

// The three residential kinds take the duration joined in one field and the renewal in
// another; the others take it split. The import touches neither the instalment count,
// the deposit in rents, the place nor the date.
void TestContractWindows::residentialDurationIsJoined() {
    QFETCH(QString, instance);
    QFETCH(QString, term);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, duration);
    QFETCH(QString, inizio);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    // One text serves for all four fields. It has the form of a date, so it fits the date field as
    // well and comes back unchanged if the import leaves the fields alone.
    for (const char *kept : {"txtNumRate", "txtRateCauzione", "txtLuogo", "txtData"})
        win->form().setText(QLatin1String(kept), QStringLiteral("01/01/2000"));
    // The boxes are ticked so that an import that reset the options would be noticed at the end.
    for (const Contracts::OptionDef &o : win->kind().options)
        win->form().setChecked(o.check, true);
    RecordBuffer record(PropertyRecord::kLayout);
    record.setField("leaseTerm", term);
    record.setField("leaseStart", start);
    record.setField("leaseEnd", end);
    record.setField("renewalTerm", QStringLiteral("4 anni"));
    QCOMPARE(ImportApplier::apply(win, PropertyImport::values(win->kind().key, record, 1)), QStringList());
    QCOMPARE(win->text(QStringLiteral("txtDurataCon")), duration);
    // The "-" in the row stands for a window without a start field. Such a window must have the
    // renewal field instead, and the others the reverse, so each of the two checks below covers
    // both groups.
    const bool joined = inizio == u"-";
    QCOMPARE(win->form().control(QStringLiteral("txtInizioCon")) == nullptr, joined);
    QCOMPARE(win->form().control(QStringLiteral("txtDurataPro")) != nullptr, joined);
    if (joined)
        QCOMPARE(win->text(QStringLiteral("txtDurataPro")), QStringLiteral("4 anni"));
    else
        QCOMPARE(win->text(QStringLiteral("txtInizioCon")), inizio);
    for (const char *kept : {"txtNumRate", "txtRateCauzione", "txtLuogo", "txtData"})
        QCOMPARE(win->text(QLatin1String(kept)), QStringLiteral("01/01/2000"));
    for (const Contracts::OptionDef &o : win->kind().options)
        QVERIFY(win->form().isChecked(o.check));
}

void TestContractWindows::propertyImportFillsTheWindow_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("controls");
    // The number is how many controls the kind's import table writes. Adding or removing a rule in
    // a table means changing its number here.
    QTest::newRow("residential") << "frmCon_Abitativo" << 48;
    QTest::newRow("agreed rent") << "frmCon_Concordato" << 48;
    QTest::newRow("transitory") << "frmCon_Transitorio" << 49;
    QTest::newRow("flat-rate tax") << "frmCon_Cedolare" << 48;
    QTest::newRow("free loan") << "frmCon_Comodato" << 43;
    QTest::newRow("students") << "frmCon_Studenti" << 48;
    QTest::newRow("business") << "frmCon_Azienda" << 43;
    QTest::newRow("non-residential") << "frmCon_Diverso" << 48;
    QTest::newRow("tourist") << "frmCon_Turistico" << 46;
    QTest::newRow("cellar") << "frmCon_Cantina" << 48;
    QTest::newRow("storage") << "frmCon_Deposito" << 48;
    QTest::newRow("garage") << "frmCon_Autorimessa" << 48;
    QTest::newRow("termination") << "frmCon_Risoluzione" << 40;
    QTest::newRow("handover") << "frmCon_Riconsegna" << 41;
}

// The import tables of the registries write the window's controls by name: every control a
// contract key's table names exists in its window, and the fields it does not name keep
// what they held.
void TestContractWindows::propertyImportFillsTheWindow() {
    QFETCH(QString, instance);
    QFETCH(int, controls);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    const QString key = win->kind().key;
    const Import::Table *table = PropertyImport::table(key);
    QVERIFY(table);
    QCOMPARE(table->window, instance);
    QStringList written;
    for (const Import::Rule &r : table->rules)
        written << r.control;
    QCOMPARE(written.size(), controls);
    QHash<QString, QString> kept;
    // Fields that the table does not name get a text of their own, made from their name, so a
    // value written to the wrong field shows up whichever field it is. The text is cut to the
    // field's limit, because the field would cut it anyway and the comparison would fail; a limit
    // of 0 means none.
    for (const Contracts::FieldDef &f : win->kind().fields) {
        if (!written.contains(f.name)) {
            QString typed = QStringLiteral("tenuto ") + f.name;
            if (f.maxLength > 0)
                typed.truncate(f.maxLength);
            kept.insert(f.name, typed);
            win->form().setText(f.name, typed);
        }
    }
    RecordBuffer record(PropertyRecord::kLayout);
    const auto values = Fixture::propertyValues();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.setField(it.key().toStdString(), it.value());
    record.setField("use", QString()); // an empty stored use replaces the initial text
    // Empty parts of a composed value leave their separators.
    record.setField("streetKind", QStringLiteral("Via"));
    record.setField("streetName", QStringLiteral("Irnerio"));
    record.setField("parcel", QStringLiteral("55"));
    // These parts are emptied after the general values were set, to see what a composed value
    // looks like with a piece missing.
    for (const char *empty :
         {"houseNumber", "parcelSuffix", "depositUnits", "depositCents", "instalmentCents"})
        record.setField(empty, QString());
    const QList<Import::Value> imported = PropertyImport::values(key, record, 1);
    QCOMPARE(ImportApplier::apply(win, imported), QStringList());
    for (const Import::Value &v : imported) {
        const Contracts::FieldDef *f = nullptr;
        // The field's definition is needed for its length limit. If none has this name, the table
        // writes a control the window lacks, and the check below names it.
        for (const Contracts::FieldDef &d : win->kind().fields)
            if (d.name == v.control)
                f = &d;
        QVERIFY2(f, qPrintable(v.control));
        // A value longer than its field is cut from the right, so only the part that fits is
        // expected.
        QCOMPARE(win->text(v.control), f->maxLength > 0 ? v.text.left(f->maxLength) : v.text);
    }
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QCOMPARE(win->text(it.key()), it.value());
    if (written.contains(QStringLiteral("txtUtilizzo")))
        QCOMPARE(win->text(QStringLiteral("txtUtilizzo")), QString());
    // The three composed values with a part missing: "Via", a blank, "Irnerio" and the blank
    // before the absent house number; "55" and the slash before the absent suffix; and the bare
    // comma between absent units and cents.
    QCOMPARE(win->text(QStringLiteral("txtViaImm")), QStringLiteral("Via Irnerio "));
    if (written.contains(QStringLiteral("txtParticella")))
        QCOMPARE(win->text(QStringLiteral("txtParticella")), QStringLiteral("55/"));
    if (written.contains(QStringLiteral("txtImpCauzione")))
        QCOMPARE(win->text(QStringLiteral("txtImpCauzione")), QStringLiteral(","));
    QVERIFY(!written.contains(QStringLiteral("txtLuogo")) &&
            !written.contains(QStringLiteral("txtDocumento")));
}

// A clause, a street or a list of keys copied from a letter, an e-mail or a spreadsheet
// cell keeps its words apart in the document: each line break or tab pasted is a blank.
void TestContractWindows::aPastedBreakIsABlankInTheDocument_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("written");
    // The tab between the two words becomes one blank. If it were merely dropped, the words would
    // run together as "Conduttoresaldate".
    QTest::newRow("clause with a tab")
        << "frmCon_Abitativo"
        << "txtPattuizioni"
        << "a carico del Conduttore\tsaldate" << QByteArray("a carico del Conduttore saldate");
    QTest::newRow("street with a tab") << "frmCon_Abitativo"
                                       << "txtViaImm"
                                       << "Via {Irnerio}\t5" << QByteArray("Via \\{Irnerio\\} 5");
    // A carriage return with its line feed is one break and gives one blank in the document,
    // unlike the place in the settings file, where each of the two characters leaves a blank.
    QTest::newRow("keys on two lines") << "frmCon_Riconsegna"
                                       << "txtChiavi"
                                       << "2 chiavi\r\nportone" << QByteArray("2 chiavi portone");
}

void TestContractWindows::aPastedBreakIsABlankInTheDocument() {
    QFETCH(QString, instance);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, written);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    // The rows must name plain edit lines. A field built in another way gives null here, and the
    // message tells which one.
    auto *edit = qobject_cast<QLineEdit *>(win->form().control(field));
    QVERIFY2(edit, qPrintable(field));
    QGuiApplication::clipboard()->setText(pasted);
    // The text goes in by the paste shortcut and not by setText, because pasting is what the user
    // does and the edit line may treat it differently. The key is sent straight to the control, so
    // it needs no focus.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    w.t.dialogs.look = [](QDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
    };
    w.t.messages.answers = {true, false};
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    const QByteArray document = read(w.t.file(win->kind().file));
    QVERIFY(document.startsWith("{\\rtf1"));
    // The whole document is printed when the text is not found, since the pasted words may be
    // there in another form.
    QVERIFY2(document.contains(written), document.constData());
}

// Supplies main() with the application object that the widgets need and runs the slots. The moc
// file has to be included by hand because the test class is declared in this source file and not
// in a header.
QTEST_MAIN(TestContractWindows)
#include "tst_contractwindows.moc"

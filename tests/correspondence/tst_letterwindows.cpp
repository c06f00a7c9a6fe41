/*
 * Drives the letter menu, the letter windows and their dialogs through the widgets a user touches,
 * then checks what reaches the screen, the settings file, the exported RTF and the printed pages.
 * A test builds its own Letters_, which registers the start window, the menu and one window per
 * letter definition in a fresh TestContext. That context records messages, dialogs, opened files
 * and previews for the test to compare. Clicks that open a dialog run it to its end, so the
 * callback in dialogs.look and the queued message answers must be set before the click.
 */
#include "app/sharedwindows.h"
#include "common/archivefile.h"
#include "common/inifile.h"
#include "common/safefile.h"
#include "correspondence/letterdialogs.h"
#include "correspondence/lettermenu.h"
#include "correspondence/letterreport.h"
#include "correspondence/letterwindow.h"
#include "correspondence/windows.h"
#include "registries/import/propertyimport.h"
#include "registries/propertyfixture.h"
#include "registries/search/importapplier.h"
#include "registries/search/registrysearchwindow.h"
#include "support/filesizelimit.h"
#include "support/recorders.h"
#include "ui/card/form.h"
#include "ui/fieldbehaviour.h"
#include "ui/kit/clickablepicture.h"
#include "ui/reader/screenreader.h"
#include "ui/report/reportrenderer.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The letter menu and the letter windows as the user meets them.
class TestLetterWindows : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the private slots in this order. The class holds no data of its own, so what one
    // test does to its windows is not passed on to the next through it.
    void menuShowsTheChosenLetter();
    void placeIsKeptInTheSettingsFile();
    // QtTest pairs a slot ending in _data with the slot of the same name and runs that one once
    // for each row.
    void importFillsWhatTheKeyNames_data();
    void importFillsWhatTheKeyNames();
    void importThroughTheSearch();
    void exportOutcomes();
    void exportFailureKeepsTheEarlierFile();
    void fieldBehaviour();
    void previewAndLongBodies();
    void informationWindowIsFreshEachTime();
    void fieldsInTheLetterSpeakTheirSentence_data();
    void fieldsInTheLetterSpeakTheirSentence();
    void headBlocksAreToldApart();
};

namespace {

// The windows of one test with their context. program stands before t because members are
// destroyed in reverse order: t must not outlive the object that shared.forward points to.
struct Letters_ {
    ProgramSharedWindows program;
    TestContext t;
    QWidget *start = new QWidget;
    Letters_() {
        t.shared.forward = &program;
        t.windows.add(QStringLiteral("frmAvvio"), start);
        WindowCatalog catalog;
        addCorrespondenceWindows(catalog);
        t.windows.add(QStringLiteral("frmCorrispondenza"),
                      catalog.make(QStringLiteral("frmCorrispondenza"), t.context));
        // Takes the windows from the letter definitions, so a letter added there is also built
        // here and picked up by the tests that loop over letters().
        for (const Letters::LetterDef &l : Letters::letters())
            t.windows.add(l.instance, catalog.make(l.instance, t.context));
    }
    TfrmCorrispondenza *menu() {
        return t.windows.window<TfrmCorrispondenza>(QStringLiteral("frmCorrispondenza"));
    }
    // Hands out the window without showing it, for checks on what construction alone has set up.
    LetterWindow *letter(const char *instance) {
        return t.windows.window<LetterWindow>(QLatin1String(instance));
    }
    // Showing matters: the place is read from the settings file at this point. The windows are
    // built before a test writes that file, so a place that appears after open() cannot come from
    // construction.
    LetterWindow *open(const char *instance) {
        LetterWindow *w = letter(instance);
        w->show();
        return w;
    }
    QString ini() const { return t.file(QStringLiteral("Casalvo.ini")); }
};

// A file that cannot be opened reads as empty, the same as an empty file. The export tests
// therefore compare with known bytes such as "earlier".
QByteArray read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One filled record for both import tests: one passes it straight to PropertyImport, the other
// stores it in the archive for the search window to find.
RecordBuffer propertyRecord() {
    RecordBuffer record(PropertyRecord::kLayout);
    const auto values = Fixture::propertyValues();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.setField(it.key().toStdString(), it.value());
    return record;
}

} // namespace

void TestLetterWindows::menuShowsTheChosenLetter() {
    Letters_ w;
    TfrmCorrispondenza *menu = w.menu();
    menu->show();
    QStringList names;
    QStringList texts;
    for (LinkButton *l : menu->entries()) {
        names << l->objectName();
        texts << l->text();
    }
    // The tests below pick entries by position (2, 4 and 6), so a new or moved menu entry changes
    // these numbers too.
    QCOMPARE(names.size(), 17);
    QCOMPARE(names.first(), QStringLiteral("lnkCedolare"));
    QCOMPARE(names.at(4), QStringLiteral("lnkVisita"));
    QCOMPARE(names.last(), QStringLiteral("lnkSfratto"));
    QCOMPARE(texts.at(6), QStringLiteral("Denuncia al costruttore di vizi e difetti dell'immobile."));
    QVERIFY(menu->findChild<QWidget *>(QStringLiteral("cmdVisita")));

    // Crimson under the mouse, orange while pressed, navy again on release and over the panel.
    LinkButton *link = menu->entries().at(2);
    // Mouse moves need a window that is really on screen. Their effect may arrive later through
    // the event loop, hence QTRY_COMPARE after a move and a plain QCOMPARE after press and
    // release.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseMove(link, QPoint(5, 5));
    QTRY_COMPARE(link->colour(), QColor(0xFFDC143C));
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(link->colour(), QColor(0xFFFFA500));
    // The release lands outside the entry, which must count as a change of mind and not as a
    // click.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(link->colour(), QColor(0xFF000080));
    QTest::mouseMove(link, QPoint(9, 7));
    QTRY_COMPARE(link->colour(), QColor(0xFFDC143C));
    QTest::mouseMove(menu->findChild<QWidget *>(QStringLiteral("imgLogo")), QPoint(10, 10));
    QTRY_COMPARE(link->colour(), QColor(0xFF000080));
    QVERIFY(menu->isVisible()); // released outside the entry: no choice

    // Help, from the menu and from a letter.
    menu->findChild<ClickablePicture *>(QStringLiteral("imgGuida"))->click();
    // Help works from a letter that is not shown, and both calls must lead to the same topic.
    w.letter("frmFumi")->showHelp();
    QCOMPARE(w.t.shared.opened.size(), 2);
    for (const auto &o : w.t.shared.opened) {
        QCOMPARE(o.window, QStringLiteral("help"));
        QCOMPARE(o.key, QStringLiteral("Corrispondenza del Locatore."));
        QCOMPARE(o.text.count(QStringLiteral("\r\n\r\n")), 3);
    }

    // Exit without a choice: the start window.
    menu->findChild<ClickablePicture *>(QStringLiteral("imgEsci"))->click();
    QVERIFY(!menu->isVisible());
    QVERIFY(w.start->isVisible());

    // A stored place, then the visit notice from the menu: cleared, today, the place.
    QVERIFY(
        writeIniValue(w.ini(), QStringLiteral("Corrispondenza Locatore"), QStringLiteral("Luogo"), "Roma"));
    LetterWindow *visit = w.letter("frmVisita");
    // Old text is left in the hidden window so that the check after the menu choice can tell
    // clearing from a field that was empty anyway.
    visit->setText(QStringLiteral("txtConduttore01"), QStringLiteral("vecchio"));
    // Exit has just shown the start window. Hiding it again makes the last check of this test mean
    // that closing the letter brought it back.
    w.start->hide();
    menu->show();
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    menu->entries().at(4)->click();
    QVERIFY(visit->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(visit->text(QStringLiteral("txtConduttore01")), QString());
    // A fixed day, so this holds only if the window does not take today from the system clock.
    QCOMPARE(visit->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    QCOMPARE(visit->text(QStringLiteral("txtLuogo")), QStringLiteral("Roma"));
    QCOMPARE(visit->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
             QStringLiteral("Avviso di visita all'immobile locato."));

    // Closing a letter goes back to the start window, not to the menu.
    visit->close();
    QVERIFY(w.start->isVisible());
    QVERIFY(!menu->isVisible());
}

void TestLetterWindows::placeIsKeptInTheSettingsFile() {
    Letters_ w;
    QFile ini(w.ini());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The sections before and after the place are there to show that saving it leaves the rest of
    // the file as it was.
    ini.write(
        "[Generale]\r\nAnno=2026\r\n[Corrispondenza Locatore]\r\nLuogo=Milano\r\n[Altro]\r\nChiave=1\r\n");
    // Closed before the window opens, so the bytes are on disk when the place is read.
    ini.close();

    LetterWindow *a = w.open("frmFumi");
    QCOMPARE(a->text(QStringLiteral("txtLuogo")), QStringLiteral("Milano"));
    // The blanks around the name are dropped on saving: "  Roma " is stored as "Roma".
    a->setText(QStringLiteral("txtLuogo"), QStringLiteral("  Roma "));
    a->close();
    // Loaded anew from disk, so the check sees what closing the window wrote and not a value kept
    // in memory.
    IniFile file(w.ini());
    QVERIFY(file.load());
    QCOMPARE(file.value(QStringLiteral("Corrispondenza Locatore"), QStringLiteral("Luogo")),
             QStringLiteral("Roma"));
    QCOMPARE(file.value(QStringLiteral("Generale"), QStringLiteral("Anno")), QStringLiteral("2026"));
    QCOMPARE(file.value(QStringLiteral("Altro"), QStringLiteral("Chiave")), QStringLiteral("1"));

    // Another letter shows the place the first one saved: the letters share a single stored place.
    LetterWindow *b = w.open("frmSfratto");
    QCOMPARE(b->text(QStringLiteral("txtLuogo")), QStringLiteral("Roma"));
    // An old date makes the effect of New visible: it puts back today's date while the place
    // stays.
    b->setText(QStringLiteral("txtData"), QStringLiteral("01/01/2020"));
    b->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    QCOMPARE(b->text(QStringLiteral("txtLuogo")), QStringLiteral("Roma"));
    QCOMPARE(b->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));

    // A place the file cannot hold is refused, never stored changed: the window stays open
    // on the place as typed, and closes once the place is cleared.
    b->setText(QStringLiteral("txtLuogo"), QStringLiteral("Łódź"));
    QVERIFY(!b->close());
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QCOMPARE(w.t.messages.last(), LetterPlace::kUnrepresentable);
    QVERIFY(b->isVisible());
    QCOMPARE(b->focusWidget(), b->form().control(QStringLiteral("txtLuogo")));
    QCOMPARE(b->text(QStringLiteral("txtLuogo")), QStringLiteral("Łódź"));
    // The refused text has not touched the stored place, which is still the last good one.
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Corrispondenza Locatore"), QStringLiteral("Luogo")),
             QStringLiteral("Roma"));
    b->setText(QStringLiteral("txtLuogo"), QString());
    QVERIFY(b->close());
    QVERIFY(!b->isVisible());
    // With "x" as the fallback, an empty result means the key is present with an empty value; a
    // missing key would give "x".
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Corrispondenza Locatore"), QStringLiteral("Luogo"), "x"),
             QString());

    // A settings file that cannot be written is said, as the contracts say it, and the
    // window closes all the same.
    QVERIFY(QFile::remove(w.ini()));
    // A folder under the file's name makes writing fail whatever rights the test runs with, where
    // a read-only file would not stop a privileged user.
    QVERIFY(QDir(w.t.dir.path()).mkdir(QStringLiteral("Casalvo.ini")));
    // Drops the warning about the refused place, since the whole list of messages is compared
    // below.
    w.t.messages.clear();
    LetterWindow *c = w.open("frmVisita");
    c->setText(QStringLiteral("txtLuogo"), QStringLiteral("Ferrara"));
    // Unlike a place that cannot be stored, which the user can correct, a failed write does not
    // hold the window open: close() returns true after the warning.
    QVERIFY(c->close());
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kSettingsFailure});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(w.start->isVisible());
}

void TestLetterWindows::importFillsWhatTheKeyNames_data() {
    QTest::addColumn<QString>("key");
    // The rows come from the letter definitions and carry the letter's key as their name, so a
    // failure says which letter it is.
    for (const Letters::LetterDef &l : Letters::letters())
        QTest::newRow(qPrintable(l.key)) << l.key;
}

// Every control the import of a letter's key writes is a control of that letter's
// window, and the letter's own fields and the typed addressee stay as they were.
void TestLetterWindows::importFillsWhatTheKeyNames() {
    QFETCH(QString, key);
    Letters_ w;
    // Dereferenced without a check because the key was taken from letters() itself.
    const Letters::LetterDef &def = *Letters::find(key);
    LetterWindow *win = w.letter(qPrintable(def.instance));
    win->show();
    const Import::Table *table = PropertyImport::table(key);
    QVERIFY(table);
    QCOMPARE(table->window, def.instance);

    // Fields the import leaves alone keep what they held.
    QStringList written;
    // The controls this letter's import writes. The rest of the window's fields get a marker text
    // below and must still hold it at the end.
    for (const Import::Rule &r : table->rules)
        written << r.control;
    QHash<QString, QString> kept;
    for (const Letters::FieldDef &f : Letters::windowFields(def)) {
        if (!written.contains(f.name)) {
            const QString typed = QStringLiteral("tenuto ") + f.name;
            // The expected text is cut as the field cuts it, and a maxLength of 0 means no limit.
            // With a limit of 10, "tenuto txtData" would be kept as "tenuto txt".
            kept.insert(f.name, f.maxLength > 0 ? typed.left(f.maxLength) : typed);
            win->setText(f.name, kept.value(f.name));
        }
    }
    const RecordBuffer record = propertyRecord();
    const QList<Import::Value> values = PropertyImport::values(key, record, 1);
    QVERIFY(!values.isEmpty());
    QCOMPARE(ImportApplier::apply(win, values), QStringList());
    const QList<Letters::FieldDef> fields = Letters::windowFields(def);
    // Looks up the field definition behind each imported value. A control missing from the window
    // fails by name, and a long value is expected cut to the field's length.
    for (const Import::Value &v : values) {
        const Letters::FieldDef *f = nullptr;
        for (const Letters::FieldDef &d : fields)
            if (d.name == v.control)
                f = &d;
        QVERIFY2(f, qPrintable(v.control));
        QCOMPARE(win->text(v.control), f->maxLength > 0 ? v.text.left(f->maxLength) : v.text);
    }
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QCOMPARE(win->text(it.key()), it.value());
    // States outright that the place and the typed addressee are outside the import. The marker
    // check above would not notice a rule added for them, as they would then drop out of kept.
    QVERIFY(!written.contains(QStringLiteral("txtLuogo")) &&
            !written.contains(QStringLiteral("txtDestinatario")));
    // The amount must arrive in Italian notation, with a decimal comma.
    if (key == u"cedolare")
        QCOMPARE(win->text(QStringLiteral("txtImpRata")), QStringLiteral("800,75"));
}

void TestLetterWindows::importThroughTheSearch() {
    Letters_ w;
    // The record has to be in the archive file before the import button is clicked, because the
    // search looks for it there.
    QVERIFY(Archive::store(w.t.file(PropertyRecord::fileName()), propertyRecord().bytes(), 0));
    LetterWindow *win = w.open("frmVisita");
    win->setText(QStringLiteral("txtVisitatori"), QStringLiteral("aspiranti all'acquisto."));
    QString key;
    // Called with the search dialog while the click below is still running. A failed QVERIFY in
    // here leaves the lambda alone: the failure is recorded, but the test goes on after the click.
    w.t.dialogs.look = [&key](QDialog &dialog) {
        auto *search = qobject_cast<TfrmTrovaImmobili *>(&dialog);
        QVERIFY(search);
        key = search->callerKey();
        search->show();
        search->search();
        // Row 0 is the record stored above; choosing it is what fills the letter.
        search->chooseRow(0);
    };
    win->findChild<QToolButton *>(QStringLiteral("cmdImporta"))->click();
    QCOMPARE(key, QStringLiteral("visita"));
    QCOMPARE(win->text(QStringLiteral("txtLocatore01")), QStringLiteral("Mario Rossi"));
    QCOMPARE(win->text(QStringLiteral("txtConduttore01")), QStringLiteral("Giulia Bianchi"));
    QCOMPARE(win->text(QStringLiteral("txtCodContratto")), QStringLiteral("TQR24T000123000AB"));
    QCOMPARE(win->text(QStringLiteral("txtVisitatori")), QStringLiteral("aspiranti all'acquisto."));
}

void TestLetterWindows::exportOutcomes() {
    Letters_ w;
    LetterWindow *win = w.open("frmVisita");
    const QString path = w.t.file(QStringLiteral("Lettera_avviso_visita_a_immobile_locato.rtf"));
    QVERIFY(saveFile(path, "earlier"));
    // Runs one export from the letter's button. The first answer is for the confirmation, the
    // second for the offer to open the written file, so {true, false} writes the letter and does
    // not open it.
    const auto exportNow = [&](std::deque<bool> answers) {
        w.t.messages.answers = std::move(answers);
        bool closed = false;
        w.t.dialogs.look = [&closed](QDialog &dialog) {
            auto *writer = qobject_cast<TfrmStampaLettera *>(&dialog);
            QVERIFY(writer);
            QCOMPARE(writer->key(), QStringLiteral("visita"));
            writer->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
            // Noted while the dialog is still at hand. The writer must end as accepted in all
            // three exports below, the one answered No included.
            closed = writer->result() == QDialog::Accepted;
        };
        win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
        QVERIFY(closed);
    };
    // No to the first question: nothing written.
    exportNow({false});
    QCOMPARE(read(path), QByteArray("earlier"));
    QCOMPARE(w.t.messages.texts(), QStringList{TfrmStampaLettera::kConfirm});

    // What is on screen goes out; exporting twice keeps only the second letter.
    w.t.messages.clear();
    win->setText(QStringLiteral("txtConduttore01"), QStringLiteral("Edil {Nord}"));
    exportNow({true, false});
    // Braces group text in RTF, so those in a name must be written with a backslash: {Nord}
    // becomes \{Nord\}.
    QVERIFY(read(path).contains("Edil \\{Nord\\}"));
    QCOMPARE(w.t.messages.texts(), QStringList({TfrmStampaLettera::kConfirm, TfrmStampaLettera::kDone}));
    QVERIFY(w.t.opener.opened.isEmpty());
    win->setText(QStringLiteral("txtConduttore01"), QStringLiteral("Anna"));
    exportNow({true, true});
    const QByteArray second = read(path);
    // Looks for traces of the first export: a file that was appended to would still contain
    // "Nord".
    QVERIFY(second.contains("Anna") && !second.contains("Nord"));
    QVERIFY(second.startsWith("{\\rtf1") && second.endsWith("\\par }"));
    // The shared export flow quotes the path; the open service takes the quotes off.
    QCOMPARE(w.t.opener.opened, QStringList{u'"' + path + u'"'});

    // An unknown key does nothing and leaves the writer open.
    TfrmStampaLettera writer(w.t.context, win);
    // A key that belongs to no letter.
    writer.setKey(QStringLiteral("lettera"));
    w.t.messages.clear();
    writer.exportDocument();
    QVERIFY(w.t.messages.shown.isEmpty());
    // A new QDialog already has the result Rejected, so this shows that exportDocument() did not
    // accept the dialog.
    QCOMPARE(writer.result(), int(QDialog::Rejected));
    // Cancel writes nothing.
    writer.setKey(QStringLiteral("visita"));
    // The message list was emptied before the unknown key was tried, so the check below also
    // covers Cancel: it asks nothing.
    writer.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    QVERIFY(w.t.messages.shown.isEmpty());
}

void TestLetterWindows::exportFailureKeepsTheEarlierFile() {
    Letters_ w;
    LetterWindow *win = w.open("frmRiparazioni");
    const QString path =
        w.t.file(QStringLiteral("Lettera_aumento_canone_base_per_riparazioni_straordinarie.rtf"));
    QVERIFY(saveFile(path, "earlier"));
    // The second yes would open the file if it were offered. The empty opener list below shows
    // that a failed export makes no such offer.
    w.t.messages.answers = {true, true};
    TfrmStampaLettera writer(w.t.context, win);
    // The blanks around the key are deliberate: it must still find the repairs letter.
    writer.setKey(QStringLiteral(" riparazioni "));
    {
        // The inner block ends the limit before the file is read back. The letter is longer than
        // 512 bytes, so writing it breaks off part-way.
        FileSizeLimit full(512); // a disk that fills before the letter is written
        writer.exportDocument();
    }
    // The earlier letter survives whole, so a new one must not be written straight over it.
    QCOMPARE(read(path), QByteArray("earlier"));
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(w.t.messages.texts(), QStringList({TfrmStampaLettera::kConfirm, TfrmStampaLettera::kFailure}));
    QVERIFY(w.t.opener.opened.isEmpty());
    // The writer closes after a failure too; the user has been told by the message.
    QCOMPARE(writer.result(), int(QDialog::Accepted));
}

void TestLetterWindows::fieldBehaviour() {
    Letters_ w;
    // Return from the last field goes back to the landlord's name.
    const auto next = [&](const char *instance, const char *from) {
        LetterWindow *win = w.open(instance);
        // Focus is given to widgets of the active window, so the letter must be active before
        // setFocus() can take hold.
        QApplication::setActiveWindow(win);
        QWidget *field = win->form().control(QLatin1String(from));
        field->setFocus();
        QTest::keyClick(Form::editOf(field), Qt::Key_Return);
        QWidget *now = QApplication::focusWidget();
        // The focus may sit on an unnamed inner widget, such as the line edit of a composite
        // control, so this climbs to the nearest ancestor with a name.
        while (now && now->objectName().isEmpty())
            now = now->parentWidget();
        const QString name = now ? now->objectName() : QString();
        // Hidden and not closed, which keeps the saving of the place and the return to the start
        // window out of this test.
        win->hide();
        return name;
    };
    QCOMPARE(next("frmPrelazione", "txtNumGiorni"), QStringLiteral("txtLocatore01"));
    QCOMPARE(next("frmDifetti", "txtViaLoc01"), QStringLiteral("txtUtilizzo"));
    QCOMPARE(next("frmCertificato", "txtViaLoc01"), QStringLiteral("txtIndirizzo01"));

    LetterWindow *loc = w.open("frmLocazione");
    QLineEdit *prov = Form::editOf(loc->form().control(QStringLiteral("txtProvDest")));
    // The leading blank is dropped and the letters are raised as they are typed.
    QTest::keyClicks(loc->form().control(QStringLiteral("txtProvDest")), QStringLiteral(" rm"));
    QCOMPARE(prov->text(), QStringLiteral("RM"));
    QLineEdit *code = Form::editOf(loc->form().control(QStringLiteral("txtCodFiscLoc01")));
    // Seventeen characters are typed and sixteen stay: the final z is cut off, the rest is in
    // capitals.
    QTest::keyClicks(code, QStringLiteral("rssmra60a01d548xz"));
    QCOMPARE(code->text(), QStringLiteral("RSSMRA60A01D548X"));
    QVERIFY(loc->findChild<QWidget *>(QStringLiteral("effDestinatario")));

    LetterWindow *refusal = w.open("frmDiniego");
    QCOMPARE(Form::editOf(refusal->form().control(QStringLiteral("txtScadenza")))->maxLength(), 50);
    QLineEdit *reasons = Form::editOf(refusal->form().control(QStringLiteral("txtMotivazioni")));
    // QLineEdit cuts setText() to its maximum length, so 500 characters coming back prove that
    // this field allows at least that many.
    reasons->setText(QString(500, QChar(u'x')));
    QCOMPARE(reasons->text().size(), 500);

    LetterWindow *istat = w.open("frmIstat");
    QCOMPARE(istat->text(QStringLiteral("txtPercAumento")), QStringLiteral("75%"));
    QCOMPARE(istat->text(QStringLiteral("txtPeriodo")), QStringLiteral("dal... al..."));
    // A changed value shows that New brings back the letter's starting text and does not merely
    // empty the field.
    istat->setText(QStringLiteral("txtPercAumento"), QStringLiteral("100%"));
    istat->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    QCOMPARE(istat->text(QStringLiteral("txtPercAumento")), QStringLiteral("75%"));

    LetterWindow *visit = w.open("frmVisita");
    auto *visitors = qobject_cast<QComboBox *>(visit->form().control(QStringLiteral("txtVisitatori")));
    QCOMPARE(visitors->count(), 4);
    // The suggestions are offered, but none is chosen beforehand.
    QCOMPARE(visitors->currentIndex(), -1);
    QCOMPARE(qobject_cast<QComboBox *>(visit->form().control(QStringLiteral("txtProvDom")))->count(), 112);
    // Buttons need a spoken name for the screen reader; the failure message gives the name of the
    // button without one.
    for (QToolButton *b : visit->findChildren<QToolButton *>())
        QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
}

void TestLetterWindows::previewAndLongBodies() {
    Letters_ w;
    LetterWindow *win = w.open("frmRiparazioni");
    win->setText(QStringLiteral("txtLuogo"), QStringLiteral("Roma"));
    // Reads the window at the time of each call, so the same function serves for the long text
    // further down. A filled template keeps the text it was given.
    const auto value = [win](const QString &n) { return win->text(n); };
    const ReportTemplate page = LetterReport::filled(win->letter(), value);
    QCOMPARE(page.find(QStringLiteral("titRaccomandataAR"))->text,
             QStringLiteral("<b>RACCOMANDATA A.R.</b>"));
    // On paper the place and the date are joined in one line, though they are two fields in the
    // window.
    QCOMPARE(page.find(QStringLiteral("txtLuogo"))->text, QStringLiteral("Roma, 12/12/2026."));
    QCOMPARE(ReportRenderer(page).pageCount(), 1);

    // A repairs description far longer than the body box carries on to a second page, the
    // signature line with it.
    QStringList lines;
    // 120 entries of 46 to 48 characters, joined with ", ", come to nearly 5,900 characters.
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("sostituzione della colonna di scarico numero %1").arg(i);
    win->setText(QStringLiteral("txtRiparazioni"), lines.join(QStringLiteral(", ")));
    const ReportRenderer long_(LetterReport::filled(win->letter(), value));
    QVERIFY(long_.pageCount() >= 2);
    QString last;
    // Collects the text of the last page, wherever that falls, since the signature must follow the
    // end of the body.
    for (const ReportObject &o : long_.pageObjects(long_.pageCount() - 1))
        last += o.text;
    QVERIFY(last.contains(QStringLiteral("Firmato:")));
    QString first;
    // Here object names are gathered, not texts. The search is for part of a name, so
    // txtLocatore01 would count as well.
    for (const ReportObject &o : long_.pageObjects(0))
        first += o.name + u' ';
    QVERIFY(first.contains(QStringLiteral("txtLocatore")));
    QString second;
    for (const ReportObject &o : long_.pageObjects(1))
        second += o.name + u' ';
    // The letter's head belongs to the first page and is not repeated on the next.
    QVERIFY(!second.contains(QStringLiteral("txtLocatore")));

    // Preview goes through the print seam.
    win->findChild<QToolButton *>(QStringLiteral("cmdAnteprima"))->click();
    // The recorder counts the call, so exactly one preview was asked for and no real print dialog
    // opened.
    QCOMPARE(w.t.printing.previews, 1);
}

void TestLetterWindows::informationWindowIsFreshEachTime() {
    Letters_ w;
    LetterWindow *win = w.open("frmLocazione");
    win->setText(QStringLiteral("txtDestinatario"), QStringLiteral("Questura"));
    // The pointers are counted and not followed: a dialog may be gone once its click has returned.
    QList<QDialog *> seen;
    w.t.dialogs.look = [&seen](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Comunicazione di locazione di unità immobiliare."));
        QCOMPARE(dialog.size(), QSize(509, 449));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lblCampo03")));
        seen << &dialog;
        // The dialog is closed from inside the callback, so that the click that opened it can
        // return.
        dialog.findChild<QPushButton *>(QStringLiteral("btnChiudi"))->click();
    };
    auto *info = win->findChild<QToolButton *>(QStringLiteral("cmdInfo"));
    QVERIFY(info);
    info->click();
    info->click();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(win->text(QStringLiteral("txtDestinatario")), QStringLiteral("Questura"));
    // No information window is left as a child of the letter, so repeated use does not pile them
    // up.
    QVERIFY(!win->findChild<TfrmLocazioneInfo *>());
}

// A field inside the letter's text is announced by the words of the sentence that lead to
// it, never by its internal name.
void TestLetterWindows::fieldsInTheLetterSpeakTheirSentence_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("signing date") << "frmCedolare"
                                  << "txtDataStipula"
                                  << "Conduttore dell'immobile in data";
    // Where too few words lead up to the field to make sense alone, the spoken name says what the
    // field holds.
    QTest::newRow("registration date: two words, what it holds") << "frmCedolare"
                                                                 << "txtDataReg"
                                                                 << "Data di registrazione del contratto";
    QTest::newRow("birth date: an article, what it holds") << "frmLocazione"
                                                           << "txtDataNascLoc01"
                                                           << "Data di nascita del Locatore";
    QTest::newRow("an amount after \"euro\"") << "frmIstat"
                                              << "txtImpAumento"
                                              << "Importo dell'aumento in euro";
    QTest::newRow("one address of three") << "frmLocazione"
                                          << "txtIndirizzo01"
                                          << "Indirizzo dell'immobile";
    QTest::newRow("option's end") << "frmCedolare"
                                  << "txtDataDurata"
                                  << "per la cedolare secca, vale a dire fino alla data del";
    // "Pertanto," stays in the expected phrase, so a comma by itself does not cut the sentence
    // short.
    QTest::newRow("instalment") << "frmCedolare"
                                << "txtImpRata"
                                << "Pertanto, alla rata del canone di affitto concordata di euro";
    QTest::newRow("after a full stop, the new sentence")
        << "frmLocazione"
        << "txtDocCon01"
        << "Il Conduttore ha esibito il seguente documento di identità:";
    QTest::newRow("joined by a comma") << "frmLocazione"
                                       << "txtComuneLoc01"
                                       << "e residente a";
    QTest::newRow("province after its town") << "frmDifetti"
                                             << "txtProvLoc01"
                                             << "Provincia di residenza del Locatore";
    // With no words before it on its own line, the field takes its phrase from the text above. The
    // two literals are one string.
    QTest::newRow("first on its line")
        << "frmVisita"
        << "txtVisitatori"
        << "le comunico, ad ogni effetto di legge, che ho necessità che l'immobile a "
           "lei locato sia visitato da";
    // Fields in the head have a caption beside them and are not part of a sentence, so that
    // caption is what is spoken.
    QTest::newRow("head field keeps its caption") << "frmVisita"
                                                  << "txtCapLoc01"
                                                  << "CAP:";
}

void TestLetterWindows::fieldsInTheLetterSpeakTheirSentence() {
    QFETCH(QString, instance);
    QFETCH(QString, field);
    QFETCH(QString, spoken);
    Letters_ w;
    // The window is not shown here: the spoken names must be in place from construction.
    LetterWindow *letter = w.letter(qPrintable(instance));
    QVERIFY(letter);
    QCOMPARE(letter->form().control(field)->accessibleName(), spoken);
}

// The sender's and the addressee's panels show the same captions ("Via e numero civico:",
// "CAP:", "Prov."): a screen reader tells their fields apart by the panel it enters, named
// for whose block it is, and no two controls of a letter window sound alike.
void TestLetterWindows::headBlocksAreToldApart() {
    // Installed before Letters_ builds the windows, so they are created with the reader already in
    // place.
    ScreenReader::install();
    Letters_ w;
    for (const Letters::LetterDef &def : Letters::letters()) {
        LetterWindow *letter = w.letter(qPrintable(def.instance));
        QVERIFY(letter);
        // Lists the controls that would sound alike. It must be empty for all letters, and the
        // failure message names the letter and the clashes.
        const QStringList faults = controlsNotToldApart(letter);
        QVERIFY2(faults.isEmpty(), qPrintable(def.instance + u' ' + faults.join(QStringLiteral("; "))));
        // Gives the names of the groups a reader enters on its way from the letter window to the
        // field; an empty list means the field is in no named group.
        const auto groups = [&](const char *field) {
            return spokenGroups(letter->form().control(QLatin1String(field)), letter);
        };
        QCOMPARE(groups("txtViaDom"), QStringList{QStringLiteral("Locatore")});
        QCOMPARE(groups("txtProvDom"), QStringList{QStringLiteral("Locatore")});
        // Letters to a named addressee have a Destinatario block to check; the others have the
        // tenant's block, with its own fields, in that role.
        if (def.addressee == Letters::Addressee::Named) {
            QCOMPARE(groups("txtDestinatario"), QStringList{QStringLiteral("Destinatario")});
            QCOMPARE(groups("txtProvDest"), QStringList{QStringLiteral("Destinatario")});
        } else {
            QCOMPARE(groups("txtConduttore01"), QStringList{QStringLiteral("Conduttore")});
            QCOMPARE(groups("txtProvRes"), QStringList{QStringLiteral("Conduttore")});
        }
        // The place and the date belong to neither block.
        QCOMPARE(groups("txtLuogo"), QStringList());
        QCOMPARE(groups("txtData"), QStringList());
    }
}

// Supplies main() with a QApplication, which widgets need. The .moc include follows because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLetterWindows)
#include "tst_letterwindows.moc"

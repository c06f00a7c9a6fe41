/*
 * Tests EditorFrame through two small subclasses, each of which fills in a Description and hands
 * it to build(). The tests press toolbar buttons by object name, and the frame calls back into the
 * lambdas of the description to lay out fields, run checks and turn the screen into a record and
 * back. Records go to files in the test's own folder, while TestContext records messages, dialogs
 * and shared windows for comparison. Position 0 stands for a record not yet stored; stored records
 * count from 1.
 */
#include "common/archivefile.h"
#include "common/messages.h"
#include "support/recorders.h"
#include "ui/card/cardwindow.h"
#include "ui/editor/editorframe.h"
#include "ui/list/listsearchwindow.h"
#include "ui/reader/positionlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// The frame of the record editors, with two tiny editors described to it. One over a file of
// its own: its save runs the checks in their order, its toolbar browses and duplicates, its
// position label is spoken with the position it shows. One over a yearly document archive:
// the year's opening, the showing that clears, the openers its toolbar gets, and a list's
// choice put on screen.
class TestEditorFrame : public QObject {
    Q_OBJECT
private slots:
    void checksRunInOrder_data();
    void checksRunInOrder();
    void browsingDuplicatingAndTheSpokenPosition();
    void aYearlyArchiveOpensItsYearAndClearsOnShowing();
    void theYearlyOpenersAndAChosenRecord();
};

namespace {

const QString kMissingName = QStringLiteral("Attenzione: manca il nome.");
const QString kMissingDate = QStringLiteral("Attenzione: manca la data.");
const QString kBadDate = QStringLiteral("Attenzione: la data non esiste.");
const QString kBadBirth = QStringLiteral("Attenzione: la data di nascita non esiste.");
const QString kNotStored = QStringLiteral("Attenzione: la scheda non è in archivio.");
const QString kDuplicated = QStringLiteral("Scheda duplicata.");
// Widths are in bytes of the stored record. Ten is exactly what a date such as 01/02/2026 takes.
constexpr int kNameWidth = 20;
constexpr int kDateWidth = 10;

using Tool = Form::Tool;

// A tiny editor of its own file: name, date and an optional birth date, a tax code with its
// check picture.
class TinyEditor : public EditorFrame {
public:
    // Counts the runs of the first check. The check passes while the incremented value is above
    // zero, so a test can make it fail by setting a negative number beforehand.
    int steps = 0;

    // Fills in the whole description and then calls build(). The lambdas capture this and go on
    // being called for as long as the editor lives.
    explicit TinyEditor(AppContext &context) : EditorFrame(context, QStringLiteral("Prove")) {
        Description d;
        // Only the name and the date reach the archive. The birth date and the tax code exist on
        // screen for the checks and the picture button, so reading a record does not fill them.
        d.fields = {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), kNameWidth},
                    {QStringLiteral("txtData"), QStringLiteral("Data:"), kDateWidth},
                    {QStringLiteral("txtNascita"), QStringLiteral("Nascita:"), kDateWidth},
                    {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), 20}};
        d.tools =
            CardWindow::recordTools() + CardWindow::browseTools() +
            QList<Tool>{{QStringLiteral("cmdDuplica"), QStringLiteral("Duplica."), QStringLiteral("nuovo")}} +
            CardWindow::closingTools();
        // Duplicating keeps the name on screen and empties the date, so the copy cannot be saved
        // until it gets a date of its own. kNotStored is the warning when there is no stored
        // record to copy.
        d.actions = {{QStringLiteral("cmdDuplica"), [this] {
                          duplicate(
                              kNotStored,
                              [this] {
                                  setText(QStringLiteral("txtData"), {});
                                  return true;
                              },
                              kDuplicated);
                      }}};
        d.body = [this](QVBoxLayout *column) {
            auto *grid = new QGridLayout;
            int row = 0;
            // After the loop row is one past the last field: with four fields it is 4, and row - 1
            // places the button in row 3, beside txtCodFisc. That field therefore has to stay last
            // in d.fields.
            for (const FormField &f : form().fields())
                grid->addWidget(form().makeControl(f.name, this), row++, 0);
            // Qt::NoFocus keeps the picture out of the tab order and leaves the focus where it was
            // when it is clicked.
            QToolButton *check = fieldButton(QStringLiteral("btnCodFisc"), kTaxCodeHint,
                                             QStringLiteral("codfisc"), 20, Qt::NoFocus, this);
            checksTaxCode(check, QStringLiteral("txtCodFisc"));
            grid->addWidget(check, row - 1, 1);
            column->addLayout(grid);
        };
        d.archiveFile = QStringLiteral("Prove.pro");
        // 20 bytes of name and 10 of date make 30. The size has to agree with what write()
        // produces and read() takes apart.
        d.binding.recordSize = kNameWidth + kDateWidth;
        // Latin-1 gives one byte per character, so padding by characters also pads by bytes:
        // "Rossi" gets 15 blanks. leftJustified() pads but does not cut, so a text has to fit its
        // width for the record to keep its size.
        d.binding.write = [this] {
            return (text(QStringLiteral("txtNome")).toLatin1().leftJustified(kNameWidth, ' ') +
                    text(QStringLiteral("txtData")).toLatin1().leftJustified(kDateWidth, ' '));
        };
        // The inverse of write(): the first 20 bytes are the name and the rest is the date.
        // Trimming takes off the padding, and with it any outer blanks the user typed.
        d.binding.read = [this](const QByteArray &bytes) {
            setText(QStringLiteral("txtNome"), QString::fromLatin1(bytes.left(kNameWidth)).trimmed());
            setText(QStringLiteral("txtData"), QString::fromLatin1(bytes.mid(kNameWidth)).trimmed());
        };
        // The order matters, because the first check that fails ends the save and is the one the
        // user hears of. The date is tested for presence before validity, so a blank one gets its
        // own message. The last argument of the birth date's check lets it stay blank.
        d.checks = {
            step([this] { return ++steps > 0; }),
            filled(QStringLiteral("txtNome"), kMissingName),
            filled(QStringLiteral("txtData"), kMissingDate),
            validDate(QStringLiteral("txtData"), kBadDate),
            validDate(QStringLiteral("txtNascita"), kBadBirth, true),
        };
        // The description is moved away here, so everything has to be set before this line.
        build(std::move(d));
    }
};

// An editor on screen with its own context. The context is declared first because the editor's
// initialiser uses it, and the destructor body deletes the editor while the context still exists.
struct Tiny {
    TestContext t;
    TinyEditor *editor = new TinyEditor(t.context);

    Tiny() {
        t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
        editor->show();
        editor->activateWindow();
        // QApplication::focusWidget() reports a widget only while one of the application's windows
        // is active, and the focus comparisons depend on it.
        if (!QTest::qWaitForWindowActive(editor))
            qWarning("the editor did not become active");
    }
    ~Tiny() { delete editor; }
    void click(const char *button) { editor->findChild<QToolButton *>(QLatin1String(button))->click(); }
    // Asks the accessibility interface for the label's name, which is what a screen reader would
    // speak, not the text that is drawn.
    QString spokenPosition() const {
        return QAccessible::queryAccessibleInterface(editor->positionLabel())->text(QAccessible::Name);
    }
    // The archive's size in bytes: 30 for one record. QFileInfo gives 0 for a file that does not
    // exist, so 0 also covers an archive not yet created.
    qint64 stored() const { return QFileInfo(t.file(QStringLiteral("Prove.pro"))).size(); }
};

// A yearly document archive of two fields and a paid box.
constexpr std::array<ArchiveField, 3> kFields{
    {{"name", kNameWidth, "txtNome"}, {"date", kDateWidth, "txtData"}, {"paid", 2, "chkSaldata"}}};
// Derived from kFields at compile time, so the archive and the lists describe the same record and
// cannot drift apart.
constexpr std::array<FieldDef, 3> kLayout = layoutOf(kFields);

// Built on first use and kept until the program ends. The editor and the documents hold its
// address, so it must not be a temporary.
const YearArchive &yearly() {
    static const YearArchive archive = [] {
        YearArchive a;
        a.extension = QStringLiteral(".tst");
        a.fields = kFields;
        a.layout = kLayout;
        a.callerKey = QStringLiteral("prove");
        // The number of the picked item is added with two digits: item 7 asks for tst_art_07.
        a.pickerKeyPrefix = QStringLiteral("tst_art_");
        a.numbering.section = QStringLiteral("Numerazione Prove");
        a.numbering.startKey = QStringLiteral("Inizio");
        a.numbering.dialogClass = QStringLiteral("frmNumerazioneProve");
        a.numbering.title = QStringLiteral("Impostazione inizio numerazione prove");
        // The year is appended to this text to make the window title, so the trailing blank is
        // needed.
        a.editor.yearTitle = QStringLiteral(" Prove anno ");
        return a;
    }();
    return archive;
}

// Describes the lists that the toolbar opens over the same archive. Like yearly(), it is a static
// whose address the editor keeps.
const DocumentList::Kind &lists() {
    static const DocumentList::Kind kind = [] {
        DocumentList::Kind k;
        k.layout = kLayout;
        k.extension = QStringLiteral(".tst");
        // These three have to be names used in kFields, since they point at columns of the layout
        // set above.
        k.paidField = "paid";
        k.dateField = "date";
        k.chartField = "name";
        k.searchObjectName = QStringLiteral("frmTrovaProve");
        k.callerKey = QStringLiteral("prove");
        k.unpaidObjectName = QStringLiteral("frmSospeseProve");
        // The object names are how the openers test tells the windows apart; it expects the
        // annual, monthly and quarterly summaries from their three buttons.
        k.summaries[0].objectName = QStringLiteral("frmRiepAnnualeProve");
        k.summaries[1].objectName = QStringLiteral("frmRiepMensileProve");
        k.summaries[2].objectName = QStringLiteral("frmRiepTrimestraleProve");
        k.exportObjectName = QStringLiteral("frmExpProve");
        k.exportFile = QStringLiteral("Prove.xls");
        return k;
    }();
    return kind;
}

// A tiny editor of a yearly archive, with the yearly editors' toolbar; it counts its showings
// and its clearings in the order they come.
class YearlyEditor : public EditorFrame {
public:
    // build() already adds to this list through the clear step, which works because members are
    // initialised before the constructor body runs.
    QStringList calls;

    explicit YearlyEditor(AppContext &context) : EditorFrame(context, QStringLiteral("Prove")) {
        Description d;
        d.fields = {{QStringLiteral("txtNome"), QStringLiteral("Nome:"), kNameWidth},
                    {QStringLiteral("txtData"), QStringLiteral("Data:"), kDateWidth},
                    {QStringLiteral("chkSaldata"), QStringLiteral("Saldata"), 2, FormField::Check}};
        // Values kept without a visible control. openYear() puts the year into lblAnno, where the
        // test reads it back.
        d.hidden = {{QStringLiteral("lblFile"), {}}, {QStringLiteral("lblAnno"), {}}};
        d.tools = EditorParts::toolbarTools(false);
        d.body = [this](QVBoxLayout *column) {
            for (const FormField &f : form().fields())
                column->addWidget(form().makeControl(f.name, this));
        };
        d.archive = &yearly();
        d.lists = &lists();
        d.shown = [this] { calls << QStringLiteral("shown"); };
        d.clear = [this] {
            calls << QStringLiteral("clear");
            // Going back to position 0 means that a cleared screen no longer stands for a stored
            // record.
            binding().setPosition(0);
        };
        build(std::move(d));
    }
};

// A document for the yearly archive, filled by control names as the editor would do it. The paid
// argument is the stored flag, kPaidYes or kPaidNo, not a boolean.
Document document(const QString &name, const QString &paid) {
    Document d{&yearly(), {}};
    d.set(QStringLiteral("txtNome"), name);
    d.set(QStringLiteral("txtData"), QStringLiteral("01/02/2026"));
    d.set(QStringLiteral("chkSaldata"), paid);
    return d;
}

} // namespace

void TestEditorFrame::checksRunInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("warning"); // "" when the record is stored
    QTest::addColumn<QString>("focus");
    QTest::newRow("everything missing: the first check speaks") << ""
                                                                << ""
                                                                << "" << kMissingName << "txtNome";
    // A single blank counts as missing, so the warning is about a missing date and not an invalid
    // one.
    QTest::newRow("no date") << "Rossi"
                             << " "
                             << "" << kMissingDate << "txtData";
    QTest::newRow("a date that does not exist") << "Rossi"
                                                << "31/02/2026"
                                                << "" << kBadDate << "txtData";
    // The day exists, but 1/2/2026 has 8 characters; the date has to be written with two-digit day
    // and month.
    QTest::newRow("a short date") << "Rossi"
                                  << "1/2/2026"
                                  << "" << kBadDate << "txtData";
    QTest::newRow("a blank birth date passes") << "Rossi"
                                               << "01/02/2026"
                                               << ""
                                               << ""
                                               << "";
    QTest::newRow("a birth date that does not exist") << "Rossi"
                                                      << "01/02/2026"
                                                      << "30/02/1970" << kBadBirth << "txtNascita";
}

void TestEditorFrame::checksRunInOrder() {
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, birth);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    Tiny e;
    e.editor->setText(QStringLiteral("txtNome"), name);
    e.editor->setText(QStringLiteral("txtData"), date);
    e.editor->setText(QStringLiteral("txtNascita"), birth);
    e.click("cmdSalva");
    QCOMPARE(e.editor->steps, 1); // the step runs first, once
    if (warning.isEmpty()) {
        // Exactly one message, and it says the record was appended, not changed.
        QCOMPARE(e.t.messages.texts(), QStringList{Msg::kAppended});
        QCOMPARE(e.stored(), kNameWidth + kDateWidth);
        QCOMPARE(e.editor->positionLabel()->text(), QStringLiteral("1"));
    } else {
        QCOMPARE(e.t.messages.texts(), QStringList{warning});
        QCOMPARE(e.t.messages.lastKind(), QStringLiteral("warning"));
        // The warning leaves the focus in the field it is about, ready for correction.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A refused save leaves the archive without a byte, and the position label stays empty.
        QCOMPARE(e.stored(), 0);
        QCOMPARE(e.editor->positionLabel()->text(), QString());
    }

    // A step that fails stops the save without a word of the frame's own.
    e.t.messages.clear();
    // The save raises -10 to -9, which is not above zero, so the first step fails. Even in the row
    // with everything missing no message appears, which shows that the later checks were not
    // reached.
    e.editor->steps = -10;
    e.click("cmdSalva");
    QVERIFY(e.t.messages.shown.isEmpty());
}

void TestEditorFrame::browsingDuplicatingAndTheSpokenPosition() {
    Tiny e;
    // Without a position the label speaks its bare name, with no colon or number.
    QCOMPARE(e.spokenPosition(), QStringLiteral("Posizione in archivio"));
    e.click("cmdDuplica"); // nothing stored yet to duplicate
    QCOMPARE(e.t.messages.texts(), QStringList{kNotStored});
    e.t.messages.clear();

    for (const char *name : {"Rossi", "Bianchi", "Verdi"}) {
        // After a save the editor stands on the stored record. Going back to 0 makes the next save
        // add another, so the three names end up at positions 1, 2 and 3.
        e.editor->binding().setPosition(0);
        e.editor->setText(QStringLiteral("txtNome"), QLatin1String(name));
        e.editor->setText(QStringLiteral("txtData"), QStringLiteral("01/02/2026"));
        e.click("cmdSalva");
    }
    QCOMPARE(e.spokenPosition(), QStringLiteral("Posizione in archivio: 3"));
    // Every move changes what is spoken with what is shown.
    const struct {
        const char *button;
        const char *name;
        const char *position;
    } moves[] = {{"cmdPrimo", "Rossi", "1"},
                 {"cmdAvanti", "Bianchi", "2"},
                 {"cmdUltimo", "Verdi", "3"},
                 {"cmdIndietro", "Bianchi", "2"}};
    // The moves form one path starting from position 3: first 1, next 2, last 3, previous 2. They
    // end on Bianchi, the record the duplication below starts from.
    for (const auto &m : moves) {
        e.click(m.button);
        QCOMPARE(e.editor->text(QStringLiteral("txtNome")), QLatin1String(m.name));
        QCOMPARE(e.editor->positionLabel()->text(), QLatin1String(m.position));
        QCOMPARE(e.spokenPosition(),
                 PositionLabel::kSpokenName + QStringLiteral(": ") + QLatin1String(m.position));
    }

    e.t.messages.clear();
    e.click("cmdDuplica");
    QCOMPARE(e.t.messages.texts(), QStringList{kDuplicated});
    // The copy is a new record: it has no position until it is saved, and the spoken name loses
    // its number along with the label.
    QCOMPARE(e.editor->positionLabel()->text(), QString());
    QCOMPARE(e.spokenPosition(), QStringLiteral("Posizione in archivio"));
    QCOMPARE(e.editor->text(QStringLiteral("txtNome")), QStringLiteral("Bianchi"));
    QCOMPARE(e.editor->text(QStringLiteral("txtData")), QString());

    // The tax-code picture checks the trimmed code; the status line shows its hint.
    e.editor->setText(QStringLiteral("txtCodFisc"), QStringLiteral(" RSSMRA80A01H501U "));
    e.click("btnCodFisc");
    QCOMPARE(e.t.shared.opened.size(), 1);
    QCOMPARE(e.t.shared.opened[0].window, QStringLiteral("taxCode"));
    QCOMPARE(e.t.shared.opened[0].key, QStringLiteral("RSSMRA80A01H501U"));
    QCOMPARE(e.editor->findChild<QToolButton *>(QStringLiteral("btnCodFisc"))->accessibleName(),
             EditorFrame::kTaxCodeHint);

    e.click("cmdEsci");
    // The editor is still read after closing and is deleted by Tiny, so closing must hide it
    // without destroying it.
    QVERIFY(!e.editor->isVisible());
}

void TestEditorFrame::aYearlyArchiveOpensItsYearAndClearsOnShowing() {
    TestContext t;
    YearlyEditor e(t.context);
    QCOMPARE(e.calls, QStringList{QStringLiteral("clear")}); // once built
    // The blanks around the year are trimmed before it goes into the title and the label.
    e.openYear(t.file(QStringLiteral("2026.tst")), QStringLiteral(" 2026 "));
    QCOMPARE(e.windowTitle(), QStringLiteral(" Prove anno 2026"));
    QCOMPARE(e.text(QStringLiteral("lblAnno")), QStringLiteral("2026"));
    QCOMPARE(e.archivePath(), t.file(QStringLiteral("2026.tst")));

    // Every showing runs the editor's own step, then clears; one the window system makes does not.
    e.calls.clear();
    e.show();
    QCOMPARE(e.calls, (QStringList{QStringLiteral("shown"), QStringLiteral("clear")}));
    e.hide();
    e.show();
    // Two showings with two entries each; hiding adds none.
    QCOMPARE(e.calls.size(), 4);

    // The document on screen: the box as its stored flag.
    e.setText(QStringLiteral("txtNome"), QStringLiteral("Rossi"));
    e.setChecked(QStringLiteral("chkSaldata"), true);
    // document() gathers the screen by control names and turns the ticked box into the flag the
    // archive stores.
    QCOMPARE(e.document().value(QStringLiteral("chkSaldata")), kPaidYes);
    QCOMPARE(e.document().value(QStringLiteral("txtNome")), QStringLiteral("Rossi"));
}

void TestEditorFrame::theYearlyOpenersAndAChosenRecord() {
    TestContext t;
    YearlyEditor e(t.context);
    e.openYear(t.file(QStringLiteral("2026.tst")), QStringLiteral("2026"));
    const QString path = t.file(QStringLiteral("2026.tst"));
    // Position 0 appends, so Rossi becomes record 1 and Bianchi record 2. The showRecord() calls
    // below rely on that order.
    QVERIFY(DocumentArchive::store(document(QStringLiteral("Rossi"), kPaidYes), path, 0));
    QVERIFY(DocumentArchive::store(document(QStringLiteral("Bianchi"), kPaidNo), path, 0));

    // The toolbar's openers: the numbering, the lists over the year's archive, the help.
    QStringList keys;
    // The cast gives null for dialogs that are not list searches, so only those add their key.
    t.dialogs.look = [&keys](QDialog &dialog) {
        if (auto *list = qobject_cast<ListSearchWindow *>(&dialog))
            keys << list->callerKey();
    };
    // The buttons are pressed in the order of the expected names below; the two lists have to
    // change together.
    for (const char *button : {"cmdNumerazione", "cmdTrova", "cmdSospese", "cmdRiepAnnuale", "cmdRiepMensile",
                               "cmdRiepTrimestrale", "cmdEsporta"})
        e.findChild<QToolButton *>(QLatin1String(button))->click();
    QCOMPARE(t.dialogs.shown,
             (QStringList{QStringLiteral("frmNumerazioneProve"), QStringLiteral("frmTrovaProve"),
                          QStringLiteral("frmSospeseProve"), QStringLiteral("frmRiepAnnualeProve"),
                          QStringLiteral("frmRiepMensileProve"), QStringLiteral("frmRiepTrimestraleProve"),
                          QStringLiteral("frmExpProve")}));
    QCOMPARE(keys.first(), QStringLiteral("prove")); // the search loads only for its own key
    // These three open shared windows and not dialogs, so they are recorded in t.shared.opened,
    // one entry per call and in call order.
    e.pickItem(7);
    e.editLogo();
    e.importProperty();
    QCOMPARE(t.shared.opened.size(), 3);
    QCOMPARE(t.shared.opened[0].key, QStringLiteral("tst_art_07"));
    QCOMPARE(t.shared.opened[1].window, QStringLiteral("logo"));
    QCOMPARE(t.shared.opened[2].window, QStringLiteral("propertySearch"));
    QCOMPARE(t.shared.opened[2].key, QStringLiteral("prove"));

    // A list's choice: the record and its position on screen, the box as stored.
    e.showRecord(2);
    QCOMPARE(e.text(QStringLiteral("txtNome")), QStringLiteral("Bianchi"));
    QVERIFY(!e.isChecked(QStringLiteral("chkSaldata")));
    QCOMPARE(e.position(), 2);
    // Going from the unpaid record to the paid one shows that the box follows the record and does
    // not keep its last state.
    e.showRecord(1);
    QCOMPARE(e.text(QStringLiteral("txtNome")), QStringLiteral("Rossi"));
    QVERIFY(e.isChecked(QStringLiteral("chkSaldata")));
    QCOMPARE(e.position(), 1);
    // One that cannot be read leaves the screen as it was.
    QVERIFY(t.messages.shown.isEmpty());
    // The archive holds two records, so 3 lies past its end. Text and position must both stay on
    // record 1; changing one alone would make a later save hit the wrong record.
    e.showRecord(3);
    QCOMPARE(t.messages.texts(), QStringList{Msg::kArchiveFailure});
    QCOMPARE(t.messages.lastKind(), QStringLiteral("error")); // as browsing reports it
    QCOMPARE(e.text(QStringLiteral("txtNome")), QStringLiteral("Rossi"));
    QCOMPARE(e.position(), 1);
}

QTEST_MAIN(TestEditorFrame)
#include "tst_editorframe.moc"

#include "common/messages.h"
#include "support/listwindow.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/list/listsearchwindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// A list window over a fixed set of records: each record is listed when it contains the
// first criterion (or always when that is blank).
class SampleWindow : public ListSearchWindow {
public:
    SampleWindow(AppContext &context, QList<ListEntry> records, ListWindowDef def)
        : ListSearchWindow(context, std::move(def), nullptr), m_records(std::move(records)) {}
    bool archiveFails = false;
    int unreadable = 0;
    QList<ListEntry> chosen;

protected:
    Collected collect(const QStringList &criteria) override {
        Collected c;
        c.ok = !archiveFails;
        c.unreadable = unreadable;
        for (const ListEntry &e : m_records) {
            if (criteria.isEmpty() || criteria[0].trimmed().isEmpty() || e.line.contains(criteria[0]))
                c.entries.append(e);
        }
        return c;
    }
    void choose(const ListEntry &entry) override { chosen.append(entry); }

private:
    QList<ListEntry> m_records;
};

ListWindowDef sampleDef() {
    ListWindowDef def;
    def.title = QStringLiteral(" Trova prove in archivio");
    def.reportTitle = QStringLiteral("Riepilogo prove");
    for (int i = 1; i <= 10; ++i)
        def.criteria.append({QStringLiteral("txtCampo%1").arg(i, 2, 10, QChar(u'0')),
                             QStringLiteral("Campo %1:").arg(i),
                             QStringLiteral("effCampo%1").arg(i, 2, 10, QChar(u'0'))});
    return def;
}

const QList<ListEntry> kRecords{
    {QStringLiteral("Villa al mare      Rossi"), 1},
    {QStringLiteral("Appartamento       Bianchi"), 2},
    {QStringLiteral("Box                Rossi"), 3},
    {QStringLiteral("Appartamento       Bianchi"), 4},
};

QPushButton *buttonNamed(QWidget *w, const char *name) {
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class TestListSearchWindow : public QObject {
    Q_OBJECT
private slots:
    void searchShowsSortedLinesAndCount();
    void archiveFailureStaysOnCriteria();
    void unreadableRecordsAreListedAroundAndReported();
    void findBoxOnTheWindow();
    void emptyListMessage();
    void doubleClickChoosesTheLineClicked();
    void doubleClickWithoutLineDoesNothing();
    void returnChoosesTheCurrentLine_data();
    void returnChoosesTheCurrentLine();
    void returnWithoutLineChoosesNothingAndPressesNoButton_data();
    void returnWithoutLineChoosesNothingAndPressesNoButton();
    void theListIsEnteredOnItsLine();
    void longLinesScrollWithinTheWindowsOwnSize();
    void printGetsTitleAndLines();
    void listOnlyWindowFillsOnShow();
    void everyControlIsNamed();
};

void TestListSearchWindow::searchShowsSortedLinesAndCount() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.show();
    QVERIFY(!w.showingList());
    QCOMPARE(w.focusWidget(), w.criterion(0));
    w.criterion(3)->setText(QStringLiteral("   "));
    w.criterion(5)->setText(QStringLiteral("x"));
    w.search();
    QVERIFY(w.showingList());
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("1"));
    const QList<ListEntry> expected{kRecords[1], kRecords[3], kRecords[2], kRecords[0]};
    QCOMPARE(w.entries(), expected);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 4 schede."));
    QCOMPARE(w.focusWidget(), w.findChild<QLineEdit *>(QStringLiteral("txtTrova")));
    QVERIFY(QFontInfo(w.list()->item(0)->font()).fixedPitch());
    QCOMPARE(w.list()->item(0)->font().pointSize(), 12);
    QVERIFY(t.messages.shown.isEmpty());
}

void TestListSearchWindow::archiveFailureStaysOnCriteria() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.archiveFails = true;
    w.show();
    w.search();
    QVERIFY(!w.showingList());
    QCOMPARE(t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(t.messages.last(), Msg::kArchiveFailure);
    QVERIFY(w.findChild<QLabel *>(QStringLiteral("lblAttendere"))->isHidden());
}

void TestListSearchWindow::unreadableRecordsAreListedAroundAndReported() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.unreadable = 1;
    w.show();
    w.search();
    QVERIFY(w.showingList());
    QCOMPARE(w.entries().size(), 4);
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.last(), Msg::kArchiveFailure);
}

void TestListSearchWindow::findBoxOnTheWindow() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.show();
    w.search();
    auto *text = w.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    QPushButton *find = buttonNamed(&w, "btnTrova");

    // Return in the find edit only moves on to the button.
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("ROSSI"));
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), find);
    QCOMPARE(w.list()->currentRow(), -1);

    find->click();
    QCOMPARE(w.list()->currentRow(), 2); // "Box ... Rossi"
    find->click();
    QCOMPARE(w.list()->currentRow(), 3); // "Villa ... Rossi"
    find->click();
    QCOMPARE(w.list()->currentRow(), 2); // wrapped round
    text->setText(QStringLiteral("bianchi"));
    find->click();
    QCOMPARE(w.list()->currentRow(), 0); // a new text starts again from the top
    QVERIFY(t.messages.shown.isEmpty()); // never a message, hit or not
    text->setText(QStringLiteral("verdi"));
    find->click();
    QCOMPARE(w.list()->currentRow(), 0);
    QVERIFY(t.messages.shown.isEmpty());

    // The memory lasts until the window is shown again.
    QCOMPARE(w.findBox().memory(), QStringLiteral("verdi"));
    w.hide();
    w.show();
    QCOMPARE(w.findBox().memory(), QString());
    QCOMPARE(text->text(), QString());
}

void TestListSearchWindow::emptyListMessage() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.show();
    w.criterion(0)->setText(QStringLiteral("nessuno"));
    w.search();
    QCOMPARE(w.entries().size(), 0);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 0 schede."));
    buttonNamed(&w, "btnTrova")->click();
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.lastKind(), QStringLiteral("plain"));
    QCOMPARE(t.messages.last(),
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestListSearchWindow::doubleClickChoosesTheLineClicked() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.search();
    // Rows 0 and 1 read alike; they come from records 2 and 4.
    QCOMPARE(w.list()->item(0)->text(), w.list()->item(1)->text());
    const QRect rect = w.list()->visualItemRect(w.list()->item(1));
    QTest::mouseClick(w.list()->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(w.list()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(w.chosen.size(), 1);
    QCOMPARE(w.chosen.first(), kRecords[3]);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.list()->count(), 0); // closing empties the list
}

void TestListSearchWindow::doubleClickWithoutLineDoesNothing() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.show();
    w.search();
    w.chooseRow(-1);
    QVERIFY(w.chosen.isEmpty());
    QVERIFY(w.isVisible());
}

namespace {

// The window shown and active, its list of `records` filled, the focus in the find box.
void showList(SampleWindow &w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    buttonNamed(&w, "btnCerca")->setFocus();
    QTest::keyClick(buttonNamed(&w, "btnCerca"), Qt::Key_Space);
    QVERIFY(w.showingList());
}

// Tab from the find box to its button and on to the list, as a user goes.
void tabIntoTheList(SampleWindow &w) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttonNamed(&w, "btnTrova"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.list());
}

} // namespace

void TestListSearchWindow::returnChoosesTheCurrentLine_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Return does what the double click does: the line's record is handed on, the window closes.
// A single click before it only makes the line current.
void TestListSearchWindow::returnChoosesTheCurrentLine() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    showList(w);
    tabIntoTheList(w);
    QTest::keyClick(w.list(), Qt::Key_Down);
    QCOMPARE(w.list()->currentRow(), 1);
    // A click chooses nothing, whatever the style makes of it.
    const QRect rect = w.list()->visualItemRect(w.list()->item(2));
    QTest::mouseClick(w.list()->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(w.chosen.isEmpty());
    QVERIFY(w.isVisible());
    QTest::keyClick(w.list(), Qt::Key_Up);
    QCOMPARE(w.list()->currentRow(), 1);
    QTest::keyClick(w.list(), Qt::Key(key), modifiers);
    // Rows 0 and 1 read alike; row 1 comes from record 4.
    QCOMPARE(w.chosen, QList<ListEntry>{kRecords[3]});
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(t.messages.shown.isEmpty());
}

void TestListSearchWindow::returnWithoutLineChoosesNothingAndPressesNoButton_data() {
    QTest::addColumn<QString>("criterion");
    QTest::newRow("empty list") << "nessuno";
    QTest::newRow("no current line") << "";
}

// With no line to choose, Return copies nothing and leaves the window open; nor does it reach
// the dialog's default button (here Trova, which would say the list is empty or select a line).
void TestListSearchWindow::returnWithoutLineChoosesNothingAndPressesNoButton() {
    QFETCH(QString, criterion);
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.criterion(0)->setText(criterion);
    showList(w);
    buttonNamed(&w, "btnTrova")->setDefault(true);
    tabIntoTheList(w);
    w.list()->setCurrentRow(-1);
    QCOMPARE(w.list()->currentRow(), -1);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(w.list(), key);
        QVERIFY(w.chosen.isEmpty());
        QVERIFY(w.isVisible());
        QCOMPARE(w.list()->currentRow(), -1);
        QVERIFY(t.messages.shown.isEmpty());
    }
}

// Entered by key, the list is on a line: the first one, selected, and Down goes to the
// second; a line chosen before is kept. The find box keeps its rules.
void TestListSearchWindow::theListIsEnteredOnItsLine() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    showList(w);
    QCOMPARE(w.list()->currentRow(), -1);
    tabIntoTheList(w);
    QCOMPARE(w.list()->currentRow(), 0);
    QVERIFY(w.list()->selectionModel()->isRowSelected(0, {}));
    QTest::keyClick(w.list(), Qt::Key_Down);
    QCOMPARE(w.list()->currentRow(), 1);

    // Back to the find box and in again: the same line.
    QTest::keyClick(w.list(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), buttonNamed(&w, "btnTrova"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.list());
    QCOMPARE(w.list()->currentRow(), 1);
    QVERIFY(w.list()->selectionModel()->isRowSelected(1, {}));

    // A line found by Trova is the one the list is entered on.
    auto *text = w.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    text->setText(QStringLiteral("villa"));
    buttonNamed(&w, "btnTrova")->click();
    QCOMPARE(w.list()->currentRow(), 3);
    text->setFocus(Qt::TabFocusReason);
    tabIntoTheList(w);
    QCOMPARE(w.list()->currentRow(), 3);
    QVERIFY(w.chosen.isEmpty());
}

void TestListSearchWindow::printGetsTitleAndLines() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    w.show();
    w.criterion(0)->setText(QStringLiteral("Rossi"));
    w.search();
    buttonNamed(&w, "btnStampa")->click();
    const auto &requests = t.shared.opened;
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].window, QStringLiteral("listPrint"));
    QCOMPARE(requests[0].key, QStringLiteral("Riepilogo prove"));
    QCOMPARE(requests[0].lines, (QStringList{kRecords[2].line, kRecords[0].line}));
    QCOMPARE(requests[0].owner, &w);
}

void TestListSearchWindow::listOnlyWindowFillsOnShow() {
    TestContext t;
    ListWindowDef def;
    def.title = QStringLiteral(" Elenco");
    def.sorted = false;
    def.emptyListAsInformation = true;
    SampleWindow w(t.context, kRecords, def);
    w.show();
    QVERIFY(w.showingList());
    QCOMPARE(w.entries(), kRecords); // archive order
    QCOMPARE(w.focusWidget(), w.findChild<QLineEdit *>(QStringLiteral("txtTrova")));

    SampleWindow empty(t.context, {}, def);
    empty.show();
    buttonNamed(&empty, "btnTrova")->click();
    QCOMPARE(t.messages.lastKind(), QStringLiteral("information"));
    QCOMPARE(t.messages.last(), Msg::kEmptyList);
}

void TestListSearchWindow::everyControlIsNamed() {
    TestContext t;
    SampleWindow w(t.context, kRecords, sampleDef());
    QVERIFY(controlsWithoutAccessibleName(&w).isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral(" Trova prove in archivio"));
    QCOMPARE(w.size(), QSize(862, 560));
    QVERIFY(w.findChild<QFrame *>(QStringLiteral("effCampo07")));
    w.setCallerKey(QStringLiteral("  immobili "));
    QCOMPARE(w.callerKey(), QStringLiteral("immobili"));
}

// A result line of 150 characters: the window keeps its size and place, and the line
// scrolls sideways into view whole, wherever it stands in the list.
void TestListSearchWindow::longLinesScrollWithinTheWindowsOwnSize() {
    TestContext t;
    const QString longLine = ListWindowCheck::longText(150);
    SampleWindow w(t.context,
                   {{QStringLiteral("Appartamento"), 1}, {longLine, 2}, {QStringLiteral("Zona"), 3}},
                   sampleDef());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint place = w.pos();
    QCOMPARE(w.size(), QSize(862, 560));
    buttonNamed(&w, "btnCerca")->click();
    QVERIFY(w.showingList());
    QCOMPARE(w.size(), QSize(862, 560));
    QCOMPARE(w.minimumSize(), w.maximumSize()); // the user cannot widen it either
    QCOMPARE(w.pos(), place);
    ListWindowCheck::longestLineScrollsIntoView(*w.list());
}

QTEST_MAIN(TestListSearchWindow)
#include "tst_listsearchwindow.moc"

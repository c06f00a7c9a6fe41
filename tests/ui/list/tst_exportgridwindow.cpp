// The shared export window with a caller's own table: editable and right-aligned columns,
// a row filter, a sort key, a given column width, the grid worked by keys, and the grid as
// an accessibility client reads it.
#include "common/archivefile.h"
#include "common/messages.h"
#include "support/recorders.h"
#include "ui/fieldbehaviour.h"
#include "ui/list/exportgridwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

constexpr std::array<FieldDef, 3> kLayout{{{"description", 20}, {"month", 2}, {"amount", 9}}};

const std::array<ExportTable::Column, 3> kColumns{{
    {"Voce", 300, "{description}"},
    {"Mese", 80, "{month}", nullptr, false, false, 55},
    {"Importo", 150, "{amount}", "Importo (€)", true, true},
}};

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ExportGridDef def(const TestContext &t) {
    ExportGridDef d;
    d.title = QStringLiteral(" Esporta spese");
    d.archivePath = t.file(QStringLiteral("Spese.pro"));
    d.layout = kLayout;
    d.columns = kColumns;
    d.filter = [](const RecordBuffer &r) { return r.field("amount") != u"0,00"; };
    d.sortKey = [](const RecordBuffer &r) { return r.field("month"); };
    d.numberCaption.clear();
    d.filePath = t.file(QStringLiteral("Spese.xls"));
    d.worksheet = QStringLiteral("Spese");
    d.ready = QStringLiteral("Esportazione spese.");
    d.exportHint = QStringLiteral("Esporta le spese.");
    d.texts = {QStringLiteral("Esportare?"), Msg::kExportSpreadsheetFailure, ExportFlow::Box::Plain,
               QStringLiteral("Aprire?")};
    return d;
}

void store(const QString &path, const char *description, const char *month, const char *amount) {
    RecordBuffer r(kLayout);
    r.setField("description", QString::fromUtf8(description));
    r.setField("month", QString::fromUtf8(month));
    r.setField("amount", QString::fromUtf8(amount));
    QVERIFY(Archive::store(path, r.bytes(), 0).has_value());
}

} // namespace

class TestExportGridWindow : public QObject {
    Q_OBJECT
private slots:
    void callersTable();
    void editedCellIsWritten();
    void keysInTheGrid_data();
    void keysInTheGrid();
    void accessibilityClientReadsTheGrid();
    void emptyCellsAndRowNumbersAsAReaderHearsThem();
};

void TestExportGridWindow::callersTable() {
    TestContext t;
    const QString archive = t.file(QStringLiteral("Spese.pro"));
    store(archive, "Condominio", "03", "120,00");
    store(archive, "Nulla", "01", "0,00");
    store(archive, "Acqua", "02", "35,50");
    ExportGridWindow window(t.context, def(t));
    window.show();
    const QAbstractItemModel *grid = window.grid()->model();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->index(0, 0).data().toString(), QStringLiteral("Acqua"));
    QCOMPARE(grid->index(1, 0).data().toString(), QStringLiteral("Condominio"));
    QCOMPARE(grid->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Importo (€)"));
    QCOMPARE(grid->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(window.grid()->columnWidth(1), 55);
    QVERIFY(window.grid()->columnWidth(0) > 20 && window.grid()->columnWidth(0) <= 320);
    QCOMPARE(window.grid()->editTriggers() & QAbstractItemView::DoubleClicked,
             QAbstractItemView::DoubleClicked);
    QVERIFY(controlsWithoutAccessibleName(&window).isEmpty());
    QVERIFY(t.messages.shown.isEmpty());
}

// The user types into an amount and presses the export button with the cell still open.
void TestExportGridWindow::editedCellIsWritten() {
    TestContext t;
    const QString archive = t.file(QStringLiteral("Spese.pro"));
    store(archive, "Condominio", "03", "120,00");
    store(archive, "Acqua", "02", "35,50");
    const QByteArray before = readAll(archive);
    ExportGridWindow window(t.context, def(t));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTableView *view = window.grid();
    const QModelIndex amount = view->model()->index(1, 2);
    view->setCurrentIndex(amount);
    view->edit(amount);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("125,00"));

    // No to the question writes nothing and keeps the edit.
    t.messages.answers = {false};
    window.findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    QVERIFY(!QFile::exists(window.filePath()));
    QCOMPARE(view->model()->index(1, 2).data().toString(), QStringLiteral("125,00"));

    t.messages.answers = {true, true};
    window.findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    QCOMPARE(t.messages.texts(), (QStringList{"Esportare?", "Esportare?", "Aprire?"}));
    const QByteArray bytes = readAll(window.filePath());
    QVERIFY(bytes.contains(
        "<td style=\"text-align: left;\">Condominio</td><td style=\"text-align: left;\">03</td>"
        "<td style=\"text-align: right;\">125,00</td>"));
    QVERIFY(bytes.contains("<td style=\"text-align: right;\">35,50</td>"));
    QCOMPARE(readAll(archive), before); // the archive is never written
    QCOMPARE(t.opener.opened, QStringList{u'"' + window.filePath() + u'"'});
}

void TestExportGridWindow::keysInTheGrid_data() {
    QTest::addColumn<bool>("editing"); // the first row's amount open in its editor, "99,00" typed
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus"); // where the focus is then
    QTest::addColumn<int>("row");       // the grid's current cell then
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("amount"); // the first row's amount then
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const char *grid = "grdRecords";
    QTest::newRow("Tab leaves the grid")
        << false << int(Qt::Key_Tab) << none << "cmdEsporta" << 0 << 2 << "35,50";
    QTest::newRow("Shift+Tab leaves it back")
        << false << int(Qt::Key_Backtab) << shift << "cmdEsci" << 0 << 2 << "35,50";
    QTest::newRow("Left moves a cell") << false << int(Qt::Key_Left) << none << grid << 0 << 1 << "35,50";
    QTest::newRow("Down moves a row") << false << int(Qt::Key_Down) << none << grid << 1 << 2 << "35,50";
    QTest::newRow("editor: Return commits")
        << true << int(Qt::Key_Return) << none << grid << 0 << 2 << "99,00";
    QTest::newRow("editor: Tab commits, leaves")
        << true << int(Qt::Key_Tab) << none << "cmdEsporta" << 0 << 2 << "99,00";
    QTest::newRow("editor: Shift+Tab commits, leaves back")
        << true << int(Qt::Key_Backtab) << shift << "cmdEsci" << 0 << 2 << "99,00";
    QTest::newRow("editor: Esc drops the edit")
        << true << int(Qt::Key_Escape) << none << grid << 0 << 2 << "35,50";
}

// The grid is one stop of the Tab key among the window's buttons, entered and left by Tab
// and Shift+Tab, inside it the arrows move; an open editor commits on Return and on Tab or
// Shift+Tab, which then leave the grid as they do from a cell.
void TestExportGridWindow::keysInTheGrid() {
    QFETCH(bool, editing);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, amount);
    TestContext t;
    const QString archive = t.file(QStringLiteral("Spese.pro"));
    store(archive, "Condominio", "03", "120,00");
    store(archive, "Acqua", "02", "35,50");
    ExportGridWindow window(t.context, def(t));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableView *view = window.grid();
    QWidget *exit = window.findChild<QToolButton *>(QStringLiteral("cmdEsci"));
    exit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(exit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view);
    const QModelIndex first = view->model()->index(0, 2);
    view->setCurrentIndex(first);
    if (editing) {
        view->edit(first);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("99,00"));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(view->currentIndex(), view->model()->index(row, column));
    QCOMPARE(first.data().toString(), amount);
    QTRY_VERIFY(!view->findChild<QLineEdit *>()); // no editor left open
}

void TestExportGridWindow::accessibilityClientReadsTheGrid() {
    TestContext t;
    const QString archive = t.file(QStringLiteral("Spese.pro"));
    for (int i = 0; i < 300; ++i)
        store(archive, "Voce", "01", "1,00");
    QAccessible::setActive(true);
    {
        ExportGridWindow window(t.context, def(t));
        window.show();
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(window.grid());
        QVERIFY(grid && grid->tableInterface());
        QCOMPARE(grid->tableInterface()->rowCount(), 300);
        QCOMPARE(grid->tableInterface()->cellAt(299, 2)->text(QAccessible::Name), QStringLiteral("1,00"));
        window.fillGrid(); // a fresh read drops what the client had asked for
        QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Voce"));
    }
    QAccessible::setActive(false);
}

// A cell that shows nothing is said as empty, where a reader said only its column's header;
// a cell of blanks too. The grid's row header is hidden but still given to a reader, which
// said each row's number before the first cell, the same number again: it says nothing.
void TestExportGridWindow::emptyCellsAndRowNumbersAsAReaderHearsThem() {
    TestContext t;
    const QString archive = t.file(QStringLiteral("Spese.pro"));
    store(archive, "", "  ", "5,00");
    store(archive, "Acqua", "02", "35,50");
    ExportGridDef numbered = def(t);
    numbered.numberCaption = QStringLiteral("N.");
    numbered.sortKey = {};
    QAccessible::setActive(true);
    {
        ExportGridWindow window(t.context, numbered);
        window.show();
        QAccessibleTableInterface *grid =
            QAccessible::queryAccessibleInterface(window.grid())->tableInterface();
        QVERIFY(grid);
        const auto said = [grid](int row) {
            QStringList out;
            for (int c = 0; c < grid->columnCount(); ++c)
                out << grid->cellAt(row, c)->text(QAccessible::Name);
            return out;
        };
        QCOMPARE(said(0), (QStringList{"1", "vuoto", "vuoto", "5,00"}));
        QCOMPARE(said(1), (QStringList{"2", "Acqua", "02", "35,50"}));
        for (int r = 0; r < 2; ++r) {
            for (QAccessibleInterface *header : grid->cellAt(r, 0)->tableCellInterface()->rowHeaderCells())
                QCOMPARE(header->text(QAccessible::Name), QString());
        }
        // On screen the cells stay empty, and the column headers are said as shown.
        QCOMPARE(window.grid()->model()->index(0, 1).data().toString(), QString());
        QCOMPARE(
            grid->cellAt(0, 1)->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
            QStringLiteral("Voce"));
    }
    QAccessible::setActive(false);
}

QTEST_MAIN(TestExportGridWindow)
#include "tst_exportgridwindow.moc"

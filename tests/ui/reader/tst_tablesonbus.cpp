#include "support/busclient.h"
#include "support/waitlimit.h"
#include "ui/list/linelistview.h"
#include "ui/list/takingschartview.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/screenreader.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QChart>
#include <QDBusVariant>
#include <QHeaderView>
#include <QListWidget>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>
#include <functional>
#include <utility>

QT_BEGIN_NAMESPACE
// The toolkit's D-Bus library shows every call the program receives to these hooks, in the
// order they were added, before the bridge handles it.
extern Q_DBUS_EXPORT void qDBusAddSpyHook(void (*)(const QDBusMessage &));
QT_END_NAMESPACE

// What an assistive tool's calls of the table, table-cell and selection interfaces reach
// through the platform's bridge, made on every kind of table the windows show (a search's
// list, the expense items, an export grid, the calendar's days, a tree, a drop-down's list,
// the takings chart's figures), full and empty, as another program on the accessibility bus
// makes them: a row, column, cell or index outside the table, negative, past its end, the
// largest and smallest numbers, or none at all, is answered with an error and the program
// lives on; so is a table call made on a cell, a cell kept by the tool after its line went,
// and a call whose line goes between the program's screen and the bridge; a table call
// refused on a cell leaves the table's cells and current line as they were. Run on a screen
// with that bus (accessibility_bus.py).
class TestTablesOnBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCallAboutACellOutsideIsRefused_data();
    void everyCallAboutACellOutsideIsRefused();
    void aCellOfALineThatWentAnswersNothing_data();
    void aCellOfALineThatWentAnswersNothing();
    void aLineGoneBeforeTheBridgeIsNoCell_data();
    void aLineGoneBeforeTheBridgeIsNoCell();
    void aTableCallOnACellChangesNothing_data();
    void aTableCallOnACellChangesNothing();

private:
    QDBusMessage call(QAccessibleInterface *object, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const {
        return m_tool.call(BusClient::path(object), interface, method, arguments);
    }
    QString nameOnBus(QAccessibleInterface *object) const;

    BusClient m_tool;
};

namespace {

const QString kTable = QStringLiteral("org.a11y.atspi.Table");
const QString kTableCell = QStringLiteral("org.a11y.atspi.TableCell");
const QString kSelection = QStringLiteral("org.a11y.atspi.Selection");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Done to the program once a table call has passed its screen, before the bridge handles it.
std::function<void()> &between() {
    static std::function<void()> done;
    return done;
}

void afterTheScreen(const QDBusMessage &call) {
    if (call.interface() == kTable && between())
        std::exchange(between(), {})();
}

// A table of `kind` in `window`, with `lines` lines (a calendar has its month), and how to
// take its lines from `from` on away, as the windows do: a search's list is set anew, the
// expense items and a grid lose rows, a tree loses items.
struct ShownTable {
    QWidget *view = nullptr;
    std::function<void(int from)> shorten;
};

QString line(int row) {
    return QStringLiteral("Riga %1").arg(row + 1);
}

ShownTable makeTable(const QString &kind, int lines, QWidget *window) {
    auto *layout = new QVBoxLayout(window);
    if (kind == u"search list") {
        auto *list = new LineListView(window);
        const auto fill = [list](int count) {
            ListLines shown;
            for (int row = 0; row < count; ++row)
                shown.append(line(row), row);
            list->setLines(std::move(shown));
        };
        fill(lines);
        layout->addWidget(list);
        return {list, fill};
    }
    if (kind == u"expense items") {
        auto *list = new QListWidget(window);
        for (int row = 0; row < lines; ++row)
            list->addItem(line(row));
        layout->addWidget(list);
        return {list, [list](int from) {
                    while (list->count() > from)
                        delete list->takeItem(list->count() - 1);
                }};
    }
    if (kind == u"export grid") {
        // As the archive-export window's: 26 columns headed, the row header hidden.
        auto *model = new QStandardItemModel(lines, 26, window);
        for (int row = 0; row < lines; ++row) {
            for (int column = 0; column < 26; ++column)
                model->setItem(row, column, new QStandardItem(line(row)));
        }
        auto *grid = new QTableView(window);
        grid->setModel(model);
        grid->verticalHeader()->hide();
        layout->addWidget(grid);
        return {grid, [model](int from) { model->setRowCount(from); }};
    }
    if (kind == u"calendar") {
        auto *calendar = new QCalendarWidget(window);
        calendar->setGridVisible(true);
        layout->addWidget(calendar);
        return {calendar->findChild<QTableView *>(), {}};
    }
    if (kind == u"tree") {
        auto *tree = new QTreeWidget(window);
        tree->setColumnCount(2);
        for (int row = 0; row < lines; ++row)
            tree->addTopLevelItem(new QTreeWidgetItem({line(row), QStringLiteral("2026")}));
        layout->addWidget(tree);
        return {tree, [tree](int from) {
                    while (tree->topLevelItemCount() > from)
                        delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
                }};
    }
    if (kind == u"drop-down list") {
        auto *box = new DropDown(window);
        for (int row = 0; row < lines; ++row)
            box->addItem(line(row));
        layout->addWidget(box);
        return {box->view(), {}};
    }
    auto *chart = new TakingsChartView(new QChart, window);
    QStringList figures;
    for (int row = 0; row < lines; ++row)
        figures << line(row);
    chart->setFigures(figures);
    layout->addWidget(chart);
    return {chart, {}};
}

// A table of `kind` with `lines` lines, shown in a window of its own.
struct TableOnScreen {
    TableOnScreen(const QString &kind, int lines) : shown(makeTable(kind, lines, &window)) { window.show(); }
    QAccessibleInterface *table() const { return QAccessible::queryAccessibleInterface(shown.view); }

    QWidget window;
    ShownTable shown;
};

// An error, as a refusal is answered (not the test's own "no answer").
bool refused(const QDBusMessage &reply) {
    return reply.type() == QDBusMessage::ErrorMessage && reply.errorName() != u"no answer";
}

// A call of `interface` with its arguments.
struct Call {
    QString interface;
    QString method;
    QVariantList arguments;
};

QString said(const Call &c, const QDBusMessage &reply) {
    QStringList arguments;
    for (const QVariant &a : c.arguments)
        arguments << a.toString();
    const QString answer = reply.type() == QDBusMessage::ErrorMessage
                               ? reply.errorName()
                               : QStringLiteral("a reply (%1)").arg(reply.arguments().value(0).toString());
    return QStringLiteral("%1.%2(%3): %4")
        .arg(c.interface.section(u'.', -1), c.method, arguments.join(u", "), answer);
}

// Every call of the three interfaces about something outside a table of `rows` rows,
// `columns` columns and `children` children: each row, column, cell and index negative,
// one past the end, the largest and smallest number, and missing.
QList<Call> callsOutside(int rows, int columns, int children) {
    const auto past = [](int count) { return QList<QVariantList>{{count}, {-1}, {INT_MAX}, {INT_MIN}, {}}; };
    const QList<QVariantList> cells = {
        {rows, 0},          {0, columns},  {-1, 0},         {0, -1}, {INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN}, {-1, INT_MAX}, {rows, columns}, {0},     {}};
    const struct {
        const char *interface;
        QStringList methods;
        QList<QVariantList> arguments;
    } families[] = {
        {"Table",
         {"GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected"},
         cells},
        {"Table",
         {"GetRowDescription", "GetRowHeader", "IsRowSelected", "AddRowSelection", "RemoveRowSelection"},
         past(rows)},
        {"Table",
         {"GetColumnDescription", "GetColumnHeader", "IsColumnSelected", "AddColumnSelection",
          "RemoveColumnSelection"},
         past(columns)},
        {"Table", {"GetRowColumnExtentsAtIndex"}, past(rows * columns)},
        {"Table", {"GetRowAtIndex", "GetColumnAtIndex"}, past(children)},
        {"Selection",
         {"GetSelectedChild", "SelectChild", "DeselectSelectedChild", "IsChildSelected", "DeselectChild"},
         past(children)},
        {"TableCell", {"GetRowColumnSpan", "GetRowHeaderCells", "GetColumnHeaderCells"}, past(children)},
    };
    QList<Call> out;
    for (const auto &f : families) {
        for (const QString &method : f.methods) {
            for (const QVariantList &arguments : f.arguments)
                out.append(
                    {QStringLiteral("org.a11y.atspi.") + QLatin1String(f.interface), method, arguments});
        }
    }
    // A property asked for by a name that is none of a table's, or without its name.
    for (const QVariantList &arguments :
         {QVariantList{kTable, QStringLiteral("RowExtentAt")},
          QVariantList{kTable, QStringLiteral("IndexAt")}, QVariantList{kTable}, QVariantList{}})
        out.append({kProperties, QStringLiteral("Get"), arguments});
    out.append({kProperties, QStringLiteral("GetAll"), {kTable}});
    return out;
}

// Every table call, with arguments naming a row, column or cell a table has, made on what is
// not a table (a cell).
QList<Call> tableCallsOnACell() {
    QList<Call> out;
    for (const char *method : {"GetCaption", "GetSummary", "GetNRows", "GetNColumns", "GetNSelectedRows",
                               "GetNSelectedColumns", "GetSelectedRows", "GetSelectedColumns"})
        out.append({kTable, QLatin1String(method), {}});
    for (const char *method :
         {"GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected"})
        out.append({kTable, QLatin1String(method), {0, 0}});
    for (const char *method :
         {"GetRowDescription", "GetRowHeader", "IsRowSelected", "AddRowSelection", "RemoveRowSelection",
          "GetColumnDescription", "GetColumnHeader", "IsColumnSelected", "AddColumnSelection",
          "RemoveColumnSelection", "GetRowColumnExtentsAtIndex", "GetRowAtIndex", "GetColumnAtIndex"})
        out.append({kTable, QLatin1String(method), {0}});
    for (const char *property : {"NRows", "Caption"})
        out.append({kProperties, QStringLiteral("Get"), {kTable, QLatin1String(property)}});
    return out;
}

QVariant propertyValue(const QDBusMessage &reply) {
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

} // namespace

void TestTablesOnBus::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 60000);
    ScreenReader::install();
    qDBusAddSpyHook(afterTheScreen);
    // The bridge warns of each call it refuses on a tree's cell whose line went.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
    QString why;
    QVERIFY2(m_tool.join(&why), qPrintable(why));
}

QString TestTablesOnBus::nameOnBus(QAccessibleInterface *object) const {
    const QDBusMessage reply = call(object, kProperties, QStringLiteral("Get"),
                                    {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    return reply.type() == QDBusMessage::ReplyMessage ? propertyValue(reply).toString() : reply.errorName();
}

void TestTablesOnBus::everyCallAboutACellOutsideIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines");
    for (const char *kind :
         {"search list", "expense items", "export grid", "calendar", "tree", "drop-down list", "chart"}) {
        QTest::addRow("%s", kind) << QString::fromLatin1(kind) << 34;
        if (qstrcmp(kind, "calendar") != 0)
            QTest::addRow("%s, empty", kind) << QString::fromLatin1(kind) << 0;
    }
}

void TestTablesOnBus::everyCallAboutACellOutsideIsRefused() {
    QFETCH(QString, kind);
    QFETCH(int, lines);
    TableOnScreen screen(kind, lines);
    QVERIFY(QTest::qWaitForWindowExposed(&screen.window, kWaitLimit));
    QAccessibleInterface *table = screen.table();
    QAccessibleTableInterface *cells = table->tableInterface();
    const int rows = cells ? cells->rowCount() : 0;
    const int columns = cells ? cells->columnCount() : 0;
    const int children = table->childCount();
    for (const Call &c : callsOutside(rows, columns, children)) {
        const QDBusMessage reply = call(table, c.interface, c.method, c.arguments);
        QVERIFY2(refused(reply), qPrintable(said(c, reply)));
    }
    QCOMPARE(table->childCount(), children);

    // A table call made on one of its cells (a chart's figure, which is no cell, too).
    QAccessibleInterface *cell = cells ? cells->cellAt(0, 0) : table->child(0);
    if (cell && cell->isValid()) {
        const QString name = nameOnBus(cell);
        const QString path = BusClient::path(cell); // the cell may go at the first call
        for (const Call &c : tableCallsOnACell()) {
            const QDBusMessage reply = m_tool.call(path, c.interface, c.method, c.arguments);
            QVERIFY2(refused(reply), qPrintable(said(c, reply)));
        }
        // The line is there to be read, where the table now has it.
        QCOMPARE(nameOnBus(cells ? cells->cellAt(0, 0) : table->child(0)), name);
    }

    // Sound calls are answered as ever.
    if (!cells)
        return;
    QCOMPARE(
        propertyValue(call(table, kProperties, QStringLiteral("Get"), {kTable, QStringLiteral("NRows")})),
        QVariant(rows));
    if (rows > 0 && columns > 0) {
        QCOMPARE(call(table, kTable, QStringLiteral("GetRowExtentAt"), {rows - 1, columns - 1}).arguments(),
                 QVariantList{1});
        QCOMPARE(call(table, kTable, QStringLiteral("IsSelected"), {rows - 1, 0}).arguments(),
                 QVariantList{cells->cellAt(rows - 1, 0)->tableCellInterface()->isSelected()});
    }
}

// A cell a tool kept, of a line that went since (a new search made the list shorter, the
// items or rows were taken away): every call made on it is refused, and the table says
// nothing of the line it was.
void TestTablesOnBus::aCellOfALineThatWentAnswersNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("left");
    for (const char *kind : {"search list", "expense items", "export grid", "tree"}) {
        QTest::addRow("%s, shorter", kind) << QString::fromLatin1(kind) << 5;
        QTest::addRow("%s, emptied", kind) << QString::fromLatin1(kind) << 0;
    }
}

void TestTablesOnBus::aCellOfALineThatWentAnswersNothing() {
    QFETCH(QString, kind);
    QFETCH(int, left);
    TableOnScreen screen(kind, 34);
    QVERIFY(QTest::qWaitForWindowExposed(&screen.window, kWaitLimit));
    QAccessibleInterface *table = screen.table();
    QAccessibleTableInterface *cells = table->tableInterface();
    const int last = cells->rowCount() - 1;
    const QString kept = BusClient::path(cells->cellAt(last, 0));
    QCOMPARE(m_tool.call(kept, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole")).type(),
             QDBusMessage::ReplyMessage);
    screen.shown.shorten(left);
    QTRY_COMPARE(cells->rowCount(), left);

    QList<Call> onTheCell = tableCallsOnACell();
    onTheCell << Call{QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole"), {}}
              << Call{QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetIndexInParent"), {}}
              << Call{kTableCell, QStringLiteral("GetRowColumnSpan"), {}}
              << Call{kProperties, QStringLiteral("Get"), {kTableCell, QStringLiteral("Position")}};
    for (const Call &c : std::as_const(onTheCell)) {
        const QDBusMessage reply = m_tool.call(kept, c.interface, c.method, c.arguments);
        QVERIFY2(refused(reply), qPrintable(said(c, reply)));
    }
    for (const char *method : {"GetAccessibleAt", "GetRowExtentAt", "IsSelected", "GetIndexAt"}) {
        const Call c{kTable, QLatin1String(method), {last, 0}};
        const QDBusMessage reply = call(table, c.interface, c.method, c.arguments);
        QVERIFY2(refused(reply), qPrintable(said(c, reply)));
    }
    if (left > 0)
        QCOMPARE(nameOnBus(cells->cellAt(left - 1, 0)), line(left - 1));
}

// A line that goes after the program judged a call about it and before the bridge handles
// the call (a new search between the two): the table answers for it with a cell that is not
// there, of no extent, not selected, at no index, in no row or column.
void TestTablesOnBus::aLineGoneBeforeTheBridgeIsNoCell_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("answer");
    const struct {
        const char *method;
        QVariantList answer;
    } calls[] = {
        {"GetRowExtentAt", {0}},
        {"GetColumnExtentAt", {0}},
        {"IsSelected", {false}},
        {"GetIndexAt", {-1}},
        // The bridge says it found something: what it found is no row and no column.
        {"GetRowColumnExtentsAtIndex", {true, -1, -1, 0, 0, false}},
        {"GetRowDescription", {QString()}},
        {"IsRowSelected", {false}},
    };
    for (const char *kind : {"search list", "expense items", "export grid", "tree"}) {
        for (const auto &c : calls) {
            for (const int left : {5, 0}) {
                QTest::addRow("%s, %s, %s", kind, c.method, left ? "shorter" : "emptied")
                    << QString::fromLatin1(kind) << left << QString::fromLatin1(c.method) << c.answer;
            }
        }
    }
}

void TestTablesOnBus::aLineGoneBeforeTheBridgeIsNoCell() {
    QFETCH(QString, kind);
    QFETCH(int, left);
    QFETCH(QString, method);
    QFETCH(QVariantList, answer);
    TableOnScreen screen(kind, 34);
    QVERIFY(QTest::qWaitForWindowExposed(&screen.window, kWaitLimit));
    QAccessibleInterface *table = screen.table();
    QAccessibleTableInterface *cells = table->tableInterface();
    const int last = cells->rowCount() - 1;
    between() = [&screen, left] { screen.shown.shorten(left); };
    const QVariantList arguments =
        method == u"GetRowColumnExtentsAtIndex" ? QVariantList{last * cells->columnCount()}
        : method.startsWith(u"IsRow") || method.startsWith(u"GetRowD") ? QVariantList{last}
                                                                       : QVariantList{last, 0};
    const QDBusMessage reply = call(table, kTable, method, arguments);
    QVERIFY(!between());
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorName()));
    QCOMPARE(reply.arguments(), answer);
}

// A table call made on a line's cell is refused, and nothing changes: the cell stays at its
// path, the table's other cells at theirs (a second tool holding them reaches them still),
// and the current line stays the current line. The cell was dropped and all the list's cells
// made anew: a reader walking the list lost its place, another tool the cells it held.
void TestTablesOnBus::aTableCallOnACellChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind :
         {"search list", "expense items", "export grid", "calendar", "tree", "drop-down list"})
        QTest::addRow("%s", kind) << QString::fromLatin1(kind);
}

void TestTablesOnBus::aTableCallOnACellChangesNothing() {
    QFETCH(QString, kind);
    TableOnScreen screen(kind, 34);
    QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
    auto *view = qobject_cast<QAbstractItemView *>(screen.shown.view);
    QVERIFY(view);
    QAccessibleInterface *table = screen.table();
    QAccessibleTableInterface *cells = table->tableInterface();
    const int rows = cells->rowCount();
    const int columns = cells->columnCount();
    const int row = std::min(5, rows - 1);
    view->setCurrentIndex(view->model()->index(row, 0, view->rootIndex()));
    const QModelIndex current = view->currentIndex();
    QVERIFY(current.isValid());

    // What a tool holds: the paths of cells of the first, the current and the last line.
    struct Held {
        int row;
        QString path;
        QString name;
        int index;
    };
    QList<Held> held;
    for (const int r : {0, row, rows - 1}) {
        QAccessibleInterface *cell = cells->cellAt(r, columns - 1);
        QVERIFY(cell && cell->isValid());
        held.append({r, BusClient::path(cell), nameOnBus(cell), table->indexOfChild(cell)});
    }
    const QString asked = held.at(1).path;
    for (const Call &c : tableCallsOnACell()) {
        const QDBusMessage reply = m_tool.call(asked, c.interface, c.method, c.arguments);
        QVERIFY2(refused(reply), qPrintable(said(c, reply)));
        if (c.interface == kTable)
            QCOMPARE(reply.errorMessage(), QStringLiteral("Una cella non è una tabella."));
    }

    for (const Held &h : std::as_const(held)) {
        const QDBusMessage role =
            m_tool.call(h.path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole"));
        QVERIFY2(role.type() == QDBusMessage::ReplyMessage, qPrintable(role.errorMessage()));
        QCOMPARE(
            propertyValue(m_tool.call(h.path, kProperties, QStringLiteral("Get"),
                                      {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")})),
            QVariant(h.name));
        const QDBusMessage index = m_tool.call(h.path, QStringLiteral("org.a11y.atspi.Accessible"),
                                               QStringLiteral("GetIndexInParent"));
        QCOMPARE(index.arguments(), QVariantList{h.index});
        // The table hands out the same cell (a tree makes its cells anew at every request).
        if (kind != u"tree")
            QCOMPARE(BusClient::path(cells->cellAt(h.row, columns - 1)), h.path);
    }
    QCOMPARE(view->currentIndex(), current);
    // The cell is no table to any later client, and the table answers as ever.
    const QDBusMessage interfaces =
        m_tool.call(asked, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetInterfaces"));
    QVERIFY(!interfaces.arguments().value(0).toStringList().contains(kTable));
    QCOMPARE(call(table, kTable, QStringLiteral("GetRowExtentAt"), {row, 0}).arguments(), QVariantList{1});
}

QTEST_MAIN(TestTablesOnBus)
#include "tst_tablesonbus.moc"

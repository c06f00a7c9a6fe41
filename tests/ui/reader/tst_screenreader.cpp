#include "support/waitlimit.h"
#include "ui/fieldbehaviour.h"
#include "ui/keys/listkeys.h"
#include "ui/list/figurelabel.h"
#include "ui/list/linelistview.h"
#include "ui/list/takingschartview.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

// What reaches a screen reader, on a screen where one listens (the toolkit tells nothing
// otherwise): the order in which a field reports the focus and its cursor, a drop-down's
// change with its new choice already readable, what a frame and a group box are announced
// as, a list and a grid entered on their line and cell, a line found from outside its list
// told as found and never as the focus, the takings chart's figures one by one, and a figure
// under a list reached by Tab and told again when it changes.
class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void focusIsToldBeforeTheCursor();
    void aDropDownsEditIsToldAfterItsFocus();
    void aChoiceChangeIsToldWithTheNewChoice_data();
    void aChoiceChangeIsToldWithTheNewChoice();
    void framesAreGroupsOnlyWhenNamed();
    void aGroupBoxTitlingItsFieldIsSaidOnce();
    void aFieldsTextIsOneRun();
    void aListIsEnteredOnItsLine();
    void aGridIsEnteredOnItsCell();
    void aLineFoundAwayFromItsListIsNoFocus();
    void aChartsFiguresAreToldOneByOne();
    void aFigureIsAStopToldAgainWhenItChanges();

private:
    struct Told {
        QAccessible::Event type;
        QObject *object;
        QString choice; // a drop-down's choice as a reader reads it at that moment
        int child = -1;
        QString line; // the told child's name, and its row
        int row = -1;
        QString place;
        QString name; // the object's name as a reader reads it at that moment
    };
    static inline QList<Told> s_told;
};

void TestScreenReader::initTestCase() {
    // The bridge joins the bus once the event loop runs.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 60000);
    ScreenReader::install([](QAccessibleEvent *event) {
        auto *box = qobject_cast<QComboBox *>(event->object());
        QAccessibleInterface *iface = event->accessibleInterface();
        Told told{event->type(),
                  event->object(),
                  box ? spokenChoice(box) : QString(),
                  event->child(),
                  {},
                  -1,
                  {},
                  iface ? iface->text(QAccessible::Name) : QString()};
        if (event->child() >= 0) {
            QAccessibleInterface *child = iface;
            told.line = child ? child->text(QAccessible::Name) : QString();
            told.place = child ? child->text(QAccessible::Description) : QString();
            QAccessibleTableCellInterface *cell = child ? child->tableCellInterface() : nullptr;
            told.row = cell ? cell->rowIndex() : -1;
        }
        s_told.append(told);
    });
}

void TestScreenReader::focusIsToldBeforeTheCursor() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(QStringLiteral("Rossi"), &window);
    auto *second = new QLineEdit(QStringLiteral("2026"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));
    for (QLineEdit *edit : {second, first, second}) {
        s_told.clear();
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // The first word of the field's cursor or selection, and of its focus.
        qsizetype focus = -1, text = -1;
        bool cursorAfterFocus = false;
        for (qsizetype i = 0; i < s_told.size(); ++i) {
            if (s_told[i].object != edit)
                continue;
            const QAccessible::Event type = s_told[i].type;
            if (type == QAccessible::Focus && focus < 0)
                focus = i;
            if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) &&
                text < 0)
                text = i;
            cursorAfterFocus = cursorAfterFocus || (focus >= 0 && type == QAccessible::TextCaretMoved);
        }
        QVERIFY2(focus >= 0, "the focus is not told");
        QVERIFY2(text > focus, "the cursor or the selection is told before the focus");
        QVERIFY2(cursorAfterFocus, "the cursor is not told once the focus is");
    }
}

// An editable drop-down selects its text as it takes the focus: told before the focus, the
// selection made a reader say the choice on its own, and then again with the drop-down.
void TestScreenReader::aDropDownsEditIsToldAfterItsFocus() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(QStringLiteral("Rossi"), &window);
    auto *box = new DropDown(&window);
    box->setEditable(true);
    box->addItems({QStringLiteral("Documento soggetto a imposta di bollo."), QStringLiteral("Esente.")});
    box->setAccessibleName(QStringLiteral("Bollo:"));
    layout->addWidget(before);
    layout->addWidget(box);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));
    for (int round = 0; round < 2; ++round) {
        before->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(before->hasFocus());
        s_told.clear();
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        qsizetype focus = -1, text = -1;
        for (qsizetype i = 0; i < s_told.size(); ++i) {
            const Told &t = s_told[i];
            if (t.object == box && t.type == QAccessible::Focus && focus < 0)
                focus = i;
            if ((t.object == box || t.object == box->lineEdit()) && text < 0 &&
                (t.type == QAccessible::TextCaretMoved || t.type == QAccessible::TextSelectionChanged))
                text = i;
        }
        QVERIFY2(focus >= 0, "the focus is not told");
        QVERIFY2(text < 0 || text > focus, "the edit's selection or cursor is told before the focus");
    }
}

void TestScreenReader::aChoiceChangeIsToldWithTheNewChoice_data() {
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("from");
    QTest::newRow("month") << false << 0;
    QTest::newRow("province") << true << 0;
    QTest::newRow("nothing chosen yet") << false << -1;
}

void TestScreenReader::aChoiceChangeIsToldWithTheNewChoice() {
    QFETCH(bool, editable);
    QFETCH(int, from);
    QWidget window;
    auto *box = new DropDown(&window);
    box->setEditable(editable);
    box->addItems({QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO")});
    box->setCurrentIndex(from);
    box->setAccessibleName(QStringLiteral("Mese"));
    window.show();
    QCOMPARE(spokenChoice(box), box->currentText());
    for (int to : {1, 2, 0}) {
        s_told.clear();
        box->setCurrentIndex(to);
        QList<QString> told;
        for (const Told &t : std::as_const(s_told)) {
            if (t.object == box && t.type == QAccessible::ValueChanged)
                told << t.choice;
        }
        QCOMPARE(told, QList<QString>{box->itemText(to)});
    }
}

void TestScreenReader::framesAreGroupsOnlyWhenNamed() {
    QWidget window;
    auto *plain = new QFrame(&window);
    auto *named = new QFrame(&window);
    named->setAccessibleName(QStringLiteral("Locatore"));
    auto *line = new QFrame(&window);
    line->setFrameShape(QFrame::HLine);
    auto *field = new QLineEdit(named);
    field->setAccessibleName(QStringLiteral("CAP:"));
    // Never the role a reader takes for a window of its own.
    QCOMPARE(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::Client);
    QCOMPARE(QAccessible::queryAccessibleInterface(named)->role(), QAccessible::Grouping);
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Separator);
    QCOMPARE(spokenGroups(field, &window), QStringList{QStringLiteral("Locatore")});
}

// A group box is a named group, as the toolkit has it, but where its title is the caption of
// the one field it frames: a reader said the title as the focus entered the box, and again
// as the field's name ("Inizia numerazione da: panel.", "Inizia numerazione da: text.").
void TestScreenReader::aGroupBoxTitlingItsFieldIsSaidOnce() {
    QWidget window;
    auto *group = new QGroupBox(QStringLiteral("Dati catastali"), &window);
    // In a frame of its own: the toolkit names a field right inside a titled box by the title.
    auto *sheet = new QLineEdit(new QFrame(group));
    sheet->setAccessibleName(QStringLiteral("Foglio:"));
    auto *caption = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), &window);
    auto *start = new QLineEdit(caption);
    start->setObjectName(QStringLiteral("txtInizio"));
    start->setAccessibleName(QStringLiteral("Inizia numerazione da:"));
    QCOMPARE(controlsNotToldApart(&window),
             QStringList{QStringLiteral("txtInizio is announced as \"Inizia numerazione da:\" twice, by its "
                                        "group and by itself")});

    ScreenReader::tieTitle(caption, start);
    QCOMPARE(QAccessible::queryAccessibleInterface(group)->role(), QAccessible::Grouping);
    QCOMPARE(QAccessible::queryAccessibleInterface(group)->text(QAccessible::Name), group->title());
    QCOMPARE(spokenGroups(sheet, &window), QStringList{group->title()});
    QCOMPARE(QAccessible::queryAccessibleInterface(caption)->role(), QAccessible::Client);
    QCOMPARE(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name), QString());
    QCOMPARE(spokenGroups(start, &window), QStringList{});
    QCOMPARE(spokenName(start), QStringLiteral("Inizia numerazione da:"));
    QCOMPARE(controlsNotToldApart(&window), QStringList{});

    // A field without a name of its own takes the title's words.
    auto *other = new QGroupBox(QStringLiteral(" &Anno: "), &window);
    auto *year = new QLineEdit(other);
    ScreenReader::tieTitle(other, year);
    QCOMPARE(spokenName(year), QStringLiteral("Anno:"));
}

void TestScreenReader::aFieldsTextIsOneRun() {
    QLineEdit year(QStringLiteral("2026"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&year)->textInterface();
    QVERIFY(text);
    // A reader gathers the runs from the start to the end, and speaks what they cover.
    for (int offset : {0, 2, 4}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);
    }
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(4, QAccessible::LineBoundary, &start, &end), QStringLiteral("2026"));

    // A secret is read as masks, one a character, by run, by line and as a value.
    QLineEdit password(QStringLiteral("girasole"));
    password.setEchoMode(QLineEdit::Password);
    const QString masks(8, QChar(password.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter)));
    QAccessibleInterface *secret = QAccessible::queryAccessibleInterface(&password);
    QVERIFY(secret->state().passwordEdit);
    QCOMPARE(secret->textInterface()->text(0, 8), masks);
    QCOMPARE(secret->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end), masks);
    QCOMPARE(secret->text(QAccessible::Value), masks);

    // Text a reader's user sets goes through the field's own filter and length.
    QLineEdit digits;
    digits.setMaxLength(4);
    digits.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &digits));
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(&digits);
    field->setText(QAccessible::Value, QStringLiteral("abc"));
    QCOMPARE(digits.text(), QString());
    field->editableTextInterface()->insertText(0, QStringLiteral("202612"));
    QCOMPARE(digits.text(), QStringLiteral("2026"));
}

// A list entered by Tab is heard on a line: its focus, then its current line's, with the
// line's text, row and place (the first, or the one chosen before), never the line before the list.
void TestScreenReader::aListIsEnteredOnItsLine() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *list = new LineListView(&window);
    list->setAccessibleName(QStringLiteral("Elenco delle schede"));
    ListLines lines;
    lines.append(QStringLiteral("Appartamento Via Roma 10"), 1);
    lines.append(QStringLiteral("Villa al mare"), 2);
    list->setLines(std::move(lines));
    layout->addWidget(before);
    layout->addWidget(list);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));
    // What was told of the list, as "focus" or "line N text".
    const auto heard = [&] {
        QStringList out;
        for (const Told &t : std::as_const(s_told)) {
            if (t.object == list && t.type == QAccessible::Focus)
                out << (t.child < 0 ? QStringLiteral("focus")
                                    : QStringLiteral("line %1 %2 (%3)").arg(t.row).arg(t.line, t.place));
        }
        return out;
    };
    // Each line says where it stands, which a reader does not say of its own.
    const QString first = QStringLiteral("line 0 Appartamento Via Roma 10 (1 di 2)");
    const QString second = QStringLiteral("line 1 Villa al mare (2 di 2)");
    before->setFocus(Qt::TabFocusReason);
    s_told.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(heard(), (QStringList{QStringLiteral("focus"), first}));
    s_told.clear();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(heard(), QStringList{second});
    QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(before->hasFocus());
    s_told.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(heard(), (QStringList{QStringLiteral("focus"), second}));
}

// A grid likewise: entered by Tab, the reader is told the grid and then its current cell
// (the first, which the toolkit makes current as the grid takes the focus), where it said
// "table with 2 rows" alone and the first row went unheard; each cell an arrow reaches is
// told as before.
void TestScreenReader::aGridIsEnteredOnItsCell() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *grid = new QTableView(&window);
    grid->setAccessibleName(QStringLiteral("Spese"));
    grid->setTabKeyNavigation(false);
    auto *model = new QStandardItemModel(2, 2, grid);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("%1%2").arg(QChar(u'A' + r)).arg(c + 1)));
    }
    grid->setModel(model);
    layout->addWidget(before);
    layout->addWidget(grid);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));
    const auto heard = [&] {
        QStringList out;
        for (const Told &t : std::as_const(s_told)) {
            if (t.object == grid && t.type == QAccessible::Focus)
                out << (t.child < 0 ? QStringLiteral("focus") : t.line);
        }
        return out;
    };
    before->setFocus(Qt::TabFocusReason);
    s_told.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(grid->hasFocus());
    QCOMPARE(heard(), (QStringList{QStringLiteral("focus"), QStringLiteral("A1")}));
    for (const auto &[key, cell] : {std::pair{Qt::Key_Down, "B1"}, std::pair{Qt::Key_Right, "B2"}}) {
        s_told.clear();
        QTest::keyClick(grid, key);
        QCOMPARE(heard(), QStringList{QString::fromLatin1(cell)});
    }
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(before->hasFocus());
    s_told.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(grid->hasFocus());
    QCOMPARE(heard(), (QStringList{QStringLiteral("focus"), QStringLiteral("B2")}));
}

// A line chosen from outside its list (the one "Trova" finds, the focus staying on "Trova"):
// the toolkit told it as the focus, and a reader said the list and the line as if the focus
// were there; Return then searched again instead of loading it, and the Tab into the list
// said nothing, the line being old news. It is told as a notice with its place, never as the
// focus nor in a focused state, and Tab then enters the list on it. A line the Tab key left
// no longer says it has the focus, and a grid's cell made current away from the focus is not
// told as focused either.
void TestScreenReader::aLineFoundAwayFromItsListIsNoFocus() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *find = new QPushButton(QStringLiteral("Trova"), &window);
    auto *list = new LineListView(&window);
    list->setAccessibleName(QStringLiteral("Elenco delle schede"));
    ListLines lines;
    lines.append(QStringLiteral("Bianchi Giulia"), 1);
    lines.append(QStringLiteral("Rossi Mario"), 2);
    lines.append(QStringLiteral("Verdi Carla"), 3);
    list->setLines(std::move(lines));
    auto *grid = new QTableView(&window);
    grid->setModel(new QStandardItemModel(2, 2, grid));
    for (QWidget *w :
         {static_cast<QWidget *>(find), static_cast<QWidget *>(list), static_cast<QWidget *>(grid)})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(list)->tableInterface();
    const auto focusOn = [&](QObject *object) {
        QStringList out;
        for (const Told &t : std::as_const(s_told)) {
            if (t.object == object && t.type == QAccessible::Focus)
                out << (t.child < 0 ? QStringLiteral("focus")
                                    : QStringLiteral("line %1 %2 (%3)").arg(t.row).arg(t.line, t.place));
        }
        return out;
    };
    const auto notices = [] {
        QStringList out;
        for (const Told &t : std::as_const(s_told)) {
            if (t.type == QAccessible::ObjectShow && t.object &&
                t.object->objectName() == u"casalvoAnnouncement")
                out << t.name;
        }
        return out;
    };

    find->setFocus(Qt::TabFocusReason);
    for (int round = 0; round < 2; ++round) {
        s_told.clear();
        ListKeys::showLine(list, 2, true);
        QCOMPARE(focusOn(list), QStringList());
        QCOMPARE(notices(), QStringList{QStringLiteral("Verdi Carla. 3 di 3")});
        QVERIFY(table->cellAt(2, 0)->state().selected);
        QVERIFY(!table->cellAt(2, 0)->state().focused);
        QCOMPARE(list->currentRow(), 2);
        QVERIFY(find->hasFocus());
    }

    s_told.clear();
    QTest::keyClick(find, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(focusOn(list),
             (QStringList{QStringLiteral("focus"), QStringLiteral("line 2 Verdi Carla (3 di 3)")}));
    QVERIFY(table->cellAt(2, 0)->state().focused);

    // Found with the focus in the list (Ctrl+F there): the line taking the focus tells itself,
    // once; the line already current, found again, is told as found.
    s_told.clear();
    ListKeys::showLine(list, 1, true);
    QCOMPARE(focusOn(list), QStringList{QStringLiteral("line 1 Rossi Mario (2 di 3)")});
    QCOMPARE(notices(), QStringList());
    s_told.clear();
    ListKeys::showLine(list, 1, true);
    QCOMPARE(focusOn(list), QStringList());
    QCOMPARE(notices(), QStringList{QStringLiteral("Rossi Mario. 2 di 3")});
    ListKeys::showLine(list, 2, false);

    QTest::keyClick(list, Qt::Key_Tab);
    QTRY_VERIFY(grid->hasFocus());
    QVERIFY(!table->cellAt(2, 0)->state().focused);
    QVERIFY(table->cellAt(2, 0)->state().selected);
    QCOMPARE(list->currentRow(), 2);

    find->setFocus(Qt::TabFocusReason);
    s_told.clear();
    grid->setCurrentIndex(grid->model()->index(1, 1));
    QCOMPARE(focusOn(grid), QStringList());
}

// The takings chart's text: entered by Tab, the reader is told the chart, then its current
// figure as the chart's focused part, with its place; each figure an arrow, Home or End
// reaches is told the same way, nothing past either end, and the chart entered again is on
// the figure it was left on.
void TestScreenReader::aChartsFiguresAreToldOneByOne() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *chart = new TakingsChartView(new QChart, &window);
    chart->setAccessibleName(QStringLiteral("Statistiche incassi annuali"));
    chart->setFigures({QStringLiteral("Gennaio: € 10,00"), QStringLiteral("Febbraio: € 0,00"),
                       QStringLiteral("Marzo: € 1420,50")});
    layout->addWidget(before);
    layout->addWidget(chart);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));
    const auto heard = [&] {
        QStringList out;
        for (const Told &t : std::as_const(s_told)) {
            if (t.object == chart && t.type == QAccessible::Focus)
                out << (t.child < 0 ? QStringLiteral("focus")
                                    : QStringLiteral("%1 (%2)").arg(t.line, t.place));
        }
        return out;
    };
    const QString january = QStringLiteral("Gennaio: € 10,00 (1 di 3)");
    const QString february = QStringLiteral("Febbraio: € 0,00 (2 di 3)");
    const QString march = QStringLiteral("Marzo: € 1420,50 (3 di 3)");
    before->setFocus(Qt::TabFocusReason);
    s_told.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(chart->hasFocus());
    QTRY_COMPARE(heard(), (QStringList{QStringLiteral("focus"), january}));
    const QList<std::pair<Qt::Key, QStringList>> walk{
        {Qt::Key_Down, {february}}, {Qt::Key_End, {march}}, {Qt::Key_Right, {}},
        {Qt::Key_Home, {january}},  {Qt::Key_Up, {}},       {Qt::Key_Right, {february}}};
    for (const auto &[key, said] : walk) {
        s_told.clear();
        QTest::keyClick(chart, key);
        QCOMPARE(heard(), said);
    }
    QTest::keyClick(chart, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(before->hasFocus());
    s_told.clear();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(chart->hasFocus());
    QTRY_COMPARE(heard(), (QStringList{QStringLiteral("focus"), february}));
}

// The count and totals under a list: the Tab key reaches them from the list, the reader is
// told of the focus and hears the caption with the figure; a new figure is told as a new
// name, readable at once, also while the figure has the focus. None is told of a figure
// that stays the same, and a figure that shows nothing is no stop.
void TestScreenReader::aFigureIsAStopToldAgainWhenItChanges() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *list = new LineListView(&window);
    list->setAccessibleName(QStringLiteral("Elenco dei documenti"));
    auto *total = new FigureLabel(&window, QStringLiteral("TOTALE:"));
    auto *count = new FigureLabel(&window);
    auto *after = new QLineEdit(&window);
    after->setAccessibleName(QStringLiteral("Testo da trovare"));
    for (QWidget *w : {static_cast<QWidget *>(list), static_cast<QWidget *>(total),
                       static_cast<QWidget *>(count), static_cast<QWidget *>(after)})
        layout->addWidget(w);
    total->setFigure(QStringLiteral("€ 200,20"));
    count->setFigure(QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kWaitLimit));

    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    for (FigureLabel *figure : {total, count}) {
        s_told.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(figure->hasFocus());
        const auto focus = std::find_if(s_told.cbegin(), s_told.cend(), [&](const Told &t) {
            return t.object == figure && t.type == QAccessible::Focus;
        });
        QVERIFY2(focus != s_told.cend(), "the focus on the figure is not told");
        QCOMPARE(focus->name,
                 figure->caption().isEmpty() ? figure->text() : figure->caption() + u' ' + figure->text());
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(figure);
        QCOMPARE(spoken->role(), QAccessible::StaticText);
        QVERIFY(spoken->state().focusable && spoken->state().focused);
    }
    QVERIFY(silentTabStops(&window).isEmpty());

    // Changed while another control has the focus, and while it has the focus itself.
    for (QWidget *focused : {static_cast<QWidget *>(list), static_cast<QWidget *>(total)}) {
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        for (const QString &figure : {QStringLiteral("€ 50,00"), QStringLiteral("€ 1.250,00")}) {
            s_told.clear();
            total->setFigure(figure);
            QCOMPARE(total->text(), figure);
            QStringList names;
            for (const Told &t : std::as_const(s_told)) {
                if (t.object == total && t.type == QAccessible::NameChanged)
                    names << t.name;
            }
            QCOMPARE(names, QStringList{QStringLiteral("TOTALE: ") + figure});
        }
        s_told.clear();
        total->setFigure(total->text());
        QVERIFY(s_told.isEmpty());
    }

    // A figure not worked out yet (an archive that could not be read) shows nothing, and
    // the Tab key passes it rather than stopping in silence.
    count->setFigure(QString());
    QVERIFY(!tabStops(&window).contains(count));
    QVERIFY(tabStops(&window).contains(total));
    QVERIFY(silentTabStops(&window).isEmpty());
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"

// The mouse's presses and releases go through the window system, as a hand's do: the program
// knows a button is held between them.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/testscreen.h"
#include "ui/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

// A window larger than the screen's free area takes that area, and what does not fit scrolls;
// the focus, however it comes, brings its control wholly into view; no window is placed beyond
// the screen; a window that fits is left as it was. Windows of known sizes on the test's screen
// (1024x768), beside the program's own walked on small screens by tst_smallscreen.
class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aWindowThatFitsIsLeftAsItIs();
    void aLargerWindowScrolls_data();
    void aLargerWindowScrolls();
    void aMaximisedWindowIsMeasuredInsideItsFrame_data();
    void aMaximisedWindowIsMeasuredInsideItsFrame();
    void aMaximisedWindowScrollsOnceWhatItShowsGrows();
    void theFocusComesWhollyIntoView_data();
    void theFocusComesWhollyIntoView();
    void theFocusStaysInViewAsTheAreaShrinks();
    void aButtonShownInPartIsClickedThenComesIntoView();
    void aWindowIsPlacedWithinTheScreen_data();
    void aWindowIsPlacedWithinTheScreen();
    void aWindowPlacingItselfIsWithinAsItIsShown();
};

namespace {

QRect room() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A grid of fields and buttons `columns` wide and `rows` high, each field 180x26 and a caption
// before each; the Tab order runs down the columns, not across as made.
struct Grid {
    std::unique_ptr<QWidget> window;
    QList<QWidget *> order;
    QLabel *hidden = nullptr;
    QLabel *loose = nullptr;

    Grid(int columns, int rows, QWidget *w = new QWidget) : window(w) {
        window->setObjectName(QStringLiteral("frmProva"));
        auto *grid = new QGridLayout(window.get());
        QList<QList<QWidget *>> byColumn(columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                QWidget *field;
                if ((r + c) % 3 == 2) {
                    field = new QPushButton(QStringLiteral("Bottone %1-%2").arg(r).arg(c), window.get());
                } else {
                    auto *edit = new QLineEdit(window.get());
                    auto *caption = new QLabel(QStringLiteral("Campo %1-%2").arg(r).arg(c), window.get());
                    caption->setObjectName(QStringLiteral("lbltxt%1_%2").arg(r).arg(c));
                    caption->setBuddy(edit);
                    grid->addWidget(caption, r, 2 * c);
                    field = edit;
                }
                field->setObjectName(QStringLiteral("txt%1_%2").arg(r).arg(c));
                field->setFixedSize(180, 26);
                grid->addWidget(field, r, 2 * c + 1);
                byColumn[c] << field;
            }
        }
        for (const auto &column : byColumn)
            order += column;
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
        hidden = new QLabel(QStringLiteral("nascosto"), window.get());
        hidden->setObjectName(QStringLiteral("lblMemory"));
        hidden->hide();
        // A child placed by hand, outside the layout.
        loose = new QLabel(QStringLiteral("a mano"), window.get());
        loose->setObjectName(QStringLiteral("lblMano"));
        loose->setGeometry(3, 2, 60, 12);
    }

    QWidget *field(int row, int column) const {
        return window->findChild<QWidget *>(QStringLiteral("txt%1_%2").arg(row).arg(column));
    }
};

// A dialog that centres itself on the screen as it is shown, by its own size without the
// desktop's frame: where it is as tall as the room, its frame ends below it.
class SelfCentring : public QDialog {
protected:
    void showEvent(QShowEvent *event) override {
        move(room().center() - rect().center());
        QDialog::showEvent(event);
    }
};

bool shown(QWidget *window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

// The control and its focus frame, wholly within every scrolled area around it.
QString outOfView(QWidget *control) {
    const QRect framed = QRect(QPoint(0, 0), control->size()).adjusted(-3, -3, 3, 3);
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(up);
        if (!area)
            continue;
        const QRect seen(framed.translated(control->mapTo(area->viewport(), QPoint(0, 0))));
        if (!area->viewport()->rect().contains(seen))
            return QStringLiteral("%1 at %2,%3 %4x%5 in a view of %6x%7")
                .arg(control->objectName())
                .arg(seen.x())
                .arg(seen.y())
                .arg(seen.width())
                .arg(seen.height())
                .arg(area->viewport()->width())
                .arg(area->viewport()->height());
    }
    return {};
}

} // namespace

void TestScreenFit::initTestCase() {
    ScreenFit::install();
    QCOMPARE(room().size(), QSize(1024, 768));
}

void TestScreenFit::aWindowThatFitsIsLeftAsItIs() {
    // 3 columns of 370 px and 10 rows: within 1024x768, shown the same with the fitting as without.
    Grid fitting(2, 10);
    fitting.window->resize(800, 500);
    QVERIFY(shown(fitting.window.get()));
    QVERIFY(!ScreenFit::scrollArea(fitting.window.get()));
    QCOMPARE(fitting.window->size(), QSize(800, 500));
    QCOMPARE(fitting.field(3, 1)->parentWidget(), fitting.window.get());
    QCOMPARE(fitting.loose->geometry(), QRect(3, 2, 60, 12));
    QVERIFY(fitting.loose->isVisible());
    QVERIFY(fitting.hidden->isHidden());
}

void TestScreenFit::aLargerWindowScrolls_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("dialog");
    // A field with its caption is about 370 px wide and 32 px high.
    QTest::newRow("wider") << 4 << 5 << false << false;
    QTest::newRow("taller") << 2 << 30 << false << false;
    QTest::newRow("both") << 4 << 30 << false << false;
    QTest::newRow("both, maximised") << 4 << 30 << true << false;
    QTest::newRow("both, a dialog") << 4 << 30 << false << true;
}

void TestScreenFit::aLargerWindowScrolls() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, maximised);
    QFETCH(bool, dialog);
    Grid large(columns, rows, dialog ? new QDialog : new QWidget);
    large.window->layout()->activate();
    const QSize needs = large.window->minimumSize();
    QVERIFY(needs.width() > room().width() || needs.height() > room().height());
    if (maximised)
        large.window->setWindowState(Qt::WindowMaximized);
    QWidget *focus = large.field(1, 1);
    focus->setFocus();
    QVERIFY(shown(large.window.get()));

    QCOMPARE(large.window->objectName(), QStringLiteral("frmProva"));
    QTRY_VERIFY2(room().contains(large.window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(large.window->x())
                                .arg(large.window->y())
                                .arg(large.window->width())
                                .arg(large.window->height())));
    QScrollArea *area = ScreenFit::scrollArea(large.window.get());
    QVERIFY(area);
    QVERIFY(area->widget()->isAncestorOf(focus));
    // Its contents are as large as the window needed, and scroll where the room is less.
    QVERIFY(area->widget()->width() >= needs.width());
    QVERIFY(area->widget()->height() >= needs.height());
    QCOMPARE(area->horizontalScrollBar()->maximum() > 0, needs.width() > room().width());
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, needs.height() > room().height());
    if (!maximised) {
        // No larger than its contents where they fit.
        if (needs.width() <= room().width())
            QVERIFY(large.window->width() < needs.width() + 40);
        if (needs.height() <= room().height())
            QVERIFY(large.window->height() < needs.height() + 40);
    }
    // Everything kept as it was: the focus, the Tab order, what is hidden, what was placed.
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(large.hidden->isHidden());
    QVERIFY(large.loose->isVisible());
    QCOMPARE(large.loose->geometry(), QRect(3, 2, 60, 12));
    large.order.first()->setFocus();
    for (qsizetype i = 1; i < large.order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), large.order[i]);
    }
}

void TestScreenFit::aMaximisedWindowIsMeasuredInsideItsFrame_data() {
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QSize>("contents");
    QTest::addColumn<bool>("scrolls");
    // The room is 1024x768; the platform's frame takes a few pixels of it all round.
    QTest::newRow("contents as wide as the room") << QSize() << QSize(1024, 300) << true;
    QTest::newRow("contents as tall as the room") << QSize() << QSize(600, 768) << true;
    QTest::newRow("its own least size the room's") << QSize(1024, 768) << QSize(900, 600) << false;
}

// What its controls need, a maximised window has inside its frame; its own least size was drawn
// for the room itself.
void TestScreenFit::aMaximisedWindowIsMeasuredInsideItsFrame() {
    QFETCH(QSize, least);
    QFETCH(QSize, contents);
    QFETCH(bool, scrolls);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *block = new QWidget(&window);
    block->setObjectName(QStringLiteral("panBlocco"));
    block->setFixedSize(contents);
    layout->addWidget(block);
    if (least.isValid())
        window.setMinimumSize(least);
    window.setWindowState(Qt::WindowMaximized);
    window.setProperty(ScreenFit::kOpensMaximised, true);
    QVERIFY(shown(&window));
    QTRY_COMPARE(ScreenFit::scrollArea(&window) != nullptr, scrolls);
    if (scrolls) {
        // The whole block within the scrolled contents, none of it cut by the window's edge.
        QScrollArea *area = ScreenFit::scrollArea(&window);
        QVERIFY(area->widget()->isAncestorOf(block));
        QVERIFY(area->widget()->width() >= contents.width() && area->widget()->height() >= contents.height());
    }
}

// A section shown in a maximised window, whose words take more lines than the room holds: the
// window keeps its size, as its least size is still less than the room, but it scrolls from the
// moment its layouts are brought up to date.
void TestScreenFit::aMaximisedWindowScrollsOnceWhatItShowsGrows() {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    field->setObjectName(QStringLiteral("txtCampo"));
    layout->addWidget(field);
    auto *words = new QLabel(QStringList(400, QStringLiteral("parole che vanno a capo")).join(u' '), &window);
    words->setObjectName(QStringLiteral("lblParole"));
    words->setWordWrap(true);
    words->hide();
    layout->addWidget(words);
    window.setWindowState(Qt::WindowMaximized);
    window.setProperty(ScreenFit::kOpensMaximised, true);
    QVERIFY(shown(&window));
    QVERIFY(!ScreenFit::scrollArea(&window));

    words->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(window.minimumHeight() < room().height());
    QVERIFY(words->heightForWidth(room().width()) > room().height());
    QScrollArea *area = ScreenFit::scrollArea(&window);
    QVERIFY(area);
    QVERIFY(area->widget()->isAncestorOf(words));
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
}

void TestScreenFit::theFocusComesWhollyIntoView_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "tab";
    QTest::newRow("Shift+Tab") << "backtab";
    QTest::newRow("the program") << "program";
    QTest::newRow("a mnemonic") << "mnemonic";
    QTest::newRow("a click on its visible part") << "click";
}

// A field out of sight both ways, then one whose text shows but not its lower edge and frame
// (the toolkit scrolls only as far as a field's text cursor).
void TestScreenFit::theFocusComesWhollyIntoView() {
    QFETCH(QString, how);
    Grid large(4, 30);
    QVERIFY(shown(large.window.get()));
    QScrollArea *area = ScreenFit::scrollArea(large.window.get());
    QVERIFY(area);
    QScrollBar *down = area->verticalScrollBar();
    QScrollBar *across = area->horizontalScrollBar();

    // The focus goes to `target` from a neighbour, the view placed by `place` just before.
    const auto reach = [&](QWidget *target, const std::function<void()> &place) {
        const qsizetype at = large.order.indexOf(target);
        QWidget *from = large.order[how == u"backtab" ? at + 1 : at - 1];
        from->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), from);
        place();
        QVERIFY(!outOfView(target).isEmpty());
        if (how == u"tab") {
            QTest::keyClick(from, Qt::Key_Tab);
        } else if (how == u"backtab") {
            QTest::keyClick(from, Qt::Key_Backtab);
        } else if (how == u"program") {
            target->setFocus(Qt::OtherFocusReason);
        } else if (how == u"mnemonic") {
            auto *caption = large.window->findChild<QLabel *>(QStringLiteral("lbl") + target->objectName());
            QVERIFY(caption);
            const QString had = caption->text();
            caption->setText(QStringLiteral("Campo &Z"));
            QTest::keyClick(from, Qt::Key_Z, Qt::AltModifier);
            caption->setText(had);
        } else {
            const QRect seen(target->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
            const QRect visible = seen.intersected(target->rect());
            QVERIFY(!visible.isEmpty());
            QTest::mouseClick(target, Qt::LeftButton, {}, visible.center());
        }
        QCOMPARE(QApplication::focusWidget(), target);
        QTRY_VERIFY2(outOfView(target).isEmpty(), qPrintable(outOfView(target)));
    };

    // Out of sight at the lower right; for a click, its upper left corner alone shows.
    QWidget *far = large.field(28, 3);
    QVERIFY(far->inherits("QLineEdit"));
    reach(far, [&] {
        const QPoint corner = far->mapTo(area->widget(), QPoint(0, 0));
        if (how == u"click") {
            down->setValue(corner.y() - area->viewport()->height() + 8);
            across->setValue(corner.x() - area->viewport()->width() + 8);
        } else {
            down->setValue(0);
            across->setValue(0);
        }
    });
    if (QTest::currentTestFailed())
        return;

    // Its text shows; its lower edge and frame are 3 px out.
    // The first field of the second column lower than the view is high.
    QWidget *edge = nullptr;
    for (int row = 0; row < 30 && !edge; ++row) {
        QWidget *field = large.field(row, 1);
        if (field->inherits("QLineEdit") &&
            field->mapTo(area->widget(), QPoint(0, field->height())).y() > area->viewport()->height() + 10)
            edge = field;
    }
    QVERIFY(edge);
    reach(edge, [&] {
        const QPoint corner = edge->mapTo(area->widget(), QPoint(0, 0));
        down->setValue(corner.y() + edge->height() - area->viewport()->height() - 3);
        across->setValue(qMax(0, corner.x() - 10));
    });
}

void TestScreenFit::theFocusStaysInViewAsTheAreaShrinks() {
    // A field in a window's own scrolled fields, at the bottom of the view, and under it a
    // status line that takes more lines: the view shrinks, the field stays in it.
    QWidget window;
    window.resize(600, 400);
    auto *column = new QVBoxLayout(&window);
    QScrollArea *area = ScreenFit::followingScrollArea(&window);
    area->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *fields = new QVBoxLayout(content);
    QList<QLineEdit *> edits;
    for (int i = 0; i < 30; ++i) {
        edits << new QLineEdit(content);
        edits.last()->setObjectName(QStringLiteral("txt%1").arg(i));
        fields->addWidget(edits.last());
    }
    area->setWidget(content);
    column->addWidget(area);
    auto *status = new QLabel(QStringLiteral("Pronto"), &window);
    status->setWordWrap(true);
    column->addWidget(status);
    QVERIFY(shown(&window));
    edits[20]->setFocus();
    QTRY_VERIFY2(outOfView(edits[20]).isEmpty(), qPrintable(outOfView(edits[20])));
    QTest::keyClick(edits[20], Qt::Key_Tab);
    QTRY_VERIFY2(outOfView(edits[21]).isEmpty(), qPrintable(outOfView(edits[21])));
    const int before = area->viewport()->height();
    status->setText(QStringLiteral("Una riga\nche diventa\nquattro\nrighe"));
    QTRY_VERIFY(area->viewport()->height() < before);
    QTRY_VERIFY2(outOfView(edits[21]).isEmpty(), qPrintable(outOfView(edits[21])));
}

// A press gives a button the focus: the page moved under the pointer at once took the release,
// and the click, off the button. It comes into view once the click is made.
void TestScreenFit::aButtonShownInPartIsClickedThenComesIntoView() {
    Grid large(4, 30);
    QVERIFY(shown(large.window.get()));
    QScrollArea *area = ScreenFit::scrollArea(large.window.get());
    QVERIFY(area);
    auto *button = qobject_cast<QPushButton *>(large.field(26, 3));
    QVERIFY(button);
    large.field(0, 0)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), large.field(0, 0));
    // Its upper left corner alone shows.
    const QPoint corner = button->mapTo(area->widget(), QPoint(0, 0));
    area->verticalScrollBar()->setValue(corner.y() - area->viewport()->height() + 8);
    area->horizontalScrollBar()->setValue(corner.x() - area->viewport()->width() + 8);
    QVERIFY(!outOfView(button).isEmpty());
    const QPoint pressed = button->mapTo(large.window.get(), QPoint(4, 4));
    const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mousePress(large.window.get(), Qt::LeftButton, {}, pressed);
    QCOMPARE(QApplication::focusWidget(), button);
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()), scrolled);
    // The pointer has not moved: the release is where the press was.
    QTest::mouseRelease(large.window.get(), Qt::LeftButton, {}, pressed);
    QCOMPARE(clicked.count(), 1);
    QTRY_VERIFY2(outOfView(button).isEmpty(), qPrintable(outOfView(button)));
}

void TestScreenFit::aWindowIsPlacedWithinTheScreen_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("left of the screen") << QPoint(-31, 40) << false;
    QTest::newRow("below the screen") << QPoint(100, 768 - 300 + 24) << false;
    QTest::newRow("right of the screen, a dialog") << QPoint(900, 40) << true;
}

void TestScreenFit::aWindowIsPlacedWithinTheScreen() {
    QFETCH(QPoint, at);
    QFETCH(bool, dialog);
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<QWidget> window;
    if (dialog) {
        owner = std::make_unique<QWidget>();
        owner->setGeometry(700, 40, 300, 300);
        QVERIFY(shown(owner.get()));
        window = std::make_unique<QDialog>(owner.get());
    } else {
        window = std::make_unique<QWidget>();
    }
    window->resize(400, 300);
    window->move(at);
    QVERIFY(shown(window.get()));
    QTRY_VERIFY2(room().contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));
    QCOMPARE(window->size(), QSize(400, 300));
    QVERIFY(!ScreenFit::scrollArea(window.get()));
    // Only by as much as it was out (give or take the frame the platform adds as the window is
    // first shown).
    const QRect frame = window->frameGeometry();
    if (at.x() < 0)
        QVERIFY2(frame.left() <= 4 && frame.top() == at.y(), qPrintable(QString::number(frame.left())));
    else if (at.y() > 768 - 300)
        QVERIFY2(frame.bottom() >= room().bottom() - 4 && frame.left() == at.x(),
                 qPrintable(QString::number(frame.bottom())));
}

// Within the room as soon as it is shown, before the event loop turns: as a dialog the program
// runs is shown, looked at and drawn.
void TestScreenFit::aWindowPlacingItselfIsWithinAsItIsShown() {
    SelfCentring dialog;
    dialog.resize(400, 300);
    QVERIFY(shown(&dialog));
    const int frame = dialog.frameGeometry().height() - dialog.height();
    dialog.hide();
    QVERIFY2(frame > 0, "the platform draws no frame: nothing to try");
    dialog.resize(400, room().height() - frame);
    dialog.show();
    QVERIFY2(room().contains(dialog.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(dialog.frameGeometry().x())
                                                                     .arg(dialog.frameGeometry().y())
                                                                     .arg(dialog.frameGeometry().width())
                                                                     .arg(dialog.frameGeometry().height())));
}

int main(int argc, char *argv[]) {
    const TestScreen screen;
    QApplication app(argc, argv);
    TestScreenFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"

#include "app/programwindows.h"
#include "support/programwalk.h"
#include "support/testscreen.h"
#include "ui/everywindow.h"
#include "ui/mousewheel.h"
#include "ui/report/previewwindow.h"
#include "ui/screenfit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

// The mouse wheel over the program's forms. Over a control whose value the wheel could change
// (a drop-down, a spin box, a slider, a calendar) without the keyboard's focus, it scrolls the
// area around the control, changes nothing and gives the control no focus; the control with
// the focus still takes it. Rolled as the window system rolls it: to the widget under the
// pointer, which the toolkit gives the focus to and hands the wheel on from only for such an
// event.
class TestMouseWheel : public QObject {
    Q_OBJECT
private slots:
    void rollingDownALeaseChangesNoProvince();
    void theFocusedDropDownTakesTheWheel();
    void everyControlOfEveryWindowLetsTheWheelScroll();
    void thePreviewsPageBoxLetsTheWheelBy_data();
    void thePreviewsPageBoxLetsTheWheelBy();
    void theWindowScrollsPastFieldsAtTheirEnd_data();
    void theWindowScrollsPastFieldsAtTheirEnd();
};

namespace {

// One notch down (positive) or up (negative) at `at`, in the window's coordinates.
void roll(QWidget *window, QPoint at, int notches = 1) {
    QWidget *under = window->childAt(at);
    if (!under)
        under = window;
    QWheelEvent wheel(QPointF(under->mapFrom(window, at)), QPointF(window->mapToGlobal(at)), QPoint(),
                      QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(under, &wheel);
}

// What the wheel could change in a control, as text.
QString valueOf(const QWidget *control) {
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return QStringLiteral("%1 \"%2\"").arg(box->currentIndex()).arg(box->currentText());
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return QString::number(slider->value());
    if (const auto *calendar = qobject_cast<const QCalendarWidget *>(control))
        return QStringLiteral("%1, showing %2/%3")
            .arg(calendar->selectedDate().toString(Qt::ISODate))
            .arg(calendar->monthShown())
            .arg(calendar->yearShown());
    return {};
}

bool holdsTheFocus(const QWidget *control) {
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// The contract's own area of fields, not the one the whole window scrolls in on a small screen.
QScrollArea *fieldsArea(QWidget *window) {
    for (QScrollArea *a : window->findChildren<QScrollArea *>()) {
        if (a != ScreenFit::scrollArea(window))
            return a;
    }
    return nullptr;
}

class Walk : public ProgramWalk {
public:
    using ProgramWalk::ProgramWalk;

    QStringList faults;
    int controls = 0;
    int scrolled = 0;
    QSet<const QWidget *> faulty;

private:
    void look(QWidget *window, const QString &name) override {
        if (!showAsTheProgramDoes(window))
            return;
        for (QWidget *c : window->findChildren<QWidget *>()) {
            // Each control once, where it first shows; a control within another (a calendar's
            // year box) is that one's part.
            if (c->window() != window || !c->isVisible() || !c->isEnabled() || m_met.contains(c) ||
                MouseWheel::valueControl(c) != c ||
                (c->parentWidget() && MouseWheel::valueControl(c->parentWidget())))
                continue;
            m_met.insert(c);
            rollOver(window, name, c);
        }
    }

    void rollOver(QWidget *window, const QString &name, QWidget *c) {
        // Under the pointer: scrolled into view in every area around it.
        QList<QAbstractScrollArea *> areas;
        for (QWidget *up = c->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (auto *area = qobject_cast<QAbstractScrollArea *>(up))
                areas << area;
        }
        for (QAbstractScrollArea *area : std::as_const(areas)) {
            if (auto *scroll = qobject_cast<QScrollArea *>(area))
                scroll->ensureWidgetVisible(c, 0, 0);
        }
        // The part of it within every box around it: where the pointer can be over it.
        QRect seen(c->mapTo(window, QPoint(0, 0)), c->size());
        for (const QWidget *up = c->parentWidget(); up && up != window; up = up->parentWidget())
            seen &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        const QString what =
            QStringLiteral("%1: %2 (%3)")
                .arg(name, c->objectName(), QString::fromLatin1(c->metaObject()->className()));
        ++controls;
        const QPoint at = seen.center();
        QWidget *under = seen.isEmpty() ? nullptr : window->childAt(at);
        if (!under || (under != c && !c->isAncestorOf(under))) {
            note(c, QStringLiteral("%1 cannot be brought under the pointer").arg(what));
            return;
        }
        if (QWidget *focus = QApplication::focusWidget(); focus && holdsTheFocus(c))
            focus->clearFocus();
        // Down where an area around can still go down, else up; the nearest such area moves.
        int notch = 1;
        QScrollBar *moving = nullptr;
        for (QAbstractScrollArea *area : std::as_const(areas)) {
            QScrollBar *bar = area->verticalScrollBar();
            if (bar->value() < bar->maximum()) {
                moving = bar;
                break;
            }
        }
        for (qsizetype i = 0; i < areas.size() && !moving; ++i) {
            QScrollBar *bar = areas[i]->verticalScrollBar();
            if (bar->value() > bar->minimum()) {
                moving = bar;
                notch = -1;
            }
        }
        const QPointer<QWidget> guard(c);
        const QString before = valueOf(c);
        const int barBefore = moving ? moving->value() : 0;
        roll(window, at, notch);
        if (!guard)
            return;
        const QString after = valueOf(c);
        if (after != before)
            note(c, QStringLiteral("%1 went from %2 to %3 under the wheel").arg(what, before, after));
        if (holdsTheFocus(c))
            note(c, QStringLiteral("%1 took the focus from the wheel").arg(what));
        if (moving) {
            ++scrolled;
            if (moving->value() == barBefore)
                note(c, QStringLiteral("%1: the page stood still at %2 of %3 under the wheel")
                            .arg(what)
                            .arg(barBefore)
                            .arg(moving->maximum()));
        }
    }

    void note(QWidget *c, const QString &fault) {
        faulty.insert(c);
        faults << fault;
    }

    QSet<const QWidget *> m_met;
};

} // namespace

// Rolling down a lease's form, the page goes on to its end, over the drop-downs that come under
// the pointer; none of them changes, nor takes the focus.
void TestMouseWheel::rollingDownALeaseChangesNoProvince() {
    ProgramWindows program;
    QWidget *w = program.show(QStringLiteral("frmCon_Concordato"));
    QVERIFY(w);
    QScrollArea *area = fieldsArea(w);
    QVERIFY(area);
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    auto *province = w->findChild<QComboBox *>(QStringLiteral("txtProvImm"));
    QVERIFY(province);
    QCOMPARE(province->currentText(), QString());
    QHash<QComboBox *, QString> choices;
    for (QComboBox *box : w->findChildren<QComboBox *>())
        choices.insert(box, valueOf(box));
    QWidget *focus = QApplication::focusWidget();
    // The pointer in the form where a notch of the wheel, about halfway down the page, brings
    // the province under it.
    QWidget *view = area->viewport();
    const int notch = qMin(bar->singleStep() * QApplication::wheelScrollLines(), bar->pageStep());
    const int notches = qMax(1, bar->maximum() / notch / 2);
    const QPoint province0 = province->mapTo(view, province->rect().center());
    const QPoint at = view->mapTo(w, QPoint(province0.x(), province0.y() - notches * notch));
    QVERIFY(view->rect().contains(view->mapFrom(w, at)));
    bool over = false; // the province came under the pointer
    for (int rolled = 0; rolled < 500 && bar->value() < bar->maximum(); ++rolled) {
        const int was = bar->value();
        over = over || province->isAncestorOf(w->childAt(at)) || w->childAt(at) == province;
        roll(w, at);
        for (auto it = choices.cbegin(); it != choices.cend(); ++it)
            QVERIFY2(valueOf(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1 went from %2 to %3")
                                    .arg(it.key()->objectName(), it.value(), valueOf(it.key()))));
        QVERIFY2(bar->value() > was,
                 qPrintable(QStringLiteral("the page stood still at %1 of %2").arg(was).arg(bar->maximum())));
    }
    QVERIFY(over);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(QApplication::focusWidget(), focus);
}

// The drop-down with the keyboard's focus takes the wheel, and the page stays where it is.
void TestMouseWheel::theFocusedDropDownTakesTheWheel() {
    ProgramWindows program;
    QWidget *w = program.show(QStringLiteral("frmCon_Concordato"));
    QVERIFY(w);
    QScrollArea *area = fieldsArea(w);
    QVERIFY(area);
    auto *province = w->findChild<QComboBox *>(QStringLiteral("txtProvImm"));
    QVERIFY(province && province->count() > 1);
    province->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(holdsTheFocus(province));
    QTRY_COMPARE(province->visibleRegion().boundingRect().size(), province->size());
    const QPoint at = province->mapTo(w, province->rect().center());
    const int page = area->verticalScrollBar()->value();
    roll(w, at);
    QCOMPARE(province->currentText(), province->itemText(0));
    roll(w, at);
    QCOMPARE(province->currentText(), province->itemText(1));
    roll(w, at, -1);
    QCOMPARE(province->currentText(), province->itemText(0));
    QCOMPARE(area->verticalScrollBar()->value(), page);
}

// Every drop-down, spin box, slider and calendar of every window and of every secondary window
// its buttons open, without the focus, under one notch of the wheel: its value stays, it takes
// no focus, and the nearest area around that can still scroll that way scrolls.
void TestMouseWheel::everyControlOfEveryWindowLetsTheWheelScroll() {
    TestContext t;
    Walk walk(t);
    walk.walkProgram();
    for (const QString &fault : std::as_const(walk.faults))
        qWarning("%s", qPrintable(fault));
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    qInfo("%d controls under the wheel, %d of them in an area that scrolls, in %lld windows, on a screen of "
          "%dx%d",
          walk.controls, walk.scrolled, qsizetype(walk.walked.size()), screen.width(), screen.height());
    QVERIFY(walk.controls > 0);
    QVERIFY2(
        walk.faults.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 controls faulty").arg(walk.faulty.size()).arg(walk.controls)));
}

void TestMouseWheel::thePreviewsPageBoxLetsTheWheelBy_data() {
    QTest::addColumn<bool>("fromTheEnd"); // the last page shown, else the first
    QTest::addColumn<int>("notch");       // 1 down, -1 up
    // Each way the box could still go: up from "1 di 4", down from "4 di 4".
    QTest::newRow("up over the first page") << false << -1;
    QTest::newRow("down over the last page") << true << 1;
}

// The print preview's page box, "1 di 4" in the RLI's preview, without the focus: two notches
// over it, each way it could go, turn no page and give it no focus; where the window scrolls
// as a whole, the window scrolls.
void TestMouseWheel::thePreviewsPageBoxLetsTheWheelBy() {
    QFETCH(bool, fromTheEnd);
    QFETCH(int, notch);
    ProgramWindows program;
    QWidget *rli = program.show(QStringLiteral("frmModello_RLI"));
    QVERIFY(rli);
    TestContext &t = program.t;
    // As its button opens it: the output window's "Anteprima" makes the pages, and the print
    // seam shows them.
    t.dialogs.look = [](QDialog &dialog) {
        if (auto *go = dialog.findChild<QAbstractButton *>(QStringLiteral("btnStampa")))
            go->click();
    };
    bool rolled = false;
    t.printing.look = [&](PreviewWindow &w) {
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w, kWaitLimit));
        auto *box = w.findChild<QSpinBox *>(QStringLiteral("spnPagina"));
        QVERIFY(box);
        QCOMPARE(w.pageCount(), 4);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && !holdsTheFocus(box));
        if (fromTheEnd)
            QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
        const int page = fromTheEnd ? 4 : 1;
        QTRY_COMPARE(w.page(), page);
        QCOMPARE(box->text(), QStringLiteral("%1 di 4").arg(page));
        // Each notch over the box, brought under the pointer once the window is laid out: where
        // the window scrolls as a whole (on a screen smaller than it), with the top of the window.
        const auto middle = [box, &w] { return box->mapTo(&w, box->rect().center()); };
        const auto underThePointer = [&] {
            if (QScrollArea *area = ScreenFit::scrollArea(&w))
                area->ensureWidgetVisible(box, 0, 0);
            const QWidget *under = w.childAt(middle());
            return under == box || box->isAncestorOf(under);
        };
        for (int i = 0; i < 2; ++i) {
            QTRY_VERIFY(underThePointer());
            QScrollArea *area = ScreenFit::scrollArea(&w);
            QScrollBar *bar = area ? area->verticalScrollBar() : nullptr;
            const int barBefore = bar ? bar->value() : 0;
            const bool canMove =
                bar && (notch > 0 ? bar->value() < bar->maximum() : bar->value() > bar->minimum());
            roll(&w, middle(), notch);
            QCOMPARE(box->text(), QStringLiteral("%1 di 4").arg(page));
            QCOMPARE(w.page(), page);
            QCOMPARE(QApplication::focusWidget(), focus);
            if (canMove)
                QVERIFY2(bar->value() != barBefore, "the window stood still under the wheel");
        }
        rolled = true;
    };
    auto *preview = rli->findChild<QAbstractButton *>(QStringLiteral("cmdAnteprima"));
    QVERIFY(preview);
    preview->click();
    QCOMPARE(t.printing.previews, 1);
    QVERIFY(rolled);
}

void TestMouseWheel::theWindowScrollsPastFieldsAtTheirEnd_data() {
    // Windows scroll as a whole on a screen smaller than 1011x708: tst_mousewheel_800x600.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    if (screen.width() >= 1011 && screen.height() >= 708)
        QSKIP("no window scrolls as a whole on this screen");
    QTest::addColumn<int>("notch"); // 1 down, -1 up
    QTest::newRow("down, the fields at their end") << 1;
    QTest::newRow("up, the fields at their start") << -1;
}

// A letter on a small screen scrolls as a whole, and its fields scroll in an area of their own.
// A notch over a drop-down of the fields, which are at their end that way, scrolls the window,
// the next area out: the wheel is handed outwards as far as an area that can still move.
void TestMouseWheel::theWindowScrollsPastFieldsAtTheirEnd() {
    QFETCH(int, notch);
    ProgramWindows program;
    QWidget *w = program.show(QStringLiteral("frmLocazione"));
    QVERIFY(w);
    QTRY_VERIFY(ScreenFit::scrollArea(w));
    QScrollArea *window = ScreenFit::scrollArea(w);
    QScrollArea *fields = fieldsArea(w);
    QVERIFY(fields && window->isAncestorOf(fields));
    QScrollBar *outer = window->verticalScrollBar();
    QScrollBar *inner = fields->verticalScrollBar();
    QTRY_VERIFY(outer->maximum() > 0 && inner->maximum() > 0);
    // The fields at their end the notch's way, the window at its other end.
    inner->setValue(notch > 0 ? inner->maximum() : inner->minimum());
    outer->setValue(notch > 0 ? outer->minimum() : outer->maximum());
    // A drop-down of the fields under the pointer there.
    QComboBox *box = nullptr;
    QPoint at;
    for (QComboBox *b : fields->widget()->findChildren<QComboBox *>()) {
        const QPoint middle = b->mapTo(w, b->rect().center());
        if (!box && b->isVisible() && (w->childAt(middle) == b || b->isAncestorOf(w->childAt(middle)))) {
            box = b;
            at = middle;
        }
    }
    QVERIFY2(box, "no drop-down of the letter's fields in view");
    QVERIFY(!holdsTheFocus(box));
    QWidget *focus = QApplication::focusWidget();
    const QString before = valueOf(box);
    const int innerBefore = inner->value();
    const int outerBefore = outer->value();
    roll(w, at, notch);
    QCOMPARE(valueOf(box), before);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(inner->value(), innerBefore);
    QVERIFY2(outer->value() != outerBefore,
             qPrintable(QStringLiteral("the window stood still at %1 of %2 under the wheel over %3")
                            .arg(outerBefore)
                            .arg(outer->maximum())
                            .arg(box->objectName())));
}

int main(int argc, char *argv[]) {
    const TestScreen screen;
    QApplication app(argc, argv);
    EveryWindow::install();
    TestMouseWheel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mousewheel.moc"

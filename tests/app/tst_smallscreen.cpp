#include "app/programwindows.h"
#include "support/programwalk.h"
#include "support/testscreen.h"
#include "support/waitlimit.h"
#include "ui/everywindow.h"
#include "ui/report/previewwindow.h"
#include "ui/screenfit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QTest>

#include <algorithm>

// Every window of the program, and every secondary window its buttons open, walked as
// tst_accessiblenames walks them, on a small screen (1024x768, and in runs of their own the
// start window's 1011x708, 800x600, 1024x768 enlarged to 125 %, which leaves 819x614, and
// 1920x1080 enlarged to 200 %, which leaves 960x540):
// each shown as the program shows it (maximised where it opens maximised) must lie within the
// screen's room, and each control it shows must lie whole within the window and within every
// box around it, at no less than its own smallest size, apart from every other control, where
// a click reaches it. A control in a scrolled area lies within the area's content, and the
// area within the window; where the content is larger than the window, a control the focus
// reaches is scrolled wholly into view, its focus frame too: every stop of the Tab key is
// reached and looked at. A window scrolls as a whole only where the screen is smaller than
// the 1011x708 the program was drawn for. The print preview each document's window opens is
// looked at so too, as its Anteprima opens it, and at its opening shows its bar.
class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFitsTheScreen();
    void everyPreviewFitsTheScreen_data();
    void everyPreviewFitsTheScreen();
    void scrolledFieldsFollowTheFocus_data();
    void scrolledFieldsFollowTheFocus();
};

namespace {

// The windows whose Anteprima opens a print preview, the walk's every one: the documents'
// editors (through their output window's "Mostra anteprima"), the registries' cards, the letters.
const QStringList kPreviewWindows{
    QStringLiteral("frmRicevute"),
    QStringLiteral("frmAvvisi"),
    QStringLiteral("frmFatture"),
    QStringLiteral("frmModello_RLI"),
    QStringLiteral("frmModello_F24_Elide"),
    QStringLiteral("frmLocatori"),
    QStringLiteral("frmConduttori"),
    QStringLiteral("frmImmobili"),
    QStringLiteral("frmAbitativo"),
    QStringLiteral("frmNonAbitativo"),
    QStringLiteral("frmCedolare"),
    QStringLiteral("frmCertificato"),
    QStringLiteral("frmDifetti"),
    QStringLiteral("frmDiniego"),
    QStringLiteral("frmDisdetta"),
    QStringLiteral("frmEsposto"),
    QStringLiteral("frmFumi"),
    QStringLiteral("frmIstat"),
    QStringLiteral("frmLocazione"),
    QStringLiteral("frmNonLocazione"),
    QStringLiteral("frmPattuito"),
    QStringLiteral("frmPrelazione"),
    QStringLiteral("frmRiparazioni"),
    QStringLiteral("frmSfratto"),
    QStringLiteral("frmVisita"),
};

// What a person sees and works: the window's own widgets, but not the parts a control is
// made of (a drop-down's field, a spin box's arrows, a list's scroll bars) nor the toolkit's.
bool isPartOfAControl(const QWidget *w, const QWidget *window) {
    // A scrolled area's own scroll bars.
    if (const QWidget *parent = w->parentWidget();
        parent && parent->objectName().startsWith(QStringLiteral("qt_scrollarea_")) &&
        parent->objectName() != u"qt_scrollarea_viewport")
        return true;
    for (const QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QScrollArea *>(up))
            return false; // the scrolled content: its controls are the window's own
        if (up->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractScrollArea *>(up) ||
            qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up))
            return true;
    }
    return false;
}

// Whether a screen is as large as the smallest every window fits as it is: 1011x708.
bool drawnFor(QSize room) {
    return room.width() >= 1011 && room.height() >= 708;
}

// The control a focus widget belongs to (a drop-down's or a spin box's field is the control's).
QWidget *controlOf(QWidget *focus) {
    QWidget *control = focus;
    for (QWidget *up = focus->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (up->focusProxy() == focus || focus->focusProxy() == up)
            control = up;
    }
    return control;
}

// Where the control and its focus frame lie, in its own coordinates: the frame a field has
// around it (its highlight frame, drawn over it by its box or a box around), else 3 px all round.
QRect framed(const QWidget *control) {
    QRect frame = control->rect().adjusted(-3, -3, 3, 3);
    const QWidget *window = control->window();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QFrame *f : window->findChildren<QFrame *>()) {
        const QRect around(f->mapTo(window, QPoint(0, 0)), f->size());
        if (f->isVisible() && f->objectName().startsWith(QStringLiteral("eff")) && around.contains(place))
            frame = frame.united(around.translated(-place.topLeft()));
    }
    return frame;
}

bool isToolkits(const QWidget *w) {
    return w->objectName().startsWith(QStringLiteral("qt_"));
}

// The smallest size the layouts grant a widget, as they reckon it.
QSize smallestSize(const QWidget *w) {
    const QSizePolicy policy = w->sizePolicy();
    const QSize hint = w->sizeHint();
    const QSize smallHint = w->minimumSizeHint();
    QSize s;
    s.setWidth(w->minimumWidth() > 0                                   ? w->minimumWidth()
               : policy.horizontalPolicy() == QSizePolicy::Ignored     ? 0
               : (policy.horizontalPolicy() & QSizePolicy::ShrinkFlag) ? smallHint.width()
                                                                       : hint.width());
    s.setHeight(w->minimumHeight() > 0                                ? w->minimumHeight()
                : policy.verticalPolicy() == QSizePolicy::Ignored     ? 0
                : (policy.verticalPolicy() & QSizePolicy::ShrinkFlag) ? smallHint.height()
                                                                      : hint.height());
    // Words that wrap are as tall as their width needs.
    if (w->hasHeightForWidth())
        s.setHeight(qMax(s.height(), w->heightForWidth(w->width())));
    return s.boundedTo(w->maximumSize());
}

// The scrolled area a widget lies in within its window, if any.
const QScrollArea *scrolledIn(const QWidget *w, const QWidget *window) {
    for (const QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (const auto *area = qobject_cast<const QScrollArea *>(up))
            return area;
    }
    return nullptr;
}

class Walk : public ProgramWalk {
public:
    // The previews the walk's presses open are not shown (under a running output window the
    // event loop may not turn, as a preview's opening needs): where each came from is kept.
    explicit Walk(TestContext &t) : ProgramWalk(t) {
        t.printing.look = [this](PreviewWindow &preview) {
            QWidget *owner = preview.parentWidget();
            while (owner && owner->window()->parentWidget())
                owner = owner->window()->parentWidget();
            previewsFrom.insert(owner ? nameOf(owner->window()) : QStringLiteral("no window"));
        };
    }
    ~Walk() override { context().printing.look = nullptr; }

    QStringList faults;
    int windowsLooked = 0;
    int controlsLooked = 0;
    int windowsTabbed = 0;
    int stopsTabbed = 0;
    QSet<QString> previewsFrom; // the windows whose presses opened a print preview

    // A preview as the program opens it, maximised and in front: at its opening its bar lies
    // wholly in view, and the control with the keyboard (the page's words) at least in part;
    // then it is looked at as every window is.
    void lookAtPreview(PreviewWindow &preview, const QString &name) {
        preview.show();
        QApplication::setActiveWindow(&preview);
        if (!QTest::qWaitForWindowActive(&preview, kWaitLimit))
            note(QStringLiteral("%1 did not become active").arg(name));
        // Its pages made, and the window placed by the screen, maximised (at 125 % its edges may
        // round to a logical pixel more, which look() allows for).
        const QScreen *screen = preview.screen();
        const auto placed = [&] {
            return screen->availableGeometry().adjusted(0, 0, 1, 1).contains(preview.frameGeometry());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(preview.page() == 1 && placed(),
                                  qPrintable(QStringLiteral("%1: page %2, the window at %3,%4 %5x%6")
                                                 .arg(name)
                                                 .arg(preview.page())
                                                 .arg(preview.frameGeometry().x())
                                                 .arg(preview.frameGeometry().y())
                                                 .arg(preview.frameGeometry().width())
                                                 .arg(preview.frameGeometry().height())),
                                  kWaitLimit);
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // What shows of the window: all of it, or its scrolled area's view.
        const QScrollArea *area = ScreenFit::scrollArea(&preview);
        const QRect seen =
            area ? QRect(area->viewport()->mapTo(&preview, QPoint(0, 0)), area->viewport()->size())
                 : preview.rect();
        const auto *split = preview.findChild<QSplitter *>();
        QVERIFY(split);
        for (QWidget *c : preview.findChildren<QWidget *>()) {
            if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisible() || c->focusProxy() ||
                split->isAncestorOf(c))
                continue;
            const QRect place(c->mapTo(&preview, QPoint(0, 0)), c->size());
            if (!seen.contains(place))
                note(QStringLiteral("%1: %2 of the bar lies at %3,%4 %5x%6 at the opening, out of the view "
                                    "of %7x%8 at %9,%10")
                         .arg(name, c->objectName())
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(seen.width())
                         .arg(seen.height())
                         .arg(seen.x())
                         .arg(seen.y()));
        }
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !split->isAncestorOf(focus))
            note(QStringLiteral("%1: the keyboard is in %2 at the opening, not in the pages or their words")
                     .arg(name, focus ? focus->objectName() : QStringLiteral("no control")));
        else if (!seen.intersects(QRect(focus->mapTo(&preview, QPoint(0, 0)), focus->size())))
            note(QStringLiteral("%1: %2 with the keyboard is out of view at the opening")
                     .arg(name, focus->objectName()));
        look(&preview, name);
    }

private:
    void look(QWidget *window, const QString &name) override {
        if (!showAsTheProgramDoes(window))
            return;
        ++windowsLooked;
        const QScreen *screen = window->screen();
        const QRect room = window->isFullScreen() ? screen->geometry() : screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        // A window taking the whole room has it in whole device pixels: at 125 % its edges may
        // round to a logical pixel more.
        const bool roundedUp = window->devicePixelRatio() != qRound(window->devicePixelRatio()) &&
                               frame.topLeft() == room.topLeft() && room.adjusted(0, 0, 1, 1).contains(frame);
        if (!room.contains(frame) && !roundedUp)
            note(QStringLiteral(
                     "%1: the window is %2x%3 at %4,%5, outside the screen's %6x%7 (it needs %8x%9)")
                     .arg(name)
                     .arg(frame.width())
                     .arg(frame.height())
                     .arg(frame.x())
                     .arg(frame.y())
                     .arg(room.width())
                     .arg(room.height())
                     .arg(window->minimumSizeHint().width())
                     .arg(window->minimumSizeHint().height()));

        // The focusable controls, where they lie: in the window, or in the scrolled content
        // they are in, however it is scrolled (one scrolled out of sight under a control of
        // the window is not over it).
        struct Placed {
            QWidget *control;
            QRect place;
            const QWidget *within;
        };
        QList<Placed> placed;
        for (QWidget *c : window->findChildren<QWidget *>()) {
            // Decorations (a field's highlight frame, a notice for a reader) take no room.
            if (c->window() != window || !c->isVisible() || isToolkits(c) || isPartOfAControl(c, window) ||
                c->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            ++controlsLooked;
            QString what =
                QStringLiteral("%1: %2 (%3)")
                    .arg(name, c->objectName().isEmpty() ? QStringLiteral("a widget") : c->objectName(),
                         QString::fromLatin1(c->metaObject()->className()));
            if (const auto *label = qobject_cast<const QLabel *>(c); label && !label->text().isEmpty())
                what += QStringLiteral(" \"%1\"").arg(label->text().left(40));
            // Whole within every box around it, up to the window or the scrolled content; the
            // content scrolls up and down, never sideways.
            const QScrollArea *area = scrolledIn(c, window);
            if (area && area->widget() == c) {
                // The window's own scrolls both ways; a window's fields up and down, where the
                // screen is as large as the program was drawn for.
                if (area != ScreenFit::scrollArea(window) && c->width() > area->viewport()->width() &&
                    drawnFor(room.size()))
                    note(QStringLiteral("%1 is %2 wide, wider than its scrolled area (%3)")
                             .arg(what)
                             .arg(c->width())
                             .arg(area->viewport()->width()));
                continue;
            }
            const QWidget *top = area ? area->widget() : window;
            for (QWidget *up = c->parentWidget(); up; up = up->parentWidget()) {
                const QRect inside(c->mapTo(up, QPoint(0, 0)), c->size());
                if (!up->rect().contains(inside)) {
                    note(QStringLiteral("%1 is %2x%3 at %4,%5, beyond %6 (%7x%8)")
                             .arg(what)
                             .arg(inside.width())
                             .arg(inside.height())
                             .arg(inside.x())
                             .arg(inside.y())
                             .arg(up->objectName().isEmpty()
                                      ? QString::fromLatin1(up->metaObject()->className())
                                      : up->objectName())
                             .arg(up->width())
                             .arg(up->height()));
                    break;
                }
                if (up == top || up == window)
                    break;
            }
            const QSize smallest = smallestSize(c);
            if (c->width() < smallest.width() || c->height() < smallest.height())
                note(QStringLiteral("%1 is %2x%3, smaller than its %4x%5")
                         .arg(what)
                         .arg(c->width())
                         .arg(c->height())
                         .arg(smallest.width())
                         .arg(smallest.height()));
            if (c->focusPolicy() & Qt::TabFocus && c->isEnabled() && !c->focusProxy()) {
                const QScrollArea *in = scrolledIn(c, window);
                const QWidget *within = in && in->widget() ? in->widget() : window;
                placed.append({c, QRect(c->mapTo(within, QPoint(0, 0)), c->size()), within});
            }
        }
        if (ScreenFit::scrollArea(window) && drawnFor(room.size()))
            note(QStringLiteral("%1 scrolls as a whole on a screen of %2x%3, which it fits")
                     .arg(name)
                     .arg(room.width())
                     .arg(room.height()));
        // Apart from every other control, and the one a click at its middle reaches (in a
        // scrolled area, once scrolled to it).
        for (qsizetype i = 0; i < placed.size(); ++i) {
            QWidget *c = placed[i].control;
            const QRect &place = placed[i].place;
            for (qsizetype j = 0; j < i; ++j) {
                if (placed[j].within == placed[i].within && place.intersects(placed[j].place) &&
                    !c->isAncestorOf(placed[j].control) && !placed[j].control->isAncestorOf(c))
                    note(QStringLiteral("%1: %2 and %3 lie one over the other")
                             .arg(name, placed[j].control->objectName(), c->objectName()));
            }
            if (scrolledIn(c, window))
                continue;
            QWidget *hit = window->childAt(place.center());
            if (!hit || (hit != c && !c->isAncestorOf(hit)))
                note(QStringLiteral("%1: a click at the middle of %2 reaches %3")
                         .arg(name, c->objectName(), hit ? hit->objectName() : QStringLiteral("nothing")));
        }
        if (!m_tabbed.contains(window)) {
            m_tabbed.insert(window);
            walkTheTabKey(window, name);
        }
    }

    // Tab from the window's first stop to its last: each control it reaches, with its focus
    // frame, lies wholly within every scrolled area around it, as far as the area holds it.
    void walkTheTabKey(QWidget *window, const QString &name) {
        const bool tabbed = tabThrough(window, [&](QWidget *now, int) {
            ++stopsTabbed;
            QWidget *control = controlOf(now);
            const QRect frame = framed(control);
            for (QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
                const auto *area = qobject_cast<const QScrollArea *>(up);
                if (!area)
                    continue;
                // What can be seen of it at all: the frame within the scrolled content.
                const QWidget *content = area->widget();
                const QRect inContent =
                    frame.translated(control->mapTo(content, QPoint(0, 0))).intersected(content->rect());
                const QRect view = area->viewport()->rect();
                const QRect at = inContent.translated(content->pos());
                // Whole, or from its beginning where it is larger than the view.
                const auto seen = [](int start, int length, int viewLength) {
                    return length <= viewLength ? start >= 0 && start + length <= viewLength
                                                : start >= 0 && start < 8;
                };
                if (!seen(at.x(), at.width(), view.width()) || !seen(at.y(), at.height(), view.height()))
                    note(QStringLiteral(
                             "%1: %2 reached by Tab lies at %3,%4 %5x%6 with its frame, in a view of %7x%8")
                             .arg(name, control->objectName())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(at.width())
                             .arg(at.height())
                             .arg(view.width())
                             .arg(view.height()));
            }
        });
        if (tabbed)
            ++windowsTabbed;
    }

    QSet<const QWidget *> m_tabbed;

    void note(const QString &fault) {
        if (!faults.contains(fault))
            faults << fault;
    }
};

} // namespace

void TestSmallScreen::everyWindowFitsTheScreen() {
    TestContext t;
    Walk walk(t);
    walk.walkProgram();
    // Every preview a press opens is one everyPreviewFitsTheScreen looks at.
    for (const QString &from : std::as_const(walk.previewsFrom)) {
        if (!kPreviewWindows.contains(from))
            walk.faults << QStringLiteral(
                               "%1 opens a print preview that everyPreviewFitsTheScreen does not look at")
                               .arg(from);
    }
    for (const QString &fault : std::as_const(walk.faults))
        qWarning("%s", qPrintable(fault));
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    qInfo("%d windows and %d controls looked at, %d stops of the Tab key in %d windows, %d print previews "
          "opened from %d windows, on a screen of %dx%d",
          walk.windowsLooked, walk.controlsLooked, walk.stopsTabbed, walk.windowsTabbed, t.printing.previews,
          int(walk.previewsFrom.size()), screen.width(), screen.height());
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2 windows walked")
                                                   .arg(walk.faults.size())
                                                   .arg(walk.walked.size())));
}

void TestSmallScreen::everyPreviewFitsTheScreen_data() {
    QTest::addColumn<QString>("window");
    for (const QString &window : kPreviewWindows)
        QTest::newRow(qPrintable(window)) << window;
}

// The window's Anteprima pressed, and the output window's "Mostra anteprima" where one comes:
// the program's own preview, through the print seam, over the window that opened it.
void TestSmallScreen::everyPreviewFitsTheScreen() {
    QFETCH(QString, window);
    ProgramWindows program;
    QWidget *w = program.show(window);
    QVERIFY(w);
    Walk walk(program.t);
    program.t.dialogs.look = [](QDialog &dialog) {
        dialog.show();
        if (auto *go = dialog.findChild<QAbstractButton *>(QStringLiteral("btnStampa")))
            go->click();
    };
    program.t.printing.look = [&](PreviewWindow &preview) {
        walk.lookAtPreview(preview, QStringLiteral("the preview from %1").arg(window));
    };
    auto *anteprima = w->findChild<QAbstractButton *>(QStringLiteral("cmdAnteprima"));
    QVERIFY(anteprima);
    anteprima->click();
    QCOMPARE(program.t.printing.previews, 1);
    QVERIFY2(walk.windowsLooked == 1, "the preview was not looked at");
    for (const QString &fault : std::as_const(walk.faults))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(
        walk.faults.isEmpty(),
        qPrintable(
            QStringLiteral("%1 faults, the first: %2").arg(walk.faults.size()).arg(walk.faults.value(0))));
}

void TestSmallScreen::scrolledFieldsFollowTheFocus_data() {
    QTest::addColumn<QString>("window");
    // Contracts with more fields than a small screen shows at once.
    QTest::newRow("residential lease") << "frmCon_Abitativo";
    QTest::newRow("non-residential lease") << "frmCon_Diverso";
}

// Tab brings a field into view by itself; the Return chains, a key acting for a field and a
// refused save give the focus as this does.
void TestSmallScreen::scrolledFieldsFollowTheFocus() {
    QFETCH(QString, window);
    ProgramWindows program;
    QWidget *w = program.show(window);
    QVERIFY(w);
    // The window's fields' own area, not the one the whole window scrolls in on a small screen.
    QScrollArea *area = nullptr;
    for (QScrollArea *a : w->findChildren<QScrollArea *>()) {
        if (a != ScreenFit::scrollArea(w) && !area)
            area = a;
    }
    QVERIFY(area && area->widget());
    QTRY_VERIFY(area->widget()->height() > area->viewport()->height());
    QList<QLineEdit *> fields;
    for (QLineEdit *field : area->widget()->findChildren<QLineEdit *>()) {
        if (field->isVisibleTo(w) && field->isEnabled() && !qobject_cast<QComboBox *>(field->parentWidget()))
            fields << field;
    }
    QVERIFY(fields.size() > 2);
    const auto inView = [area](QWidget *field) {
        const QRect place(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
        return area->viewport()->rect().contains(place);
    };
    // The lowest field first, out of sight, then the highest, out of sight again.
    const auto lowest = std::max_element(fields.begin(), fields.end(), [area](QWidget *a, QWidget *b) {
        return a->mapTo(area->widget(), QPoint(0, 0)).y() < b->mapTo(area->widget(), QPoint(0, 0)).y();
    });
    const auto highest = std::min_element(fields.begin(), fields.end(), [area](QWidget *a, QWidget *b) {
        return a->mapTo(area->widget(), QPoint(0, 0)).y() < b->mapTo(area->widget(), QPoint(0, 0)).y();
    });
    for (QLineEdit *field : {*lowest, *highest}) {
        QVERIFY2(!inView(field), qPrintable(field->objectName()));
        field->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY2(inView(field), qPrintable(field->objectName()));
    }
}

int main(int argc, char *argv[]) {
    const TestScreen screen;
    QApplication app(argc, argv);
    EveryWindow::install();
    TestSmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"

#include "ui/screenfit.h"

#include "ui/mouserelease.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kAreaName[] = "scrFinestra";
const char kContentName[] = "panFinestra";
// A window to be looked at again once the event loop turns.
const char kLookAgain[] = "screenFitLookAgain";

// How far a field's focus frame stands out of it (the fields' highlight frames: 3 px, the tax
// forms' 4 px), and how much of what is around it comes into view with it where there is room,
// as the toolkit's own Tab gives.
constexpr int kFocusFrame = 4;
constexpr int kContext = 50;

// Where a scroll bar goes for a span [start, start + length) to be seen whole in a view of
// `seen`, from `value`: unmoved where it is seen already, else by the least, with some context.
int scrolledTo(int value, int start, int length, int seen) {
    if (length >= seen)
        return start; // more than the view holds: its beginning
    const int context = qMin(kContext, (seen - length) / 2);
    if (start < value)
        return start - context;
    if (start + length > value + seen)
        return start + length - seen + context;
    return value;
}

void bringIntoView(QScrollArea *area, QWidget *focus) {
    QWidget *content = area->widget();
    if (!focus || !content || !content->isAncestorOf(focus) || !focus->isVisible())
        return;
    // A drop-down's field, a spin box's: the whole control is what the user sees.
    QWidget *control = focus;
    for (QWidget *up = focus->parentWidget(); up && up != content; up = up->parentWidget()) {
        if (up->focusProxy() == focus || focus->focusProxy() == up)
            control = up;
    }
    const QRect place = QRect(control->mapTo(content, QPoint(0, 0)), control->size())
                            .adjusted(-kFocusFrame, -kFocusFrame, kFocusFrame, kFocusFrame);
    const QSize seen = area->viewport()->size();
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    across->setValue(scrolledTo(across->value(), place.x(), place.width(), seen.width()));
    down->setValue(scrolledTo(down->value(), place.y(), place.height(), seen.height()));
}

// Keeps the focus in view in one area: as it moves, and as the area or its contents change
// size (a status line taking a second line, a scroll bar coming) while it stays. A mouse
// button's press gives the focus before its click is made: the control pressed comes into view
// once the button is up. Moved at the press, it left the pointer, and the release, off it: a
// click on a button, or on the calendar's arrows, that showed only in part did nothing.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QScrollArea *area) : QObject(area), m_area(area) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
        area->viewport()->installEventFilter(this);
        connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { followStill(); });
        connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { followStill(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_area->viewport() && event->type() == QEvent::Resize)
            followStill();
        return false;
    }

private:
    void follow(QWidget *now) {
        if (!now || m_area->window() != now->window())
            return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            MouseRelease::afterClick(this, [this] { followStill(); });
            return;
        }
        bringIntoView(m_area, now);
    }
    void followStill() { follow(QApplication::focusWidget()); }

    QScrollArea *m_area;
};

// Tab moves the focus, which the follower brings into view; the toolkit's own scrolling after
// it would centre a control wider than the view, where its beginning is what is read first.
class FollowingScrollArea : public QScrollArea {
public:
    explicit FollowingScrollArea(QWidget *parent) : QScrollArea(parent) { new FocusFollower(this); }

protected:
    bool focusNextPrevChild(bool next) override { return QAbstractScrollArea::focusNextPrevChild(next); }
};

QScreen *screenOf(const QWidget *window) {
    if (QScreen *screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// The least a window takes, as its layouts and its own limits reckon it, at the width the room
// gives it: rows that take more lines where narrower are that much taller.
QSize neededSize(QWidget *window, int width) {
    QSize need = window->minimumSize();
    if (QLayout *layout = window->layout()) {
        layout->activate();
        need = need.expandedTo(layout->totalMinimumSize());
        if (layout->hasHeightForWidth())
            need.setHeight(qMax(need.height(), layout->totalHeightForWidth(qMax(width, need.width()))));
    }
    return need;
}

// Moves the window's frame within the room, by the least.
void placeWithin(QWidget *window, const QRect &room) {
    const QRect frame = window->frameGeometry();
    QPoint shift;
    if (frame.right() > room.right())
        shift.rx() = room.right() - frame.right();
    if (frame.left() + shift.x() < room.left())
        shift.rx() = room.left() - frame.left();
    if (frame.bottom() > room.bottom())
        shift.ry() = room.bottom() - frame.bottom();
    if (frame.top() + shift.y() < room.top())
        shift.ry() = room.top() - frame.top();
    if (!shift.isNull())
        window->move(window->pos() + shift);
}

// The window's controls, its layout and its limits go into a scrolled content of the same
// size and look; the window keeps its name, its title and its place in the program.
QScrollArea *wrapInScrollArea(QWidget *window) {
    // The order the Tab key follows, which moving the controls would change.
    QList<QPointer<QWidget>> tabOrder;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && !w->isWindow())
            tabOrder << w;
    }
    const QPointer<QWidget> focus = window->focusWidget();
    struct Child {
        QPointer<QWidget> widget;
        QRect place;
        bool hidden;
    };
    QList<Child> children;
    for (QObject *o : window->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            children.append({w, w->geometry(), w->isHidden()});
    }

    QScrollArea *area = ScreenFit::followingScrollArea(window);
    area->setObjectName(QLatin1String(kAreaName));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget(area->viewport());
    content->setObjectName(QLatin1String(kContentName));
    content->setMinimumSize(window->minimumSize());
    content->setMaximumSize(window->maximumSize());
    if (QLayout *layout = window->layout())
        content->setLayout(layout); // taken off the window, with the controls it holds
    // The controls placed by hand go with their places; each shown or hidden as it was.
    for (const Child &c : std::as_const(children)) {
        if (!c.widget)
            continue;
        if (c.widget->parentWidget() != content) {
            c.widget->setParent(content);
            c.widget->setGeometry(c.place);
        }
        c.widget->setVisible(!c.hidden);
    }
    area->setWidget(content);
    // The window's background (its gradient, its colour) shows through, as before.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *frame = new QVBoxLayout(window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(area);
    area->setVisible(true);

    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        if (tabOrder[i - 1] && tabOrder[i])
            QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return area;
}

bool isFitted(const QWidget *w) {
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Dialog) && !qobject_cast<const QMenu *>(w) &&
           !w->isFullScreen();
}

// A window opened maximised, as the desktop keeps it (which may drop the state of a window whose
// least size is more than its room).
bool isMaximised(const QWidget *window) {
    return window->windowState() & Qt::WindowMaximized ||
           window->property(ScreenFit::kOpensMaximised).toBool();
}

// The room inside the desktop's frame around the window, once it is shown (before, the frame is
// not known).
QSize roomInside(const QWidget *window, const QRect &room) {
    return room.size() - (window->frameGeometry().size() - window->size());
}

// The room a window that fits is kept within. A maximised window is measured by the room itself,
// as the program has always drawn them: the start window, for one, was drawn for what 1024x768
// leaves inside a maximised window's frame.
QSize roomGiven(const QWidget *window, const QRect &room) {
    return isMaximised(window) ? room.size() : roomInside(window, room);
}

// Whether the window is larger than the room: its own least size, by the room it is given; what
// its layouts need, by the room inside its frame, where its controls go, a maximised window's
// too (rows that take more lines where narrower, that much taller).
bool largerThanTheRoom(QWidget *window, const QRect &room) {
    const QSize given = roomGiven(window, room);
    const QSize least = window->minimumSize();
    if (least.width() > given.width() || least.height() > given.height())
        return true;
    QLayout *layout = window->layout();
    if (!layout)
        return false;
    const QSize inside = roomInside(window, room);
    layout->activate();
    QSize need = layout->totalMinimumSize();
    if (layout->hasHeightForWidth())
        need.setHeight(qMax(need.height(), layout->totalHeightForWidth(qMax(inside.width(), need.width()))));
    return need.width() > inside.width() || need.height() > inside.height();
}

void fit(QWidget *window) {
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize inside = roomGiven(window, room);
    const bool maximised = isMaximised(window);
    QScrollArea *area = ScreenFit::scrollArea(window);
    // The size the window would have, were the room enough: its own, or its contents' once scrolled.
    const QSize wanted = area ? area->widget()->size() : window->size();
    QSize need = area ? area->widget()->minimumSizeHint().expandedTo(area->widget()->minimumSize())
                      : neededSize(window, inside.width());
    if (!area && largerThanTheRoom(window, room))
        area = wrapInScrollArea(window);
    if (area) {
        // As large as its contents where the room holds them, with the scroll bars they need,
        // and its frame within the room where the desktop has not maximised it.
        const QSize within = window->windowState() & Qt::WindowMaximized
                                 ? room.size()
                                 : room.size() - (window->frameGeometry().size() - window->size());
        need = need.expandedTo(maximised ? within : wanted);
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        bool across = need.width() > within.width();
        const bool down = need.height() + (across ? bar : 0) > within.height();
        across = need.width() + (down ? bar : 0) > within.width();
        const QSize size(qMin(within.width(), need.width() + (down ? bar : 0)),
                         qMin(within.height(), need.height() + (across ? bar : 0)));
        if (window->size() != size)
            window->resize(size);
        // Maximised again where the desktop let go of it, as the window was too large for it.
        if (maximised && !(window->windowState() & Qt::WindowMaximized))
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
    } else if (window->width() > inside.width() || window->height() > inside.height()) {
        window->resize(window->size().boundedTo(inside));
    }
    if (maximised)
        window->move(room.topLeft());
    else
        placeWithin(window, room);
}

class Fitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Resize &&
             type != QEvent::LayoutRequest) ||
            !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!isFitted(window))
            return false;
        if (type == QEvent::ShowToParent) {
            // After the window's own showing, which may have placed it (a dialog centring itself
            // on the screen, by its size without the frame): within the room again, at once.
            const QScreen *screen = screenOf(window);
            if (screen && window->isVisible() && !isMaximised(window))
                placeWithin(window, screen->availableGeometry());
            return false;
        }
        if (type == QEvent::LayoutRequest) {
            // What the window shows grew past the room (a section opened, a chart drawn), where a
            // maximised window keeps its size: it scrolls from then on, laid out so at once.
            const QScreen *screen = screenOf(window);
            if (screen && window->isVisible() && !ScreenFit::scrollArea(window) &&
                largerThanTheRoom(window, screen->availableGeometry()))
                fit(window);
            return false;
        }
        if (type == QEvent::Resize) {
            // A window that grew past the room as it is shown scrolls from then on: looked at
            // once the resizing is over.
            if (window->isVisible() && !ScreenFit::scrollArea(window) &&
                !window->property(kLookAgain).toBool()) {
                window->setProperty(kLookAgain, true);
                QTimer::singleShot(0, window, [window] {
                    window->setProperty(kLookAgain, false);
                    const QScreen *screen = screenOf(window);
                    if (screen && window->isVisible() && isFitted(window) && !ScreenFit::scrollArea(window) &&
                        largerThanTheRoom(window, screen->availableGeometry()))
                        fit(window);
                });
            }
            return false;
        }
        fit(window);
        // Once shown, the desktop's frame is known, and a window that places itself as it is
        // shown (a dialog over its owner) has done so: the room is looked at again.
        QTimer::singleShot(0, window, [window] {
            if (window->isVisible() && isFitted(window) && !isMaximised(window))
                fit(window);
        });
        return false;
    }
};

} // namespace

namespace ScreenFit {

void install() {
    static Fitter *fitter = nullptr;
    if (fitter || !qApp)
        return;
    fitter = new Fitter(qApp);
    qApp->installEventFilter(fitter);
}

QScrollArea *scrollArea(const QWidget *window) {
    return window->findChild<QScrollArea *>(QLatin1String(kAreaName), Qt::FindDirectChildrenOnly);
}

QScrollArea *followingScrollArea(QWidget *parent) {
    return new FollowingScrollArea(parent);
}

} // namespace ScreenFit

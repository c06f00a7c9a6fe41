#include "app/programwindows.h"
#include "support/programwalk.h"
#include "support/testscreen.h"
#include "ui/keys/buttonkeys.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>

// Every window of the program, and every secondary window its buttons open, walked as
// tst_accessiblenames walks them, on a small screen (1024x768, and in a run of its own the
// start window's 1011x708): each shown as the program shows it (maximised where it opens
// maximised) must lie within the screen's room, and each control it shows must lie whole
// within the window and within every box around it, at no less than its own smallest size,
// apart from every other control, where a click reaches it. A control in a scrolled area
// lies within the area's content, and the area within the window; where the content is
// taller than the window, a field the focus reaches is scrolled into view.
class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFitsTheScreen();
    void scrolledFieldsFollowTheFocus_data();
    void scrolledFieldsFollowTheFocus();
};

namespace {

// What a person sees and works: the window's own widgets, but not the parts a control is
// made of (a drop-down's field, a spin box's arrows, a list's scroll bars) nor the toolkit's.
bool isPartOfAControl(const QWidget *w, const QWidget *window) {
    for (const QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QScrollArea *>(up))
            return false; // the scrolled content: its controls are the window's own
        if (up->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractScrollArea *>(up) ||
            qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up))
            return true;
    }
    return false;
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
    using ProgramWalk::ProgramWalk;

    QStringList faults;
    int windowsLooked = 0;
    int controlsLooked = 0;

private:
    void look(QWidget *window, const QString &name) override {
        // Shown as the program shows it: a main window maximised, a secondary window in its
        // own size, placed by the toolkit over its owner; then laid out for what a press left.
        // A window a press has closed is not shown again; one met for the first time is.
        if (!window->isVisible() && m_shown.contains(window))
            return;
        m_shown.insert(window);
        const QPointer<QWidget> guard(window);
        window->show();
        if (m_dialogsOpen == 0) {
            // The screen's answer to the showing (a maximised window's place and size).
            QElapsedTimer waited;
            waited.start();
            do {
                QApplication::processEvents();
            } while (guard && window->windowHandle() && !window->windowHandle()->isExposed() &&
                     waited.elapsed() < 5000);
        } else {
            // Under a running dialog no window may go: a window a press closed is destroyed
            // with the next turn of the event loop, and with it the dialog it owns. A dialog
            // is placed and sized as it is shown; its layouts are brought up to date alone.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        if (!guard || !window->isVisible())
            return;
        ++windowsLooked;
        const QScreen *screen = window->screen();
        const QRect room = window->isFullScreen() ? screen->geometry() : screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (!room.contains(frame))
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

        QList<QPair<QWidget *, QRect>> placed; // the focusable controls, where they lie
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
                if (c->width() > area->viewport()->width())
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
                if (up == top)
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
            if (c->focusPolicy() & Qt::TabFocus && c->isEnabled() && !c->focusProxy())
                placed.append({c, QRect(c->mapTo(window, QPoint(0, 0)), c->size())});
        }
        // Apart from every other control, and the one a click at its middle reaches (in a
        // scrolled area, once scrolled to it).
        for (qsizetype i = 0; i < placed.size(); ++i) {
            QWidget *c = placed[i].first;
            const QRect &place = placed[i].second;
            for (qsizetype j = 0; j < i; ++j) {
                if (place.intersects(placed[j].second) && !c->isAncestorOf(placed[j].first) &&
                    !placed[j].first->isAncestorOf(c))
                    note(QStringLiteral("%1: %2 and %3 lie one over the other")
                             .arg(name, placed[j].first->objectName(), c->objectName()));
            }
            if (scrolledIn(c, window))
                continue;
            QWidget *hit = window->childAt(place.center());
            if (!hit || (hit != c && !c->isAncestorOf(hit)))
                note(QStringLiteral("%1: a click at the middle of %2 reaches %3")
                         .arg(name, c->objectName(), hit ? hit->objectName() : QStringLiteral("nothing")));
        }
    }

    void lookAtDialog(QDialog &dialog) override {
        ++m_dialogsOpen;
        ProgramWalk::lookAtDialog(dialog);
        --m_dialogsOpen;
    }

    QSet<const QWidget *> m_shown;
    int m_dialogsOpen = 0;

    void note(const QString &fault) {
        if (!faults.contains(fault))
            faults << fault;
    }
};

} // namespace

void TestSmallScreen::everyWindowFitsTheScreen() {
    ButtonKeys::install();
    TestContext t;
    Walk walk(t);
    walk.walkProgram();
    for (const QString &fault : std::as_const(walk.faults))
        qWarning("%s", qPrintable(fault));
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    qInfo("%d windows and %d controls looked at on a screen of %dx%d", walk.windowsLooked,
          walk.controlsLooked, screen.width(), screen.height());
    QVERIFY2(walk.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2 windows walked")
                                                   .arg(walk.faults.size())
                                                   .arg(walk.walked.size())));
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
    auto *area = w->findChild<QScrollArea *>();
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
    TestSmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"

#include "support/programwalk.h"
#include "support/testscreen.h"
#include "ui/everywindow.h"
#include "ui/fieldbehaviour.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTest>

// The yellow frame of every field that has one, in every window and every secondary window
// its buttons open (walked as tst_smallscreen walks them), drawn whole once its field has the
// focus: within every box around it up to the window, a scrolled area's view included, and
// under no other widget: a field at the edge of its box (a column of the search windows'
// two-column grid, a letter's place and date under its panels) would have a side cut by it.
// Run on 1024x768, 800x600 (where windows scroll) and 1280x1024.
class TestFieldFrames : public QObject {
    Q_OBJECT
private slots:
    void everyFocusedFieldsFrameIsWhole();
};

namespace {

QString nameOf(const QWidget *w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool isView(const QWidget *w) {
    const auto *area =
        w->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w;
}

// Where the frame is cut or covered, if it is: the first box around that cuts it, or the first
// widget over it.
QString whereCut(const QWidget *frame, const QWidget *window) {
    QRect place = frame->rect();
    for (const QWidget *w = frame; w != window && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *box = w->parentWidget();
        place.translate(w->pos());
        // A scrolled area's view shows a frame larger than itself from its beginning, as far
        // as it holds it.
        if (isView(box)) {
            if (place.width() > box->width() && place.left() >= 0 && place.left() < 8)
                place.setRight(box->width() - 1);
            if (place.height() > box->height() && place.top() >= 0 && place.top() < 8)
                place.setBottom(box->height() - 1);
        }
        if (!box->rect().contains(place)) {
            const QRect seen = place.intersected(box->rect());
            QStringList sides;
            if (seen.left() > place.left())
                sides << QStringLiteral("left");
            if (seen.right() < place.right())
                sides << QStringLiteral("right");
            if (seen.top() > place.top())
                sides << QStringLiteral("top");
            if (seen.bottom() < place.bottom())
                sides << QStringLiteral("bottom");
            return QStringLiteral("its %1 side cut by %2 (%3x%4; the frame %5x%6 at %7,%8)")
                .arg(sides.join(QStringLiteral(", ")), nameOf(box))
                .arg(box->width())
                .arg(box->height())
                .arg(place.width())
                .arg(place.height())
                .arg(place.x())
                .arg(place.y());
        }
        // The widgets stacked above it in the same box.
        const QObjectList &brothers = box->children();
        for (qsizetype i = brothers.indexOf(const_cast<QWidget *>(w)) + 1; i < brothers.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(brothers[i]);
            if (above && !above->isWindow() && above->isVisible() && above->geometry().intersects(place))
                return QStringLiteral("under %1").arg(nameOf(above));
        }
    }
    return {};
}

class Walk : public ProgramWalk {
public:
    using ProgramWalk::ProgramWalk;

    QStringList faults;
    int frames = 0;

private:
    void look(QWidget *window, const QString &name) override {
        if (!showAsTheProgramDoes(window))
            return;
        const QPointer<QWidget> guard(window);
        QList<QPointer<HighlightFrame>> frames;
        for (HighlightFrame *f : window->findChildren<HighlightFrame *>())
            frames << f;
        for (const QPointer<HighlightFrame> &frame : std::as_const(frames)) {
            if (!guard)
                return;
            // Each field of a kind of window once: a search window opened from many windows
            // is the same each time.
            if (!frame || m_met.contains(name + u'/' + frame->objectName()))
                continue;
            QWidget *field = frame->field();
            if (!field || !field->isVisible() || !field->isEnabled() || field->window() != window)
                continue;
            // Given the keyboard at once: the event loop may not turn under a running dialog.
            QApplication::setActiveWindow(window);
            if (QApplication::activeWindow() != window)
                return; // kept from the keyboard by a dialog running over it
            m_met.insert(name + u'/' + frame->objectName());
            field->setFocus(Qt::TabFocusReason);
            for (int turn = 0; turn < 3; ++turn)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (!frame)
                continue;
            ++this->frames;
            const QString what = QStringLiteral("%1: %2").arg(name, frame->objectName());
            if (!frame->isVisible()) {
                faults << QStringLiteral("%1 does not show with its field focused").arg(what);
                continue;
            }
            if (const QString cut = whereCut(frame, window); !cut.isEmpty())
                faults << QStringLiteral("%1: %2").arg(what, cut);
        }
    }

    QSet<QString> m_met;
};

} // namespace

void TestFieldFrames::everyFocusedFieldsFrameIsWhole() {
    TestContext t;
    Walk walk(t);
    walk.walkProgram();
    for (const QString &fault : std::as_const(walk.faults))
        qWarning("%s", qPrintable(fault));
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    qInfo("%d frames looked at in %lld windows, on a screen of %dx%d", walk.frames,
          qsizetype(walk.walked.size()), screen.width(), screen.height());
    QVERIFY(walk.frames > 0);
    QVERIFY2(walk.faults.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 frames cut").arg(walk.faults.size()).arg(walk.frames)));
}

int main(int argc, char *argv[]) {
    const TestScreen screen;
    QApplication app(argc, argv);
    EveryWindow::install();
    TestFieldFrames test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fieldframes.moc"

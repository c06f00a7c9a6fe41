#include "support/programwalk.h"
#include "support/testscreen.h"
#include "ui/everywindow.h"
#include "ui/list/exportgridwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QScreen>
#include <QSet>
#include <QTableView>
#include <QTest>

// Every window of the program, and every state its buttons leave it in (walked as
// tst_smallscreen walks them), laid out on a 1280x1024 screen to the pixel as it was laid out
// before the windows were made to fit smaller screens: a layout that lets a row take more
// lines on a narrow screen must change nothing where the row fits. Each control's place
// within its window, and whether it shows, is compared with golden/widescreen-1280x1024.txt,
// written by this same walk from the layouts as they were (CASALVO_UPDATE_GOLDEN=1 writes it
// from the layouts as they are: only where a change of the wide layout is meant, reading the
// difference first). The file holds each state under a line "== window state #n", a state laid
// out as one before it as "== window state #n | same as ...".
//
// The changes meant at this size, kept in the reference: a help title longer than the help
// window is wide takes a second line, the text under it moved down, where it was cut at the
// window's edge; the receipts' and notices' sections stand 4 pixels apart, not 8, which
// squeezed them into their panel (of one size on every screen) below their own heights (the
// charge lines 178 of their 197 pixels); a focused field's yellow frame at the edge of its box
// is held by a box around that holds it whole (a search window's criteria, in a grid without
// margins: the window), in the same place. Beside the controls' places, every column of an
// archive export's grid is as wide as its header's words, which a column given a narrower
// width cut at both ends.
class TestWideScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowAsItWas();
    void everyExportHeaderWhole();

private:
    QByteArray m_lines;
    QStringList m_cutHeaders;
    int m_grids = 0;
};

namespace {

// A control known by the names of the widgets that hold it, down from its window; a widget
// without a name by its class. A name or class that brothers share is told apart by its place
// among them ("panel[1]").
QString pathOf(const QWidget *w, const QWidget *window) {
    QStringList parts;
    for (const QWidget *at = w; at && at != window; at = at->parentWidget()) {
        QString part = at->objectName();
        // Within a part of the toolkit's own (a drop-down's field, a calendar's cells): its
        // place is the control's. A scrolled area's viewport only holds the content.
        if (part == u"qt_scrollarea_viewport" && at != w)
            continue;
        if (part.startsWith(QStringLiteral("qt_")) && at != w)
            return {};
        const char *cls = at->metaObject()->className();
        const auto alike = [&](const QObject *o) {
            return o->isWidgetType() && o->objectName() == at->objectName() &&
                   (!part.isEmpty() || qstrcmp(o->metaObject()->className(), cls) == 0);
        };
        int index = 0;
        int count = 0;
        if (const QWidget *up = at->parentWidget()) {
            for (const QObject *brother : up->children()) {
                if (brother == at)
                    index = count;
                if (alike(brother))
                    ++count;
            }
        }
        if (part.isEmpty())
            part = QStringLiteral("%1[%2]").arg(QString::fromLatin1(cls)).arg(index);
        else if (count > 1)
            part += QStringLiteral("[%1]").arg(index);
        parts.prepend(part);
    }
    return parts.join(u'/');
}

class Recorder : public ProgramWalk {
public:
    using ProgramWalk::ProgramWalk;

    QByteArray lines;
    int states = 0;
    QStringList cutHeaders;
    QSet<QString> grids;

private:
    void look(QWidget *window, const QString &name) override {
        record(window, name, QStringLiteral("shown"));
    }

    void afterPress(QWidget *window, const QString &name, const QString &pressed) override {
        record(window, name, QStringLiteral("after ") + pressed);
    }

    // Shown as the program shows it, as tst_smallscreen shows it.
    void record(QWidget *window, const QString &name, const QString &state) {
        if (!showAsTheProgramDoes(window))
            return;
        // The same state met again (a window looked at before and after its presses) is
        // told apart by its count.
        const QString key = name + u' ' + state;
        const int seen = m_seen[key]++;
        const QString head = QStringLiteral("%1 %2 #%3").arg(name, state).arg(seen);
        ++states;
        // What shows: the window's own widgets, and of the toolkit's parts only those a
        // scrolled area shows its content and scroll bars in.
        QByteArray block =
            QStringLiteral("window | %1x%2\n").arg(window->width()).arg(window->height()).toUtf8();
        for (const QWidget *c : window->findChildren<QWidget *>()) {
            if (c->window() != window || !c->isVisible())
                continue;
            const QString path = pathOf(c, window);
            if (path.isEmpty())
                continue;
            const QPoint at = c->mapTo(window, QPoint(0, 0));
            block += QStringLiteral("%1 | %2x%3 at %4,%5\n")
                         .arg(path)
                         .arg(c->width())
                         .arg(c->height())
                         .arg(at.x())
                         .arg(at.y())
                         .toUtf8();
        }
        // A state laid out as one met before is written as that one.
        const auto before = m_blocks.constFind(block);
        if (before != m_blocks.cend()) {
            lines += QStringLiteral("== %1 | same as %2\n").arg(head, *before).toUtf8();
        } else {
            m_blocks.insert(block, head);
            lines += QStringLiteral("== %1\n").arg(head).toUtf8() + block;
        }
        if (qobject_cast<ExportGridWindow *>(window))
            lookAtHeaders(window, name);
    }

    // Each header's words in the header's bold, with the section's padding (3 pixels a side)
    // and border (1), within its column.
    void lookAtHeaders(QWidget *window, const QString &name) {
        const auto *grid = window->findChild<QTableView *>(QStringLiteral("grdRecords"));
        if (!grid)
            return;
        grids.insert(name);
        const QHeaderView *header = grid->horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int c = 0; c < header->count(); ++c) {
            const QString words = grid->model()->headerData(c, Qt::Horizontal).toString();
            const int needed = metrics.horizontalAdvance(words) + 2 * 3 + 2 * 1;
            if (!header->isSectionHidden(c) && header->sectionSize(c) < needed) {
                const QString fault = QStringLiteral("%1: \"%2\" is %3 wide in a column of %4")
                                          .arg(name, words)
                                          .arg(needed)
                                          .arg(header->sectionSize(c));
                if (!cutHeaders.contains(fault))
                    cutHeaders << fault;
            }
        }
    }

    QHash<QString, int> m_seen;
    QHash<QByteArray, QString> m_blocks; // a state's controls, and the state first laid out so
};

// "state | path" -> "place", in the order written, a state written as another one met
// before spelled out.
QList<QPair<QString, QString>> parse(const QByteArray &text) {
    QList<QPair<QString, QString>> out;
    QHash<QString, QList<QPair<QString, QString>>> states;
    QString head;
    for (const QByteArray &line : text.split('\n')) {
        const QString l = QString::fromUtf8(line);
        if (l.startsWith(QStringLiteral("== "))) {
            const qsizetype same = l.indexOf(QStringLiteral(" | same as "));
            head = l.mid(3, same < 0 ? -1 : same - 3);
            if (same >= 0) {
                for (const auto &[path, place] : states.value(l.mid(same + 11))) {
                    out.append({head + QStringLiteral(" | ") + path, place});
                    states[head].append({path, place});
                }
            }
            continue;
        }
        const qsizetype cut = l.lastIndexOf(QStringLiteral(" | "));
        if (cut <= 0 || head.isEmpty())
            continue;
        // A control of no size takes no room and draws nothing (a notice told only to a
        // reader): whether it is shown is not the layout's business.
        if (l.mid(cut + 3).startsWith(QStringLiteral("0x0 ")))
            continue;
        out.append({head + QStringLiteral(" | ") + l.left(cut), l.mid(cut + 3)});
        states[head].append({l.left(cut), l.mid(cut + 3)});
    }
    return out;
}

} // namespace

void TestWideScreen::initTestCase() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen != QSize(1280, 1024))
        QSKIP("the screen is not 1280x1024");
    EveryWindow::install();
    TestContext t;
    Recorder walk(t);
    walk.walkProgram();
    qInfo("%d window states, %d controls", walk.states, int(walk.lines.count('\n')));
    m_lines = walk.lines;
    m_cutHeaders = walk.cutHeaders;
    m_grids = int(walk.grids.size());
}

void TestWideScreen::everyWindowAsItWas() {
    const QString path = QString::fromLocal8Bit(qgetenv("CASALVO_TEST_DATA")) +
                         QStringLiteral("/golden/widescreen-1280x1024.txt");
    if (qEnvironmentVariableIntValue("CASALVO_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(m_lines), m_lines.size());
        return;
    }
    QFile in(path);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(path));
    const QList<QPair<QString, QString>> kept = parse(in.readAll());
    const QList<QPair<QString, QString>> now = parse(m_lines);
    QHash<QString, QString> nowAt;
    for (const auto &[key, place] : now)
        nowAt.insert(key, place);
    QHash<QString, QString> keptAt;
    for (const auto &[key, place] : kept)
        keptAt.insert(key, place);

    // Every state and control shown is there and where it was, and nothing more shows.
    QStringList faults;
    for (const auto &[key, place] : kept) {
        const auto found = nowAt.constFind(key);
        if (found == nowAt.cend())
            faults << QStringLiteral("%1: gone or hidden (was %2)").arg(key, place);
        else if (*found != place)
            faults << QStringLiteral("%1: %2, was %3").arg(key, *found, place);
    }
    for (const auto &[key, place] : now) {
        if (!keptAt.contains(key))
            faults << QStringLiteral("%1: %2, not shown before").arg(key, place);
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(faults.size(), 300); ++i)
        qWarning("%s", qPrintable(faults[i]));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 controls not as they were").arg(faults.size())));
}

void TestWideScreen::everyExportHeaderWhole() {
    // The registries', the year archives', the tax forms' and the scheduler's exports.
    QVERIFY2(m_grids >= 8, qPrintable(QString::number(m_grids)));
    for (const QString &fault : std::as_const(m_cutHeaders))
        qWarning("%s", qPrintable(fault));
    QVERIFY2(m_cutHeaders.isEmpty(), qPrintable(QStringLiteral("%1 headers cut").arg(m_cutHeaders.size())));
}

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("CASALVO_TEST_SCREEN"))
        qputenv("CASALVO_TEST_SCREEN", "1280x1024");
    const TestScreen screen;
    QApplication app(argc, argv);
    TestWideScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widescreen.moc"

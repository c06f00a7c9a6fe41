/*
 * Puts texts into real widgets and questions them through QAccessibleTextInterface, the way a
 * screen reader does. The first test combines texts, widgets, boundaries and offsets, announcing
 * each span request at an offset to a watchdog thread that ends the process if the test stalls.
 * The other two check wrapped lines with their positions on screen, and selections, cursor moves
 * and character rectangles at extreme offsets. All of them rely on initTestCase() having installed
 * the screen reader support before an interface is queried.
 */
#include "ui/reader/dropdown.h"
#include "ui/reader/screenreader.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

// Every span of a field's text a screen reader may ask for, answered at once: a request
// that never returns stops the whole program (a word asked at the end of "2026", as a reader
// does on Ctrl+Left, did). A text of several lines (the help window's) is read by the lines it
// shows. Offsets outside the text, from either end, are clamped to it.
namespace {

// Ends the test run, naming the request, when a request has not returned in time.
class Watchdog {
public:
    // The thread sleeps until a new request is announced or the end is signalled. wait_for returns
    // the predicate's value, so false means five seconds passed with neither. The clock starts at
    // construction and restarts at each asking(), so the checks made between two requests count
    // towards the limit as well.
    Watchdog()
        : m_thread([this] {
              // The lock is released only while waiting, so m_request cannot change while it is
              // being printed.
              std::unique_lock lock(m_mutex);
              while (!m_done) {
                  const unsigned long before = m_asked;
                  if (m_wake.wait_for(lock, std::chrono::seconds(5),
                                      [&] { return m_done || m_asked != before; }))
                      continue;
                  std::fprintf(stderr, "FAIL: no answer within 5 s to %s\n", m_request.c_str());
                  std::fflush(stderr);
                  // A thread stuck inside a request cannot be made to return, so the whole process
                  // has to end. The flush comes first because abort() need not write out buffered
                  // output.
                  std::abort();
              }
          }) {}
    // m_done is set under the lock so that the thread cannot miss it between testing the predicate
    // and going to sleep. The inner block frees the mutex before join(): the thread needs it to
    // wake up, and holding it here would deadlock.
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Must be called just before the request it names. The counter, not the text, marks progress,
    // because the same request can come twice running: for "7" the length is 1, so length / 2 and
    // length - 1 both give offset 0.
    void asking(const QString &request) {
        {
            std::lock_guard lock(m_mutex);
            m_request = request.toStdString();
            ++m_asked;
        }
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_request;
    unsigned long m_asked = 0;
    bool m_done = false;
    // Declared last because members are initialised in order of declaration: the thread uses all
    // the others as soon as it starts.
    std::thread m_thread;
};

const char *boundaryName(QAccessible::TextBoundaryType type) {
    switch (type) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "no boundary";
    }
    return "?";
}

} // namespace

class TestAccessibleText : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first test function. The handler ignores the events,
    // since the tests read the interfaces directly.
    void initTestCase() {
        ScreenReader::install([](QAccessibleEvent *) {});
    }
    void everyRequestIsAnswered_data();
    void everyRequestIsAnswered();
    void aTextBoxIsReadByTheLinesItShows();
    void offsetsOutsideTheTextAreClamped_data();
    void offsetsOutsideTheTextAreClamped();
};

void TestAccessibleText::everyRequestIsAnswered_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one character") << QStringLiteral("7");
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("year") << QStringLiteral("2026");
    QTest::newRow("words and sentences") << QStringLiteral("Via Roma, 12. Scala B  ");
    QTest::newRow("accents and signs") << QStringLiteral("Città € 1.250,00 l'anno");
    // The middle character takes two UTF-16 units, so the length is 4 and length / 2 = 2 falls on
    // its second half. Spans must still hold that offset and join up to the whole text.
    QTest::newRow("beyond one unit") << QStringLiteral("a\U0001F600b");
    // Exactly the maximum length set on the one-line field, so nothing is cut off.
    QTest::newRow("full width") << QString(100, u'W');
    QTest::newRow("several lines") << QStringLiteral("Guida.\n\nUna riga, poi\nl'altra.\n");
}

void TestAccessibleText::everyRequestIsAnswered() {
    QFETCH(QString, text);
    QWidget window;
    auto *field = new QLineEdit(&window);
    field->setMaxLength(100);
    auto *province = new DropDown(&window);
    province->setEditable(true);
    auto *month = new DropDown(&window);
    month->addItem(text);
    auto *copies = new QSpinBox(&window);
    copies->setRange(0, 9);
    // A spin box shows this text while it stands at its minimum, here 0. An empty special text
    // turns the feature off and "0" is shown, which is why the expected text is taken from
    // copies->text().
    copies->setSpecialValueText(text);
    auto *help = new QPlainTextEdit(text, &window);
    help->setReadOnly(true);
    field->setText(text);
    province->lineEdit()->setText(text);

    // The copies prompt's spin box shows the text only where it can (never empty); the
    // one-line texts hold no line break.
    struct Asked {
        const char *kind;
        QWidget *widget;
        QString text;
    };
    QList<Asked> fields{{"text box", help, text}};
    if (!text.contains(u'\n'))
        fields << Asked{"one-line field", field, text} << Asked{"drop-down edit", province->lineEdit(), text}
               << Asked{"drop-down", month, text} << Asked{"spin box", copies, copies->text()};
    window.show();
    const QList<QAccessible::TextBoundaryType> boundaries{
        QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
        QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
    // Created after the window is shown, so that showing it does not use up the first five
    // seconds. A failed check returns from the function, and the destructor then stops the thread.
    Watchdog watchdog;
    for (const Asked &asked : fields) {
        const char *kind = asked.kind;
        const QString &shown = asked.text;
        const int length = int(shown.size());
        // The interface belongs to Qt's accessibility cache and is not deleted here.
        QAccessibleTextInterface *reader =
            QAccessible::queryAccessibleInterface(asked.widget)->textInterface();
        QVERIFY2(reader, kind);
        const int count = reader->characterCount();
        const QString all = reader->text(0, count);
        QCOMPARE(all, shown);
        for (QAccessible::TextBoundaryType boundary : boundaries) {
            const QString where =
                QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(boundaryName(boundary)));
            // Covers both ends and the middle: a length of 4 gives -2, -1, 0, 1, 2, 3, 4, 5 and
            // 44. For an empty text several of these coincide.
            for (int offset : {-2, -1, 0, 1, length / 2, length - 1, length, length + 1, length + 40}) {
                for (int which = 0; which < 3; ++which) {
                    const QString request = QStringLiteral("%1 %2 offset %3 of \"%4\"")
                                                .arg(where, QLatin1String(which == 0   ? "at"
                                                                          : which == 1 ? "before"
                                                                                       : "after"))
                                                .arg(offset)
                                                .arg(shown);
                    watchdog.asking(request);
                    // -7 is neither an offset nor the -1 used for "no span", so an output left
                    // unset is noticed.
                    int start = -7, end = -7;
                    const QString span = which == 0 ? reader->textAtOffset(offset, boundary, &start, &end)
                                         : which == 1
                                             ? reader->textBeforeOffset(offset, boundary, &start, &end)
                                             : reader->textAfterOffset(offset, boundary, &start, &end);
                    // What is returned is the text between the offsets returned.
                    QVERIFY2(start != -7 && end != -7, qPrintable(request));
                    if (start >= 0)
                        QVERIFY2(start <= end && end <= length && span == shown.mid(start, end - start),
                                 qPrintable(request));
                    else
                        QVERIFY2(span.isEmpty(), qPrintable(request));
                    // A span asked for inside the text holds the offset.
                    if (which == 0 && offset >= 0 && offset < length)
                        QVERIFY2(start <= offset && offset < end, qPrintable(request));
                }
            }
            // Moving span by span from the start, as a reader moves, reads the whole text.
            QString read;
            int start = 0, end = 0;
            // Each span must end beyond the offset asked for, so at most one step per character is
            // needed. A gap or an overlap between spans shows up when the joined text is compared.
            for (int at = 0, steps = 0; at < length && steps <= length; ++steps) {
                read += reader->textAtOffset(at, boundary, &start, &end);
                QVERIFY2(end > at, qPrintable(where));
                at = end;
            }
            QCOMPARE(read, shown);
        }
    }
}

// A paragraph wrapped over several lines is as many lines, each read from its first character
// to the first of the next, as a reader moving line by line expects; a paragraph is read up to
// the next one, with the break that ends it.
void TestAccessibleText::aTextBoxIsReadByTheLinesItShows() {
    QPlainTextEdit help;
    help.setReadOnly(true);
    help.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Narrow enough to wrap the first paragraph, which the count of more than two lines confirms
    // below.
    help.resize(160, 300);
    const QString first =
        QStringLiteral("Casalvo 2.0 archivia gli immobili dei Locatori e ne emette le ricevute.");
    const QString text = first + QStringLiteral("\nFine.");
    help.setPlainText(text);
    help.show();
    // Line spans and character rectangles depend on the layout, so the window has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(&help)->textInterface();
    QStringList lines;
    QList<int> tops;
    int start = 0, end = 0;
    for (int at = 0; at < text.size(); at = end) {
        lines << reader->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, at);
        tops << reader->characterRect(start).top();
    }
    QCOMPARE(lines.join(QString()), text);
    QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'|'))); // the first paragraph is wrapped
    // Tops may repeat but never go back up, and the last line must lie below the first.
    QVERIFY(std::is_sorted(tops.cbegin(), tops.cend()) && tops.first() < tops.last());
    QCOMPARE(lines.last(), QStringLiteral("Fine."));
    QCOMPARE(reader->textAtOffset(5, QAccessible::ParagraphBoundary, &start, &end), first + u'\n');
    QCOMPARE(reader->textAfterOffset(5, QAccessible::ParagraphBoundary, &start, &end),
             QStringLiteral("Fine."));
    // The offset just past the last character counts as on the last line, "Fine.", so the line
    // before it is the last but one.
    QCOMPARE(reader->textBeforeOffset(int(text.size()), QAccessible::LineBoundary, &start, &end),
             lines.at(lines.size() - 2));
}

// Selections, the place of a character and scrolling take offsets from either end of the
// text, however far outside it, and a reversed range selects nothing.
void TestAccessibleText::offsetsOutsideTheTextAreClamped_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"one-line field", "spin box", "text box"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestAccessibleText::offsetsOutsideTheTextAreClamped() {
    QFETCH(QString, kind);
    QWidget window;
    QWidget *widget = nullptr;
    if (kind == u"one-line field") {
        widget = new QLineEdit(QStringLiteral("Roma"), &window);
    } else if (kind == u"spin box") {
        auto *year = new QSpinBox(&window);
        // The range comes first: a spin box stops at 99 by default, so 2026 would be cut to 99 and
        // the length would be 2.
        year->setRange(0, 9999);
        year->setValue(2026);
        widget = year;
    } else {
        widget = new QPlainTextEdit(QStringLiteral("Ro\nm"), &window);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface *reader = text->textInterface();
    const int length = reader->characterCount();
    // "Roma", "2026" and "Ro\nm", its break included, all have four characters, so one table of
    // selections serves the three widgets.
    QCOMPARE(length, 4);
    const struct {
        int start;
        int end;
        int selectedStart; // -1: nothing selected
        int selectedEnd;
    } selections[] = {
        {-1, INT_MAX, 0, 4}, {INT_MIN, 2, 0, 2},         {1, INT_MAX, 1, 4},
        {3, 1, -1, -1},      {INT_MAX, INT_MIN, -1, -1},
    };
    for (const auto &asked : selections) {
        const QString where = QStringLiteral("%1..%2").arg(asked.start).arg(asked.end);
        reader->setSelection(0, asked.start, asked.end);
        int start = -7, end = -7;
        reader->selection(0, &start, &end);
        if (asked.selectedStart < 0) {
            QVERIFY2(reader->selectionCount() == 0, qPrintable(where));
        } else {
            QVERIFY2(reader->selectionCount() == 1 && start == asked.selectedStart &&
                         end == asked.selectedEnd,
                     qPrintable(QStringLiteral("%1: %2..%3").arg(where).arg(start).arg(end)));
        }
        // Clears the selection so that the next row starts without one; otherwise the 1..4 of the
        // third row could still be there when the reversed range 3..1 is tried.
        reader->removeSelection(0);
    }
    for (const int outside : {INT_MIN, -1, length + 1, INT_MAX})
        QVERIFY2(reader->characterRect(outside).isEmpty(), qPrintable(QString::number(outside)));
    QVERIFY(!reader->characterRect(0).isEmpty());
    // Gives no result to compare: the check is that the call returns with both extremes.
    reader->scrollToSubstring(INT_MIN, INT_MAX);
    reader->setCursorPosition(INT_MAX);
    QCOMPARE(reader->cursorPosition(), length);
    reader->setCursorPosition(INT_MIN);
    QCOMPARE(reader->cursorPosition(), 0);
}

QTEST_MAIN(TestAccessibleText)
#include "tst_accessibletext.moc"

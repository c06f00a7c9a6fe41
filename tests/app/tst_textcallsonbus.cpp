#include "programwindows.h"
#include "shell/secondarywindows.h"
#include "support/busclient.h"
#include "ui/everywindow.h"
#include "ui/report/listreport.h"
#include "ui/report/previewwindow.h"
#include "ui/report/reportrenderer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>

#include <climits>
#include <ctime>
#include <functional>
#include <memory>

// Every call of the text and editable-text interfaces an assistive tool makes over the
// accessibility bus, with every kind of offset and range (the widest there are, reversed,
// past the end, -1), on every kind of text the program's windows show: each is answered at
// once, and the program answers the next call. A call over a range far wider than the text
// took time in proportion to the range, and the program answered nobody meanwhile. Run on a
// screen with that bus (accessibility_bus.py).
class TestTextCallsOnBus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCallIsAnsweredAtOnce_data();
    void everyCallIsAnsweredAtOnce();

private:
    // A text of the program's windows, what it holds, and how to put that back after an edit.
    struct Text {
        QWidget *widget = nullptr;
        std::function<QString()> holds;
        std::function<void(const QString &)> set;
        bool readOnly = false;
    };
    QMap<QString, Text> m_texts;
    std::unique_ptr<ProgramWindows> m_p;
    std::unique_ptr<ReportRenderer> m_report;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PreviewWindow> m_preview;
    std::unique_ptr<TfrmGuida> m_help;
    BusClient m_tool;
};

namespace {

const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditable = QStringLiteral("org.a11y.atspi.EditableText");

// What a repair letter's description may hold: several lines of it, as typed into one field.
QString longDescription() {
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("Rifacimento della copertura e delle grondaie del fabbricato, ");
    return text;
}

// The processor time this process has spent so far, all its threads, in milliseconds. A call
// is answered by this very process (its bridge, from its event loop): what the call cost is
// the processor time it took here, which a busy machine does not stretch as it stretches the
// time on the clock.
qint64 processorMs() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return qint64(spent.tv_sec) * 1000 + spent.tv_nsec / 1000000;
}

QLineEdit *lineEdit(QWidget *window, const char *name) {
    auto *edit = window->findChild<QLineEdit *>(QLatin1String(name));
    if (!edit)
        qWarning("no %s", name);
    return edit;
}

// A call's arguments from the two ends of a range (a call of one offset takes each in turn).
using Arguments = std::function<QVariantList(int start, int end)>;

struct Method {
    const char *interface;
    const char *name;
    Arguments arguments;
    bool single; // one offset: made at the range's start, then at its end
};

QList<Method> methods() {
    const auto range = [](int s, int e) { return QVariantList{s, e}; };
    const auto offset = [](int s, int) { return QVariantList{s}; };
    return {
        {"Text", "GetText", range, false},
        {"Text", "GetRangeExtents",
         [](int s, int e) {
             return QVariantList{s, e, 0u};
         },
         false},
        {"Text", "AddSelection", range, false},
        {"Text", "SetSelection",
         [](int s, int e) {
             return QVariantList{0, s, e};
         },
         false},
        {"Text", "ScrollSubstringTo",
         [](int s, int e) {
             return QVariantList{s, e, 0u};
         },
         false},
        {"Text", "GetTextAtOffset",
         [](int s, int) {
             return QVariantList{s, 5u};
         },
         true}, // line
        {"Text", "GetTextBeforeOffset",
         [](int s, int) {
             return QVariantList{s, 1u};
         },
         true}, // word
        {"Text", "GetTextAfterOffset",
         [](int s, int) {
             return QVariantList{s, 3u};
         },
         true}, // sentence
        {"Text", "GetStringAtOffset",
         [](int s, int) {
             return QVariantList{s, 0u};
         },
         true},
        {"Text", "GetCharacterAtOffset", offset, true},
        {"Text", "GetCharacterExtents",
         [](int s, int) {
             return QVariantList{s, 0u};
         },
         true},
        {"Text", "GetAttributes", offset, true},
        {"Text", "GetAttributeRun",
         [](int s, int) {
             return QVariantList{s, true};
         },
         true},
        {"Text", "GetAttributeValue",
         [](int s, int) {
             return QVariantList{s, QStringLiteral("weight")};
         },
         true},
        {"Text", "SetCaretOffset", offset, true},
        {"EditableText", "CopyText", range, false},
        {"EditableText", "CutText", range, false},
        {"EditableText", "DeleteText", range, false},
        {"EditableText", "InsertText",
         [](int s, int) {
             return QVariantList{s, QStringLiteral("x"), 1};
         },
         true},
        {"EditableText", "PasteText", offset, true},
    };
}

} // namespace

void TestTextCallsOnBus::initTestCase() {
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "needs a screen with an accessibility bus (accessibility_bus.py)", 10000);
    EveryWindow::install();
    QString why;
    QVERIFY2(m_tool.join(&why), qPrintable(why));
    m_p = std::make_unique<ProgramWindows>();
    TestContext &t = m_p->t;

    // The landlord card, new: its surname empty. Its help, as its button opens it.
    QWidget *card = m_p->show(QStringLiteral("frmLocatori"));
    QLineEdit *surname = lineEdit(card, "txtCognomeLoc01");
    QVERIFY(surname && surname->text().isEmpty());
    m_texts.insert(QStringLiteral("landlord's surname, empty"),
                   {surname, [surname] { return surname->text(); },
                    [surname](const QString &s) { surname->setText(s); }});
    auto *helpButton = card->findChild<QAbstractButton *>(QStringLiteral("cmdGuida"));
    QVERIFY(helpButton);
    helpButton->click();
    QVERIFY(!t.shared.opened.isEmpty() && !t.shared.opened.last().text.isEmpty());
    m_help = std::make_unique<TfrmGuida>(t.context);
    m_help->setHelp(t.shared.opened.last().key, t.shared.opened.last().text);
    m_help->show();
    auto *help = m_help->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
    QVERIFY(help);
    m_texts.insert(QStringLiteral("help text"), {help, [help] { return help->toPlainText(); },
                                                 [help](const QString &s) { help->setPlainText(s); }, true});

    // A box for digits only: the receipts' year.
    QWidget *years = m_p->show(QStringLiteral("frmMenuRicevute"));
    QLineEdit *year = lineEdit(years, "txtAnnoFatture");
    QVERIFY(year);
    year->setText(QStringLiteral("2026"));
    m_texts.insert(QStringLiteral("year box"),
                   {year, [year] { return year->text(); }, [year](const QString &s) { year->setText(s); }});

    // A repair letter's description, long.
    QWidget *letter = m_p->show(QStringLiteral("frmRiparazioni"));
    QLineEdit *repairs = lineEdit(letter, "txtRiparazioni");
    QVERIFY(repairs);
    repairs->setText(longDescription());
    QCOMPARE(repairs->text(), longDescription());
    m_texts.insert(QStringLiteral("letter's long field"),
                   {repairs, [repairs] { return repairs->text(); },
                    [repairs](const QString &s) { repairs->setText(s); }});

    // The print preview of a list of three pages: its page's text, the page's number and the
    // zoom's choice.
    ReportTemplate list = ListReport::makeTemplate();
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Riga %1 Immobile di prova, via Garibaldi %1").arg(i);
    ListReport::fill(list, QStringLiteral("Elenco degli immobili"), lines, QDate(2026, 12, 12));
    m_report = std::make_unique<ReportRenderer>(list);
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPageLayout(list.pageLayout());
    const int dotsPerInch = m_printer->resolution();
    ReportRenderer *report = m_report.get();
    m_preview = std::make_unique<PreviewWindow>(
        m_printer.get(), [report](QPrinter *target) { report->render(target); },
        [report, dotsPerInch](int page) { return report->pageText(page, dotsPerInch); },
        [](QWidget *, QPrinter *) { return false; });
    m_preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_preview.get()));
    auto *page = m_preview->findChild<QPlainTextEdit *>(QStringLiteral("txtTestoPagina"));
    auto *number = m_preview->findChild<QSpinBox *>(QStringLiteral("spnPagina"));
    auto *zoom = m_preview->findChild<QComboBox *>(QStringLiteral("cboZoom"));
    QVERIFY(page && number && zoom);
    QTRY_VERIFY(page->toPlainText().size() > 900);
    m_texts.insert(QStringLiteral("page text"), {page, [page] { return page->toPlainText(); },
                                                 [page](const QString &s) { page->setPlainText(s); }, true});
    m_texts.insert(QStringLiteral("page number"),
                   {number, [number] { return number->text(); },
                    [number](const QString &s) { number->setValue(s.toInt()); }});
    m_texts.insert(QStringLiteral("zoom's choice"),
                   {zoom, [zoom] { return zoom->currentText(); }, [](const QString &) {}, true});
}

void TestTextCallsOnBus::cleanupTestCase() {
    m_preview.reset();
    m_help.reset();
    m_p.reset();
}

void TestTextCallsOnBus::everyCallIsAnsweredAtOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("range");
    const QStringList kinds = {QStringLiteral("landlord's surname, empty"),
                               QStringLiteral("year box"),
                               QStringLiteral("letter's long field"),
                               QStringLiteral("page number"),
                               QStringLiteral("zoom's choice"),
                               QStringLiteral("page text"),
                               QStringLiteral("help text")};
    const QStringList ranges = {QStringLiteral("0 to 10^9"), QStringLiteral("widest"),
                                QStringLiteral("reversed"),  QStringLiteral("-1 to -1"),
                                QStringLiteral("0 to -1"),   QStringLiteral("past the end")};
    for (const QString &kind : kinds) {
        for (const Method &m : methods()) {
            for (const QString &range : ranges)
                QTest::addRow("%s, %s, %s", qPrintable(kind), m.name, qPrintable(range))
                    << kind << QString::fromLatin1(m.interface) << QString::fromLatin1(m.name) << range;
        }
    }
}

void TestTextCallsOnBus::everyCallIsAnsweredAtOnce() {
    QFETCH(QString, text);
    QFETCH(QString, interface);
    QFETCH(QString, method);
    QFETCH(QString, range);
    const Text shown = m_texts.value(text);
    QVERIFY(shown.widget);
    const QString held = shown.holds();
    const int length = int(held.size());
    const QMap<QString, QPair<int, int>> ends = {
        {QStringLiteral("0 to 10^9"), {0, 1000000000}},
        {QStringLiteral("widest"), {INT_MIN, INT_MAX}},
        {QStringLiteral("reversed"), {INT_MAX, INT_MIN}},
        {QStringLiteral("-1 to -1"), {-1, -1}},
        {QStringLiteral("0 to -1"), {0, -1}},
        {QStringLiteral("past the end"), {length + 1, length + 1000000000}},
    };
    const auto [start, end] = ends.value(range);
    Method m;
    for (const Method &each : methods()) {
        if (method == QLatin1String(each.name))
            m = each;
    }
    QList<QVariantList> calls = {m.arguments(start, end)};
    if (m.single)
        calls.append(m.arguments(end, start));

    const QString path = BusClient::path(QAccessible::queryAccessibleInterface(shown.widget));
    for (const QVariantList &arguments : std::as_const(calls)) {
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        const qint64 before = processorMs();
        const QDBusMessage reply =
            m_tool.call(path, QStringLiteral("org.a11y.atspi.") + interface, method, arguments);
        // Far above what a call held to the text costs; a call over the whole range costs
        // seconds, and one that never ends is no answer.
        const qint64 spent = processorMs() - before;
        QVERIFY2(spent < 1000, qPrintable(QStringLiteral("%1 ms of processor time").arg(spent)));
        QVERIFY2(reply.errorName() != u"no answer", "no answer");
        // The program answers the next call as ever.
        const QDBusMessage count =
            m_tool.call(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                        {kText, QStringLiteral("CharacterCount")});
        QVERIFY2(count.type() == QDBusMessage::ReplyMessage, qPrintable(count.errorMessage()));
        if (shown.readOnly)
            QCOMPARE(shown.holds(), held);
        if (shown.holds() != held)
            shown.set(held);
    }
}

QTEST_MAIN(TestTextCallsOnBus)
#include "tst_textcallsonbus.moc"

// The result list windows themselves over large archives, as a user meets them: the
// scheduler's search listing everything and its list of payments to make, the invoice
// search listing everything and the unpaid invoices, the property search listing
// everything. Each step times the window from the button that fills it (Cerca, or the
// opening of a list without criteria) until the list is drawn, and then its closing
// (the window closed and released, its list let go), on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise. The test seams stand in for every dialog.
//
//   CASALVO_BENCH_DIR=DIR bench_listwindows   over DIR's Scadenze_<N>.sca, Fatture_<N>.fat
//                                             and Immobili_<N>.pro (tools/bench-lists.sh
//                                             writes them), N = 1,000, 10,000, 100,000
//
// The accessible step lists 10,000 properties with an accessibility client connected:
// every accessibility event is read as a screen reader reads it (the interface it names
// and its name), and once the list shows, the client reads the list and its first
// screenful of lines. Under QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on an X display with an
// AT-SPI bus, Qt's own bridge receives the events instead. The same code builds against
// an earlier tree (tools/bench-lists.sh COMMIT): it uses only what the windows always had.
#include "accessibilityclient.h"
#include "invoices/core/invoicelists.h"
#include "registries/search/registrysearchwindow.h"
#include "scheduler/schedulerlists.h"
#include "scheduler/schedulerwindow.h"
#include "support/recorders.h"
#include "ui/list/documentlistwindows.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

QString g_dir;
using BenchClient::g_read;

QString archive(const char *prefix, const char *extension, int count) {
    return g_dir + QStringLiteral("/%1_%2%3")
                       .arg(QLatin1StringView(prefix))
                       .arg(count)
                       .arg(QLatin1StringView(extension));
}

// What a screen reader reads of a list that has just been shown: the list, how many
// lines it has, and the lines in view.
void readList(QAbstractItemView *list, int lines) {
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    if (!view)
        return;
    g_read += view->text(QAccessible::Name).size() + view->childCount();
    for (int i = 0; i < qMin(lines, view->childCount()); ++i) {
        if (QAccessibleInterface *line = view->child(i))
            g_read += line->text(QAccessible::Name).size() + int(line->role());
    }
}

QAbstractItemView *listOf(QWidget *window) {
    return window->findChild<QAbstractItemView *>(QStringLiteral("lstRecords"));
}

// Everything the window has to do before the user sees the list: the pending events
// (the list's layout among them), then the list painted.
void drawn(QWidget *window) {
    QApplication::processEvents();
    if (QAbstractItemView *list = listOf(window))
        list->viewport()->repaint();
    QApplication::processEvents();
}

struct Opened {
    std::unique_ptr<ListSearchWindow> window;
    std::function<void()> fill; // Cerca, or nothing for a list that fills when shown
};

// Times `open` (the window made and shown, then filled) and the closing, `listed` lines.
void timeWindow(benchmark::State &state, const std::function<Opened()> &open, int clientLines = 0) {
    double openMs = 0, closeMs = 0, clientMs = 0;
    int listed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Opened o = open();
        o.window->show();
        if (o.fill) {
            // A search's window is on the screen before Cerca is pressed.
            QApplication::processEvents();
            timer.restart();
            o.fill();
        }
        drawn(o.window.get());
        const double opened = double(timer.nsecsElapsed()) / 1e9;
        QAbstractItemView *list = listOf(o.window.get());
        listed = list && list->model() ? list->model()->rowCount() : -1;
        if (clientLines > 0) {
            timer.restart();
            readList(list, clientLines);
            clientMs += double(timer.nsecsElapsed()) / 1e6;
        }
        timer.restart();
        o.window->reject();
        o.window.reset();
        QApplication::processEvents();
        const double closed = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(opened + closed);
        openMs += opened * 1e3;
        closeMs += closed * 1e3;
    }
    const auto average = [](double ms) { return benchmark::Counter(ms, benchmark::Counter::kAvgIterations); };
    state.counters["open_ms"] = average(openMs);
    state.counters["close_ms"] = average(closeMs);
    if (clientLines > 0)
        state.counters["client_ms"] = average(clientMs);
    state.counters["listed"] = listed;
    benchmark::DoNotOptimize(g_read);
}

// The scheduler window the lists read their year's archive from, made before the timing.
std::unique_ptr<TfrmScadenzario> scheduler(TestContext &t, const QString &path) {
    auto window = std::make_unique<TfrmScadenzario>(t.context);
    window->findChild<QLabel *>(QStringLiteral("lblFile"))->setText(path);
    return window;
}

void BM_SchedulerSearchAllWindow(benchmark::State &state) {
    TestContext t;
    const auto owner = scheduler(t, archive("Scadenze", ".sca", int(state.range(0))));
    timeWindow(state, [&] {
        auto *w = new TfrmTrovaScadenzario(t.context, owner.get());
        return Opened{std::unique_ptr<ListSearchWindow>(w), [w] { w->search(); }};
    });
}

void BM_SchedulerToPayWindow(benchmark::State &state) {
    TestContext t;
    const auto owner = scheduler(t, archive("Scadenze", ".sca", int(state.range(0))));
    timeWindow(state, [&] { return Opened{std::make_unique<TfrmConfermati>(t.context, owner.get()), {}}; });
}

void BM_InvoiceSearchAllWindow(benchmark::State &state) {
    TestContext t;
    const QString path = archive("Fatture", ".fat", int(state.range(0)));
    timeWindow(state, [&] {
        auto *w = new DocumentSearchWindow(
            t.context, invoiceList(), path, [](qint64) {}, nullptr);
        return Opened{std::unique_ptr<ListSearchWindow>(w), [w] { w->search(); }};
    });
}

void BM_InvoiceUnpaidWindow(benchmark::State &state) {
    TestContext t;
    const QString path = archive("Fatture", ".fat", int(state.range(0)));
    timeWindow(state, [&] {
        return Opened{std::make_unique<UnpaidDocumentsWindow>(
                          t.context, invoiceList(), path, [](qint64) {}, nullptr),
                      {}};
    });
}

// The property search reads Immobili.pro in the program's folder: a link to the archive.
void propertySearch(benchmark::State &state, int clientLines) {
    TestContext t;
    if (!QFile::link(archive("Immobili", ".pro", int(state.range(0))),
                     t.file(QStringLiteral("Immobili.pro")))) {
        state.SkipWithError("no property archive");
        return;
    }
    timeWindow(
        state,
        [&] {
            auto *w = new TfrmTrovaImmobili(t.context, nullptr);
            return Opened{std::unique_ptr<ListSearchWindow>(w), [w] { w->search(); }};
        },
        clientLines);
}

void BM_PropertySearchAllWindow(benchmark::State &state) {
    propertySearch(state, 0);
}

// With an accessibility client: the time is the list's showing and closing; what the
// client spends reading the shown list is its own (a counter shows it).
void BM_PropertySearchAccessible(benchmark::State &state) {
    QAccessible::setActive(true);
    propertySearch(state, 25);
}

void sizes(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BM_SchedulerSearchAllWindow)->Apply(sizes);
BENCHMARK(BM_SchedulerToPayWindow)->Apply(sizes);
BENCHMARK(BM_InvoiceSearchAllWindow)->Apply(sizes);
BENCHMARK(BM_InvoiceUnpaidWindow)->Apply(sizes);
BENCHMARK(BM_PropertySearchAllWindow)->Apply(sizes);
// Last: once active, accessibility stays on for the rest of the run.
BENCHMARK(BM_PropertySearchAccessible)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_dir = qEnvironmentVariable("CASALVO_BENCH_DIR");
    if (g_dir.isEmpty()) {
        std::fprintf(stderr,
                     "CASALVO_BENCH_DIR must name the folder of the archives (tools/bench-lists.sh)\n");
        return 1;
    }
    BenchClient::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

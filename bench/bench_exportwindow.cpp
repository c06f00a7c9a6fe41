// The landlord export window over a generated archive, on the offscreen platform, with an
// accessibility client active: every accessibility event is read as a screen reader reads
// it (the interface of the object or cell it names, and its text), and after showing,
// the rows in view are read cell by cell through the grid's table interface.
//
//   openClose:  the window built and shown, then closed (released) after the client read it.
//   exportFile: from building the window to the written Locatori.xls (the export button,
//               answered Yes, then No to opening it).
//
// With QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on an X display with an AT-SPI bus, Qt's own
// AT-SPI bridge receives the events instead (what a screen reader listens to).
//
// `bench_exportwindow --generate FILE COUNT` writes the archive for tools/bench-export.sh.
#include "accessibilityclient.h"
#include "landlordarchive.h"
#include "registries/outputs/registryexport.h"
#include "registries/outputs/registryexportwindows.h"
#include "support/recorders.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using BenchClient::g_read;

// `rows` rows from the top, every column.
void readRows(QAbstractItemView *grid, int rows) {
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    if (!cells)
        return;
    g_read += cells->rowCount();
    for (int r = 0; r < qMin(cells->rowCount(), rows); ++r) {
        for (int c = 0; c < cells->columnCount(); ++c) {
            if (QAccessibleInterface *cell = cells->cellAt(r, c))
                g_read += cell->text(QAccessible::Name).size();
        }
    }
}

using BenchLandlords::writeArchive;

// The export reads CASALVO_BENCH_FILE when set (the script's file, so that iconv and the
// export read the same bytes); otherwise, and for opening and closing, `count` landlords
// are generated into the scratch folder.
bool prepare(TestContext &t, int count, bool given) {
    const QString target = t.file(QStringLiteral("Locatori.pro"));
    const QByteArray file = qgetenv("CASALVO_BENCH_FILE");
    if (!given || file.isEmpty())
        return writeArchive(target, count);
    return QFile::copy(QString::fromLocal8Bit(file), target);
}

// The time counted is opening plus closing; what the client spends reading between them
// is its own work (a counter shows it).
void openClose(benchmark::State &state) {
    TestContext t;
    if (!prepare(t, int(state.range(0)), false)) {
        state.SkipWithError("no archive");
        return;
    }
    QAccessible::setActive(true);
    double open = 0, close = 0, client = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto *window = new TfrmExpLocatori(t.context);
        window->show();
        QApplication::processEvents();
        const double opened = double(timer.nsecsElapsed()) / 1e9;
        timer.restart();
        readRows(window->findChild<QAbstractItemView *>(QStringLiteral("grdRecords")), int(state.range(1)));
        client += double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        window->close();
        delete window;
        QApplication::processEvents();
        const double closed = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(opened + closed);
        open += opened * 1e3;
        close += closed * 1e3;
    }
    state.counters["open_ms"] = benchmark::Counter(open, benchmark::Counter::kAvgIterations);
    state.counters["close_ms"] = benchmark::Counter(close, benchmark::Counter::kAvgIterations);
    state.counters["client_ms"] = benchmark::Counter(client, benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(g_read);
}

void exportFile(benchmark::State &state) {
    TestContext t;
    if (!prepare(t, int(state.range(0)), true)) {
        state.SkipWithError("no archive");
        return;
    }
    QAccessible::setActive(true);
    const QString file = t.file(QStringLiteral("Locatori.xls"));
    for (auto _ : state) {
        auto *window = new TfrmExpLocatori(t.context);
        window->show();
        QApplication::processEvents();
        t.messages.answers = {true, false};
        window->cmdEsportaClick();
        state.PauseTiming();
        if (t.messages.last() != RegistryExport::kDone)
            state.SkipWithError("export failed");
        t.messages.clear();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFile(file).size());
}

} // namespace

// Second argument: the rows the client reads, every column of each (25: a screenful; all:
// a client that walks the whole grid, which costs Qt's accessibility cache itself half a
// minute at 10,000 rows, hence one run).
BENCHMARK(openClose)->Args({10000, 25})->Args({800, 800})->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(openClose)->Args({10000, 10000})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(exportFile)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0)
        return writeArchive(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3])) ? 0 : 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchClient::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

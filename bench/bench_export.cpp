// Exporting a large landlord archive to the spreadsheet file: reading Locatori.pro into the
// grid's rows, and writing Locatori.xls from them (the window itself: bench_exportwindow).
#include "landlordarchive.h"
#include "registries/outputs/registryexport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An archive of `count` generated landlords, written once for all the runs.
QString generatedArchive(const QTemporaryDir &dir, int count) {
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    return BenchLandlords::writeArchive(path, count) ? path : QString();
}

void exportLandlords(benchmark::State &state) {
    QTemporaryDir dir;
    const QString archive = generatedArchive(dir, int(state.range(0)));
    const QString file = dir.filePath(QStringLiteral("Locatori.xls"));
    for (auto _ : state) {
        ExportTable::Rows rows = RegistryExport::rows(RegistryExport::kLandlords);
        if (!rows.read(archive) || rows.rowCount() != state.range(0) ||
            !RegistryExport::write(RegistryExport::kLandlords, file, rows))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The file alone, from rows already in the grid (what the export button does).
void writeLandlordFile(benchmark::State &state) {
    QTemporaryDir dir;
    ExportTable::Rows rows = RegistryExport::rows(RegistryExport::kLandlords);
    if (!rows.read(generatedArchive(dir, int(state.range(0))))) {
        state.SkipWithError("no archive");
        return;
    }
    const QString file = dir.filePath(QStringLiteral("Locatori.xls"));
    for (auto _ : state) {
        if (!RegistryExport::write(RegistryExport::kLandlords, file, rows))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(exportLandlords)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(writeLandlordFile)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

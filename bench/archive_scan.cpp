// A full scan of a property archive with every field decoded, as the searches and exports
// do it: archives of 1,000, 10,000 and 100,000 records of 6,653 bytes.
#include "common/archivefile.h"
#include "common/recordlayout.h"
#include "registries/records/propertyrecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// Times the reading of fixed-width records and the decoding of their text, field by field. The
// archive files are made on first demand in a temporary folder and kept for later calls, so
// writing them stays outside the timed loop. Both the writer and the scan take field numbers and
// widths from this one layout, so a change to it changes the record size on both sides at once.
constexpr auto &kFields = PropertyRecord::kLayout;

// One archive per size, written once for the whole run.
const QString &archive(int records) {
    // Static, because the benchmark function may be called several times per size while the
    // library settles its iteration count; the folder and its files last until the program ends.
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    auto it = made.find(records);
    if (it != made.end())
        return it->second;
    const QString path = dir.filePath(QStringLiteral("Immobili_%1.pro").arg(records));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    RecordBuffer record(kFields);
    for (int r = 0; r < records; ++r) {
        record.clear();
        for (int f = 0; f < record.fieldCount(); ++f) {
            const int width = kFields[f].width;
            QString text = QStringLiteral("Valore %1 del campo %2 - Città di Forlì").arg(r).arg(f);
            // Cut to the field's width: a field of 6 gets "Valore".
            record.setField(f, text.left(width));
        }
        file.write(record.bytes());
    }
    file.close();
    // std::map keeps its elements in place, so the returned reference survives later insertions.
    return made.emplace(records, path).first->second;
}

void BM_ScanWithFieldDecoding(benchmark::State &state) {
    const int records = int(state.range(0));
    const QString &path = archive(records);
    RecordBuffer record(kFields);
    for (auto _ : state) {
        qint64 characters = 0;
        const Archive::ScanResult result =
            Archive::scan(path, record.size(), [&](qint64, QByteArrayView bytes) {
                record.assign(bytes);
                for (int f = 0; f < record.fieldCount(); ++f)
                    characters += record.field(f).size();
            });
        if (!result.ok || result.unreadable != 0)
            state.SkipWithError("the archive could not be scanned");
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * qint64(records) * record.size());
    state.counters["records"] = records;
}

} // namespace

BENCHMARK(BM_ScanWithFieldDecoding)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();

// A full scan of a property archive with every field decoded, as the searches and exports
// do it: archives of 1,000, 10,000 and 100,000 records of 6,653 bytes.
#include "common/archivefile.h"
#include "common/recordlayout.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>

namespace {

// A layout the size of the property record: 130 text fields, 6,653 bytes.
constexpr std::array<FieldSpec, 130> makeLayout()
{
    std::array<FieldSpec, 130> fields{};
    constexpr std::string_view names[] = {
        "f000", "f001", "f002", "f003", "f004", "f005", "f006", "f007", "f008", "f009", "f010", "f011", "f012",
        "f013", "f014", "f015", "f016", "f017", "f018", "f019", "f020", "f021", "f022", "f023", "f024", "f025",
        "f026", "f027", "f028", "f029", "f030", "f031", "f032", "f033", "f034", "f035", "f036", "f037", "f038",
        "f039", "f040", "f041", "f042", "f043", "f044", "f045", "f046", "f047", "f048", "f049", "f050", "f051",
        "f052", "f053", "f054", "f055", "f056", "f057", "f058", "f059", "f060", "f061", "f062", "f063", "f064",
        "f065", "f066", "f067", "f068", "f069", "f070", "f071", "f072", "f073", "f074", "f075", "f076", "f077",
        "f078", "f079", "f080", "f081", "f082", "f083", "f084", "f085", "f086", "f087", "f088", "f089", "f090",
        "f091", "f092", "f093", "f094", "f095", "f096", "f097", "f098", "f099", "f100", "f101", "f102", "f103",
        "f104", "f105", "f106", "f107", "f108", "f109", "f110", "f111", "f112", "f113", "f114", "f115", "f116",
        "f117", "f118", "f119", "f120", "f121", "f122", "f123", "f124", "f125", "f126", "f127", "f128", "f129"};
    // Widths in the property record's range: codes of 2 to 16, names and addresses of 50
    // to 120, notes of 209; the last field takes up the rest.
    constexpr int pattern[] = {50, 2, 16, 120, 10, 30, 50, 5, 209, 10};
    int used = 0;
    for (int i = 0; i < 129; ++i) {
        fields[i] = {names[i], pattern[i % 10]};
        used += pattern[i % 10] + 1;
    }
    fields[129] = {names[129], 6653 - used - 1};
    return fields;
}

constexpr auto kFields = makeLayout();
static_assert(validLayout(kFields));
static_assert(recordSize(kFields) == 6653);

// One archive per size, written once for the whole run.
const QString &archive(int records)
{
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
            record.setField(f, text.left(width));
        }
        file.write(record.bytes());
    }
    file.close();
    return made.emplace(records, path).first->second;
}

void BM_ScanWithFieldDecoding(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QString &path = archive(records);
    RecordBuffer record(kFields);
    for (auto _ : state) {
        qint64 characters = 0;
        const Archive::ScanResult result = Archive::scan(path, record.size(), [&](qint64, const QByteArray &bytes) {
            record.bytes() = bytes;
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

BENCHMARK(BM_ScanWithFieldDecoding)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();

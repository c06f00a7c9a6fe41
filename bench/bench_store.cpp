// The cost of one store, flush included: a property record (6,653 bytes) updated in place
// in an archive of 100 records, and appended. Each repetition is one store; the median of
// 1,000 is what counts. Beside each, the floor: the same bytes put there by one pwrite and
// one fdatasync on a file already open. tools/bench-store.sh runs it on this tree and on an
// earlier one, with the repetitions of all four interleaved so that they share the disk's moods.
#include "common/archivefile.h"
#include "common/recordlayout.h"
#include "registries/records/propertyrecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr auto &kFields = PropertyRecord::kLayout;

QByteArray propertyRecord(int n) {
    RecordBuffer record(kFields);
    for (int f = 0; f < record.fieldCount(); ++f)
        record.setField(f, QStringLiteral("Valore %1 del campo %2 - Città di Forlì").arg(n).arg(f));
    return record.bytes();
}

// The folder given by CASALVO_BENCH_DIR (a disk like the user's), or a temporary one.
QString folder() {
    static QTemporaryDir dir(qEnvironmentVariableIsSet("CASALVO_BENCH_DIR")
                                 ? qEnvironmentVariable("CASALVO_BENCH_DIR") + QStringLiteral("/storeXXXXXX")
                                 : QString());
    return dir.path();
}

QString archiveOf(int records, const QString &name) {
    const QString path = folder() + u'/' + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int r = 1; r <= records; ++r)
        file.write(propertyRecord(r));
    file.close();
    return path;
}

void BM_StoreUpdateInPlace(benchmark::State &state) {
    static const QString path = archiveOf(100, QStringLiteral("Immobili_update.pro"));
    static int n = 0;
    const QByteArray bytes = propertyRecord(1000 + ++n);
    const qint64 position = 1 + n % 100;
    for (auto _ : state) {
        if (Archive::store(path, bytes, position) != position)
            state.SkipWithError("store failed");
    }
}

void BM_StoreAppend(benchmark::State &state) {
    static const QString path = archiveOf(100, QStringLiteral("Immobili_append.pro"));
    static int n = 0;
    const QByteArray bytes = propertyRecord(2000 + ++n);
    for (auto _ : state) {
        if (!Archive::store(path, bytes, 0))
            state.SkipWithError("store failed");
    }
}

// The floor: one pwrite and one fdatasync, the file kept open.
void rawStore(benchmark::State &state, int fd, const QByteArray &bytes, off_t offset) {
    for (auto _ : state) {
        if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), offset) != bytes.size() ||
            ::fdatasync(fd) != 0)
            state.SkipWithError("raw write failed");
    }
}

int openForRaw(const QString &path) {
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
}

void BM_RawUpdateInPlace(benchmark::State &state) {
    static const QString path = archiveOf(100, QStringLiteral("Immobili_rawupdate.pro"));
    static const int fd = openForRaw(path);
    static int n = 0;
    const QByteArray bytes = propertyRecord(1000 + ++n);
    rawStore(state, fd, bytes, off_t(n % 100) * bytes.size());
}

void BM_RawAppend(benchmark::State &state) {
    static const QString path = archiveOf(100, QStringLiteral("Immobili_rawappend.pro"));
    static const int fd = openForRaw(path);
    static int n = 0;
    const QByteArray bytes = propertyRecord(2000 + ++n);
    rawStore(state, fd, bytes, off_t(100 + n - 1) * bytes.size());
}

} // namespace

BENCHMARK(BM_RawUpdateInPlace)
    ->Iterations(1)
    ->Repetitions(1000)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawAppend)
    ->Iterations(1)
    ->Repetitions(1000)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreUpdateInPlace)
    ->Iterations(1)
    ->Repetitions(1000)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAppend)
    ->Iterations(1)
    ->Repetitions(1000)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

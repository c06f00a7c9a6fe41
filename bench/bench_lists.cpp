// The lists, searches and exports of the scheduler and the invoices over large yearly
// archives: 1,000, 10,000 and 100,000 generated records, every field holding text as in a
// well-used archive. Each step is what its window does before it draws: the scan, the
// lines and their order, the rows and the written spreadsheet, the opening's imminence
// count.
//
//   bench_lists --generate scheduler|invoices FILE COUNT   writes COUNT generated records
//   CASALVO_BENCH_DIR=DIR bench_lists                     times the steps over DIR's
//                                                         Scadenze_<COUNT>.sca and Fatture_<COUNT>.fat
// Without CASALVO_BENCH_DIR the archives are generated in a scratch folder first.
// Built with CASALVO_BENCH_EARLIER defined, it times an earlier tree through the same
// calls its windows made then.
#include "common/archivefile.h"
#include "common/recordlayout.h"
#include "common/safefile.h"
#include "invoices/core/invoicelists.h"
#include "invoices/core/record.h"
#include "scheduler/core/duedate.h"
#include "common/lists/archivesearch.h"
#include "common/lists/documentlist.h"
#include "common/lists/exporttable.h"
#include "common/lists/listentry.h"

#include "names.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

using namespace BenchNames;

// Writes synthetic archives of due dates and invoices, and times searching, sorting, exporting and
// counting over them. `main` either writes one archive and ends, or settles the folder in `g_dir`
// and then runs the benchmarks, which build their paths from it. The search and unpaid benchmarks
// pass a callback to `listing`; the two exports share `exportArchive`. The record counts in
// `sizes` have to match those of the files in the folder, since the count is part of the file
// name.
const char *const kTowns[] = {"Bologna", "Modena", "Firenze", "Roma",   "Milano", "Torino",
                              "Napoli",  "Bari",   "Verona",  "Padova", "Parma",  "Forlì"};
const char *const kReasons[] = {"Canone di locazione mensile", "Rata condominiale",   "Imposta di registro",
                                "Rinnovo contratto",           "Deposito cauzionale", "Conguaglio spese"};

// Pads to two digits, so 7 becomes "07"; a longer number keeps its digits.
QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString person(std::mt19937 &rng) {
    return pick(rng, kSurnames) + u' ' + pick(rng, kGivenNames);
}

// Every field filled to its width first, then the fields the lists read made plausible.
void fillAll(std::mt19937 &rng, RecordBuffer &r) {
    for (int i = 0; i < r.fieldCount(); ++i) {
        const int width = r.fields()[size_t(i)].width;
        QString filler;
        // Every pass adds at least the two spaces, so the loop ends; a width of 0 skips it and
        // sets an empty text.
        while (filler.size() < width)
            filler += pick(rng, kStreets) + u' ' + pick(rng, kTowns) + u' ';
        r.setField(i, filler.left(width));
    }
}

// Whole part from 100 to 3099, then two decimals after a comma: draws of 2950 and 7 give
// "3050,07".
QString amount(std::mt19937 &rng) {
    return QStringLiteral("%1,%2").arg(int(rng() % 3000 + 100)).arg(two(int(rng() % 100)));
}

QByteArray dueDate(std::mt19937 &rng, int year) {
    RecordBuffer r(DueDate::kLayout);
    fillAll(rng, r);
    const int month = int(rng() % 12 + 1);
    // Stops at 28, so the day exists in whichever month was drawn, February included.
    const int day = int(rng() % 28 + 1);
    r.setField("day", two(day));
    r.setField("monthName", DueDate::monthNames().at(month - 1));
    r.setField("year", QString::number(year));
    r.setField("dueDate", two(day) + u'/' + two(month) + u'/' + QString::number(year));
    // Drawn once and stored twice, as two parts and as the joined time, so the fields agree: 9 and
    // 5 give "09", "05" and "09:05".
    const int hour = int(rng() % 24), minute = int(rng() % 60);
    r.setField("hour", two(hour));
    r.setField("minute", two(minute));
    r.setField("appointmentTime", two(hour) + u':' + two(minute));
    r.setField("noticeDays", QString::number(rng() % 30));
    r.setField("tenantName", person(rng));
    r.setField("landlordName", person(rng));
    r.setField("reason", pick(rng, kReasons) + QStringLiteral(" ") + pick(rng, kStreets));
    r.setField("amount", amount(rng));
    r.setField("toConfirm", rng() % 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
    r.setField("paid", rng() % 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
    return r.bytes();
}

QByteArray invoice(std::mt19937 &rng, int n, int year) {
    RecordBuffer r(kInvoiceFields);
    fillAll(rng, r);
    r.setField("numFatt", QString::number(n));
    r.setField("data",
               two(int(rng() % 28 + 1)) + u'/' + two(int(rng() % 12 + 1)) + u'/' + QString::number(year));
    r.setField("cliente", person(rng));
    // The draw stays below 100,000,000, which fits an int, and is padded to 11 digits: 12345678
    // becomes "00012345678".
    r.setField("ivaCliente", QStringLiteral("%1").arg(int(rng() % 100000000), 11, 10, QLatin1Char('0')));
    for (const char *total : {"totImponibile", "totImposta", "totIva", "totEsente", "totFattura"})
        r.setField(total, amount(rng));
    r.setField("saldata", rng() % 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
    return r.bytes();
}

bool generate(const QString &kind, const QString &path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The fixed seed starts the same sequence of draws on every run, so timings compare like data.
    std::mt19937 rng(20240101);
    const bool scheduler = kind == u"scheduler";
    for (int n = 1; n <= count; ++n) {
        const QByteArray bytes = scheduler ? dueDate(rng, 2026) : invoice(rng, n, 2026);
        // A short write counts as failure, or a full disk could leave a truncated last record.
        if (file.write(bytes) != bytes.size())
            return false;
    }
    // QFile buffers its writes, so an error may surface at the flush; a count of 0 gives an empty
    // file and still succeeds.
    return file.flush();
}

// Set in `main` before the benchmarks start; `archive` reads it for each path.
QString g_dir;

QString archive(const char *prefix, const char *extension, int count) {
    // The folder is joined outside the pattern, so a % in its name is not taken for a placeholder.
    // Prefix "Fatture" with 1000 and ".fat" ends in /Fatture_1000.fat.
    return g_dir + QStringLiteral("/%1_%2%3")
                       .arg(QLatin1StringView(prefix))
                       .arg(count)
                       .arg(QLatin1StringView(extension));
}

QString schedulerArchive(int count) {
    return archive("Scadenze", ".sca", count);
}

QString invoiceArchive(int count) {
    return archive("Fatture", ".fat", count);
}

void bytesOf(benchmark::State &state, const QString &path) {
    // Throughput is counted on the archive read, also for the exports, whose written spreadsheet
    // is not included.
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}

// A list as its window shows it: `list()` gives the lines of the archive at `path`, which
// are then put in order.
template <typename List> void listing(benchmark::State &state, const QString &path, List &&list) {
    qsizetype listed = 0;
    for (auto _ : state) {
        // The search runs anew on each pass, so the sort gets the lines in the order the search
        // left them and not an already sorted list.
        auto found = list();
        // One unreadable record is enough to reject the run, since a partial list would look
        // faster than a whole one.
        if (!found.ok || found.unreadable)
            state.SkipWithError("the archive cannot be read");
#ifdef CASALVO_BENCH_EARLIER
        ListText::sortByLine(found.entries);
#else
        found.entries.sortByLine();
#endif
        listed = found.entries.size();
    }
    // The count from the last pass; a search that matches nothing shows here as 0.
    state.counters["listed"] = double(listed);
    bytesOf(state, path);
}

// The scheduler's search with `typed` in the tenant's criterion (all listed when empty).
void schedulerSearch(benchmark::State &state, const QString &typed) {
    const QString path = schedulerArchive(int(state.range(0)));
    QStringList texts(DueDate::kCriteria.size());
    texts[2] = typed;
    // Made once, ahead of the timed loop, so the preparation of the criteria is not in the result.
    const ArchiveSearch::Matcher matcher(DueDate::kLayout, ArchiveSearch::fields(DueDate::kCriteria), texts);
#ifdef CASALVO_BENCH_EARLIER
    const auto &line = &DueDate::listLine;
#else
    const LineTable::Line &line = DueDate::listLineTable();
#endif
    // The lambda holds references to locals, which works because `listing` calls it before
    // returning, while they still exist.
    listing(state, path, [&] { return ArchiveSearch::run(path, DueDate::kLayout, matcher, line); });
}

void BM_SchedulerSearchAll(benchmark::State &state) {
    schedulerSearch(state, QString());
}

void BM_SchedulerSearchTenant(benchmark::State &state) {
    schedulerSearch(state, QStringLiteral("Bianchi"));
}

// The whole-archive export: the grid's rows, then the spreadsheet file written.
void exportArchive(benchmark::State &state, const QString &path, std::span<const FieldDef> layout,
                   std::span<const ExportTable::Column> columns, const QString &worksheet) {
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("export.xls"));
    for (auto _ : state) {
        ExportTable::Rows rows(layout, columns);
        if (!rows.read(path))
            state.SkipWithError("the archive cannot be read");
        SafeFileWriter writer(file);
        // The chain stops at the first failure, so `commit` is reached after a complete write and
        // not otherwise.
        if (!writer.open() || !ExportTable::write(writer, worksheet, columns, rows) || !writer.commit())
            state.SkipWithError("the spreadsheet cannot be written");
    }
    bytesOf(state, path);
}

void BM_SchedulerExport(benchmark::State &state) {
    exportArchive(state, schedulerArchive(int(state.range(0))), DueDate::kLayout,
                  DueDate::exportColumns(false), QStringLiteral("Scadenzario pagamenti"));
}

// The scheduler's opening: how many due dates of the year are imminent.
void BM_SchedulerOpening(benchmark::State &state) {
    const QString path = schedulerArchive(int(state.range(0)));
    // A fixed day in the middle of the generated year 2026: the count does not depend on the date
    // of the run.
    const QDate today(2026, 6, 15);
    int imminent = 0;
    for (auto _ : state) {
        const DueDate::ImminentCount found = DueDate::countImminent(path, today);
        if (!found.ok || found.unreadable)
            state.SkipWithError("the archive cannot be read");
        imminent = found.imminent;
    }
    state.counters["imminent"] = imminent;
    bytesOf(state, path);
}

void invoiceSearch(benchmark::State &state, const QString &typed) {
    const QString path = invoiceArchive(int(state.range(0)));
    QStringList texts(10);
    texts[2] = typed;
    listing(state, path, [&] { return DocumentList::search(invoiceList(), path, texts); });
}

void BM_InvoiceSearchAll(benchmark::State &state) {
    invoiceSearch(state, QString());
}

void BM_InvoiceSearchClient(benchmark::State &state) {
    invoiceSearch(state, QStringLiteral("Bianchi"));
}

void BM_InvoiceUnpaid(benchmark::State &state) {
    const QString path = invoiceArchive(int(state.range(0)));
    listing(state, path, [&] { return DocumentList::unpaid(invoiceList(), path); });
}

void BM_InvoiceExport(benchmark::State &state) {
    exportArchive(state, invoiceArchive(int(state.range(0))), kInvoiceFields, invoiceList().exportColumns,
                  invoiceList().exportWorksheet);
}

void sizes(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Registration happens before `main`; the functions run later, from RunSpecifiedBenchmarks, when
// `g_dir` is set.
BENCHMARK(BM_SchedulerSearchAll)->Apply(sizes);
BENCHMARK(BM_SchedulerSearchTenant)->Apply(sizes);
BENCHMARK(BM_SchedulerExport)->Apply(sizes);
BENCHMARK(BM_SchedulerOpening)->Apply(sizes);
BENCHMARK(BM_InvoiceSearchAll)->Apply(sizes);
BENCHMARK(BM_InvoiceSearchClient)->Apply(sizes);
BENCHMARK(BM_InvoiceUnpaid)->Apply(sizes);
BENCHMARK(BM_InvoiceExport)->Apply(sizes);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Handled before the library parses the arguments; five are needed: the program, the flag, the
    // kind, the file and the count.
    if (argc >= 5 && std::strcmp(argv[1], "--generate") == 0) {
        if (!generate(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]))) {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    // Declared here so that the generated files outlive the benchmarks; the folder is removed when
    // `main` returns.
    QTemporaryDir scratch;
    g_dir = qEnvironmentVariable("CASALVO_BENCH_DIR");
    if (g_dir.isEmpty()) {
        g_dir = scratch.path();
        // The same three counts as in `sizes`: a size added there needs its files made here too.
        for (int count : {1000, 10000, 100000}) {
            if (!generate(QStringLiteral("scheduler"), schedulerArchive(count), count) ||
                !generate(QStringLiteral("invoices"), invoiceArchive(count), count))
                return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

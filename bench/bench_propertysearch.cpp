// The property search over a large archive: one pass, criteria tested on the raw records,
// a list line built for every listed property.
//
//   bench_propertysearch --generate FILE [COUNT]   writes COUNT generated properties
//   CASALVO_BENCH_FILE=FILE bench_propertysearch   times the search over FILE
#include "registries/records/propertyrecord.h"
#include "registries/search/registrysearch.h"

#include "names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

using namespace BenchNames;

// pick takes the length from the array itself, so adding an entry needs no other change, but the
// same random draws then select other words and the generated archive differs.
const char *const kKinds[] = {"Appartamento", "Villa",     "Box",    "Negozio",
                              "Ufficio",      "Magazzino", "Attico", "Loft"};
const char *const kTowns[] = {"Bologna", "Modena", "Firenze", "Roma",   "Milano", "Torino",
                              "Napoli",  "Bari",   "Verona",  "Padova", "Parma",  "Ferrara"};

// A property with every field holding text, as a well-used archive does.
QByteArray generated(std::mt19937 &rng, int n) {
    RecordBuffer r(PropertyRecord::kLayout);
    for (int i = 0; i < r.fieldCount(); ++i) {
        const int width = PropertyRecord::kLayout[size_t(i)].width;
        QString filler;
        // Whole street and town pairs are added until the width is reached, then cut: for width
        // 20, "Garibaldi Bologna " (18) gains "Roma Parma " and is stored as "Garibaldi Bologna
        // Ro".
        while (filler.size() < width)
            filler += pick(rng, kStreets) + u' ' + pick(rng, kTowns) + u' ';
        r.setField(i, filler.left(width));
    }
    // Drawn once and used twice, so the description and the town field name the same place.
    const QString town = pick(rng, kTowns);
    r.setField("description",
               pick(rng, kKinds) + QStringLiteral(" in via ") + pick(rng, kStreets) + u' ' +
                   QString::number(n % 200 + 1) + QStringLiteral(", ") + town +
                   QStringLiteral(", con cantina e posto auto coperto; riscaldamento autonomo"));
    r.setField("town", town);
    r.setField("landlordSurname", pick(rng, kSurnames));
    r.setField("landlordGivenName", pick(rng, kGivenNames));
    r.setField("tenantSurname", pick(rng, kSurnames));
    r.setField("tenantGivenName", pick(rng, kGivenNames));
    // Eleven zero-padded digits keep the identifiers distinct: n = 42 gives TQR24T00000000042.
    r.setField("contractId", QStringLiteral("TQR24T%1").arg(n, 11, 10, QChar(u'0')));
    // Days stop at 28 so that the date exists in whichever month is drawn; years run from 2000 to
    // 2024.
    r.setField("signingDate", QStringLiteral("%1/%2/20%3")
                                  .arg(int(rng() % 28 + 1), 2, 10, QChar(u'0'))
                                  .arg(int(rng() % 12 + 1), 2, 10, QChar(u'0'))
                                  .arg(int(rng() % 25), 2, 10, QChar(u'0')));
    for (const char *flag :
         {"beingRegistered", "flatTaxYes", "flatTaxNo", "vatContract", "suspensiveCondition"})
        r.setField(flag, rng() % 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
    return r.bytes();
}

bool generate(const QString &path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The fixed seed makes repeated runs of one build write the same records, so timings stay
    // comparable.
    std::mt19937 rng(20240101);
    for (int n = 1; n <= count; ++n) {
        // Catches a failed or short write, and also a record whose length is not kSize.
        if (file.write(generated(rng, n)) != PropertyRecord::kSize)
            return false;
    }
    // QFile buffers its writes, so a full disk may show only here.
    return file.flush();
}

// Set by main before the benchmarks run, and read by search.
QString g_file;

QStringList propertyFields() {
    return ArchiveSearch::fields(RegistrySearch::kPropertyCriteria);
}

// Each text in typed belongs to the property criterion at the same position. The matcher and the
// line are built once, outside the timed loop; releasing each result's entries falls inside it.
void search(benchmark::State &state, const QStringList &typed) {
    const ArchiveSearch::Matcher matcher(PropertyRecord::kLayout, propertyFields(), typed);
    const LineTable::Line line = RegistrySearch::propertyLine();
    qsizetype listed = 0;
    for (auto _ : state) {
        const ArchiveSearch::Result r = ArchiveSearch::run(g_file, PropertyRecord::kLayout, matcher, line);
        if (!r.ok)
            state.SkipWithError("the archive cannot be read");
        listed = r.entries.size();
        benchmark::DoNotOptimize(listed);
    }
    // The count from the last pass, reported so that a change in what the search finds shows
    // beside its time.
    state.counters["listed"] = double(listed);
    // Each pass counts as the whole file, however few properties are listed.
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(g_file).size());
}

QStringList criterion(int index, const QString &text) {
    // Ten empty texts, of which one is filled; index must be from 0 to 9.
    QStringList typed(10);
    typed[index] = text;
    return typed;
}

// The tenant's surname, as `grep -c Bianchi` looks for the word anywhere.
void BM_TenantSurname(benchmark::State &state) {
    search(state, criterion(6, QStringLiteral("Bianchi")));
}
BENCHMARK(BM_TenantSurname)->Unit(benchmark::kMillisecond);

void BM_TownAndLandlord(benchmark::State &state) {
    // Both texts differ from the stored "Bologna" and "Rossi": lower case, and the surname cut
    // short.
    QStringList typed = criterion(2, QStringLiteral("bologna"));
    typed[4] = QStringLiteral("ross");
    search(state, typed);
}
BENCHMARK(BM_TownAndLandlord)->Unit(benchmark::kMillisecond);

// No criterion: every property listed, a line built for each.
void BM_Everything(benchmark::State &state) {
    search(state, QStringList(10));
}
BENCHMARK(BM_Everything)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Handled before the benchmark library sees the arguments, so generating an archive runs no
    // benchmark.
    if (argc >= 3 && std::strcmp(argv[1], "--generate") == 0) {
        const int count = argc >= 4 ? std::atoi(argv[3]) : 10000;
        if (!generate(QString::fromLocal8Bit(argv[2]), count)) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    // Lives until main returns, since its destructor deletes the folder holding the generated
    // archive.
    QTemporaryDir scratch;
    g_file = qEnvironmentVariable("CASALVO_BENCH_FILE");
    if (g_file.isEmpty()) {
        g_file = scratch.filePath(QStringLiteral("Immobili.pro"));
        if (!generate(g_file, 10000))
            return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

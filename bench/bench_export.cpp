// Exporting a large landlord archive to the spreadsheet file: reading Locatori.pro into the
// grid's rows, and writing Locatori.xls from them (the window itself: bench_exportwindow).
#include "common/archivefile.h"
#include "registries/outputs/registryexport.h"
#include "registries/records/landlordrecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An archive of `count` generated landlords, written once for all the runs.
QString generatedArchive(const QTemporaryDir &dir, int count) {
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    QByteArray all;
    RecordBuffer record(LandlordRecord::kLayout);
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        record.clear();
        const std::pair<const char *, QString> fields[] = {
            {"surname", QStringLiteral("ROSSI") + n},
            {"givenName", QStringLiteral("MARIO")},
            {"taxCode", QStringLiteral("RSSMRA80A01H501U")},
            {"birthPlace", QStringLiteral("Roma")},
            {"birthProvince", QStringLiteral("RM")},
            {"birthDate", QStringLiteral("01/01/1980")},
            {"taxDomicileTown", QStringLiteral("Milano")},
            {"taxDomicileProvince", QStringLiteral("MI")},
            {"streetAddress", QStringLiteral("Via Po ") + n},
            {"preferredContact", QStringLiteral("333 1234567")},
            {"postcode", QStringLiteral("20100")},
            {"vatNumber", QStringLiteral("01234567890")},
            {"phoneHome", QStringLiteral("06 1234567")},
            {"phoneMobile", QStringLiteral("333 1234567")},
            {"email", QStringLiteral("mario.rossi@esempio.it")},
            {"propertiesOwned",
             QStringLiteral("Appartamento in città, via Po ") + n + QStringLiteral(" & box auto")},
            {"coOwners", QStringLiteral("Rossi Anna")},
            {"idDocType", QStringLiteral("Carta d'identità")},
            {"idDocNumber", QStringLiteral("CA") + n},
            {"idDocIssuer", QStringLiteral("Comune di Roma")},
            {"idDocIssueDate", QStringLiteral("01/02/2020")},
            {"repSurname", QStringLiteral("Verdi")},
            {"repGivenName", QStringLiteral("Luigi")},
            {"agencyName", QStringLiteral("Agenzia Casa <Centro>")},
            {"agencyPhone", QStringLiteral("06 5555555")},
            {"agencyContact", QStringLiteral("Bianchi Paola")},
        };
        for (const auto &[name, text] : fields)
            record.setField(name, text);
        all += record.bytes();
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(all) != all.size())
        return {};
    return path;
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

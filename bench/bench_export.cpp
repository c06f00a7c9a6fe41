// Exporting a large landlord archive to the spreadsheet file.
#include "common/spreadsheet.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<Spreadsheet::Column> landlordColumns()
{
    const std::pair<const char *, int> table[] = {
        {"Cognome Locatore", 250},
        {"Nome Locatore", 250},
        {"Codice Fiscale Locatore", 200},
        {"Comune di nascita", 250},
        {"Data di nascita", 200},
        {"Comune di domicilio fiscale", 250},
        {"Via e numero civico", 300},
        {"CAP", 150},
        {"Recapito preferenziale", 250},
        {"Partita IVA Locatore", 250},
        {"Tel. casa", 200},
        {"Tel. ufficio", 200},
        {"Tel. cellulare", 200},
        {"Fax", 200},
        {"E-mail", 250},
        {"Immobili di proprietà", 350},
        {"Comproprietari", 350},
        {"Tipo documento", 250},
        {"Numero documento", 250},
        {"Ente di rilascio", 250},
        {"Data di rilascio", 200},
        {"Rappresentante legale", 250},
        {"Agenzia immobiliare", 250},
        {"Recapito telefonico Agenzia", 200},
        {"Persona di contatto in Agenzia", 280},
    };
    QList<Spreadsheet::Column> columns;
    for (const auto &[caption, width] : table)
        columns.append({QString::fromUtf8(caption), width});
    return columns;
}

QList<QStringList> generatedLandlords(int count)
{
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        rows.append({QStringLiteral("ROSSI") + n,
                     QStringLiteral("MARIO"),
                     QStringLiteral("RSSMRA80A01H501U"),
                     QStringLiteral("Roma RM"),
                     QStringLiteral("01/01/1980"),
                     QStringLiteral("Milano MI"),
                     QStringLiteral("Via Po ") + n,
                     QStringLiteral("20100"),
                     QStringLiteral("333 1234567"),
                     QStringLiteral("01234567890"),
                     QStringLiteral("06 1234567"),
                     QStringLiteral("02 7654321"),
                     QStringLiteral("333 1234567"),
                     QStringLiteral("02 7654322"),
                     QStringLiteral("mario@esempio.it"),
                     QStringLiteral("Appartamento in città, via Po ") + n + QStringLiteral(" & box auto"),
                     QStringLiteral("Rossi Anna"),
                     QStringLiteral("Carta d'identità"),
                     QStringLiteral("AB") + n,
                     QStringLiteral("Comune di Roma"),
                     QStringLiteral("01/02/2020"),
                     QStringLiteral("Verdi Luigi"),
                     QStringLiteral("Agenzia Casa <Centro>"),
                     QStringLiteral("06 5555555"),
                     QStringLiteral("Bianchi Paola")});
    }
    return rows;
}

void exportLandlords(benchmark::State &state)
{
    const QList<Spreadsheet::Column> columns = landlordColumns();
    const QList<QStringList> rows = generatedLandlords(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.xls"));
    for (auto _ : state) {
        if (!Spreadsheet::write(path, QStringLiteral("Riepilogo Anagrafica Locatori"), columns, rows))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(exportLandlords)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

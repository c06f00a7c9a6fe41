// Writes an archive of generated landlords, every field filled, for the benchmarks that
// drive the whole program (tools/bench-memory.py).
//
//   make_landlords FILE [COUNT]     (default 10,000)
#include "landlordarchive.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_landlords FILE [COUNT]\n");
        return 2;
    }
    const int count = argc >= 3 ? std::atoi(argv[2]) : 10000;
    // This archive has always carried a plain agency name.
    if (!BenchLandlords::writeArchive(QString::fromLocal8Bit(argv[1]), count,
                                      QStringLiteral("Agenzia Casa Centro"))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

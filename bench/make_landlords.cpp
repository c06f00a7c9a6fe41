// Writes an archive of generated landlords, every field filled, for the benchmarks that
// drive the whole program (tools/bench-memory.py).
//
//   make_landlords FILE [COUNT]     (default 10,000)
#include "common/archivefile.h"
#include "registries/records/landlordrecord.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_landlords FILE [COUNT]\n");
        return 2;
    }
    const int count = argc >= 3 ? std::atoi(argv[2]) : 10000;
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
            {"agencyName", QStringLiteral("Agenzia Casa Centro")},
            {"agencyPhone", QStringLiteral("06 5555555")},
            {"agencyContact", QStringLiteral("Bianchi Paola")},
        };
        for (const auto &[name, text] : fields)
            record.setField(name, text);
        all += record.bytes();
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(all) != all.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

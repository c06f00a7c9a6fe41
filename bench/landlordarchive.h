/*
 * Builds landlord records from fixed texts and a running number, and writes them as one archive
 * file. generated fills one record buffer over and over and joins the bytes in memory;
 * writeArchive saves that block with a single write. Nothing is random, so the same count and
 * agency name give the same bytes. The functions are inline so that several sources can include
 * the header.
 */
#pragma once

// The landlord archive the benchmarks read: `count` generated landlords, every field filled.
#include "common/archivefile.h"
#include "registries/records/landlordrecord.h"

#include <QFile>
#include <QString>

#include <utility>

namespace BenchLandlords {

// The agency name carries markup characters by default, so the export escapes something.
inline QByteArray generated(int count, const QString &agencyName = QStringLiteral("Agenzia Casa <Centro>")) {
    QByteArray all;
    RecordBuffer record(LandlordRecord::kLayout);
    // Numbering starts at 0, and a count of zero or less yields an empty array.
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        // The buffer is shared by all the records, so it is emptied before the next landlord is
        // filled in.
        record.clear();
        // Only four texts vary with the number: landlord 7 has surname ROSSI7, address "Via Po 7",
        // document CA7 and the same street number in the properties owned.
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
            {"agencyName", agencyName},
            {"agencyPhone", QStringLiteral("06 5555555")},
            {"agencyContact", QStringLiteral("Bianchi Paola")},
        };
        for (const auto &[name, text] : fields)
            record.setField(name, text);
        // Records follow one another with no header or separator added between them.
        all += record.bytes();
    }
    return all;
}

// Replaces an existing file, since opening with WriteOnly alone truncates it. False means that the
// file could not be opened or took fewer bytes than were built.
inline bool writeArchive(const QString &path, int count,
                         const QString &agencyName = QStringLiteral("Agenzia Casa <Centro>")) {
    const QByteArray all = generated(count, agencyName);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(all) == all.size();
}

} // namespace BenchLandlords

#pragma once

#include "common/cp1252.h"
#include "common/recordlayout.h"
#include "receipts_notices/core/records.h"
#include "registries/records/landlordrecord.h"
#include "registries/records/propertyrecord.h"
#include "registries/records/tenantrecord.h"
#include "scheduler/core/duedate.h"
#include "taxforms/core/f24record.h"
#include "taxforms/core/rlifields.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

// Every record layout the program stores today. The crash, write-fault, damaged-archive
// and fuzz harnesses all walk this table: a subsystem that adds an archive adds its row.
struct ArchiveLayout {
    const char *name;     // short, for test rows and the fuzz target's choice
    const char *fileName; // a file of this kind in the program's folder
    std::span<const FieldDef> fields;
};

inline const std::vector<ArchiveLayout> &archiveLayouts() {
    static const std::vector<ArchiveLayout> layouts{
        {"landlords", "Locatori.pro", LandlordRecord::kLayout},
        {"tenants", "Conduttori.pro", TenantRecord::kLayout},
        {"properties", "Immobili.pro", PropertyRecord::kLayout},
        {"receipts", "2026.ric", kReceiptFields},
        {"notices", "2026.avv", kNoticeFields},
        {"f24", "F24_ELIDE.pro", kF24Layout},
        {"rli", "RLI.pro", Rli::layout()},
        {"duedates", "2026.sca", DueDate::kLayout},
    };
    return layouts;
}

// A record whose every field holds text that tells its field, its record and its
// version apart (and some Windows-1252 letters), so that a byte from another record or
// version can never pass for this one.
inline QByteArray sampleRecord(std::span<const FieldDef> fields, int record, int version) {
    RecordBuffer buffer(fields);
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzàèéìòù€ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i < buffer.fieldCount(); ++i) {
        QString text = QStringLiteral("%1.%2.%3 ").arg(record).arg(version).arg(i);
        for (int k = 0; text.size() < fields[size_t(i)].width; ++k)
            text += letters[(record * 7 + version * 13 + i * 3 + k) % letters.size()];
        buffer.setField(i, text);
    }
    return buffer.bytes();
}

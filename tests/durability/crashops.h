#pragma once

// The saves the crash harness kills: a deterministic sequence of appends and updates in
// place over every archive layout, document saves, settings writes and password changes.
// The child process carries them out; the parent works out what each one must leave.
#include "layouts.h"

#include "common/archivefile.h"
#include "common/inifile.h"
#include "common/safefile.h"
#include "shell/passwordfile.h"

#include <QDir>
#include <QFile>
#include <QList>

namespace Crash {

inline const QString kDocument = QStringLiteral("Locatori.xls");
inline const QString kSettings = QStringLiteral("Casalvo.ini");
inline const QString kSettingsSection = QStringLiteral("Numerazione Ricevute");
inline const QString kSettingsKey = QStringLiteral("Inizio");
inline constexpr int kMaxRecords = 12;

enum class Kind { Update, Append, Document, Settings, Password };

struct Op {
    Kind kind = Kind::Update;
    int layout = 0;      // for Update and Append
    qint64 position = 0; // 1-based, for Update
    int version = 0;     // the op's index: what it writes is told apart by it
};

inline quint64 mix(quint64 x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Op `index` of the sequence `seed`, given the record count of each archive.
inline Op opAt(quint64 seed, int index, const QList<qint64> &counts) {
    const quint64 h = mix(seed * 1000003ULL + quint64(index));
    Op op;
    op.version = index;
    op.layout = int((h >> 8) % quint64(counts.size()));
    const int pick = int(h % 100);
    op.kind = pick < 55   ? Kind::Update
              : pick < 70 ? Kind::Append
              : pick < 85 ? Kind::Document
              : pick < 93 ? Kind::Settings
                          : Kind::Password;
    if (op.kind == Kind::Append && counts[op.layout] >= kMaxRecords)
        op.kind = Kind::Update;
    if (op.kind == Kind::Update)
        op.position = 1 + qint64((h >> 24) % quint64(counts[op.layout]));
    return op;
}

inline QByteArray record(int layout, qint64 position, int version) {
    return sampleRecord(archiveLayouts()[size_t(layout)].fields, int(position), version);
}

// Documents of different lengths, so that a kill finds pages half written.
inline QByteArray document(int version) {
    const int size = 3000 + int(mix(quint64(version)) % 40000);
    QByteArray bytes = "<table> versione " + QByteArray::number(version) + ' ';
    while (bytes.size() < size)
        bytes += QByteArray::number(version) + ';';
    return bytes.left(size) + "</table>";
}

inline QString password(int version) {
    return QStringLiteral("chiave%1").arg(version);
}

inline QByteArray firstSettings() {
    return "\xEF\xBB\xBF; impostazioni\r\nVersione=2.0\r\n[Numerazione Ricevute]\r\nInizio=1\r\n\r\n"
           "[Ditta Emittente]\r\nComune=Citt\xE0\r\n";
}

inline QByteArray settingsAfter(const QByteArray &before, int version) {
    IniFile ini;
    ini.parse(before);
    ini.setValue(kSettingsSection, kSettingsKey, QString::number(version));
    return ini.toBytes();
}

inline QString pathOf(const QString &folder, const QString &name) {
    return QDir(folder).filePath(name);
}

// Carries the op out; true when it reported success.
inline bool apply(const QString &folder, const Op &op, int passwordVersion) {
    switch (op.kind) {
    case Kind::Update:
    case Kind::Append: {
        const ArchiveLayout &l = archiveLayouts()[size_t(op.layout)];
        const QString path = pathOf(folder, QString::fromLatin1(l.fileName));
        if (op.kind == Kind::Update)
            return Archive::store(path, record(op.layout, op.position, op.version), op.position) ==
                   op.position;
        const auto n = Archive::count(path, recordSize(l.fields));
        return n && Archive::store(path, record(op.layout, *n + 1, op.version), 0) == *n + 1;
    }
    case Kind::Document:
        return saveFile(pathOf(folder, kDocument), document(op.version));
    case Kind::Settings:
        return writeIniValue(pathOf(folder, kSettings), kSettingsSection, kSettingsKey,
                             QString::number(op.version));
    case Kind::Password:
        return Password::change(pathOf(folder, Password::kFileName), password(passwordVersion),
                                password(op.version),
                                password(op.version)) == Password::ChangeResult::Changed;
    }
    return false;
}

} // namespace Crash

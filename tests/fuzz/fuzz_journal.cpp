// The side journal beside an archive as the next open finds it: of either format, whole or
// damaged, over the record it was written for or over another. The open never fails and
// never touches any record but the journal's. A whole journal is replayed exactly where the
// record on the disk is, byte by byte, the old one's or the new one's (for the earlier
// format, wherever it lies within the archive); any other whole journal is set aside
// unchanged and the archive left as it is; a damaged one is never replayed. A second open
// changes nothing.
#include "durability/journals.h"
#include "durability/scratch.h"
#include "fuzzing.h"

#include "common/archivefile.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 5)
        return 0;
    static QTemporaryDir dir(scratchTemplate(QStringLiteral("fuzz_journal")));
    const uint8_t flags = data[0];
    const bool earlier = flags & 1;
    const int damage = (flags >> 1) & 3; // 1: one byte changed, 2: cut short, else whole
    const int count = 1 + ((flags >> 3) & 3);
    const int onDisk = (flags >> 5) & 3; // the record there: old, new, a mix of the two, other
    const qint64 index = data[1] % 6;    // past the end from `count` on
    const int recordSize = 1 + data[2] % 24;
    const int at = data[3] | data[4] << 8;
    const QByteArrayView material = bytesOf(data + 5, size - 5);
    const auto take = [&](int from) {
        QByteArray out(recordSize, '\0');
        for (int i = 0; !material.isEmpty() && i < recordSize; ++i)
            out[i] = material[(from + i) % material.size()];
        return out;
    };
    const QByteArray old = take(0), fresh = take(recordSize), mask = take(2 * recordSize);
    QByteArray there = onDisk == 0 ? old : onDisk == 1 ? fresh : take(3 * recordSize);
    if (onDisk == 2) {
        for (int i = 0; i < recordSize; ++i)
            there[i] = (uchar(mask[i]) & 1) ? fresh[i] : old[i];
    }
    QByteArray archive;
    for (int r = 0; r < count; ++r)
        archive += r == index ? there : QByteArray(recordSize, char('a' + r));

    QByteArray journal = Journals::build(index, earlier ? QByteArray() : old, fresh);
    const bool whole = damage == 0 || damage == 3;
    if (damage == 1)
        journal[at % journal.size()] = char(journal[at % journal.size()] ^ (1 + at % 255));
    if (damage == 2)
        journal.truncate(at % journal.size());

    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    const QString journalPath = ArchiveFile::journalPath(path);
    const QString aside = journalPath + QStringLiteral("-aside-1");
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    FUZZ_CHECK(writeFile(path, archive) && writeFile(journalPath, journal));

    bool writtenOver = true;
    for (int i = 0; i < recordSize; ++i)
        writtenOver = writtenOver && (there[i] == old[i] || there[i] == fresh[i]);
    const bool replay = whole && index < count && (earlier || writtenOver);
    FUZZ_CHECK(Archive::count(path, recordSize) == count);
    FUZZ_CHECK(!ArchiveFile::journalPending(path, recordSize));
    if (replay) {
        FUZZ_CHECK(readFile(path) ==
                   archive.left(index * recordSize) + fresh + archive.mid((index + 1) * recordSize));
        FUZZ_CHECK(!QFile::exists(aside));
    } else {
        FUZZ_CHECK(readFile(path) == archive);
        FUZZ_CHECK(whole ? !QFile::exists(journalPath) && readFile(aside) == journal
                         : readFile(journalPath) == journal && !QFile::exists(aside));
    }

    const QByteArray afterArchive = readFile(path), afterJournal = readFile(journalPath);
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    FUZZ_CHECK(Archive::count(path, recordSize) == count);
    FUZZ_CHECK(readFile(path) == afterArchive && readFile(journalPath) == afterJournal);
    FUZZ_CHECK(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == names);
    return 0;
}

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// A file of fixed-size records with no header: the record at 1-based position p starts
// at byte (p - 1) * size. A window opens it for one action and closes it again.
//
// Safety rules every archive relies on:
//  - opening never truncates: a missing file is created empty (and its folder flushed),
//    an existing one that cannot be opened is a failure and stays as it is;
//  - reading needs no write access: an archive on read-only media can be listed;
//  - a partial record at the end is not a record (the next append overwrites it);
//  - a record reaches the disk in one write and is flushed before the call returns, and
//    a failed store leaves the file as it was;
//  - an update in place is all or nothing: the new record, with the one it replaces,
//    first goes to a side journal ("<archive>.casalvo-journal"), flushed, and only then
//    over the old one; then the journal is marked spent. The journal stays beside the
//    archive from its first update on and is overwritten by the next. A live journal that
//    a crash left behind is replayed (or, if it never became whole, ignored) by the next
//    open, but only over the record it was written for: where the record on the disk is
//    neither the old one, nor the new one, nor a mix of the two, the archive was replaced
//    meanwhile (put back from a copy), and the journal is renamed aside
//    ("<archive>.casalvo-journal-aside-<n>") without touching the archive. The archive's
//    own bytes keep their format.
class ArchiveFile {
public:
    enum class Access { Read, Write };

    ArchiveFile(const QString &path, int recordSize);
    ~ArchiveFile();

    ArchiveFile(const ArchiveFile &) = delete;
    ArchiveFile &operator=(const ArchiveFile &) = delete;

    bool open(Access access);
    bool openOrCreate() { return open(Access::Write); }
    bool isOpen() const { return m_fd >= 0; }

    // Whole records in the file; -1 when the size cannot be taken.
    qint64 recordCount() const;

    bool seek(qint64 index);
    bool readNext(QByteArray &buffer);
    // Reads up to `count` records from 0-based `index` on into `buffer` with one call.
    // Returns how many whole records it holds (fewer only at the end), -1 on failure.
    qint64 readBlock(qint64 index, qint64 count, QByteArray &buffer);
    bool writeNext(const QByteArray &buffer);
    qint64 currentIndex() const { return m_index; }
    bool atEnd() const;
    bool close();

    int recordSize() const { return m_recordSize; }
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    static QString journalPath(const QString &archive);
    // True when a whole journal that was never marked spent waits beside the archive: the
    // next open replays it.
    static bool journalPending(const QString &archive, int recordSize);

private:
    bool fail(const char *what);
    bool createMissing();
    bool recover();
    bool update(const QByteArray &buffer);
    bool append(const QByteArray &buffer);

    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    bool m_writable = false;
    qint64 m_index = 0;
    QString m_error;
    // A journal that could not be replayed because the archive is read-only: its record
    // is read in place of the one on the disk.
    qint64 m_pendingIndex = -1;
    QByteArray m_pending;
};

// The frame of every archive action: open (creating a missing archive), one pass, close.
// Each returns failure as a value; the window decides what to show.
namespace Archive {

// Number of whole records; nullopt on failure.
std::optional<qint64> count(const QString &path, int recordSize);

// Reads the record at 1-based `position` into `buffer` (left untouched on failure).
bool read(const QString &path, int recordSize, qint64 position, QByteArray &buffer);

// Writes `buffer` at 1-based `position`, or appends it when `position` is 0.
// A position past count + 1 is refused, so a stale label can never leave a hole.
// Returns the position written, or nullopt on failure (the file is then as it was).
std::optional<qint64> store(const QString &path, const QByteArray &buffer, qint64 position);

struct ScanResult {
    bool ok = false;    // the archive could be opened and closed
    int unreadable = 0; // records that could not be read and were skipped
};

using Visit = std::function<void(qint64 position, QByteArrayView record)>;

// The one bulk scan every list, search, summary and export reads its archive with: the
// file is read in large blocks, and `visit(position, bytes)` is called for every whole
// record in file order. `bytes` is valid only during the call. A block that cannot be
// read is read again record by record, so a bad read costs only its own records.
ScanResult scan(const QString &path, int recordSize, const Visit &visit);

} // namespace Archive

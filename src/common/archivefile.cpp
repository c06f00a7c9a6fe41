#include "common/archivefile.h"

#include "common/sysio.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The side journal of an update in place: magic, record size, 0-based index, the
// journal's number, the record it replaces, the new record, and a checksum of all of it.
// Little-endian, written and flushed in one go. It stays beside the archive from the first
// update on and is overwritten by each one; once the record is in place its magic is
// overwritten with the spent one, which differs from both live magics in every byte, so
// that even a part of it makes the journal spent.
// The number is one more than the one it overwrites. A cut can land the first sector of a
// new journal alone; with the number there, that sector never matches the rest of the
// old journal, so the two can never pass together for a whole one (the old journal of an
// update that failed, say, would otherwise come back to life).
// A journal of an earlier version holds neither number nor replaced record ("CASJRNL1",
// the new record alone); it is still replayed as it always was.
constexpr char kMagic[8] = {'C', 'A', 'S', 'J', 'R', 'N', 'L', '2'};
constexpr char kMagicWithoutOld[8] = {'C', 'A', 'S', 'J', 'R', 'N', 'L', '1'};
constexpr char kSpent[8] = {'c', 'a', 's', 'j', 's', 'p', 'n', 't'};
constexpr int kHeader = 8 + 4 + 8; // magic, record size, index: both formats
constexpr int kNumber = 8;         // after the header, in the current format
constexpr int kTrailer = 8;

quint64 fnv1a(QByteArrayView bytes) {
    quint64 h = 0xcbf29ce484222325ULL;
    for (char c : bytes) {
        h ^= uchar(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

void putLe(QByteArray &out, quint64 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

quint64 getLe(const char *in, int bytes) {
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= quint64(uchar(in[i])) << (8 * i);
    return value;
}

QByteArray journalBytes(quint64 number, qint64 index, const QByteArray &old, const QByteArray &record) {
    QByteArray out(kMagic, sizeof kMagic);
    putLe(out, quint64(record.size()), 4);
    putLe(out, quint64(index), 8);
    putLe(out, number, 8);
    out += old;
    out += record;
    putLe(out, fnv1a(out), 8);
    return out;
}

struct Journal {
    // Spent: nothing to replay (marked spent, cut short, damaged, or empty).
    enum State { Missing, Whole, Spent, Foreign, Unreadable } state = Missing;
    qint64 index = -1;
    QByteArray old; // the record it replaces; empty in a journal of the earlier format
    QByteArray record;
};

// True when `bytes` begin with the live magic of either format; `withOld` tells which.
bool liveMagic(const char *bytes, bool *withOld) {
    *withOld = std::memcmp(bytes, kMagic, sizeof kMagic) == 0;
    return *withOld || std::memcmp(bytes, kMagicWithoutOld, sizeof kMagicWithoutOld) == 0;
}

// Reads the journal beside an archive of `recordSize` records. A journal for another
// record size is not ours to judge; one cut short or damaged never reached the archive.
Journal readJournal(const QString &path, int recordSize) {
    Journal j;
    const int fd = SysIo::open(path, O_RDONLY);
    if (fd < 0) {
        j.state = errno == ENOENT ? Journal::Missing : Journal::Unreadable;
        return j;
    }
    // The header first: a spent journal, the usual case, is told by its first bytes.
    QByteArray bytes(kHeader, '\0');
    qint64 n = SysIo::readAt(fd, bytes.data(), kHeader, 0, path);
    bool withOld = false;
    const bool live = n == kHeader && liveMagic(bytes.constData(), &withOld);
    const qint64 expected = kHeader + (withOld ? kNumber + 2 * qint64(recordSize) : recordSize) + kTrailer;
    if (live && getLe(bytes.constData() + 8, 4) == quint64(recordSize)) {
        bytes.resize(expected + 1); // one more, to see a journal that is too long
        const qint64 rest = SysIo::readAt(fd, bytes.data() + kHeader, bytes.size() - kHeader, kHeader, path);
        n = rest < 0 ? -1 : kHeader + rest;
    }
    SysIo::close(fd, path);
    if (n < 0) {
        j.state = Journal::Unreadable;
        return j;
    }
    bytes.truncate(n);
    if (!live) {
        j.state = Journal::Spent;
        return j;
    }
    if (getLe(bytes.constData() + 8, 4) != quint64(recordSize)) {
        j.state = Journal::Foreign;
        return j;
    }
    if (n != expected || getLe(bytes.constData() + n - kTrailer, 8) != fnv1a(bytes.first(n - kTrailer))) {
        j.state = Journal::Spent;
        return j;
    }
    const quint64 index = getLe(bytes.constData() + 12, 8);
    if (index > quint64(1) << 40) {
        j.state = Journal::Spent;
        return j;
    }
    j.state = Journal::Whole;
    j.index = qint64(index);
    if (withOld)
        j.old = bytes.mid(kHeader + kNumber, recordSize);
    j.record = bytes.mid(withOld ? kHeader + kNumber + recordSize : kHeader, recordSize);
    return j;
}

// True when every byte of `onDisk` is the old record's or the new one's: so is whatever a
// power cut leaves of a record being written over (whole sectors of either), and what a
// write that failed partway leaves. A record that is neither was never written by this
// update: the archive beside the journal is not the one it was written for.
bool writtenOver(QByteArrayView onDisk, QByteArrayView old, QByteArrayView record) {
    for (qsizetype i = 0; i < onDisk.size(); ++i) {
        if (onDisk[i] != old[i] && onDisk[i] != record[i])
            return false;
    }
    return true;
}

// Overwrites the journal's magic with the spent one.
bool spend(int fd, const QString &path, bool durable) {
    return SysIo::writeAll(fd, QByteArrayView(kSpent, sizeof kSpent), 0, path) &&
           (!durable || SysIo::flush(fd, path));
}

bool spend(const QString &path) {
    const int fd = SysIo::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = spend(fd, path, false);
    return SysIo::close(fd, path) == 0 && ok;
}

QString folderOf(const QString &path) {
    return QFileInfo(path).absolutePath();
}

// Moves a journal that must not be replayed out of the way, to the first free
// "<journal>-aside-<n>": what it holds stays on the disk, and the next update starts a
// journal of its own. The folder is flushed, so that the journal can never come back.
bool setAside(const QString &journal) {
    QString aside;
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(aside); ++n)
        aside = journal + QStringLiteral("-aside-%1").arg(n);
    return SysIo::rename(journal, aside) && SysIo::flushFolder(folderOf(journal));
}

bool isRegularFile(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return true;
}

} // namespace

ArchiveFile::ArchiveFile(const QString &path, int recordSize) : m_path(path), m_recordSize(recordSize) {
    Q_ASSERT(recordSize > 0);
}

ArchiveFile::~ArchiveFile() {
    close();
}

QString ArchiveFile::journalPath(const QString &archive) {
    return archive + QStringLiteral(".casalvo-journal");
}

bool ArchiveFile::journalPending(const QString &archive, int recordSize) {
    return readJournal(journalPath(archive), recordSize).state == Journal::Whole;
}

bool ArchiveFile::fail(const char *what) {
    m_error = SysIo::describe(what, errno);
    return false;
}

bool ArchiveFile::createMissing() {
    // Exclusive, so an archive that appeared meanwhile is never emptied.
    m_fd = SysIo::open(m_path, O_RDWR | O_CREAT | O_EXCL, 0666);
    if (m_fd < 0)
        return false;
    m_writable = true;
    // Without this a power cut could take the new archive's name away again.
    if (!SysIo::flushFolder(folderOf(m_path))) {
        const int error = errno;
        close();
        errno = error;
        return false;
    }
    return true;
}

bool ArchiveFile::open(Access access) {
    close();
    m_index = 0;
    m_error.clear();
    m_pendingIndex = -1;
    m_pending.clear();
    // Read access never asks for write rights; write access never truncates.
    for (int attempt = 0; attempt < 3 && m_fd < 0; ++attempt) {
        m_fd = SysIo::open(m_path, access == Access::Write ? O_RDWR : O_RDONLY);
        m_writable = access == Access::Write;
        if (m_fd >= 0 || errno != ENOENT)
            break;
        if (!createMissing() && errno != EEXIST) // EEXIST: it appeared meanwhile, open it
            return fail("open");
    }
    if (m_fd < 0)
        return fail("open");
    if (!isRegularFile(m_fd)) {
        const int error = errno;
        close();
        errno = error;
        return fail("open");
    }
    if (!recover()) {
        const int error = errno;
        close();
        errno = error;
        return fail("journal");
    }
    return true;
}

bool ArchiveFile::recover() {
    const QString journal = journalPath(m_path);
    const Journal j = readJournal(journal, m_recordSize);
    switch (j.state) {
    case Journal::Missing:
    case Journal::Foreign:
        return true;
    case Journal::Unreadable:
        return false;
    case Journal::Spent:
        // Spent, or cut short by a crash before the archive was touched: the old record stands.
        return true;
    case Journal::Whole:
        break;
    }
    const qint64 count = recordCount();
    if (count < 0)
        return false;
    bool ours = j.index < count;
    if (ours && !j.old.isEmpty()) {
        QByteArray onDisk(m_recordSize, '\0');
        if (SysIo::readAt(m_fd, onDisk.data(), m_recordSize, j.index * m_recordSize, m_path) != m_recordSize)
            return false;
        ours = writtenOver(onDisk, j.old, j.record);
    }
    if (!ours) {
        // Written for another copy of this archive (one put back from a backup, say), or
        // for records it no longer has: replaying it would overwrite a record it never saw.
        // The archive is left as it is and the journal set aside. Where it cannot be moved
        // (read-only media) the archive is read as it is and the journal judged again at
        // the next open; writing would overwrite the journal, so that open fails.
        if (setAside(journal))
            return true;
        return !m_writable && (errno == EACCES || errno == EROFS || errno == EPERM);
    }
    int fd = m_fd;
    if (!m_writable) {
        fd = SysIo::open(m_path, O_RDWR);
        if (fd < 0) {
            if (errno != EACCES && errno != EROFS && errno != EPERM)
                return false;
            // Read-only media: show the record as the crashed update left it.
            m_pendingIndex = j.index;
            m_pending = j.record;
            return true;
        }
    }
    const bool ok = SysIo::writeAll(fd, j.record, j.index * m_recordSize, m_path) && SysIo::flush(fd, m_path);
    const int error = errno;
    if (fd != m_fd)
        SysIo::close(fd, m_path);
    if (!ok) {
        errno = error;
        return false; // the journal stays for the next attempt
    }
    // Should the mark be lost, the journal only repeats what is now on the disk.
    spend(journal);
    return true;
}

qint64 ArchiveFile::recordCount() const {
    if (m_fd < 0)
        return -1;
    const qint64 size = SysIo::size(m_fd);
    return size < 0 ? -1 : size / m_recordSize;
}

bool ArchiveFile::seek(qint64 index) {
    if (index < 0 || m_fd < 0) {
        m_error = QStringLiteral("seek: invalid record index");
        return false;
    }
    m_index = index;
    return true;
}

bool ArchiveFile::readNext(QByteArray &buffer) {
    if (m_fd < 0) {
        m_error = QStringLiteral("read: not open");
        return false;
    }
    if (m_index == m_pendingIndex) {
        buffer = m_pending;
        ++m_index;
        return true;
    }
    buffer.resize(m_recordSize);
    const qint64 n = SysIo::readAt(m_fd, buffer.data(), m_recordSize, m_index * m_recordSize, m_path);
    if (n < 0)
        return fail("read");
    if (n != m_recordSize) {
        m_error = QStringLiteral("read: incomplete record");
        return false;
    }
    ++m_index;
    return true;
}

qint64 ArchiveFile::readBlock(qint64 index, qint64 count, QByteArray &buffer) {
    if (m_fd < 0 || index < 0 || count < 1) {
        m_error = QStringLiteral("read: not open or nothing to read");
        return -1;
    }
    const qint64 size = count * m_recordSize;
    if (buffer.size() != size)
        buffer.resize(size);
    const qint64 n = SysIo::readAt(m_fd, buffer.data(), size, index * m_recordSize, m_path);
    if (n < 0) {
        fail("read");
        return -1;
    }
    const qint64 whole = n / m_recordSize;
    if (m_pendingIndex >= index && m_pendingIndex < index + whole)
        std::memcpy(buffer.data() + (m_pendingIndex - index) * m_recordSize, m_pending.constData(),
                    size_t(m_recordSize));
    m_index = index + whole;
    return whole;
}

bool ArchiveFile::writeNext(const QByteArray &buffer) {
    if (m_fd < 0 || !m_writable || buffer.size() != m_recordSize) {
        m_error = QStringLiteral("write: wrong record size or not open for writing");
        return false;
    }
    const qint64 count = recordCount();
    if (count < 0)
        return fail("write");
    if (m_index > count) {
        m_error = QStringLiteral("write: past the end");
        return false;
    }
    if (!(m_index < count ? update(buffer) : append(buffer)))
        return false;
    ++m_index;
    return true;
}

bool ArchiveFile::append(const QByteArray &buffer) {
    const qint64 offset = m_index * m_recordSize;
    const qint64 size = SysIo::size(m_fd);
    if (size < 0)
        return fail("write");
    // A partial tail is not a record, but a failed store still gives it back as it was.
    QByteArray tail(size - offset, '\0');
    if (!tail.isEmpty() && SysIo::readAt(m_fd, tail.data(), tail.size(), offset, m_path) != tail.size())
        return fail("read");
    if (SysIo::writeAll(m_fd, buffer, offset, m_path) && SysIo::flush(m_fd, m_path))
        return true;
    const int error = errno;
    if (SysIo::truncate(m_fd, size, m_path) &&
        (tail.isEmpty() || SysIo::writeAll(m_fd, tail, offset, m_path)))
        SysIo::flush(m_fd, m_path);
    errno = error;
    return fail("write");
}

bool ArchiveFile::update(const QByteArray &buffer) {
    const qint64 offset = m_index * m_recordSize;
    QByteArray old(m_recordSize, '\0');
    if (SysIo::readAt(m_fd, old.data(), m_recordSize, offset, m_path) != m_recordSize)
        return fail("read");

    // 1. The journal, whole and on the disk, before the archive is touched. It is created
    // once (its name made durable then) and overwritten in place by every later update, so
    // an update costs no change of the folder.
    const QString journal = journalPath(m_path);
    bool created = false;
    int jfd = SysIo::open(journal, O_RDWR);
    if (jfd < 0 && errno == ENOENT) {
        jfd = SysIo::open(journal, O_RDWR | O_CREAT, 0666);
        created = jfd >= 0;
    }
    if (jfd < 0)
        return fail("journal");
    // Numbered one more than whatever the journal's number bytes hold now.
    const qint64 size = SysIo::size(jfd);
    char previous[kNumber] = {};
    const bool numbered = size >= 0 && (size < kHeader + kNumber ||
                                        SysIo::readAt(jfd, previous, kNumber, kHeader, journal) == kNumber);
    const QByteArray bytes = journalBytes(getLe(previous, kNumber) + 1, m_index, old, buffer);
    // A longer file (a journal of longer records) would never read as whole.
    bool ok = numbered && (size <= bytes.size() || SysIo::truncate(jfd, bytes.size(), journal)) &&
              SysIo::writeAll(jfd, bytes, 0, journal) && SysIo::flush(jfd, journal) &&
              (!created || SysIo::flushFolder(folderOf(journal)));
    int error = errno;
    if (!ok) {
        // Whatever of it landed must never be replayed: this store failed.
        spend(jfd, journal, true);
        SysIo::close(jfd, journal);
        if (created)
            SysIo::remove(journal);
        errno = error;
        return fail("journal");
    }

    // 2. The record in place. A crash from here on is mended from the journal.
    if (!SysIo::writeAll(m_fd, buffer, offset, m_path) || !SysIo::flush(m_fd, m_path)) {
        error = errno;
        // The store failed, so the old record goes back. Should that fail too, the
        // journal stays live and the next open makes the record whole (new) again.
        if (SysIo::writeAll(m_fd, old, offset, m_path) && SysIo::flush(m_fd, m_path))
            spend(jfd, journal, true);
        SysIo::close(jfd, journal);
        errno = error;
        return fail("write");
    }

    // 3. Done: the journal is spent. The mark needs no flush of its own: were it lost to a
    // power cut, the journal would only repeat the record now on the disk, and the next
    // update overwrites (and flushes) the journal before it touches the archive.
    spend(jfd, journal, false);
    SysIo::close(jfd, journal);
    return true;
}

bool ArchiveFile::atEnd() const {
    return m_index >= recordCount();
}

bool ArchiveFile::close() {
    if (m_fd < 0)
        return true;
    const int fd = m_fd;
    m_fd = -1;
    if (SysIo::close(fd, m_path) != 0)
        return fail("close");
    return true;
}

namespace Archive {

std::optional<qint64> count(const QString &path, int recordSize) {
    ArchiveFile file(path, recordSize);
    if (!file.open(ArchiveFile::Access::Read))
        return std::nullopt;
    const qint64 n = file.recordCount();
    if (!file.close() || n < 0)
        return std::nullopt;
    return n;
}

bool read(const QString &path, int recordSize, qint64 position, QByteArray &buffer) {
    ArchiveFile file(path, recordSize);
    if (!file.open(ArchiveFile::Access::Read))
        return false;
    QByteArray bytes;
    if (position < 1 || position > file.recordCount() || !file.seek(position - 1) || !file.readNext(bytes)) {
        file.close();
        return false;
    }
    if (!file.close())
        return false;
    buffer = bytes;
    return true;
}

std::optional<qint64> store(const QString &path, const QByteArray &buffer, qint64 position) {
    if (buffer.isEmpty())
        return std::nullopt;
    ArchiveFile file(path, int(buffer.size()));
    if (!file.open(ArchiveFile::Access::Write))
        return std::nullopt;
    const qint64 n = file.recordCount();
    const qint64 target = position == 0 ? n + 1 : position;
    if (n < 0 || target < 1 || target > n + 1 || !file.seek(target - 1) || !file.writeNext(buffer)) {
        file.close();
        return std::nullopt;
    }
    // The record is on the disk: closing can no longer lose it, so it cannot fail the store.
    file.close();
    return target;
}

ScanResult scan(const QString &path, int recordSize, const Visit &visit) {
    // Large enough that the calls cost nothing beside the copying, small enough that a
    // block is still in the cache when its records are looked at.
    constexpr qint64 kBlockBytes = 256 * 1024;
    ScanResult result;
    ArchiveFile file(path, recordSize);
    if (!file.open(ArchiveFile::Access::Read))
        return result;
    const qint64 n = file.recordCount();
    const qint64 perBlock = qMax<qint64>(1, kBlockBytes / recordSize);
    QByteArray block;
    QByteArray single;
    for (qint64 first = 0; first < n; first += perBlock) {
        const qint64 wanted = qMin(perBlock, n - first);
        const qint64 got = file.readBlock(first, wanted, block);
        if (got < 0) {
            for (qint64 i = first; i < first + wanted; ++i) {
                if (!file.seek(i) || !file.readNext(single)) {
                    ++result.unreadable;
                    continue;
                }
                visit(i + 1, single);
            }
            continue;
        }
        const char *at = block.constData();
        for (qint64 k = 0; k < got; ++k, at += recordSize)
            visit(first + k + 1, QByteArrayView(at, recordSize));
        result.unreadable += int(wanted - got); // the file grew shorter meanwhile
    }
    result.ok = file.close() && n >= 0;
    return result;
}

} // namespace Archive

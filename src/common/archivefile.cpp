#include "archivefile.h"

#include <QFileInfo>

#include <unistd.h>

ArchiveFile::ArchiveFile(const QString &path, int recordSize) : m_file(path), m_recordSize(recordSize) {
    Q_ASSERT(recordSize > 0);
}

ArchiveFile::~ArchiveFile() {
    if (m_file.isOpen())
        m_file.close();
}

bool ArchiveFile::fail(const QString &what) {
    m_error = what + QStringLiteral(": ") + m_file.errorString();
    return false;
}

bool ArchiveFile::openOrCreate() {
    m_index = 0;
    m_error.clear();
    // ReadWrite without Truncate creates a missing file and leaves an existing one whole.
    // An existing file we may not write is a failure, never a reason to recreate it.
    if (!m_file.open(QIODevice::ReadWrite))
        return fail(QStringLiteral("open"));
    return true;
}

qint64 ArchiveFile::recordCount() const {
    if (!m_file.isOpen())
        return -1;
    return m_file.size() / m_recordSize;
}

bool ArchiveFile::seek(qint64 index) {
    if (index < 0 || !m_file.isOpen()) {
        m_error = QStringLiteral("seek: invalid record index");
        return false;
    }
    m_index = index;
    return true;
}

bool ArchiveFile::readNext(QByteArray &buffer) {
    if (!m_file.isOpen())
        return fail(QStringLiteral("read"));
    buffer.resize(m_recordSize);
    if (!m_file.seek(m_index * m_recordSize))
        return fail(QStringLiteral("read"));
    qint64 done = 0;
    while (done < m_recordSize) {
        const qint64 n = m_file.read(buffer.data() + done, m_recordSize - done);
        if (n <= 0) {
            m_error = QStringLiteral("read: incomplete record");
            return false;
        }
        done += n;
    }
    ++m_index;
    return true;
}

bool ArchiveFile::writeNext(const QByteArray &buffer) {
    if (!m_file.isOpen() || buffer.size() != m_recordSize) {
        m_error = QStringLiteral("write: wrong record size");
        return false;
    }
    if (!m_file.seek(m_index * m_recordSize))
        return fail(QStringLiteral("write"));
    if (m_file.write(buffer) != m_recordSize)
        return fail(QStringLiteral("write"));
    if (!m_file.flush())
        return fail(QStringLiteral("flush"));
    if (::fsync(m_file.handle()) != 0)
        return fail(QStringLiteral("sync"));
    ++m_index;
    return true;
}

bool ArchiveFile::atEnd() const {
    return m_index >= recordCount();
}

bool ArchiveFile::close() {
    if (!m_file.isOpen())
        return true;
    const bool ok = m_file.error() == QFileDevice::NoError || m_file.error() == QFileDevice::OpenError;
    m_file.close();
    return ok;
}

namespace Archive {

std::optional<qint64> count(const QString &path, int recordSize) {
    ArchiveFile file(path, recordSize);
    if (!file.openOrCreate())
        return std::nullopt;
    const qint64 n = file.recordCount();
    if (!file.close() || n < 0)
        return std::nullopt;
    return n;
}

bool read(const QString &path, int recordSize, qint64 position, QByteArray &buffer) {
    ArchiveFile file(path, recordSize);
    if (!file.openOrCreate())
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
    ArchiveFile file(path, int(buffer.size()));
    if (!file.openOrCreate())
        return std::nullopt;
    const qint64 n = file.recordCount();
    const qint64 target = position == 0 ? n + 1 : position;
    if (n < 0 || target < 1 || target > n + 1 || !file.seek(target - 1) || !file.writeNext(buffer)) {
        file.close();
        return std::nullopt;
    }
    if (!file.close())
        return std::nullopt;
    return target;
}

ScanResult scan(const QString &path, int recordSize,
                const std::function<void(qint64, const QByteArray &)> &visit) {
    ScanResult result;
    ArchiveFile file(path, recordSize);
    if (!file.openOrCreate())
        return result;
    const qint64 n = file.recordCount();
    QByteArray bytes;
    for (qint64 i = 0; i < n; ++i) {
        if (!file.seek(i) || !file.readNext(bytes)) {
            ++result.unreadable;
            continue;
        }
        visit(i + 1, bytes);
    }
    result.ok = file.close() && n >= 0;
    return result;
}

} // namespace Archive

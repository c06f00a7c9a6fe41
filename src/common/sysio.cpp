#include "common/sysio.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SysIo {

namespace {
std::atomic<Faults *> g_faults{nullptr};

// True when the call must fail; errno is then set.
bool injected(Call call, const QString &path) {
    Faults *f = g_faults.load(std::memory_order_relaxed);
    if (!f)
        return false;
    const int error = f->before(call, path);
    if (error == 0)
        return false;
    errno = error;
    return true;
}

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}
} // namespace

void setFaults(Faults *faults) {
    g_faults.store(faults, std::memory_order_relaxed);
}

int open(const QString &path, int flags, mode_t mode) {
    if (injected((flags & (O_WRONLY | O_RDWR | O_CREAT)) ? Call::OpenWrite : Call::Open, path))
        return -1;
    int fd;
    do {
        fd = ::open(native(path).constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int close(int fd, const QString &path) {
    if (injected(Call::Close, path)) {
        const int error = errno;
        ::close(fd); // the descriptor is gone either way, as with a real failure
        errno = error;
        return -1;
    }
    return ::close(fd);
}

qint64 readAt(int fd, char *data, qint64 size, qint64 offset, const QString &path) {
    if (injected(Call::Read, path))
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

namespace {
bool rawWrite(int fd, const char *data, qint64 total, qint64 offset) {
    qint64 done = 0;
    while (done < total) {
        const ssize_t n = offset < 0 ? ::write(fd, data + done, size_t(total - done))
                                     : ::pwrite(fd, data + done, size_t(total - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}
} // namespace

bool writeAll(int fd, QByteArrayView bytes, qint64 offset, const QString &path) {
    if (injected(Call::Write, path)) {
        // Half of it lands, then the device gives up.
        const int error = errno;
        rawWrite(fd, bytes.data(), bytes.size() / 2, offset);
        errno = error;
        return false;
    }
    return rawWrite(fd, bytes.data(), bytes.size(), offset);
}

bool flush(int fd, const QString &path) {
    if (injected(Call::Flush, path))
        return false;
    return ::fdatasync(fd) == 0;
}

bool flushFolder(const QString &folder) {
    if (injected(Call::FlushFolder, folder))
        return false;
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

bool rename(const QString &from, const QString &to) {
    if (injected(Call::Rename, to))
        return false;
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

bool remove(const QString &path) {
    if (injected(Call::Remove, path))
        return false;
    return ::unlink(native(path).constData()) == 0;
}

bool truncate(int fd, qint64 size, const QString &path) {
    if (injected(Call::Truncate, path))
        return false;
    int r;
    do {
        r = ::ftruncate(fd, off_t(size));
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

qint64 size(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return -1;
    return qint64(st.st_size);
}

void keepRunningPastFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

QString describe(const char *what, int error) {
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace SysIo

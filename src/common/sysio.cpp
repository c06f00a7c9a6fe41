/*
 * Wraps the POSIX file calls so that a Faults object can fail them beforehand and observe them
 * afterwards. The usual path is injected(), then the real call unless a failure was ordered, then
 * tell() with the outcome. Reads are asked about but not told, and size() does neither. The shared
 * state is the g_faults pointer, which this code never deletes, so the object must outlive its use
 * here. Failures travel through errno, which is why it is saved around calls that could overwrite
 * it.
 */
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
    // Relaxed order makes only the pointer itself atomic; it does not publish what the installing
    // thread wrote into the object.
    Faults *f = g_faults.load(std::memory_order_relaxed);
    if (!f)
        return false;
    const int error = f->before(call, path);
    if (error == 0)
        return false;
    errno = error;
    return true;
}

// Tells a test what a call did, keeping errno for the caller; `more` adds what is
// particular to the call.
template <typename More> void tell(Call call, const QString &path, int fd, bool ok, More more) {
    Faults *f = g_faults.load(std::memory_order_relaxed);
    if (!f)
        return;
    Effect effect;
    effect.call = call;
    effect.path = path;
    effect.fd = fd;
    effect.ok = ok;
    // This runs before errno is saved, so `more` must do nothing that changes errno.
    more(effect);
    const int error = errno;
    f->after(effect);
    errno = error;
}

void tell(Call call, const QString &path, int fd, bool ok) {
    tell(call, path, fd, ok, [](Effect &) {});
}

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}
} // namespace

void setFaults(Faults *faults) {
    g_faults.store(faults, std::memory_order_relaxed);
}

int open(const QString &path, int flags, mode_t mode) {
    // O_RDONLY has no bit to test, so a call counts as Open when none of the writing or creating
    // flags is set.
    const Call call = (flags & (O_WRONLY | O_RDWR | O_CREAT)) ? Call::OpenWrite : Call::Open;
    int fd = -1;
    if (!injected(call, path)) {
        do {
            // O_CLOEXEC keeps the descriptor from leaking into programs this process starts.
            fd = ::open(native(path).constData(), flags | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
    }
    tell(call, path, fd, fd >= 0, [flags](Effect &e) { e.flags = flags; });
    return fd;
}

int close(int fd, const QString &path) {
    int r;
    if (injected(Call::Close, path)) {
        const int error = errno;
        ::close(fd); // the descriptor is gone either way, as with a real failure
        errno = error;
        r = -1;
    } else {
        // Not repeated on EINTR: Linux has released the descriptor by then, and a second close
        // could hit a file another thread has just opened.
        r = ::close(fd);
    }
    tell(Call::Close, path, fd, r == 0);
    return r;
}

qint64 readAt(int fd, char *data, qint64 size, qint64 offset, const QString &path) {
    if (injected(Call::Read, path))
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // An error after some bytes have arrived still gives -1, and the partial count is lost.
        if (n < 0)
            return -1;
        // End of file: asking for 8 bytes at offset 6 of a 10-byte file returns 4.
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

namespace {
// Returns how many bytes went out: all of them, or fewer with errno set.
qint64 rawWrite(int fd, const char *data, qint64 total, qint64 offset) {
    qint64 done = 0;
    while (done < total) {
        // A negative offset selects write(), which advances the file position; pwrite() leaves it
        // alone. Both resume at `done` after a short write.
        const ssize_t n = offset < 0 ? ::write(fd, data + done, size_t(total - done))
                                     : ::pwrite(fd, data + done, size_t(total - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A zero return sets no errno, so EIO is supplied to give the caller a reason and to
            // keep the loop from spinning.
            if (n == 0)
                errno = EIO;
            break;
        }
        done += n;
    }
    return done;
}

bool flushFolderNow(const QString &folder) {
    // A folder has to be opened to be fsynced; O_DIRECTORY makes the open fail on anything else.
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}
} // namespace

bool writeAll(int fd, QByteArrayView bytes, qint64 offset, const QString &path) {
    qint64 landed;
    bool ok;
    if (injected(Call::Write, path)) {
        // Half of it lands, then the device gives up.
        const int error = errno;
        // Integer division: of 7 bytes 3 land, and of a single byte none.
        landed = rawWrite(fd, bytes.data(), bytes.size() / 2, offset);
        errno = error;
        ok = false;
    } else {
        landed = rawWrite(fd, bytes.data(), bytes.size(), offset);
        ok = landed == bytes.size();
    }
    tell(Call::Write, path, fd, ok, [&](Effect &e) {
        e.offset = offset;
        // A view into the caller's buffer cut to what landed, not a copy.
        e.bytes = bytes.first(landed);
    });
    return ok;
}

bool flush(int fd, const QString &path) {
    // An injected failure short-circuits the real flush, leaving errno as injected() set it.
    const bool ok = !injected(Call::Flush, path) && ::fdatasync(fd) == 0;
    tell(Call::Flush, path, fd, ok);
    return ok;
}

bool flushFolder(const QString &folder) {
    const bool ok = !injected(Call::FlushFolder, folder) && flushFolderNow(folder);
    tell(Call::FlushFolder, folder, -1, ok);
    return ok;
}

bool rename(const QString &from, const QString &to) {
    // The fault is asked about the new name, not the temporary one. rename() replaces an existing
    // target in one step, provided both names are on the same file system.
    const bool ok =
        !injected(Call::Rename, to) && ::rename(native(from).constData(), native(to).constData()) == 0;
    tell(Call::Rename, to, -1, ok, [&from](Effect &e) { e.from = from; });
    return ok;
}

bool remove(const QString &path) {
    const bool ok = !injected(Call::Remove, path) && ::unlink(native(path).constData()) == 0;
    tell(Call::Remove, path, -1, ok);
    return ok;
}

bool truncate(int fd, qint64 size, const QString &path) {
    bool ok = false;
    if (!injected(Call::Truncate, path)) {
        int r;
        do {
            r = ::ftruncate(fd, off_t(size));
        } while (r != 0 && errno == EINTR);
        ok = r == 0;
    }
    tell(Call::Truncate, path, fd, ok, [size](Effect &e) { e.offset = size; });
    return ok;
}

qint64 size(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return -1;
    return qint64(st.st_size);
}

void keepRunningPastFileSizeLimit() {
    // An ignored signal stays ignored across exec, so programs started from here inherit this.
    std::signal(SIGXFSZ, SIG_IGN);
}

QString describe(const char *what, int error) {
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace SysIo

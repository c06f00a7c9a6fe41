#include "common/safefile.h"

#include "common/sysio.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

QString temporaryName(const QString &target) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
    return target + QLatin1String(kTempMarker) + QString::number(::getpid()) + u'-' + suffix;
}

namespace {

// The executable a process runs, as the system names it ("" when it cannot be told). A
// file replaced since the process started is still the same program.
QByteArray executableOf(const QByteArray &process) {
    char target[4096];
    const ssize_t n = ::readlink(("/proc/" + process + "/exe").constData(), target, sizeof target);
    if (n <= 0 || size_t(n) == sizeof target)
        return {};
    QByteArray exe(target, n);
    if (exe.endsWith(" (deleted)"))
        exe.chop(10);
    return exe;
}

// The name the system gives a process (its executable's, cut to 15 bytes).
QByteArray nameOf(const QByteArray &process) {
    QFile comm(QString::fromLatin1("/proc/" + process + "/comm"));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// True when `pid` may be a Casalvo of this program folder saving now: it runs our own
// executable. A pid of any other program (pids are reused after a restart) or of a process
// that has ended leaves the file stale. When the system hides a process's executable (it
// may for another user's, or for root's own daemons), its name tells instead.
bool saveMayRun(qint64 pid) {
    if (pid == ::getpid())
        return false; // this program has not begun saving yet
    const QByteArray process = QByteArray::number(pid);
    errno = 0;
    const QByteArray exe = executableOf(process);
    if (!exe.isEmpty())
        return exe == executableOf("self");
    if (errno != EACCES && errno != EPERM)
        return false; // ended, or a zombie
    const QByteArray name = nameOf(process);
    return !name.isEmpty() && name == nameOf("self");
}

} // namespace

int removeStaleTemporaries(const QString &folder) {
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*") + QLatin1String(kTempMarker) + QStringLiteral("*")},
                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const qsizetype at = name.lastIndexOf(QLatin1String(kTempMarker));
        const QStringView rest = QStringView(name).mid(at + qsizetype(sizeof(kTempMarker) - 1));
        const qsizetype dash = rest.indexOf(u'-');
        bool ok = false;
        const qint64 pid = dash > 0 ? rest.left(dash).toLongLong(&ok) : 0;
        if (!ok || pid <= 0 || rest.size() - dash - 1 != 6)
            continue;
        // A save of a Casalvo still running is not ours to remove.
        if (!saveMayRun(pid) && SysIo::remove(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace SafeFile

SafeFileWriter::SafeFileWriter(const QString &path) : m_path(path) {}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

bool SafeFileWriter::fail(const char *what) {
    if (!m_failed) {
        m_failed = true;
        m_error = SysIo::describe(what, errno);
    }
    discard();
    return false;
}

void SafeFileWriter::discard() {
    if (m_fd >= 0) {
        SysIo::close(m_fd, m_temp);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        SysIo::remove(m_temp);
        m_temp.clear();
    }
}

bool SafeFileWriter::open() {
    if (m_fd >= 0 || m_failed)
        return false;
    // A link is followed, so the file it points to is the one replaced.
    QFileInfo target(m_path);
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    m_path = target.absoluteFilePath();
    struct stat st;
    const bool exists = ::stat(QFile::encodeName(m_path).constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR; // a folder in the file's place is never replaced
        return fail("open");
    }
    if (exists && ::access(QFile::encodeName(m_path).constData(), W_OK) != 0)
        return fail("open");
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temp = SafeFile::temporaryName(m_path);
        m_fd = SysIo::open(m_temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (m_fd < 0 && errno != EEXIST) {
            m_temp.clear();
            return fail("open");
        }
    }
    if (m_fd < 0) {
        m_temp.clear();
        return fail("open");
    }
    if (exists)
        ::fchmod(m_fd, st.st_mode & 07777); // the new file keeps the old one's rights
    return true;
}

bool SafeFileWriter::write(QByteArrayView bytes) {
    if (m_failed || m_fd < 0)
        return false;
    if (!SysIo::writeAll(m_fd, bytes, -1, m_temp))
        return fail("write");
    return true;
}

bool SafeFileWriter::commit() {
    if (m_failed || m_fd < 0) {
        discard();
        return false;
    }
    if (!SysIo::flush(m_fd, m_temp))
        return fail("flush");
    const int fd = m_fd;
    m_fd = -1;
    if (SysIo::close(fd, m_temp) != 0)
        return fail("close");
    if (!SysIo::rename(m_temp, m_path))
        return fail("rename");
    m_temp.clear();
    // The new file is in place; without this its name could still be lost to a power cut.
    if (!SysIo::flushFolder(QFileInfo(m_path).absolutePath()))
        return fail("flush folder");
    return true;
}

void SafeFileWriter::cancel() {
    discard();
    m_failed = true;
}

bool saveFile(const QString &path, QByteArrayView bytes, QString *error) {
    SafeFileWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

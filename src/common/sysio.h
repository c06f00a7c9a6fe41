#pragma once

#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

// The few system calls that put our files on the disk, in one place, so that a test can
// make any one of them fail and prove that the failure reaches the user and that the
// previous file survives. In the program no call is ever made to fail.
namespace SysIo {

enum class Call {
    Open,      // of a file, for reading only
    OpenWrite, // of a file, for writing or creating it
    Read,
    Write, // a failing write lands half its bytes first: the worst case
    Flush, // fdatasync of a file
    FlushFolder,
    Rename,
    Remove,
    Truncate,
    Close,
};

// What a call other than a read did to the files, told to a test that rebuilds from it the
// disks a power cut could leave. Valid only while it is being told.
struct Effect {
    Call call = Call::Open;
    QString path;         // the file; the folder of a folder flush; a rename's new name
    QString from;         // a rename's old name
    int fd = -1;          // the descriptor an open gave, or the one the call was made on
    int flags = 0;        // of an open
    qint64 offset = -1;   // of a write (-1: at the file position); the size a truncate sets
    QByteArrayView bytes; // what a write put in the file; for a failed one, what landed
    bool ok = false;
};

// Asked before every call; returns the errno to fail it with, or 0 to let it happen.
class Faults {
public:
    virtual ~Faults() = default;
    virtual int before(Call call, const QString &path) = 0;
    // Told after every call but a read, whether it failed or not.
    virtual void after(const Effect &) {}
};

// For tests only. Not thread-safe: set it while no file is being written.
void setFaults(Faults *faults);

// Each returns -1 (or false) with errno set on failure, as the system call does.
int open(const QString &path, int flags, mode_t mode = 0666);
int close(int fd, const QString &path);
// Reads up to `size` bytes at `offset`, going on after short reads; fewer only at the end.
qint64 readAt(int fd, char *data, qint64 size, qint64 offset, const QString &path);
// Writes every byte at `offset` (or, when `offset` is -1, at the file position).
bool writeAll(int fd, QByteArrayView bytes, qint64 offset, const QString &path);
bool flush(int fd, const QString &path);
// Makes the names in `folder` durable (a new file, a rename, a removal).
bool flushFolder(const QString &folder);
bool rename(const QString &from, const QString &to);
bool remove(const QString &path);
bool truncate(int fd, qint64 size, const QString &path);
// Size of an open file; -1 on failure.
qint64 size(int fd);

// A write past the process's file-size limit (ulimit -f) raises SIGXFSZ, whose default
// ends the program. Called once at start: the signal is ignored, so such a write fails with
// EFBIG and is reported like any other failed write.
void keepRunningPastFileSizeLimit();

// "open: No space left on device": a failure as the user's file messages show it.
QString describe(const char *what, int error);

} // namespace SysIo

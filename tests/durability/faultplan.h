#pragma once

#include "common/sysio.h"

#include <QList>
#include <QString>

#include <cerrno>

// Records every system call a save makes and fails the one at `failAt` (0-based) with
// `error`. A first run with no failure gives the list of calls to fail in turn. With
// `fromThenOn`, every later call fails too: the program as good as died there (a write
// still lands half its bytes), which leaves on the disk what a crash would.
class FaultPlan : public SysIo::Faults {
public:
    struct Event {
        SysIo::Call call;
        QString path;
    };

    explicit FaultPlan(int failAt = -1, int error = EIO, bool fromThenOn = false)
        : m_failAt(failAt), m_error(error), m_fromThenOn(fromThenOn) {}

    int before(SysIo::Call call, const QString &path) override {
        events.append({call, path});
        const int at = int(events.size()) - 1;
        return (at == m_failAt || (m_fromThenOn && m_failAt >= 0 && at > m_failAt)) ? m_error : 0;
    }

    QList<Event> events;

private:
    int m_failAt;
    int m_error;
    bool m_fromThenOn;
};

// The program dies as it begins to write the record of an update in place: every call
// from then on fails, and the first one lands half its bytes. What it leaves on the disk is
// a live journal and a record half old, half new.
class DieAtRecordWrite : public SysIo::Faults {
public:
    explicit DieAtRecordWrite(const QString &archive) : m_archive(archive) {}
    int before(SysIo::Call call, const QString &path) override {
        m_dead = m_dead || (call == SysIo::Call::Write && path == m_archive);
        return m_dead ? EIO : 0;
    }

private:
    QString m_archive;
    bool m_dead = false;
};

// Installs a plan for the life of the scope.
class FaultScope {
public:
    explicit FaultScope(SysIo::Faults *faults) { SysIo::setFaults(faults); }
    ~FaultScope() { SysIo::setFaults(nullptr); }
    FaultScope(const FaultScope &) = delete;
    FaultScope &operator=(const FaultScope &) = delete;
};

inline const char *callName(SysIo::Call call) {
    switch (call) {
    case SysIo::Call::Open:
        return "open";
    case SysIo::Call::OpenWrite:
        return "open for writing";
    case SysIo::Call::Read:
        return "read";
    case SysIo::Call::Write:
        return "write";
    case SysIo::Call::Flush:
        return "flush";
    case SysIo::Call::FlushFolder:
        return "flush folder";
    case SysIo::Call::Rename:
        return "rename";
    case SysIo::Call::Remove:
        return "remove";
    case SysIo::Call::Truncate:
        return "truncate";
    case SysIo::Call::Close:
        return "close";
    }
    return "?";
}

// Power cuts at every call of the store. A sequence of stores runs on real files with every
// call that changes them recorded through the SysIo seam, bytes and all. Then, for every
// point a cut could fall on, the disks it could leave are rebuilt: each file as it stood at
// its last flush, the folder's names as they stood at the folder's last flush (and each
// later change of them in turn), and over that none, all, each one and all but each one of
// the writes since, and each write of several sectors torn at 512-byte boundaries (a write
// past the end only ever grows the file from its start). Each disk is opened as the
// program opens it, its journal replayed or set aside, and then:
//  - every store that reported success reads back exactly, and no other record changed;
//  - the store under way reads wholly old or wholly new, and so does an update that a cut
//    interrupted before the sequence began;
//  - a store that failed reads old;
//  - no live journal and no other file is left, and a second open changes nothing.
// Every disk is checked once however many cut points leave it. Besides the fixed sequences,
// random ones (five stores over two archives, some made to fail) run: 20 by default,
// CASALVO_POWERCUT_RANDOM of them when set, from the seed CASALVO_POWERCUT_SEED when set
// (each row names the seed it came from).
#include "faultplan.h"
#include "journals.h"
#include "layouts.h"
#include "scratch.h"

#include "common/archivefile.h"
#include "common/sysio.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <fcntl.h>

namespace {

constexpr qint64 kSector = 512;

using Files = QMap<QString, QByteArray>; // name in the folder -> bytes

// A call that changed the files, as the seam told it.
struct Event {
    SysIo::Call call;
    QString name; // in the folder; empty for a folder flush
    QString from; // a rename's old name
    int fd;
    int flags;
    qint64 offset;
    QByteArray bytes;
    bool ok;
};

QString describe(const Event &e) {
    QString text = QString::fromLatin1(callName(e.call)) + u' ' +
                   (e.name.isEmpty() ? QStringLiteral("the folder") : e.name);
    if (e.call == SysIo::Call::Write)
        text += QStringLiteral(" (%1 bytes at %2)").arg(e.bytes.size()).arg(e.offset);
    return e.ok ? text : text + QStringLiteral(", failed");
}

// Which call of a store fails: the `occurrence`-th `call` on the file `file`, or with
// `index` set, the call at that 0-based place of the store whatever it is.
struct Fault {
    SysIo::Call call = SysIo::Call::Write;
    QString file;
    int occurrence = 0;
    int index = -1;
    bool any() const { return occurrence > 0 || index >= 0; }
};

class Recorder : public SysIo::Faults {
public:
    Recorder(const QString &folder, const Fault &fault) : m_folder(folder), m_fault(fault) {}

    int before(SysIo::Call call, const QString &path) override {
        const int at = m_calls++;
        if (m_fault.index >= 0)
            return at == m_fault.index ? EIO : 0;
        const bool match = m_fault.occurrence > 0 && call == m_fault.call &&
                           QFileInfo(path).fileName() == m_fault.file && ++m_seen == m_fault.occurrence;
        return match ? EIO : 0;
    }

    void after(const SysIo::Effect &e) override {
        const bool folder = e.call == SysIo::Call::FlushFolder;
        if ((folder ? e.path : QFileInfo(e.path).absolutePath()) != m_folder)
            strays << e.path;
        events.append({e.call, folder ? QString() : QFileInfo(e.path).fileName(),
                       QFileInfo(e.from).fileName(), e.fd, e.flags, e.offset, e.bytes.toByteArray(), e.ok});
    }

    QList<Event> events;
    QStringList strays; // calls outside the folder: the model would miss them

private:
    QString m_folder;
    Fault m_fault;
    int m_calls = 0;
    int m_seen = 0;
};

// A disk state a cut may leave, and how it came about.
struct Cut {
    Files files;
    QString how;
};

// The files of the folder as the disk holds them: what is flushed, and what is still pending.
class Disk {
public:
    explicit Disk(const Files &files) {
        for (auto it = files.begin(); it != files.end(); ++it) {
            m_names.insert(it.key(), int(m_current.size()));
            m_current << it.value();
        }
        m_durable = m_current;
        m_durableNames = m_names;
    }

    void apply(const Event &e) {
        switch (e.call) {
        case SysIo::Call::Open:
        case SysIo::Call::OpenWrite:
            if (e.ok)
                open(e);
            break;
        case SysIo::Call::Close:
            m_open.remove(e.fd);
            break;
        case SysIo::Call::Write:
            write(e);
            break;
        case SysIo::Call::Truncate:
            if (e.ok)
                change({m_open.value(e.fd), true, e.offset, {}, false});
            break;
        case SysIo::Call::Flush:
            if (e.ok) {
                const int inode = m_open.value(e.fd);
                m_durable[inode] = m_current[inode];
                m_pending.removeIf([inode](const Change &c) { return c.inode == inode; });
            }
            break;
        case SysIo::Call::FlushFolder:
            if (e.ok) {
                m_durableNames = m_names;
                m_pendingNames.clear();
            }
            break;
        case SysIo::Call::Rename:
            if (e.ok) {
                const int inode = m_names.take(e.from);
                m_names.insert(e.name, inode);
                m_pendingNames.append({{e.name, inode}, {e.from, -1}});
            }
            break;
        case SysIo::Call::Remove:
            if (e.ok) {
                m_names.remove(e.name);
                m_pendingNames.append({{e.name, -1}});
            }
            break;
        case SysIo::Call::Read:
            break;
        }
    }

    // The files as the process sees them now.
    Files current() const {
        Files files;
        for (auto it = m_names.begin(); it != m_names.end(); ++it)
            files.insert(it.key(), m_current[it.value()]);
        return files;
    }

    QList<Cut> cuts() const {
        QList<Cut> out;
        for (const Landing &landing : landings()) {
            QList<QByteArray> content = m_durable;
            for (int i = 0; i < m_pending.size(); ++i)
                land(m_pending[i], landing.sectors[i], content[m_pending[i].inode]);
            QMap<QString, int> names = m_durableNames;
            for (int p = 0; p <= m_pendingNames.size(); ++p) {
                if (p > 0) {
                    for (const auto &[name, inode] : m_pendingNames[p - 1])
                        inode < 0 ? void(names.remove(name)) : void(names.insert(name, inode));
                }
                Cut cut;
                for (auto it = names.begin(); it != names.end(); ++it)
                    cut.files.insert(it.key(), content[it.value()]);
                cut.how = landing.how;
                if (!m_pendingNames.isEmpty())
                    cut.how +=
                        QStringLiteral("; %1 of %2 changes of names").arg(p).arg(m_pendingNames.size());
                out << cut;
            }
        }
        return out;
    }

private:
    struct Change {
        int inode;
        bool truncate;
        qint64 offset; // of a write; the size a truncate sets
        QByteArray bytes;
        bool grows; // a write past the end: a cut keeps only a part from its start
    };
    struct Landing {
        QList<QList<bool>> sectors; // per pending change: which of its sectors landed
        QString how;
    };

    void open(const Event &e) {
        int inode = m_names.value(e.name, -1);
        if (inode < 0) {
            inode = int(m_current.size());
            m_current << QByteArray();
            m_durable << QByteArray();
            m_names.insert(e.name, inode);
            m_pendingNames.append({{e.name, inode}});
        }
        m_open.insert(e.fd, inode);
        m_position.insert(e.fd, 0);
        if (e.flags & O_TRUNC)
            change({inode, true, 0, {}, false});
    }

    void write(const Event &e) {
        const int inode = m_open.value(e.fd);
        const qint64 at = e.offset < 0 ? m_position.value(e.fd) : e.offset;
        if (e.offset < 0)
            m_position[e.fd] += e.bytes.size();
        if (!e.bytes.isEmpty())
            change({inode, false, at, e.bytes, at + e.bytes.size() > m_current[inode].size()});
    }

    void change(const Change &c) {
        m_pending << c;
        land(c, QList<bool>(sectorCount(c), true), m_current[c.inode]);
    }

    // A write's sectors: split at every 512-byte boundary of the file.
    static QList<qint64> bounds(const Change &c) {
        QList<qint64> b{c.offset};
        for (qint64 s = (c.offset / kSector + 1) * kSector; s < c.offset + c.bytes.size(); s += kSector)
            b << s;
        b << c.offset + c.bytes.size();
        return b;
    }
    static int sectorCount(const Change &c) { return c.truncate ? 1 : int(bounds(c).size()) - 1; }

    static void land(const Change &c, const QList<bool> &landed, QByteArray &file) {
        if (c.truncate) {
            if (landed[0])
                file.resize(c.offset, '\0');
            return;
        }
        const QList<qint64> b = bounds(c);
        for (int i = 0; i + 1 < b.size(); ++i) {
            if (!landed[i])
                continue;
            if (file.size() < b[i])
                file.resize(b[i], '\0');
            file.replace(b[i], qMin<qint64>(b[i + 1], file.size()) - b[i],
                         c.bytes.mid(b[i] - c.offset, b[i + 1] - b[i]));
        }
    }

    QList<Landing> landings() const {
        const int n = int(m_pending.size());
        const auto all = [&](bool landed, const QString &how) {
            Landing l;
            for (const Change &c : m_pending)
                l.sectors << QList<bool>(sectorCount(c), landed);
            l.how = how;
            return l;
        };
        const auto name = [&](int i) { return QStringLiteral("change %1 of %2").arg(i + 1).arg(n); };
        QList<Landing> out{all(false, QStringLiteral("no pending change landed"))};
        if (n > 0)
            out << all(true, QStringLiteral("every pending change landed"));
        for (int i = 0; n > 1 && i < n; ++i) {
            out << all(false, QStringLiteral("only ") + name(i));
            out.last().sectors[i].fill(true);
        }
        for (int i = 0; n > 2 && i < n; ++i) {
            out << all(true, QStringLiteral("all but ") + name(i));
            out.last().sectors[i].fill(false);
        }
        for (int i = 0; i < n; ++i) {
            const int k = sectorCount(m_pending[i]);
            if (k < 2)
                continue;
            QList<std::pair<QList<bool>, QString>> tears;
            for (int b = 1; b < k; ++b) {
                QList<bool> first(k, false), last(k, false);
                for (int s = 0; s < k; ++s)
                    (s < b ? first : last)[s] = true;
                tears.append({first, QStringLiteral("its first %1 of %2 sectors").arg(b).arg(k)});
                if (!m_pending[i].grows)
                    tears.append({last, QStringLiteral("its last %1 of %2 sectors").arg(k - b).arg(k)});
            }
            if (!m_pending[i].grows && k > 2) {
                QList<bool> even(k, false), odd(k, false);
                for (int s = 0; s < k; ++s)
                    (s % 2 ? odd : even)[s] = true;
                tears.append({even, QStringLiteral("every other sector from the first")});
                tears.append({odd, QStringLiteral("every other sector from the second")});
            }
            for (const auto &[landed, how] : tears) {
                for (const bool others : {false, true}) {
                    if (others && n < 2)
                        continue;
                    out << all(others, name(i) + QStringLiteral(" torn, ") + how +
                                           (others ? QStringLiteral(", every other change landed")
                                                   : QStringLiteral(", no other change landed")));
                    out.last().sectors[i] = landed;
                }
            }
        }
        return out;
    }

    QList<QByteArray> m_current, m_durable; // by inode
    QList<Change> m_pending;                // in the order they were made
    QMap<QString, int> m_names, m_durableNames;
    QList<QList<std::pair<QString, int>>> m_pendingNames; // each a change of names; -1: removed
    QHash<int, int> m_open;                               // descriptor -> inode
    QHash<int, qint64> m_position;
};

// The two archives the sequences store into: landlords, and a year of receipts.
const ArchiveLayout &layoutOf(int archive) {
    return archiveLayouts()[archive == 0 ? 0 : 3];
}
QString fileOf(int archive) {
    return QString::fromLatin1(layoutOf(archive).fileName);
}
int sizeOf(int archive) {
    return recordSize(layoutOf(archive).fields);
}
QByteArray recordOf(int archive, qint64 position, int version) {
    return sampleRecord(layoutOf(archive).fields, int(position), version);
}

// A store of a sequence: an update at `position`, or an append when it is 0.
struct Store {
    int archive = 0;
    qint64 position = 0;
    int version = 0;
    Fault fault;
};

// What the folder holds before the first store: the archives as they were written, or, for
// archive 0, as a cut left it with its record 2 half written and the journal live, or after
// a whole update whose spent mark was lost.
enum class Start { Clean, HalfWritten, MarkLost };

struct Sequence {
    Start start = Start::Clean;
    int archives = 1;
    QList<Store> stores;
    bool random = false;
};

// What each record may read, and why.
enum class Origin { Initial, Stored, Failed, Interrupted, UnderWay };

struct Truth {
    struct Record {
        QList<QByteArray> values;
        Origin origin;
    };
    QList<QList<Record>> archives;
    int id = 0;          // tells one truth of a sequence from the next
    int growing = -1;    // the archive an append under way may have grown by one record
    QByteArray appended; // what it appends

    Truth underWay(const Store &s) const {
        Truth t = *this;
        t.id = id + 1;
        if (s.position == 0) {
            t.growing = s.archive;
            t.appended = recordOf(s.archive, archives[s.archive].size() + 1, s.version);
        } else {
            Record &r = t.archives[s.archive][s.position - 1];
            r.values << recordOf(s.archive, s.position, s.version);
            r.origin = Origin::UnderWay;
        }
        return t;
    }

    Truth after(const Store &s, bool stored) const {
        Truth t = *this;
        t.id = id + 2;
        QList<Record> &records = t.archives[s.archive];
        if (s.position == 0) {
            if (stored)
                records.append({{recordOf(s.archive, records.size() + 1, s.version)}, Origin::Stored});
        } else if (stored) {
            records[s.position - 1] = {{recordOf(s.archive, s.position, s.version)}, Origin::Stored};
        } else {
            records[s.position - 1].origin = Origin::Failed;
        }
        return t;
    }
};

enum Failure {
    OpenFailed,
    CountWrong,
    StoredLost,
    FailedShows,
    Mixed,
    OtherChanged,
    LeftBehind,
    SecondOpenChanged,
    kFailures
};
const char *const kFailureText[kFailures] = {
    "an archive did not open",
    "the record count is wrong",
    "a store that reported success does not read back",
    "a store that failed does not read old",
    "the store under way (or one a cut interrupted) reads neither old nor new",
    "a record no store touched changed",
    "a live journal or another file is left",
    "a second open changed something",
};

struct Tally {
    int cutPoints = 0;
    int states = 0;
    int bad = 0;
    std::array<int, kFailures> failures{};
    QStringList examples;

    void add(const Tally &t) {
        cutPoints += t.cutPoints;
        states += t.states;
        bad += t.bad;
        for (int i = 0; i < kFailures; ++i)
            failures[size_t(i)] += t.failures[size_t(i)];
    }
};

Files filesIn(const QString &folder) {
    Files files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readFile(QDir(folder).filePath(name)));
    return files;
}

bool lay(const QString &folder, const Files &files) {
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(QDir(folder).filePath(name));
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (!writeFile(QDir(folder).filePath(it.key()), it.value()))
            return false;
    }
    return true;
}

// Opens every disk a cut may leave as the program would, once each, and judges it.
class Checker {
public:
    Checker(const QString &folder, int archives) : m_folder(folder), m_archives(archives) {}

    void check(const Disk &disk, const Truth &truth, const QString &where) {
        ++tally.cutPoints;
        for (const Cut &cut : disk.cuts()) {
            QCryptographicHash hash(QCryptographicHash::Sha1);
            hash.addData(QByteArray::number(truth.id));
            for (auto it = cut.files.begin(); it != cut.files.end(); ++it) {
                hash.addData(it.key().toUtf8() + '\0' + QByteArray::number(it.value().size()) + '\0');
                hash.addData(it.value());
            }
            if (!m_seen.contains(hash.result()))
                judge(cut, truth, where, hash.result());
        }
    }

    Tally tally;

private:
    // Every record of every archive, as one open reads them; false when one cannot be read.
    bool readAll(QList<QList<QByteArray>> &records) {
        records.clear();
        for (int a = 0; a < m_archives; ++a) {
            QList<QByteArray> seen;
            const auto scan = Archive::scan(QDir(m_folder).filePath(fileOf(a)), sizeOf(a),
                                            [&](qint64, QByteArrayView r) { seen << r.toByteArray(); });
            if (!scan.ok || scan.unreadable)
                return false;
            records << seen;
        }
        return true;
    }

    void judge(const Cut &cut, const Truth &truth, const QString &where, const QByteArray &key) {
        m_seen.insert(key);
        ++tally.states;
        QSet<Failure> failed;
        QString detail;
        QList<QList<QByteArray>> records;
        if (!lay(m_folder, cut.files)) {
            failed << OpenFailed;
        } else if (!readAll(records)) {
            failed << OpenFailed;
        } else {
            for (int a = 0; a < m_archives; ++a) {
                const QList<Truth::Record> &want = truth.archives[a];
                const QList<QByteArray> &got = records[a];
                const qint64 n = want.size();
                const bool grown = truth.growing == a && got.size() == n + 1;
                if (got.size() != n && !grown)
                    failed << CountWrong;
                if (grown && got[n] != truth.appended)
                    failed << Mixed;
                for (qint64 p = 0; p < qMin(n, got.size()); ++p) {
                    if (want[p].values.contains(got[p]))
                        continue;
                    // A sample record's first field begins "<position>.<version>.0".
                    detail = QStringLiteral("%1 record %2 begins \"%3\"")
                                 .arg(fileOf(a))
                                 .arg(p + 1)
                                 .arg(QString::fromLatin1(got[p].mid(1, 8)));
                    switch (want[p].origin) {
                    case Origin::Initial:
                        failed << OtherChanged;
                        break;
                    case Origin::Stored:
                        failed << StoredLost;
                        break;
                    case Origin::Failed:
                        failed << FailedShows;
                        break;
                    case Origin::Interrupted:
                    case Origin::UnderWay:
                        failed << Mixed;
                        break;
                    }
                }
            }
            const Files after = filesIn(m_folder);
            for (auto it = after.begin(); it != after.end(); ++it) {
                bool known = false;
                for (int a = 0; a < m_archives; ++a) {
                    const QString path = QDir(m_folder).filePath(fileOf(a));
                    known = known || it.key() == fileOf(a) ||
                            (it.key() == QFileInfo(ArchiveFile::journalPath(path)).fileName() &&
                             !ArchiveFile::journalPending(path, sizeOf(a)));
                }
                if (!known) {
                    failed << LeftBehind;
                    detail = it.key();
                }
            }
            QList<QList<QByteArray>> again;
            if (!readAll(again) || again != records || filesIn(m_folder) != after)
                failed << SecondOpenChanged;
        }
        if (failed.isEmpty())
            return;
        ++tally.bad;
        QStringList texts;
        for (const Failure f : std::as_const(failed)) {
            ++tally.failures[size_t(f)];
            texts << QString::fromLatin1(kFailureText[f]);
        }
        if (tally.examples.size() < 3)
            tally.examples
                << QStringLiteral("cut %1, %2: %3 (%4)").arg(where, cut.how, texts.join(u"; "), detail);
    }

    QString m_folder;
    int m_archives;
    QSet<QByteArray> m_seen;
};

// Lays the sequence's start in `folder` and tells what each record may read.
Truth prepare(const Sequence &sequence, const QString &folder) {
    Truth truth;
    Files files;
    for (int a = 0; a < sequence.archives; ++a) {
        QList<Truth::Record> records;
        QByteArray bytes;
        for (int p = 1; p <= 4 - a; ++p) {
            records.append({{recordOf(a, p, 0)}, Origin::Initial});
            bytes += records.last().values.first();
        }
        truth.archives << records;
        files.insert(fileOf(a), bytes);
    }
    const QString path = QDir(folder).filePath(fileOf(0));
    const QByteArray old = recordOf(0, 2, 0), fresh = recordOf(0, 2, 90);
    if (sequence.start == Start::MarkLost) {
        files[fileOf(0)].replace(sizeOf(0), sizeOf(0), fresh);
        files.insert(QFileInfo(ArchiveFile::journalPath(path)).fileName(), Journals::build(1, old, fresh));
        truth.archives[0][1] = {{fresh}, Origin::Stored};
    }
    if (!lay(folder, files))
        qFatal("cannot lay the start in %s", qPrintable(folder));
    if (sequence.start == Start::HalfWritten) {
        DieAtRecordWrite death(path);
        FaultScope scope(&death);
        if (Archive::store(path, fresh, 2))
            qFatal("the store was meant to die");
        truth.archives[0][1] = {{old, fresh}, Origin::Interrupted};
    }
    return truth;
}

bool carryOut(const QString &folder, const Store &s) {
    const QString path = QDir(folder).filePath(fileOf(s.archive));
    if (s.position > 0)
        return Archive::store(path, recordOf(s.archive, s.position, s.version), s.position) == s.position;
    const auto n = Archive::count(path, sizeOf(s.archive));
    return n && Archive::store(path, recordOf(s.archive, *n + 1, s.version), 0) == *n + 1;
}

quint64 mix(quint64 x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Five stores over both archives from any start: updates of the first records and appends,
// a third of them made to fail at a call picked at random.
Sequence randomSequence(quint64 seed) {
    quint64 h = mix(seed);
    const auto next = [&h](quint64 n) {
        h = mix(h);
        return h % n;
    };
    Sequence s;
    s.random = true;
    s.archives = 2;
    s.start = Start(next(3));
    for (int i = 0; i < 5; ++i) {
        Store store;
        store.archive = int(next(2));
        store.position = next(100) < 35 ? 0 : qint64(1 + next(quint64(4 - store.archive)));
        store.version = i + 1;
        if (next(3) == 0)
            store.fault.index = int(next(20));
        s.stores << store;
    }
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Sequence)

class TestPowerCut : public QObject {
    Q_OBJECT
private slots:
    void everyCutKeepsEveryStore_data();
    void everyCutKeepsEveryStore();
    void cleanupTestCase();

private:
    Tally m_total;
};

void TestPowerCut::everyCutKeepsEveryStore_data() {
    QTest::addColumn<Sequence>("sequence");
    const QString journal = QFileInfo(ArchiveFile::journalPath(fileOf(0))).fileName();
    const auto update = [](qint64 position, int version, int archive = 0) {
        return Store{archive, position, version, {}};
    };
    const auto append = [](int version, int archive = 0) { return Store{archive, 0, version, {}}; };
    const auto failing = [](Store s, SysIo::Call call, const QString &file) {
        s.fault = {call, file, 1, -1};
        return s;
    };

    QTest::newRow("first update") << Sequence{Start::Clean, 1, {update(2, 1)}};
    QTest::newRow("two updates of one record") << Sequence{Start::Clean, 1, {update(2, 1), update(2, 2)}};
    QTest::newRow("updates of two records") << Sequence{Start::Clean, 1, {update(2, 1), update(3, 2)}};
    QTest::newRow("update then append") << Sequence{Start::Clean, 1, {update(2, 1), append(2)}};
    QTest::newRow("append then update") << Sequence{Start::Clean, 1, {append(1), update(5, 2), update(1, 3)}};
    QTest::newRow("first update failing at the record's flush, then another")
        << Sequence{Start::Clean, 1, {failing(update(2, 1), SysIo::Call::Flush, fileOf(0)), update(3, 2)}};
    const std::array<std::tuple<const char *, SysIo::Call, QString>, 4> faults{{
        {"the journal's write", SysIo::Call::Write, journal},
        {"the journal's flush", SysIo::Call::Flush, journal},
        {"the record's write", SysIo::Call::Write, fileOf(0)},
        {"the record's flush", SysIo::Call::Flush, fileOf(0)},
    }};
    for (const auto &[what, call, file] : faults) {
        QTest::addRow("update failing at %s, then others", what) << Sequence{
            Start::Clean, 1, {update(3, 1), failing(update(2, 2), call, file), append(3), update(2, 4)}};
    }
    const std::array<std::pair<const char *, Start>, 2> starts{{
        {"record half written", Start::HalfWritten},
        {"spent mark lost", Start::MarkLost},
    }};
    for (const auto &[what, start] : starts) {
        QTest::addRow("live journal (%s), then an update of its record", what)
            << Sequence{start, 1, {update(2, 1)}};
        QTest::addRow("live journal (%s), then an update of another record", what)
            << Sequence{start, 1, {update(3, 1)}};
        QTest::addRow("live journal (%s), then an append", what) << Sequence{start, 1, {append(1)}};
    }
    QTest::newRow("two archives in one folder")
        << Sequence{Start::Clean,
                    2,
                    {update(2, 1), update(1, 2, 1), append(3, 1), update(2, 4), update(3, 5, 1),
                     failing(update(2, 6, 1), SysIo::Call::Flush, fileOf(1)), update(1, 7)}};

    const int randoms = qEnvironmentVariableIsSet("CASALVO_POWERCUT_RANDOM")
                            ? qEnvironmentVariableIntValue("CASALVO_POWERCUT_RANDOM")
                            : 20;
    const quint64 seed = qEnvironmentVariableIsSet("CASALVO_POWERCUT_SEED")
                             ? quint64(qEnvironmentVariableIntValue("CASALVO_POWERCUT_SEED"))
                             : QRandomGenerator::global()->bounded(1000000);
    for (int i = 0; i < randoms; ++i)
        QTest::addRow("random %llu.%d", seed, i) << randomSequence(seed * 100003ULL + quint64(i));
}

void TestPowerCut::everyCutKeepsEveryStore() {
    QFETCH(Sequence, sequence);
    QTemporaryDir runDir(scratchTemplate(QStringLiteral("tst_powercut"))),
        checkDir(scratchTemplate(QStringLiteral("tst_powercut")));
    QVERIFY(runDir.isValid() && checkDir.isValid());
    const QString run = QFileInfo(runDir.path()).absoluteFilePath();
    Truth truth = prepare(sequence, run);
    Disk disk(filesIn(run));
    Checker checker(checkDir.path(), sequence.archives);
    checker.check(disk, truth, QStringLiteral("before the first store"));

    for (int k = 0; k < sequence.stores.size(); ++k) {
        const Store &store = sequence.stores[k];
        Recorder recorder(run, store.fault);
        bool stored;
        {
            FaultScope scope(&recorder);
            stored = carryOut(run, store);
        }
        QVERIFY2(recorder.strays.isEmpty(), qPrintable(recorder.strays.join(u' ')));
        if (!sequence.random)
            QCOMPARE(stored, !store.fault.any());
        const Truth underWay = truth.underWay(store);
        for (int i = 0; i < recorder.events.size(); ++i) {
            disk.apply(recorder.events[i]);
            checker.check(disk, underWay,
                          QStringLiteral("in store %1 after call %2 (%3)")
                              .arg(k + 1)
                              .arg(i + 1)
                              .arg(describe(recorder.events[i])));
        }
        // The model follows the files call by call, or the disks it rebuilds mean nothing.
        QCOMPARE(disk.current(), filesIn(run));
        truth = truth.after(store, stored);
        checker.check(disk, truth,
                      QStringLiteral("after store %1 %2").arg(k + 1).arg(stored ? "succeeded" : "failed"));
    }

    const Tally &t = checker.tally;
    qInfo("%d cut points, %d disks checked, %d bad", t.cutPoints, t.states, t.bad);
    for (const QString &example : t.examples)
        qWarning("%s", qPrintable(example));
    m_total.add(t);
    QCOMPARE(t.bad, 0);
}

void TestPowerCut::cleanupTestCase() {
    qInfo("in all: %d cut points, %d disks checked, %d bad", m_total.cutPoints, m_total.states, m_total.bad);
    for (int i = 0; i < kFailures; ++i) {
        if (m_total.failures[size_t(i)])
            qInfo("  %d: %s", m_total.failures[size_t(i)], kFailureText[i]);
    }
}

QTEST_GUILESS_MAIN(TestPowerCut)
#include "tst_powercut.moc"

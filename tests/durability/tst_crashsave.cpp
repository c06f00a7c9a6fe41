// Kills a child process with SIGKILL at random moments while it saves, then checks the
// files as the next start finds them: every record other than the one in flight is
// byte-identical to what was committed, the one in flight is wholly old or wholly new,
// and so is every document, settings and password file. CASALVO_KILLS sets how many
// kills (tools/crash-kills.sh runs thousands).
#include "crashops.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

struct Model {
    QList<QList<QByteArray>> records; // per layout
    QByteArray document;
    QByteArray settings;
    int passwordVersion = 0;

    QList<qint64> counts() const {
        QList<qint64> c;
        for (const auto &r : records)
            c << r.size();
        return c;
    }
};

Model after(Model m, const Crash::Op &op) {
    switch (op.kind) {
    case Crash::Kind::Update:
        m.records[op.layout][op.position - 1] = Crash::record(op.layout, op.position, op.version);
        break;
    case Crash::Kind::Append:
        m.records[op.layout].append(Crash::record(op.layout, m.records[op.layout].size() + 1, op.version));
        break;
    case Crash::Kind::Document:
        m.document = Crash::document(op.version);
        break;
    case Crash::Kind::Settings:
        m.settings = Crash::settingsAfter(m.settings, op.version);
        break;
    case Crash::Kind::Password:
        m.passwordVersion = op.version;
        break;
    }
    return m;
}

QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot prepare %s", qPrintable(path));
}

constexpr int kChildLimit = 60000; // milliseconds

struct Figures {
    int kills = 0;
    int updatesInFlight = 0;   // kills that found an update in place under way
    int journalsFound = 0;     // live side journals the next start found
    int mixedBeforeReplay = 0; // records half old, half new on the disk, mended by the journal
    int inFlightNew = 0;
    int inFlightOld = 0;
    int mixed = 0;     // records (or files) neither wholly old nor wholly new: must stay 0
    int damaged = 0;   // other records or files that differ from what was committed: must stay 0
    int leftovers = 0; // temporary files or live journals left after the next start: must stay 0
    int ops = 0;
};

} // namespace

class TestCrashSave : public QObject {
    Q_OBJECT
private slots:
    void killsDuringSaves();
};

void TestCrashSave::killsDuringSaves() {
    const int kills =
        qEnvironmentVariableIsSet("CASALVO_KILLS") ? qEnvironmentVariableIntValue("CASALVO_KILLS") : 300;
    const quint64 seed = qEnvironmentVariableIsSet("CASALVO_CRASH_SEED")
                             ? quint64(qEnvironmentVariableIntValue("CASALVO_CRASH_SEED"))
                             : QRandomGenerator::global()->bounded(1000000);
    QTemporaryDir dir;
    const QString folder = dir.path();
    const auto &layouts = archiveLayouts();

    Model model;
    for (int l = 0; l < int(layouts.size()); ++l) {
        QList<QByteArray> records;
        QByteArray all;
        for (int p = 1; p <= 4; ++p) {
            records << Crash::record(l, p, 0);
            all += records.last();
        }
        model.records << records;
        put(Crash::pathOf(folder, QString::fromLatin1(layouts[size_t(l)].fileName)), all);
    }
    model.document = Crash::document(0);
    put(Crash::pathOf(folder, Crash::kDocument), model.document);
    model.settings = Crash::firstSettings();
    put(Crash::pathOf(folder, Crash::kSettings), model.settings);
    put(Crash::pathOf(folder, Password::kFileName), Password::fileBytes(Crash::password(0)));
    QStringList names = QDir(folder).entryList(QDir::Files);

    Figures f;
    int next = 1;
    for (int k = 0; k < kills; ++k) {
        QProcess child;
        child.start(QStringLiteral(CRASH_CHILD), {folder, QString::number(seed), QString::number(next),
                                                  QString::number(model.passwordVersion)});
        // A child starts, and dies, in milliseconds; the limits are for a busy machine.
        QVERIFY(child.waitForStarted(kChildLimit));
        QVERIFY(child.waitForReadyRead(kChildLimit)); // "ready": the ops begin
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(12000)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(kChildLimit));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        ++f.kills;

        // What the child reported done is committed.
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            if (line.isEmpty() || line == "ready")
                continue;
            QVERIFY2(!line.startsWith("failed"), line.constData());
            QCOMPARE(line.toInt(), next);
            model = after(model, Crash::opAt(seed, next, model.counts()));
            ++next;
            ++f.ops;
        }
        const Crash::Op flight = Crash::opAt(seed, next, model.counts());
        const Model landed = after(model, flight);
        ++next;

        // The disk as the kill left it, before anything opens it.
        if (flight.kind == Crash::Kind::Update) {
            ++f.updatesInFlight;
            const ArchiveLayout &l = layouts[size_t(flight.layout)];
            const QString path = Crash::pathOf(folder, QString::fromLatin1(l.fileName));
            const int size = recordSize(l.fields);
            const QByteArray raw = bytesOf(path).mid((flight.position - 1) * size, size);
            if (ArchiveFile::journalPending(path, size))
                ++f.journalsFound;
            if (raw != model.records[flight.layout][flight.position - 1] &&
                raw != landed.records[flight.layout][flight.position - 1])
                ++f.mixedBeforeReplay;
        }

        // The next start: stale temporary files go, every archive is opened (and mended).
        SafeFile::removeStaleTemporaries(folder);
        for (const ArchiveLayout &l : layouts)
            QVERIFY(
                Archive::count(Crash::pathOf(folder, QString::fromLatin1(l.fileName)), recordSize(l.fields)));

        bool isNew = false;
        // A file of the in-flight op may be wholly old or wholly new; anything else is wrong.
        const auto judge = [&](bool target, const QByteArray &now, const QByteArray &old,
                               const QByteArray &fresh) {
            if (now == old)
                return;
            if (target && now == fresh) {
                isNew = true;
                return;
            }
            ++(target ? f.mixed : f.damaged);
        };
        for (int l = 0; l < int(layouts.size()); ++l) {
            const QString path = Crash::pathOf(folder, QString::fromLatin1(layouts[size_t(l)].fileName));
            const int size = recordSize(layouts[size_t(l)].fields);
            const QByteArray raw = bytesOf(path);
            const auto &old = model.records[l];
            const auto &fresh = landed.records[l];
            const bool appended = flight.kind == Crash::Kind::Append && flight.layout == l;
            const qint64 n = raw.size() / size;
            if (n != old.size() && !(appended && n == fresh.size())) {
                ++f.damaged;
                continue;
            }
            for (qint64 p = 1; p <= n; ++p) {
                const bool target =
                    flight.layout == l && ((flight.kind == Crash::Kind::Update && flight.position == p) ||
                                           (appended && p == fresh.size()));
                const QByteArray now = raw.mid((p - 1) * size, size);
                judge(target, now, p <= old.size() ? old[p - 1] : QByteArray(), fresh[p - 1]);
            }
        }
        judge(flight.kind == Crash::Kind::Document, bytesOf(Crash::pathOf(folder, Crash::kDocument)),
              model.document, landed.document);
        judge(flight.kind == Crash::Kind::Settings, bytesOf(Crash::pathOf(folder, Crash::kSettings)),
              model.settings, landed.settings);
        const auto stored = Password::readStored(Crash::pathOf(folder, Password::kFileName));
        judge(flight.kind == Crash::Kind::Password, stored.value_or(QStringLiteral("?")).toUtf8(),
              Password::normalised(Crash::password(model.passwordVersion)).toUtf8(),
              Password::normalised(Crash::password(landed.passwordVersion)).toUtf8());
        // A spent journal stays beside its archive for the next update; a live one must be gone.
        QStringList now = QDir(folder).entryList(QDir::Files);
        for (const ArchiveLayout &l : layouts) {
            const QString path = Crash::pathOf(folder, QString::fromLatin1(l.fileName));
            now.removeAll(QFileInfo(ArchiveFile::journalPath(path)).fileName());
            if (ArchiveFile::journalPending(path, recordSize(l.fields))) {
                ++f.leftovers;
                qWarning() << "live journal left:" << l.fileName;
            }
        }
        if (now != names) {
            ++f.leftovers;
            qWarning() << "left behind:" << now;
        }
        isNew ? ++f.inFlightNew : ++f.inFlightOld;
        if (isNew)
            model = landed;
        if (f.mixed || f.damaged || f.leftovers)
            break;
    }

    qInfo(
        "seed %llu: %d kills, %d ops committed; in flight: %d wholly new, %d wholly old; %d kills during an "
        "update in place, %d journals found, %d records mixed on the disk and mended by the journal; "
        "mixed after start: %d, damaged neighbours: %d, leftovers: %d",
        seed, f.kills, f.ops, f.inFlightNew, f.inFlightOld, f.updatesInFlight, f.journalsFound,
        f.mixedBeforeReplay, f.mixed, f.damaged, f.leftovers);
    QCOMPARE(f.mixed, 0);
    QCOMPARE(f.damaged, 0);
    QCOMPARE(f.leftovers, 0);
}

QTEST_GUILESS_MAIN(TestCrashSave)
#include "tst_crashsave.moc"

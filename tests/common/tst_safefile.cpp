#include "common/archivefile.h"
#include "common/safefile.h"
#include "common/sysio.h"
#include "durability/faultplan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void replacesWholeFile();
    void failureKeepsThePreviousFile();
    void staleTemporariesAreRemovedAtStart();
    void writePastFileSizeLimitFails();
};

namespace {
QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TestSafeFile::replacesWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.xls"));
    QVERIFY(saveFile(path, "old"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QVERIFY(saveFile(path, "new content"));
    QCOMPARE(bytesOf(path), QByteArray("new content"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u); // the rights of the file it replaced
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Locatori.xls")});
}

void TestSafeFile::failureKeepsThePreviousFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Logo.bmp"));
    QVERIFY(saveFile(path, "previous"));

    // The flush fails (a full or failing disk): never a success, and nothing replaced.
    {
        FaultPlan plan;
        FaultScope scope(&plan);
        SafeFileWriter writer(path);
        QVERIFY(writer.open());
        QVERIFY(writer.write("part one"));
        FaultPlan failFlush(0, EIO);
        SysIo::setFaults(&failFlush); // the next call is the flush
        QVERIFY(!writer.commit());
        QCOMPARE(failFlush.events.first().call, SysIo::Call::Flush);
        QVERIFY(writer.errorString().startsWith(QStringLiteral("flush: ")));
    }
    QCOMPARE(bytesOf(path), QByteArray("previous"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Logo.bmp")});

    // A folder that cannot be written to (or does not exist) is reported.
    QString error;
    QVERIFY(!saveFile(dir.filePath(QStringLiteral("missing/sub/file.pdf")), "x", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Logo.bmp")});
}

void TestSafeFile::staleTemporariesAreRemovedAtStart() {
    QTemporaryDir dir;
    const auto touch = [&](const QString &name) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    // A pid that surely ended: a child that has been waited for.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    const QString dead = QString::number(child);
    // A running process of our own executable (this test stands for the program), and
    // running processes of other programs: the pid of a killed save, reused.
    const pid_t twin = fork();
    if (twin == 0) {
        pause();
        _exit(0);
    }
    const QString alive = QString::number(twin);
    const QString otherProgram = QString::number(getppid());
    touch(QStringLiteral("Casalvo.ini.casalvo-tmp-") + dead + QStringLiteral("-bCjMQn"));
    touch(QStringLiteral("Locatori.xls.casalvo-tmp-") + dead + QStringLiteral("-Zx81aQ"));
    touch(QStringLiteral("Logo.bmp.casalvo-tmp-") + alive +
          QStringLiteral("-aaaaaa")); // a save still running
    touch(QStringLiteral("Immobili.xls.casalvo-tmp-") + otherProgram + QStringLiteral("-Qq0pLm"));
    touch(QStringLiteral("Fattura.pdf.casalvo-tmp-1-x7Yb2c")); // init, or another user's program
    touch(QStringLiteral("Locatori.pro.casalvo-journal"));     // replayed by the archive, not removed here
    touch(QStringLiteral("Appunti.casalvo-tmp-x"));            // not our pattern
    touch(QStringLiteral("Casalvo.ini"));
    const int removed = SafeFile::removeStaleTemporaries(dir.path());
    kill(twin, SIGKILL);
    waitpid(twin, nullptr, 0);
    QCOMPARE(removed, 4);
    QStringList expected{QStringLiteral("Appunti.casalvo-tmp-x"), QStringLiteral("Casalvo.ini"),
                         QStringLiteral("Locatori.pro.casalvo-journal"),
                         QStringLiteral("Logo.bmp.casalvo-tmp-") + alive + QStringLiteral("-aaaaaa")};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}

void TestSafeFile::writePastFileSizeLimitFails() {
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("Locatori.xls"));
    const QString archive = dir.filePath(QStringLiteral("Locatori.pro"));
    const QByteArray oldDocument(1000, 'd'), oldArchive(3000, 'r');
    QVERIFY(saveFile(document, oldDocument));
    QVERIFY(saveFile(archive, oldArchive));

    // A child with a file-size limit of 4 KiB, started as the program starts, saves past it.
    const pid_t child = fork();
    if (child == 0) {
        SysIo::keepRunningPastFileSizeLimit();
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(10);
        QString error;
        if (saveFile(document, QByteArray(20000, 'n'), &error) || !error.contains(QStringLiteral("write")))
            _exit(11);
        if (Archive::store(archive, QByteArray(1500, 'a'), 0))
            _exit(12);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("killed by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(bytesOf(document), oldDocument);
    QCOMPARE(bytesOf(archive), oldArchive);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Locatori.pro"), QStringLiteral("Locatori.xls")}));
}

QTEST_APPLESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"

#include "common/safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void replacesWholeFile();
    void failureKeepsThePreviousFile();
};

void TestSafeFile::replacesWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.xls"));
    QVERIFY(saveFile(path, "old"));
    QVERIFY(saveFile(path, "new content"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new content"));
}

void TestSafeFile::failureKeepsThePreviousFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Logo.bmp"));
    QVERIFY(saveFile(path, "previous"));

    // A writer whose device failed half-way must not commit.
    SafeFileWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(writer.write("part one"));
    writer.device().cancelWriting(); // what the device does on a write error
    QVERIFY(!writer.commit());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous"));

    // A folder that cannot be written to (or does not exist) is reported.
    QString error;
    QVERIFY(!saveFile(dir.filePath(QStringLiteral("missing/sub/file.pdf")), "x", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Logo.bmp")});
}

QTEST_APPLESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"

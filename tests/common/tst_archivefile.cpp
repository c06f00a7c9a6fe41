#include "common/archivefile.h"
#include "common/messages.h"
#include "common/recordlayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
constexpr std::array<FieldDef, 3> kFields{{{"cognome", 10}, {"nome", 5}, {"note", 3}}};
static_assert(validLayout(kFields));
static_assert(recordSize(kFields) == 21);
static_assert(fieldOffset(kFields, "nome") == 11);
static_assert(fieldOffset(kFields, "note") == 17);
constexpr int S = recordSize(kFields);

QByteArray readAll(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

class TestArchiveFile : public QObject {
    Q_OBJECT
private slots:
    void encodesFieldBytes_data();
    void encodesFieldBytes();
    void clampsLengthByteAndIgnoresTail();
    void zeroFillsAfterShorterText();
    void partialTailIsNotARecordAndIsOverwritten();
    void missingArchiveIsCreatedEmpty();
    void unopenableArchiveIsLeftUntouched();
    void storeRefusesPositionPastEnd();
    void saveTwiceGivesOneRecord();
};

void TestArchiveFile::encodesFieldBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected"); // length byte + text, then zeros to the width
    QTest::newRow("trimmed") << QStringLiteral("  Rossi  ")
                             << QByteArray::fromHex("05526f737369") + QByteArray(5, 0);
    QTest::newRow("grave i") << QStringLiteral("Sì") << QByteArray::fromHex("0253ec") + QByteArray(8, 0);
    QTest::newRow("accent") << QStringLiteral("Città")
                            << QByteArray::fromHex("05436974 74e0") + QByteArray(5, 0);
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray::fromHex("0180") + QByteArray(9, 0);
    QTest::newRow("empty") << QString() << QByteArray(11, 0);
    QTest::newRow("cut") << QStringLiteral("Abcdefghijklm")
                         << QByteArray("\x0a"
                                       "Abcdefghij");
    QTest::newRow("control chars trimmed")
        << QStringLiteral("\t\nAB\r ") << QByteArray::fromHex("024142") + QByteArray(8, 0);
    QTest::newRow("foreign char") << QStringLiteral("aωb")
                                  << QByteArray::fromHex("03613f62") + QByteArray(7, 0);
}

void TestArchiveFile::encodesFieldBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    RecordBuffer record(kFields);
    record.setField("cognome", text);
    QCOMPARE(record.bytes().left(11).toHex(' '), expected.toHex(' '));
    QCOMPARE(record.field("cognome"),
             text.trimmed().left(10).replace(QStringLiteral("ω"), QStringLiteral("?")));
}

void TestArchiveFile::clampsLengthByteAndIgnoresTail() {
    RecordBuffer record(kFields);
    QByteArray &b = record.bytes();
    b[0] = char(255); // damaged length byte in the width-10 field
    for (int i = 1; i <= 10; ++i)
        b[i] = char('a' + i - 1);
    b[11] = 2; // the next field must not be read into
    b[12] = 'X';
    b[13] = 'Y';
    QCOMPARE(record.field("cognome"), QStringLiteral("abcdefghij"));
    QCOMPARE(record.field("nome"), QStringLiteral("XY"));

    // Two records equal in text but different after it read back the same.
    RecordBuffer other(kFields);
    other.setField("nome", QStringLiteral("XY"));
    other.bytes()[14] = 'Z';
    QCOMPARE(other.field("nome"), record.field("nome"));
}

void TestArchiveFile::zeroFillsAfterShorterText() {
    RecordBuffer record(kFields);
    record.setField("cognome", QStringLiteral("Bianchissi"));
    record.setField("cognome", QStringLiteral("Neri"));
    QCOMPARE(record.bytes().mid(5, 6), QByteArray(6, 0));
}

void TestArchiveFile::partialTailIsNotARecordAndIsOverwritten() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pro"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2 * S, 'a') + QByteArray(100 % S + 3, 'z'));
    }
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(2));
    RecordBuffer record(kFields);
    record.setField("nome", QStringLiteral("Ugo"));
    QCOMPARE(Archive::store(path, record.bytes(), 0), std::optional<qint64>(3));
    const QByteArray all = readAll(path);
    QCOMPARE(all.size(), 3 * S);
    QCOMPARE(all.mid(2 * S), record.bytes());
}

void TestArchiveFile::missingArchiveIsCreatedEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(0));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QByteArray buffer("untouched");
    QVERIFY(!Archive::read(path, S, 1, buffer));
    QCOMPARE(buffer, QByteArray("untouched"));
}

void TestArchiveFile::unopenableArchiveIsLeftUntouched() {
    QTemporaryDir dir;
    // Opening an existing archive keeps every byte.
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    const QByteArray original = QByteArray(S, 'r') + QByteArray(7, 't');
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    {
        ArchiveFile file(path, S);
        QVERIFY(file.openOrCreate());
        QCOMPARE(file.recordCount(), 1);
        QVERIFY(file.close());
    }
    QCOMPARE(readAll(path), original);

    // A read-only archive is a failure, not a reason to recreate it (root ignores modes).
    if (geteuid() != 0) {
        QFile::setPermissions(path, QFile::ReadOwner);
        ArchiveFile file(path, S);
        QVERIFY(!file.openOrCreate());
        QVERIFY(!Archive::count(path, S));
        QCOMPARE(readAll(path), original);
    }

    // Something in the archive's place that is not a file fails the same way.
    const QString blocked = dir.filePath(QStringLiteral("Immobili.pro"));
    QVERIFY(QDir().mkpath(blocked));
    QVERIFY(!Archive::count(blocked, S));
    QVERIFY(!Archive::store(blocked, QByteArray(S, 'x'), 0));
    QVERIFY(QFileInfo(blocked).isDir());
    QCOMPARE(Msg::kArchiveFailure.count(QStringLiteral("\n\r\n\r")), 1);
}

void TestArchiveFile::storeRefusesPositionPastEnd() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pro"));
    RecordBuffer record(kFields);
    QVERIFY(!Archive::store(path, record.bytes(), 2)); // only 1 (append) is possible
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(0));
    QVERIFY(!Archive::store(path, record.bytes(), -1));
}

void TestArchiveFile::saveTwiceGivesOneRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pro"));
    RecordBuffer record(kFields);
    record.setField("cognome", QStringLiteral("Rossi"));
    const auto first = Archive::store(path, record.bytes(), 0);
    QCOMPARE(first, std::optional<qint64>(1));
    record.setField("nome", QStringLiteral("Anna"));
    QCOMPARE(Archive::store(path, record.bytes(), *first), std::optional<qint64>(1));
    QCOMPARE(readAll(path), record.bytes());

    int visited = 0;
    const auto scan = Archive::scan(path, S, [&](qint64 pos, const QByteArray &bytes) {
        ++visited;
        QCOMPARE(pos, 1);
        QCOMPARE(bytes, record.bytes());
    });
    QVERIFY(scan.ok);
    QCOMPARE(visited, 1);
}

QTEST_APPLESS_MAIN(TestArchiveFile)
#include "tst_archivefile.moc"

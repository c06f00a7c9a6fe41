/*
 * Checks archives of fixed-size records from the bytes of a single field up to recovery after an
 * interrupted update. Records are built in a RecordBuffer, written and read through the Archive
 * functions, and compared with the raw bytes of the file. Replacing a record first writes a
 * journal beside the archive; the next open replays it, discards it or sets it aside. To provoke
 * this, the tests install a fault object with FaultScope, let a store fail, and leave the scope
 * before opening again. Positions count from 1, and storing at 0 appends.
 */
#include "common/archivefile.h"
#include "common/messages.h"
#include "common/recordlayout.h"
#include "durability/faultplan.h"
#include "durability/journals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Lets QTest::addColumn and QFETCH carry the enum in a data table. It must stand outside any
// namespace.
Q_DECLARE_METATYPE(SysIo::Call)

namespace {
constexpr std::array<FieldDef, 3> kFields{{{"cognome", 10}, {"nome", 5}, {"note", 3}}};
// These are checked at compile time because the tests below use the numbers directly. Each field
// takes a length byte plus its width: 11 + 6 + 4 = 21, so nome starts at 11 and note at 17.
static_assert(validLayout(kFields));
static_assert(recordSize(kFields) == 21);
static_assert(fieldOffset(kFields, "nome") == 11);
static_assert(fieldOffset(kFields, "note") == 17);
constexpr int S = recordSize(kFields);

// A file that is missing comes back empty, just like an empty one; where the difference matters a
// test asks for the file's existence as well.
QByteArray readAll(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

// The slots run in the order declared, and each sets up its own temporary folder. The journal
// tests come in pairs, with a _data slot that lists the states to try.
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
    void readOnlyMediaCanBeCountedAndRead();
    void scanVisitsEveryRecordAcrossBlocks();
    void journalOfACrashIsReplayedOrDiscarded_data();
    void journalOfACrashIsReplayedOrDiscarded();
    void journalLeftBesideTheArchive_data();
    void journalLeftBesideTheArchive();
    void journalReplayedOnlyOverItsRecord_data();
    void journalReplayedOnlyOverItsRecord();
    void journalThatCannotBeSetAside();
};

namespace {
// Read-only media: every open for writing, creation and removal fails as the system fails it.
class ReadOnlyMedia : public SysIo::Faults {
public:
    // The number returned is the error the call fails with, and 0 lets it through. Opening for
    // reading is not refused, so counting, reading and scanning can still work; renaming is, so a
    // journal cannot be moved either.
    int before(SysIo::Call call, const QString &) override {
        return call == SysIo::Call::OpenWrite || call == SysIo::Call::Remove || call == SysIo::Call::Rename
                   ? EROFS
                   : 0;
    }
};

// Sets the file to exactly these bytes, replacing what was there, without passing through Archive,
// so no journal arises. A failed check returns from this helper alone; the calling test is marked
// failed but runs on.
void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The name field stays blank. The note makes records easy to tell apart when two byte strings are
// compared.
QByteArray record(const char *surname, const char *note) {
    RecordBuffer r(kFields);
    r.setField("cognome", QString::fromLatin1(surname));
    r.setField("note", QString::fromLatin1(note));
    return r.bytes();
}
} // namespace

void TestArchiveFile::encodesFieldBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected"); // length byte + text, then zeros to the width
    // 05 is the length after trimming, followed by "Rossi" and five zeros: 11 bytes, the length
    // byte and the width of 10.
    QTest::newRow("trimmed") << QStringLiteral("  Rossi  ")
                             << QByteArray::fromHex("05526f737369") + QByteArray(5, 0);
    QTest::newRow("grave i") << QStringLiteral("Sì") << QByteArray::fromHex("0253ec") + QByteArray(8, 0);
    QTest::newRow("accent") << QStringLiteral("Città")
                            << QByteArray::fromHex("05436974 74e0") + QByteArray(5, 0);
    // One character is one byte in the archive, the euro sign too: 0x80, as in Windows-1252.
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray::fromHex("0180") + QByteArray(9, 0);
    QTest::newRow("empty") << QString() << QByteArray(11, 0);
    // Thirteen letters are cut to 10, so no zeros follow. The literal is split because the "A"
    // right after \x0a would be read as another hex digit.
    QTest::newRow("cut") << QStringLiteral("Abcdefghijklm")
                         << QByteArray("\x0a"
                                       "Abcdefghij");
    // Tabs and line ends at the edges are trimmed like blanks, which leaves length 2.
    QTest::newRow("control chars trimmed")
        << QStringLiteral("\t\nAB\r ") << QByteArray::fromHex("024142") + QByteArray(8, 0);
    // A character outside the archive's set is stored as "?" (3f), so it still takes one place and
    // the length stays 3.
    QTest::newRow("foreign char") << QStringLiteral("aωb")
                                  << QByteArray::fromHex("03613f62") + QByteArray(7, 0);
}

void TestArchiveFile::encodesFieldBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    RecordBuffer record(kFields);
    record.setField("cognome", text);
    // The first 11 bytes are the whole of cognome, including the zeros after the text. Hex makes a
    // failure readable.
    QCOMPARE(record.bytes().left(11).toHex(' '), expected.toHex(' '));
    // Reading back gives the text as stored and not as typed, so the expected value goes through
    // the same trimming, cut and replacement.
    QCOMPARE(record.field("cognome"),
             text.trimmed().left(10).replace(QStringLiteral("ω"), QStringLiteral("?")));
}

void TestArchiveFile::clampsLengthByteAndIgnoresTail() {
    RecordBuffer record(kFields);
    QByteArray &b = record.bytes();
    b[0] = char(255); // damaged length byte in the width-10 field
    // Fills all ten places with "a" to "j", so a length cut to the width returns exactly these and
    // one place more would pick up the next length byte.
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
    // nome has its length at 11 and its text from 12, so byte 14 is the first one after "XY". The
    // length of 2 keeps it out of the value.
    other.bytes()[14] = 'Z';
    QCOMPARE(other.field("nome"), record.field("nome"));
}

void TestArchiveFile::zeroFillsAfterShorterText() {
    RecordBuffer record(kFields);
    record.setField("cognome", QStringLiteral("Bianchissi"));
    record.setField("cognome", QStringLiteral("Neri"));
    // "Neri" fills bytes 1 to 4. Without the zeros, bytes 5 to 10 would still hold "chissi" from
    // the longer name.
    QCOMPARE(record.bytes().mid(5, 6), QByteArray(6, 0));
}

void TestArchiveFile::partialTailIsNotARecordAndIsOverwritten() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pro"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The tail is 100 % 21 + 3 = 19 bytes, less than a record, so the 61 bytes count as 2
        // records.
        f.write(QByteArray(2 * S, 'a') + QByteArray(100 % S + 3, 'z'));
    }
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(2));
    RecordBuffer record(kFields);
    record.setField("nome", QStringLiteral("Ugo"));
    // Appending starts at the end of the last whole record, byte 42, and not at the end of the
    // file. The new record covers the 19 stray bytes, and the file ends at 63.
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
    // Even record 1 is past the end of an empty archive. A read that fails leaves the caller's
    // buffer as it was.
    QVERIFY(!Archive::read(path, S, 1, buffer));
    QCOMPARE(buffer, QByteArray("untouched"));
}

void TestArchiveFile::unopenableArchiveIsLeftUntouched() {
    QTemporaryDir dir;
    // Opening an existing archive keeps every byte.
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    // 28 bytes: one whole record and a tail of 7, which opening and closing must not cut off.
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

    // A read-only archive can be read but not written (root ignores modes).
    if (geteuid() != 0) {
        QFile::setPermissions(path, QFile::ReadOwner);
        ArchiveFile file(path, S);
        // openOrCreate wants write access and fails here, while count still answers by reading
        // alone.
        QVERIFY(!file.openOrCreate());
        QCOMPARE(Archive::count(path, S), std::optional<qint64>(1));
        QVERIFY(!Archive::store(path, QByteArray(S, 'x'), 0));
        QCOMPARE(readAll(path), original);
    }

    // Something in the archive's place that is not a file fails the same way.
    const QString blocked = dir.filePath(QStringLiteral("Immobili.pro"));
    QVERIFY(QDir().mkpath(blocked));
    // A folder in the archive's place gives no value at all, which callers must keep apart from
    // the 0 of an empty archive.
    QVERIFY(!Archive::count(blocked, S));
    QVERIFY(!Archive::store(blocked, QByteArray(S, 'x'), 0));
    QVERIFY(QFileInfo(blocked).isDir());
    // Looks at the text constant alone: the message holds this sequence of line breaks exactly
    // once.
    QCOMPARE(Msg::kArchiveFailure.count(QStringLiteral("\n\r\n\r")), 1);
}

void TestArchiveFile::storeRefusesPositionPastEnd() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pro"));
    RecordBuffer record(kFields);
    QVERIFY(!Archive::store(path, record.bytes(), 2)); // only 1 (append) is possible
    // The refused store left no record behind, so the archive still counts 0.
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(0));
    QVERIFY(!Archive::store(path, record.bytes(), -1));
}

void TestArchiveFile::saveTwiceGivesOneRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.pro"));
    RecordBuffer record(kFields);
    record.setField("cognome", QStringLiteral("Rossi"));
    // The position returned must be kept and passed to the next save. With 0 again, the same
    // person would be appended a second time.
    const auto first = Archive::store(path, record.bytes(), 0);
    QCOMPARE(first, std::optional<qint64>(1));
    record.setField("nome", QStringLiteral("Anna"));
    QCOMPARE(Archive::store(path, record.bytes(), *first), std::optional<qint64>(1));
    // The file equals one record, so the second save replaced the first in place and added
    // nothing.
    QCOMPARE(readAll(path), record.bytes());

    int visited = 0;
    const auto scan = Archive::scan(path, S, [&](qint64 pos, QByteArrayView bytes) {
        ++visited;
        QCOMPARE(pos, 1);
        QCOMPARE(bytes.toByteArray(), record.bytes());
    });
    QVERIFY(scan.ok);
    QCOMPARE(visited, 1);
}

void TestArchiveFile::readOnlyMediaCanBeCountedAndRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    // The archive must be written before the fault scope starts, since after it the media refuse
    // every change made through SysIo.
    put(path, record("Rossi", "a") + record("Bianchi", "b"));
    ReadOnlyMedia media;
    FaultScope scope(&media);
    // Opening for writing fails with EROFS here, and the count must still come from a read-only
    // open.
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(2));
    QByteArray bytes;
    QVERIFY(Archive::read(path, S, 2, bytes));
    QCOMPARE(bytes, record("Bianchi", "b"));
    int visited = 0;
    QVERIFY(Archive::scan(path, S, [&](qint64, QByteArrayView) { ++visited; }).ok);
    QCOMPARE(visited, 2);
    QVERIFY(!Archive::store(path, record("Verdi", "c"), 0));
    // A missing archive cannot be created there: a failure, as before.
    QVERIFY(!Archive::count(dir.filePath(QStringLiteral("Immobili.pro")), S));
}

// Enough records for several of the scan's blocks, a block boundary inside a record, and
// a partial tail: every whole record once, in order, with its position and its own bytes.
void TestArchiveFile::scanVisitsEveryRecordAcrossBlocks() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    QByteArray all;
    constexpr int kRecords = 40000; // 840,000 bytes
    // The running number as surname makes each record different, so a record delivered twice or
    // out of place shows.
    for (int i = 1; i <= kRecords; ++i)
        all += record(QByteArray::number(i).constData(), "x");
    // Four bytes more than whole records: the scan must end before them without calling them
    // unreadable.
    put(path, all + QByteArray("part"));
    qint64 expected = 1;
    bool inOrder = true;
    // Record p must equal the 21 bytes from (p - 1) * 21, for example 42 to 62 for record 3. A
    // flag gathers the result, since a check macro inside the callback would return from the
    // callback alone.
    const auto scan = Archive::scan(path, S, [&](qint64 position, QByteArrayView bytes) {
        inOrder =
            inOrder && position == expected && bytes == QByteArrayView(all).sliced((position - 1) * S, S);
        ++expected;
    });
    QVERIFY(scan.ok);
    QCOMPARE(scan.unreadable, 0);
    QVERIFY(inOrder);
    // The counter starts at 1 and stands one past the last record at the end, hence the minus 1.
    QCOMPARE(expected - 1, kRecords);
}

// Rows that fail in the journal's own first steps expect the old record, since nothing may be
// replayed from a journal that was not finished. From the second write on, the journal is complete
// and the new record must appear.
void TestArchiveFile::journalOfACrashIsReplayedOrDiscarded_data() {
    QTest::addColumn<SysIo::Call>("call"); // the program "dies" at this call of the update
    QTest::addColumn<int>("occurrence");   // (1: the journal's, 2: the archive's)
    QTest::addColumn<bool>("readOnly");    // the next open finds read-only media
    QTest::addColumn<bool>("expectNew");   // what the next open must show
    QTest::newRow("journal cut short: discarded") << SysIo::Call::Write << 1 << false << false;
    QTest::newRow("journal not flushed: discarded") << SysIo::Call::Flush << 1 << false << false;
    QTest::newRow("journal's name not flushed: discarded") << SysIo::Call::FlushFolder << 1 << false << false;
    QTest::newRow("record half written: replayed") << SysIo::Call::Write << 2 << false << true;
    QTest::newRow("record not flushed: replayed") << SysIo::Call::Flush << 2 << false << true;
    QTest::newRow("spent mark half written: the new record stands")
        << SysIo::Call::Write << 3 << false << true;
    QTest::newRow("journal not closed: the new record stands") << SysIo::Call::Close << 1 << false << true;
    // Nothing can be repaired on such media, so the new record has to come out of the journal
    // while the archive keeps its half-written bytes.
    QTest::newRow("half written, read-only media: read from the journal")
        << SysIo::Call::Write << 2 << true << true;
}

void TestArchiveFile::journalOfACrashIsReplayedOrDiscarded() {
    QFETCH(SysIo::Call, call);
    QFETCH(int, occurrence);
    QFETCH(bool, readOnly);
    QFETCH(bool, expectNew);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    const QByteArray first = record("Rossi", "a"), old = record("Bianchi", "b"), third = record("Verdi", "c");
    const QByteArray fresh = record("Neri", "n");

    put(path, first + old + third);
    FaultPlan trace;
    {
        FaultScope scope(&trace);
        // A first run without faults records the sequence of system calls, so the data rows can
        // name a call by kind and occurrence instead of by a fixed number.
        QVERIFY(Archive::store(path, fresh, 2));
    }
    int dieAt = -1;
    // Turns "the second Write" into an index among all events. The count goes up only when the
    // kind matches, and the loop stops at the wanted one.
    for (int i = 0, seen = 0; i < trace.events.size() && dieAt < 0; ++i) {
        if (trace.events[i].call == call && ++seen == occurrence)
            dieAt = i;
    }
    // Without this, a call missing from the update would leave -1 and the row would test no crash.
    QVERIFY(dieAt >= 0);
    // The point of no return: the record in place is flushed (the second flush).
    int recordFlushed = -1;
    for (int i = 0, seen = 0; i < trace.events.size() && recordFlushed < 0; ++i) {
        if (trace.events[i].call == SysIo::Call::Flush && ++seen == 2)
            recordFlushed = i;
    }

    put(path, first + old + third);
    // dieAt counts calls from a state without a journal, and the traced run left one behind. It
    // must go, or the second run might make other calls before the chosen point.
    QVERIFY(QFile::remove(ArchiveFile::journalPath(path))); // the first update again
    {
        FaultPlan crash(dieAt, EIO, true);
        // A death at the record's flush itself still makes store report failure, because dieAt
        // then equals recordFlushed. The next open shows the new record all the same: a failed
        // store does not mean that the old record stays.
        FaultScope scope(&crash);
        // Only marking the journal spent comes after the point of no return.
        QCOMPARE(Archive::store(path, fresh, 2).has_value(), dieAt > recordFlushed);
    }
    const QByteArray expected = expectNew ? fresh : old;
    QVERIFY(QFile::exists(ArchiveFile::journalPath(path)));
    if (readOnly) {
        const QByteArray before = readAll(path);
        ReadOnlyMedia media;
        FaultScope scope(&media);
        QByteArray bytes;
        // read and scan are both tried, since each must put the journal's record in place of the
        // damaged one by itself.
        QVERIFY(Archive::read(path, S, 2, bytes));
        QCOMPARE(bytes, expected);
        QByteArray scanned;
        QVERIFY(Archive::scan(path, S, [&](qint64, QByteArrayView r) { scanned += r; }).ok);
        QCOMPARE(scanned, first + expected + third);
        // Showing the new record must not have changed the archive, which is compared with its
        // state before the scope.
        QCOMPARE(readAll(path), before);
        // The checks below expect a repaired file and a journal no longer pending, neither of
        // which is possible on read-only media.
        return;
    }
    // Counting opens the archive, and that open does the repair. It has to come before the two
    // checks after it.
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(3));
    QVERIFY(!ArchiveFile::journalPending(path, S));
    QCOMPARE(readAll(path), first + expected + third);
}

namespace {
// The journal that an update of record 2 of `archive` to `fresh` leaves: live when the
// program died at the record, spent when the update ended.
QByteArray journalOf(const QByteArray &archive, const QByteArray &fresh, bool died) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Scratch.pro"));
    put(path, archive);
    DieAtRecordWrite death(path);
    // A null pointer installs no faults, so the update runs to its end and leaves the spent
    // journal.
    FaultScope scope(died ? &death : nullptr);
    Archive::store(path, fresh, 2);
    // The journal is read as a plain file. Opening the archive first would replay a live one and
    // change the bytes wanted here. The result of store is not checked, since it fails on purpose
    // when the program is to die.
    return readAll(ArchiveFile::journalPath(path));
}

} // namespace

void TestArchiveFile::journalLeftBesideTheArchive_data() {
    const QByteArray all = record("Rossi", "a") + record("Bianchi", "b") + record("Verdi", "c");
    const QByteArray fresh = record("Neri", "n");
    const QByteArray live = journalOf(all, fresh, true), spent = journalOf(all, fresh, false);
    // The journal numbers records from 0, so record 2 is written as 1. It carries the old record
    // as well as the new one.
    QCOMPARE(live, Journals::build(1, record("Bianchi", "b"), fresh));
    // Equal lengths mean that a spent journal cannot be told by its size, and they let the rows
    // below splice the two byte by byte.
    QCOMPARE(live.size(), spent.size());
    QVERIFY(live != spent);
    // A journal of longer records, as another archive's would be.
    const QByteArray longer = journalOf(all + all + all, QByteArray(3 * S, 'L'), true);

    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("expectNew"); // record 2 as the open shows it
    QTest::newRow("live") << live << true;
    // This format is built from the new record alone, without the old one, and must still be
    // replayed.
    QTest::newRow("left by an earlier version") << Journals::earlier(1, fresh) << true;
    // The archive is given the old record on purpose: a spent journal that was replayed by mistake
    // would show up as "Neri".
    QTest::newRow("spent") << spent << false;
    // The mark that ends a journal may itself be cut off halfway. Four bytes of it, or even one as
    // in the next row, must be enough to stop a replay.
    QTest::newRow("half-overwritten header") << spent.left(4) + live.mid(4) << false;
    QTest::newRow("one byte of the mark") << spent.left(1) + live.mid(1) << false;
    // One byte missing here and one byte too many in the next row: the length has to fit exactly.
    QTest::newRow("cut short") << live.left(live.size() - 1) << false;
    QTest::newRow("longer than whole") << live + '\0' << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("of longer records") << longer << false;
}

void TestArchiveFile::journalLeftBesideTheArchive() {
    QFETCH(QByteArray, journal);
    QFETCH(bool, expectNew);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Locatori.pro"));
    const QByteArray first = record("Rossi", "a"), old = record("Bianchi", "b"), third = record("Verdi", "c");
    put(path, first + old + third);
    put(ArchiveFile::journalPath(path), journal);

    const QByteArray second = expectNew ? record("Neri", "n") : old;
    // The open behind this count deals with the journal; the bytes and the pending state are
    // looked at afterwards.
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(3));
    QCOMPARE(readAll(path), first + second + third);
    QVERIFY(!ArchiveFile::journalPending(path, S));

    // The journal in that state serves the next update: a death in the middle is mended.
    const QByteArray later = record("Gialli", "g");
    {
        DieAtRecordWrite death(path);
        FaultScope scope(&death);
        // Record 3 is used so that the result of the first repair, record 2, can be checked again
        // next to the second one.
        QVERIFY(!Archive::store(path, later, 3));
    }
    QVERIFY(ArchiveFile::journalPending(path, S));
    QCOMPARE(Archive::count(path, S), std::optional<qint64>(3));
    QCOMPARE(readAll(path), first + second + later);
    QVERIFY(!ArchiveFile::journalPending(path, S));
}

namespace {
// Records that span sectors of the disk: record 2 of an archive of them lies across the
// sector boundaries at 1536, 2048 and 2560.
constexpr int kWide = 1300;

// A digit stands at every hundredth byte, 0 to 1200, and is the same whatever the letter. Two such
// records therefore differ everywhere except in those 13 places.
QByteArray wide(char letter) {
    QByteArray r(kWide, letter);
    for (int i = 0; i < kWide; i += 100)
        r[i] = char('0' + i / 100 % 10);
    return r;
}

// Record 2 as an update from `old` to `fresh` may leave it: the new bytes in [from, to).
QByteArray partly(const QByteArray &old, const QByteArray &fresh, int from, int to) {
    return old.left(from) + fresh.mid(from, to - from) + old.mid(to);
}

// Hidden files are included and the names sorted, so two listings can be compared to show that an
// open created or removed nothing.
QStringList namesIn(const QString &dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Media where nothing can be renamed, for the reason given.
class NoRename : public SysIo::Faults {
public:
    explicit NoRename(int error) : m_error(error) {}
    // Only renaming fails. Writing still works, so a refused store in the test below is due to the
    // journal and not to the media.
    int before(SysIo::Call call, const QString &) override {
        return call == SysIo::Call::Rename ? m_error : 0;
    }

private:
    int m_error;
};
} // namespace

void TestArchiveFile::journalReplayedOnlyOverItsRecord_data() {
    const QByteArray first = wide('a'), old = wide('o'), fresh = wide('n'), third = wide('c');
    const QByteArray other = wide('e'); // record 2 of an older copy of the archive
    const QByteArray journal = Journals::build(1, old, fresh), earlier = Journals::earlier(1, fresh);
    QByteArray oneByteOff = old;
    // Byte 700 is the digit "7" in both the old and the new record, so an "x" there can come from
    // neither.
    oneByteOff[700] = 'x';

    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QByteArray>("archive");  // as the open finds it
    QTest::addColumn<QByteArray>("expected"); // as the open leaves it
    QTest::addColumn<int>("setAside");        // 0: replayed; n: set aside as "-aside-<n>"
    const QByteArray replayed = first + fresh + third;
    QTest::newRow("old record there: replayed") << journal << first + old + third << replayed << 0;
    // The update may have finished the record without marking the journal. Replaying then writes
    // the same bytes again and does no harm.
    QTest::newRow("new record there: replayed") << journal << replayed << replayed << 0;
    // Record 2 starts at byte 1300, so the sector from 1536 to 2048 covers its bytes 236 to 747.
    // Each byte is still the old or the new one, which is what allows the replay.
    QTest::newRow("one sector of it written: replayed")
        << journal << first + partly(old, fresh, 1536 - kWide, 2048 - kWide) + third << replayed << 0;
    // The reverse case: bytes 748 to 1259, the sector from 2048 to 2560, are still old and the
    // rest is new.
    QTest::newRow("all but one sector written: replayed")
        << journal << first + partly(fresh, old, 2048 - kWide, 2560 - kWide) + third << replayed << 0;
    // 651 is not on a sector boundary, so the comparison cannot work in whole sectors.
    QTest::newRow("written up to where a write failed: replayed")
        << journal << first + partly(old, fresh, 0, 651) + third << replayed << 0;
    QTest::newRow("another record there: set aside")
        << journal << first + other + third << first + other + third << 1;
    QTest::newRow("one byte of neither: set aside")
        << journal << first + oneByteOff + third << first + oneByteOff + third << 1;
    // The archive ends after record 1, so there is no record 2 to compare with, and a replay would
    // make the archive grow.
    QTest::newRow("archive too short: set aside") << journal << first << first << 1;
    QTest::newRow("another set aside before: the next name")
        << journal << first + other + third << first + other + third << 2;
    QTest::newRow("earlier format, old record there: replayed")
        << earlier << first + old + third << replayed << 0;
    // Without the old record in the journal there is nothing to compare, so it is replayed over
    // whatever is there, provided that the archive is long enough.
    QTest::newRow("earlier format, another record there: replayed as always")
        << earlier << first + other + third << replayed << 0;
    QTest::newRow("earlier format, archive too short: set aside") << earlier << first << first << 1;
}

// A journal is replayed only over the record it was written for; over any other it is
// renamed aside, whole, and the archive is not touched. Either way the next open changes
// nothing and the next update journals and mends as usual.
void TestArchiveFile::journalReplayedOnlyOverItsRecord() {
    QFETCH(QByteArray, journal);
    QFETCH(QByteArray, archive);
    QFETCH(QByteArray, expected);
    QFETCH(int, setAside);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Immobili.pro"));
    const QString journalPath = ArchiveFile::journalPath(path);
    const QString aside = journalPath + QStringLiteral("-aside-%1").arg(setAside);
    put(path, archive);
    put(journalPath, journal);
    // Takes the names before the expected one, so with 2 the file "-aside-1" exists already and
    // must not be overwritten.
    for (int n = 1; n < setAside; ++n)
        put(journalPath + QStringLiteral("-aside-%1").arg(n), "an earlier one");
    QVERIFY(ArchiveFile::journalPending(path, kWide));

    // The count follows the archive as left by the open: 3 records, or 1 where it was too short.
    QCOMPARE(Archive::count(path, kWide), std::optional<qint64>(expected.size() / kWide));
    QCOMPARE(readAll(path), expected);
    QVERIFY(!ArchiveFile::journalPending(path, kWide));
    if (setAside) {
        QVERIFY(!QFile::exists(journalPath));
        QCOMPARE(readAll(aside), journal);
    }
    const QStringList names = namesIn(dir.path());
    // The archive plus either the replayed journal, which stays in place, or the files set aside:
    // 2 names for 0 and 1, 3 names for 2.
    QCOMPARE(names.size(), 1 + qMax(setAside, 1));
    const QByteArray kept = setAside ? QByteArray() : readAll(journalPath);
    // A second open must find nothing left to do: same bytes, same names, and a replayed journal
    // unchanged.
    QCOMPARE(Archive::count(path, kWide), std::optional<qint64>(expected.size() / kWide));
    QCOMPARE(readAll(path), expected);
    QCOMPARE(namesIn(dir.path()), names);
    if (!setAside)
        QCOMPARE(readAll(journalPath), kept);

    // The next update starts a journal of its own: a death in the middle is mended.
    const QByteArray later = wide('g');
    {
        DieAtRecordWrite death(path);
        FaultScope scope(&death);
        // Record 1 is updated because it exists in every row, also where the archive holds nothing
        // else.
        QVERIFY(!Archive::store(path, later, 1));
    }
    QVERIFY(ArchiveFile::journalPending(path, kWide));
    QCOMPARE(Archive::count(path, kWide), std::optional<qint64>(expected.size() / kWide));
    QCOMPARE(readAll(path), later + expected.mid(kWide));
    // The new journal takes the usual name, so the one set aside earlier must survive this update
    // whole.
    if (setAside)
        QCOMPARE(readAll(aside), journal);
}

// A journal that must be set aside but cannot be moved: reading shows the archive as it
// is and leaves the journal; writing refuses, since its update would overwrite the journal.
void TestArchiveFile::journalThatCannotBeSetAside() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Immobili.pro"));
    const QString journalPath = ArchiveFile::journalPath(path);
    // Record 2 holds "e" where the journal knows "o" and "n", so it has to be set aside, which the
    // faults below prevent.
    const QByteArray archive = wide('a') + wide('e');
    const QByteArray journal = Journals::build(1, wide('o'), wide('n'));
    put(path, archive);
    put(journalPath, journal);

    for (const int error : {EROFS, EACCES}) {
        // Declared before the scope that points to it, so it is destroyed after the scope has
        // ended.
        NoRename noRename(error);
        FaultScope scope(&noRename);
        QByteArray bytes;
        QVERIFY(Archive::read(path, kWide, 2, bytes));
        QCOMPARE(bytes, wide('e'));
        // Refused even though record 1 is not the one in the journal: there is one journal per
        // archive, and any update would write over it.
        QVERIFY(!Archive::store(path, wide('g'), 1));
        QCOMPARE(readAll(path), archive);
        QCOMPARE(readAll(journalPath), journal);
    }
    // The fault scopes have ended, so this open can rename the journal. It still has its full
    // content after two refused stores.
    QCOMPARE(Archive::count(path, kWide), std::optional<qint64>(2)); // moved at last
    QCOMPARE(readAll(journalPath + QStringLiteral("-aside-1")), journal);
    QCOMPARE(readAll(path), archive);
}

// Runs without an application object, which files, folders and the archive functions do not need.
QTEST_APPLESS_MAIN(TestArchiveFile)
#include "tst_archivefile.moc"

// Small archives of every layout, damaged in every way a single byte can be (each byte
// xor 0x80 and xor 0xFF) and cut at every length, go through open, count, read, scan and
// the subsystem's own reading (export, document load). Nothing may crash, only the
// damaged field (through the archive) or the damaged record (through export) may differ,
// and no decoded field ever holds more than its width: a length byte is never trusted
// past it. A written export holds exactly what its grid shows.
#include "faultplan.h"
#include "journals.h"
#include "layouts.h"
#include "scratch.h"

#include "common/archivefile.h"
#include "common/lists/exporttable.h"
#include "common/recordlayout.h"
#include "common/safefile.h"
#include "common/spreadsheet.h"
#include "common/yeararchive.h"
#include "receipts_notices/core/archives.h"
#include "taxforms/core/f24lists.h"
#include "taxforms/core/f24record.h"
#include "taxforms/core/rlilists.h"
#ifdef HARNESS_EXPORT
#include "registries/outputs/registryexport.h"
#endif

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <numeric>
#include <unistd.h>

namespace {

// Every record as the subsystem reads it for its users, and what it found wrong.
struct Reading {
    QList<QStringList> rows;
    QString fault;
};
// `full` also writes its output.
using SubsystemRead = std::function<Reading(const QString &path, const QString &out, bool full)>;

Reading documents(const YearArchive &archive, const QString &path) {
    Reading read;
    const auto n = DocumentArchive::count(archive, path);
    for (qint64 p = 1; n && p <= *n; ++p) {
        const auto d = DocumentArchive::load(archive, path, p);
        QStringList row;
        for (const ArchiveField &f : archive.fields) {
            row << (d ? d->value(QString::fromLatin1(f.control)) : QStringLiteral("<unreadable>"));
            if (d && row.last().size() > f.width)
                read.fault = QStringLiteral("%1 past its width").arg(QLatin1String(f.control.data()));
        }
        read.rows << row;
    }
    return read;
}

// The rows of an export grid, and with `full` its spreadsheet.
SubsystemRead exportReader(std::span<const FieldDef> layout, std::span<const ExportTable::Column> columns,
                           const QString &worksheet) {
    return [layout, columns, worksheet](const QString &path, const QString &out, bool full) {
        ExportTable::Rows rows(layout, columns);
        const bool read = rows.read(path);
        Reading cells;
        for (int r = 0; r < rows.rowCount(); ++r)
            cells.rows << rows.cells(r);
        if (full) {
            SafeFileWriter file(out);
            if (!read || !file.open() || !ExportTable::write(file, worksheet, columns, rows) ||
                !file.commit())
                cells.fault = QStringLiteral("export failed");
            // The file is written from the stored bytes, the grid from their text: the same cells.
            QFile written(out);
            if (cells.fault.isEmpty() &&
                (!written.open(QIODevice::ReadOnly) ||
                 written.readAll() !=
                     Spreadsheet::document(worksheet, ExportTable::fileColumns(columns), cells.rows)))
                cells.fault = QStringLiteral("the file differs from the grid");
        }
        return cells;
    };
}

SubsystemRead readerOf(const QString &layout) {
#ifdef HARNESS_EXPORT
    const RegistryExport::Table *table = layout == u"landlords"    ? &RegistryExport::kLandlords
                                         : layout == u"tenants"    ? &RegistryExport::kTenants
                                         : layout == u"properties" ? &RegistryExport::kProperties
                                                                   : nullptr;
    if (table)
        return exportReader(table->layout, table->columns, QString::fromUtf8(table->worksheet));
#endif
    if (layout == u"receipts")
        return [](const QString &path, const QString &, bool) { return documents(receiptArchive(), path); };
    if (layout == u"notices")
        return [](const QString &path, const QString &, bool) { return documents(noticeArchive(), path); };
    if (layout == u"f24")
        return exportReader(kF24Layout, F24Lists::kExportColumns, F24Lists::kWorksheet);
    if (layout == u"rli")
        return exportReader(Rli::layout(), RliLists::kExportColumns, RliLists::kWorksheet);
    if (layout == u"duedates")
        return exportReader(DueDate::kLayout, DueDate::exportColumns(false),
                            QStringLiteral("Scadenzario pagamenti"));
    return {};
}

QList<QStringList> fieldsOf(std::span<const FieldDef> layout, const QList<QByteArray> &records) {
    QList<QStringList> out;
    RecordBuffer buffer(layout);
    for (const QByteArray &r : records) {
        buffer.bytes() = r;
        QStringList texts;
        for (int i = 0; i < buffer.fieldCount(); ++i)
            texts << buffer.field(i);
        out << texts;
    }
    return out;
}

} // namespace

class TestDamagedArchives : public QObject {
    Q_OBJECT
private slots:
    void onlyTheDamagedPartDiffers_data();
    void onlyTheDamagedPartDiffers();
    void damagedJournalIsNeverReplayed_data();
    void damagedJournalIsNeverReplayed();
};

// Whether this run takes the layout: every layout, or with CASALVO_TEST_PART=K/N (as ctest runs
// the harness, in parts side by side) the K-th of N parts of about the same work. The work of
// a layout goes with its record's size (every byte is damaged twice): the layouts, largest
// first, each go to the part with the least so far.
bool inThisPart(int layout) {
    const QStringList part = qEnvironmentVariable("CASALVO_TEST_PART").split(u'/');
    bool kRead = false;
    bool nRead = false;
    const int k = part.value(0).toInt(&kRead);
    const int n = part.value(1).toInt(&nRead);
    if (part.size() != 2 || !kRead || !nRead || n < 1 || k < 1 || k > n)
        return true;
    const auto &layouts = archiveLayouts();
    std::vector<int> order(layouts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return recordSize(layouts[size_t(a)].fields) > recordSize(layouts[size_t(b)].fields);
    });
    std::vector<qint64> work(size_t(n), 0);
    for (const int l : order) {
        const auto least = std::min_element(work.begin(), work.end());
        *least += recordSize(layouts[size_t(l)].fields);
        if (l == layout)
            return least - work.begin() == k - 1;
    }
    return false;
}

void TestDamagedArchives::onlyTheDamagedPartDiffers_data() {
    QTest::addColumn<int>("layout");
    for (int l = 0; l < int(archiveLayouts().size()); ++l) {
        if (inThisPart(l))
            QTest::newRow(archiveLayouts()[size_t(l)].name) << l;
    }
}

void TestDamagedArchives::onlyTheDamagedPartDiffers() {
    QFETCH(int, layout);
    const ArchiveLayout &l = archiveLayouts()[size_t(layout)];
    const int size = recordSize(l.fields);
    const QList<QByteArray> records{sampleRecord(l.fields, 1, 1), sampleRecord(l.fields, 2, 1)};
    const QByteArray whole = records[0] + records[1];
    const QList<QStringList> fields = fieldsOf(l.fields, records);
    RecordBuffer offsets(l.fields);
    std::vector<int> fieldAt(static_cast<size_t>(size), 0);
    std::vector<bool> lengthByte(size_t(size), false);
    for (int i = 0; i < offsets.fieldCount(); ++i) {
        lengthByte[size_t(offsets.offsetOf(i))] = true;
        for (int b = 0; b <= l.fields[size_t(i)].width; ++b)
            fieldAt[size_t(offsets.offsetOf(i) + b)] = i;
    }

    // Tens of thousands of archives, each written, read back and exported: on a disk that
    // another program keeps flushing, every write and read waits its turn for the disk's
    // journal, minutes in all, for nothing that this test looks at.
    QTemporaryDir dir(scratchTemplate(QStringLiteral("tst_damagedarchives")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(l.fileName));
    const QString out = dir.filePath(QStringLiteral("Export.xls"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(whole), whole.size());
    }
    const SubsystemRead subsystem = readerOf(QString::fromLatin1(l.name));
    const Reading exported = subsystem ? subsystem(path, out, true) : Reading();
    QVERIFY2(exported.fault.isEmpty(), qPrintable(exported.fault));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(fd >= 0);

    // No field of the records as written holds more than its width; a record read back with
    // the same bytes decodes the same, so only a damaged one is decoded again below.
    const auto withinWidths = [&](const QStringList &texts) {
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i].size() > l.fields[size_t(i)].width) {
                qWarning("field %d holds %d characters", i, int(texts[i].size()));
                return false;
            }
        }
        return true;
    };
    for (const QStringList &written : fields)
        QVERIFY(withinWidths(written));

    int variants = 0;
    // `record` and `field` name the damaged part (-1: none); `count` is what must be read.
    const auto check = [&](qint64 count, int record, int field, bool full) -> bool {
        ++variants;
        if (Archive::count(path, size) != count)
            return false;
        QList<QByteArray> seen;
        const auto scan =
            Archive::scan(path, size, [&](qint64, QByteArrayView bytes) { seen << bytes.toByteArray(); });
        if (!scan.ok || scan.unreadable != 0 || seen.size() != count)
            return false;
        for (int r = 0; r < count; ++r) {
            QByteArray one;
            if (!Archive::read(path, size, r + 1, one) || one != seen[r])
                return false;
            if (r != record && one != records[r])
                return false;
        }
        if (record >= 0) {
            const QStringList now = fieldsOf(l.fields, {seen[record]}).first();
            if (!withinWidths(now))
                return false;
            for (int i = 0; i < now.size(); ++i) {
                if (now[i] != fields[record][i] && i != field)
                    return false;
            }
        }
        QByteArray past("kept");
        if (Archive::read(path, size, count + 1, past) || past != "kept")
            return false;
        if (subsystem) {
            const Reading read = subsystem(path, out, full);
            if (!read.fault.isEmpty()) {
                qWarning("%s", qPrintable(read.fault));
                return false;
            }
            if (read.rows.size() != count)
                return false;
            for (int r = 0; r < count; ++r) {
                if (r != record && read.rows[r] != exported.rows[r])
                    return false;
            }
        }
        return true;
    };

    for (int at = 0; at < whole.size(); ++at) {
        for (const uchar mask : {uchar(0x80), uchar(0xFF)}) {
            const char damaged = char(uchar(whole[at]) ^ mask);
            QCOMPARE(::pwrite(fd, &damaged, 1, at), 1);
            const bool full = at < size && mask == 0xFF && lengthByte[size_t(at)]; // each length byte once
            QVERIFY2(check(2, at / size, fieldAt[size_t(at % size)], full),
                     qPrintable(QStringLiteral("byte %1 xor %2").arg(at).arg(mask, 0, 16)));
        }
        QCOMPARE(::pwrite(fd, whole.constData() + at, 1, at), 1);
    }
    for (int length = whole.size() - 1; length >= 0; --length) {
        QCOMPARE(::ftruncate(fd, length), 0);
        QVERIFY2(check(length / size, -1, -1, length % size == 0),
                 qPrintable(QStringLiteral("cut at %1").arg(length)));
    }
    ::close(fd);
    qInfo("%s: %d damaged archives", l.name, variants);
}

void TestDamagedArchives::damagedJournalIsNeverReplayed_data() {
    onlyTheDamagedPartDiffers_data();
}

// The journal an update leaves when the program dies as it writes the record in place, and
// one of the earlier format, damaged at every byte and cut at every length: the next open
// replays it only whole, and otherwise leaves the archive exactly as it was. A whole journal
// over a record damaged in a way no write of it leaves is set aside, the archive untouched.
void TestDamagedArchives::damagedJournalIsNeverReplayed() {
    QFETCH(int, layout);
    const ArchiveLayout &l = archiveLayouts()[size_t(layout)];
    const int size = recordSize(l.fields);
    const QByteArray whole = sampleRecord(l.fields, 1, 1) + sampleRecord(l.fields, 2, 1);
    const QByteArray fresh = sampleRecord(l.fields, 2, 2);

    QTemporaryDir dir(scratchTemplate(QStringLiteral("tst_damagedarchives")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(l.fileName));
    const QString journalPath = ArchiveFile::journalPath(path);
    const auto put = [](const QString &file, const QByteArray &bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    const auto bytesOf = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    QVERIFY(put(path, whole));
    {
        FaultPlan trace;
        {
            FaultScope scope(&trace);
            QVERIFY(Archive::store(path, fresh, 2));
        }
        int recordWrite = 0;
        while (trace.events[recordWrite].call != SysIo::Call::Write || trace.events[recordWrite].path != path)
            ++recordWrite;
        QVERIFY(put(path, whole));
        QVERIFY(QFile::remove(journalPath));
        FaultPlan death(recordWrite, EIO, true);
        FaultScope scope(&death);
        QVERIFY(!Archive::store(path, fresh, 2));
    }
    const QByteArray journal = bytesOf(journalPath);
    QVERIFY(ArchiveFile::journalPending(path, size));
    QCOMPARE(journal, Journals::build(1, whole.mid(size), fresh));

    // The archive stays as it was unless the journal is replayed, so only the journal is
    // damaged (in place) from one variant to the next.
    const auto opensAs = [&](const QByteArray &expected) {
        return Archive::count(path, size) == 2 && bytesOf(path) == expected &&
               !ArchiveFile::journalPending(path, size);
    };
    for (const QByteArray &written : {journal, Journals::earlier(1, fresh)}) {
        QVERIFY(put(path, whole));
        QVERIFY(put(journalPath, written));
        QVERIFY(opensAs(whole.left(size) + fresh));
        QVERIFY(put(path, whole));
        QVERIFY(put(journalPath, written));
        const int fd = ::open(QFile::encodeName(journalPath).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        for (int at = 0; at < written.size(); ++at) {
            const char damaged = char(uchar(written[at]) ^ 0xFF);
            QCOMPARE(::pwrite(fd, &damaged, 1, at), 1);
            QVERIFY2(opensAs(whole), qPrintable(QStringLiteral("journal byte %1").arg(at)));
            QCOMPARE(::pwrite(fd, written.constData() + at, 1, at), 1);
        }
        for (int length = written.size() - 1; length >= 0; --length) {
            QCOMPARE(::ftruncate(fd, length), 0);
            QVERIFY2(opensAs(whole), qPrintable(QStringLiteral("journal cut at %1").arg(length)));
        }
        ::close(fd);
    }

    // The record under a whole journal damaged at a byte of each sector or so (setting a
    // journal aside flushes the folder, which takes its time). A byte that the new record
    // holds there is what a write of it leaves: that journal is replayed.
    const QString aside = journalPath + QStringLiteral("-aside-1");
    for (int at = 0; at < size; at += 509) {
        QByteArray damaged = whole;
        damaged[size + at] = char(uchar(damaged[size + at]) ^ 0xFF);
        QVERIFY(put(path, damaged));
        QVERIFY(put(journalPath, journal));
        QFile::remove(aside);
        const bool written = damaged[size + at] == fresh[at];
        QVERIFY2(opensAs(written ? whole.left(size) + fresh : damaged),
                 qPrintable(QStringLiteral("record byte %1").arg(at)));
        QVERIFY2(written ? !QFile::exists(aside) : bytesOf(aside) == journal && !QFile::exists(journalPath),
                 qPrintable(QStringLiteral("record byte %1: the journal").arg(at)));
    }
}

QTEST_APPLESS_MAIN(TestDamagedArchives)
#include "tst_damagedarchives.moc"

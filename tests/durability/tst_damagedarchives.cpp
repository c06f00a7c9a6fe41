// Small archives of every layout, damaged in every way a single byte can be (each byte
// xor 0x80 and xor 0xFF) and cut at every length, go through open, count, read, scan and
// the subsystem's own reading (export, document load). Nothing may crash, and only the
// damaged field (through the archive) or the damaged record (through export) may differ.
#include "layouts.h"

#include "common/archivefile.h"
#include "common/recordlayout.h"
#include "common/safefile.h"
#include "common/yeararchive.h"
#include "receipts_notices/core/archives.h"
#include "taxforms/core/f24lists.h"
#include "taxforms/core/f24record.h"
#include "taxforms/core/rlilists.h"
#include "ui/list/core/exporttable.h"
#ifdef HARNESS_EXPORT
#include "registries/outputs/registryexport.h"
#endif

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

// Every record as the subsystem reads it for its users; `full` also writes its output.
using SubsystemRead = std::function<QList<QStringList>(const QString &path, const QString &out, bool full)>;

QList<QStringList> documents(const YearArchive &archive, const QString &path) {
    QList<QStringList> rows;
    const auto n = DocumentArchive::count(archive, path);
    for (qint64 p = 1; n && p <= *n; ++p) {
        const auto d = DocumentArchive::load(archive, path, p);
        QStringList row;
        for (const ArchiveField &f : archive.fields)
            row << (d ? d->value(QString::fromLatin1(f.control)) : QStringLiteral("<unreadable>"));
        rows << row;
    }
    return rows;
}

// The rows of an export grid, and with `full` its spreadsheet.
SubsystemRead exportReader(std::span<const FieldDef> layout, std::span<const ExportTable::Column> columns,
                           const QString &worksheet) {
    return [layout, columns, worksheet](const QString &path, const QString &out, bool full) {
        ExportTable::Rows rows(layout, columns);
        const bool read = rows.read(path);
        QList<QStringList> cells;
        for (int r = 0; r < rows.rowCount(); ++r)
            cells << rows.cells(r);
        if (full) {
            SafeFileWriter file(out);
            if (!read || !file.open() || !ExportTable::write(file, worksheet, columns, rows) ||
                !file.commit())
                cells << QStringList{QStringLiteral("<export failed>")};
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
};

void TestDamagedArchives::onlyTheDamagedPartDiffers_data() {
    QTest::addColumn<int>("layout");
    for (int l = 0; l < int(archiveLayouts().size()); ++l)
        QTest::newRow(archiveLayouts()[size_t(l)].name) << l;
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

    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(l.fileName));
    const QString out = dir.filePath(QStringLiteral("Export.xls"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(whole), whole.size());
    }
    const SubsystemRead subsystem = readerOf(QString::fromLatin1(l.name));
    const QList<QStringList> exported = subsystem ? subsystem(path, out, true) : QList<QStringList>();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(fd >= 0);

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
            for (int i = 0; i < now.size(); ++i) {
                if (now[i] != fields[record][i] && i != field)
                    return false;
            }
        }
        QByteArray past("kept");
        if (Archive::read(path, size, count + 1, past) || past != "kept")
            return false;
        if (subsystem) {
            const QList<QStringList> rows = subsystem(path, out, full);
            if (rows.size() != count)
                return false;
            for (int r = 0; r < count; ++r) {
                if (r != record && rows[r] != exported[r])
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

QTEST_APPLESS_MAIN(TestDamagedArchives)
#include "tst_damagedarchives.moc"

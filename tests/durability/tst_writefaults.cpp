// Every system call of a store and of a document save is failed in turn. Each time the
// failure must be reported and the previous file must stay byte-identical (no temporary
// file, no live journal left); a save repeated after the failure must land exactly once.
// Updates run with no journal yet and over each state a journal can be left in.
#include "faultplan.h"
#include "layouts.h"

#include "common/archivefile.h"
#include "common/inifile.h"
#include "common/pdfinfo.h"
#include "common/safefile.h"
#include "shell/passwordfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Names in the folder other than the watched file and what was there before; a journal
// counts only while it is live (a spent one stays beside its archive by design).
QStringList leftovers(const QString &dir, const QStringList &before, int recordSize) {
    QStringList extra;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        if (recordSize > 0 && name.endsWith(QStringLiteral(".casalvo-journal"))) {
            if (ArchiveFile::journalPending(QDir(dir).filePath(name.chopped(16)), recordSize))
                extra << name;
            continue;
        }
        if (!before.contains(name))
            extra << name;
    }
    return extra;
}

// Fails every write of the journal after the first: the spent mark lands half its bytes.
class HalfMark : public SysIo::Faults {
public:
    int before(SysIo::Call call, const QString &path) override {
        const bool mark = call == SysIo::Call::Write && path.endsWith(QStringLiteral(".casalvo-journal")) &&
                          ++m_journalWrites > 1;
        return mark ? EIO : 0;
    }

private:
    int m_journalWrites = 0;
};

// One writer: what stands in the folder before it runs, the file it changes and the save.
struct Writer {
    QString file;
    int recordSize; // of an archive; 0 for other files
    std::function<void(const QString &dir)> prepare;
    std::function<bool(const QString &path)> save;
};

QByteArray archiveOf(std::span<const FieldDef> fields, int records, QByteArray tail = {}) {
    QByteArray all;
    for (int r = 1; r <= records; ++r)
        all += sampleRecord(fields, r, 1);
    return all + tail;
}

// A one-page PDF document, its cross-reference table counted as it is written.
QByteArray onePagePdf() {
    const QByteArrayList objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                 "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                 "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray table = "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int i = 0; i < objects.size(); ++i) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const QByteArray start = QByteArray::number(pdf.size());
    return pdf + table + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestWriteFaults : public QObject {
    Q_OBJECT
private slots:
    void everyCallFailsInTurn_data();
    void everyCallFailsInTurn();
};

void TestWriteFaults::everyCallFailsInTurn_data() {
    QTest::addColumn<Writer>("writer");
    PdfInfo::useModule(QStringLiteral(CASALVO_PDFINFO_MODULE_PATH));
    for (const ArchiveLayout &layout : archiveLayouts()) {
        const auto fields = layout.fields;
        const QString file = QString::fromLatin1(layout.fileName);
        const int size = recordSize(fields);
        const auto prepare = [=](const QByteArray &tail) {
            return [=](const QString &dir) { put(QDir(dir).filePath(file), archiveOf(fields, 3, tail)); };
        };
        const auto append = [=](const QString &p) {
            return Archive::store(p, sampleRecord(fields, 4, 1), 0) == 4;
        };
        const auto update = [=](const QString &p) {
            return Archive::store(p, sampleRecord(fields, 2, 2), 2) == 2;
        };
        // The journal as an earlier update of record 3 left it: spent, or with half its mark.
        const auto afterUpdate = [=](bool halfMark) {
            return [=](const QString &dir) {
                const QString p = QDir(dir).filePath(file);
                put(p, archiveOf(fields, 3));
                HalfMark faults;
                FaultScope scope(halfMark ? &faults : nullptr);
                QVERIFY(Archive::store(p, sampleRecord(fields, 3, 7), 3) == 3);
            };
        };
        // The journal of an archive of longer records once stood at this name.
        const auto longerJournal = [=](const QString &dir) {
            const QString p = QDir(dir).filePath(file);
            put(p, archiveOf(fields, 4));
            QVERIFY(Archive::store(p, archiveOf(fields, 2), 1) == 1);
            put(p, archiveOf(fields, 3));
        };
        QTest::addRow("append %s", layout.name) << Writer{file, size, prepare({}), append};
        QTest::addRow("append %s over a partial tail", layout.name)
            << Writer{file, size, prepare(QByteArray(17, 'z')), append};
        QTest::addRow("update %s", layout.name) << Writer{file, size, prepare({}), update};
        QTest::addRow("update %s over a spent journal", layout.name)
            << Writer{file, size, afterUpdate(false), update};
        QTest::addRow("update %s over a half-marked journal", layout.name)
            << Writer{file, size, afterUpdate(true), update};
        QTest::addRow("update %s over a longer journal", layout.name)
            << Writer{file, size, longerJournal, update};
    }
    const auto document = [](const QString &dir) {
        put(QDir(dir).filePath(QStringLiteral("Locatori.xls")), "previous export");
    };
    QTest::newRow("document") << Writer{QStringLiteral("Locatori.xls"), 0, document,
                                        [](const QString &p) { return saveFile(p, QByteArray(20000, 'n')); }};
    QTest::newRow("new document") << Writer{QStringLiteral("Stampa.pdf"), 0, [](const QString &) {},
                                            [](const QString &p) { return saveFile(p, "%PDF-1.4"); }};
    // A PDF as the program writes it: given its information by the module the build puts
    // beside the program (loaded at the first PDF), then saved.
    QTest::newRow("PDF document") << Writer{
        QStringLiteral("Fattura.pdf"), 0,
        [](const QString &dir) {
            put(QDir(dir).filePath(QStringLiteral("Fattura.pdf")), "%PDF-1.4 previous invoice");
        },
        [](const QString &p) {
            const QByteArray pdf =
                PdfInfo::withInfo(onePagePdf(), {QStringLiteral("Fattura"), QStringLiteral("Fattura"),
                                                 PdfInfo::kMaker, PdfInfo::kMaker});
            return !pdf.isEmpty() && saveFile(p, pdf);
        }};
    QTest::newRow("settings") << Writer{QStringLiteral("Casalvo.ini"), 0,
                                        [](const QString &dir) {
                                            put(QDir(dir).filePath(QStringLiteral("Casalvo.ini")),
                                                "\xEF\xBB\xBF[Numerazione Ricevute]\r\nInizio=100\r\n");
                                        },
                                        [](const QString &p) {
                                            return writeIniValue(p, QStringLiteral("Numerazione Ricevute"),
                                                                 QStringLiteral("Inizio"),
                                                                 QStringLiteral("200"));
                                        }};
    QTest::newRow("password") << Writer{
        Password::kFileName, 0,
        [](const QString &dir) {
            put(QDir(dir).filePath(Password::kFileName), Password::fileBytes(Password::kFirstAccess));
        },
        [](const QString &p) {
            return Password::change(p, Password::kFirstAccess, QStringLiteral("nuova"),
                                    QStringLiteral("nuova")) == Password::ChangeResult::Changed;
        }};
}

void TestWriteFaults::everyCallFailsInTurn() {
    QFETCH(Writer, writer);

    // A run without faults: the calls to fail, and the file as a good save leaves it.
    QTemporaryDir clean;
    writer.prepare(clean.path());
    const QString cleanPath = QDir(clean.path()).filePath(writer.file);
    const QStringList names = QDir(clean.path()).entryList(QDir::Files | QDir::Hidden);
    const QByteArray before = bytesOf(cleanPath);
    FaultPlan trace;
    {
        FaultScope scope(&trace);
        QVERIFY(writer.save(cleanPath));
    }
    const QByteArray after = bytesOf(cleanPath);
    QVERIFY(after != before);
    QVERIFY(!trace.events.isEmpty());

    for (int i = 0; i < trace.events.size(); ++i) {
        const SysIo::Call call = trace.events[i].call;
        const QString what = QStringLiteral("call %1 (%2 %3)")
                                 .arg(i)
                                 .arg(QLatin1String(callName(call)), QDir(trace.events[i].path).dirName());
        QTemporaryDir dir;
        writer.prepare(dir.path());
        const QString path = QDir(dir.path()).filePath(writer.file);
        FaultPlan plan(i, i % 2 ? ENOSPC : EIO);
        bool saved;
        {
            FaultScope scope(&plan);
            saved = writer.save(path);
        }
        const QByteArray now = bytesOf(path);
        const bool replaced = !saved && call == SysIo::Call::FlushFolder && now == after;
        if (saved) {
            // Only a call after the point of no return may fail unnoticed: marking the
            // journal spent (the next open repeats what is there), or a close.
            const bool mark =
                call == SysIo::Call::Write && trace.events[i].path == ArchiveFile::journalPath(cleanPath);
            QVERIFY2(mark || call == SysIo::Call::Close, qPrintable(what));
            QVERIFY2(now == after, qPrintable(what));
        } else if (replaced) {
            // The new file is in place but its name may not survive a power cut: reported.
        } else {
            QVERIFY2(now == before, qPrintable(what + QStringLiteral(": previous content changed")));
        }
        QStringList extra = leftovers(dir.path(), names + QStringList{writer.file}, writer.recordSize);
        if (saved)
            extra.removeAll(ArchiveFile::journalPath(writer.file)); // repeats what is there
        QVERIFY2(extra.isEmpty(), qPrintable(what + QStringLiteral(": left ") + extra.join(u' ')));

        // Saving again, without faults, gives exactly what one good save gives.
        QVERIFY2(writer.save(path) || saved || replaced, qPrintable(what));
        if (!saved)
            QVERIFY2(bytesOf(path) == after, qPrintable(what + QStringLiteral(": second save")));
        QVERIFY2(leftovers(dir.path(), names + QStringList{writer.file}, writer.recordSize).isEmpty(),
                 qPrintable(what));
    }
}

QTEST_APPLESS_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"

#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <optional>

// A file of fixed-size records with no header: the record at 1-based position p starts
// at byte (p - 1) * size. A window opens it for one action and closes it again.
//
// Safety rules every archive relies on:
//  - opening never truncates: a missing file is created empty, an existing one that
//    cannot be opened is a failure and stays as it is;
//  - a partial record at the end is not a record (the next append overwrites it);
//  - a record reaches the disk in one write and is flushed before the call returns.
class ArchiveFile {
public:
    ArchiveFile(const QString &path, int recordSize);
    ~ArchiveFile();

    ArchiveFile(const ArchiveFile &) = delete;
    ArchiveFile &operator=(const ArchiveFile &) = delete;

    bool openOrCreate();
    bool isOpen() const { return m_file.isOpen(); }

    // Whole records in the file; -1 when the size cannot be taken.
    qint64 recordCount() const;

    bool seek(qint64 index);
    bool readNext(QByteArray &buffer);
    bool writeNext(const QByteArray &buffer);
    qint64 currentIndex() const { return m_index; }
    bool atEnd() const;
    bool close();

    int recordSize() const { return m_recordSize; }
    QString path() const { return m_file.fileName(); }
    QString errorString() const { return m_error; }

private:
    bool fail(const QString &what);

    QFile m_file;
    int m_recordSize;
    qint64 m_index = 0;
    QString m_error;
};

// The frame of every archive action: open (creating a missing archive), one pass, close.
// Each returns failure as a value; the window decides what to show.
namespace Archive {

// Number of whole records; nullopt on failure.
std::optional<qint64> count(const QString &path, int recordSize);

// Reads the record at 1-based `position` into `buffer` (left untouched on failure).
bool read(const QString &path, int recordSize, qint64 position, QByteArray &buffer);

// Writes `buffer` at 1-based `position`, or appends it when `position` is 0.
// A position past count + 1 is refused, so a stale label can never leave a hole.
// Returns the position written, or nullopt on failure.
std::optional<qint64> store(const QString &path, const QByteArray &buffer, qint64 position);

struct ScanResult {
    bool ok = false;    // the archive could be opened and closed
    int unreadable = 0; // records that could not be read and were skipped
};

// Calls `visit(position, bytes)` for every whole record in file order.
ScanResult scan(const QString &path, int recordSize,
                const std::function<void(qint64, const QByteArray &)> &visit);

} // namespace Archive

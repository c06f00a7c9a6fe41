#pragma once

#include <QByteArrayView>
#include <QString>

// Produced files are written to a temporary file beside the target and renamed over it
// only when every byte went out and reached the disk: a failure at any step leaves the
// previous file as it was, removes the temporary file and is reported. Every write's
// length and the flush's result are checked (a flush that fails is never a success),
// and the folder is flushed after the rename so the new name survives a power cut.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString &path);
    ~SafeFileWriter(); // an uncommitted file is cancelled

    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

    bool open();
    // Returns false (and remembers the failure) unless every byte was written.
    bool write(QByteArrayView bytes);
    // Renames over the target; false if any earlier step failed. Nothing is left behind.
    bool commit();
    void cancel();

    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }

private:
    bool fail(const char *what);
    void discard();

    QString m_path;
    QString m_temp;
    int m_fd = -1;
    bool m_failed = false;
    QString m_error;
};

// Writes the whole file at once through SafeFileWriter.
bool saveFile(const QString &path, QByteArrayView bytes, QString *error = nullptr);

namespace SafeFile {

// Our temporary files are named "<target>.casalvo-tmp-<pid>-<random>", so that one left
// by a killed program is recognisably ours and can be removed at the next start.
inline constexpr char kTempMarker[] = ".casalvo-tmp-";
QString temporaryName(const QString &target);

// Removes from `folder` the temporary files whose process is not a running Casalvo of
// this program folder (one running our own executable). Returns how many were removed.
int removeStaleTemporaries(const QString &folder);

} // namespace SafeFile

#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Produced files are written to a temporary file and renamed over the old one only when
// every byte went out: a failure leaves the previous file as it was. QSaveFile alone
// commits a short write as if it were whole, so every write's length is checked here.
class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString &path);

    bool open();
    // Returns false (and remembers the failure) unless every byte was written.
    bool write(QByteArrayView bytes);
    // Renames over the target; false if any earlier step failed. Nothing is left behind.
    bool commit();
    void cancel();

    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }

    // For tests: the device underneath, to replace with one that fails.
    QSaveFile &device() { return m_file; }

private:
    QSaveFile m_file;
    bool m_failed = false;
    QString m_error;
};

// Writes the whole file at once through SafeFileWriter.
bool saveFile(const QString &path, QByteArrayView bytes, QString *error = nullptr);

#include "safefile.h"

SafeFileWriter::SafeFileWriter(const QString &path) : m_file(path) {}

bool SafeFileWriter::open() {
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_failed = true;
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool SafeFileWriter::write(QByteArrayView bytes) {
    if (m_failed || !m_file.isOpen())
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            m_failed = true;
            m_error = m_file.errorString();
            m_file.cancelWriting();
            return false;
        }
        done += n;
    }
    return true;
}

bool SafeFileWriter::commit() {
    if (m_failed || !m_file.isOpen()) {
        if (m_file.isOpen()) {
            m_file.cancelWriting();
            m_file.commit(); // discards the temporary file
        }
        return false;
    }
    if (!m_file.flush() || !m_file.commit()) {
        m_failed = true;
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void SafeFileWriter::cancel() {
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
    m_failed = true;
}

bool saveFile(const QString &path, QByteArrayView bytes, QString *error) {
    SafeFileWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

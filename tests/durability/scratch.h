#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The scratch folders of the harnesses, and their files.

// A QTemporaryDir template in memory where the system offers a folder there: a harness that
// opens thousands of archives rebuilds every disk itself, and on a real one the flushes the
// opens make would only cost time.
inline QString scratchTemplate(const QString &name) {
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString root = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return root + u'/' + name + QStringLiteral("-XXXXXX");
}

// A whole file as it stands, or "<missing>".
inline QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// A QTemporaryDir template in memory where the system offers a folder there: a harness that
// opens thousands of archives rebuilds every disk itself, and on a real one the flushes the
// opens make would only cost time.
inline QString scratchTemplate(const QString &name) {
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString root = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return root + u'/' + name + QStringLiteral("-XXXXXX");
}

#pragma once

#include <QDir>
#include <QString>

// The one folder the program keeps its files in: archives, settings, password file,
// logo and produced documents. Normally the executable's folder; tests pass their own.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString &dir) : m_dir(QDir(dir).absolutePath()) {}

    QString path() const { return m_dir; }
    // The folder ending with its separator, as shown in paths handed to the desktop.
    QString pathWithSeparator() const { return m_dir.endsWith(u'/') ? m_dir : m_dir + u'/'; }
    QString file(const QString &name) const { return pathWithSeparator() + name; }

private:
    QString m_dir;
};

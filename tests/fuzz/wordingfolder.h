#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <utility>

// A scratch folder laid out as a template folder: shared/NAME.txt for each wording given, for
// the template inputs to include. Removed when the run ends; a run that cannot write it stops.
class WordingFolder {
public:
    explicit WordingFolder(const QList<std::pair<const char *, const char *>> &wordings) {
        QDir(m_dir.path()).mkdir(QStringLiteral("shared"));
        for (const auto &[name, text] : wordings) {
            QFile f(m_dir.filePath(QStringLiteral("shared/%1.txt").arg(QLatin1String(name))));
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != qint64(qstrlen(text)))
                std::abort();
        }
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

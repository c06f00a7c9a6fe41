#pragma once

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The text of a PDF file as poppler's pdftotext reads it, one string per page;
// empty when pdftotext is missing or fails.
inline QStringList pdfPages(const QString &path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                   QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline bool havePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The document information of a PDF file as poppler's pdfinfo reads it ("Title",
// "Subject", "Creator", "Producer", "Pages" ...); empty when pdfinfo is missing or fails.
inline QMap<QString, QString> pdfInfo(const QString &path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QMap<QString, QString> info;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

// The four entries every PDF document of the program carries.
inline QMap<QString, QString> documentInfo(const QString &title, const QString &subject,
                                           const QString &maker) {
    return {{QStringLiteral("Title"), title},
            {QStringLiteral("Subject"), subject},
            {QStringLiteral("Creator"), maker},
            {QStringLiteral("Producer"), maker}};
}

inline QMap<QString, QString> documentInfoOf(const QString &path) {
    const QMap<QString, QString> all = pdfInfo(path);
    QMap<QString, QString> four;
    for (const char *key : {"Title", "Subject", "Creator", "Producer"})
        four.insert(QLatin1String(key), all.value(QLatin1String(key), QStringLiteral("<none>")));
    return four;
}

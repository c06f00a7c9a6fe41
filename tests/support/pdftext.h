#pragma once

#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// What a poppler tool writes about a PDF file; empty when the tool is missing or fails.
inline QByteArray popplerOutput(const char *name, const QStringList &arguments) {
    const QString tool = QStandardPaths::findExecutable(QLatin1String(name));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The text of a PDF file as poppler's pdftotext reads it, one string per page;
// empty when pdftotext is missing or fails.
inline QStringList pdfPages(const QString &path) {
    const QByteArray text = popplerOutput("pdftotext", {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                        QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (text.isEmpty())
        return {};
    QStringList pages = QString::fromUtf8(text).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words of a PDF file's pages where poppler's pdftotext -bbox finds them: each with
// its box in points from the page's top left corner, as printed (a word drawn partly off
// the page keeps its whole box). Empty when pdftotext is missing or fails.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size;
    QList<PdfWord> words;
};
inline QList<PdfPage> pdfWords(const QString &path) {
    const QString html =
        QString::fromUtf8(popplerOutput("pdftotext", {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                      QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                       "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<PdfPage> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0) {
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
            continue;
        }
        if (pages.isEmpty())
            continue;
        QString text = m.captured(7);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.last().words.append(
            {text, QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                          QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
    }
    return pages;
}

inline bool havePdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The document information of a PDF file as poppler's pdfinfo reads it ("Title",
// "Subject", "Creator", "Producer", "Pages" ...); empty when pdfinfo is missing or fails.
inline QMap<QString, QString> pdfInfo(const QString &path) {
    const QByteArray text = popplerOutput("pdfinfo", {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (text.isEmpty())
        return {};
    QMap<QString, QString> info;
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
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

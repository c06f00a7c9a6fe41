#pragma once

#include "common/cp1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// Documents compared with the copies kept in a test's golden/ folder, one line per segment,
// so that a changed clause shows as a changed line in the test's message and in the
// history. CASALVO_UPDATE_GOLDEN=1 rewrites the copies from what the program writes now:
// run it after a wording change that is meant, and read the difference before committing.
namespace Golden {

inline QString folder() {
    return QString::fromLocal8Bit(qgetenv("CASALVO_TEST_DATA")) + QStringLiteral("/golden");
}

// Segments one a line; a document holds no line break of its own, so nothing is lost.
inline QByteArray lines(const QList<QByteArray> &segments) {
    QByteArray out;
    for (const QByteArray &s : segments)
        out += s + '\n';
    return out;
}

// Empty when `actual` is what golden/<name> holds (or was rewritten into it); otherwise the
// first line that differs, with both versions as typed: an RTF document ("*.rtf.txt") read
// as the Windows-1252 it is, any other copy as UTF-8. Report it with QFAIL, which prints
// all of it: QVERIFY2 cuts its message at 1024 bytes, and a line is a whole paragraph.
inline QString compare(const QString &name, const QByteArray &actual) {
    const QString path = folder() + u'/' + name;
    if (qEnvironmentVariableIntValue("CASALVO_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(folder());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual) != actual.size())
            return QStringLiteral("%1: cannot be rewritten").arg(path);
        return {};
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: missing (CASALVO_UPDATE_GOLDEN=1 writes it)").arg(path);
    const QByteArray expected = in.readAll();
    if (expected == actual)
        return {};
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    qsizetype line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    const bool windows1252 = name.endsWith(QStringLiteral(".rtf.txt"));
    const auto at = [line, windows1252](const QList<QByteArray> &l) {
        if (line >= l.size())
            return QStringLiteral("(end of document)");
        return windows1252 ? Cp1252::decode(l[line]) : QString::fromUtf8(l[line]);
    };
    return QStringLiteral("%1, line %2\n  kept:    %3\n  written: %4")
        .arg(path)
        .arg(line + 1)
        .arg(at(want), at(got));
}

// The value every field takes in a filled document: blanks to trim, accented letters,
// braces, a backslash, Windows-1252 punctuation, a tab, and two characters that
// Windows-1252 lacks (one outside the 16-bit range); the field's name tells where it went.
inline QString filledValue(const QString &name) {
    return QStringLiteral("  Citt\u00e0 \u00c8 {") + name +
           QStringLiteral("} a\\b \u20ac\u2019\t\u2603\U0001D11E  ");
}

} // namespace Golden

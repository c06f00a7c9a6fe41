#include "common/templatetext.h"

#include <QFile>
#include <QRegularExpression>

namespace TemplateText {

namespace {

const QString kInclude = QStringLiteral("#include ");
constexpr int kMaxDepth = 8; // deeper than any template nests: a loop

const QRegularExpression &inlineMark() {
    static const QRegularExpression re(QStringLiteral("\u27E6#([A-Za-z0-9-]+)\u27E7"));
    return re;
}

const QRegularExpression &flagLine() {
    static const QRegularExpression re(QStringLiteral("^([?!])([A-Za-z0-9-]+) (.*)$"));
    return re;
}

bool readFile(const QString &path, QString *text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(f.readAll());
    return true;
}

QStringList splitLines(const QString &text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the final newline ends the last line
    return lines;
}

struct Expander {
    QString folder;
    QStringList flags;
    QHash<QString, QString> given;
    Expansion out;

    QString sharedPath(const QString &name) const {
        return folder + QStringLiteral("/shared/") + name + QStringLiteral(".txt");
    }

    QString inlined(const QString &line, int depth) {
        if (!line.contains(QStringLiteral("\u27E6#")))
            return line;
        QString result;
        qsizetype at = 0;
        auto it = inlineMark().globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            result += line.mid(at, m.capturedStart() - at);
            at = m.capturedEnd();
            const QString name = m.captured(1);
            if (given.contains(name)) {
                result += given.value(name);
                continue;
            }
            QString text;
            if (depth >= kMaxDepth) {
                out.errors.append(QStringLiteral("too deep: %1").arg(name));
            } else if (!readFile(sharedPath(name), &text)) {
                out.errors.append(QStringLiteral("no shared wording: %1").arg(name));
            } else {
                const QStringList lines = splitLines(text);
                if (lines.size() != 1)
                    out.errors.append(QStringLiteral("not one line: %1").arg(name));
                else
                    result += inlined(lines.constFirst(), depth + 1);
            }
        }
        return result + line.mid(at);
    }

    void lines(const QString &text, int depth) {
        for (const QString &l : splitLines(text))
            line(l, depth);
    }

    void line(const QString &line, int depth) {
        if (line.startsWith(u'#')) {
            const QString name = line.mid(kInclude.size());
            QString included;
            if (!line.startsWith(kInclude))
                out.errors.append(QStringLiteral("unknown line: %1").arg(line));
            else if (depth >= kMaxDepth)
                out.errors.append(QStringLiteral("too deep: %1").arg(name));
            else if (!readFile(sharedPath(name), &included))
                out.errors.append(QStringLiteral("no shared wording: %1").arg(name));
            else
                lines(included, depth + 1);
            return;
        }
        if (line.startsWith(u'?') || line.startsWith(u'!')) {
            const QRegularExpressionMatch m = flagLine().match(line);
            if (!m.hasMatch())
                out.errors.append(QStringLiteral("unknown line: %1").arg(line));
            else if (flags.contains(m.captured(2)) == (m.captured(1) == u"?"))
                this->line(m.captured(3), depth); // the rest is a line of its own: a flag, an include
            return;
        }
        out.lines.append(inlined(line, depth));
    }
};

} // namespace

Expansion expandText(const QString &folder, const QString &text, const QStringList &flags,
                     const QHash<QString, QString> &given) {
    Expander e{folder, flags, given, {}};
    e.lines(text, 0);
    return e.out;
}

Expansion expand(const QString &folder, const QString &name, const QStringList &flags,
                 const QHash<QString, QString> &given) {
    QString text;
    if (!readFile(folder + u'/' + name + QStringLiteral(".txt"), &text))
        return {{}, {QStringLiteral("no template: %1").arg(name)}};
    return expandText(folder, text, flags, given);
}

QStringList includesNamed(const QString &text) {
    QStringList names;
    const auto add = [&](const QString &name) {
        if (!names.contains(name))
            names.append(name);
    };
    for (QString line : splitLines(text)) {
        for (QRegularExpressionMatch m = flagLine().match(line); m.hasMatch(); m = flagLine().match(line))
            line = m.captured(3); // what a condition keeps
        if (line.startsWith(kInclude))
            add(line.mid(kInclude.size()));
        auto it = inlineMark().globalMatch(line);
        while (it.hasNext())
            add(it.next().captured(1));
    }
    return names;
}

} // namespace TemplateText

/*
 * Writes values into a small bold and italic markup and splits such markup back into runs. escape
 * and parse mirror each other: the three characters one replaces are the three entities the other
 * turns back, so a value put in through bold or italic comes out of plainText as it was. parse
 * walks the text once, with a nesting depth for each style.
 */
#include "common/markup.h"

namespace Markup {

QString escape(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

QString bold(QStringView value) {
    return QLatin1String("<b>") + escape(value) + QLatin1String("</b>");
}

QString italic(QStringView value) {
    return QLatin1String("<i>") + escape(value) + QLatin1String("</i>");
}

QList<Run> parse(QStringView markup) {
    struct Token {
        QLatin1String text;
        int boldDelta;
        int italicDelta;
        QChar literal; // for entities
    };
    static const Token tokens[] = {
        {QLatin1String("<b>"), 1, 0, QChar()},       {QLatin1String("</b>"), -1, 0, QChar()},
        {QLatin1String("<i>"), 0, 1, QChar()},       {QLatin1String("</i>"), 0, -1, QChar()},
        {QLatin1String("&lt;"), 0, 0, QChar(u'<')},  {QLatin1String("&gt;"), 0, 0, QChar(u'>')},
        {QLatin1String("&amp;"), 0, 0, QChar(u'&')},
    };

    QList<Run> runs;
    int boldDepth = 0;
    int italicDepth = 0;
    QString current;
    // The run takes the depths as they stand, so this must be called before a tag changes them. A
    // piece styled like the last run joins it, which keeps neighbouring runs different.
    const auto flush = [&] {
        if (current.isEmpty())
            return;
        const Run run{current, boldDepth > 0, italicDepth > 0};
        if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().italic == run.italic)
            runs.last().text += current;
        else
            runs.append(run);
        current.clear();
    };

    for (qsizetype i = 0; i < markup.size();) {
        const QChar c = markup[i];
        const Token *hit = nullptr;
        if (c == u'<' || c == u'&') {
            for (const Token &t : tokens) {
                if (markup.mid(i).startsWith(t.text, Qt::CaseInsensitive)) {
                    hit = &t;
                    break;
                }
            }
        }
        if (!hit) {
            current += c;
            ++i;
            continue;
        }
        // Steps over the whole token, so the character an entity gives is never read again as the
        // start of another.
        i += hit->text.size();
        if (!hit->literal.isNull()) {
            current += hit->literal;
            continue;
        }
        flush();
        // Held at zero, since a stray closing tag counted as -1 would cancel the next opening one.
        boldDepth = qMax(0, boldDepth + hit->boldDelta);
        italicDepth = qMax(0, italicDepth + hit->italicDelta);
    }
    flush();
    return runs;
}

QString plainText(QStringView markup) {
    QString out;
    for (const Run &r : parse(markup))
        out += r.text;
    return out;
}

} // namespace Markup

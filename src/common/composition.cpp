/*
 * Splits a pattern into literal and named runs in one scan, which both filling and listing names
 * rely on, so the two agree on what counts as a field.
 */
#include "common/composition.h"

#include <QStringList>

namespace Composition {

QList<Run> parse(QStringView pattern, Marks marks) {
    QList<Run> out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const qsizetype open = pattern.indexOf(marks.open, i);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf(marks.close, open);
        // An opening mark that is never closed is plain text: "a{b" comes back as one literal run,
        // brace included.
        if (close < 0) {
            out.append({pattern.mid(i).toString(), false});
            break;
        }
        if (open > i)
            out.append({pattern.mid(i, open - i).toString(), false});
        out.append({pattern.mid(open + 1, close - open - 1).toString(), true});
        i = close + 1;
    }
    return out;
}

QString fill(QStringView pattern, const std::function<QString(const QString &)> &lookup, Marks marks) {
    QString out;
    for (const Run &p : parse(pattern, marks))
        out += p.isName ? lookup(p.text) : p.text;
    return out;
}

QStringList names(QStringView pattern, Marks marks) {
    QStringList out;
    for (const Run &p : parse(pattern, marks)) {
        if (p.isName)
            out.append(p.text);
    }
    return out;
}

} // namespace Composition

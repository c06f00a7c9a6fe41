#include "ui/reader/accessibletext.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace AccessibleText {

namespace {

// Where the spans of `text` begin and end, from 0 to its length. Words are told apart from
// the blanks and signs between them, as a reader moving word by word expects; a one-line
// text is one line and one paragraph.
QList<int> bounds(const QString &text, QAccessible::TextBoundaryType boundary) {
    QList<int> at{0};
    const int length = int(text.size());
    QTextBoundaryFinder::BoundaryType type;
    switch (boundary) {
    case QAccessible::CharBoundary:
        type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    default:
        if (length > 0)
            at << length;
        return at;
    }
    QTextBoundaryFinder finder(type, text);
    // Each step moves forward or ends (-1) at the end of the text, so this always stops.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        const bool wordEdge =
            finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
        if (next < length && type == QTextBoundaryFinder::Word && !wordEdge)
            continue;
        if (next > at.last())
            at << int(std::min<qsizetype>(next, length));
        if (next >= length)
            break;
    }
    if (length > 0 && at.last() != length)
        at << length;
    return at;
}

QString none(int position, int *start, int *end) {
    *start = *end = position;
    return QString();
}

} // namespace

QString span(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Span which, int *start,
             int *end) {
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return none(-1, start, end);
    const QList<int> at = bounds(text, boundary);
    const int spans = int(at.size()) - 1;
    if (spans <= 0)
        return none(0, start, end);
    // The span holding the offset. At the end of the text, a character is none but a word,
    // a sentence or the line is the last one: a reader asks there after moving to the end.
    int index = int(std::upper_bound(at.cbegin(), at.cend(), offset) - at.cbegin()) - 1;
    if (offset == length)
        index = boundary == QAccessible::CharBoundary ? spans : spans - 1;
    if (which == Span::Before)
        --index;
    else if (which == Span::After)
        ++index;
    if (index < 0)
        return none(0, start, end);
    if (index >= spans)
        return none(length, start, end);
    *start = at[index];
    *end = at[index + 1];
    return text.mid(*start, *end - *start);
}

Range range(int length, int start, int end) {
    Range r;
    r.start = std::clamp(start, 0, length);
    r.end = std::clamp(end, r.start, length);
    return r;
}

QString slice(const QString &text, int start, int end) {
    const Range r = range(int(text.size()), start, end);
    return text.mid(r.start, r.end - r.start);
}

} // namespace AccessibleText

#pragma once

#include <QAccessible>
#include <QString>

// The spans of a one-line text that a screen reader asks for as it moves through a field:
// the character, word or sentence at, before or after an offset, or the whole line. Every
// request is answered at once, whatever the offset: the toolkit's own answer never returned
// for a word or sentence asked at the very end of a text, and the whole program stopped.
namespace AccessibleText {

enum class Span { At, Before, After };

// `offset` runs from 0 to the text's length, -1 standing for its end. A span is returned
// with its start and end; none (an offset outside the text, or nothing before or after)
// is an empty text, with start and end where it would have been (-1 for an offset outside).
QString span(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Span which, int *start,
             int *end);

// The range between two offsets a tool gives, in a text of `length` characters: each offset
// clamped to the text (with no overflow, whatever the numbers), and a reversed range empty,
// at its start.
struct Range {
    int start = 0;
    int end = 0;
};
Range range(int length, int start, int end);

// The characters of `text` in that range.
QString slice(const QString &text, int start, int end);

} // namespace AccessibleText

#pragma once

#include <QString>

// The program's own text rules. They deliberately differ from Qt's Unicode-aware ones:
// stored files were written by these rules, and a search must find what was stored.
namespace Text {

// Drops characters whose code is at most U+0020 from both ends.
QString trim(QStringView text);

// Only the ASCII letters change; accented letters keep their case.
QString upperAscii(QStringView text);
QString lowerAscii(QStringView text);

// Substring test with A-Z folded on both sides (other letters must match exactly).
bool containsFolded(QStringView haystack, QStringView needle);

// Text cut to at most `width` characters.
inline QString left(const QString &text, qsizetype width) {
    return text.left(width);
}

// True when the text is made only of the digits 0-9 (and is not empty).
bool isDigits(QStringView text);

} // namespace Text

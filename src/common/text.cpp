/*
 * Trims, folds and tests text by code unit, with no regard to locale or Unicode classes, and gives
 * back new strings without changing its input.
 */
#include "common/text.h"

namespace Text {

QString trim(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Tabs and other control characters go as well, while a no-break space (U+00A0) stays. Blank
    // text gives an empty string.
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin).toString();
}

QString upperAscii(QStringView text) {
    QString out = text.toString();
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return out;
}

QString lowerAscii(QStringView text) {
    QString out = text.toString();
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return out;
}

bool containsFolded(QStringView haystack, QStringView needle) {
    return lowerAscii(haystack).contains(lowerAscii(needle));
}

bool isDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace Text

#include "common/lists/findbox.h"

#include "common/cp1252.h"
#include "common/lists/listlines.h"
#include "common/text.h"

namespace {

char16_t folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

char folded(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Whether `in` holds `text` (already folded), folding `in` as it is read: the find walks
// every line of a long list, in UTF-16 or in the list's Windows-1252 bytes alike.
template <typename Char> bool containsFolded(const Char *in, qsizetype size, const Char *text, qsizetype n) {
    if (n == 0)
        return false;
    for (qsizetype start = 0; start + n <= size; ++start) {
        qsizetype k = 0;
        while (k < n && folded(in[start + k]) == text[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

} // namespace

bool FindBox::lineMatches(QStringView line, QStringView foldedText) {
    return containsFolded(line.utf16(), line.size(), foldedText.utf16(), foldedText.size());
}

bool FindBox::lineMatches(QByteArrayView line, QByteArrayView foldedText) {
    return containsFolded(line.data(), line.size(), foldedText.data(), foldedText.size());
}

FindBox::Step FindBox::find(const QStringList &lines, int selected, const QString &typed) {
    return find(
        int(lines.size()), [&lines](int i) { return QStringView(lines[i]); }, selected, typed);
}

FindBox::Step FindBox::findIn(const ListLines &lines, int selected, const QString &typed) {
    // The lines are kept in Windows-1252: the text is looked for in their bytes, folded
    // the same way. A text that Windows-1252 cannot hold is in no line.
    bool encodable = true;
    const QByteArray foldedBytes = Cp1252::encode(Text::lowerAscii(typed), &encodable);
    return step(int(lines.size()), selected, typed,
                [&](int i) { return encodable && lineMatches(lines.bytes(i), foldedBytes); });
}

FindBox::Step FindBox::find(int count, const std::function<QStringView(int)> &line, int selected,
                            const QString &typed) {
    const QString foldedText = Text::lowerAscii(typed);
    return step(count, selected, typed, [&](int i) { return lineMatches(line(i), foldedText); });
}

FindBox::Step FindBox::step(int count, int selected, const QString &typed,
                            const std::function<bool(int)> &matches) {
    if (count <= 0)
        return {Outcome::EmptyList, -1};
    const int n = count;
    if (selected < 0 || selected >= n)
        selected = 0;

    const QString foldedText = Text::lowerAscii(typed);
    const bool again = foldedText == m_memory;
    m_memory = foldedText;

    // A new text starts at the first line; the same text starts after the selection
    // and comes back to it last.
    const int start = again ? selected + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (matches(i))
            return {Outcome::Found, i};
    }
    return {Outcome::NotFound, selected};
}

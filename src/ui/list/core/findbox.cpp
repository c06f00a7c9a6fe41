#include "ui/list/core/findbox.h"

#include "common/text.h"

bool FindBox::lineMatches(QStringView line, QStringView foldedText) {
    if (foldedText.isEmpty())
        return false;
    return Text::lowerAscii(line).contains(foldedText);
}

FindBox::Step FindBox::find(const QStringList &lines, int selected, const QString &typed) {
    if (lines.isEmpty())
        return {Outcome::EmptyList, -1};
    const int n = int(lines.size());
    if (selected < 0 || selected >= n)
        selected = 0;

    const QString folded = Text::lowerAscii(typed);
    const bool again = folded == m_memory;
    m_memory = folded;

    // A new text starts at the first line; the same text starts after the selection
    // and comes back to it last.
    const int start = again ? selected + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (lineMatches(lines[i], folded))
            return {Outcome::Found, i};
    }
    return {Outcome::NotFound, selected};
}

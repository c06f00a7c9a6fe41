#include "ui/list/core/listlines.h"

#include <algorithm>
#include <cstring>
#include <new>

ListLines::ListLines(const ListLines &other) {
    *this = other;
}

ListLines &ListLines::operator=(const ListLines &other) {
    if (this == &other)
        return *this;
    clear();
    grow(other.m_used);
    if (other.m_used > 0)
        std::memcpy(m_text.get(), other.m_text.get(), size_t(other.m_used) * sizeof(char16_t));
    m_used = other.m_used;
    m_rows = other.m_rows;
    m_longest = other.m_longest;
    return *this;
}

void ListLines::grow(qsizetype needed) {
    if (needed <= m_capacity)
        return;
    // Doubled, so that a list of any length is copied a handful of times at most; realloc
    // moves a large block by remapping it rather than copying.
    const qsizetype capacity = std::max({needed, m_capacity * 2, qsizetype(16384)});
    auto *text = static_cast<char16_t *>(std::realloc(m_text.get(), size_t(capacity) * sizeof(char16_t)));
    if (!text)
        throw std::bad_alloc();
    (void)m_text.release();
    m_text.reset(text);
    m_capacity = capacity;
}

char16_t *ListLines::beginLine(qsizetype most) {
    grow(m_used + most);
    return m_text.get() + m_used;
}

void ListLines::endLine(qsizetype length, qint64 position) {
    Q_ASSERT(m_used + length <= m_capacity);
    m_rows.push_back({position, m_used, length});
    m_used += length;
    m_longest = std::max(m_longest, length);
}

void ListLines::append(QStringView line, qint64 position) {
    char16_t *to = beginLine(line.size());
    if (!line.isEmpty())
        std::memcpy(to, line.utf16(), size_t(line.size()) * sizeof(char16_t));
    endLine(line.size(), position);
}

namespace {

char16_t folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// One line being sorted: where its text is, and its row, which breaks every tie.
struct SortKey {
    const char16_t *text;
    qsizetype length;
    quint32 row;
};

// Four folded characters from `at`, the first in the highest bits; blanks past the end.
quint64 word(const SortKey &k, qsizetype at) {
    quint64 w = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        w = (w << 16) | (i < k.length ? folded(k.text[i]) : 0u);
    return w;
}

// Orders lines that agree before `depth` characters: a three-way quicksort on four folded
// characters at a time, so that lines sharing a long beginning are not compared from
// their first character over and over. A line that has ended sorts before every longer
// one it begins; lines alike keep the order of their rows.
void sortFrom(SortKey *keys, size_t n, qsizetype depth) {
    while (n > 1) {
        if (n <= 12) {
            const auto before = [depth](const SortKey &a, const SortKey &b) {
                for (qsizetype i = depth;; ++i) {
                    if (i >= a.length || i >= b.length)
                        return a.length != b.length ? a.length < b.length : a.row < b.row;
                    const char16_t x = folded(a.text[i]), y = folded(b.text[i]);
                    if (x != y)
                        return x < y;
                }
            };
            std::sort(keys, keys + n, before);
            return;
        }
        const quint64 pivot = word(keys[n / 2], depth);
        size_t lt = 0, i = 0, gt = n;
        while (i < gt) {
            const quint64 w = word(keys[i], depth);
            if (w < pivot)
                std::swap(keys[lt++], keys[i++]);
            else if (w > pivot)
                std::swap(keys[i], keys[--gt]);
            else
                ++i;
        }
        sortFrom(keys, lt, depth);
        sortFrom(keys + gt, n - gt, depth);
        // The lines whose four characters equal the pivot's: those that end within them
        // come first, shorter before longer, then the rest go on with the next four.
        SortKey *equal = keys + lt;
        size_t count = gt - lt;
        SortKey *ongoing =
            std::partition(equal, equal + count, [depth](const SortKey &k) { return k.length <= depth + 4; });
        std::sort(equal, ongoing, [](const SortKey &a, const SortKey &b) {
            return a.length != b.length ? a.length < b.length : a.row < b.row;
        });
        keys = ongoing;
        n = count - size_t(ongoing - equal);
        depth += 4;
    }
}

} // namespace

void ListLines::sortByLine() {
    if (m_rows.size() < 2)
        return;
    std::vector<SortKey> keys(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        keys[i] = {m_text.get() + m_rows[i].start, m_rows[i].length, quint32(i)};
    sortFrom(keys.data(), keys.size(), 0);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const SortKey &k : keys)
        sorted.push_back(m_rows[k.row]);
    m_rows = std::move(sorted);
}

void ListLines::clear() {
    m_text.reset();
    m_used = 0;
    m_capacity = 0;
    std::vector<Row>().swap(m_rows);
    m_longest = 0;
}

QList<ListEntry> ListLines::toList() const {
    QList<ListEntry> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

QStringList ListLines::texts() const {
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(line(i).toString());
    return out;
}

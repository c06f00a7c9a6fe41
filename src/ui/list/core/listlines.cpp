/*
 * Keeps a list's text in one growing block, with rows that point into it by offset. A line is
 * added by beginLine, which makes room at the end, and endLine, which records the row and moves
 * the end on. As rows hold offsets and not pointers, they stay valid when grow moves the block,
 * and sorting reorders them without touching the text.
 */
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
    // The old block was let go first, so growing doesn't copy text that is about to be replaced.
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
    // When realloc fails the old block is still there and still owned by m_text, so the lines read
    // so far survive the exception.
    if (!text)
        throw std::bad_alloc();
    (void)m_text.release();
    // On success realloc has already taken care of the old block. The old pointer is therefore
    // released rather than freed, or it would be freed twice.
    m_text.reset(text);
    m_capacity = capacity;
}

// The pointer holds until the next growth, so a line has to be written and ended before another is
// begun.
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

void ListLines::sortByLine() {
    if (m_rows.size() < 2)
        return;
    // Every line folded once into one buffer, and its first four folded characters packed
    // into a number that settles most comparisons without reading the text.
    const std::unique_ptr<char16_t[]> folded = std::make_unique_for_overwrite<char16_t[]>(size_t(m_used));
    const char16_t *text = m_text.get();
    for (qsizetype i = 0; i < m_used; ++i) {
        const char16_t c = text[i];
        folded[size_t(i)] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    struct Key {
        quint64 prefix;
        quint32 index;
    };
    std::vector<Key> keys(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        quint64 prefix = 0;
        for (qsizetype k = 0; k < 4; ++k)
            prefix = (prefix << 16) | (k < r.length ? folded[size_t(r.start + k)] : 0u);
        keys[i] = {prefix, quint32(i)};
    }
    const auto view = [&](quint32 i) {
        const Row &r = m_rows[i];
        return QStringView(folded.get() + r.start, r.length);
    };
    // The index breaks ties, so that lines alike keep their order.
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // Equal prefixes settle nothing, as the lines may differ from the fifth character on, so
        // the whole folded lines are compared.
        const int c = view(a.index).compare(view(b.index));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const Key &k : keys)
        sorted.push_back(m_rows[k.index]);
    m_rows = std::move(sorted);
}

void ListLines::clear() {
    m_text.reset();
    m_used = 0;
    m_capacity = 0;
    // Swapping with an empty vector gives the memory back, where clear() on the vector would keep
    // its capacity.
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

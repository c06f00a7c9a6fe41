#include "common/lists/listlines.h"

#include "common/cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <utility>

ListLines::ListLines(const ListLines &other) {
    *this = other;
}

ListLines &ListLines::operator=(const ListLines &other) {
    if (this == &other)
        return *this;
    clear();
    grow(other.m_used);
    if (other.m_used > 0)
        std::memcpy(m_text.get(), other.m_text.get(), size_t(other.m_used));
    m_used = other.m_used;
    m_rows = other.m_rows;
    m_longest = other.m_longest;
    return *this;
}

ListLines::ListLines(ListLines &&other) noexcept
    : m_text(std::move(other.m_text)), m_used(std::exchange(other.m_used, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)), m_rows(std::exchange(other.m_rows, Rows())),
      m_longest(std::exchange(other.m_longest, 0)) {}

ListLines &ListLines::operator=(ListLines &&other) noexcept {
    if (this == &other)
        return *this;
    m_text = std::move(other.m_text);
    m_used = std::exchange(other.m_used, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_rows = std::exchange(other.m_rows, Rows());
    m_longest = std::exchange(other.m_longest, 0);
    return *this;
}

void ListLines::reserve(qint64 lines, qsizetype each, qsizetype spare) {
    // Bounded, so that a file claiming absurdly many records cannot ask for more than a
    // list could ever show; past the bound the buffer grows as lines come.
    constexpr qint64 kMostRows = 1 << 22;
    constexpr qint64 kMostChars = qint64(1) << 28; // 256 MiB of text
    lines = std::clamp<qint64>(lines, 0, kMostRows);
    const qint64 chars = std::min<qint64>(lines * std::max<qsizetype>(each, 0) + spare, kMostChars);
    m_rows.reserve(m_rows.size() + size_t(lines));
    grow(m_used + qsizetype(chars));
}

void ListLines::squeeze() {
    if (m_used == 0) {
        m_text.reset();
        m_capacity = 0;
    } else if (m_used < m_capacity) {
        // A large block that stays large shrinks where it is, never copied.
        resizeText(m_used);
    }
    if (m_rows.size() < m_rows.capacity() / 2)
        m_rows.shrink_to_fit();
}

bool ListLines::resizeText(qsizetype capacity) {
    auto *text = static_cast<char *>(
        LargeBlock::resize(m_text.get(), size_t(m_capacity), size_t(capacity), size_t(m_used)));
    if (!text)
        return false;
    (void)m_text.release();
    m_text = std::unique_ptr<char, Release>(text, Release{size_t(capacity)});
    m_capacity = capacity;
    return true;
}

void ListLines::grow(qsizetype needed) {
    if (needed <= m_capacity)
        return;
    // Doubled, so that a list of any length is copied a handful of times at most.
    if (!resizeText(std::max({needed, m_capacity * 2, qsizetype(16384)})))
        throw std::bad_alloc();
}

char *ListLines::beginLine(qsizetype most) {
    grow(m_used + most);
    return m_text.get() + m_used;
}

void ListLines::endLine(qsizetype length, qint64 position) {
    Q_ASSERT(m_used + length <= m_capacity);
    m_rows.push_back({position, m_used, length});
    m_used += length;
    m_longest = std::max(m_longest, length);
}

QString ListLines::line(qsizetype row) const {
    return Cp1252::decode(bytes(row));
}

void ListLines::append(QStringView line, qint64 position) {
    const QByteArray stored = Cp1252::encode(line);
    char *to = beginLine(stored.size());
    if (!stored.isEmpty())
        std::memcpy(to, stored.constData(), size_t(stored.size()));
    endLine(stored.size(), position);
}

namespace {

// The place of each byte's character in the order the lists sort by (the characters'
// codes, with A-Z folded to a-z), counted from 1: 0 stands for "past the line's end",
// which comes before every character, as a shorter line comes before a longer one that
// begins with it. A-Z and a-z share their places, so there are fewer than 255.
struct SortRanks {
    std::array<uchar, 256> rank{};

    SortRanks() {
        std::array<char16_t, 256> folded{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const char16_t c = Cp1252::decode(QByteArrayView(&byte, 1)).at(0).unicode();
            folded[size_t(b)] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        }
        std::array<char16_t, 256> order = folded;
        std::sort(order.begin(), order.end());
        const auto last = std::unique(order.begin(), order.end());
        for (int b = 0; b < 256; ++b)
            rank[size_t(b)] =
                uchar(1 + (std::lower_bound(order.begin(), last, folded[size_t(b)]) - order.begin()));
    }
};

} // namespace

void ListLines::sortByLine() {
    if (m_rows.size() < 2)
        return;
    // Sixteen characters at a time: every line gets a key of the ranks of its first
    // sixteen, the keys are sorted, and only the lines whose keys came out alike are
    // given the key of their next sixteen and sorted again among themselves, until they
    // differ or end (lines alike to the end keep the order they came in). Lists whose
    // lines share long beginnings (a due date's reason, a property's description) are so
    // sorted without comparing their texts from the start again and again.
    static const SortRanks ranks;
    struct Key {
        quint64 high;
        quint64 low;
        quint32 index;
    };
    const auto *text = reinterpret_cast<const uchar *>(m_text.get());
    const auto keyAt = [&](quint32 index, qsizetype offset) {
        const Row &r = m_rows[index];
        quint64 part[2] = {0, 0};
        const qsizetype n = std::clamp<qsizetype>(r.length - offset, 0, 16);
        const uchar *from = text + r.start + offset;
        for (qsizetype k = 0; k < n; ++k)
            part[k / 8] |= quint64(ranks.rank[from[k]]) << (56 - 8 * (k % 8));
        return Key{part[0], part[1], index};
    };
    const auto byKey = [](const Key &a, const Key &b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    };
    const auto alike = [](const Key &a, const Key &b) { return a.high == b.high && a.low == b.low; };

    std::vector<Key, LargeBlock::Allocator<Key>> keys(m_rows.size());
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = keyAt(quint32(i), 0);
    std::sort(keys.begin(), keys.end(), byKey);

    struct Run {
        size_t begin;
        size_t end;
        qsizetype offset; // the characters the run's keys were made from
    };
    std::vector<Run> runs;
    const auto findRuns = [&](size_t begin, size_t end, qsizetype offset) {
        for (size_t b = begin; b < end;) {
            size_t e = b + 1;
            while (e < end && alike(keys[e], keys[b]))
                ++e;
            if (e - b > 1)
                runs.push_back({b, e, offset});
            b = e;
        }
    };
    findRuns(0, keys.size(), 0);
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const auto first = keys.begin() + qsizetype(run.begin);
        const auto last = keys.begin() + qsizetype(run.end);
        // Keys alike that end inside their sixteen: the lines are the same to the end.
        if (m_rows[first->index].length < run.offset + 16) {
            std::sort(first, last, [](const Key &a, const Key &b) { return a.index < b.index; });
            continue;
        }
        const qsizetype next = run.offset + 16;
        for (auto k = first; k != last; ++k)
            *k = keyAt(k->index, next);
        std::sort(first, last, byKey);
        findRuns(run.begin, run.end, next);
    }

    Rows sorted;
    sorted.reserve(m_rows.size());
    for (const Key &k : keys)
        sorted.push_back(m_rows[k.index]);
    m_rows = std::move(sorted);
}

void ListLines::clear() {
    m_text.reset();
    m_used = 0;
    m_capacity = 0;
    Rows().swap(m_rows);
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
        out.append(line(i));
    return out;
}

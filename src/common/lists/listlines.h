#pragma once

#include "common/lists/largeblock.h"
#include "common/lists/listentry.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The lines of a result list in one shared buffer, each with the 1-based position of the
// record it shows. The lines are kept in Windows-1252, as the archives hold their fields:
// the archive scan copies a field's bytes straight into the buffer (nothing decoded, no
// allocation per line), the sort reorders only the rows, the list model decodes a line
// only when it is shown or read, and the whole list is let go at once. Every character a
// list line holds comes from an archive or from the program's own texts, all of which
// Windows-1252 can hold; a character it cannot hold is kept as "?", as an archive would.
class ListLines {
public:
    ListLines() = default;
    ListLines(const ListLines &other);
    ListLines &operator=(const ListLines &other);
    // The list moved from is left empty, ready to be filled again.
    ListLines(ListLines &&other) noexcept;
    ListLines &operator=(ListLines &&other) noexcept;

    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    // The line as stored, one byte a character, and as shown.
    QByteArrayView bytes(qsizetype row) const {
        const Row &r = m_rows[size_t(row)];
        return QByteArrayView(m_text.get() + r.start, r.length);
    }
    QString line(qsizetype row) const;
    qsizetype length(qsizetype row) const { return m_rows[size_t(row)].length; }
    qint64 position(qsizetype row) const { return m_rows[size_t(row)].position; }
    // The number of characters of the longest line.
    qsizetype longest() const { return m_longest; }

    ListEntry at(qsizetype row) const { return {line(row), position(row)}; }
    ListEntry operator[](qsizetype row) const { return at(row); }
    // The entry of `row`, or an empty one past the end.
    ListEntry value(qsizetype row) const { return row >= 0 && row < size() ? at(row) : ListEntry(); }

    void append(QStringView line, qint64 position);
    void append(const ListEntry &entry) { append(entry.line, entry.position); }

    // Room made once for `lines` more lines of at most `each` characters, and `spare` more
    // to write the last one in: a scan that knows its records copies no buffer as it grows.
    // Pages that are never written cost nothing; `squeeze` gives back what a filtered list
    // did not use. The text and the rows of a long list are large blocks (largeblock.h).
    void reserve(qint64 lines, qsizetype each, qsizetype spare = 0);
    void squeeze();

    // Room for one more line of at most `most` characters, written in place (in
    // Windows-1252) and then ended by `endLine` with its real length.
    char *beginLine(qsizetype most);
    void endLine(qsizetype length, qint64 position);

    // Orders the lines as their text reads with A-Z folded (character by character, by
    // the characters' codes), each line's key computed once; lines that read alike keep
    // their order.
    void sortByLine();

    void clear();

    QList<ListEntry> toList() const;
    operator QList<ListEntry>() const { return toList(); } // NOLINT: reads as the list it holds
    QStringList texts() const;

    // Read in order as entries (each one built when it is read).
    class const_iterator {
    public:
        const_iterator(const ListLines *lines, qsizetype row) : m_lines(lines), m_row(row) {}
        ListEntry operator*() const { return m_lines->at(m_row); }
        const_iterator &operator++() {
            ++m_row;
            return *this;
        }
        bool operator==(const const_iterator &other) const = default;

    private:
        const ListLines *m_lines;
        qsizetype m_row;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Row {
        qint64 position;
        qsizetype start;
        qsizetype length;
    };
    struct Release {
        std::size_t bytes; // the block's size, as allocated (value-initialised: none)
        void operator()(char *p) const { LargeBlock::release(p, bytes); }
    };
    using Rows = std::vector<Row, LargeBlock::Allocator<Row>>;
    void grow(qsizetype needed);
    // Keeps the first m_used bytes in a block of `capacity`; false when there is no memory.
    bool resizeText(qsizetype capacity);

    std::unique_ptr<char, Release> m_text;
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
    Rows m_rows;
    qsizetype m_longest = 0;
};

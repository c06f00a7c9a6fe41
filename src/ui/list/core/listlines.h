#pragma once

#include "ui/list/core/listentry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <memory>
#include <vector>

// The lines of a result list in one shared buffer, each with the 1-based position of the
// record it shows. The archive scan writes every line straight into the buffer (no
// allocation per line), the sort reorders only the rows, the list model shows the lines
// from here, and the whole list is let go at once.
class ListLines {
public:
    ListLines() = default;
    ListLines(const ListLines &other);
    ListLines &operator=(const ListLines &other);
    ListLines(ListLines &&other) noexcept = default;
    ListLines &operator=(ListLines &&other) noexcept = default;

    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    QStringView line(qsizetype row) const {
        const Row &r = m_rows[size_t(row)];
        return QStringView(m_text.get() + r.start, r.length);
    }
    qint64 position(qsizetype row) const { return m_rows[size_t(row)].position; }
    // The number of characters of the longest line.
    qsizetype longest() const { return m_longest; }

    ListEntry at(qsizetype row) const { return {line(row).toString(), position(row)}; }
    ListEntry operator[](qsizetype row) const { return at(row); }
    // The entry of `row`, or an empty one past the end.
    ListEntry value(qsizetype row) const { return row >= 0 && row < size() ? at(row) : ListEntry(); }

    void append(QStringView line, qint64 position);
    void append(const ListEntry &entry) { append(entry.line, entry.position); }

    // Room for one more line of at most `most` characters, written in place and then
    // ended by `endLine` with its real length.
    char16_t *beginLine(qsizetype most);
    void endLine(qsizetype length, qint64 position);

    // Orders the lines by their text with A-Z folded, each line's key computed once;
    // lines that read alike keep their order.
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
    struct Free {
        void operator()(char16_t *p) const { std::free(p); }
    };
    void grow(qsizetype needed);

    std::unique_ptr<char16_t, Free> m_text;
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
    std::vector<Row> m_rows;
    qsizetype m_longest = 0;
};

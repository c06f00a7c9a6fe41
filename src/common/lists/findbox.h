#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

class ListLines;

// The find box of every list window: a text typed for the first time is looked for from
// the first line; the same text again continues after the selected line and wraps round
// once, the selected line itself being tried last. Only A-Z are folded, the text is used
// as typed (not trimmed), and an empty text finds nothing.
class FindBox {
public:
    enum class Outcome {
        EmptyList, // nothing to look in: the window says so, the memory is kept
        Found,     // `selected` is the line found
        NotFound,  // `selected` is the line that was selected (the first when none was)
    };
    struct Step {
        Outcome outcome;
        int selected; // -1 only for EmptyList
    };

    // `selected` is the selected line, -1 when none. Remembers the text for the next call.
    Step find(const QStringList &lines, int selected, const QString &typed);
    Step findIn(const ListLines &lines, int selected, const QString &typed);
    // Over `count` lines, `line(i)` giving line i.
    Step find(int count, const std::function<QStringView(int)> &line, int selected, const QString &typed);

    // The last text looked for, A-Z folded.
    QString memory() const { return m_memory; }
    void forget() { m_memory.clear(); }

    // True when `line` holds `foldedText` (already A-Z folded) with A-Z folded.
    static bool lineMatches(QStringView line, QStringView foldedText);
    static bool lineMatches(QByteArrayView line, QByteArrayView foldedText);

private:
    // The walk from the selection, `matches(i)` telling whether line i holds the text.
    Step step(int count, int selected, const QString &typed, const std::function<bool(int)> &matches);

    QString m_memory;
};

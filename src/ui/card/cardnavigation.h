#pragma once

#include <QString>
#include <QtGlobal>

// What a card's navigation buttons do, decided from the shown position and the
// number of records, before any record is read.
namespace CardNavigation {

enum class Move { First, Previous, Next, Last };

struct Step {
    enum Kind {
        Nothing,      // close the archive, nothing else happens
        EmptyArchive, // the empty-archive message; the card keeps its fields
        Show,         // show the record at `position`
    };
    Kind kind = Nothing;
    qint64 position = 0;
    bool clearPosition = false; // the position label is emptied first (Next on an empty archive)
};

// `position` is the shown record, 0 for a new card.
Step decide(Move move, qint64 position, qint64 count);

// The position a label names: its number, 0 when empty (a new card), -1 when it is
// not a position at all.
qint64 positionOf(const QString &label);

} // namespace CardNavigation

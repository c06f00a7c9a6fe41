/*
 * Maps a move, the shown position and the record count to a step by plain case analysis, with
 * positions counted from 1 and no state kept between calls.
 */
#include "ui/card/cardnavigation.h"

#include "common/text.h"

namespace CardNavigation {

Step decide(Move move, qint64 position, qint64 count) {
    switch (move) {
    case Move::First:
        if (count == 0)
            return {Step::EmptyArchive};
        return {Step::Show, 1};
    case Move::Previous:
        // On the first record nothing happens, not even the empty-archive message.
        if (position == 1)
            return {Step::Nothing};
        if (count == 0)
            return {Step::EmptyArchive};
        if (position == 0)
            return {Step::Show, 1};
        return {Step::Show, position - 1};
    case Move::Next:
        if (count == 0)
            return {Step::EmptyArchive, 0, true};
        // Also covers a position beyond the end: 7 of 5 gives Nothing, not record 8.
        if (position >= count)
            return {Step::Nothing};
        return {Step::Show, position + 1};
    case Move::Last:
        if (count == 0)
            return {Step::EmptyArchive};
        return {Step::Show, count};
    }
    return {};
}

qint64 positionOf(const QString &label) {
    const QString t = Text::trim(label);
    if (t.isEmpty())
        return 0;
    if (!Text::isDigits(t))
        return -1;
    bool ok = false;
    const qint64 p = t.toLongLong(&ok);
    // "0" fails `p > 0` and a number too big for qint64 clears `ok`, so both give -1.
    return ok && p > 0 ? p : -1;
}

} // namespace CardNavigation

/*
 * Decides what a browsing button does from the position shown and the number of stored documents;
 * positions run from 1 to count, and 0 means that no stored document is shown.
 */
#include "receipts_notices/core/document.h"

BrowseStep browseStep(BrowseButton button, qint64 shown, qint64 count) {
    // Tested before the switch, since Last would otherwise load position 0 and First a document
    // that does not exist.
    if (count <= 0) {
        if (button == BrowseButton::Previous && shown == 1)
            return {};
        return {BrowseStep::EmptyArchive, 0, button == BrowseButton::Next};
    }
    switch (button) {
    case BrowseButton::First:
        return {BrowseStep::Load, 1, false};
    case BrowseButton::Last:
        return {BrowseStep::Load, count, false};
    case BrowseButton::Previous:
        if (shown == 0)
            return {BrowseStep::Load, 1, false};
        if (shown == 1)
            return {};
        return {BrowseStep::Load, shown - 1, false};
    case BrowseButton::Next:
        if (shown == 0)
            return {BrowseStep::Load, 1, false};
        if (shown >= count)
            return {};
        return {BrowseStep::Load, shown + 1, false};
    }
    return {};
}

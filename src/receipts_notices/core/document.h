#pragma once

#include "common/yeararchive.h"
#include "receipts_notices/core/archives.h"

#include <QString>

// A receipt or notice is a document of its yearly archive (common/yeararchive.h), by
// control name ("txtNumRic", "txtData", ...). The paid box is held under "chkSaldata".
inline const QString kPaidControl = QStringLiteral("chkSaldata");

// The browsing buttons over an archive of `count` records, from the shown position
// (0 for a document not yet stored).
enum class BrowseButton { First, Previous, Next, Last };
struct BrowseStep {
    enum What { Load, Nothing, EmptyArchive } what = Nothing;
    qint64 position = 0;        // for Load
    bool clearPosition = false; // for EmptyArchive: the position label is emptied
};
BrowseStep browseStep(BrowseButton button, qint64 shown, qint64 count);

#pragma once

#include "common/yeararchive.h"
#include "receipts_notices/core/archives.h"

#include <QString>

// A receipt or notice is a document of its yearly archive (common/yeararchive.h), by
// control name ("txtNumRic", "txtData", ...). The paid box is held under "chkSaldata".
inline const QString kPaidControl = QStringLiteral("chkSaldata");

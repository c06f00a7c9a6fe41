#pragma once

#include "registries/import/importengine.h"

class QWidget;

// Writes an import's values into a window, each into the control of `window` whose
// objectName it names: edits and labels get their text, drop-down edits their edit text
// (no list item is chosen), multi-line edits their plain text, check boxes their tick.
// Nothing else of the window is touched.
namespace ImportApplier {

// Returns the names that no control of the window has (they are skipped).
QStringList apply(QWidget *window, const QList<Import::Value> &values);

} // namespace ImportApplier

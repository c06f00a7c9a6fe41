#pragma once

#include "registries/import/importengine.h"

// The property import: what a stored property gives each of the forty windows that open
// the property search, by caller key. Keys are compared exactly; an unknown key has no
// table and copies nothing.
namespace PropertyImport {

// The table of `key`, or nullptr.
const Import::Table *table(const QString &key);

// Every key with a table, in the program's order of callers.
QStringList keys();

// The controls `key` writes for a property stored at `position` (empty for an unknown key).
QList<Import::Value> values(const QString &key, const RecordBuffer &property, qint64 position);

} // namespace PropertyImport

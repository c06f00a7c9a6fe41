#pragma once

#include "registries/import/importengine.h"

// What the landlord and tenant searches copy into other windows, by caller key: the
// landlord or tenant block of the property card and, for the contract windows, the
// tenant's identity document in one line. (Into their own cards they load the whole
// record, as the card's navigation does.)
namespace PersonImport {

const Import::Table *landlordTable(const QString &key);
const Import::Table *tenantTable(const QString &key);

QStringList landlordKeys();
QStringList tenantKeys();

} // namespace PersonImport

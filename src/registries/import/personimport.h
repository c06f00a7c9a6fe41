#pragma once

#include "registries/import/importengine.h"

// What the landlord and tenant searches copy, by caller key: the whole record into its
// own card (with its position), the landlord or tenant block of the property card, and,
// for the contract windows, the tenant's identity document in one line.
namespace PersonImport {

const Import::Table *landlordTable(const QString &key);
const Import::Table *tenantTable(const QString &key);

QStringList landlordKeys();
QStringList tenantKeys();

} // namespace PersonImport

#pragma once

#include "common/lists/archivesearch.h"
#include "common/lists/linetable.h"

#include <array>

// The searches of the three registries without their windows: the criteria of each
// window and the fixed-width line each listed record shows, as tables.
namespace RegistrySearch {

// The criteria of each window, in their Return order.
extern const std::array<ArchiveSearch::Criterion, 10> kPropertyCriteria;
extern const std::array<ArchiveSearch::Criterion, 10> kLandlordCriteria;
extern const std::array<ArchiveSearch::Criterion, 10> kTenantCriteria;

// The list lines, every field trimmed first.
extern const std::array<LineTable::Column, 5> kPropertyLine;
extern const std::array<LineTable::Column, 4> kLandlordLine;
extern const std::array<LineTable::Column, 4> kTenantLine;

LineTable::Line propertyLine();
LineTable::Line landlordLine();
LineTable::Line tenantLine();

} // namespace RegistrySearch

#pragma once

// The three registry records and their mapping onto the cards.
#include "registries/records/landlordrecord.h"
#include "registries/records/propertyrecord.h"
#include "registries/records/provinces.h"
#include "registries/records/recordmapping.h"
#include "registries/records/tenantrecord.h"

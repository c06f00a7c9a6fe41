#pragma once

#include "correspondence/core/letters.h"
#include "registries/records/provinces.h"

// The text fields of the letter windows, as the shared blocks and the letter table both
// write them: bold, nothing put back when the window is cleared.
namespace Letters {

inline FieldDef edit(const char *name, int maxLength, bool centred = false) {
    FieldDef f;
    f.name = QLatin1String(name);
    f.maxLength = maxLength;
    f.centred = centred;
    return f;
}

// Trimmed and upper-cased as it is typed (tax codes, provinces).
inline FieldDef upper(const char *name, int maxLength) {
    FieldDef f = edit(name, maxLength);
    f.upper = true;
    return f;
}

// A province: two letters, upper-cased, in a drop-down offering the province codes.
inline FieldDef province(const char *name) {
    FieldDef f = upper(name, 2);
    f.kind = FieldKind::Province;
    f.items = provinceCodes();
    return f;
}

} // namespace Letters

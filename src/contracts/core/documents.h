#pragma once

#include "common/templatetext.h"

#include <QString>
#include <QStringList>

// The document templates: one file per document in src/contracts/templates (the cellar and
// the storage leases share one), compiled in as a resource and read through TemplateText.
namespace Contracts::Documents {

inline const QString kFolder = QStringLiteral(":/contracts/templates");

// How the templates are read: Windows-1252 documents, no flags.
TemplateText::Reading reading();

// The segments of the template `name` ("nonresidential"), read once and kept.
const QStringList &segments(const QString &name);

// Every template file in the folder, by name, shared wording excluded.
QStringList templateNames();

} // namespace Contracts::Documents

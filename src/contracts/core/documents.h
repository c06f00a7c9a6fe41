#pragma once

#include "common/templatetext.h"

#include <QString>
#include <QStringList>

// The document templates: one file per document in src/contracts/templates (the cellar and
// the storage leases share one), compiled in as a resource and read through TemplateText.
namespace Contracts::Documents {

inline const QString kFolder = QStringLiteral(":/contracts/templates");
// The same folder in the sources, as the faults are named to whoever corrects the wording.
inline const QString kSourceFolder = QStringLiteral("src/contracts/templates");

// How the templates are read: Windows-1252 documents, no flags.
TemplateText::Reading reading();

// The segments of the template `name` ("nonresidential"), read once and kept.
const QStringList &segments(const QString &name);

// Every template file in the folder, by name, shared wording excluded.
QStringList templateNames(const QString &folder = kFolder);

// Every fault met reading the templates of `folder` as `segments` reads them, each one a
// kind names, and every file of the folder that none of them reads, each fault once
// ("residential.txt, riga 12: ...", the file named within the folder). The build refuses the
// sources' templates with any.
QStringList faults(const QString &folder = kFolder);

} // namespace Contracts::Documents

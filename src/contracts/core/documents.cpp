#include "contracts/core/documents.h"

#include "common/templatetext.h"
#include "contracts/core/contracts.h"

#include <QDebug>
#include <QDir>

#include <map>

// The templates are compiled into a static library; their resource is registered by hand.
static void registerTemplates() {
    static const bool done = [] {
        Q_INIT_RESOURCE(contracttemplates);
        return true;
    }();
    Q_UNUSED(done);
}

namespace Contracts::Documents {

TemplateText::Reading reading() {
    TemplateText::Reading r;
    r.windows1252 = true;
    return r;
}

const QStringList &segments(const QString &name) {
    registerTemplates();
    static std::map<QString, QStringList> read; // nodes stay put: the references stay valid
    auto it = read.find(name);
    if (it == read.end()) {
        TemplateText::Expansion e = TemplateText::expand(kFolder, name, reading());
        // The build refuses templates with faults; a fault here means a build that skipped it.
        for (const QString &error : std::as_const(e.errors))
            qWarning("%s/%s", qUtf8Printable(kSourceFolder), qUtf8Printable(error));
        it = read.emplace(name, std::move(e.lines)).first;
    }
    return it->second;
}

QStringList templateNames(const QString &folder) {
    registerTemplates();
    QStringList names;
    for (const QString &file : QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        names.append(file.chopped(4));
    return names;
}

QStringList faults(const QString &folder) {
    QStringList names;
    for (const KindDef &k : kinds()) {
        if (!names.contains(k.templateName))
            names.append(k.templateName);
    }
    QStringList found;
    QStringList shared;
    for (const QString &name : std::as_const(names)) {
        const TemplateText::Expansion e = TemplateText::expand(folder, name, reading());
        found += e.errors;
        shared += e.shared;
        // A contract document has no parts: the lines after a #section would be left out.
        found += TemplateText::linesOutsideParts(folder, name, {QString()}, &shared);
    }
    found += TemplateText::unreadFaults(
        folder, names, shared,
        QStringLiteral("nessun contratto usa questo modello (i modelli dei contratti sono quelli nominati in "
                       "src/contracts/core/kindtable.cpp): rinominarlo o toglierlo dalla cartella"));
    found.removeDuplicates();
    return found;
}

} // namespace Contracts::Documents

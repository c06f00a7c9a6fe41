/*
 * Turns a registry definition into a working archive search: the criteria become a matcher, the
 * matcher yields the list lines, and the line chosen is read again and written into a window that
 * is already open. The caller key, set before the search is shown, decides between two routes: the
 * search's own card loads the raw record, while another known key goes through a copy table. The
 * concrete searches differ only in the definition they pass and in their object name.
 */
#include "registries/search/registrysearchwindow.h"

#include "common/archivefile.h"
#include "common/messages.h"
#include "registries/import/personimport.h"
#include "registries/import/propertyimport.h"
#include "registries/records/landlordrecord.h"
#include "registries/records/propertyrecord.h"
#include "registries/records/tenantrecord.h"
#include "registries/search/importapplier.h"
#include "ui/card/cardwindow.h"
#include "ui/windowregistry.h"

namespace {

ListWindowDef listDef(const RegistrySearchDef &def) {
    ListWindowDef list;
    list.title = def.title;
    list.reportTitle = def.reportTitle;
    // Captions are decoded as UTF-8 because they may hold accented letters; the edit and frame
    // names are plain identifiers.
    for (const ArchiveSearch::Criterion &c : def.criteria)
        list.criteria.append(
            {QString::fromLatin1(c.edit), QString::fromUtf8(c.caption), QString::fromLatin1(c.frame)});
    return list;
}

} // namespace

// The base class is initialised before m_registry, so listDef reads def while it is still whole
// and the move comes after.
RegistrySearchWindow::RegistrySearchWindow(AppContext &context, RegistrySearchDef def, QWidget *owner)
    : ListSearchWindow(context, listDef(def), owner), m_registry(std::move(def)) {}

ListSearchWindow::Collected RegistrySearchWindow::collect(const QStringList &criteria) {
    // The fields come from the same criteria span that listDef turned into edits, so the two lists
    // share one order.
    const ArchiveSearch::Matcher matcher(m_registry.layout, ArchiveSearch::fields(m_registry.criteria),
                                         criteria);
    ArchiveSearch::Result found =
        ArchiveSearch::run(m_context.file(m_registry.fileName), m_registry.layout, matcher, m_registry.line);
    return {found.ok, found.unreadable, std::move(found.entries)};
}

void RegistrySearchWindow::choose(const ListEntry &entry) {
    const QString key = callerKey();
    // An empty ownKey must not count as a match: without the first test, an empty caller key would
    // take the own-card route with no window name.
    const bool ownCard = !m_registry.ownKey.isEmpty() && key == m_registry.ownKey;
    const Import::Table *table = ownCard ? nullptr : m_registry.table(key);
    if (!ownCard && !table)
        return; // a key no table names copies nothing
    QWidget *target = m_context.windows.existing(ownCard ? m_registry.ownWindow : table->window);
    if (!target)
        return; // the window it names is not open: nothing to write into

    RecordBuffer record(m_registry.layout);
    if (!Archive::read(m_context.file(m_registry.fileName), record.size(), entry.position, record.bytes())) {
        // Nothing is copied; say so instead of closing as if it had worked.
        m_context.messages.plain(this, Msg::kArchiveFailure);
        return;
    }
    // Past the first return exactly one of ownCard and table is set, so testing table is enough to
    // tell the routes apart.
    if (table) {
        ImportApplier::apply(target, Import::evaluate(*table, record, entry.position));
        // A whole record into its own card (the property card's search): shown as a move
        // through the archive shows it, and told the same way.
        if (auto *card = qobject_cast<CardWindow *>(target); card && table->setsPosition)
            card->binding().tellChosen();
    } else if (auto *card = qobject_cast<CardWindow *>(target)) {
        card->loadRecord(record.bytes(), entry.position);
    }
}

// Own key and own window stay empty, so here "immobili" too is looked up in PropertyImport::table.
TfrmTrovaImmobili::TfrmTrovaImmobili(AppContext &context, QWidget *owner)
    : RegistrySearchWindow(context,
                           {QStringLiteral(" Trova immobili in archivio"),
                            QStringLiteral("Riepilogo Immobili"), PropertyRecord::fileName(),
                            PropertyRecord::kLayout, RegistrySearch::kPropertyCriteria,
                            RegistrySearch::propertyLine(), &PropertyImport::table, QString(), QString()},
                           owner) {
    setObjectName(QStringLiteral("frmTrovaImmobili"));
}

// The key "locatori" loads the record straight into frmLocatori; another key, such as "immobili",
// is looked up in landlordTable. The tenant search works the same way with "conduttori".
TfrmTrovaLocatori::TfrmTrovaLocatori(AppContext &context, QWidget *owner)
    : RegistrySearchWindow(context,
                           {QStringLiteral(" Trova Locatori in archivio"),
                            QStringLiteral("Riepilogo Anagrafica Locatori"), LandlordRecord::fileName(),
                            LandlordRecord::kLayout, RegistrySearch::kLandlordCriteria,
                            RegistrySearch::landlordLine(), &PersonImport::landlordTable,
                            QStringLiteral("locatori"), QStringLiteral("frmLocatori")},
                           owner) {
    setObjectName(QStringLiteral("frmTrovaLocatori"));
}

TfrmTrovaConduttori::TfrmTrovaConduttori(AppContext &context, QWidget *owner)
    : RegistrySearchWindow(context,
                           {QStringLiteral(" Trova Conduttori in archivio"),
                            QStringLiteral("Riepilogo Anagrafica Conduttori"), TenantRecord::fileName(),
                            TenantRecord::kLayout, RegistrySearch::kTenantCriteria,
                            RegistrySearch::tenantLine(), &PersonImport::tenantTable,
                            QStringLiteral("conduttori"), QStringLiteral("frmConduttori")},
                           owner) {
    setObjectName(QStringLiteral("frmTrovaConduttori"));
}

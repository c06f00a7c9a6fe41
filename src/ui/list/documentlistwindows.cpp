#include "ui/list/documentlistwindows.h"

namespace {

ListWindowDef searchDef(const DocumentList::Kind &kind) {
    ListWindowDef def;
    def.title = kind.searchTitle;
    def.reportTitle = kind.searchReportTitle;
    def.countNoun = kind.searchCountNoun;
    def.sorted = false; // archive order
    for (const ArchiveSearch::Criterion &c : kind.criteria)
        def.criteria.append(
            {QString::fromLatin1(c.edit), QString::fromUtf8(c.caption), QString::fromLatin1(c.frame)});
    return def;
}

ListWindowDef unpaidDef(const DocumentList::Kind &kind) {
    ListWindowDef def;
    def.title = kind.unpaidTitle;
    def.reportTitle = kind.unpaidReportTitle;
    def.showCount = false;
    def.sorted = false;
    return def;
}

} // namespace

DocumentSearchWindow::DocumentSearchWindow(AppContext &context, const DocumentList::Kind &kind,
                                           QString archivePath, DocumentLoader load, QWidget *owner)
    : ListSearchWindow(context, searchDef(kind), owner), m_kind(kind), m_path(std::move(archivePath)),
      m_load(std::move(load)) {
    setObjectName(kind.searchObjectName);
}

ListSearchWindow::Collected DocumentSearchWindow::collect(const QStringList &criteria) {
    DocumentList::Scan found = DocumentList::search(m_kind, m_path, criteria);
    return {found.ok, found.unreadable, std::move(found.entries)};
}

void DocumentSearchWindow::choose(const ListEntry &entry) {
    if (callerKey() == m_kind.callerKey)
        m_load(entry.position);
}

UnpaidDocumentsWindow::UnpaidDocumentsWindow(AppContext &context, const DocumentList::Kind &kind,
                                             QString archivePath, DocumentLoader load, QWidget *owner)
    : ListSearchWindow(context, unpaidDef(kind), owner), m_kind(kind), m_path(std::move(archivePath)),
      m_load(std::move(load)) {
    setObjectName(kind.unpaidObjectName);
}

ListSearchWindow::Collected UnpaidDocumentsWindow::collect(const QStringList &) {
    DocumentList::Scan found = DocumentList::unpaid(m_kind, m_path);
    return {found.ok, found.unreadable, std::move(found.entries)};
}

void UnpaidDocumentsWindow::choose(const ListEntry &entry) {
    m_load(entry.position);
}

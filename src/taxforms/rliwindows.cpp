/*
 * Sets up three windows on shared bases: a search of the RLI archive, a pick list of contract
 * types, and an export of the archive to a spreadsheet. Free functions describe each window and
 * the constructors pass the descriptions to the base classes. In the two lists, collect() supplies
 * the entries and choose() hands the chosen one to the callback given at construction, but only if
 * the caller's key matches and a callback was set. The export window adds no behaviour beyond its
 * description.
 */
#include "taxforms/rliwindows.h"

#include "common/archivefile.h"
#include "common/messages.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlilists.h"

namespace {

ListWindowDef searchDef() {
    ListWindowDef def;
    def.title = QStringLiteral(" Trova Modelli RLI in archivio");
    def.reportTitle = QStringLiteral("Riepilogo Modelli RLI");
    // collect() takes its fields from this same table, so a change to it reaches both the window's
    // criteria and the matching.
    for (const ArchiveSearch::Criterion &c : RliLists::kCriteria)
        def.criteria.append(
            {QString::fromLatin1(c.edit), QString::fromUtf8(c.caption), QString::fromLatin1(c.frame)});
    return def;
}

// The table's window is made anew at every opening; its find memory is not.
FindBox &contractCodeFind() {
    static FindBox find;
    return find;
}

ListWindowDef contractCodeDef() {
    ListWindowDef def;
    def.title = QStringLiteral(" Tabella Codici Tipologia di Contratto per compilazione Modello RLI");
    def.reportTitle = QStringLiteral("Tabella Codici Tipologia di Contratto per compilazione Modello RLI");
    // Unsorted, so the lines keep the order in which the table lists them.
    def.sorted = false;
    def.alternatingRows = true;
    def.showCount = false;
    def.forgetFindOnShow = false;
    // The definition holds only a pointer. The target is a function-local static, so it outlives
    // every window that uses it.
    def.keptFind = &contractCodeFind();
    return def;
}

// File paths are resolved here, while the window is being constructed, and are not looked up again
// by this code.
ExportGridDef exportDef(const AppContext &context) {
    ExportGridDef def;
    def.title = QStringLiteral(" Esporta archivio Modelli RLI in Microsoft Excel");
    def.archivePath = context.file(Rli::kArchiveFile);
    def.layout = Rli::layout();
    def.columns = RliLists::kExportColumns;
    def.runningNumber = true;
    def.filePath = context.file(RliLists::kExportFile);
    def.worksheet = RliLists::kWorksheet;
    def.ready = Msg::kExportReady;
    def.exportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
    def.texts = {Msg::kExportConfirm, Msg::kExportSpreadsheetFailure, ExportFlow::Box::Plain,
                 Msg::kExportDone};
    def.helpTitle = QStringLiteral("Esportazione archivio Modelli RLI in Microsoft Excel.");
    def.helpText =
        QStringLiteral("Il pulsante di esportazione trasferisce i Modelli RLI presenti in archivio in un "
                       "foglio di lavoro di Microsoft Excel, creato sul momento come file \".XLS\" nella "
                       "cartella del programma.") +
        Msg::kParagraphSeparator +
        QStringLiteral("Rispondendo sì alla domanda che segue l'esportazione, il file viene aperto subito e "
                       "potrà poi essere salvato con qualsiasi nome.");
    return def;
}

} // namespace

RliSearchWindow::RliSearchWindow(AppContext &context, QWidget *owner, Load load)
    : ListSearchWindow(context, searchDef(), owner), m_load(std::move(load)) {
    setObjectName(QStringLiteral("TfrmTrovaRLI"));
}

// Each entry carries the position of its record, which choose() needs to read that record again.
// The ok and unreadable results are passed on with the entries, so the base class receives them
// too.
ListSearchWindow::Collected RliSearchWindow::collect(const QStringList &criteria) {
    const ArchiveSearch::Matcher matcher(Rli::layout(), ArchiveSearch::fields(RliLists::kCriteria), criteria);
    ArchiveSearch::Result found = ArchiveSearch::run(m_context.file(Rli::kArchiveFile), Rli::layout(),
                                                     matcher, RliLists::resultLineTable());
    return {found.ok, found.unreadable, std::move(found.entries)};
}

void RliSearchWindow::choose(const ListEntry &entry) {
    if (callerKey() != u"rli" || !m_load)
        return;
    QByteArray record;
    // The list entry holds a display line, not the record, so the full record is read from the
    // archive at the moment of choice. If the read fails, the user gets a message and the callback
    // is not called, leaving the caller without a half-read record.
    if (!Archive::read(m_context.file(Rli::kArchiveFile), Rli::kRecordSize, entry.position, record)) {
        m_context.messages.plain(this, Msg::kArchiveFailure);
        return;
    }
    m_load(record, entry.position);
}

RliContractCodeWindow::RliContractCodeWindow(AppContext &context, QWidget *owner, Write write)
    : ListSearchWindow(context, contractCodeDef(), owner), m_write(std::move(write)) {
    setObjectName(QStringLiteral("TfrmCodici_Contratto"));
}

ListSearchWindow::Collected RliContractCodeWindow::collect(const QStringList &) {
    Collected c;
    c.ok = true;
    // The lines come from a built-in table, not the archive, so the criteria are ignored and every
    // position is 0.
    for (const QString &line : RliLists::contractTypeLines())
        c.entries.append({line, 0});
    return c;
}

void RliContractCodeWindow::choose(const ListEntry &entry) {
    // With every position 0, the line's text is all that identifies the choice. The code is
    // extracted from it, so the format of the lines and codeOfLine() must change together.
    if (callerKey() == RliLists::kContractTypeKey && m_write)
        m_write(RliLists::codeOfLine(entry.line));
}

RliExportWindow::RliExportWindow(AppContext &context, QWidget *parent)
    : ExportGridWindow(context, exportDef(context), parent) {
    setObjectName(QStringLiteral("TfrmExpRLI"));
}

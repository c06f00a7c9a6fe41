/*
 * Supplies the F24 windows for searching the archive, choosing a tax code and exporting to Excel.
 * Each constructor hands a filled definition to a general list or grid window, which calls back
 * collect() for the lines and choose() for the line taken. Both list windows write into the editor
 * they were given by reference, so that editor must outlive them. The caller key decides whether,
 * or into which field, a choice is written.
 */
#include "taxforms/f24windows.h"

#include "common/archivefile.h"
#include "common/messages.h"
#include "taxforms/core/f24lists.h"
#include "taxforms/core/f24record.h"
#include "taxforms/f24editor.h"

namespace {

// The criteria are laid out in the order of F24Lists::kCriteria. collect() builds its matcher from
// the same table, which is what ties each typed text to its field.
ListWindowDef searchDef() {
    ListWindowDef def;
    def.title = QStringLiteral(" Trova Modelli F24 ELIDE in archivio");
    def.reportTitle = QStringLiteral("Riepilogo Modelli F24 ELIDE");
    def.sorted = false;
    for (const ArchiveSearch::Criterion &c : F24Lists::kCriteria)
        def.criteria.append(
            {QString::fromLatin1(c.edit), QString::fromUtf8(c.caption), QString::fromLatin1(c.frame)});
    return def;
}

// The table's window is made anew at every opening; its find memory is not.
FindBox &taxCodeFind() {
    // A local static is made at the first call and lives until the program ends, so a pointer to
    // it stays valid from one window to the next.
    static FindBox find;
    return find;
}

ListWindowDef taxCodeDef() {
    ListWindowDef def;
    def.title = QStringLiteral(" Tabella Codici Tributo per versamenti con Modello F24 ELIDE");
    def.reportTitle = QStringLiteral("Tabella Codici Tributo per versamenti con Modello F24 ELIDE");
    def.sorted = false;
    def.showCount = false;
    // Goes with keptFind below: the find memory must not be cleared at showing if it is to pass
    // from one opening to the next.
    def.forgetFindOnShow = false;
    def.keptFind = &taxCodeFind();
    def.findInstruction =
        QStringLiteral("Immettere una o più parole consecutive presenti nel codice tributo in "
                       "elenco da cercare e premere il pulsante Trova.");
    return def;
}

// Both paths come from the context: the archive that is read and the spreadsheet that is written.
ExportGridDef exportDef(const AppContext &context) {
    ExportGridDef def;
    def.title = QStringLiteral(" Esporta archivio versamenti in Microsoft Excel");
    def.archivePath = context.file(kF24ArchiveFile);
    def.layout = kF24Layout;
    def.columns = F24Lists::kExportColumns;
    def.filePath = context.file(F24Lists::kExportFile);
    def.worksheet = F24Lists::kWorksheet;
    def.ready = QStringLiteral("Esportazione archivio in Microsoft Excel.");
    def.exportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
    def.texts = {
        QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                       "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
        Msg::kExportSpreadsheetFailure, ExportFlow::Box::Plain,
        QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                       "Si vuole aprire il file di Excel?")};
    def.helpTitle = QStringLiteral("Esportazione archivio versamenti in Microsoft Excel.");
    def.helpText =
        QStringLiteral(
            "Il pulsante di esportazione trasferisce i versamenti eseguiti con il Modello F24 ELIDE "
            "in un foglio di lavoro di Microsoft Excel, creato sul momento come file \".XLS\".") +
        Msg::kParagraphSeparator +
        QStringLiteral("Rispondendo sì alla domanda che segue l'esportazione, il file viene aperto subito e "
                       "potrà poi essere salvato con qualsiasi nome.");
    return def;
}

} // namespace

F24SearchWindow::F24SearchWindow(AppContext &context, F24Editor &editor, QWidget *owner)
    : ListSearchWindow(context, searchDef(), owner), m_editor(editor) {
    setObjectName(QStringLiteral("TfrmTrovaF24"));
}

// An archive that cannot be opened or read is not reported here: the ok and unreadable results are
// passed on to the caller with the entries.
ListSearchWindow::Collected F24SearchWindow::collect(const QStringList &criteria) {
    const ArchiveSearch::Matcher matcher(kF24Layout, ArchiveSearch::fields(F24Lists::kCriteria), criteria);
    ArchiveSearch::Result found =
        ArchiveSearch::run(m_context.file(kF24ArchiveFile), kF24Layout, matcher, F24Lists::resultLineTable());
    return {found.ok, found.unreadable, std::move(found.entries)};
}

// The list holds just a line and a position, so the whole record is read again from the archive.
// If that fails, the user is told and the editor keeps what it was showing.
void F24SearchWindow::choose(const ListEntry &entry) {
    if (callerKey() != u"f24")
        return;
    RecordBuffer record(kF24Layout);
    if (!Archive::read(m_context.file(kF24ArchiveFile), record.size(), entry.position, record.bytes())) {
        m_context.messages.plain(this, Msg::kArchiveFailure);
        return;
    }
    // The position goes along with the bytes, so the editor knows which archive record it is
    // showing.
    m_editor.loadRecord(record.bytes(), entry.position);
}

F24TaxCodeWindow::F24TaxCodeWindow(AppContext &context, F24Editor &editor, QWidget *owner)
    : ListSearchWindow(context, taxCodeDef(), owner), m_editor(editor) {
    setObjectName(QStringLiteral("TfrmCodici_Tributo"));
}

// The criteria are ignored and the lines come from a built-in table, so this cannot fail. Position
// 0 is a filler, as choose() uses the line alone.
ListSearchWindow::Collected F24TaxCodeWindow::collect(const QStringList &) {
    Collected c;
    c.ok = true;
    for (const QString &line : F24Lists::taxCodeLines())
        c.entries.append({line, 0});
    return c;
}

// The caller key is turned into the name of the editor field to write. A key with no target gives
// an empty name, and the choice then changes nothing.
void F24TaxCodeWindow::choose(const ListEntry &entry) {
    const QString target = F24Lists::codeTarget(callerKey());
    if (!target.isEmpty())
        m_editor.setText(target, F24Lists::codeOfLine(entry.line));
}

F24ExportWindow::F24ExportWindow(AppContext &context, QWidget *parent)
    : ExportGridWindow(context, exportDef(context), parent) {
    setObjectName(QStringLiteral("TfrmExpF24"));
}

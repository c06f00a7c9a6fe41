/*
 * Lists, searches and exports the due dates of the scheduler's yearly archives, in windows run for
 * TfrmScadenzario. The status lists and the search share DueDateList: collect() gathers the
 * matching records, and choose() reads the picked one again by position and hands it to the
 * scheduler. The exports share exportDef(), which turns an Export kind into the texts, archive,
 * filter and file name for ExportGridWindow. Status lists, search and whole export read the
 * scheduler's archivePath(), while the other exports find their archive from today's date or the
 * calendar's.
 */
#include "scheduler/schedulerlists.h"

#include "common/archivefile.h"
#include "common/messages.h"
#include "common/text.h"
#include "scheduler/schedulerwindow.h"

#include <QLineEdit>

#include <memory>

namespace {

struct StatusText {
    const char *className;
    const char *title;
};

StatusText statusText(DueDate::Status status) {
    switch (status) {
    case DueDate::Status::ToPay:
        return {"frmConfermati", "Riepilogo pagamenti da effettuare"};
    case DueDate::Status::Paid:
        return {"frmNonConfermati", "Riepilogo pagamenti effettuati"};
    case DueDate::Status::ToConfirm:
        return {"frmDaConfermare", "Riepilogo appuntamenti da confermare"};
    }
    // No case above falls through to here; this answers a status that has no case of its own.
    return {"", ""};
}

ListWindowDef statusDef(DueDate::Status status) {
    ListWindowDef def;
    const QString title = QString::fromUtf8(statusText(status).title);
    def.title = u' ' + title;
    def.reportTitle = title;
    def.showCount = false;
    return def;
}

ListWindowDef searchDef() {
    ListWindowDef def;
    def.title = QStringLiteral(" Trova scadenze pagamenti in archivio");
    def.reportTitle = QStringLiteral("Riepilogo scadenze pagamenti");
    def.countNoun = QStringLiteral("elenco");
    // The criteria keep the order of DueDate::kCriteria. collect() pairs the typed texts with
    // fields taken from the same table, so another order here would match a text against the wrong
    // field.
    for (const ArchiveSearch::Criterion &c : DueDate::kCriteria)
        def.criteria.append(
            {QString::fromLatin1(c.edit), QString::fromUtf8(c.caption), QString::fromLatin1(c.frame)});
    return def;
}

QString yearOf(const QDate &date) {
    // Pads a short year on the left, so 987 becomes "0987" in the archive's file name.
    return QString::number(date.year()).rightJustified(4, u'0');
}

} // namespace

// m_search keeps its default of false here, so collect() chooses by status and ignores the
// criteria.
DueDateList::DueDateList(AppContext &context, TfrmScadenzario *scheduler, DueDate::Status status)
    : ListSearchWindow(context, statusDef(status), scheduler), m_scheduler(scheduler), m_status(status) {
    setObjectName(QString::fromLatin1(statusText(status).className));
    if (auto *find = findChild<QLineEdit *>(QStringLiteral("txtTrova"))) {
        QFont bold = find->font();
        bold.setBold(true);
        find->setFont(bold);
    }
}

// With m_search true, collect() does not read m_status, so ToPay here has no effect on the
// results.
DueDateList::DueDateList(AppContext &context, TfrmScadenzario *scheduler, ListWindowDef def)
    : ListSearchWindow(context, std::move(def), scheduler), m_scheduler(scheduler),
      m_status(DueDate::Status::ToPay), m_search(true) {}

ListSearchWindow::Collected DueDateList::collect(const QStringList &criteria) {
    // A status list passes one empty text per criterion, so that the filter below decides alone.
    // The size of kCriteria keeps texts and fields paired.
    const ArchiveSearch::Matcher matcher(DueDate::kLayout, ArchiveSearch::fields(DueDate::kCriteria),
                                         m_search ? criteria : QStringList(DueDate::kCriteria.size()));
    ArchiveSearch::RecordFilter keep;
    // The search leaves the filter empty. The status is captured by value, so the filter does not
    // depend on this window.
    if (!m_search)
        keep = [status = m_status](QByteArrayView record) { return DueDate::hasStatus(record, status); };
    ArchiveSearch::Result found = ArchiveSearch::run(m_scheduler->archivePath(), DueDate::kLayout, matcher,
                                                     DueDate::listLineTable(), keep);
    return {found.ok, found.unreadable, std::move(found.entries)};
}

void DueDateList::choose(const ListEntry &entry) {
    // The search loads a record only under the caller key that search() sets. statusList() sets
    // none, so its windows skip the test.
    if (m_search && callerKey() != DueDate::archive().callerKey)
        return;
    QByteArray bytes;
    // A record that cannot be read is not loaded; the list closes as it always did.
    if (!Archive::read(m_scheduler->archivePath(), DueDate::archive().recordSize(), entry.position, bytes))
        return;
    m_scheduler->loadRecord(bytes, entry.position);
}

TfrmConfermati::TfrmConfermati(AppContext &context, TfrmScadenzario *scheduler)
    : DueDateList(context, scheduler, DueDate::Status::ToPay) {}

TfrmNonConfermati::TfrmNonConfermati(AppContext &context, TfrmScadenzario *scheduler)
    : DueDateList(context, scheduler, DueDate::Status::Paid) {}

TfrmDaConfermare::TfrmDaConfermare(AppContext &context, TfrmScadenzario *scheduler)
    : DueDateList(context, scheduler, DueDate::Status::ToConfirm) {}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(AppContext &context, TfrmScadenzario *scheduler)
    : DueDateList(context, scheduler, searchDef()) {
    setObjectName(QStringLiteral("frmTrovaScadenzario"));
}

namespace SchedulerLists {

// Fills the common parts first, then lets the switch add or replace what differs by kind. The
// definition outlives this call, so the lambdas stored in it capture by value.
ExportGridDef exportDef(const AppContext &context, const TfrmScadenzario &scheduler, Export kind) {
    ExportGridDef def;
    def.layout = DueDate::kLayout;
    def.columns = DueDate::exportColumns(kind != Export::WholeArchive);
    def.runningNumber = true;
    def.ready = QStringLiteral("Esportazione archivio in Microsoft Excel.");
    def.exportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
    def.texts.confirm =
        QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                       "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati "
                       "adesso?");
    def.texts.failure = Msg::kExportSpreadsheetFailure;
    def.texts.done =
        QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole "
                       "aprire il file di Excel?");
    def.helpTitle = QStringLiteral("Visualizzazione scadenze pagamenti.");
    def.helpText =
        QStringList{QStringLiteral("Il pulsante OK dello Scadenzario diventa attivo quando ci sono scadenze "
                                   "imminenti: l'elenco delle scadenze imminenti segue i giorni di preavviso "
                                   "indicati in ogni scheda."),
                    QStringLiteral("I due pulsanti sotto il calendario mostrano le scadenze del giorno o del "
                                   "mese scelto. Gli elenchi sono ordinati per data e ora, qualunque sia "
                                   "l'ordine in cui le schede sono state inserite."),
                    QStringLiteral("Ogni elenco può essere esportato in un file di Microsoft Excel con il "
                                   "pulsante in alto.")}
            .join(Msg::kParagraphSeparator);
    const QDate today = context.clock.today();
    const QDate picked = scheduler.pickedDate();
    // May hold context by reference because it is called only inside this function and is not
    // stored in def.
    const auto archiveOf = [&context](const QDate &date) {
        return context.file(yearOf(date) + DueDate::archive().extension);
    };
    switch (kind) {
    // Works on the archive of today's year, whichever year is open and whatever day the calendar
    // shows.
    case Export::Imminent: {
        def.title = QStringLiteral(" Scadenze imminenti");
        def.archivePath = archiveOf(today);
        // Records whose date or notice cannot be read are left out, and counted.
        auto skipped = std::make_shared<int>(0);
        // The counter sits behind a shared pointer because this lambda and the next one must see
        // the same number, even after def is copied.
        def.filter = [today, skipped](const RecordBuffer &record) {
            const std::optional<bool> imminent = DueDate::isImminent(record, today);
            if (!imminent)
                ++*skipped;
            return imminent.value_or(false);
        };
        // Reading the count also clears it. With three unreadable records the first pass reports
        // 3; without the reset a second pass would report 6.
        def.skipped = [skipped] {
            const int n = *skipped;
            *skipped = 0;
            return n;
        };
        def.filePath = context.file(QStringLiteral("Scadenze_Imminenti.xls"));
        def.worksheet = QStringLiteral("Scadenze imminenti");
        break;
    }
    // The calendar's date picks the archive too, so a day of another year reads that year's file
    // and not the one open in the scheduler.
    case Export::Day:
        def.title = QStringLiteral(" Scadenze del giorno");
        def.archivePath = archiveOf(picked);
        def.filter = [picked](const RecordBuffer &record) { return DueDate::dueOn(record, picked); };
        def.filePath = context.file(QStringLiteral("Scadenze_Giornaliere.xls"));
        def.worksheet = QStringLiteral("Scadenze del giorno");
        break;
    case Export::Month:
        def.title = QStringLiteral(" Scadenze del mese");
        def.archivePath = archiveOf(picked);
        def.filter = [picked](const RecordBuffer &record) { return DueDate::dueInMonthOf(record, picked); };
        def.filePath = context.file(QStringLiteral("Scadenze_Mensili.xls"));
        def.worksheet = QStringLiteral("Scadenze del mese");
        break;
    case Export::WholeArchive:
        def.title = QStringLiteral(" Esporta archivio Scadenzario pagamenti");
        def.archivePath = scheduler.archivePath();
        def.filePath = context.file(QStringLiteral("Scadenzario_Pagamenti.xls"));
        def.worksheet = QStringLiteral("Scadenzario pagamenti");
        def.helpTitle = QStringLiteral("Esportazione archivio Scadenzario pagamenti in Microsoft Excel.");
        def.helpText =
            QStringList{QStringLiteral("Il pulsante esporta tutte le schede di un anno solare in un "
                                       "file di Microsoft Excel."),
                        QStringLiteral("Un clic sull'icona di Excel scrive il file e propone di "
                                       "aprirlo; il file può poi essere salvato con qualsiasi nome.")}
                .join(Msg::kParagraphSeparator);
        break;
    }
    // The three dated lists are sorted, as their help text tells the user; the whole archive gets
    // neither a filter nor a sort key.
    if (kind != Export::WholeArchive)
        def.sortKey = &DueDate::sortKey;
    return def;
}

void statusList(AppContext &context, TfrmScadenzario *scheduler, DueDate::Status status) {
    // A new status needs its own case below, because the window is used afterwards without a test
    // for null.
    std::unique_ptr<DueDateList> window;
    switch (status) {
    case DueDate::Status::ToPay:
        window = std::make_unique<TfrmConfermati>(context, scheduler);
        break;
    case DueDate::Status::Paid:
        window = std::make_unique<TfrmNonConfermati>(context, scheduler);
        break;
    case DueDate::Status::ToConfirm:
        window = std::make_unique<TfrmDaConfermare>(context, scheduler);
        break;
    }
    // The scheduler is the window's parent, but the unique pointer destroys the window first, on
    // return. A destroyed QObject leaves its parent's children, so it is not deleted twice.
    context.dialogs.run(*window);
}

void search(AppContext &context, TfrmScadenzario *scheduler) {
    TfrmTrovaScadenzario window(context, scheduler);
    // Has to come before run(), since choose() ignores a pick whose caller key does not match.
    window.setCallerKey(DueDate::archive().callerKey);
    context.dialogs.run(window);
}

void exportGrid(AppContext &context, TfrmScadenzario *scheduler, Export kind) {
    // Indexed by the value of Export, so the order must follow the enum: Imminent is 0 and takes
    // the first name, WholeArchive is 3 and takes the last.
    static const char *const names[] = {"frmExpImminenti", "frmExpGiornaliere", "frmExpMensili",
                                        "frmExpScadenzario"};
    ExportGridWindow window(context, exportDef(context, *scheduler, kind), scheduler);
    window.setObjectName(QString::fromLatin1(names[int(kind)]));
    context.dialogs.run(window);
}

} // namespace SchedulerLists

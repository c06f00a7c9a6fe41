#pragma once

#include "scheduler/core/duedate.h"
#include "ui/list/exportgridwindow.h"
#include "ui/list/listsearchwindow.h"

class TfrmScadenzario;

// A status list of the open year: payments to make, payments made, appointments to
// confirm. The class names are the ones the lists always had, though they read the
// other way round.
class DueDateList : public ListSearchWindow {
    Q_OBJECT
public:
    DueDateList(AppContext &context, TfrmScadenzario *scheduler, DueDate::Status status);

protected:
    // The search: the same list, after its criteria.
    DueDateList(AppContext &context, TfrmScadenzario *scheduler, ListWindowDef def);

    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

    TfrmScadenzario *m_scheduler;
    DueDate::Status m_status;
    bool m_search = false;
};

class TfrmConfermati : public DueDateList {
    Q_OBJECT
public:
    TfrmConfermati(AppContext &context, TfrmScadenzario *scheduler);
};

class TfrmNonConfermati : public DueDateList {
    Q_OBJECT
public:
    TfrmNonConfermati(AppContext &context, TfrmScadenzario *scheduler);
};

class TfrmDaConfermare : public DueDateList {
    Q_OBJECT
public:
    TfrmDaConfermare(AppContext &context, TfrmScadenzario *scheduler);
};

// The search of the open year: ten criteria, all the filled ones must hold.
class TfrmTrovaScadenzario : public DueDateList {
    Q_OBJECT
public:
    TfrmTrovaScadenzario(AppContext &context, TfrmScadenzario *scheduler);
};

namespace SchedulerLists {

enum class Export { Imminent, Day, Month, WholeArchive };

// What each export window shows and writes.
ExportGridDef exportDef(const AppContext &context, const TfrmScadenzario &scheduler, Export kind);

// Each creates its window owned by the scheduler, runs it and releases it.
void statusList(AppContext &context, TfrmScadenzario *scheduler, DueDate::Status status);
void search(AppContext &context, TfrmScadenzario *scheduler);
void exportGrid(AppContext &context, TfrmScadenzario *scheduler, Export kind);

} // namespace SchedulerLists

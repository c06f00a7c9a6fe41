#pragma once

#include "ui/list/core/documentlist.h"
#include "ui/list/listsearchwindow.h"

#include <functional>

// Loads the record at a 1-based position of the open archive into the editor that
// opened the window.
using DocumentLoader = std::function<void(qint64 position)>;

// The search over a yearly document archive: the kind's ten criteria, lines in archive
// order, and the double click that loads the record of its line when the caller key is
// the kind's own.
class DocumentSearchWindow : public ListSearchWindow {
    Q_OBJECT
public:
    DocumentSearchWindow(AppContext &context, const DocumentList::Kind &kind, QString archivePath,
                         DocumentLoader load, QWidget *owner);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    const DocumentList::Kind &m_kind;
    QString m_path;
    DocumentLoader m_load;
};

// The documents not marked as paid, listed when the window is shown; the double click
// loads whatever the caller.
class UnpaidDocumentsWindow : public ListSearchWindow {
    Q_OBJECT
public:
    UnpaidDocumentsWindow(AppContext &context, const DocumentList::Kind &kind, QString archivePath,
                          DocumentLoader load, QWidget *owner);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    const DocumentList::Kind &m_kind;
    QString m_path;
    DocumentLoader m_load;
};

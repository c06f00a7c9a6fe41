#pragma once

#include "registries/import/importengine.h"
#include "registries/search/registrysearch.h"
#include "ui/list/listsearchwindow.h"

#include <functional>

// What tells the three registry searches apart.
struct RegistrySearchDef {
    QString title;
    QString reportTitle;
    QString fileName; // archive in the program's folder
    std::span<const FieldDef> layout;
    std::span<const ArchiveSearch::Criterion> criteria;
    LineTable::Line line;
    // The copy table of a caller key, nullptr for a key it does not know.
    std::function<const Import::Table *(const QString &key)> table;
    // The key of the search's own card, which loads the whole record as its navigation
    // does and takes its position ("" when every key goes through a table).
    QString ownKey;
    QString ownWindow;
};

// A registry search: ten criteria over one archive, the sorted fixed-width lines, and the
// double click that reads the record of the chosen line (its position travels with the
// line) and copies it, once, into the window its caller key names, through that window's
// application-wide instance.
class RegistrySearchWindow : public ListSearchWindow {
    Q_OBJECT
public:
    RegistrySearchWindow(AppContext &context, RegistrySearchDef def, QWidget *owner);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    RegistrySearchDef m_registry;
};

class TfrmTrovaImmobili : public RegistrySearchWindow {
    Q_OBJECT
public:
    TfrmTrovaImmobili(AppContext &context, QWidget *owner);
};

class TfrmTrovaLocatori : public RegistrySearchWindow {
    Q_OBJECT
public:
    TfrmTrovaLocatori(AppContext &context, QWidget *owner);
};

class TfrmTrovaConduttori : public RegistrySearchWindow {
    Q_OBJECT
public:
    TfrmTrovaConduttori(AppContext &context, QWidget *owner);
};

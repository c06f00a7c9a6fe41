#pragma once

#include "ui/list/exportgridwindow.h"
#include "ui/list/listsearchwindow.h"

class F24Editor;

// TfrmTrovaF24: finds F24 models by up to ten criteria at once; a double click loads the
// chosen line's record into the editor, with its position, when the key is "f24".
class F24SearchWindow : public ListSearchWindow {
    Q_OBJECT
public:
    F24SearchWindow(AppContext &context, F24Editor &editor, QWidget *owner);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    F24Editor &m_editor;
};

// TfrmCodici_Tributo: the fifteen tax payment codes; a double click writes the chosen code
// into the tax row the caller key names. Its find memory lasts the whole run.
class F24TaxCodeWindow : public ListSearchWindow {
    Q_OBJECT
public:
    F24TaxCodeWindow(AppContext &context, F24Editor &editor, QWidget *owner);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    F24Editor &m_editor;
};

// TfrmExpF24: the archive in a grid and in Versamenti.xls.
class F24ExportWindow : public ExportGridWindow {
    Q_OBJECT
public:
    F24ExportWindow(AppContext &context, QWidget *parent);
};

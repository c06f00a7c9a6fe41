#pragma once

#include "ui/list/exportgridwindow.h"
#include "ui/list/listsearchwindow.h"

#include <QByteArray>

#include <functional>

// TfrmTrovaRLI: finds RLI models by up to ten criteria at once; a double click hands the
// chosen line's record, with its position, to `load` when the caller key is "rli".
class RliSearchWindow : public ListSearchWindow {
    Q_OBJECT
public:
    using Load = std::function<void(const QByteArray &record, qint64 position)>;
    RliSearchWindow(AppContext &context, QWidget *owner, Load load);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    Load m_load;
};

// TfrmCodici_Contratto: the eleven contract types; a double click hands the chosen code to
// `write` when the caller key is "rli_tipocontratto", and closes the table with any key.
// Its find memory lasts the whole run.
class RliContractCodeWindow : public ListSearchWindow {
    Q_OBJECT
public:
    using Write = std::function<void(const QString &code)>;
    RliContractCodeWindow(AppContext &context, QWidget *owner, Write write);

protected:
    Collected collect(const QStringList &criteria) override;
    void choose(const ListEntry &entry) override;

private:
    Write m_write;
};

// TfrmExpRLI: the archive in a grid and in Modelli_RLI.xls.
class RliExportWindow : public ExportGridWindow {
    Q_OBJECT
public:
    RliExportWindow(AppContext &context, QWidget *parent);
};

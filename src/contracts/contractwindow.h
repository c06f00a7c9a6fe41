#pragma once

#include "contracts/core/contracts.h"
#include "ui/kit/documentwindows.h"
#include "ui/kit/signingplace.h"
#include "ui/workwindow.h"

class Form;

// One contract window, built from its row of the kind table: toolbar, heading, the parties,
// the premises, the terms, place and date, and the options. Nothing is archived: the
// contract lives in its controls; only the place of signing is kept, in the settings file,
// shared by every contract window.
class ContractWindow : public WorkWindow {
    Q_OBJECT
public:
    ContractWindow(AppContext &context, const Contracts::KindDef &kind, QWidget *parent = nullptr);

    const Contracts::KindDef &kind() const { return m_kind; }
    Form &form() const { return *m_form; }
    QString text(const QString &name) const;

    // subNuovoRecord: every field but the place emptied or at its initial text, today's
    // date, options unticked with their unticked wording.
    void clearContract();

public slots:
    void newContract();
    void setToday();
    void importProperty();
    void importDocument();
    void exportContract();
    void showHelp();

protected:
    void showEvent(QShowEvent *event) override;
    bool mayClose() override;
    void closingWork() override;

private:
    QWidget *buildToolbar();
    QWidget *buildSection(const QString &title, const QString &section, int columns, QWidget *parent);

    const Contracts::KindDef &m_kind;
    Form *m_form = nullptr;
    SigningPlace m_place;
};

// The contract export window: recognises the caller key of its hidden label and writes the
// document of the calling kind through the one composer frame.
class TfrmStampaContratto : public DocumentWindows::ExportWindow {
    Q_OBJECT
public:
    TfrmStampaContratto(AppContext &context, QWidget *owner);

public slots:
    void exportDocument() override;
};

#pragma once

#include "ui/appcontext.h"

#include <QDialog>
#include <QList>

class InvoiceEditor;
class QLabel;
class QLineEdit;

// TfrmDatiVeicolo: the six lease-contract values of an invoice, copied from the editor's
// hidden labels when the dialog opens and written back by "Applica e chiudi" when the
// caller key is the invoices'.
class ContractDialog : public QDialog {
    Q_OBJECT
public:
    ContractDialog(AppContext &context, InvoiceEditor &editor, QWidget *parent = nullptr);

    void setCallerKey(const QString &key);
    void apply(); // btnApplica

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InvoiceEditor &m_editor;
    QLabel *m_memory;
    QList<QLineEdit *> m_edits;
    QLineEdit *m_rent = nullptr;
};

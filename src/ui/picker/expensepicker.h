#pragma once

#include "ui/appcontext.h"
#include "ui/picker/expenseitems.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// TfrmVoci: the table of expenses borne by the tenant. The caller writes the key of
// its item row into `lblMemory`; a double click writes the chosen item into that row
// of the caller's application-wide window and closes the picker.
class ExpensePicker : public QDialog {
    Q_OBJECT
public:
    explicit ExpensePicker(AppContext &context, QWidget *parent = nullptr);

    void setCallerKey(const QString &key);
    QString callerKey() const;

    void find();      // btnTrova
    void pick();      // double click on the list, or Return on its current item
    void printList(); // btnStampa

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void refill();

    AppContext &m_context;
    QLabel *m_memory;
    QLineEdit *m_find;
    QPushButton *m_findButton;
    QListWidget *m_list;
    ItemFinder m_finder;
};

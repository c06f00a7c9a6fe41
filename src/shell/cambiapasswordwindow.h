/*
 * Declares a window whose three password fields feed one OK button: updateOk() follows their text,
 * and cmdOKClick() carries out the change.
 */
#pragma once

#include "ui/appcontext.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The password-change window `frmCambiaPassword`, opened from the login window in its place.
class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(AppContext &context, QWidget *parent = nullptr);

    // The widgets returned here belong to the window; callers must not delete them or keep the
    // pointers beyond its life.
    QLineEdit *oldField() const { return m_old; }
    QLineEdit *newField() const { return m_new; }
    QLineEdit *confirmField() const { return m_confirm; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void cmdOKClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Connected to the text changes of all three fields.
    void updateOk();
    QLineEdit *addField(const QString &labelName, const QString &caption, const QString &fieldName,
                        const QString &frameName, int y);

    AppContext &m_context;
    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_confirm = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_memory = nullptr;
};

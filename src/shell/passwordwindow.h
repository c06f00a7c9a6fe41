#pragma once

#include "ui/appcontext.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// The login window `frmPassword`, the program's main window and the first one shown.
class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(AppContext &context, QWidget *parent = nullptr);

    QLineEdit *passwordField() const { return m_password; }
    QPushButton *okButton() const { return m_ok; }

    // What closing the password-change window does here: the typed password is
    // forgotten and typing starts again. (The stored one is never kept: see cmdOKClick.)
    void startAgain();

signals:
    // "Esci" (or closing the window): the program ends.
    void programEndRequested();

public slots:
    void cmdOKClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateOk();

    AppContext &m_context;
    QLineEdit *m_password;
    QPushButton *m_ok;
};

#pragma once

#include "common/codechecks.h"
#include "ui/appcontext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The four check dialogs share one shape: an instruction, one edit, "Controlla" and
// "Chiudi". Each only reports its verdict in a message; nothing goes back to the caller.
class CheckDialog : public QDialog {
    Q_OBJECT
public:
    struct Def {
        QString objectName; // class-like name of the dialog ("TfrmCodFisc")
        QString title;
        QString instruction;
        QString editName; // objectName of the edit
        int maxLength;    // for typing; a longer text passed by a caller stays whole
        bool digitsOnly;  // only digits can be typed
        bool trimUpperOnRelease;
        CodeChecks::Verdict (*check)(QStringView);
        QString picture; // SVG of the dialog's picture
    };

    CheckDialog(AppContext &context, const Def &def, QWidget *parent = nullptr);

    // The caller's code, written into the edit as it is.
    void setCode(const QString &code);
    QString code() const;
    QLineEdit *edit() const { return m_edit; }

public slots:
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppContext &m_context;
    Def m_def;
    QLineEdit *m_edit;
    QPushButton *m_check;
};

// Personal tax code (codice fiscale).
class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(AppContext &context, QWidget *parent = nullptr);
};

// VAT number (partita IVA), with the VAT office that issued it.
class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(AppContext &context, QWidget *parent = nullptr);
};

// Bank account number in IBAN form.
class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(AppContext &context, QWidget *parent = nullptr);
};

// Payment-card number, with the card's network.
class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(AppContext &context, QWidget *parent = nullptr);
};

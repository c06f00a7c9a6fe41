#pragma once

#include "ui/appcontext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Edits the three attachments of a registry card: a file path and a description per
// slot. "Applica e chiudi" writes them back into the calling card's labels; the files
// themselves are never copied, only referred to.
class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(AppContext &context, QWidget *parent = nullptr);

    void setCallerKey(const QString &key);
    // File 1, description 1, file 2, description 2, file 3, description 3.
    void setAttachments(const QStringList &values);
    QStringList attachments() const;

    // Card instance whose labels a caller key names; empty for an unknown key.
    static QString instanceForKey(const QString &key);

public slots:
    void btnSfogliaClick(int slot); // slot 1..3
    void imgCancellaClick(int slot);
    void btnApriClick(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    AppContext &m_context;
    QLabel *m_memory;
    QLineEdit *m_file[3];
    QLineEdit *m_desc[3];
    QPushButton *m_open[3];
};

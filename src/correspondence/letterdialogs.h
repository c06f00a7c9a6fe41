#pragma once

#include <QDialog>

struct AppContext;
class QLabel;

// The RTF writer of a letter: a small window with the letter's key in lblMemory; its
// button writes the letter on screen of the window that key names into the letter's file
// in the program's folder, then the window closes whatever the outcome.
class TfrmStampaLettera : public QDialog {
    Q_OBJECT
public:
    TfrmStampaLettera(AppContext &context, QWidget *owner);

    void setKey(const QString &key);
    QString key() const;

    static const QString kConfirm;
    static const QString kDone;
    static const QString kFailure;

public slots:
    // btnStampaClick: an unknown key does nothing and leaves the window open.
    void exportLetter();

private:
    AppContext &m_context;
    QLabel *m_memory;
};

// What the lease communication needs and when: opened from its letter, fresh every time.
class TfrmLocazioneInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLocazioneInfo(QWidget *owner);
};

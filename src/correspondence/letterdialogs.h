#pragma once

#include "ui/kit/documentwindows.h"

#include <QDialog>

struct AppContext;

// The RTF writer of a letter: a small window with the letter's key in lblMemory; its
// button writes the letter on screen of the window that key names into the letter's file
// in the program's folder, then the window closes whatever the outcome.
class TfrmStampaLettera : public DocumentWindows::ExportWindow {
    Q_OBJECT
public:
    TfrmStampaLettera(AppContext &context, QWidget *owner);

    static const QString kConfirm;
    static const QString kDone;
    static const QString kFailure;

public slots:
    void exportDocument() override;
};

// What the lease communication needs and when: opened from its letter, fresh every time.
class TfrmLocazioneInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLocazioneInfo(QWidget *owner);
};

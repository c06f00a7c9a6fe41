#pragma once

#include "ui/seams.h"

#include <memory>

#include <QString>

// The program's shared windows: each is created owned by the caller and shown through
// the context's dialog runner.
class ProgramSharedWindows final : public SharedWindows {
public:
    void help(AppContext &context, QWidget *owner, const QString &title, const QString &text) override;
    void checkTaxCode(AppContext &context, QWidget *owner, const QString &fieldText) override;
    void checkVatNumber(AppContext &context, QWidget *owner, const QString &fieldText) override;
    void pickExpenseItem(AppContext &context, QWidget *owner, const QString &callerKey) override;
    void editLogo(AppContext &context, QWidget *owner) override;
    void searchProperty(AppContext &context, QWidget *owner, const QString &callerKey) override;
    void searchTenant(AppContext &context, QWidget *owner, const QString &callerKey) override;
    void printList(AppContext &context, QWidget *owner, const QString &title,
                   const QStringList &lines) override;
};

// Sounds through Qt Multimedia, which lives in a module next to the program (`module`, by
// default the one in the executable's folder) and is loaded at the first sound, so the
// audio libraries cost nothing at start-up and a program that never plays a sound never
// starts an audio back end.
class MultimediaSoundService final : public SoundService {
public:
    explicit MultimediaSoundService(QString module = QString());
    ~MultimediaSoundService() override;
    void play(const QString &path) override;
    void stop() override;

private:
    SoundService *player();

    QString m_module;
    bool m_tried = false;
    std::unique_ptr<SoundService> m_player;
};

#pragma once

#include "ui/seams.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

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

// Sounds through Qt Multimedia. The player is made at the first sound, so a program that
// never plays one never starts an audio back end.
class MultimediaSoundService final : public SoundService {
public:
    MultimediaSoundService();
    ~MultimediaSoundService() override;
    void play(const QString &path) override;
    void stop() override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

#include "app/sharedwindows.h"

#include "registries/search/registrysearchwindow.h"
#include "shell/checks/checkrouting.h"
#include "shell/picker/expensepicker.h"
#include "shell/picker/logodialog.h"
#include "shell/secondarywindows.h"
#include "ui/appcontext.h"
#include "ui/report/listreport.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

void ProgramSharedWindows::help(AppContext &context, QWidget *owner, const QString &title,
                                const QString &text) {
    TfrmGuida window(context, owner);
    window.setHelp(title, text);
    context.dialogs.run(window);
}

void ProgramSharedWindows::checkTaxCode(AppContext &context, QWidget *owner, const QString &fieldText) {
    CheckRouting::taxCodeButton(owner, context, fieldText);
}

void ProgramSharedWindows::checkVatNumber(AppContext &context, QWidget *owner, const QString &fieldText) {
    CheckRouting::vatNumberButton(owner, context, fieldText);
}

void ProgramSharedWindows::pickExpenseItem(AppContext &context, QWidget *owner, const QString &callerKey) {
    ExpensePicker picker(context, owner);
    picker.setCallerKey(callerKey);
    context.dialogs.run(picker);
}

void ProgramSharedWindows::editLogo(AppContext &context, QWidget *owner) {
    LogoDialog dialog(context, owner);
    context.dialogs.run(dialog);
}

void ProgramSharedWindows::searchProperty(AppContext &context, QWidget *owner, const QString &callerKey) {
    TfrmTrovaImmobili search(context, owner);
    search.setCallerKey(callerKey);
    context.dialogs.run(search);
}

void ProgramSharedWindows::searchTenant(AppContext &context, QWidget *owner, const QString &callerKey) {
    TfrmTrovaConduttori search(context, owner);
    search.setCallerKey(callerKey);
    context.dialogs.run(search);
}

void ProgramSharedWindows::printList(AppContext &context, QWidget *owner, const QString &title,
                                     const QStringList &lines) {
    ListReport::print(context, owner, title, lines);
}

MultimediaSoundService::MultimediaSoundService() {
    // Qt's GStreamer back end crashes while making a player on a machine without GStreamer's
    // base plugins; the FFmpeg one only fails to play. It must be chosen before the first player.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

MultimediaSoundService::~MultimediaSoundService() = default;

void MultimediaSoundService::play(const QString &path) {
    // A missing file stays silent; one the back end cannot play fails inside the player,
    // which reports it only through signals nobody needs to hear.
    if (!QFileInfo(path).isFile())
        return;
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void MultimediaSoundService::stop() {
    if (m_player)
        m_player->stop();
}

/*
 * Carries out requests for shared windows and forwards sounds to a player loaded from a separate
 * library. The window methods keep no state: each either builds a dialog on the stack, gives it
 * its text or caller key and runs it, or passes the call straight to a helper. The sound service
 * does keep state: play obtains its player through a single load attempt whose result is stored,
 * while stop looks only at that stored result.
 */
#include "app/sharedwindows.h"

#include "registries/search/registrysearchwindow.h"
#include "shell/secondarywindows.h"
#include "ui/appcontext.h"
#include "ui/checks/checkrouting.h"
#include "ui/picker/expensepicker.h"
#include "ui/picker/logodialog.h"
#include "ui/report/listreport.h"

#include <QCoreApplication>
#include <QLibrary>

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

MultimediaSoundService::MultimediaSoundService(QString module) : m_module(std::move(module)) {
    // The default path needs the QCoreApplication to exist already. The macro is joined to "/" at
    // compile time, so it must be a string literal.
    if (m_module.isEmpty())
        m_module = QCoreApplication::applicationDirPath() + QStringLiteral("/" CASALVO_SOUND_MODULE);
}

MultimediaSoundService::~MultimediaSoundService() = default;

SoundService *MultimediaSoundService::player() {
    if (!m_tried) {
        // Set before the attempt, so a failed load is remembered too: later sounds get null at
        // once instead of searching the disk again.
        m_tried = true;
        // A program folder without the module, or a module that does not load, stays silent.
        using Factory = SoundService *(*)();
        // Destroying a QLibrary does not unload it, so the player's code stays mapped after this
        // local is gone.
        QLibrary library(m_module);
        // resolve loads the library itself and returns null on failure. The name and signature
        // must match the extern "C" factory in soundmodule.cpp, whose new object m_player then
        // owns.
        if (const auto make = reinterpret_cast<Factory>(library.resolve("casalvoMakeSoundService")))
            m_player.reset(make());
    }
    return m_player.get();
}

void MultimediaSoundService::play(const QString &path) {
    if (SoundService *real = player())
        real->play(path);
}

void MultimediaSoundService::stop() {
    // Nothing can be playing before the first sound, so stopping never loads the back end.
    if (m_player)
        m_player->stop();
}

#pragma once

#include "common/clock.h"
#include "common/programfolder.h"
#include "ui/seams.h"

class WindowRegistry;

// What every window is given when it is created: the seams, the clock, the program's
// folder, the application-wide windows and the windows shared across subsystems. Nothing here is a global.
struct AppContext {
    MessageService &messages;
    FileDialogService &files;
    PrintDialogService &printing;
    OpenService &opener;
    const Clock &clock;
    ProgramFolder folder;
    WindowRegistry &windows;
    DialogRunner &dialogs;
    SharedWindows &shared;
    SoundService &sound;

    QString file(const QString &name) const { return folder.file(name); }
};

#pragma once

#include "common/clock.h"
#include "common/programfolder.h"
#include "ui/seams.h"

class WindowRegistry;

// What every window is given when it is created: the seams, the clock, the program's
// folder and the application-wide windows. Nothing here is a global.
struct AppContext {
    MessageService &messages;
    FileDialogService &files;
    PrintDialogService &printing;
    OpenService &opener;
    const Clock &clock;
    ProgramFolder folder;
    WindowRegistry &windows;

    QString file(const QString &name) const { return folder.file(name); }
};

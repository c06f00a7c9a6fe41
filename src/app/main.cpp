#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "common/safefile.h"
#include "common/sysio.h"
#include "shell/startup.h"
#include "ui/appcontext.h"
#include "ui/everywindow.h"
#include "ui/qtseams.h"
#include "ui/windowregistry.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[]) {
    SysIo::keepRunningPastFileSizeLimit();
    QApplication app(argc, argv);
    // Hiding the login window after a successful check must not end the program: it ends
    // only where the user asks it to (the login's "Esci", the exit icon, closing the start window).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Casalvo"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EveryWindow::install();

    // Qt's own words (the buttons of message boxes and dialogs) in Italian when available.
    QTranslator qtWords;
    if (qtWords.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtWords);

    QtMessageService messages;
    QtFileDialogService files;
    QtPrintDialogService printing;
    DesktopOpenService opener;
    SystemClock clock;
    WindowRegistry windows;
    ExecDialogRunner dialogs;
    ProgramSharedWindows shared;
    MultimediaSoundService sound;
    AppContext context{
        messages, files,   printing, opener, clock, ProgramFolder(QCoreApplication::applicationDirPath()),
        windows,  dialogs, shared,   sound};
    // A save killed before its rename leaves its temporary file behind.
    SafeFile::removeStaleTemporaries(context.folder.path());

    // The login window is built and shown first, the start window while the login waits
    // for the password; every other window is built when it is opened.
    const WindowCatalog catalog = programCatalog();
    Startup::WindowBuilder builder(context, catalog);
    Startup::connectProgramEnd(builder, [] { QCoreApplication::exit(0); });
    QWidget *login = builder.buildLogin();
    if (!login)
        return 1;
    builder.buildStartAfterFirstPaint(login);
    login->show();
    return app.exec();
}

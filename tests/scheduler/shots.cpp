// Saves pictures of the scheduler windows, for looking at them:
//   scheduler_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "fixture.h"

#include "scheduler/schedulerlists.h"

#include <QApplication>
#include <QDir>
#include <QToolButton>

namespace {

// The wait runs the event loop for 150 ms, so the window can lay itself out and paint before it is
// grabbed.
void save(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QTest::qWait(150);
    w->grab().save(QDir(folder).filePath(name));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    SchedulerFixture f;
    Document a = SchedulerFixture::due(QStringLiteral("14/12/2026"));
    a.set(QStringLiteral("txtCodFisc"), QStringLiteral("RSSMRA80A01H501U"));
    f.store(a);
    Document b =
        SchedulerFixture::due(QStringLiteral("10/03/2026"), QStringLiteral("3"), QStringLiteral("17"));
    b.set(QStringLiteral("txtDettagli"), QStringLiteral("Spese condominiali"));
    b.set(QStringLiteral("chkEffettuata"), QStringLiteral("Sì"));
    f.store(b);
    // Leaves any maximised state first, so that the fixed size below takes hold.
    f.window->setWindowState(Qt::WindowNoState);
    f.window->resize(1366, 768);
    save(f.window, folder, QStringLiteral("scadenzario_avvio.png"));
    f.openYear();
    // Goes to the first record, so the picture shows a filled card.
    f.window->findChild<QToolButton *>(QStringLiteral("cmdPrimo"))->click();
    save(f.window, folder, QStringLiteral("scadenzario_scheda.png"));
    // Called with the dialogs the clicks below open. The picture takes the dialog's object name,
    // so two with the same name would leave one file.
    f.t.dialogs.look = [&](QDialog &dialog) {
        dialog.show();
        // A search window not yet showing its list is made to search first, so the picture has
        // results in it.
        if (auto *list = qobject_cast<ListSearchWindow *>(&dialog); list && !list->showingList())
            list->search();
        save(&dialog, folder, dialog.objectName() + QStringLiteral(".png"));
    };
    f.window->cmdDaEffettuareClick();
    f.window->cmdTrovaClick();
    f.window->cmdEsportaClick();
    f.window->btnOKClick();
    return 0;
}

// Saves a picture of the print preview each named window opens with its Anteprima, as the
// program opens it on the screen it is given, for looking at it:
//   QT_QPA_PLATFORM=offscreen CASALVO_TEST_SCREEN=1024x768 preview_shots <folder> frmModello_RLI ...
// each <window>-<screen>.png. Not a test.
#include "app/programwindows.h"
#include "support/testscreen.h"
#include "support/waitlimit.h"
#include "ui/everywindow.h"
#include "ui/report/previewwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

int main(int argc, char *argv[]) {
    const TestScreen screen;
    QApplication app(argc, argv);
    EveryWindow::install();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QSize size = QGuiApplication::primaryScreen()->size();
    const QString suffix = QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height());
    int saved = 0;
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        ProgramWindows program;
        QWidget *window = program.show(name);
        auto *anteprima =
            window ? window->findChild<QAbstractButton *>(QStringLiteral("cmdAnteprima")) : nullptr;
        if (!anteprima) {
            qWarning("%s: no window with an Anteprima", qPrintable(name));
            continue;
        }
        // The output window's "Mostra anteprima", where one comes.
        program.t.dialogs.look = [](QDialog &dialog) {
            dialog.show();
            if (auto *go = dialog.findChild<QAbstractButton *>(QStringLiteral("btnStampa")))
                go->click();
        };
        program.t.printing.look = [&](PreviewWindow &preview) {
            preview.show();
            QApplication::setActiveWindow(&preview);
            QTest::qWaitForWindowActive(&preview, kWaitLimit);
            QTest::qWaitFor([&] { return preview.page() == 1; }, kWaitLimit);
            QTest::qWait(300); // the pages painted
            if (preview.grab().save(QDir(folder).filePath(name + suffix)))
                ++saved;
        };
        anteprima->click();
    }
    return saved == argc - 2 ? 0 : 1;
}

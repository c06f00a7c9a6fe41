// Saves pictures of the contract windows and of the export window, for looking at them:
//   contracts_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "contracts/contractwindow.h"
#include "contracts/windows.h"
#include "support/recorders.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QDir>
#include <QTest>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    TestContext t;
    t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
    WindowCatalog catalog;
    addContractsWindows(catalog);
    for (const Contracts::KindDef &k : Contracts::kinds()) {
        QWidget *w = catalog.make(k.instance, t.context);
        t.windows.add(k.instance, w);
        w->resize(1280, 900);
        w->show();
        QTest::qWait(150);
        w->grab().save(QDir(folder).filePath(k.instance + QStringLiteral(".png")));
        w->hide();
    }
    QWidget *menu = catalog.make(QStringLiteral("frmContratti"), t.context);
    menu->resize(1280, 900);
    menu->show();
    QTest::qWait(150);
    menu->grab().save(QDir(folder).filePath(QStringLiteral("frmContratti.png")));
    TfrmStampaContratto writer(t.context, nullptr);
    writer.show();
    QTest::qWait(150);
    writer.grab().save(QDir(folder).filePath(QStringLiteral("frmStampaContratto.png")));
    return 0;
}

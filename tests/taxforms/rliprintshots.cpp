// Saves the four printed pages of the RLI model and its two windows, for looking at them:
//   rliprint_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "support/recorders.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/rliprint.h"
#include "ui/report/reportrenderer.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Every field filled to its width, every box ticked: what the fullest card prints.
    const auto text = [](const QString &control) {
        const int i = Rli::indexOf(control);
        if (i < 0)
            return QString();
        const Rli::FieldDef &f = Rli::fields().at(i);
        if (f.print == Rli::PrintKind::DateBoxes)
            return QStringLiteral("01/02/2013");
        const QString sample =
            f.digits ? QStringLiteral("1234567890") : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QString out;
        while (out.size() < f.width)
            out += sample;
        return out.left(f.width);
    };
    const auto checked = [](const QString &) { return true; };
    ReportTemplate report = RliPrint::formTemplate();
    RliPrint::fill(report, text, checked);
    const ReportRenderer renderer(report);
    for (int p = 0; p < renderer.pageCount(); ++p)
        renderer.pageImage(p, 150).save(folder.filePath(QStringLiteral("rli-page%1.png").arg(p + 1)));
    ReportTemplate empty = RliPrint::formTemplate();
    ReportRenderer(empty).pageImage(1, 150).save(folder.filePath(QStringLiteral("rli-empty-page2.png")));

    TestContext t;
    for (const auto mode : {RliOutputWindow::Mode::Print, RliOutputWindow::Mode::Preview}) {
        RliOutputWindow window(t.context, nullptr, mode, text, checked);
        window.show();
        QTest::qWait(150);
        window.grab().save(folder.filePath(window.objectName() + QStringLiteral(".png")));
        // And as it looks while the pages are made.
        window.findChild<QLabel *>(QStringLiteral("lblAttendere"))->show();
        QTest::qWait(50);
        window.grab().save(folder.filePath(window.objectName() + QStringLiteral("-wait.png")));
    }
    return 0;
}

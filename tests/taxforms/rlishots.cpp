// Saves pictures of the RLI editor, one per quadro and section, for looking at them:
//   rli_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "support/recorders.h"
#include "taxforms/rlieditor.h"

#include <QApplication>
#include <QDir>
#include <QTest>

// Fills one editor and then walks it through its quadri and sections, taking a picture after each
// move. The values are set once, before the first picture, and stay in place while the sections
// change.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestContext t;
    RliEditor editor(t.context);
    // A maximized window would not keep the size set next, so the state is cleared first.
    editor.setWindowState(Qt::WindowNoState);
    editor.resize(1280, 990);
    editor.show();
    const QList<QPair<QString, QString>> values{{"txtCodFiscContr", "RSSMRA70A01H501U"},
                                                {"txtModNum", "1"},
                                                {"txtData", "12/12/2026"},
                                                {"txtTipoContratto", "L1"},
                                                {"txtUfficioTer", "DPBO UT BOLOGNA"},
                                                {"txtDurataDAL", "01/01/2027"},
                                                {"txtDurataAL", "31/12/2030"},
                                                {"txtImpCanone", "9600"},
                                                {"txtCentCanone", "00"},
                                                {"txtCognomeLoc01", "ROSSI"},
                                                {"txtNomeLoc01", "MARIO"},
                                                {"txtComune01", "BOLOGNA"},
                                                {"txtIndirizzo01", "GARIBALDI"}};
    for (const auto &[control, value] : values)
        editor.setText(control, value);
    // Puts the focus on a known field, so the first picture shows what a focused one looks like.
    editor.form().control(QStringLiteral("txtUfficioTer"))->setFocus();
    // The wait lets the section just chosen be laid out and painted before the grab.
    const auto save = [&](const QString &name) {
        QTest::qWait(200);
        editor.grab().save(QDir(folder).filePath(name));
    };
    // Taken before any showSection() call, so it shows the section the editor opens on.
    save(QStringLiteral("rli_a1.png"));
    editor.showSection('A', 2);
    save(QStringLiteral("rli_a2.png"));
    editor.showSection('A', 3);
    save(QStringLiteral("rli_a3.png"));
    // The quadro is brought up first, then its section.
    editor.showQuadro('B');
    editor.showSection('B', 1);
    save(QStringLiteral("rli_b1.png"));
    editor.showSection('B', 2);
    save(QStringLiteral("rli_b2.png"));
    // These have one picture each, named with the small letter: C gives rli_c.png.
    for (const char q : {'C', 'D', 'E'}) {
        editor.showQuadro(q);
        save(QStringLiteral("rli_%1.png").arg(QChar(QLatin1Char(q)).toLower()));
    }
    return 0;
}

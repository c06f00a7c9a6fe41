// Shows the registry cards and the attachments dialog at a given screen size and saves
// each as a PNG, to be looked at. Not a test: run it under a virtual display.
//   shot_registries <folder> <width> <height>
#include "registries/tfrmallegacartella.h"
#include "registries/tfrmconduttori.h"
#include "registries/tfrmimmobili.h"
#include "registries/tfrmlocatori.h"
#include "support/recorders.h"
#include "ui/checks/checkdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

// Picks the setter by the control's real type. A name that gives neither a line edit nor a combo
// box is skipped without a word, so a misspelt one shows only as an empty field in the picture.
void fill(CardWindow &card, const QList<QPair<QString, QString>> &values) {
    for (const auto &[name, value] : values) {
        QWidget *w = card.control(name);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(value);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setEditText(value);
    }
}

// Clears a maximised or full screen state first, since the window would otherwise not keep the
// size asked for. The wait after exposure leaves time for painting to settle before the picture is
// taken.
void grab(QWidget &w, const QString &file, QSize size) {
    w.setWindowState(Qt::WindowNoState);
    w.resize(size);
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    QTest::qWait(150);
    w.grab().save(file);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Arguments left out fall back to the current folder and to 1024 x 768.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QSize size(argc > 2 ? atoi(argv[2]) : 1024, argc > 3 ? atoi(argv[3]) : 768);
    QDir().mkpath(folder);
    // Ends each card's file name with the size, for example _1024x768.png, so that runs at several
    // sizes can share a folder.
    const QString tag = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());

    TestContext t;
    auto *landlord = new TfrmLocatori(t.context);
    t.windows.add(QStringLiteral("frmLocatori"), landlord);
    // Taken before fill(), so this picture shows the empty card and the next one the same card
    // filled in.
    grab(*landlord, folder + QStringLiteral("/locatori") + tag, size);
    fill(*landlord, {{"txtCognomeLoc01", "Bianchi"},
                     {"txtNomeLoc01", "Giovanni"},
                     {"txtSessoLoc01", "M"},
                     {"txtCodFiscLoc01", "BNCGVN75L15F205G"},
                     {"txtComuneLoc01", "Milano"},
                     {"txtProvLoc01", "MI"},
                     {"txtDataNascLoc01", "15/07/1975"},
                     {"txtComuneDom", "Monza"},
                     {"txtProvDom", "MB"},
                     {"txtViaDom", "Via Italia, 12"},
                     {"txtCapLoc01", "20900"},
                     {"txtEmailLoc01", "g.bianchi@example.it"},
                     {"txtTelCelLoc01", "333 1234567"},
                     {"txtImmobili", "Appartamento in Via Roma 3, Monza; box in Via Verdi 8, Monza"}});
    landlord->positionLabel()->setText(QStringLiteral("2"));
    // Activation comes before setFocus() because only a control in the active window is drawn as
    // focused, and the picture is meant to show that state.
    QApplication::setActiveWindow(landlord);
    landlord->control(QStringLiteral("txtCodFiscLoc01"))->setFocus();
    QTest::qWait(100);
    landlord->grab().save(folder + QStringLiteral("/locatori_compilata") + tag);
    landlord->hide();

    auto *tenant = new TfrmConduttori(t.context);
    t.windows.add(QStringLiteral("frmConduttori"), tenant);
    grab(*tenant, folder + QStringLiteral("/conduttori") + tag, size);
    tenant->hide();

    auto *property = new TfrmImmobili(t.context);
    t.windows.add(QStringLiteral("frmImmobili"), property);
    grab(*property, folder + QStringLiteral("/immobili_0_immobile") + tag, size);
    // Indexed by section number. Entry 0 isn't used by the loop, as the first section was saved
    // just above, but it keeps the others in place: 2 gives immobili_2_conduttore.
    const char *names[] = {"immobile", "locatore", "conduttore", "contratto"};
    for (int i = 1; i < 4; ++i) {
        property->showSection(TfrmImmobili::Section(i));
        QTest::qWait(100);
        property->grab().save(
            folder + QStringLiteral("/immobili_%1_%2").arg(i).arg(QLatin1StringView(names[i])) + tag);
    }
    property->hide();

    TfrmAllegaCartella attachments(t.context);
    // Path and description alternate for the three slots; the middle slot is left empty so that
    // both states appear in one picture.
    attachments.setAttachments({QStringLiteral("/home/anna/Documenti/Contratto Via Roma 3.pdf"),
                                QStringLiteral("Contratto firmato"), QString(), QString(),
                                QStringLiteral("/home/anna/Immagini/facciata.jpg"),
                                QStringLiteral("Foto della facciata")});
    attachments.show();
    (void)QTest::qWaitForWindowExposed(&attachments);
    QTest::qWait(100);
    // No size in the name: the dialogs from here on keep their own size, so a further run into the
    // same folder replaces these pictures.
    attachments.grab().save(folder + QStringLiteral("/allega.png"));
    attachments.hide();

    TfrmPartitaIva vat(t.context);
    vat.setCode(QStringLiteral("01234560157"));
    vat.show();
    (void)QTest::qWaitForWindowExposed(&vat);
    QTest::qWait(100);
    vat.grab().save(folder + QStringLiteral("/partitaiva.png"));
    TfrmCodFisc code(t.context);
    code.setCode(QStringLiteral("RSSMRA80A01H501U"));
    code.show();
    (void)QTest::qWaitForWindowExposed(&code);
    QTest::qWait(100);
    code.grab().save(folder + QStringLiteral("/codfisc.png"));
    return 0;
}

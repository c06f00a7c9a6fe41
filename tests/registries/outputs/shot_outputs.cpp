// Pictures of the registry printouts and of an export window, for looking at them
// (not run by ctest): shot_outputs <folder> writes card.pdf, list.pdf, export.png and
// preview_window.png there.
#include "common/archivefile.h"
#include "registries/outputs/cardprintout.h"
#include "registries/outputs/registryexportwindows.h"
#include "registries/records/registryrecords.h"
#include "registries/registrycard.h"
#include "registries/windows.h"
#include "support/recorders.h"
#include "ui/qtseams.h"
#include "ui/report/listreport.h"
#include "ui/report/reportoutput.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QToolButton>

// Prints a filled landlord card and a 70-line list to PDF, grabs the export window over four
// stored records, then shows the same card and lines again in the real preview window and grabs
// that too. Everything runs in sequence on one TestContext, and the card and the lines stay alive
// because both halves use them. No result is checked: the exit code is 0 whatever the pictures
// look like.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // Nothing here creates the folder, so it must exist before the run; with no argument the
    // current directory is used.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    TestContext t;

    WindowCatalog catalog;
    addRegistriesWindows(catalog);
    auto *card = qobject_cast<RegistryCard *>(catalog.make(QStringLiteral("frmLocatori"), t.context));
    t.windows.add(card->objectName(), card);
    const std::pair<const char *, const char *> values[] = {
        {"txtCognomeLoc01", "Rossi"},
        {"txtNomeLoc01", "Mario"},
        {"txtCodFiscLoc01", "RSSMRA80A01H501U"},
        {"txtComuneLoc01", "Roma"},
        {"txtProvLoc01", "RM"},
        {"txtDataNascLoc01", "01/01/1980"},
        {"txtComuneDom", "Milano"},
        {"txtProvDom", "MI"},
        {"txtViaDom", "Via Po 3"},
        {"txtCapLoc01", "20100"},
        {"txtRecapitoLoc01", "333 1234567"},
        {"txtTelCelLoc01", "333 1234567"},
        {"txtEmailLoc01", "mario.rossi@esempio.it"},
        {"txtImmobili", "Appartamento in città, via Po 3; box auto in via Dante 12; negozio in corso Buenos "
                        "Aires 40 con cantina e posto auto coperto nel cortile interno dello stabile"},
        {"txtComproprietari", "Rossi Anna"},
        {"txtTipoDoc", "Carta d'identità"},
        {"txtNumDoc", "CA12345AB"},
        {"txtEnteRil", "Comune di Milano"},
        {"txtDataRil", "01/02/2020"},
        {"txtDataSca", "01/02/2030"},
        {"txtAgenzia", "Agenzia Casa & Co. <Centro>"},
    };
    // The literals hold accented letters such as "città", so they are decoded as UTF-8; read as
    // Latin-1, each accent would turn into two wrong characters.
    for (const auto &[control, text] : values)
        card->setText(QString::fromUtf8(control), QString::fromUtf8(text));
    // Must be set before the click, because click() runs the connected slots before it returns.
    t.printing.outputPdf = out.filePath(QStringLiteral("card.pdf"));
    card->findChild<QToolButton *>(QStringLiteral("cmdAnteprima"))->click();

    QStringList lines;
    // Padding the name to 30 characters keeps "C.F." at the same offset for 7 and for 70.
    for (int i = 1; i <= 70; ++i)
        lines << QStringLiteral("%1  C.F. RSSMRA80A01H501U  Tel. 333 1234567     Appartamento in via Po %2")
                     .arg(QStringLiteral("ROSSI MARIO %1").arg(i).leftJustified(30))
                     .arg(i);
    t.printing.outputPdf = out.filePath(QStringLiteral("list.pdf"));
    ListReport::preview(t.context, nullptr, QStringLiteral("Riepilogo Anagrafica Locatori"), lines);

    RecordBuffer record(LandlordRecord::kLayout);
    for (const char *surname : {"Rossi", "Bianchi", "Verdi", "Neri & Figli <srl>"}) {
        // One buffer serves all four records, so it is emptied before each is filled.
        record.clear();
        record.setField("surname", QString::fromUtf8(surname));
        record.setField("givenName", QStringLiteral("Mario"));
        record.setField("taxCode", QStringLiteral("RSSMRA80A01H501U"));
        record.setField("birthPlace", QStringLiteral("Roma"));
        record.setField("birthProvince", QStringLiteral("RM"));
        record.setField("propertiesOwned", QStringLiteral("Villa in città"));
        Archive::store(t.file(QStringLiteral("Locatori.pro")), record.bytes(), 0);
    }
    TfrmExpLocatori window(t.context);
    window.show();
    // Lets pending show and layout events run before the grab.
    QApplication::processEvents();
    window.grab().save(out.filePath(QStringLiteral("export.png")));
    window.hide();

    // The real preview window over the same card and list, grabbed once it has painted.
    QtPrintDialogService previewing;
    // Call this before opening the preview: the timers fire inside the modal window's own event
    // loop, while main is blocked. The resize at 800 ms leaves 1200 ms for repainting before the
    // grab.
    const auto grabPreview = [&out](const QString &name) {
        QTimer::singleShot(800, [] {
            if (QWidget *preview = QApplication::activeModalWidget())
                preview->resize(1000, 1000); // no window manager here to maximise it
        });
        // The name is copied because the timer outlives this call; closing the window lets main go
        // on.
        QTimer::singleShot(2000, [&out, name] {
            if (QWidget *preview = QApplication::activeModalWidget()) {
                preview->grab().save(out.filePath(name));
                preview->close();
            }
        });
    };
    grabPreview(QStringLiteral("preview_window.png"));
    ReportOutput::preview(previewing, card,
                          CardPrintout::filled(CardPrintout::kLandlord, *card, t.clock.now()));
    // Single-shot timers fire once, so the second preview needs its own pair.
    grabPreview(QStringLiteral("preview_list_window.png"));
    ReportTemplate list = ListReport::makeTemplate();
    ListReport::fill(list, QStringLiteral("Riepilogo Anagrafica Locatori"), lines, t.clock.today());
    ReportOutput::preview(previewing, card, list);
    return 0;
}

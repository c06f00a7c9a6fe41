// Saves pictures of the letter windows and of their printed pages, for looking at them:
//   letters_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "app/sharedwindows.h"
#include "correspondence/letterdialogs.h"
#include "correspondence/letterreport.h"
#include "correspondence/letterwindow.h"
#include "correspondence/windows.h"
#include "support/recorders.h"
#include "ui/card/form.h"
#include "ui/report/reportrenderer.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

// The wait runs the event loop for 150 ms so that layout and first paint are done before grab()
// takes the picture. A file of the same name in the folder is replaced.
void save(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QTest::qWait(150);
    w->grab().save(QDir(folder).filePath(name));
}

// Puts sample text into a letter window by control name. The list covers several letters at once,
// so no single window needs to own all the names in it.
void fill(LetterWindow *w) {
    // The braces in the addressee's name are group marks in RTF, so the .rtf file written from
    // this data shows how they come out.
    const QList<QPair<QString, QString>> values{
        {"txtLocatore01", "Mario Rossi"},
        {"txtViaDom", "Via Emilia 45"},
        {"txtCapLoc01", "41121"},
        {"txtComuneDom", "Modena"},
        {"txtProvDom", "MO"},
        {"txtTelCasaLoc01", "059 111111"},
        {"txtTelCelLoc01", "333 1234567"},
        {"txtConduttore01", "Giulia Bianchi"},
        {"txtViaRes", "Via dei Servi 8"},
        {"txtCapCon01", "50122"},
        {"txtComuneRes", "Firenze"},
        {"txtProvRes", "FI"},
        {"txtLuogo", "Modena"},
        {"txtCodContratto", "TQR24T000123000AB"},
        {"txtDataStipula", "15/01/2024"},
        {"txtUfficioTer", "Bologna 2"},
        {"txtDataReg", "20/01/2024"},
        {"txtVisitatori", "aspiranti all'acquisto."},
        {"txtDestinatario", "Edil {Nord} S.r.l."},
        {"txtViaDest", "Via Lago 3"},
        {"txtCapDest", "10100"},
        {"txtComuneDest", "Torino"},
        {"txtProvDest", "TO"},
        {"txtNomeLoc01", "Mario Rossi"},
        {"txtVizi", "infiltrazioni d'acqua dal tetto e crepe nei muri portanti"},
    };
    for (const auto &[name, text] : values) {
        // The letters differ in their fields; a name this window lacks is passed over.
        if (w->form().control(name))
            w->setText(name, text);
    }
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    ProgramSharedWindows program;
    // Declared after program, and so destroyed before it: the pointer set on the next line stays
    // valid as long as the context lives.
    TestContext t;
    t.shared.forward = &program;
    t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
    WindowCatalog catalog;
    addCorrespondenceWindows(catalog);
    for (const char *name : {"frmVisita", "frmDifetti", "frmLocazione", "frmRiparazioni"})
        t.windows.add(QLatin1String(name), catalog.make(QLatin1String(name), t.context));
    // frmRiparazioni is left out here because it gets a longer text and several page pictures
    // further down.
    for (const char *name : {"frmVisita", "frmDifetti", "frmLocazione"}) {
        auto *w = t.windows.window<LetterWindow>(QLatin1String(name));
        w->resize(1280, 1000);
        w->show();
        fill(w);
        save(w, folder, QLatin1String(name) + QStringLiteral(".png"));
        // The template is filled from what the window holds now, so fill() has to come first. Page
        // 0 alone is saved for these letters.
        const ReportRenderer page(
            LetterReport::filled(w->letter(), [w](const QString &n) { return w->text(n); }));
        page.pageImage(0, 100).save(QDir(folder).filePath(QLatin1String(name) + QStringLiteral("-page.png")));
        Rtf::Document doc = Letters::rtfDocument(w->letter(), [w](const QString &n) { return w->text(n); });
        doc.save(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".rtf")));
    }
    // The head of a tenant letter and of a named one at the two screen sizes the windows are
    // drawn for.
    for (const char *name : {"frmVisita", "frmDifetti"}) {
        // These are the windows already filled in the loop above, so the sample text is still in
        // them.
        auto *w = t.windows.window<LetterWindow>(QLatin1String(name));
        for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080)}) {
            w->resize(size);
            // Gives names such as frmVisita-1280x1024.png.
            save(
                w, folder,
                QStringLiteral("%1-%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height()));
        }
    }
    auto *repairs = t.windows.window<LetterWindow>(QStringLiteral("frmRiparazioni"));
    repairs->show();
    fill(repairs);
    // Ninety works in one field make the body long enough to see how it breaks across pages.
    QStringList many;
    for (int i = 1; i <= 90; ++i)
        many << QStringLiteral("rifacimento della facciata, lotto %1").arg(i);
    repairs->setText(QStringLiteral("txtRiparazioni"), many.join(QStringLiteral(", ")));
    const ReportRenderer pages(
        LetterReport::filled(repairs->letter(), [repairs](const QString &n) { return repairs->text(n); }));
    // Pages count from 0 and file names from 1, so page 0 is saved as frmRiparazioni-page1.png.
    for (int p = 0; p < pages.pageCount(); ++p)
        pages.pageImage(p, 100).save(
            QDir(folder).filePath(QStringLiteral("frmRiparazioni-page%1.png").arg(p + 1)));
    // Both dialogs are shown through save() and not run modally, so nothing waits for a button.
    TfrmStampaLettera writer(t.context, nullptr);
    save(&writer, folder, QStringLiteral("frmStampaLettera.png"));
    TfrmLocazioneInfo info(nullptr);
    save(&info, folder, QStringLiteral("frmLocazioneInfo.png"));
    return 0;
}

// Saves pictures of the RLI search, export grid and contract-type table, for looking at them:
//   rlilists_shots <folder>
// Not a test: run it under Xvfb (or offscreen) and look at the PNG files it writes.
#include "common/archivefile.h"
#include "support/recorders.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlilists.h"
#include "taxforms/rliwindows.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>

namespace {

// Shows the widget and lets the event loop run for 150 ms, so that layout and painting are done
// before the picture is taken. Calling it again on a visible widget just takes its present state.
void save(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QTest::qWait(150);
    w->grab().save(QDir(folder).filePath(name));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    TestContext t;
    // Three cases to look at: a nearly full record, one with no contract code and a tenant's name
    // longer than its column in the search, and one with a date alone, which shows how empty parts
    // are drawn.
    const QList<QList<std::pair<const char *, const char *>>> records{
        {{"data", "12/03/2014"},
         {"codContratto", "TXX14T000123000AB"},
         {"codFiscContr", "RSSMRA70A01H501U"},
         {"cognomeLoc01", "ROSSI"},
         {"nomeLoc01", "MARIO"},
         {"codFiscLoc01", "RSSMRA70A01H501U"},
         {"cognomeCon01", "BIANCHI"},
         {"nomeCon01", "LUCA"},
         {"codFiscCon01", "BNCLCU85M12H501Z"},
         {"comune01", "ROMA"},
         {"prov01", "RM"},
         {"via01", "VIA"},
         {"indirizzo01", "APPIA NUOVA"},
         {"civico01", "12"},
         {"impCanone", "1250"},
         {"centCanone", "50"},
         {"tipoContratto", "L1"},
         {"ufficioTer", "ROMA 2"},
         {"particellaA01", "123"},
         {"particellaB01", "4"},
         {"foglio01", "45"}},
        {{"data", "05/01/2015"},
         {"codFiscContr", "GRSLCU80B02F205X"},
         {"cognomeLoc01", "GROSSETTI"},
         {"cognomeCon01", "DELLA VALLE BIANCHINI"},
         {"comune01", "MILANO"},
         {"via01", "CORSO"},
         {"indirizzo01", "BUENOS AIRES"},
         {"civico01", "7/B"},
         {"tipoContratto", "S2"}},
        {{"data", "30/06/2016"}},
    };
    for (const auto &fields : records) {
        RecordBuffer r(Rli::layout());
        for (const auto &[name, text] : fields)
            r.setField(name, QString::fromUtf8(text));
        // Each record is added at the end, and all are stored before a window is made, so that the
        // search and the grid have them to read.
        Archive::store(t.file(Rli::kArchiveFile), r.bytes(), 0);
    }
    RliSearchWindow search(t.context, nullptr, {});
    search.setCallerKey(QStringLiteral("rli"));
    save(&search, folder, QStringLiteral("rli-search.png"));
    // The first picture shows the window before the search, the next one with its results.
    search.search();
    save(&search, folder, QStringLiteral("rli-found.png"));
    RliContractCodeWindow codes(t.context, nullptr, {});
    save(&codes, folder, QStringLiteral("rli-codes.png"));
    RliExportWindow grid(t.context, nullptr);
    save(&grid, folder, QStringLiteral("rli-export.png"));
    // scrollTo() moves the view only as far as needed to make the cell visible; going on to column
    // 25 then brings the right-hand part of the grid into the last picture.
    grid.grid()->scrollTo(grid.model()->index(0, 8));
    save(&grid, folder, QStringLiteral("rli-export-middle.png"));
    grid.grid()->scrollTo(grid.model()->index(0, 25));
    save(&grid, folder, QStringLiteral("rli-export-end.png"));
    return 0;
}

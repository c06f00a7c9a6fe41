// Run by the build before the program is linked: reads every contract and letter template
// of the sources as the program reads them, and fails on any fault it meets (a character
// Windows-1252 cannot hold, a missing shared wording, an unknown line form...), so that a
// wording mistake stops the build where it was made, instead of reaching a document or only
// a note on the terminal. The messages are for whoever corrects the wording: in Italian,
// each naming the file from the top of the sources and the line.
//
//   casalvo_checktemplates SOURCE_DIR

#include "contracts/core/documents.h"
#include "correspondence/core/letters.h"

#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

void print(const QString &text) {
    std::fputs(qUtf8Printable(text + u'\n'), stderr);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        print(QStringLiteral("uso: casalvo_checktemplates CARTELLA_DEI_SORGENTI"));
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    // The letter table reads its windows' parts from the compiled-in copy of these same
    // files, noting any fault; each is reported below, from the sources, once.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Letters::letters();
    qInstallMessageHandler(nullptr);
    const struct {
        QString folder;
        QStringList faults;
    } read[] = {
        {Contracts::Documents::kSourceFolder,
         Contracts::Documents::faults(sources.filePath(Contracts::Documents::kSourceFolder))},
        {Letters::kTemplateSourceFolder,
         Letters::templateFaults(sources.filePath(Letters::kTemplateSourceFolder))},
    };
    qsizetype count = 0;
    for (const auto &r : read) {
        for (const QString &fault : r.faults)
            print(r.folder + u'/' + fault);
        count += r.faults.size();
    }
    if (count == 0)
        return 0;
    print(count == 1
              ? QStringLiteral("Un errore nei modelli dei documenti: correggerlo e ricompilare.")
              : QStringLiteral("%1 errori nei modelli dei documenti: correggerli e ricompilare.").arg(count));
    return 1;
}

// Run by the build before the program is linked: reads every contract and letter template
// of the sources as the program reads them, and fails on any fault it meets (a character
// Windows-1252 cannot hold, a shared wording the program would not find, an unknown line
// form...) and on any file compiled in that the program never reads (a template no table
// names, a shared wording nothing includes), so that a wording mistake stops the build where
// it was made, instead of reaching a document or only a note on the terminal. The messages
// are for whoever corrects the wording: in Italian, each naming the file from the top of the
// sources and the line.
//
//   casalvo_checktemplates SOURCE_DIR LIST...
//
// Each LIST is a resource list the program compiles in (the .qrc the build writes for a
// template folder, cmake/Templates.cmake): the files it names are all the program will
// have, so they are all the check reads, each from SOURCE_DIR. A file the list lacks is
// missing for the check as for the program, however present in the folder; one the list
// names but the sources no longer hold is missing too.

#include "contracts/core/documents.h"
#include "correspondence/core/letters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

void print(const QString &text) {
    std::fputs(qUtf8Printable(text + u'\n'), stderr);
}

// The files each resource folder of the lists holds (":/contracts/templates" ->
// "residential.txt", "shared/rent.txt", ...); false, with what went wrong, when a list
// cannot be read.
bool readLists(const QStringList &paths, QHash<QString, QStringList> *files, QString *error) {
    for (const QString &path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: elenco dei modelli illeggibile").arg(path);
            return false;
        }
        QXmlStreamReader xml(&f);
        QString folder;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"qresource") {
                folder = u':' + xml.attributes().value(QLatin1StringView("prefix")).toString();
            } else if (xml.name() == u"file") {
                const QString alias = xml.attributes().value(QLatin1StringView("alias")).toString();
                const QString file = xml.readElementText();
                (*files)[folder].append(alias.isEmpty() ? file : alias);
            }
        }
        if (xml.hasError()) {
            *error = QStringLiteral("%1, riga %2: elenco dei modelli illeggibile: %3")
                         .arg(path)
                         .arg(xml.lineNumber())
                         .arg(xml.errorString());
            return false;
        }
    }
    return true;
}

// Copies into `view` the files of the list that the sources' `folder` holds: the folder as
// the program will see it, for the readers that take a folder.
bool makeView(const QDir &folder, const QStringList &files, const QDir &view) {
    if (!view.mkpath(QStringLiteral(".")))
        return false;
    for (const QString &file : files) {
        const QString from = folder.filePath(file);
        if (!QFileInfo(from).isFile())
            continue;
        const QString to = view.filePath(file);
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        print(QStringLiteral("uso: casalvo_checktemplates CARTELLA_DEI_SORGENTI ELENCO..."));
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    QStringList lists;
    for (int i = 2; i < argc; ++i)
        lists.append(QString::fromLocal8Bit(argv[i]));
    QHash<QString, QStringList> listed;
    QString error;
    if (!readLists(lists, &listed, &error)) {
        print(error);
        return 2;
    }
    QTemporaryDir views;
    if (!views.isValid()) {
        print(QStringLiteral("impossibile creare una cartella temporanea: %1").arg(views.errorString()));
        return 2;
    }
    // The letter table reads its windows' parts from the compiled-in copy of these same
    // files, noting any fault; each is reported below, from the sources, once.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Letters::letters();
    qInstallMessageHandler(nullptr);
    const struct {
        QString folder;       // the program's
        QString sourceFolder; // the same in the sources
        QStringList (*faults)(const QString &folder);
    } read[] = {
        {Contracts::Documents::kFolder, Contracts::Documents::kSourceFolder, Contracts::Documents::faults},
        {Letters::kTemplateFolder, Letters::kTemplateSourceFolder, Letters::templateFaults},
    };
    qsizetype count = 0;
    for (const auto &r : read) {
        if (!listed.contains(r.folder)) {
            print(QStringLiteral("nessun elenco dei modelli per %1").arg(r.sourceFolder));
            return 2;
        }
        const QDir view(views.filePath(r.sourceFolder));
        if (!makeView(QDir(sources.filePath(r.sourceFolder)), listed.value(r.folder), view)) {
            print(
                QStringLiteral("impossibile copiare i modelli di %1 in %2").arg(r.sourceFolder, view.path()));
            return 2;
        }
        const QStringList faults = r.faults(view.path());
        for (const QString &fault : faults)
            print(r.sourceFolder + u'/' + fault);
        count += faults.size();
    }
    if (count == 0)
        return 0;
    print(count == 1
              ? QStringLiteral("Un errore nei modelli dei documenti: correggerlo e ricompilare.")
              : QStringLiteral("%1 errori nei modelli dei documenti: correggerli e ricompilare.").arg(count));
    return 1;
}

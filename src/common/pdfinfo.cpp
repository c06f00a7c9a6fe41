#include "common/pdfinfo.h"

#include "common/pdfinfoqpdf.h"

#include <QCoreApplication>
#include <QLibrary>

namespace PdfInfo {

namespace {

struct Module {
    QString path; // empty: beside the program
    ModuleEntry entry = nullptr;
};

Module &module() {
    static Module loaded;
    return loaded;
}

} // namespace

void useModule(const QString &path) {
    module() = Module{path, nullptr};
}

QByteArray withInfo(QByteArrayView pdf, const Fields &fields) {
    Module &m = module();
    // Tried again at each call until it loads: a module put back into the folder serves
    // the next save without a restart. Once loaded it stays for the whole run.
    if (!m.entry) {
        QLibrary library(m.path.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                QStringLiteral("/" CASALVO_PDFINFO_MODULE)
                                          : m.path);
        m.entry = reinterpret_cast<ModuleEntry>(library.resolve(kModuleEntry));
        if (!m.entry) {
            qWarning("The PDF document information cannot be set: %s",
                     qPrintable(library.isLoaded() ? library.fileName() + QStringLiteral(" has no entry ") +
                                                         QLatin1String(kModuleEntry)
                                                   : library.errorString()));
            return {};
        }
    }
    QByteArray out;
    return m.entry(pdf, fields, out) ? out : QByteArray();
}

} // namespace PdfInfo

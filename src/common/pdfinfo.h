#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The information a PDF document carries about itself, as viewers show it under the
// document's properties. Qt's PDF writer names itself the producer and has no subject,
// so the program sets these after the document is painted, before it goes to the disk.
namespace PdfInfo {

// Who makes the program: the creator and producer of every PDF document it writes.
inline const QString kMaker = QStringLiteral("Vardesca Software");

struct Fields {
    QString title;
    QString subject;
    QString creator;
    QString producer;
};

// The same document with these four entries in its information dictionary (every other
// entry and every page kept as they were) and without the XML metadata stream that would
// contradict them. Empty when `pdf` is not a whole, readable PDF document, and when the
// module that does the work cannot be loaded: a PDF without its information is never
// written as if it were whole. The module is loaded at the first call and then kept.
QByteArray withInfo(QByteArrayView pdf, const Fields &fields);

// Where withInfo looks for its module: `path`, or with an empty one the program's own
// folder (the folder of the executable), where the build and the install put it.
void useModule(const QString &path);

} // namespace PdfInfo

#pragma once

#include "receipts_notices/core/document.h"

#include <QList>
#include <QString>

// What a printed receipt or notice says, object by object, composed from the editor's
// controls (every value trimmed). The report layer turns the runs into its markup, so
// the escaping of typed values is done in one place only.
namespace PrintTexts {

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
};

struct ObjectText {
    QString object;      // report object name
    bool markup = false; // the object renders bold and italic; otherwise plain text
    QList<Run> runs;

    QString plain() const; // the text without formatting
};

enum class Layout {
    Single, // one large document on an A4 portrait page
    Double, // two copies side by side on an A4 landscape page, objects suffixed _A and _B
};

// `shown` holds the editor's controls by name, with the hidden "txtTotImporti".
QList<ObjectText> compose(const Document &shown, Layout layout);

} // namespace PrintTexts

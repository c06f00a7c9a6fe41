#pragma once

#include "receipts_notices/core/document.h"

#include <QList>
#include <QString>

#include <span>

// What a printed receipt or notice says, object by object: a table of patterns over the
// editor's controls ("C.F.  {txtCodFiscLoc01}", every value trimmed), like the registry
// card printout. The report layer turns the runs into its markup, so the escaping of
// typed values is done in one place only.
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

// How a line is drawn: plain text, or markup whose literal text and values are bold or
// italic (the due date inside the italic declaration is bold as well).
enum class Format { Plain, Bold, Italic, ItalicBoldValues };

// Which documents a line belongs to: no kind flag means both kinds, no layout flag both layouts.
enum Only : unsigned { kReceipts = 1, kNotices = 2, kSingle = 4, kDouble = 8 };

struct Line {
    const char *object; // report object name (before the copies' suffix)
    Format format;
    const char *pattern; // UTF-8; "{control}" fields take the control's trimmed text
    unsigned only = 0;
};

// Every line of both kinds and layouts, in the order they are composed.
std::span<const Line> lines();

// `shown` holds the editor's controls by name, with the hidden "txtTotImporti".
QList<ObjectText> compose(const Document &shown, Layout layout);

} // namespace PrintTexts

#pragma once

#include "common/recordlayout.h"
#include "common/lists/linetable.h"
#include "common/lists/listlines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

// A search over one archive without its window: which records the typed criteria list,
// and the line each listed record shows.
namespace ArchiveSearch {

// One criterion of a search window: its edit, caption and highlight frame, and the
// record field its text is looked for in.
struct Criterion {
    const char *edit;
    const char *caption; // UTF-8
    const char *field;
    const char *frame;
};

// A criterion takes part when its text, trimmed, is not empty.
bool isFilled(const QString &text);

// The record fields of a criteria table, in its order.
QStringList fields(std::span<const Criterion> criteria);

// Tests the filled criteria of one search against raw records: the text as typed (not
// trimmed) must occur in the stored field, both sides with A-Z folded; every filled
// criterion must hold; with none filled every record is listed.
class Matcher {
public:
    // `texts[i]` is the text typed for `fields[i]`.
    Matcher(std::span<const FieldDef> layout, const QStringList &fields, const QStringList &texts);
    bool matches(QByteArrayView record) const;
    int filled() const { return int(m_tests.size()); }

private:
    // Tested on the stored bytes: Windows-1252 gives every byte one character of its own
    // and A-Z are their own bytes, so folding and looking for the bytes of the folded
    // text finds exactly what looking for the text in the decoded field finds.
    struct Test {
        int offset;
        int width;
        QByteArray folded;
        bool impossible; // the text holds a character no stored field can
    };
    QList<Test> m_tests;
};

// Which of the records the criteria list a window keeps (a status list its status's).
using RecordFilter = std::function<bool(QByteArrayView record)>;

struct Result {
    bool ok = false;    // the archive could be opened (a missing one is created empty) and read
    int unreadable = 0; // records skipped because they could not be read
    ListLines entries;  // archive order, each with its record's position
};

// One pass over the archive at `path`: every record the matcher (and `keep`, when given)
// lets through gets its line.
Result run(const QString &path, std::span<const FieldDef> layout, const Matcher &matcher,
           const LineTable::Line &line, const RecordFilter &keep = {});
// The same with lines that a routine of the caller's builds.
using LineBuilder = std::function<QString(const RecordBuffer &)>;
Result run(const QString &path, std::span<const FieldDef> layout, const Matcher &matcher,
           const LineBuilder &line);

} // namespace ArchiveSearch

/*
 * Searches an archive for records that hold the typed texts. A Matcher turns the filled criteria
 * into tests on byte ranges of a record; run scans the file, applies them to each record's raw
 * bytes and has a line built just for those that pass. Blank criteria make no test, so with none
 * filled every whole record matches.
 */
#include "ui/list/core/archivesearch.h"

#include "common/archivefile.h"
#include "common/text.h"

namespace ArchiveSearch {

bool isFilled(const QString &text) {
    return !Text::trim(text).isEmpty();
}

QStringList fields(std::span<const Criterion> criteria) {
    QStringList out;
    for (const Criterion &c : criteria)
        out.append(QString::fromLatin1(c.field));
    return out;
}

Matcher::Matcher(std::span<const FieldDef> layout, const QStringList &fields, const QStringList &texts) {
    Q_ASSERT(fields.size() == texts.size());
    for (qsizetype i = 0; i < fields.size() && i < texts.size(); ++i) {
        if (!isFilled(texts[i]))
            continue;
        const QByteArray name = fields[i].toUtf8();
        const int index = fieldIndex(layout, std::string_view(name.constData(), size_t(name.size())));
        Q_ASSERT_X(index >= 0, "ArchiveSearch::Matcher", name.constData());
        if (index < 0)
            continue;
        m_tests.append({fieldOffset(layout, index), layout[size_t(index)].width, Text::lowerAscii(texts[i])});
    }
}

bool Matcher::matches(const QByteArray &record) const {
    for (const Test &t : m_tests) {
        // One byte more than the width is asked for: a field at offset 10 of width 5 needs a
        // record of 16 bytes, and a shorter record doesn't match.
        if (t.offset + 1 + t.width > record.size())
            return false;
        const QString stored = FieldCodec::decode(record.constData() + t.offset, t.width);
        if (!Text::lowerAscii(stored).contains(t.folded))
            return false;
    }
    return true;
}

Result run(const QString &path, std::span<const FieldDef> layout, const Matcher &matcher,
           const LineBuilder &line) {
    Result result;
    RecordBuffer record(layout);
    const Archive::ScanResult scan =
        Archive::scan(path, record.size(), [&](qint64 position, const QByteArray &bytes) {
            if (!matcher.matches(bytes))
                return;
            // One buffer serves for every match, so the line has to be built before the next
            // record overwrites it.
            record.bytes() = bytes;
            result.entries.append({line(record), position});
        });
    result.ok = scan.ok;
    result.unreadable = scan.unreadable;
    return result;
}

} // namespace ArchiveSearch

/*
 * Finds the archive records that hold the typed criteria and makes a list line for each. A Matcher
 * is built once per search, turning the filled texts into byte tests, and `run` then scans the
 * archive and hands it each record. The two `run` forms differ in the line: one appends it from
 * the raw bytes, the other fills a RecordBuffer for the caller's routine.
 */
#include "common/lists/archivesearch.h"

#include "common/archivefile.h"
#include "common/cp1252.h"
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
        bool encodable = true;
        // Encoded once here, so that matching compares bytes only. A text with a character outside
        // Windows-1252 still becomes a test, marked impossible, and the search then lists nothing;
        // dropping it would list too much.
        QByteArray folded = Cp1252::encode(Text::lowerAscii(texts[i]), &encodable);
        m_tests.append(
            {fieldOffset(layout, index), layout[size_t(index)].width, std::move(folded), !encodable});
    }
}

bool Matcher::matches(QByteArrayView record) const {
    char folded[256];
    for (const Test &t : m_tests) {
        // The added 1 is the length byte before the characters: a field at offset 10 with width 20
        // needs a record of 31 bytes.
        if (t.impossible || t.offset + 1 + t.width > record.size())
            return false;
        const QByteArrayView stored = FieldCodec::trimmedBytes(record.data() + t.offset, t.width);
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const char c = stored[i];
            folded[i] = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
        }
        if (QByteArrayView(folded, stored.size()).indexOf(t.folded) < 0)
            return false;
    }
    return true;
}

Result run(const QString &path, std::span<const FieldDef> layout, const Matcher &matcher,
           const LineTable::Line &line, const RecordFilter &keep) {
    Result result;
    line.reserveIn(result.entries, path);
    const Archive::ScanResult scan =
        Archive::scan(path, recordSize(layout), [&](qint64 position, QByteArrayView bytes) {
            if (matcher.matches(bytes) && (!keep || keep(bytes)))
                line.appendTo(result.entries, bytes, position);
        });
    // Gives back the room reserved for records that were not listed.
    result.entries.squeeze();
    result.ok = scan.ok;
    result.unreadable = scan.unreadable;
    return result;
}

Result run(const QString &path, std::span<const FieldDef> layout, const Matcher &matcher,
           const LineBuilder &line) {
    Result result;
    RecordBuffer record(layout);
    const Archive::ScanResult scan =
        Archive::scan(path, record.size(), [&](qint64 position, QByteArrayView bytes) {
            if (!matcher.matches(bytes))
                return;
            // The one buffer is refilled for each match, so the line must take what it needs
            // during the call.
            record.assign(bytes);
            result.entries.append(line(record), position);
        });
    result.ok = scan.ok;
    result.unreadable = scan.unreadable;
    return result;
}

} // namespace ArchiveSearch

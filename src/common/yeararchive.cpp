/*
 * Moves a document between the texts of its window and a fixed-size record, checks it before
 * storing and proposes the number of a new one. The YearArchive descriptor drives it all: texts
 * are looked up by control name but written by index, so `fields` and `layout` must list the same
 * fields in the same order. load() and store() join the conversions to the file calls, and
 * propose() builds on count(). An empty optional means failure, except from check(), where it
 * means that nothing is wrong.
 */
#include "common/yeararchive.h"

#include "common/archivefile.h"
#include "common/datetext.h"
#include "common/inifile.h"
#include "common/programfolder.h"
#include "common/text.h"

int YearArchive::widthOf(std::string_view control) const {
    for (const ArchiveField &f : fields) {
        if (f.control == control)
            return f.width;
    }
    return 0;
}

namespace DocumentArchive {

QString archivePath(const YearArchive &archive, const ProgramFolder &folder, const QString &year) {
    return folder.file(Text::trim(year) + archive.extension);
}

QByteArray toRecord(const Document &document) {
    // The document must have its archive set; the pointer is not tested.
    const YearArchive &archive = *document.archive;
    RecordBuffer record(archive.layout);
    for (int i = 0; i < int(archive.fields.size()); ++i)
        record.setField(i, document.value(QString::fromLatin1(archive.fields[i].control)));
    return record.bytes();
}

Document fromRecord(const YearArchive &archive, const QByteArray &bytes) {
    RecordBuffer record(archive.layout);
    record.bytes() = bytes;
    // Bytes short of the record's size are filled up with zeros and longer ones are cut.
    record.bytes().resize(record.size(), '\0');
    // Keeps a pointer to the descriptor, which must outlive the document.
    Document document{&archive, {}};
    for (int i = 0; i < int(archive.fields.size()); ++i)
        document.set(QString::fromLatin1(archive.fields[i].control), record.field(i));
    return document;
}

std::optional<CheckFailure> check(const Document &document) {
    const YearArchive &archive = *document.archive;
    const auto blank = [&](const QString &control) { return Text::trim(document.value(control)).isEmpty(); };
    for (const RequiredField &field : archive.required) {
        if (blank(field.control))
            return CheckFailure{field.control, field.message};
    }
    // An archive with no dateControl has no date to check.
    if (!archive.dateControl.isEmpty() && !DateText::isValid(Text::trim(document.value(archive.dateControl))))
        return CheckFailure{archive.dateControl, archive.invalidDateMessage};
    return std::nullopt;
}

std::optional<qint64> count(const YearArchive &archive, const QString &path) {
    return Archive::count(path, archive.recordSize());
}

std::optional<Document> load(const YearArchive &archive, const QString &path, qint64 position) {
    QByteArray bytes;
    if (!Archive::read(path, archive.recordSize(), position, bytes))
        return std::nullopt;
    return fromRecord(archive, bytes);
}

std::optional<qint64> store(const Document &document, const QString &path, qint64 position) {
    // Zero is let through, as it asks for an append.
    if (position < 0)
        return std::nullopt;
    return Archive::store(path, toRecord(document), position);
}

// Takes one optional sign: "+12" gives 12 and "-3" gives -3, while a lone "-" is refused because
// no digits are left. Fifteen digits fit in a qint64, so the conversion cannot overflow.
std::optional<qint64> parseStartNumber(const QString &setting) {
    QString text = Text::trim(setting);
    if (text.isEmpty())
        return 1;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text.remove(0, 1);
    // A start number past 15 digits is no number anybody types; it is refused as unreadable.
    if (!Text::isDigits(text) || text.size() > 15)
        return std::nullopt;
    const qint64 value = text.toLongLong();
    return negative ? -value : value;
}

std::optional<Proposal> propose(const YearArchive &archive, const QString &iniPath,
                                const QString &archivePath, const QDate &today) {
    IniFile ini(iniPath);
    if (!ini.load())
        return std::nullopt;
    const YearArchive::Numbering &numbering = archive.numbering;
    Proposal proposal;
    proposal.setting = ini.value(numbering.section, numbering.startKey);
    if (!numbering.yearFlagKey.isEmpty())
        proposal.yearFlag = ini.value(numbering.section, numbering.yearFlagKey);
    const std::optional<qint64> start = parseStartNumber(proposal.setting);
    if (!start)
        return std::nullopt;
    const std::optional<qint64> n = count(archive, archivePath);
    if (!n)
        return std::nullopt;
    // With a start of 100 and 5 records the number is 105. Nothing is written or reserved here.
    proposal.number = QString::number(*start + *n);
    // Past the trim the flag must match exactly: "sì" adds no year.
    if (!numbering.yearFlagKey.isEmpty() && Text::trim(proposal.yearFlag) == kPaidYes)
        proposal.number += u'/' + today.toString(QStringLiteral("yyyy"));
    return proposal;
}

} // namespace DocumentArchive

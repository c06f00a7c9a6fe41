#include "receipts_notices/core/document.h"

#include "common/archivefile.h"
#include "common/datetext.h"
#include "common/inifile.h"
#include "common/programfolder.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "receipts_notices/core/records.h"

#include <QFileInfo>

std::span<const FieldDef> recordFields(DocKind kind) {
    if (kind == DocKind::Receipt)
        return kReceiptFields;
    return kNoticeFields;
}

std::span<const std::string_view> recordControls(DocKind kind) {
    if (kind == DocKind::Receipt)
        return kReceiptControls;
    return kNoticeControls;
}

int recordSizeOf(DocKind kind) {
    return recordSize(recordFields(kind));
}

int fieldWidthOfControl(DocKind kind, std::string_view control) {
    const auto controls = recordControls(kind);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == control)
            return recordFields(kind)[i].width;
    }
    return 0;
}

namespace DocumentArchive {

QString archivePath(DocKind kind, const ProgramFolder &folder, const QString &year) {
    return folder.file(Text::trim(year) + kindInfo(kind).extension);
}

QByteArray toRecord(const Document &document) {
    RecordBuffer record(recordFields(document.kind));
    const auto controls = recordControls(document.kind);
    for (int i = 0; i < int(controls.size()); ++i)
        record.setField(i, document.value(QString::fromLatin1(controls[i])));
    return record.bytes();
}

Document fromRecord(DocKind kind, const QByteArray &bytes) {
    RecordBuffer record(recordFields(kind));
    record.bytes() = bytes;
    record.bytes().resize(record.size(), '\0');
    Document document{kind, {}};
    const auto controls = recordControls(kind);
    for (int i = 0; i < int(controls.size()); ++i)
        document.set(QString::fromLatin1(controls[i]), record.field(i));
    return document;
}

std::optional<CheckFailure> check(const Document &document) {
    const KindInfo &info = kindInfo(document.kind);
    const auto blank = [&](const QString &control) { return Text::trim(document.value(control)).isEmpty(); };
    if (blank(QStringLiteral("txtCognomeLoc01")))
        return CheckFailure{QStringLiteral("txtCognomeLoc01"), ReceiptMsg::kMissingLandlord};
    if (blank(QStringLiteral("txtCognomeCon01")))
        return CheckFailure{QStringLiteral("txtCognomeCon01"), ReceiptMsg::kMissingTenant};
    if (blank(info.numberControl))
        return CheckFailure{info.numberControl, info.missingNumberMessage};
    if (blank(QStringLiteral("txtData")))
        return CheckFailure{QStringLiteral("txtData"), info.missingDateMessage};
    if (!DateText::isValid(Text::trim(document.value(QStringLiteral("txtData")))))
        return CheckFailure{QStringLiteral("txtData"), ReceiptMsg::kInvalidDate};
    return std::nullopt;
}

std::optional<qint64> count(DocKind kind, const QString &path) {
    return Archive::count(path, recordSizeOf(kind));
}

std::optional<Document> load(DocKind kind, const QString &path, qint64 position) {
    QByteArray bytes;
    if (!Archive::read(path, recordSizeOf(kind), position, bytes))
        return std::nullopt;
    return fromRecord(kind, bytes);
}

std::optional<qint64> store(const Document &document, const QString &path, qint64 position) {
    if (position < 0)
        return std::nullopt;
    return Archive::store(path, toRecord(document), position);
}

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

std::optional<Proposal> propose(DocKind kind, const QString &iniPath, const QString &archivePath) {
    IniFile ini(iniPath);
    if (!ini.load())
        return std::nullopt;
    Proposal proposal;
    proposal.setting = ini.value(kindInfo(kind).numberingSection, QStringLiteral("Inizio"));
    const std::optional<qint64> start = parseStartNumber(proposal.setting);
    if (!start)
        return std::nullopt;
    const std::optional<qint64> n = count(kind, archivePath);
    if (!n)
        return std::nullopt;
    proposal.number = QString::number(*start + *n);
    return proposal;
}

} // namespace DocumentArchive

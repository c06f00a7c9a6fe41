#pragma once

#include "receipts_notices/core/kind.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class ProgramFolder;

// A receipt or notice as the editor shows it, by control name ("txtNumRic", "txtData", ...).
// The paid box is held as its stored flag under "chkSaldata": "Sì" or "No" when taken
// from the editor; a loaded record may hold any other text there.
struct Document {
    DocKind kind = DocKind::Receipt;
    QHash<QString, QString> values;

    QString value(const QString &control) const { return values.value(control); }
    void set(const QString &control, const QString &text) { values.insert(control, text); }
};

inline const QString kPaidControl = QStringLiteral("chkSaldata");
inline const QString kPaidYes = QStringLiteral("Sì");
inline const QString kPaidNo = QStringLiteral("No");

namespace DocumentArchive {

// Full path of a year's archive: the program's folder, the trimmed year and the extension.
QString archivePath(DocKind kind, const ProgramFolder &folder, const QString &year);

// Record bytes from the document: every text trimmed and cut to its width, zeros after.
QByteArray toRecord(const Document &document);
// The document held by record bytes (texts trimmed; the flag as stored).
Document fromRecord(DocKind kind, const QByteArray &bytes);

// The checks made before storing, in their order; the first failure names the control
// to focus and the warning to show.
struct CheckFailure {
    QString control;
    QString message;
};
std::optional<CheckFailure> check(const Document &document);

// Each opens the archive afresh (creating a missing one), does one pass and closes it.
std::optional<qint64> count(DocKind kind, const QString &path);
std::optional<Document> load(DocKind kind, const QString &path, qint64 position);
// Writes at `position`, or appends when it is 0; returns the position written.
std::optional<qint64> store(const Document &document, const QString &path, qint64 position);

// The numbering of a new document: the "Inizio" setting as read (for lblInizio) and the
// proposed number, the start number (1 when the setting is blank) plus the record count.
struct Proposal {
    QString setting;
    QString number;
};
// nullopt when the settings file cannot be read, the start is not a whole number or the
// archive cannot be counted.
std::optional<Proposal> propose(DocKind kind, const QString &iniPath, const QString &archivePath);
std::optional<qint64> parseStartNumber(const QString &setting);

} // namespace DocumentArchive

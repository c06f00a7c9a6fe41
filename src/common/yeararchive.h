#pragma once

#include "common/recordlayout.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <string_view>

class ProgramFolder;

// One field of a yearly archive's record, with the window control it is stored from and
// loaded into. The table is the only key between the record and its window.
struct ArchiveField {
    std::string_view name;
    int width;
    std::string_view control;
};

template <std::size_t N>
constexpr std::array<FieldDef, N> layoutOf(const std::array<ArchiveField, N> &fields) {
    std::array<FieldDef, N> defs{};
    for (std::size_t i = 0; i < N; ++i)
        defs[i] = FieldDef{fields[i].name, fields[i].width};
    return defs;
}

// A field that must not be empty when a document is stored, with the warning that says so.
struct RequiredField {
    QString control;
    QString message;
};

// A yearly archive: one file per calendar year, named by the year and an extension, of
// fixed-size records. Everything that tells one kind of yearly document from another
// (receipts, notices, invoices, due dates) is in its descriptor; the year window, the
// numbering dialog, the archive functions and the windows built on them read it.
struct YearArchive {
    QString extension; // of the yearly file: ".ric", ".avv", ...

    // The record: its fields in record order, each with its control, and the same fields
    // as a record layout.
    std::span<const ArchiveField> fields;
    std::span<const FieldDef> layout;
    QString numberControl; // the document number
    QString totalControl;  // the document total

    // The checks made before storing, in their order: the required fields, then the date.
    QList<RequiredField> required;
    QString dateControl;
    QString invalidDateMessage;

    // Keys of the windows and the application-wide instances.
    QString callerKey;     // of the searches, the numbering dialog and the year window's choice
    QString statisticsKey; // the year window's choice of the statistics window
    QString menuInstance;
    QString editorInstance;
    QString statisticsInstance;
    QString pickerKeyPrefix; // + the two-digit row: the expense-item rows

    // The numbering of new documents, kept in Casalvo.ini. No section: no numbering.
    struct Numbering {
        QString section;
        QString startKey;
        QString yearFlagKey; // when set, "Sì" there puts "/" and today's year after the number
        QString dialogClass;
        QString storedTitle; // the dialog's own title
        QString title;       // the title its caller gives it
        QStringList lines;   // the explanation, one label a line
        QString yearFlagCaption;
    } numbering;

    // The year window.
    struct Menu {
        QString className;
        QString title;
        QString info;
        QString archiveHeading;
    } menu;

    // The editor.
    struct Editor {
        QString className;
        QString caption;   // before a year is opened
        QString yearTitle; // + the year
        QString numberLabel;
        QString paidText;
        QList<QPair<QString, QString>> hints; // control -> status hint
    } editor;

    // The print and preview windows.
    struct Printing {
        QString printClass;
        QString previewClass;
        QString printTitle;
        QString printHeading;
        int printHeadingPoints = 20;
        QStringList printLowerNames; // the labels of the lower explanation, top to bottom
        QString singleChoice;        // one large document on a sheet
        QString doubleChoice;        // two small ones
        QString singleReport;        // report names
        QString doubleReport;
    } printing;

    // The statistics window.
    struct Statistics {
        QString className;
        QString title;
        QString heading;
    } statistics;

    // The help of the year window and the editor.
    QString helpTitle;
    QString helpText;

    int recordSize() const { return ::recordSize(layout); }
    // Archive width of the field stored from `control`, or 0 when none is.
    int widthOf(std::string_view control) const;
    bool hasControl(std::string_view control) const { return widthOf(control) > 0; }
};

Q_DECLARE_METATYPE(const YearArchive *)

// A document of a yearly archive as its window shows it, by control name ("txtData", ...).
// The paid box is held as its stored flag: "Sì" or "No" when taken from the window; a
// loaded record may hold any other text there.
struct Document {
    const YearArchive *archive = nullptr;
    QHash<QString, QString> values;

    QString value(const QString &control) const { return values.value(control); }
    void set(const QString &control, const QString &text) { values.insert(control, text); }
};

inline const QString kPaidYes = QStringLiteral("Sì");
inline const QString kPaidNo = QStringLiteral("No");

// The archive functions of every yearly archive. Each opens the file afresh (creating a
// missing one), does one pass and closes it.
namespace DocumentArchive {

// Full path of a year's archive: the program's folder, the trimmed year and the extension.
QString archivePath(const YearArchive &archive, const ProgramFolder &folder, const QString &year);

// Record bytes from the document: every text trimmed and cut to its width, zeros after.
QByteArray toRecord(const Document &document);
// The document held by record bytes (texts trimmed; the flag as stored).
Document fromRecord(const YearArchive &archive, const QByteArray &bytes);

// The checks made before storing, in their order; the first failure names the control
// to focus and the warning to show.
struct CheckFailure {
    QString control;
    QString message;
};
std::optional<CheckFailure> check(const Document &document);

std::optional<qint64> count(const YearArchive &archive, const QString &path);
std::optional<Document> load(const YearArchive &archive, const QString &path, qint64 position);
// Writes at `position`, or appends when it is 0; returns the position written.
std::optional<qint64> store(const Document &document, const QString &path, qint64 position);

// The numbering of a new document: the start setting as read (for lblInizio), the year
// flag as read, and the proposed number: the start number (1 when the setting is blank)
// plus the record count, with "/" and today's year after it when the flag is "Sì".
struct Proposal {
    QString setting;
    QString yearFlag;
    QString number;
};
// nullopt when the settings file cannot be read, the start is not a whole number or the
// archive cannot be counted.
std::optional<Proposal> propose(const YearArchive &archive, const QString &iniPath,
                                const QString &archivePath, const QDate &today);
std::optional<qint64> parseStartNumber(const QString &setting);

} // namespace DocumentArchive

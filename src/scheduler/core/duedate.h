#pragma once

#include "common/decimal.h"
#include "common/lists/archivesearch.h"
#include "common/lists/exporttable.h"
#include "common/recordlayout.h"
#include "common/yeararchive.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The due-date record of the scheduler and the rules that need no window: which records
// are imminent, what a card must hold before it is saved, how its amount is written, and
// what the status lists, the search and the exports take from a record.
namespace DueDate {

inline constexpr std::array<ArchiveField, 25> kFields{{
    {"day", 2, "txtGiorno"},
    {"monthName", 10, "txtMese"},
    {"year", 4, "lblAnno"},
    {"dueDate", 10, "lblData"},
    {"hour", 2, "txtOreApp"},
    {"minute", 2, "txtMinutiApp"},
    {"appointmentTime", 5, "lblOra"},
    {"noticeDays", 3, "txtAvviso"},
    {"tenantName", 50, "txtConducente"},
    {"taxCode", 16, "txtCodFisc"},
    {"preferredContact", 50, "txtRecapito"},
    {"propertyDescription", 250, "txtVeicolo"},
    {"municipality", 50, "txtMarca"},
    {"streetAddress", 50, "txtModello"},
    {"leaseStart", 10, "txtColore"},
    {"leaseEnd", 10, "txtAlimentazione"},
    {"contractId", 30, "txtTarga"},
    {"landlordName", 50, "txtManutenzione"},
    {"reason", 250, "txtDettagli"},
    {"paymentMethod", 150, "txtOfficina"},
    {"amount", 15, "txtCosto"},
    {"receiptDetails", 50, "txtContatto"},
    {"notes", 250, "txtNote"},
    {"toConfirm", 2, "chkDaConfermare"},
    {"paid", 2, "chkEffettuata"},
}};
inline constexpr std::array<FieldDef, 25> kLayout = layoutOf(kFields);

static_assert(validLayout(kLayout));
static_assert(recordSize(kLayout) == 1348);
static_assert(fieldOffset(kLayout, "monthName") == 3);
static_assert(fieldOffset(kLayout, "dueDate") == 19);
static_assert(fieldOffset(kLayout, "noticeDays") == 42);
static_assert(fieldOffset(kLayout, "propertyDescription") == 165);
static_assert(fieldOffset(kLayout, "reason") == 622);
static_assert(fieldOffset(kLayout, "amount") == 1024);
static_assert(fieldOffset(kLayout, "notes") == 1091);
static_assert(fieldOffset(kLayout, "toConfirm") == 1342);
static_assert(fieldOffset(kLayout, "paid") == 1345);

// The yearly archive "<year>.sca".
const YearArchive &archive();

inline const QString kProductTitle = QStringLiteral(" Casalvo 2.0");
inline const QString kCaption = kProductTitle + QStringLiteral(" - Scadenzario pagamenti");
inline const QString kYearCaption = kProductTitle + QStringLiteral(" - Scadenzario pagamenti anno ");
inline const QString kAppended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
inline const QString kDuplicateRefused =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                   "stata inserita in archivio.");
inline const QString kDuplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine "
                   "premere Salva per inserire la scheda in archivio.");

// "Gennaio" .. "Dicembre", and the two-digit items of the day, hour and minute lists.
QStringList monthNames();
QStringList numberItems(int first, int last);
// 1..12 for a month name in any case of letters, 0 for anything else.
int monthNumber(const QString &name);

// A save that cannot go on: the control to focus, the message, and whether the message is
// a plain box (the impossible date) rather than a warning.
struct SaveFailure {
    QString control;
    QString message;
    bool plain = false;
};

// The checks of a save in their order, on the card's values by control name (texts as
// the controls hold them; the amount already given its "0,00"). `year` is the open year.
// On success `dueDate` gets the date built from day, month and year.
std::optional<SaveFailure> checkSave(const Document &card, const QString &year, QString *dueDate = nullptr);

// The amount as it is stored: empty gives "0,00", a number is rounded half away from zero
// at four decimals and written with the decimals it needs (at least two), anything else
// gives "0,00".
QString normaliseAmount(QStringView text);

// Whether a record is imminent on `today`: due date D and notice days n read from the
// record, D - n <= today <= D. Nothing when either cannot be read.
std::optional<bool> isImminent(const RecordBuffer &record, const QDate &today);

// The imminence scan of the scheduler's opening over the archive at `path`: how many
// records are imminent on `today`, and how many could not be judged (unreadable, or a
// date or notice that cannot be read); the caller decides what these mean.
struct ImminentCount {
    bool ok = false; // the archive could be opened (a missing one is created empty) and read
    int imminent = 0;
    int unreadable = 0;
};
ImminentCount countImminent(const QString &path, const QDate &today);

// The key that orders the export rows: month of the due date, day, hour and minute.
QString sortKey(const RecordBuffer &record);

// The rows of the day and month exports.
bool dueOn(const RecordBuffer &record, const QDate &date);
bool dueInMonthOf(const RecordBuffer &record, const QDate &date);

// The line of the status lists and of the search.
const LineTable::Line &listLineTable();
QString listLine(const RecordBuffer &record);

// Which records each status list shows, read from the stored bytes.
enum class Status { ToPay, Paid, ToConfirm };
bool hasStatus(QByteArrayView record, Status status);
inline bool hasStatus(const RecordBuffer &record, Status status) {
    return hasStatus(QByteArrayView(record.bytes()), status);
}

// The ten criteria of the search, in their Return order.
extern const std::array<ArchiveSearch::Criterion, 10> kCriteria;

// The export columns: the 19 of every export, then the sort key of the three sorted ones.
extern const std::array<ExportTable::Column, 20> kExportColumns;
inline std::span<const ExportTable::Column> exportColumns(bool withKey) {
    return std::span<const ExportTable::Column>(kExportColumns).first(withKey ? 20 : 19);
}

} // namespace DueDate

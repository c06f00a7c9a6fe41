/*
 * Holds the due-date rules that need no window. On the card's side, checkSave validates the
 * controls and builds the date as dd/mm/yyyy text, using monthNumber to turn the month's name into
 * digits. On the record's side, isImminent parses a date of that form, sortKey cuts the month out
 * of it and dueOn compares it whole, so a change of format touches them all. What outlives a call
 * is constant: the archive description, the line table, the flag indexes and the search and export
 * tables.
 */
#include "scheduler/core/duedate.h"

#include "common/archivefile.h"
#include "common/datetext.h"
#include "common/text.h"
#include "common/lists/linetable.h"

namespace DueDate {

namespace {

QString field(const RecordBuffer &record, std::string_view name) {
    return record.field(name);
}

YearArchive makeArchive() {
    YearArchive a;
    a.extension = QStringLiteral(".sca");
    a.fields = kFields;
    a.layout = kLayout;
    a.callerKey = QStringLiteral("Scadenzario");
    a.editorInstance = QStringLiteral("frmScadenzario");
    a.helpTitle = QStringLiteral("Scadenzario pagamenti.");
    return a;
}

// `what` finishes the sentence, so it brings its own article and full stop.
QString must(const char *what) {
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
           QString::fromUtf8(what);
}

} // namespace

// Built on the first call and shared from then on; the reference stays valid until the program
// ends.
const YearArchive &archive() {
    static const YearArchive a = makeArchive();
    return a;
}

QStringList monthNames() {
    return {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

// Both ends are included and short numbers get a leading zero: 0 to 2 gives "00", "01", "02". The
// list is empty when last is below first.
QStringList numberItems(int first, int last) {
    QStringList items;
    for (int i = first; i <= last; ++i)
        items.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return items;
}

// Folding ASCII letters is enough because no Italian month name has an accent: "MARZO" matches
// index 2 and gives 3. Spaces are not removed here, so checkSave trims the name before it asks.
int monthNumber(const QString &name) {
    const QString lower = Text::lowerAscii(name);
    const QStringList names = monthNames();
    for (int i = 0; i < names.size(); ++i) {
        if (Text::lowerAscii(names[i]) == lower)
            return i + 1;
    }
    return 0;
}

// Reports one failure at a time, in three stages: missing or short fields, then an unknown month
// name, then a date that does not exist. Each stage relies on the one before it, as the date can
// only be put together once the month has a number.
std::optional<SaveFailure> checkSave(const Document &card, const QString &year, QString *dueDate) {
    const auto value = [&card](const char *control) {
        return Text::trim(card.value(QString::fromLatin1(control)));
    };
    struct Check {
        const char *control;
        bool failed;
        const char *what;
    };
    const QString day = value("txtGiorno");
    const QString month = value("txtMese");
    const QString hour = value("txtOreApp");
    const QString minute = value("txtMinutiApp");
    // The order decides which message the user sees, as the first failed entry wins. An empty text
    // is also shorter than two characters, so each test for emptiness stands before the two-digit
    // test of the same control; a day of "5" passes the first and stops at the second.
    const Check checks[] = {
        {"txtGiorno", day.isEmpty(), "il giorno della scadenza."},
        {"txtGiorno", day.size() < 2, "il giorno della scadenza usando due cifre."},
        {"txtMese", month.isEmpty(), "il mese della scadenza."},
        {"txtOreApp", hour.isEmpty(), "l'ora dell'appuntamento."},
        {"txtMinutiApp", minute.isEmpty(), "i minuti dell'ora dell'appuntamento."},
        {"txtOreApp", hour.size() < 2, "l'ora dell'appuntamento usando due cifre."},
        {"txtMinutiApp", minute.size() < 2, "i minuti dell'ora dell'appuntamento usando due cifre."},
        {"txtAvviso", value("txtAvviso").isEmpty(), "i giorni di preavviso."},
        {"txtConducente", value("txtConducente").isEmpty(), "il nome del Conduttore."},
        {"txtVeicolo", value("txtVeicolo").isEmpty(), "l'immobile a cui il pagamento si riferisce."},
        {"txtManutenzione", value("txtManutenzione").isEmpty(), "il nome del Locatore."},
        {"txtDettagli", value("txtDettagli").isEmpty(), "la causale della scadenza."},
    };
    for (const Check &c : checks) {
        if (c.failed)
            return SaveFailure{QString::fromLatin1(c.control), must(c.what)};
    }
    const int number = monthNumber(month);
    if (number == 0) {
        return SaveFailure{QStringLiteral("txtMese"),
                           QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer "
                                          "poter salvare la scheda è necessario indicare una data valida.")};
    }
    // Day "31", month "Febbraio" and year "2024" give "31/02/2024", which the calendar check below
    // turns down.
    const QString date =
        day + u'/' + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + u'/' + Text::trim(year);
    // Filled in before the calendar check, so a caller also receives the date when it is refused
    // as impossible.
    if (dueDate)
        *dueDate = date;
    if (!DateText::isValid(date)) {
        return SaveFailure{QStringLiteral("txtGiorno"),
                           QStringLiteral("Attenzione: la data ") + date +
                               QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                                              "indicare una data valida."),
                           true};
    }
    return std::nullopt;
}

// Blank and unreadable texts both end as "0,00" without an error. A number is rounded first and
// padded last, so that the padding sees the decimals that are really kept.
QString normaliseAmount(QStringView text) {
    const QString trimmed = Text::trim(text);
    if (trimmed.isEmpty())
        return QStringLiteral("0,00");
    const std::optional<Decimal> value = Decimal::parse(trimmed);
    if (!value)
        return QStringLiteral("0,00");
    return Amount::pad(value->rounded(4).toPlainString());
}

// Both ends of the period count: a due date of 10/03/2024 with 5 days of notice is imminent from
// 05/03 to 10/03, and no longer on 11/03. A notice of more than three characters is treated as
// unreadable.
std::optional<bool> isImminent(const RecordBuffer &record, const QDate &today) {
    const std::optional<QDate> due = DateText::parse(field(record, "dueDate"));
    const QString notice = field(record, "noticeDays");
    if (!due || !Text::isDigits(notice) || notice.size() > 3)
        return std::nullopt;
    const int days = notice.toInt();
    return due->addDays(-days) <= today && today <= *due;
}

// One buffer serves the whole scan and is overwritten by each record, so nothing may keep a view
// into it.
ImminentCount countImminent(const QString &path, const QDate &today) {
    ImminentCount out;
    RecordBuffer record(kLayout);
    const Archive::ScanResult scan = Archive::scan(path, record.size(), [&](qint64, QByteArrayView bytes) {
        record.assign(bytes);
        const std::optional<bool> due = isImminent(record, today);
        if (!due)
            ++out.unreadable;
        else if (*due)
            ++out.imminent;
    });
    out.ok = scan.ok;
    // Added to the count, not assigned, because the callback has already counted the records whose
    // date or notice could not be read.
    out.unreadable += scan.unreadable;
    return out;
}

// Every part has two digits, so comparing texts also orders them in time: 05/03/2024 at 09:30
// gives "03050930". The year is left out, which suits rows from a single yearly archive.
QString sortKey(const RecordBuffer &record) {
    return Text::trim(field(record, "dueDate").mid(3, 2)) + field(record, "day") + field(record, "hour") +
           field(record, "minute");
}

bool dueOn(const RecordBuffer &record, const QDate &date) {
    return field(record, "dueDate") == DateText::format(date);
}

// Goes by the stored month name and year, not by dueDate. QDate counts months from 1 and the list
// from 0, hence the subtraction; `date` must be valid, or the index falls outside the list.
bool dueInMonthOf(const RecordBuffer &record, const QDate &date) {
    return Text::lowerAscii(field(record, "monthName")) ==
               Text::lowerAscii(monthNames().at(date.month() - 1)) &&
           field(record, "year") == QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

const LineTable::Line &listLineTable() {
    // Static like the line built from them, so the columns live as long as it does.
    static const LineTable::Column columns[] = {
        {"", "{reason}", 30},
        {"  ", "{propertyDescription}", 30},
        {"  Data: ", "{dueDate}", 10},
        {"  Ora: ", "{appointmentTime}", 5},
        {"  Con. ", "{tenantName}", 28},
        {"  Loc. ", "{landlordName}", 0},
    };
    static const LineTable::Line line(kLayout, columns);
    return line;
}

QString listLine(const RecordBuffer &record) {
    return listLineTable()(record);
}

// Works on the raw bytes, so a list can be filtered without decoding whole records. ToPay and Paid
// read the same flag but each wants its exact value: a blank flag belongs to neither. ToConfirm
// reads its own flag, so a record can be in that list and in one of the others.
bool hasStatus(QByteArrayView record, Status status) {
    // "No" and "Sì" are compared as their Windows-1252 bytes, the flag trimmed as a field is.
    static const int paid = fieldIndex(kLayout, "paid");
    static const int toConfirm = fieldIndex(kLayout, "toConfirm");
    const auto flag = [record](int index) {
        return FieldCodec::trimmedBytes(record.data() + fieldOffset(kLayout, index),
                                        kLayout[size_t(index)].width);
    };
    const QByteArrayView yes("S\xEC");
    switch (status) {
    case Status::ToPay:
        return flag(paid) == QByteArrayView("No");
    case Status::Paid:
        return flag(paid) == yes;
    case Status::ToConfirm:
        return flag(toConfirm) == yes;
    }
    return false;
}

// Control names do not tell what is searched: txtTarga looks in contractId and txtMarca in
// municipality. The third entry decides, and has to be a field name of kLayout.
const std::array<ArchiveSearch::Criterion, 10> kCriteria{{
    {"txtData", "Data scadenza (gg/mm/aaaa):", "dueDate", "effData"},
    {"txtOra", "Ora appuntamento (HH:MM):", "appointmentTime", "effOra"},
    {"txtConducente", "Cognome e nome Conduttore:", "tenantName", "effConducente"},
    {"txtCodFisc", "Codice fiscale Conduttore:", "taxCode", "effCodFisc"},
    {"txtManutenzione", "Cognome e nome Locatore:", "landlordName", "effManutenzione"},
    {"txtTarga", "Codice identificativo del contratto:", "contractId", "effTarga"},
    {"txtMarca", "Comune di ubicazione dell'immobile:", "municipality", "effMarca"},
    {"txtModello", "Indirizzo dell'immobile:", "streetAddress", "effModello"},
    {"txtDettagli", "Causale scadenza:", "reason", "effDettagli"},
    {"txtNote", "Note:", "notes", "effNote"},
}};

// The sort key has to stay last, because exportColumns drops it by taking the first 19. A new
// column goes before it, and both counts there change with the array's size.
const std::array<ExportTable::Column, 20> kExportColumns{{
    {"Data scadenza", 150, "{dueDate}"},
    {"Ora appuntamento", 150, "{appointmentTime}"},
    {"Cognome e nome Conduttore", 250, "{tenantName}"},
    {"Codice fiscale", 200, "{taxCode}"},
    {"Recapito preferenziale", 250, "{preferredContact}"},
    {"Descrizione immobile", 300, "{propertyDescription}"},
    {"Comune di ubicazione", 250, "{municipality}"},
    {"Indirizzo", 250, "{streetAddress}"},
    {"Inizio locazione", 150, "{leaseStart}"},
    {"Fine locazione", 150, "{leaseEnd}"},
    {"Codice ID contratto", 250, "{contractId}"},
    {"Cognome e nome Locatore", 250, "{landlordName}"},
    {"Causale scadenza", 300, "{reason}"},
    {"Modalità di pagamento", 300, "{paymentMethod}", nullptr, false, true},
    {"Importo in euro", 200, "{amount}", nullptr, false, true},
    {"Estremi ricevuta", 250, "{receiptDetails}", nullptr, false, true},
    {"Appuntamento da confermare", 250, "{toConfirm}", nullptr, false, true},
    {"Pagamento effettuato", 250, "{paid}", nullptr, false, true},
    {"Note", 300, "{notes}"},
    {"Codice univoco", 150, "", nullptr, false, true, 0, true},
}};

} // namespace DueDate

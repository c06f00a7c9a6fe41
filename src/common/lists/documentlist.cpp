/*
 * Lists, sums and charts the documents of one yearly archive, with the field names and texts taken
 * from a Kind. Searching goes through ArchiveSearch, while the unpaid list, the summaries and the
 * month sums each make their own pass over the archive. Dates are split by `place`, and a monthly
 * or quarterly summary keeps a record when its month, turned into a period name, equals the chosen
 * entry. Sums are kept exact during the pass and rounded only afterwards.
 */
#include "common/lists/documentlist.h"

#include "common/archivefile.h"
#include "common/text.h"

#include <array>

namespace DocumentList {

namespace {

// January comes first, since month numbers and quarters index the table directly. Lower case
// matters too: `periodName` returns these names as they stand, and `chosenName` lowers the
// upper-case entry of `choices` to meet them.
constexpr std::array<const char *, 12> kMonths{"gennaio",   "febbraio", "marzo",    "aprile",
                                               "maggio",    "giugno",   "luglio",   "agosto",
                                               "settembre", "ottobre",  "novembre", "dicembre"};

// 1..12 for "01".."12", 0 for anything else.
int monthNumber(const QString &month) {
    if (month.size() != 2 || !Text::isDigits(month))
        return 0;
    const int n = month.toInt();
    return n >= 1 && n <= 12 ? n : 0;
}

// `quarter` runs from 0 to 3: 1 takes entries 3, 4 and 5 and gives "aprile, maggio, giugno".
QString quarterName(int quarter) {
    return QStringLiteral("%1, %2, %3")
        .arg(QLatin1StringView(kMonths[size_t(quarter * 3)]),
             QLatin1StringView(kMonths[size_t(quarter * 3 + 1)]),
             QLatin1StringView(kMonths[size_t(quarter * 3 + 2)]));
}

int indexOf(const Kind &kind, const char *field) {
    return fieldIndex(kind.layout, std::string_view(field));
}

} // namespace

Scan search(const Kind &kind, const QString &path, const QStringList &texts) {
    const ArchiveSearch::Matcher matcher(kind.layout, ArchiveSearch::fields(kind.criteria), texts);
    const LineTable::Line line(kind.layout, kind.line);
    ArchiveSearch::Result found = ArchiveSearch::run(path, kind.layout, matcher, line);
    return {found.ok, found.unreadable, std::move(found.entries)};
}

Scan unpaid(const Kind &kind, const QString &path) {
    Scan out;
    const LineTable::Line line(kind.layout, kind.line);
    // `paidField` must name a field of the layout, since its index is used directly for the offset
    // and width.
    const int paid = indexOf(kind, kind.paidField);
    const int paidOffset = fieldOffset(kind.layout, paid);
    const int paidWidth = kind.layout[size_t(paid)].width;
    line.reserveIn(out.entries, path);
    const Archive::ScanResult scan =
        Archive::scan(path, recordSize(kind.layout), [&](qint64 position, QByteArrayView bytes) {
            // "No" is its own bytes in Windows-1252: the trimmed flag is compared undecoded.
            if (FieldCodec::trimmedBytes(bytes.data() + paidOffset, paidWidth) == QByteArrayView("No"))
                line.appendTo(out.entries, bytes, position);
        });
    out.entries.squeeze();
    out.ok = scan.ok;
    out.unreadable = scan.unreadable;
    return out;
}

// The blanks make both pieces full length for a short or empty date. "05/03/2024" gives "03" and
// "2024"; "5/3/24" gives "/2" and four blanks, which is no month.
DatePlace place(const QString &storedDate) {
    const QString padded = Text::trim(storedDate) + QString(10, u' ');
    return {padded.mid(3, 2), padded.mid(6, 4)};
}

QStringList choices(Span span) {
    QStringList out;
    if (span == Span::Month) {
        for (const char *m : kMonths)
            out.append(QString::fromLatin1(m).toUpper());
    } else if (span == Span::Quarter) {
        for (int q = 0; q < 4; ++q)
            out.append(quarterName(q).toUpper());
    }
    return out;
}

QString periodName(Span span, const QString &month) {
    const int n = monthNumber(month);
    if (n == 0)
        return month;
    // Months 1 to 3 give quarter 0; for "05", (5 - 1) / 3 is 1, the second quarter.
    if (span == Span::Quarter)
        return quarterName((n - 1) / 3);
    return QString::fromLatin1(kMonths[size_t(n - 1)]);
}

namespace {

// A choice outside the list gives an empty name, as the year does with its empty list. No record
// matches an empty name, because `place` never returns an empty month.
QString chosenName(const Period &period) {
    return Text::lowerAscii(Text::trim(choices(period.span).value(period.choice)));
}

} // namespace

QString heading(const Kind &kind, const Period &period) {
    const QString &prefix = kind.summaries[int(period.span)].headingPrefix;
    const QString year = Text::trim(period.year);
    if (period.span == Span::Year)
        return prefix + year;
    return prefix + chosenName(period) + u' ' + year;
}

// Tests each record in order: dated at all, year, period, then the summed fields. Only a record
// that passes them all gets a line and adds to the totals, so the lines and the totals cover the
// same documents.
Summary summarise(const Kind &kind, const QString &path, const Period &period) {
    Summary out;
    const LineTable::Line line(kind.layout, kind.line);
    RecordBuffer record(kind.layout);
    const int date = indexOf(kind, kind.dateField);
    QList<int> summed;
    for (const SummedField &f : kind.summed) {
        summed.append(indexOf(kind, f.field));
        out.totals.append(Decimal());
    }
    const QString year = Text::trim(period.year);
    const QString chosen = chosenName(period);
    line.reserveIn(out.entries, path);
    const Archive::ScanResult scan =
        Archive::scan(path, record.size(), [&](qint64 position, QByteArrayView bytes) {
            record.assign(bytes);
            const QString stored = record.field(date);
            if (Text::trim(stored).isEmpty())
                return;
            // Set before the year and period are tested, so a dated record from another period
            // counts too.
            out.dated = true;
            const DatePlace at = place(stored);
            if (Text::trim(at.year) != year)
                return;
            if (period.span != Span::Year && periodName(period.span, at.month) != chosen)
                return;
            // Parsed in full before anything is added: if the first field reads 100 and the second
            // is no number, the return leaves the first total without the 100.
            QList<Decimal> values;
            for (int index : summed) {
                const std::optional<Decimal> v = Decimal::parse(record.field(index));
                if (!v) {
                    ++out.unreadable; // listed with a total that is not a number: left out
                    return;
                }
                values.append(*v);
            }
            for (qsizetype i = 0; i < values.size(); ++i)
                out.totals[i] += values[i];
            line.appendTo(out.entries, bytes, position);
        });
    out.entries.squeeze();
    out.ok = scan.ok;
    // Added, not assigned: the pass has already counted records with a bad summed field here.
    out.unreadable += scan.unreadable;
    return out;
}

QString totalText(const Decimal &total) {
    return QStringLiteral("€ ") + Amount::pad(total.rounded(4).toPlainString());
}

QString summaryCount(const Kind &kind, int count) {
    return QStringLiteral("Il presente riepilogo contiene %1 %2").arg(count).arg(kind.summaryCountUnit);
}

QStringList totalLines(const Kind &kind, const QStringList &totalTexts) {
    QStringList out{QString(26, u'-')};
    // A caption longer than 14 characters is kept whole, and a missing total text leaves the
    // caption alone on its line.
    for (qsizetype i = 0; i < qsizetype(kind.summed.size()); ++i)
        out.append(QString::fromUtf8(kind.summed[size_t(i)].caption).leftJustified(14, u' ') +
                   Text::trim(totalTexts.value(i)));
    return out;
}

MonthSums monthSums(const Kind &kind, const QString &path, const QString &year) {
    MonthSums out;
    // One sum per month from the start, so a month without documents still has its place; "03"
    // adds to index 2.
    QList<Decimal> exact(12);
    RecordBuffer record(kind.layout);
    const int date = indexOf(kind, kind.dateField);
    const int charted = indexOf(kind, kind.chartField);
    const QString wanted = Text::trim(year);
    const Archive::ScanResult scan = Archive::scan(path, record.size(), [&](qint64, QByteArrayView bytes) {
        record.assign(bytes);
        const DatePlace at = place(record.field(date));
        const int month = monthNumber(at.month);
        // A record without a valid month or from another year is passed over and not counted as
        // unreadable.
        if (month == 0 || Text::trim(at.year) != wanted)
            return;
        const std::optional<Decimal> v = Decimal::parse(record.field(charted));
        if (!v) {
            ++out.unreadable;
            return;
        }
        exact[month - 1] += *v;
    });
    out.ok = scan.ok;
    out.unreadable += scan.unreadable;
    // Rounded after adding: 10.40 twice is 20.80 and gives 21, where rounding each first would
    // give 20.
    for (const Decimal &d : exact)
        out.sums.append(d.rounded(0));
    out.exact = exact;
    return out;
}

} // namespace DocumentList

namespace DocumentList {

const QString kSummaryHelpTitle =
    QStringLiteral("Riepilogo avvisi di pagamento, fatture e ricevute di affitto.");

const QString kSummaryHelpText = QStringLiteral(
    "Casalvo 2.0 consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture, delle "
    "ricevute di affitto e degli avvisi di pagamento emessi, con i pulsanti contrassegnati dalle lettere "
    "M, T e A.\r\n\r\n"
    "Dopo aver premuto il pulsante del riepilogo desiderato, selezionare il mese o il trimestre dell'anno "
    "aperto (il riepilogo annuale non chiede nessuna scelta) e premere Visualizza: l'elenco mostra tutti i "
    "documenti del periodo, con i totali in fondo alla pagina.\r\n\r\n"
    "Per trovare un documento nell'elenco, ad esempio dal nome del conduttore, scriverne una parte nella "
    "casella in alto e premere Trova; premendo di nuovo Trova si passa al documento successivo.\r\n\r\n"
    "Il pulsante Stampa riepilogo stampa il riepilogo visualizzato.");

} // namespace DocumentList

namespace DocumentList {

int copiesToPrint(const QString &answer) {
    // Only the empty test trims, so " 2" fails on its blank and gives 1. "0" passes and is
    // returned as 0.
    if (Text::trim(answer).isEmpty() || !Text::isDigits(answer))
        return 1;
    bool ok = false;
    // `ok` turns false when the digits exceed an int, as with "3000000000".
    const int n = answer.toInt(&ok);
    return ok ? n : 1;
}

const QString kChartHelpTitle = QStringLiteral("Grafici statistici affitti mensili.");

const QString kChartHelpText = QStringLiteral(
    "Casalvo 2.0 rappresenta in un grafico gli incassi di ciascun mese dell'anno solare indicato, in base "
    "alle fatture, alle ricevute di affitto e agli avvisi di pagamento emessi, sotto forma di torta o di "
    "barre; tutti gli importi sono arrotondati all'euro.\r\n\r\n"
    "Per prima cosa scrivere l'anno desiderato e premere Apri per passare al grafico.\r\n\r\n"
    "Il grafico mostra dodici barre, una per mese: più alta è la barra, maggiore è l'incasso del mese. I "
    "pulsanti in fondo alla pagina passano dal grafico a torta a quello a barre e viceversa.\r\n\r\n"
    "Il pulsante Stampa grafico stampa il grafico visualizzato con gli importi di ciascun mese.");

} // namespace DocumentList

#pragma once

#include "common/decimal.h"
#include "common/lists/archivesearch.h"
#include "common/lists/exporttable.h"
#include "common/lists/linetable.h"
#include "common/lists/listentry.h"
#include "common/lists/listlines.h"
#include "common/recordlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// The lists over a yearly document archive (receipts, notices, invoices) without their
// windows: search, unpaid list, period summaries with exact totals and the month sums of
// the chart. Everything that tells one kind of document from another is in its `Kind`
// table; the functions and the windows read it and hold no kind of their own.
namespace DocumentList {

// A field summed by the summaries, with the caption and label of its total.
struct SummedField {
    const char *caption; // UTF-8, "TOTALE:"
    const char *label;   // "lblTotale"
    const char *field;   // "totRicevuta"
};

enum class Span { Year, Month, Quarter };

// The window texts of one summary window.
struct SummaryTexts {
    QString objectName;    // "frmRiepMensileRic"
    QString caption;       // the window title
    QString headingPrefix; // + period name + " " + year (yearly: + year)
    QString designHeading; // shown until a dated record is met
};

struct Kind {
    std::span<const FieldDef> layout;
    QString extension; // ".ric"
    std::span<const ArchiveSearch::Criterion> criteria;
    std::span<const LineTable::Column> line;
    const char *paidField;
    const char *dateField;
    std::span<const SummedField> summed;
    const char *chartField;

    // Search.
    QString searchObjectName;
    QString searchTitle;
    QString searchReportTitle;
    QString searchCountNoun; // "riepilogo" or "elenco" in "Il presente ... contiene N schede."
    QString callerKey;       // the only key whose double click loads

    // Unpaid list.
    QString unpaidObjectName;
    QString unpaidTitle;
    QString unpaidReportTitle;

    // Summaries: yearly, monthly, quarterly, in the order of `Span`.
    SummaryTexts summaries[3];
    QString summaryCountUnit; // "ricevute." in "Il presente riepilogo contiene N ricevute."

    // Spreadsheet export: the grid's columns after "N.", in the file's order.
    std::span<const ExportTable::Column> exportColumns;
    QString exportObjectName;
    QString exportTitle;
    QString exportFile; // in the program's folder
    QString exportWorksheet;
    QString exportHelpTitle;
    QString exportHelpText; // paragraphs joined by CR LF CR LF

    // Statistics: the monthly takings chart of `chartField`.
    QString chartTitle;
    QString chartHeading;       // until a year is charted
    QString chartHeadingPrefix; // + year + "."
    QString chartExplanation;
};

// What one pass over an archive gives.
struct Scan {
    bool ok = false;    // the archive could be opened (a missing one is created empty)
    int unreadable = 0; // records skipped because they could not be read
    ListLines entries;  // archive order, each with its record's position
};

// The records whose fields hold every filled criterion (texts in the criteria's order).
Scan search(const Kind &kind, const QString &path, const QStringList &texts);
// The records whose paid flag, trimmed, is exactly "No".
Scan unpaid(const Kind &kind, const QString &path);

// The month number and the year of a stored date: characters 4-5 and 7-10 of the trimmed
// date with ten blanks appended, so that only "dd/mm/yyyy" places a record.
struct DatePlace {
    QString month;
    QString year;
};
DatePlace place(const QString &storedDate);

// The entries of the period choice ("GENNAIO", ... or "GENNAIO, FEBBRAIO, MARZO", ...);
// none for the year.
QStringList choices(Span span);
// The period name that a month number gives ("03" -> "marzo" or "gennaio, febbraio,
// marzo"); any other text is returned unchanged and matches no choice.
QString periodName(Span span, const QString &month);

struct Period {
    Span span = Span::Year;
    int choice = 0; // index into `choices(span)`
    QString year;   // as the window shows it
};

// The heading of a listing: prefix, period name and year.
QString heading(const Kind &kind, const Period &period);

struct Summary {
    bool ok = false;
    int unreadable = 0; // including listed records whose summed field is not a number
    bool dated = false; // a dated record was met, so the heading is written
    ListLines entries;
    QList<Decimal> totals; // one exact sum per summed field
};
Summary summarise(const Kind &kind, const QString &path, const Period &period);

// "€ 1500,50": half up at four decimals, the decimals it needs, at least two.
QString totalText(const Decimal &total);
// "Il presente riepilogo contiene 3 ricevute."
QString summaryCount(const Kind &kind, int count);
// What the printout adds after the summary's lines: the hyphens, then each summed
// field's caption padded with blanks to 14 characters and its total as the window shows it.
QStringList totalLines(const Kind &kind, const QStringList &totalTexts);

// The twelve month sums of the charted field in `year`, each rounded to whole euros
// half away from zero, as the chart draws them, and to the cent, as its text says them.
// A record whose field is not a number is skipped and counted.
struct MonthSums {
    bool ok = false;
    int unreadable = 0;
    QList<Decimal> sums;  // twelve, January first
    QList<Decimal> exact; // the same, not rounded
};
MonthSums monthSums(const Kind &kind, const QString &path, const QString &year);

} // namespace DocumentList

namespace DocumentList {

// The copies the statistics print: an answer that is empty after trimming, holds
// anything but the digits 0-9 (a blank included) or is past the largest whole number
// counts as 1.
int copiesToPrint(const QString &answer);

// The help of every statistics window.
extern const QString kChartHelpTitle;
extern const QString kChartHelpText;

// The help of every summary window (receipts, notices and invoices alike).
extern const QString kSummaryHelpTitle;
extern const QString kSummaryHelpText; // paragraphs joined by CR LF CR LF

} // namespace DocumentList

#pragma once

#include "ui/report/cardreport.h"

#include <QDateTime>
#include <QString>

#include <array>

class CardValues;
class QWidget;
struct AppContext;

// The record-card printout of the three registry cards: its title, its PDF file and the
// 24 caption/value rows, each value a pattern of card controls (by objectName) joined with
// literal runs. Values are taken from the card as it is on the screen, trimmed.
namespace CardPrintout {

struct Line {
    const char *caption; // UTF-8
    const char *pattern; // "{txtCognomeLoc01} {txtNomeLoc01}"
};

struct Table {
    const char *title;
    const char *pdfFile;
    std::array<Line, CardReport::kRowCount> lines;
};

extern const Table kLandlord; // "SCHEDA ANAGRAFICA LOCATORE", Locatore.pdf
extern const Table kTenant;   // "SCHEDA ANAGRAFICA CONDUTTORE", Conduttore.pdf
extern const Table kProperty; // "SCHEDA DATI IMMOBILE", Immobile.pdf

inline const QString kPdfDone = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

QList<CardReport::Row> rows(const Table &table, const CardValues &card);
ReportTemplate filled(const Table &table, const CardValues &card, const QDateTime &when);

// The card's three printing buttons.
void preview(AppContext &context, QWidget *parent, const Table &table, const CardValues &card);
void print(AppContext &context, QWidget *parent, const Table &table, const CardValues &card);
// Writes the card's PDF file in the program's folder (replacing it), then offers to open
// it. A file that cannot be written is reported and nothing is asked.
void exportPdf(AppContext &context, QWidget *parent, const Table &table, const CardValues &card);

} // namespace CardPrintout

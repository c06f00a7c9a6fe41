#pragma once

#include "ui/report/reporttemplate.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The one-page record card every registry card prints: a title, 24 caption and value
// rows and a footer with the date and time of printing.
namespace CardReport {

inline constexpr int kRowCount = 24;

struct Row {
    QString caption;
    QString value;
};

// "Scheda informativa": A4 portrait, objects "imgLogo", "txtTitolo", "titCampo01".."24",
// "txtCampo01".."24", "txtCalce" and two separator lines.
ReportTemplate makeTemplate();

QString captionName(int row); // 1-based: "titCampo01"
QString valueName(int row);   // "txtCampo01"

// "Stampa eseguita in data dd/mm/yyyy alle ore hh.mm.ss"
QString footerText(const QDateTime &when);

// Fills every object again: the title, the rows (rows missing from the list print empty)
// and the footer. Captions and values are plain text, drawn exactly as given.
void fill(ReportTemplate &report, const QString &title, const QList<Row> &rows, const QDateTime &when);

// The little picture at the card's top-left corner.
QImage logo();

} // namespace CardReport

#pragma once

#include "ui/report/reporttemplate.h"

#include <QByteArray>
#include <QString>

struct AppContext;
class PrintDialogService;
class QWidget;

// The three ways out for a filled template: the preview window, the printer the user
// chooses, and a PDF file. All three paint through ReportRenderer.
namespace ReportOutput {

inline const QString kPrintFailure =
    QStringLiteral("Attenzione: il sistema non permette di stampare il documento.\n\r\n\r"
                   "Accertarsi che la stampante sia disponibile.");
inline const QString kPdfFailure =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file PDF non sia già aperto.");

// Shows the report in the print preview (which can print it in its turn).
void preview(PrintDialogService &printing, QWidget *parent, const ReportTemplate &report);

enum class PrintResult { Printed, Cancelled, Failed };
// Lets the user choose the printer and copies, then prints.
PrintResult print(PrintDialogService &printing, QWidget *parent, const ReportTemplate &report);

// The PDF document in memory; empty when painting did not begin or end.
QByteArray pdf(const ReportTemplate &report);

// Writes the PDF through a save-then-rename file: on any failure the previous file stays
// as it was and false is returned (with the reason in `error`).
bool writePdf(const ReportTemplate &report, const QString &path, QString *error = nullptr);

// The same, showing the failure to the user: a warning for a print that failed, and the
// PDF failure message for a file that could not be written. The PDF goes through the
// export flow; with a `done` question, Yes opens the file.
void preview(AppContext &context, QWidget *parent, const ReportTemplate &report);
bool print(AppContext &context, QWidget *parent, const ReportTemplate &report);
bool writePdf(AppContext &context, QWidget *parent, const ReportTemplate &report, const QString &path,
              const QString &done = {});

} // namespace ReportOutput

#pragma once

#include "ui/report/reporttemplate.h"

#include <QImage>
#include <QString>

#include <functional>

// The invoice page on the report layer: A4 portrait with 10 mm margins, every object
// placed in millimetres, and its filling from the editor's controls.
namespace InvoicePrint {

// The PDF's page differs only by its white number box.
enum class Target { Paper, Pdf };
ReportTemplate invoiceTemplate(Target target);

// Gives every object its text from `value` (the text of an editor control, by name);
// values are trimmed and printed as text, never as markup.
void fill(ReportTemplate &report, const std::function<QString(const QString &control)> &value,
          const QImage &logo);

} // namespace InvoicePrint

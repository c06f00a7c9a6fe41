#pragma once

#include "receipts_notices/core/document.h"
#include "receipts_notices/core/printtexts.h"
#include "ui/appcontext.h"
#include "ui/report/reporttemplate.h"

#include <QImage>

class QWidget;

// The printed receipt or notice: the two page templates, their filling from the editor's
// controls, and their output through the report layer.
namespace DocumentPrint {

// repDocumento (one large document, A4 portrait) or repDuplice (two copies, A4 landscape).
ReportTemplate makeTemplate(const YearArchive &archive, PrintTexts::Layout layout);

// Gives every object its text (values escaped inside the program's own markup) and the
// logo picture.
void fill(ReportTemplate &report, const Document &shown, PrintTexts::Layout layout, const QImage &logo);

// The filled template, ready for output.
ReportTemplate filled(const Document &shown, PrintTexts::Layout layout, const QImage &logo);

void preview(AppContext &context, QWidget *parent, const Document &shown, const QImage &logo);
bool print(AppContext &context, QWidget *parent, const Document &shown, PrintTexts::Layout layout,
           const QImage &logo);

} // namespace DocumentPrint

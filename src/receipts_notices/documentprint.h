#pragma once

#include "receipts_notices/core/document.h"
#include "receipts_notices/core/printtexts.h"
#include "ui/appcontext.h"

#include <QImage>

class QWidget;

// The printed receipt or notice: its page templates and their output.
namespace DocumentPrint {

void preview(AppContext &context, QWidget *parent, const Document &shown, const QImage &logo);
bool print(AppContext &context, QWidget *parent, const Document &shown, PrintTexts::Layout layout,
           const QImage &logo);

} // namespace DocumentPrint

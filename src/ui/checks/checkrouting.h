#pragma once

#include "ui/appcontext.h"

// How every tax-code and VAT-number button of the program opens its check dialog:
// a new dialog owned by the caller, the trimmed field text in its edit, shown through
// the context's dialog runner and released afterwards.
namespace CheckRouting {

// A tax-code button: digits only go to the VAT-number dialog, anything else (the
// empty field included) to the tax-code dialog.
void taxCodeButton(QWidget *caller, AppContext &context, const QString &fieldText);

// A VAT-number button always opens the VAT-number dialog.
void vatNumberButton(QWidget *caller, AppContext &context, const QString &fieldText);

} // namespace CheckRouting

#pragma once

#include "ui/appcontext.h"

#include <QDialog>

#include <functional>

// How every tax-code and VAT-number button of the program opens its check dialog:
// a new dialog owned by the caller, the trimmed field text in its edit, shown modally
// through `run` and released afterwards. The program passes `CheckRouting::exec`;
// tests pass a function that looks at the dialog and returns.
namespace CheckRouting {

using Runner = std::function<void(QDialog &)>;
void exec(QDialog &dialog);

// A tax-code button: digits only go to the VAT-number dialog, anything else (the
// empty field included) to the tax-code dialog.
void taxCodeButton(QWidget *caller, AppContext &context, const QString &fieldText, const Runner &run = exec);

// A VAT-number button always opens the VAT-number dialog.
void vatNumberButton(QWidget *caller, AppContext &context, const QString &fieldText,
                     const Runner &run = exec);

} // namespace CheckRouting

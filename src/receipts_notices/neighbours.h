#pragma once

#include "ui/appcontext.h"

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// What the receipt and notice windows ask of the other subsystems: the help window,
// the tax-code check and the property search. Each is one call, made only here; the
// window is created owned by the caller and shown through `run` (modally in the program).
namespace Neighbours {

using Runner = std::function<void(QDialog &)>;

void showHelp(AppContext &context, QWidget *owner, const QString &title, const QString &text,
              const Runner &run);

// The tax-code routing: digits only go to the VAT-number check, anything else (empty
// included) to the tax-code check. `code` is the trimmed field text.
void checkTaxCode(AppContext &context, QWidget *owner, const QString &code, const Runner &run);

// The property search with the caller's key; its double click copies the chosen
// property into the caller's application-wide window.
void searchProperty(AppContext &context, QWidget *owner, const QString &callerKey, const Runner &run);

} // namespace Neighbours

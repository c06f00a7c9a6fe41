/*
 * Picks the dialog for a button, then hands it to one helper that fills it in and runs it.
 */
#include "ui/checks/checkrouting.h"

#include "common/text.h"
#include "ui/checks/checkdialog.h"

#include <memory>

namespace CheckRouting {

namespace {

// Owns the dialog and deletes it on return, so run() must be finished with it by then.
void open(AppContext &context, std::unique_ptr<CheckDialog> dialog, const QString &fieldText) {
    dialog->setCode(Text::trim(fieldText));
    context.dialogs.run(*dialog);
}

} // namespace

// Routing looks at the field text untrimmed; the trimming happens in open().
void taxCodeButton(QWidget *caller, AppContext &context, const QString &fieldText) {
    if (CodeChecks::routeTaxCodeButton(fieldText) == CodeChecks::Route::VatNumber)
        open(context, std::make_unique<TfrmPartitaIva>(context, caller), fieldText);
    else
        open(context, std::make_unique<TfrmCodFisc>(context, caller), fieldText);
}

void vatNumberButton(QWidget *caller, AppContext &context, const QString &fieldText) {
    open(context, std::make_unique<TfrmPartitaIva>(context, caller), fieldText);
}

} // namespace CheckRouting

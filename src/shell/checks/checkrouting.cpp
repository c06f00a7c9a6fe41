/*
 * Both buttons end in open(), which owns the dialog and destroys it once the runner returns, so a
 * runner must not keep a reference to it.
 */
#include "shell/checks/checkrouting.h"

#include "common/text.h"
#include "shell/checks/checkdialog.h"

#include <memory>

namespace CheckRouting {

void exec(QDialog &dialog) {
    dialog.exec();
}

namespace {

void open(std::unique_ptr<CheckDialog> dialog, const QString &fieldText, const Runner &run) {
    // Filled in before run(), because exec() returns only after the dialog has been closed.
    dialog->setCode(Text::trim(fieldText));
    run(*dialog);
}

} // namespace

void taxCodeButton(QWidget *caller, AppContext &context, const QString &fieldText, const Runner &run) {
    if (CodeChecks::routeTaxCodeButton(fieldText) == CodeChecks::Route::VatNumber)
        open(std::make_unique<TfrmPartitaIva>(context, caller), fieldText, run);
    else
        open(std::make_unique<TfrmCodFisc>(context, caller), fieldText, run);
}

void vatNumberButton(QWidget *caller, AppContext &context, const QString &fieldText, const Runner &run) {
    open(std::make_unique<TfrmPartitaIva>(context, caller), fieldText, run);
}

} // namespace CheckRouting

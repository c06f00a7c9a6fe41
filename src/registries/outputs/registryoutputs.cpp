/*
 * Binds a card's four output buttons to the record printout and the archive's export window,
 * choosing both once from the registry and doing the work at each click.
 */
#include "registries/outputs/registryoutputs.h"

#include "registries/outputs/cardprintout.h"
#include "registries/outputs/registryexportwindows.h"
#include "ui/card/cardwindow.h"

namespace RegistryOutputs {

namespace {

// The window lives on the stack with the card as parent, so it is gone once run returns.
template <typename Window> void showExport(CardWindow &card) {
    Window window(card.context(), &card);
    card.context().dialogs.run(window);
}

} // namespace

void install(CardWindow &card, const CardValues &values, Registry registry) {
    const CardPrintout::Table &table = registry == Registry::Landlords ? CardPrintout::kLandlord
                                       : registry == Registry::Tenants ? CardPrintout::kTenant
                                                                       : CardPrintout::kProperty;
    // The print handlers copy this pointer and read through it at each click, so the values object
    // must live as long as they do.
    const CardValues *v = &values;
    card.setHandler(QStringLiteral("cmdAnteprima"),
                    [&table, v](CardWindow &w) { CardPrintout::preview(w.context(), &w, table, *v); });
    card.setHandler(QStringLiteral("cmdStampa"),
                    [&table, v](CardWindow &w) { CardPrintout::print(w.context(), &w, table, *v); });
    card.setHandler(QStringLiteral("cmdPDF"),
                    [&table, v](CardWindow &w) { CardPrintout::exportPdf(w.context(), &w, table, *v); });
    // A registry added to the enum needs a case here and a branch above, where it would otherwise
    // get the property table.
    switch (registry) {
    case Registry::Landlords:
        card.setHandler(QStringLiteral("cmdExcel"), showExport<TfrmExpLocatori>);
        break;
    case Registry::Tenants:
        card.setHandler(QStringLiteral("cmdExcel"), showExport<TfrmExpConduttori>);
        break;
    case Registry::Properties:
        card.setHandler(QStringLiteral("cmdExcel"), showExport<TfrmExpImmobili>);
        break;
    }
}

} // namespace RegistryOutputs

/*
 * Ties the cards' search and import buttons to the registry searches. Each install function
 * registers handlers made by opens, which pairs a search type with the key of the card that will
 * receive the record.
 */
#include "registries/search/searchbuttons.h"

#include "registries/search/registrysearchwindow.h"
#include "ui/card/cardwindow.h"

namespace {

// The key is captured by value, so it outlives the install function. It must be set before run,
// since the search reads it when a line is chosen.
template <typename Search> CardWindow::Handler opens(const QString &key) {
    return [key](CardWindow &card) {
        Search search(card.context(), &card);
        search.setCallerKey(key);
        card.context().dialogs.run(search);
    };
}

} // namespace

namespace RegistrySearchButtons {

void installLandlordCard(CardWindow &card) {
    card.setHandler(QStringLiteral("cmdTrova"), opens<TfrmTrovaLocatori>(QStringLiteral("locatori")));
    card.setHandler(QStringLiteral("impLocatore"), opens<TfrmTrovaImmobili>(QStringLiteral("locatori")));
}

void installTenantCard(CardWindow &card) {
    card.setHandler(QStringLiteral("cmdTrova"), opens<TfrmTrovaConduttori>(QStringLiteral("conduttori")));
    card.setHandler(QStringLiteral("impConduttore"), opens<TfrmTrovaImmobili>(QStringLiteral("conduttori")));
}

void installPropertyCard(CardWindow &card) {
    card.setHandler(QStringLiteral("cmdTrova"), opens<TfrmTrovaImmobili>(QStringLiteral("immobili")));
    card.setHandler(QStringLiteral("impLocatore"), opens<TfrmTrovaLocatori>(QStringLiteral("immobili")));
    card.setHandler(QStringLiteral("impConduttore"), opens<TfrmTrovaConduttori>(QStringLiteral("immobili")));
}

} // namespace RegistrySearchButtons

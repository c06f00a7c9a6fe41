/*
 * Registers the three registry cards by name, each with a function that builds it on demand.
 * Nothing is created at registration: a card comes into being when the catalog calls its function,
 * which then adds the search buttons and the outputs for that registry.
 */
#include "registries/windows.h"

#include "registries/outputs/registryoutputs.h"
#include "registries/search/searchbuttons.h"
#include "registries/tfrmconduttori.h"
#include "registries/tfrmimmobili.h"
#include "registries/tfrmlocatori.h"
#include "ui/windowcatalog.h"

void addRegistriesWindows(WindowCatalog &catalog) {
    // The name is the one TfrmLocatori sets as its object name. The card is made without a parent,
    // so its lifetime is up to the caller.
    catalog.add(QStringLiteral("frmLocatori"), [](AppContext &context) {
        auto *card = new TfrmLocatori(context);
        RegistrySearchButtons::installLandlordCard(*card);
        RegistryOutputs::install(*card, *card, RegistryOutputs::Registry::Landlords);
        return card;
    });
    catalog.add(QStringLiteral("frmConduttori"), [](AppContext &context) {
        auto *card = new TfrmConduttori(context);
        RegistrySearchButtons::installTenantCard(*card);
        RegistryOutputs::install(*card, *card, RegistryOutputs::Registry::Tenants);
        return card;
    });
    catalog.add(QStringLiteral("frmImmobili"), [](AppContext &context) {
        auto *card = new TfrmImmobili(context);
        RegistrySearchButtons::installPropertyCard(*card);
        RegistryOutputs::install(*card, *card, RegistryOutputs::Registry::Properties);
        return card;
    });
}

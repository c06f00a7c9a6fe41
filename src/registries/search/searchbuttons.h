#pragma once

class CardWindow;

// The search and import buttons of the three registry cards. Each opens its search window
// owned by the card, with the card's caller key, shown through the context's dialog runner,
// and releases it when it closes:
//  - landlord card: cmdTrova -> landlord search "locatori", impLocatore -> property search "locatori";
//  - tenant card: cmdTrova -> tenant search "conduttori", impConduttore -> property search "conduttori";
//  - property card: cmdTrova -> property search "immobili", impLocatore -> landlord search
//    "immobili", impConduttore -> tenant search "immobili".
namespace RegistrySearchButtons {

void installLandlordCard(CardWindow &card);
void installTenantCard(CardWindow &card);
void installPropertyCard(CardWindow &card);

} // namespace RegistrySearchButtons

#pragma once

class CardValues;
class CardWindow;

// What the registry cards' printing and spreadsheet buttons do: preview, print and PDF
// of the record card, and the export window of the card's archive.
namespace RegistryOutputs {

enum class Registry { Landlords, Tenants, Properties };

// Installs the handlers of cmdAnteprima, cmdStampa, cmdPDF and cmdExcel on `card`, whose
// controls `values` reads (the card itself).
void install(CardWindow &card, const CardValues &values, Registry registry);

} // namespace RegistryOutputs

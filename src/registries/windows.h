#pragma once

class WindowCatalog;

// The registry cards: properties, landlords, tenants.
void addRegistriesWindows(WindowCatalog &catalog);

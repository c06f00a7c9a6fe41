#pragma once

#include "registries/registrycard.h"

// The landlord card over Locatori.pro (application-wide instance "frmLocatori").
class TfrmLocatori : public RegistryCard {
    Q_OBJECT
public:
    explicit TfrmLocatori(AppContext &context, QWidget *parent = nullptr);

    // The Return cycle of the card: the record's order, with the postcode before the
    // preferred contact.
    static QStringList returnCycle();
};

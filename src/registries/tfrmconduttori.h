#pragma once

#include "registries/registrycard.h"

// The tenant card over Conduttori.pro (application-wide instance "frmConduttori").
class TfrmConduttori : public RegistryCard {
    Q_OBJECT
public:
    explicit TfrmConduttori(AppContext &context, QWidget *parent = nullptr);

    // The Return cycle: every edit in the record's order.
    static QStringList returnCycle();
};

#pragma once

#include "ui/list/exportgridwindow.h"

// The export windows of the three registries: the whole archive, in file order.
class TfrmExpLocatori : public ExportGridWindow {
    Q_OBJECT
public:
    explicit TfrmExpLocatori(AppContext &context, QWidget *parent = nullptr);
};

class TfrmExpConduttori : public ExportGridWindow {
    Q_OBJECT
public:
    explicit TfrmExpConduttori(AppContext &context, QWidget *parent = nullptr);
};

class TfrmExpImmobili : public ExportGridWindow {
    Q_OBJECT
public:
    explicit TfrmExpImmobili(AppContext &context, QWidget *parent = nullptr);
};

#pragma once

#include "ui/kit/linkmenu.h"

// The letter menu: seventeen link entries in the menu's order, each with its picture. A
// choice writes its key into lblMemory and closes the menu, which then shows that
// letter's window; closing without a choice shows the start window.
class TfrmCorrispondenza : public LinkMenuWindow {
    Q_OBJECT
public:
    explicit TfrmCorrispondenza(AppContext &context, QWidget *parent = nullptr);
};

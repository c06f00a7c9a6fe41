#pragma once

#include "ui/kit/linkmenu.h"

// The contract menu: fourteen link entries in the menu's order, each with its picture. A
// choice writes its bare key ("abitativo" ... "riconsegna") into lblMemory and closes the
// menu, which then shows that contract's window; closing without a choice shows the start
// window.
class TfrmContratti : public LinkMenuWindow {
    Q_OBJECT
public:
    TfrmContratti(AppContext &context, const QList<LinkMenuWindow::Entry> &entries,
                  QWidget *parent = nullptr);
};

#pragma once

#include "ui/workwindow.h"

// TfrmMenuModelli: the choice between the F24 ELIDE and the RLI archives. The start window
// writes "avvio" into its memory before showing it; the menu never resets it itself.
class TaxFormsMenu : public MenuWindow {
    Q_OBJECT
public:
    explicit TaxFormsMenu(AppContext &context, QWidget *parent = nullptr);

    static QString helpText();

public slots:
    void showHelp(); // imgGuida
};

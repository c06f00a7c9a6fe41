/*
 * Shows help in a window built on the stack, so `run` must finish with it before returning.
 */
#include "ui/card/cardhelp.h"

#include "shell/secondarywindows.h"

void showCardHelp(QWidget *parent, AppContext &context, const QString &title, const QString &text,
                  const ModalRunner &run) {
    TfrmGuida window(context, parent);
    window.setHelp(title, text);
    run(window);
}

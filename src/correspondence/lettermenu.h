#pragma once

#include "ui/workwindow.h"

class LinkButton;

// The letter menu: seventeen link entries in the menu's order, each with its icon. A
// choice writes its key into lblMemory and closes the menu, which then shows that
// letter's window; closing without a choice shows the start window.
class TfrmCorrispondenza : public MenuWindow {
    Q_OBJECT
public:
    explicit TfrmCorrispondenza(AppContext &context, QWidget *parent = nullptr);

    QList<LinkButton *> entries() const { return m_links; }

public slots:
    void showHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void allNavy();
    QList<LinkButton *> m_links;
    QHash<QObject *, LinkButton *> m_linkOf; // label and icon to their label
};

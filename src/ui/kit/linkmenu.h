#pragma once

#include "ui/workwindow.h"

#include <QColor>
#include <QPixmap>

#include <functional>

class LinkButton;

// A menu of link entries (the letters, the contracts): a banner, a white frame with one row
// per entry (its picture and its link label), the help picture at the frame's top right and
// the exit picture at its bottom right. Labels are navy; the mouse over an entry makes it
// crimson, a press orange, the release navy again, and the mouse over the window, the frame
// or the banner turns every label navy. A choice writes its key into lblMemory and closes
// the menu, which then shows the key's window; closing without a choice shows the start window.
class LinkMenuWindow : public MenuWindow {
    Q_OBJECT
public:
    struct Entry {
        QString key;
        QString window;  // instance the key opens
        QString link;    // the label's objectName
        QString picture; // the row picture's objectName
        QString text;
    };
    struct Look {
        QString title;
        QString objectName;
        QString frameName; // the white frame
        QColor top;        // the vertical gradient runs from it to white
        QPixmap banner;
        int rowHeight = 0; // 0: the rows' natural height
    };

    LinkMenuWindow(AppContext &context, const Look &look, const QList<Entry> &entries,
                   std::function<void()> help, QWidget *parent = nullptr);

    QList<LinkButton *> entries() const { return m_links; }

public slots:
    void showHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void allNavy();
    std::function<void()> m_help;
    QList<LinkButton *> m_links;
    QHash<QObject *, LinkButton *> m_linkOf; // label and picture to their label
};

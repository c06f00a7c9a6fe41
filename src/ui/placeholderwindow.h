#pragma once

#include "ui/workwindow.h"

#include <QList>
#include <QString>

// A main or menu window whose own work is still to come: it already has its instance
// name, its title, its place in the window life cycle and, for a menu, its choices.
struct PlaceholderDef {
    QString title;                                 // window title
    QString heading;                               // what the window is for, as a heading
    QString description;                           // one or two sentences on what it will hold
    QString closeName = QStringLiteral("cmdEsci"); // objectName of the close button
};

struct PlaceholderChoice {
    QString key;        // written into lblMemory
    QString window;     // instance name shown for the key
    QString caption;    // the choice's words
    QString objectName; // the choice's control
};

class PlaceholderWindow : public WorkWindow {
    Q_OBJECT
public:
    PlaceholderWindow(AppContext &context, const PlaceholderDef &def, QWidget *parent = nullptr);
};

class PlaceholderMenuWindow : public MenuWindow {
    Q_OBJECT
public:
    PlaceholderMenuWindow(AppContext &context, const PlaceholderDef &def,
                          const QList<PlaceholderChoice> &choices, bool resetOnShow,
                          QWidget *parent = nullptr);
};

/*
 * Builds two kinds of simple window from a definition: a notice that a work area is not yet
 * available, and a menu of choices. Each constructor first runs its base class and then
 * buildContent, which draws the shared background, card, heading and close button. The menu
 * pointer decides the middle part: null gives the notice, otherwise one button for each choice. A
 * click passes the choice's key to MenuWindow::choose.
 */
#include "ui/placeholderwindow.h"

#include "ui/fieldbehaviour.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Keeps the key and window of each choice for the base class. The caption and object name are used
// for the buttons, and both sides must hold the same keys for a click to find its choice.
QList<MenuWindow::Choice> menuChoices(const QList<PlaceholderChoice> &choices) {
    QList<MenuWindow::Choice> out;
    for (const PlaceholderChoice &c : choices)
        out.append({c.key, c.window});
    return out;
}

// Lays out the window: a soft background and a centred white card with the heading,
// the description, the choices (for a menu) and the close button.
void buildContent(WorkWindow *window, const PlaceholderDef &def, const QList<PlaceholderChoice> &choices,
                  MenuWindow *menu) {
    // Used when there is no primary screen; it goes into the height limit of the menu below.
    int screenHeight = 768;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        screenHeight = screen->availableGeometry().height();
    setOpensMaximised(window);

    QLinearGradient background(0, 0, 0, 1);
    // In this mode the points are fractions of the painted area, so 0 to 1 runs from top to bottom
    // at any window height. Otherwise the whole gradient would lie within one pixel.
    background.setCoordinateMode(QGradient::ObjectMode);
    background.setColorAt(0, QColor(0xC9, 0xD9, 0xEA));
    background.setColorAt(1, QColor(0xF4, 0xF7, 0xFA));
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(background));
    window->setPalette(palette);
    // A widget placed inside another paints its palette background just when this is on.
    window->setAutoFillBackground(true);

    auto *outer = new QGridLayout(window);
    auto *card = new QFrame(window);
    card->setObjectName(QStringLiteral("panContainer"));
    // Worked out once from the width at this moment: 800 gives a card of 760, and from 940 on it
    // stays 900. Resizing the window later does not change it.
    card->setFixedWidth(qMin(900, window->width() - 40));
    // The border is bound to the card's object name because labels and the coloured rule are
    // frames too, and a plain QFrame rule would box them as well.
    card->setStyleSheet(QStringLiteral(
        "QFrame#panContainer { background: white; border: 1px solid #B7C6D6; border-radius: 14px; }"
        "QLabel { border: none; background: transparent; }"
        "QPushButton { font-family: Verdana; font-size: 13px; color: #1F3A5F; text-align: left;"
        " padding: 6px 12px; border: 1px solid #C9D3DF; border-radius: 6px; background: #F7FAFC; }"
        "QPushButton:hover { background: #E6EFF8; border-color: #2E6DB4; }"
        "QPushButton:focus { border: 2px solid #2E6DB4; }"
        "QPushButton[closeButton=\"true\"] { text-align: center; font-weight: bold; background: "
        "qlineargradient("
        "x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #E3EAF2); border-color: #8FA4BC; padding: 6px 22px; "
        "}"));
    // The alignment keeps the card at its own size in the middle; without it the layout would
    // stretch the card's cell content to the window's height.
    outer->addWidget(card, 0, 0, Qt::AlignCenter);

    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(36, 28, 36, 28);
    layout->setSpacing(12);

    auto *heading = new QLabel(def.heading, card);
    heading->setObjectName(QStringLiteral("lblTitolo"));
    heading->setWordWrap(true);
    heading->setStyleSheet(
        QStringLiteral("color: #1F3A5F; font-family: Verdana; font-size: 20px; font-weight: bold;"));
    layout->addWidget(heading);

    auto *rule = new QFrame(card);
    rule->setFixedHeight(3);
    rule->setStyleSheet(QStringLiteral("background: #E4572E; border: none; border-radius: 1px;"));
    rule->setFixedWidth(90);
    layout->addWidget(rule);

    auto *description = new QLabel(def.description, card);
    description->setObjectName(QStringLiteral("lblDescrizione"));
    description->setWordWrap(true);
    description->setStyleSheet(QStringLiteral("color: #3B4A5A; font-family: Verdana; font-size: 14px;"));
    layout->addWidget(description);

    if (menu) {
        auto *list = new QWidget(card);
        auto *listLayout = new QVBoxLayout(list);
        listLayout->setContentsMargins(0, 4, 6, 4);
        listLayout->setSpacing(5);
        for (const PlaceholderChoice &c : choices) {
            auto *button = new QPushButton(c.caption, list);
            button->setObjectName(c.objectName);
            button->setCursor(Qt::PointingHandCursor);
            button->setAutoDefault(false);
            // The key is copied for the click handler, since `c` refers to the caller's list,
            // which may be gone by the time of a click. With `menu` as context, the connection
            // ends with the window.
            const QString key = c.key;
            QObject::connect(button, &QPushButton::clicked, menu, [menu, key] { menu->choose(key); });
            listLayout->addWidget(button);
        }
        // A long menu scrolls within the card rather than growing past the screen.
        auto *scroll = new QScrollArea(card);
        scroll->setWidget(list);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The style sheet below finds the list by this name to paint it white like the card.
        list->setObjectName(QStringLiteral("panScelte"));
        scroll->viewport()->setAutoFillBackground(false);
        scroll->setStyleSheet(QStringLiteral(
            "QScrollArea { background: transparent; } QWidget#panScelte { background: white; }"
            "QScrollBar:vertical { width: 10px; background: #F1F4F7; border: none; border-radius: 5px; }"
            "QScrollBar::handle:vertical { background: #B7C6D6; border-radius: 5px; min-height: 30px; }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
        // Measured after all buttons are added, since the hint grows with them.
        const int wanted = list->sizeHint().height();
        // On a height of 768 the limit is 468: a list of 600 may shrink to 468 and scroll, while
        // one of 200 is fixed at 200. On a very low screen the limit does not fall below 160.
        scroll->setMinimumHeight(qMin(wanted, qMax(160, screenHeight - 300)));
        // Stops the area from growing past its buttons and leaving an empty band under the last
        // one.
        scroll->setMaximumHeight(wanted);
        layout->addWidget(scroll);
    } else {
        auto *note = new QLabel(QStringLiteral("Questo ambiente di lavoro sarà disponibile in un prossimo "
                                               "aggiornamento del programma."),
                                card);
        note->setObjectName(QStringLiteral("lblAvviso"));
        note->setWordWrap(true);
        note->setStyleSheet(
            QStringLiteral("color: #6B7785; font-family: Verdana; font-size: 13px; font-style: italic;"));
        layout->addWidget(note);
    }

    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *close = new QPushButton(QStringLiteral("Chiudi"), card);
    close->setObjectName(def.closeName);
    close->setAccessibleName(QStringLiteral("Chiudi"));
    close->setCursor(Qt::PointingHandCursor);
    close->setAutoDefault(false);
    // Set before the window is shown: a style sheet reads such a property when it is applied, and
    // a later change would need the style to be applied again.
    close->setProperty("closeButton", true); // styled apart from the choices
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    row->addWidget(close);
    layout->addLayout(row);

    applyAccessibleNames(window);
}

} // namespace

// The empty list and null menu select the notice in place of the buttons.
PlaceholderWindow::PlaceholderWindow(AppContext &context, const PlaceholderDef &def, QWidget *parent)
    : WorkWindow(context, def.title, parent) {
    buildContent(this, def, {}, nullptr);
}

// The choices are used twice, reduced for the base class and whole for the buttons. `this` is
// passed both as the window to fill and as the menu that the buttons call.
PlaceholderMenuWindow::PlaceholderMenuWindow(AppContext &context, const PlaceholderDef &def,
                                             const QList<PlaceholderChoice> &choices, bool resetOnShow,
                                             QWidget *parent)
    : MenuWindow(context, def.title, menuChoices(choices), resetOnShow, parent) {
    buildContent(this, def, choices, this);
}

/*
 * Shows a placeholder for an archive's statistics: a centred panel with the archive's heading, a
 * text on what the window will show, and an exit button. Everything is built in the constructor,
 * which takes the title, class name and heading from the archive description. Closing is left to
 * WorkWindow, which brings back the start window.
 */
#include "ui/yeararchive/statisticswindow.h"

#include "ui/fieldbehaviour.h"
#include "ui/icons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

StatisticsWindow::StatisticsWindow(AppContext &context, const YearArchive &archive, QWidget *parent)
    : WorkWindow(context, archive.statistics.title, parent) {
    setProperty("className", archive.statistics.className);
    setStyleSheet(QStringLiteral(
        "StatisticsWindow { background: #DCE3EC; }"
        "QFrame#panPrincipale { background: #F7F9FC; border: 1px solid #9AA8BA; border-radius: 6px; }"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panPrincipale"));
    panel->setFixedWidth(620);
    auto *outer = new QGridLayout(this);
    // The panel sits in the middle cell, and the empty rows and columns around it share the spare
    // room equally. At a width of 1920 the 620-pixel panel has about 650 on either side.
    outer->addWidget(panel, 1, 1);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(28, 22, 28, 18);
    layout->setSpacing(12);

    auto *title = new QLabel(archive.statistics.heading, panel);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font: bold 14pt 'Verdana'; color: #7A3E12;"));
    layout->addWidget(title);

    auto *coming = new QLabel(comingText(), panel);
    coming->setObjectName(QStringLiteral("lblInformazioni"));
    coming->setWordWrap(true);
    coming->setStyleSheet(QStringLiteral("font-size: 11pt;"));
    layout->addWidget(coming);
    layout->addSpacing(8);

    auto *exit = new QToolButton(panel);
    exit->setObjectName(QStringLiteral("imgEsci"));
    exit->setIcon(Icons::icon(QStringLiteral("esci"), 28, Icons::Look::Painted));
    exit->setIconSize(QSize(36, 36));
    exit->setAutoRaise(true);
    exit->setToolTip(QStringLiteral("Esci"));
    // The button shows only a picture, so a screen reader needs the name in words.
    exit->setAccessibleName(QStringLiteral("Esci"));
    // Goes through close rather than hide, so that closeEvent runs and shows the start window.
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
    auto *foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(exit);
    layout->addLayout(foot);

    // Runs once all the child widgets exist.
    applyAccessibleNames(this);
    setOpensMaximised(this);
}

QString StatisticsWindow::comingText() {
    return QStringLiteral("Questa finestra mostrerà gli incassi di ciascun mese dell'anno solare indicato, "
                          "in un grafico a barre o a torta da visualizzare e stampare.");
}

/*
 * Builds the statistics window of one document kind: a title centred at the top and an exit button
 * that closes it. The caption and the class name come from the kind's text table, while the title
 * wording is chosen here. The window holds no data of its own and adds no members to its base.
 */
#include "receipts_notices/statisticswindow.h"

#include "receipts_notices/kindtexts.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

StatisticsWindow::StatisticsWindow(AppContext &context, DocKind kind, QWidget *parent)
    : WorkWindow(context, kindTexts(kind).statisticsTitle, parent) {
    setProperty("className", kindTexts(kind).statisticsClass);
    // DocKind::Receipt gets the receipt wording and any other kind gets the notice wording.
    auto *title =
        new QLabel(kind == DocKind::Receipt
                       ? QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno solare.")
                       : QStringLiteral("Rappresentazione grafica degli avvisi emessi nell'anno solare."),
                   this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setStyleSheet(QStringLiteral("font: bold 14pt 'Verdana'; color: #7A3E12;"));
    auto *exit = new QToolButton(this);
    exit->setObjectName(QStringLiteral("imgEsci"));
    exit->setIcon(Icons::icon(QStringLiteral("esci"), 28, Icons::Look::Painted));
    exit->setIconSize(QSize(36, 36));
    exit->setAutoRaise(true);
    exit->setToolTip(QStringLiteral("Esci"));
    exit->setAccessibleName(QStringLiteral("Esci"));
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    // The stretch takes the spare height, which keeps the button in the bottom right corner when
    // the window grows.
    layout->addStretch(1);
    layout->addWidget(exit, 0, Qt::AlignRight);
    applyAccessibleNames(this);
    setOpensMaximised(this);
}

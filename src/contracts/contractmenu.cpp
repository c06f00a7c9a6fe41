/*
 * Builds the contract menu by handing the generic link menu its title, names, colours, banner and
 * entries, plus a help action that opens the contracts' shared help text.
 */
#include "contracts/contractmenu.h"

#include "contracts/core/contracts.h"
#include "ui/kit/documentwindows.h"

#include <QPainter>

namespace {

// The menu's emblem: a sheet with a seal, our own drawing.
void sheetWithSeal(QPainter &p, QSize size) {
    // The sheet is centred on the banner's height: at 80 units high it runs from 14 to 66, and the
    // ruled lines fall at 24, 32, 40 and 48.
    const QRectF sheet(30, size.height() / 2.0 - 26, 40, 52);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x2B, 0x41, 0x5C), 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(sheet.left() + 6, sheet.top() + 10 + i * 8),
                   QPointF(sheet.right() - 6, sheet.top() + 10 + i * 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDC, 0x14, 0x3C));
    // Drawn last so that it covers the sheet's corner, reaching one unit past both edges.
    p.drawEllipse(QPointF(sheet.right() - 6, sheet.bottom() - 6), 7, 7);
}

} // namespace

TfrmContratti::TfrmContratti(AppContext &context, const QList<LinkMenuWindow::Entry> &entries,
                             QWidget *parent)
    : LinkMenuWindow(
          context,
          {Contracts::kWindowTitle, QStringLiteral("frmContratti"), QStringLiteral("shpLettere"),
           QColor(0x7C, 0x98, 0xAE),
           DocumentWindows::menuBanner(QSize(760, 80), QColor(0x2B, 0x41, 0x5C), QColor(0x5F, 0x7E, 0x9E),
                                       QStringLiteral("Contratti di locazione"), sheetWithSeal),
           34},
          entries,
          [this] { m_context.shared.help(m_context, this, Contracts::helpTitle(), Contracts::helpText()); },
          parent) {}

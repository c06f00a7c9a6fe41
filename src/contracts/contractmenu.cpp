#include "contracts/contractmenu.h"

#include "contracts/core/contracts.h"

#include <QPainter>

namespace {

// The menu's banner: our own drawing.
QPixmap banner(QSize size) {
    QPixmap pm(size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x2B, 0x41, 0x5C));
    g.setColorAt(1, QColor(0x5F, 0x7E, 0x9E));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 10, 10);
    // A sheet with a seal.
    const QRectF sheet(30, size.height() / 2.0 - 26, 40, 52);
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x2B, 0x41, 0x5C), 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(sheet.left() + 6, sheet.top() + 10 + i * 8),
                   QPointF(sheet.right() - 6, sheet.top() + 10 + i * 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDC, 0x14, 0x3C));
    p.drawEllipse(QPointF(sheet.right() - 6, sheet.bottom() - 6), 7, 7);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(100, 0, size.width() - 110, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Contratti di locazione"));
    return pm;
}

} // namespace

TfrmContratti::TfrmContratti(AppContext &context, const QList<LinkMenuWindow::Entry> &entries,
                             QWidget *parent)
    : LinkMenuWindow(
          context,
          {Contracts::kWindowTitle, QStringLiteral("frmContratti"), QStringLiteral("shpLettere"),
           QColor(0x7C, 0x98, 0xAE), banner(QSize(760, 80)), 34},
          entries,
          [this] { m_context.shared.help(m_context, this, Contracts::helpTitle(), Contracts::helpText()); },
          parent) {}

#include "correspondence/lettermenu.h"

#include "correspondence/core/letters.h"
#include "correspondence/letterwindow.h"

#include <QPainter>

namespace {

QList<LinkMenuWindow::Entry> letterEntries() {
    QList<LinkMenuWindow::Entry> out;
    for (const Letters::LetterDef &l : Letters::letters())
        out.append({l.key, l.instance, l.link, l.icon, l.menuText});
    return out;
}

// The menu's banner: our own drawing.
QPixmap banner(QSize size) {
    QPixmap pm(size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
    g.setColorAt(1, QColor(0x2F, 0x6E, 0xB5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 10, 10);
    // An envelope.
    const QRectF env(24, size.height() / 2.0 - 18, 52, 36);
    p.setBrush(Qt::white);
    p.drawRect(env);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2));
    p.drawLine(env.topLeft(), env.center());
    p.drawLine(env.topRight(), env.center());
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(100, 0, size.width() - 110, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Corrispondenza del Locatore"));
    return pm;
}

} // namespace

TfrmCorrispondenza::TfrmCorrispondenza(AppContext &context, QWidget *parent)
    : LinkMenuWindow(
          context,
          {QStringLiteral(" Casalvo 2.0 - Corrispondenza del Locatore"), QStringLiteral("frmCorrispondenza"),
           QStringLiteral("shpLettere"), QColor(0xC6, 0xDB, 0xF0), banner(QSize(760, 80))},
          letterEntries(),
          [this] { m_context.shared.help(m_context, this, LetterHelp::title(), LetterHelp::text()); },
          parent) {}

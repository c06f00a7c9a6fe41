/*
 * Supplies the shared link menu with what is particular to the letters: one entry for each letter
 * definition, a banner with a drawn envelope and the help text of the letter window. The entries
 * follow the order of Letters::letters(), so that table decides what the menu offers.
 */
#include "correspondence/lettermenu.h"

#include "correspondence/core/letters.h"
#include "correspondence/letterwindow.h"
#include "ui/kit/documentwindows.h"

#include <QPainter>

namespace {

QList<LinkMenuWindow::Entry> letterEntries() {
    QList<LinkMenuWindow::Entry> out;
    for (const Letters::LetterDef &l : Letters::letters())
        out.append({l.key, l.instance, l.link, l.icon, l.menuText});
    return out;
}

// The menu's emblem: an envelope, our own drawing.
void envelope(QPainter &p, QSize size) {
    // Centred vertically: a height of 80 puts the top at 22. The flap is drawn after the
    // rectangle, whose white fill would otherwise cover it.
    const QRectF env(24, size.height() / 2.0 - 18, 52, 36);
    p.setBrush(Qt::white);
    p.drawRect(env);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2));
    p.drawLine(env.topLeft(), env.center());
    p.drawLine(env.topRight(), env.center());
}

} // namespace

TfrmCorrispondenza::TfrmCorrispondenza(AppContext &context, QWidget *parent)
    : LinkMenuWindow(
          context,
          {QStringLiteral(" Casalvo 2.0 - Corrispondenza del Locatore"), QStringLiteral("frmCorrispondenza"),
           QStringLiteral("shpLettere"), QColor(0xC6, 0xDB, 0xF0),
           DocumentWindows::menuBanner(QSize(760, 80), QColor(0x1F, 0x3A, 0x5F), QColor(0x2F, 0x6E, 0xB5),
                                       QStringLiteral("Corrispondenza del Locatore"), envelope)},
          letterEntries(),
          [this] { m_context.shared.help(m_context, this, LetterHelp::title(), LetterHelp::text()); },
          parent) {}

/*
 * Paints the program's pictures at run time: tiles, captions, round signs, the logo, banners and
 * the larger about and credits panels. Each public function takes a size in logical pixels, gets a
 * transparent pixmap from canvas(), paints it from back to front and returns it; nothing is
 * cached, so a repeated call paints again. The SVG drawings go through renderDrawing(), which
 * makes sure that their resource is registered before it loads one. Text is sized by font() and,
 * where its width matters, shrunk by fitted(). The header band and the credits panel embed the
 * result of productLogo(), so a change to the logo shows in both.
 */
#include "shell/artwork.h"

#include "ui/icons.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>

// The drawings are compiled into this static library; their resource is registered by hand.
static void registerDrawings() {
    // The initialiser of a function-local static runs once, so later calls cost next to nothing.
    // The function stays outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
    static const bool done = [] {
        Q_INIT_RESOURCE(shellart);
        return true;
    }();
    Q_UNUSED(done);
}

namespace Art {

namespace {

// Device pixels per logical pixel; 1.0 while no application object exists to ask.
qreal ratio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// The pixmap holds size times ratio() real pixels but is painted in logical ones: 100 x 40 at
// ratio 1.5 gives 150 x 60 pixels, and the painter still works in 0..100 by 0..40. The fill is
// needed because a new pixmap has undefined contents.
QPixmap canvas(QSize size) {
    QPixmap pixmap(size * ratio());
    pixmap.setDevicePixelRatio(ratio());
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Sized in pixels rather than points, so that text keeps its proportion to the shapes around it.
// The size must be above zero; callers that derive it from a height truncate to an int, so a very
// small height would break this.
QFont font(const QString &family, int pixelSize, int weight = QFont::Bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The largest pixel size (up to `wanted`) at which `text` fits in `width`.
QFont fitted(QFont f, const QString &text, int width) {
    // The search stops at 8 pixels even if the text is still too wide, so the result may overflow
    // the width. A font that starts at 8 or less comes back unchanged.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// Draws the named SVG as large as the box allows without distortion, centred in it. A name without
// a valid drawing leaves the canvas as it was, with no error for the caller.
void renderDrawing(QPainter &p, const QString &name, const QRectF &box) {
    registerDrawings();
    QSvgRenderer renderer(QStringLiteral(":/shell/%1.svg").arg(name));
    if (!renderer.isValid())
        return;
    QSizeF s = renderer.defaultSize();
    // A drawing of 100 x 50 in a box of 60 x 60 becomes 60 x 30; the centring below then leaves 15
    // free above and below it.
    s.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2, s.width(),
                        s.height());
    renderer.render(&p, target);
}

// The shadow goes first and slightly lower, so the text covers all but its lower edge. The painter
// is left with its pen set to the text colour.
void drawTextWithShadow(QPainter &p, const QRectF &r, int flags, const QString &text, QColor colour,
                        QColor shadow) {
    p.setPen(shadow);
    p.drawText(r.translated(0, 1.2), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

void drawHouseMark(QPainter &p, const QRectF &box) {
    renderDrawing(p, QStringLiteral("casa"), box);
}

} // namespace

// An unknown name gives a fully transparent pixmap of the requested size, not a null one.
QPixmap drawing(const QString &name, QSize size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderDrawing(p, name, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// Builds the tile in layers: shadow, card, glow, sheen and drawing. The fixed margins need a size
// above 50 x 29, or the box for the drawing turns negative; 160 x 120 gives a card of 154 x 113
// and a box of 110 x 91.
QPixmap tile(const QString &drawingName, QColor colour, QSize size, bool highlighted) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins are uneven to leave room for the shadow. Its widest layer, i = 4, reaches 2
    // beyond the card at each side and 3.2 + 1.2 = 4.4 below it, within the 3 and 5 kept free
    // here.
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 2, -3, -5);

    // soft shadow under the card
    for (int i = 4; i >= 1; --i) {
        // Each layer is nearly transparent, but they add up where they overlap: the four together
        // cover about a fifth, and the outer rim, where only the largest lies, stays faint.
        QColor s(0, 0, 0, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(s);
        p.drawRoundedRect(card.translated(0, i * 0.8).adjusted(-i * 0.5, 0, i * 0.5, i * 0.3), 16, 16);
    }

    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    // Highlighting lightens both ends of the gradient: the top goes from 118 to 135 per cent, and
    // the bottom shows the plain colour instead of a darkened one.
    const QColor top = highlighted ? colour.lighter(135) : colour.lighter(118);
    fill.setColorAt(0, top);
    fill.setColorAt(1, highlighted ? colour : colour.darker(112));
    p.setBrush(fill);
    p.setPen(QPen(colour.darker(135), 1));
    p.drawRoundedRect(card, 16, 16);

    // a glow behind the drawing
    QRadialGradient glow(card.center(), card.height() * 0.55);
    // The glow fades to transparent white at its radius, and beyond that the gradient keeps its
    // last colour, so the rest of the card is unaffected. Filling the card's own shape keeps it
    // inside the rounded corners.
    glow.setColorAt(0, QColor(255, 255, 255, highlighted ? 90 : 60));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(card, 16, 16);

    // a light sheen on the upper half
    QPainterPath sheen;
    // The sheen ends at 48 per cent of the card's height and its gradient at 50, so it has almost
    // vanished at its lower edge and shows no hard line there: on a card 100 high, alpha falls
    // from 70 to about 3.
    sheen.addRoundedRect(card.adjusted(1.5, 1.5, -1.5, -card.height() * 0.52), 15, 15);
    QLinearGradient shine(card.topLeft(), QPointF(card.left(), card.top() + card.height() * 0.5));
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawPath(sheen);

    // Drawn last, so that glow and sheen stay behind the picture.
    renderDrawing(p, drawingName, card.adjusted(22, 12, -22, -10));
    return pixmap;
}

// A button-like band with its text centred in white. The text starts at 15 pixels whatever the
// height and shrinks only for the width, so the height has to suit it.
QPixmap caption(const QString &text, QColor colour, QSize size, bool highlighted) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF band = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -2);
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    const QColor base = highlighted ? colour.darker(105) : colour.darker(130);
    fill.setColorAt(0, base.lighter(118));
    fill.setColorAt(1, base.darker(110));
    p.setBrush(fill);
    p.setPen(QPen(base.darker(130), 1));
    // A radius of half the height turns the ends into half circles.
    p.drawRoundedRect(band, band.height() / 2, band.height() / 2);
    // The 20 taken off keep about 10 free at each side, clear of the round ends.
    const QFont f = fitted(font(QStringLiteral("Verdana"), 15), text, int(band.width()) - 20);
    p.setFont(f);
    drawTextWithShadow(p, band, Qt::AlignCenter, text, Qt::white, QColor(0, 0, 0, 90));
    return pixmap;
}

// The first switch picks the colour of the disc, the second paints the symbol on it, so a new sign
// needs a case in both. Symbol measures are fractions of the disc's width; a size that is not
// nearly square stretches the disc but not the symbol.
QPixmap sign(Sign which, QSize size, bool highlighted) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -3);
    QColor colour;
    switch (which) {
    case Sign::Info:
        colour = QColor(0x2E, 0x6D, 0xB4);
        break;
    case Sign::Help:
        colour = QColor(0x2F, 0x9E, 0x5B);
        break;
    case Sign::Copyright:
        colour = QColor(0x5F, 0x6B, 0x7A);
        break;
    case Sign::Exit:
        colour = QColor(0xC8, 0x41, 0x2B);
        break;
    }
    // Done before the gradient and the outline are derived from the colour, so both follow the
    // highlight.
    if (highlighted)
        colour = colour.lighter(120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(circle.translated(0, 1.5));
    // The centre of the gradient lies up and to the left of the disc's own, which makes it look
    // lit from that side.
    QRadialGradient fill(circle.center() - QPointF(circle.width() * 0.2, circle.height() * 0.25),
                         circle.width() * 0.8);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour.darker(115));
    p.setBrush(fill);
    p.setPen(QPen(colour.darker(140), 1));
    p.drawEllipse(circle);

    const qreal d = circle.width();
    const QPointF c = circle.center();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (which) {
    case Sign::Info:
        // With d = 100 the dot has a radius of 7.5 and sits 22 above the centre; the stem is 13
        // wide and runs from 8 above to 28 below.
        p.drawEllipse(QPointF(c.x(), c.y() - d * 0.22), d * 0.075, d * 0.075);
        p.drawRoundedRect(QRectF(c.x() - d * 0.065, c.y() - d * 0.08, d * 0.13, d * 0.36), d * 0.04,
                          d * 0.04);
        break;
    case Sign::Help: {
        QPen pen(Qt::white, d * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        // Without this the open curve would be filled as a closed shape. The white brush is set
        // again below for the dot, which in turn has no outline.
        p.setBrush(Qt::NoBrush);
        QPainterPath q;
        q.moveTo(c.x() - d * 0.15, c.y() - d * 0.12);
        // The first curve arches from the left end over the top to the right; the second comes
        // back to the middle and runs down to 0.1 d below the centre, above the dot.
        q.cubicTo(c.x() - d * 0.15, c.y() - d * 0.32, c.x() + d * 0.17, c.y() - d * 0.32, c.x() + d * 0.16,
                  c.y() - d * 0.12);
        q.cubicTo(c.x() + d * 0.15, c.y() - d * 0.02, c.x(), c.y() - d * 0.01, c.x(), c.y() + d * 0.1);
        p.drawPath(q);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x(), c.y() + d * 0.26), d * 0.07, d * 0.07);
        break;
    }
    case Sign::Copyright: {
        QPen pen(Qt::white, d * 0.07, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF c1(c.x() - d * 0.17, c.y() - d * 0.17, d * 0.34, d * 0.34);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 45 and sweeping 270 degrees leaves the right-hand quarter open, which makes
        // the letter C.
        p.drawArc(c1, 45 * 16, 270 * 16);
        p.setPen(QPen(Qt::white, d * 0.055));
        p.drawEllipse(QPointF(c), d * 0.33, d * 0.33);
        break;
    }
    case Sign::Exit: {
        QPen pen(Qt::white, d * 0.12, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        const qreal a = d * 0.17;
        p.drawLine(QPointF(c.x() - a, c.y() - a), QPointF(c.x() + a, c.y() + a));
        p.drawLine(QPointF(c.x() + a, c.y() - a), QPointF(c.x() - a, c.y() + a));
        break;
    }
    }
    // a highlight on the upper edge
    p.setPen(Qt::NoPen);
    QLinearGradient shine(circle.topLeft(), QPointF(circle.left(), circle.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    // Covers roughly the upper half of the disc and is painted after the symbol, so the shine lies
    // over it too.
    p.drawEllipse(circle.adjusted(d * 0.12, d * 0.04, -d * 0.12, -d * 0.5));
    return pixmap;
}

// Paints the name and the smaller version number on one baseline, after the house if wanted. The
// light variant uses white and yellow for dark backgrounds, the other navy and orange.
QPixmap productLogo(QSize size, bool light, bool withHouse) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal h = size.height();
    if (withHouse)
        drawHouseMark(p, QRectF(0, 0, h, h));
    const QString name = QStringLiteral("Casalvo");
    const QString version = QStringLiteral("2.0");
    QFont big = font(QStringLiteral("Verdana"), int(h * 0.62));
    QFont small = font(QStringLiteral("Verdana"), int(h * 0.36));
    // The house fills a square as wide as the logo is high, so the text starts past it with a gap
    // of 0.12 h.
    const qreal x = withHouse ? h * 1.12 : 0.0;
    const qreal available = size.width() - x - 4;
    // Both fonts shrink together until name, version and gap fit. The factor 0.58 keeps their
    // starting proportion of 0.36 to 0.62: at h = 100 they start at 62 and 36, and one step gives
    // 61 and 35. The loop ends at 10 pixels for the name, fitting or not.
    while (big.pixelSize() > 10 && QFontMetrics(big).horizontalAdvance(name) +
                                           QFontMetrics(small).horizontalAdvance(version) + h * 0.15 >
                                       available) {
        big.setPixelSize(big.pixelSize() - 1);
        small.setPixelSize(qMax(8, int(big.pixelSize() * 0.58)));
    }
    // Measured only after the loop, since baseline and version position depend on the final size.
    const QFontMetricsF bm(big);
    // Drawing text at a point sets its baseline, not its top, so the vertical centring is worked
    // out by hand. With h = 100, an ascent of 60 and a descent of 12 the baseline falls at 50 + 30
    // - 1.8 = 78.2.
    const qreal baseline = h * 0.5 + bm.ascent() * 0.5 - bm.descent() * 0.15;
    p.setFont(big);
    const QColor nameColour = light ? QColor(Qt::white) : kNavy;
    p.setPen(light ? QColor(0, 0, 0, 80) : QColor(0, 0, 0, 30));
    p.drawText(QPointF(x, baseline + 1.5), name);
    p.setPen(nameColour);
    p.drawText(QPointF(x, baseline), name);
    p.setFont(small);
    p.setPen(light ? QColor(0xFF, 0xD1, 0x66) : QColor(0xE4, 0x57, 0x2E));
    p.drawText(QPointF(x + bm.horizontalAdvance(name) + h * 0.12, baseline), version);
    return pixmap;
}

QPixmap subtitle(QSize size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString text =
        QStringLiteral("Gestione di immobili, contratti, documenti e scadenze delle locazioni");
    // Starts from 62 per cent of the height and shrinks to leave 4 free at each side.
    const QFont f = fitted(font(QStringLiteral("Verdana"), int(size.height() * 0.62), QFont::Normal), text,
                           size.width() - 8);
    p.setFont(f);
    p.setPen(QColor(0x4A, 0x5A, 0x6E));
    p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, text);
    return pixmap;
}

// Icon and address stand at the left, a short note at the right. Neither text is fitted to the
// width, so the size must be wide enough for both.
QPixmap banner(QSize size, bool highlighted) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF band = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -2);
    QLinearGradient fill(band.topLeft(), band.topRight());
    fill.setColorAt(0, highlighted ? kNavy.lighter(125) : kNavy);
    fill.setColorAt(1, highlighted ? QColor(0x2E, 0x6D, 0xB4).lighter(115) : QColor(0x2E, 0x6D, 0xB4));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(band, 10, 10);
    const qreal h = band.height();
    Icons::paint(p, QStringLiteral("web"),
                 QRectF(band.left() + 14, band.top() + h * 0.18, h * 0.64, h * 0.64), Icons::Look::Detailed);
    p.setFont(font(QStringLiteral("Verdana"), int(h * 0.36)));
    // The text starts 14 past the icon: in a band 50 high the icon covers 14 to 46 and the text
    // begins at 60.
    drawTextWithShadow(p, band.adjusted(h * 0.64 + 28, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       kMaker + QStringLiteral("  ·  ") + kWebShown, Qt::white, QColor(0, 0, 0, 80));
    p.setFont(font(QStringLiteral("Verdana"), int(h * 0.28), QFont::Normal));
    p.setPen(QColor(0xDD, 0xE8, 0xF5));
    p.drawText(band.adjusted(0, 0, -18, 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Aggiornamenti e assistenza sul sito web"));
    return pixmap;
}

QPixmap headerBand(QSize size, const QString &words) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, kNavy);
    fill.setColorAt(1, QColor(0x2E, 0x6D, 0xB4));
    p.fillRect(r, fill);
    // faint roofs in the background
    p.setPen(QPen(QColor(255, 255, 255, 22), 2));
    for (int i = 0; i < 6; ++i) {
        // Each outline is 34 wide and they stand 42 apart, with walls of 26, 34 and 42 in turn
        // through i % 3. The steps are fixed, so in a band narrower than about 508 the last ones
        // are cut off at the right edge.
        const qreal x = r.width() * 0.52 + i * 42;
        const qreal base = r.height() - 4;
        p.drawPolyline(QPolygonF({QPointF(x, base), QPointF(x, base - 26 - (i % 3) * 8),
                                  QPointF(x + 17, base - 40 - (i % 3) * 8),
                                  QPointF(x + 34, base - 26 - (i % 3) * 8), QPointF(x + 34, base)}));
    }
    const qreal h = r.height();
    // The logo takes 56 per cent of the height and is centred by the offset below: a band 100 high
    // gets a logo of 360 x 56 at y = 22.
    const QPixmap logo = productLogo(QSize(int(h * 3.6), int(h * 0.56)), true);
    p.drawPixmap(QPointF(18, (h - h * 0.56) / 2), logo);
    p.setFont(font(QStringLiteral("Verdana"), int(h * 0.2), QFont::Normal));
    p.setPen(QColor(0xDD, 0xE8, 0xF5));
    p.drawText(r.adjusted(0, 0, -18, 0), Qt::AlignRight | Qt::AlignVCenter, words);
    return pixmap;
}

// Heading and list are placed from the top edge, the two closing lines from the bottom. The list
// ends 396 below the top and the closing lines start 46 above the bottom, so the picture needs a
// height of about 444 to keep them apart.
QPixmap aboutPicture(QSize size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(0xC9, 0xD3, 0xDF), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 14, 14);
    const qreal w = r.width();
    renderDrawing(p, QStringLiteral("casa"), QRectF(r.center().x() - 50, r.top() + 22, 100, 100));
    p.setFont(font(QStringLiteral("Verdana"), 40));
    p.setPen(kNavy);
    p.drawText(QRectF(r.left(), r.top() + 128, w, 52), Qt::AlignCenter, QStringLiteral("Casalvo 2.0"));
    p.setFont(font(QStringLiteral("Verdana"), 15, QFont::Normal));
    p.setPen(QColor(0x4A, 0x5A, 0x6E));
    p.drawText(QRectF(r.left() + 20, r.top() + 186, w - 40, 50), Qt::AlignHCenter | Qt::TextWordWrap,
               QStringLiteral("Il programma per chi possiede e gestisce immobili in locazione"));
    p.setPen(QPen(QColor(0xE4, 0x57, 0x2E), 2));
    p.drawLine(QPointF(r.center().x() - 60, r.top() + 246), QPointF(r.center().x() + 60, r.top() + 246));
    const QStringList lines{
        QStringLiteral("Archivi di immobili, Locatori e Conduttori"),
        QStringLiteral("Contratti di locazione e lettere"),
        QStringLiteral("Ricevute, avvisi di pagamento e fatture"),
        QStringLiteral("Modelli F24 ELIDE e RLI"),
        QStringLiteral("Scadenzario dei pagamenti"),
    };
    p.setFont(font(QStringLiteral("Verdana"), 14, QFont::Normal));
    qreal y = r.top() + 262;
    for (const QString &line : lines) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2A, 0x9D, 0x8F));
        // The bullet is centred on its row, which is 22 high; the rows follow every 28.
        p.drawEllipse(QPointF(r.left() + 48, y + 11), 4, 4);
        p.setPen(QColor(0x2B, 0x3A, 0x4A));
        p.drawText(QRectF(r.left() + 62, y, w - 80, 22), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 28;
    }
    p.setFont(font(QStringLiteral("Verdana"), 12, QFont::Normal));
    p.setPen(QColor(0x6B, 0x77, 0x85));
    p.drawText(QRectF(r.left(), r.bottom() - 46, w, 20), Qt::AlignCenter, QStringLiteral("Versione 2.0"));
    p.drawText(QRectF(r.left(), r.bottom() - 26, w, 20), Qt::AlignCenter,
               QStringLiteral("© ") + kMaker + QStringLiteral(". Tutti i diritti riservati."));
    return pixmap;
}

QPixmap creditsPicture(QSize size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, kNavy);
    fill.setColorAt(0.65, QColor(0x2E, 0x6D, 0xB4));
    fill.setColorAt(1, QColor(0x2A, 0x9D, 0x8F));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, 16, 16);

    // a row of small houses along the bottom
    const char *drawings[] = {"immobili", "casa", "locatori", "conduttori", "contratti"};
    // Opacity applies to everything the painter does from here on, so it has to be set back to 1
    // before the logo and the texts.
    p.setOpacity(0.18);
    // The count must match the array above. The row leaves 20 free at each side and splits the
    // rest evenly: a width of 640 gives five boxes of 120 x 100.
    for (int i = 0; i < 5; ++i)
        renderDrawing(
            p, QString::fromLatin1(drawings[i]),
            QRectF(r.left() + 20 + i * (r.width() - 40) / 5, r.bottom() - 110, (r.width() - 40) / 5, 100));
    p.setOpacity(1);

    const QPixmap logo = productLogo(QSize(int(r.width() * 0.62), 78), true);
    // A pixmap's width() is in device pixels, while the position is logical, hence the division by
    // ratio(). At ratio 2 a logo 300 wide reports 600, and 600 / 2 / 2 = 150 is the half needed to
    // centre it.
    p.drawPixmap(QPointF(r.center().x() - logo.width() / ratio() / 2, r.top() + 34), logo);
    p.setFont(font(QStringLiteral("Verdana"), 17, QFont::Normal));
    p.setPen(QColor(0xDD, 0xE8, 0xF5));
    p.drawText(QRectF(r.left(), r.top() + 126, r.width(), 28), Qt::AlignCenter,
               QStringLiteral("Gestione delle locazioni immobiliari"));

    p.setPen(QPen(QColor(0xFF, 0xD1, 0x66), 2));
    p.drawLine(QPointF(r.center().x() - 80, r.top() + 168), QPointF(r.center().x() + 80, r.top() + 168));

    const QList<QPair<QString, QString>> credits{
        {QStringLiteral("Progetto e sviluppo"), kMaker},
        {QStringLiteral("Grafica e illustrazioni"), kMaker},
        {QStringLiteral("Testi e guida in linea"), kMaker},
    };
    qreal y = r.top() + 186;
    // Role and name meet at the middle: the role is right-aligned up to 10 before it, the name
    // starts 10 after it. The font is set twice per row because the role is in normal weight and
    // the name in bold.
    for (const auto &c : credits) {
        p.setFont(font(QStringLiteral("Verdana"), 14, QFont::Normal));
        p.setPen(QColor(0xB8, 0xCB, 0xE0));
        p.drawText(QRectF(r.left(), y, r.width() / 2 - 10, 24), Qt::AlignRight | Qt::AlignVCenter, c.first);
        p.setFont(font(QStringLiteral("Verdana"), 14));
        p.setPen(Qt::white);
        p.drawText(QRectF(r.center().x() + 10, y, r.width() / 2 - 10, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   c.second);
        y += 28;
    }
    p.setFont(font(QStringLiteral("Verdana"), 13, QFont::Normal));
    p.setPen(Qt::white);
    p.drawText(QRectF(r.left(), r.bottom() - 62, r.width(), 22), Qt::AlignCenter,
               QStringLiteral("© ") + kMaker + QStringLiteral(" - Tutti i diritti riservati."));
    p.setFont(font(QStringLiteral("Verdana"), 13));
    p.setPen(QColor(0xFF, 0xD1, 0x66));
    p.drawText(QRectF(r.left(), r.bottom() - 38, r.width(), 22), Qt::AlignCenter, kWebShown);
    return pixmap;
}

} // namespace Art

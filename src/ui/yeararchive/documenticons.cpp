/*
 * Paints the toolbar pictures from vector shapes on a 28x28 grid, so no image files are needed.
 * documentIcon prepares a transparent pixmap at single and at double size and has draw paint the
 * named picture on each. draw picks the picture by comparing names and builds it from the small
 * helpers above it, which share the palette. Helpers and branches leave their pen, brush and font
 * set on the painter, so whatever is drawn next must set its own. Later shapes cover earlier ones,
 * so the order of the calls is part of each picture.
 */
#include "ui/yeararchive/documenticons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Plain colour values can be built at namespace scope, before the application object exists; a
// QPixmap could not, which is why the pictures are painted on request.
const QColor kInk(0x2E, 0x3A, 0x4B);
const QColor kBlue(0x2F, 0x6F, 0xC8);
const QColor kGreen(0x2E, 0x9A, 0x4E);
const QColor kRed(0xC8, 0x3A, 0x32);
const QColor kGold(0xE0, 0xA8, 0x1E);
const QColor kPaper(0xFF, 0xFF, 0xFF);

// A sheet with its top right corner cut off over 6 units. The two lines drawn afterwards close the
// cut into a small square, which reads as a folded corner, so r has to be clearly larger than 6
// each way.
void page(QPainter &p, const QRectF &r) {
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6));
}

// Rows start 10 units below the top, clear of page's 6-unit fold, and follow every 4 units. For a
// page at y 3 with n = 2 they lie at 13 and 17. Nothing clips them, so n must fit the height of r.
void lines(QPainter &p, const QRectF &r, int n) {
    p.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), 1.2));
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(r.left() + 4, r.top() + 10 + i * 4), QPointF(r.right() - 4, r.top() + 10 + i * 4));
}

// The handle goes first so that the glass covers its inner end. It starts at 0.7 of the radius in
// x and y, which is about on the rim (0.7 x 1.414 = 0.99). With centre 17 and radius 5 it ends at
// 25.5, still inside the grid with its round cap.
void lens(QPainter &p, QPointF c, qreal radius) {
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(radius * 0.7, radius * 0.7), c + QPointF(radius * 1.7, radius * 1.7));
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(QColor(0xD6, 0xE8, 0xFA));
    p.drawEllipse(c, radius, radius);
}

// x is the left edge whichever way the triangle points; it is 10 wide and runs from y 7 to 21,
// with its tip at the middle, 14.
void triangle(QPainter &p, qreal x, bool right) {
    QPolygonF t;
    if (right)
        t << QPointF(x, 7) << QPointF(x + 10, 14) << QPointF(x, 21);
    else
        t << QPointF(x + 10, 7) << QPointF(x, 14) << QPointF(x + 10, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(t);
}

// The size is in pixels, not points, so the text keeps its proportion to the shapes whatever the
// screen's resolution, and grows with the painter's scale.
void badge(QPainter &p, const QString &text, const QColor &colour, const QRectF &r, int size = 10) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(size);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// The red band is drawn over the top of the sheet, and the two rings stick out above it from 3.5.
// The letter is centred in the 13 units left below the band; an empty letter leaves that space
// free.
void calendar(QPainter &p, const QString &letter) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(4, 6, 20, 18), 2, 2);
    p.setBrush(kRed);
    p.drawRect(QRectF(4, 6, 20, 5));
    p.drawLine(QPointF(9, 3.5), QPointF(9, 8));
    p.drawLine(QPointF(19, 3.5), QPointF(19, 8));
    badge(p, letter, kInk, QRectF(4, 11, 20, 13));
}

// The euro sign is sized from the radius and cut to whole pixels: radius 6 gives 7.8, so 7. The
// text box is the square around the circle, which centres the sign on c.
void coin(QPainter &p, QPointF c, qreal r) {
    p.setPen(QPen(QColor(0x9C, 0x6B, 0x00), 1.2));
    p.setBrush(kGold);
    p.drawEllipse(c, r, r);
    badge(p, QString(QChar(0x20AC)), QColor(0x7A, 0x4E, 0x00), QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r),
          int(r * 1.3));
}

// Coordinates are grid units, whatever the pixmap's size. A name that matches no branch paints
// nothing, so the icon stays transparent without any error; a new picture needs its branch here.
void draw(QPainter &p, const QString &name) {
    if (name == u"nuovo") {
        page(p, QRectF(6, 3, 16, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(20, 20), 6, 6);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(20, 16.5), QPointF(20, 23.5));
        p.drawLine(QPointF(16.5, 20), QPointF(23.5, 20));
    } else if (name == u"salva") {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 4, 20, 20), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 4, 12, 7));
        p.setBrush(QColor(0xDD, 0xE6, 0xF2));
        p.drawRect(QRectF(7, 15, 14, 9));
    } else if (name == u"trova") {
        // The page and its rows get the same rectangle, since lines measures from the page's own
        // edges. The lens comes last and covers the ends of the rows.
        page(p, QRectF(4, 3, 15, 20));
        lines(p, QRectF(4, 3, 15, 20), 2);
        lens(p, QPointF(15, 15), 5);
    } else if (name == u"sospese") {
        // The hand with the coin.
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x3C), 1.2));
        p.setBrush(QColor(0xF3, 0xC9, 0xA0));
        // The outline runs from the wrist at the left, over the palm to the rounded fingertips at
        // x 24 to 26, and back underneath. The coin is drawn after it and floats above the palm,
        // its lower edge at 15.
        QPainterPath hand;
        hand.moveTo(3, 24);
        hand.lineTo(3, 17);
        hand.cubicTo(8, 14, 12, 15, 16, 18);
        hand.lineTo(24, 18);
        hand.cubicTo(26, 18, 26, 21, 24, 21);
        hand.lineTo(14, 22);
        hand.lineTo(10, 25);
        hand.closeSubpath();
        p.drawPath(hand);
        coin(p, QPointF(17, 9), 6);
    } else if (name == u"importa") {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(QColor(0xF4, 0xE3, 0xB5));
        QPolygonF house;
        // drawPolygon joins the last point to the first, so the left eave needs no closing point.
        house << QPointF(3, 13) << QPointF(11, 5) << QPointF(19, 13) << QPointF(17, 13) << QPointF(17, 24)
              << QPointF(5, 24) << QPointF(5, 13);
        p.drawPolygon(house);
        p.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(14, 19), QPointF(25, 19));
        p.drawLine(QPointF(21, 15), QPointF(25, 19));
        p.drawLine(QPointF(21, 23), QPointF(25, 19));
    } else if (name == u"anteprima") {
        page(p, QRectF(5, 3, 16, 22));
        lines(p, QRectF(5, 3, 16, 22), 3);
        lens(p, QPointF(17, 17), 5);
    } else if (name == u"stampa") {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 3, 12, 8));
        p.setBrush(QColor(0x8E, 0x99, 0xA8));
        // The body overlaps the upper sheet by one unit (10 to 11), so the paper seems to go into
        // it; the lower sheet is drawn after the body and seems to come out.
        p.drawRoundedRect(QRectF(3, 10, 22, 10), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 16, 12, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(21, 13), 1.3, 1.3);
    } else if (name == u"primo") {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        // The bar ends at x 8 and the triangle's tip is at 9, which leaves a gap of one unit.
        // "ultimo" mirrors this: its tip is at 19 and its bar begins at 20.
        p.drawRect(QRectF(5, 7, 3, 14));
        triangle(p, 9, false);
    } else if (name == u"indietro") {
        triangle(p, 9, false);
    } else if (name == u"avanti") {
        triangle(p, 9, true);
    } else if (name == u"ultimo") {
        triangle(p, 9, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(20, 7, 3, 14));
    } else if (name == u"numerazione") {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(QColor(0xEE, 0xF3, 0xFA));
        p.drawRoundedRect(QRectF(3, 6, 22, 16), 3, 3);
        badge(p, QStringLiteral("123"), kBlue, QRectF(3, 6, 22, 16), 10);
    } else if (name == u"esporta") {
        p.setPen(QPen(kGreen.darker(130), 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 5, 17, 18));
        // The three inner rules split the 18-unit height into four rows, at y 9.5, 14 and 18.5.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(3, 5 + i * 4.5), QPointF(20, 5 + i * 4.5));
        p.drawLine(QPointF(9, 5), QPointF(9, 23));
        p.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(16, 16), QPointF(25, 16));
        p.drawLine(QPointF(21.5, 12.5), QPointF(25, 16));
        p.drawLine(QPointF(21.5, 19.5), QPointF(25, 16));
    } else if (name == u"mensile") {
        calendar(p, QStringLiteral("M"));
    } else if (name == u"trimestrale") {
        calendar(p, QStringLiteral("T"));
    } else if (name == u"annuale") {
        calendar(p, QStringLiteral("A"));
    } else if (name == u"oggi") {
        // With no letter the lower part of the sheet is free for the square that marks a day.
        calendar(p, QString());
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(15, 16, 5, 5));
    } else if (name == u"guida") {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(14, 14), 11, 11);
        badge(p, QStringLiteral("?"), Qt::white, QRectF(3, 3, 22, 22), 16);
    } else if (name == u"esci") {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(QColor(0xB9, 0x7A, 0x4A));
        p.drawRect(QRectF(5, 3, 12, 22));
        p.setPen(QPen(kRed, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(13, 14), QPointF(25, 14));
        p.drawLine(QPointF(21, 10), QPointF(25, 14));
        p.drawLine(QPointF(21, 18), QPointF(25, 14));
    } else if (name == u"voci") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 4, 20, 20));
        p.setBrush(kBlue);
        // The pen changes twice in each turn: without one the dot has no outline, while its line
        // needs one. The blue brush set before the loop stays in force. The rows lie at y 9, 14.5
        // and 20.
        for (int i = 0; i < 3; ++i) {
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(8, 9 + i * 5.5), 1.6, 1.6);
            p.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), 1.4));
            p.drawLine(QPointF(11, 9 + i * 5.5), QPointF(21, 9 + i * 5.5));
        }
    } else if (name == u"codfisc") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0xDD, 0xEE, 0xDD));
        p.drawRoundedRect(QRectF(3, 6, 22, 16), 2, 2);
        p.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(8, 14), QPointF(12, 18));
        p.drawLine(QPointF(12, 18), QPointF(20, 9));
    } else if (name == u"logo") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 5, 22, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        QPolygonF hill;
        // The outline's base is at y 22, one unit above the frame's lower edge, so the frame stays
        // visible around the hill.
        hill << QPointF(4, 22) << QPointF(11, 13) << QPointF(16, 18) << QPointF(19, 15) << QPointF(24, 22);
        p.drawPolygon(hill);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(19, 10), 2.5, 2.5);
    } else if (name == u"web") {
        p.setPen(QPen(kBlue, 1.6));
        p.setBrush(QColor(0xE4, 0xEF, 0xFB));
        p.drawEllipse(QPointF(14, 14), 10, 10);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(14, 14), 4.5, 10);
        p.drawLine(QPointF(4, 14), QPointF(24, 14));
        // Five units from the centre the circle of radius 10 is 8.66 wide on either side, from x
        // 5.34 to 22.66, so a line from 6 to 22 stays just inside the rim.
        p.drawLine(QPointF(6, 9), QPointF(22, 9));
        p.drawLine(QPointF(6, 19), QPointF(22, 19));
    } else if (name == u"calcola") {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(0x5B, 0x67, 0x78));
        p.drawRoundedRect(QRectF(6, 3, 16, 22), 2, 2);
        p.setBrush(QColor(0xCF, 0xF0, 0xD0));
        p.drawRect(QRectF(8.5, 5.5, 11, 5));
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        // Keys of 2.6 units every 4 units: the columns start at 8.5, 12.5 and 16.5 and end at
        // 19.1, within the display's right edge at 19.5.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(8.5 + c * 4, 13 + r * 4, 2.6, 2.6));
    }
}

} // namespace

QIcon documentIcon(const QString &name) {
    QIcon icon;
    // 28 and 56 pixels: QIcon can choose the larger one for bigger buttons or dense screens
    // instead of stretching the small one.
    for (const int scale : {1, 2}) {
        QPixmap pm(28 * scale, 28 * scale);
        // A new pixmap's contents are undefined until filled, and the pictures leave much of the
        // square unpainted.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        draw(p, name);
        // The painter has to let go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

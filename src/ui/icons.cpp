/*
 * Turns a drawing's key into an icon, a pixmap or strokes on the caller's painter, in one of three
 * looks. The flat look fills a colour into SVG text held in a table, the painted look runs
 * QPainter code scaled from a small grid, and the detailed look renders an SVG from the
 * compiled-in resources. The entry points lean on each other: a detailed icon is made from a
 * pixmap, a pixmap is filled by painting, and painting makes an icon only for the other two looks,
 * which is what keeps the calls from going round for ever. A key that a look has no drawing for
 * gives an empty picture, not an error. The painting helpers share one painter and leave their
 * pen, brush and font set on it, so each drawing depends on the order of its steps.
 */
#include "ui/icons.h"

#include "ui/svgpicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

// The drawings are compiled into a static library; their resource is registered by hand.
static void registerDetailedDrawings() {
    // The static's initialiser runs once, at the first call, however often a drawing is painted;
    // later calls only test that it is done.
    static const bool done = [] {
        // Qt's macro declares a function of the global namespace, so it has to be used outside any
        // namespace. That is why this function stands before Icons and not inside it.
        Q_INIT_RESOURCE(uiart);
        return true;
    }();
    // The variable exists only for the side effect of its initialiser; its value is never read.
    Q_UNUSED(done);
}

namespace Icons {

namespace {

// 32 x 32 drawings; {c} is the main colour.
const QHash<QString, QString> &flatDrawings() {
    // Built at the first call and then shared by reference. Attributes are in single quotes so
    // that the C++ strings need no escapes. Drawings without {c}, such as "pdf", "esci" and
    // "cancella", keep their own colours whatever colour is asked for.
    static const QHash<QString, QString> d{
        {QStringLiteral("nuovo"),
         QStringLiteral("<path d='M7 3h13l6 6v20H7z' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
                        "<path d='M20 3v6h6' fill='none' stroke='#4a5a6a' stroke-width='1.6'/>"
                        "<circle cx='22' cy='23' r='7' fill='#2e8b57'/>"
                        "<path d='M22 19v8M18 23h8' stroke='#fff' stroke-width='2.4'/>")},
        {QStringLiteral("salva"),
         QStringLiteral("<path d='M4 4h20l4 4v20H4z' fill='{c}'/><rect x='9' y='4' width='13' height='8' "
                        "fill='#e8eef6'/>"
                        "<rect x='18' y='5.5' width='2.5' height='5' fill='{c}'/>"
                        "<rect x='8' y='17' width='16' height='11' rx='1' fill='#fff'/>"
                        "<path d='M11 21h10M11 24.5h10' stroke='#9fb3cc' stroke-width='1.4'/>")},
        {QStringLiteral("trova"),
         QStringLiteral("<circle cx='13' cy='13' r='8.5' fill='#e8f1fb' stroke='{c}' stroke-width='3'/>"
                        "<path d='M19.5 19.5l8 8' stroke='{c}' stroke-width='4.5' stroke-linecap='round'/>")},
        {QStringLiteral("allega"),
         QStringLiteral(
             "<path d='M20 9l-9.5 9.5a3 3 0 0 0 4.2 4.2L25 12.4a5.5 5.5 0 0 0-7.8-7.8L6.6 15.2a8 8 0 0 0 "
             "11.3 11.3L26 18.4' fill='none' stroke='{c}' stroke-width='2.4' stroke-linecap='round'/>")},
        {QStringLiteral("anteprima"),
         QStringLiteral("<path d='M5 3h14l5 5v21H5z' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
                        "<path d='M9 11h10M9 15h8' stroke='#9fb3cc' stroke-width='1.6'/>"
                        "<circle cx='18' cy='20' r='5.5' fill='#e8f1fb' stroke='{c}' stroke-width='2.4'/>"
                        "<path d='M22 24l5 5' stroke='{c}' stroke-width='3.2' stroke-linecap='round'/>")},
        {QStringLiteral("stampa"),
         QStringLiteral(
             "<rect x='9' y='3' width='14' height='9' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
             "<rect x='3' y='11' width='26' height='12' rx='2' fill='{c}'/>"
             "<rect x='9' y='19' width='14' height='10' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
             "<path d='M12 23h8M12 26h6' stroke='#9fb3cc' stroke-width='1.4'/>"
             "<circle cx='25' cy='15' r='1.4' fill='#9fe39f'/>")},
        {QStringLiteral("pdf"),
         QStringLiteral(
             "<path d='M6 3h14l6 6v20H6z' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
             "<rect x='3' y='14' width='21' height='10' rx='2' fill='#c0392b'/>"
             "<text x='13.5' y='22' font-family='sans-serif' font-size='8' font-weight='bold' fill='#fff' "
             "text-anchor='middle'>PDF</text>")},
        {QStringLiteral("primo"), QStringLiteral("<rect x='5' y='7' width='3.5' height='18' "
                                                 "fill='{c}'/><path d='M27 7L10 16l17 9z' fill='{c}'/>")},
        {QStringLiteral("indietro"), QStringLiteral("<path d='M24 6L7 16l17 10z' fill='{c}'/>")},
        {QStringLiteral("avanti"), QStringLiteral("<path d='M8 6l17 10L8 26z' fill='{c}'/>")},
        {QStringLiteral("ultimo"), QStringLiteral("<path d='M5 7l17 9L5 25z' fill='{c}'/><rect x='23.5' "
                                                  "y='7' width='3.5' height='18' fill='{c}'/>")},
        {QStringLiteral("excel"),
         QStringLiteral("<rect x='4' y='4' width='24' height='24' rx='2' fill='#fff' stroke='#1e7145' "
                        "stroke-width='1.8'/>"
                        "<path d='M4 11h24M4 18h24M12 4v24M20 4v24' stroke='#7fbf9a' stroke-width='1.2'/>"
                        "<rect x='2' y='9' width='14' height='14' rx='2' fill='#1e7145'/>"
                        "<path d='M5.5 12.5l7 7M12.5 12.5l-7 7' stroke='#fff' stroke-width='2'/>")},
        {QStringLiteral("guida"),
         QStringLiteral(
             "<circle cx='16' cy='16' r='13' fill='{c}'/>"
             "<text x='16' y='22.5' font-family='sans-serif' font-size='19' font-weight='bold' fill='#fff' "
             "text-anchor='middle'>?</text>")},
        {QStringLiteral("esci"),
         QStringLiteral("<path d='M5 3h14v26H5z' fill='#e9dcc7' stroke='#7a5c3a' stroke-width='1.6'/>"
                        "<circle cx='16' cy='16' r='1.3' fill='#7a5c3a'/>"
                        "<path d='M17 16h12M24 11l5 5-5 5' fill='none' stroke='#c0392b' stroke-width='2.6' "
                        "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("importa"),
         QStringLiteral("<path d='M4 18v9h24v-9' fill='none' stroke='#4a5a6a' stroke-width='2.2'/>"
                        "<path d='M16 3v16M10 13l6 6 6-6' fill='none' stroke='{c}' stroke-width='3' "
                        "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("codfisc"),
         QStringLiteral(
             "<rect x='2' y='6' width='28' height='20' rx='3' fill='#e8f1fb' stroke='{c}' "
             "stroke-width='1.8'/>"
             "<text x='11' y='20' font-family='sans-serif' font-size='9' font-weight='bold' fill='{c}' "
             "text-anchor='middle'>CF</text>"
             "<path d='M19 16l3 3 6-7' fill='none' stroke='#2e8b57' stroke-width='2.6' "
             "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("partitaiva"),
         QStringLiteral(
             "<rect x='2' y='6' width='28' height='20' rx='3' fill='#e8f1fb' stroke='{c}' "
             "stroke-width='1.8'/>"
             "<text x='11.5' y='19.5' font-family='sans-serif' font-size='8' font-weight='bold' fill='{c}' "
             "text-anchor='middle'>IVA</text>"
             "<path d='M20 16l3 3 5-7' fill='none' stroke='#2e8b57' stroke-width='2.6' "
             "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("email"),
         QStringLiteral(
             "<rect x='3' y='7' width='26' height='18' rx='2' fill='#fff' stroke='{c}' stroke-width='2'/>"
             "<path d='M4 8l12 10 12-10' fill='none' stroke='{c}' stroke-width='2'/>")},
        {QStringLiteral("cancella"),
         QStringLiteral(
             "<circle cx='16' cy='16' r='12' fill='#c0392b'/>"
             "<path d='M11 11l10 10M21 11l-10 10' stroke='#fff' stroke-width='3' stroke-linecap='round'/>")},
        {QStringLiteral("immobile"),
         QStringLiteral("<path d='M3 15L16 4l13 11' fill='none' stroke='{c}' stroke-width='2.6' "
                        "stroke-linejoin='round'/>"
                        "<path d='M7 13v15h18V13' fill='#fff' stroke='{c}' stroke-width='2.2'/>"
                        "<rect x='13' y='19' width='6' height='9' fill='{c}'/>")},
        {QStringLiteral("locatore"),
         QStringLiteral(
             "<circle cx='13' cy='10' r='6' fill='{c}'/><path d='M2 29c1-9 21-9 22 0z' fill='{c}'/>"
             "<circle cx='25' cy='18' r='3.5' fill='none' stroke='#d4a017' stroke-width='2'/>"
             "<path d='M25 21.5V29M25 26h3' stroke='#d4a017' stroke-width='2'/>")},
        {QStringLiteral("conduttore"),
         QStringLiteral(
             "<circle cx='16' cy='10' r='6.5' fill='{c}'/><path d='M4 29c1-10 23-10 24 0z' fill='{c}'/>")},
        {QStringLiteral("contratto"),
         QStringLiteral(
             "<path d='M6 3h15l5 5v21H6z' fill='#fff' stroke='{c}' stroke-width='2'/>"
             "<path d='M10 10h10M10 14h12M10 18h8' stroke='{c}' stroke-width='1.6'/>"
             "<path d='M11 25c2-3 3 1 5-1s3 1 5-1' fill='none' stroke='#c0392b' stroke-width='1.6'/>")},
        {QStringLiteral("logo"),
         QStringLiteral("<path d='M2 16L16 4l14 12' fill='none' stroke='#1f5fa8' stroke-width='2.8' "
                        "stroke-linejoin='round'/>"
                        "<path d='M6 14v15h20V14' fill='#f4f8fd' stroke='#1f5fa8' stroke-width='2.2'/>"
                        "<rect x='10' y='17' width='5' height='5' fill='#d4a017'/>"
                        "<rect x='17' y='17' width='5' height='5' fill='#d4a017'/>"
                        "<rect x='13.5' y='23' width='5' height='6' fill='#1f5fa8'/>")},
    };
    return d;
}

// Makes a complete SVG document out of one table entry. The colour goes into the text as it is, so
// it must be something SVG reads as a colour and must hold no single quote, which would end the
// attribute.
QString flatSvg(const QString &key, const QString &colour) {
    // A copy of the entry, or an empty string for an unknown key, which ends up as a valid but
    // blank SVG. Replacing in the copy leaves the table with its {c} for the next colour.
    QString body = flatDrawings().value(key);
    // Every {c} is replaced, not just the first. For "avanti" with "#c0392b" the path ends in
    // fill='#c0392b'; with an empty colour it ends in fill='#1f5fa8'.
    body.replace(QStringLiteral("{c}"), colour.isEmpty() ? QStringLiteral("#1f5fa8") : colour);
    // The view box must match the grid of the table's drawings: a coordinate of 32 is the right or
    // bottom edge at any size rendered.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'>") + body +
           QStringLiteral("</svg>");
}

// Palette of the painted look, which takes no colour from the caller. The flat drawings do not use
// it, so a change here leaves them as they are.
const QColor kInk(0x2E, 0x3A, 0x4B);
const QColor kBlue(0x2F, 0x6F, 0xC8);
const QColor kGreen(0x2E, 0x9A, 0x4E);
const QColor kRed(0xC8, 0x3A, 0x32);
const QColor kGold(0xE0, 0xA8, 0x1E);
const QColor kPaper(0xFF, 0xFF, 0xFF);

// Draws a sheet with its top right corner cut off by 6 units and the fold shown inside the cut.
// The rectangle must be wider and higher than 6, or the outline crosses itself. With (6, 3, 16,
// 22) the cut runs from (16, 3) to (22, 9) and the two fold lines meet at (16, 9).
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

// Draws the text lines of a page given the same rectangle. The first is 10 below the top, which
// clears the 6-unit fold, and the others follow every 4. For (5, 3, 16, 22) and three lines they
// lie at y 13, 17 and 21, from x 9 to 17. Nothing stops a larger n from running below the page.
void lines(QPainter &p, const QRectF &r, int n) {
    p.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), 1.2));
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(r.left() + 4, r.top() + 10 + i * 4), QPointF(r.right() - 4, r.top() + 10 + i * 4));
}

// Draws a magnifying glass around c, with the handle towards the lower right. The handle makes it
// reach well past the radius: centred on (17, 17) with radius 5 it ends at (25.5, 25.5), close to
// the edge of the 28-unit grid.
void lens(QPainter &p, QPointF c, qreal radius) {
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first so that the glass covers its inner end. It starts at 0.7 of the radius
    // on both axes, about 0.99 of the radius along the diagonal, so no gap shows between the two.
    p.drawLine(c + QPointF(radius * 0.7, radius * 0.7), c + QPointF(radius * 1.7, radius * 1.7));
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(QColor(0xD6, 0xE8, 0xFA));
    p.drawEllipse(c, radius, radius);
}

// x is the left edge whichever way the triangle points. It is 10 wide and spans y 7 to 21, centred
// on the grid's middle line at 14, so a bar 14 high starting at y 7 matches it.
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

// Writes text centred in r. An empty text draws nothing, but the font and pen still change.
void badge(QPainter &p, const QString &text, const QColor &colour, const QRectF &r, int size = 10) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // A size in pixels is measured in the painter's own units, so the text scales with the grid
    // like the shapes. A size in points would depend on the device's resolution as well. It must
    // be above 0.
    f.setPixelSize(size);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Draws a calendar sheet with a letter on it; an empty letter leaves the sheet free for the caller
// to draw on.
void calendar(QPainter &p, const QString &letter) {
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(4, 6, 20, 18), 2, 2);
    p.setBrush(kRed);
    // Drawn after the sheet, the band covers its rounded top corners. It ends at y 11, where the
    // letter's box begins, so the letter is centred in the white part only.
    p.drawRect(QRectF(4, 6, 20, 5));
    p.drawLine(QPointF(9, 3.5), QPointF(9, 8));
    p.drawLine(QPointF(19, 3.5), QPointF(19, 8));
    badge(p, letter, kInk, QRectF(4, 11, 20, 13));
}

// Draws a coin with the euro sign in the square around it. The sign's size is cut to a whole
// number: radius 6 gives 7.8, so 7. A radius below about 0.77 would give 0, which is no valid font
// size.
void coin(QPainter &p, QPointF c, qreal r) {
    p.setPen(QPen(QColor(0x9C, 0x6B, 0x00), 1.2));
    p.setBrush(kGold);
    p.drawEllipse(c, r, r);
    badge(p, QString(QChar(0x20AC)), QColor(0x7A, 0x4E, 0x00), QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r),
          int(r * 1.3));
}

// Draws on a 28 x 28 grid.
void drawPainted(QPainter &p, const QString &name) {
    // The names are tried in turn and an unknown one draws nothing. Later shapes cover earlier
    // ones, and each branch sets the pen and brush it needs, because the helpers leave theirs
    // behind.
    if (name == u"nuovo") {
        page(p, QRectF(6, 3, 16, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        // The disc is drawn over the page's lower right corner, which it hides. It reaches x and y
        // 26, so it stays inside the grid.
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
        page(p, QRectF(4, 3, 15, 20));
        lines(p, QRectF(4, 3, 15, 20), 2);
        lens(p, QPointF(15, 15), 5);
    } else if (name == u"sospese") {
        // The hand with the coin.
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x3C), 1.2));
        p.setBrush(QColor(0xF3, 0xC9, 0xA0));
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
        // The coin spans y 3 to 15 and so floats above the palm, whose flat part lies at y 18.
        coin(p, QPointF(17, 9), 6);
    } else if (name == u"importa") {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(QColor(0xF4, 0xE3, 0xB5));
        QPolygonF house;
        // The points stop at (5, 13); drawPolygon closes the outline back to (3, 13), which
        // completes the left eave.
        house << QPointF(3, 13) << QPointF(11, 5) << QPointF(19, 13) << QPointF(17, 13) << QPointF(17, 24)
              << QPointF(5, 24) << QPointF(5, 13);
        p.drawPolygon(house);
        // The arrow is three separate lines that meet at (25, 19), so it is the round caps that
        // make its tip smooth. The other arrows in this look are built the same way.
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
        p.drawRoundedRect(QRectF(3, 10, 22, 10), 2, 2);
        p.setBrush(kPaper);
        // The printed sheet comes after the body, which ends at y 20, and so seems to come out of
        // its front down to y 25.
        p.drawRect(QRectF(8, 16, 12, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(21, 13), 1.3, 1.3);
    } else if (name == u"primo") {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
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
        // The sheet's 18 units are split into four rows of 4.5, so the three inner lines lie at y
        // 9.5, 14 and 18.5.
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
        // No letter here: a blue square marks one day on the otherwise empty sheet.
        calendar(p, QString());
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(15, 16, 5, 5));
    } else if (name == u"guida") {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(14, 14), 11, 11);
        // The text box is the square around the disc (centre 14, radius 11, so 3 to 25), which
        // puts the mark in the middle.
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
        for (int i = 0; i < 3; ++i) {
            // The pen changes twice in each turn: the bullets have no outline, but the lines
            // beside them need a pen. The blue brush set before the loop holds for all three
            // bullets.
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
        // Five units above or below the centre, a circle of radius 10 is about 8.66 wide on each
        // side, from x 5.34 to 22.66. Lines from 6 to 22 therefore stay inside the globe.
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
        // The nine keys start at x 8.5, 12.5 and 16.5 and at y 13, 17 and 21. The last ends at
        // (19.1, 23.6), inside the body, which ends at (22, 25).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(8.5 + c * 4, 13 + r * 4, 2.6, 2.6));
    }
}

// Must agree with the coordinates in drawPainted: a smaller number would push the drawings over
// the pixmap's edge, a larger one would shrink them towards the top left.
constexpr int kPaintedGrid = 28;

} // namespace

// Makes a square icon of the given size. Only the flat look uses the colour; the other two ignore
// it.
QIcon icon(const QString &key, int size, Look look, const QString &colour) {
    switch (look) {
    case Look::Flat:
        return svgIcon(flatSvg(key, colour), QSize(size, size));
    case Look::Painted: {
        QIcon icon;
        // Holds the picture at one and two times the size, so that a screen with a ratio of 2 gets
        // real pixels and not an enlarged picture. Size 24 gives pixmaps of 24 and 48, each drawn
        // afresh from the shapes.
        for (const int scale : {1, 2}) {
            QPixmap pm(size * scale, size * scale);
            // A new pixmap's content is undefined, so it has to be cleared before anything is
            // drawn on it.
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // The conversion to qreal comes before the division; in whole numbers 24 / 28 would be
            // 0 and nothing would show. Here it is about 0.857, and 1.714 for the double size.
            p.scale(qreal(size * scale) / kPaintedGrid, qreal(size * scale) / kPaintedGrid);
            drawPainted(p, key);
            // Painting has to end before the pixmap is handed to the icon, as a pixmap should not
            // be shared while a painter is active on it.
            p.end();
            icon.addPixmap(pm);
        }
        return icon;
    }
    case Look::Detailed:
        // Goes through pixmap to paint, which draws this look itself and does not call back here.
        return QIcon(pixmap(key, QSize(size, size), look));
    }
    // Reached only by a value that is none of the looks above; the icon is then null.
    return {};
}

// Draws the picture centred in box, keeping its proportions. For a key without a drawing the
// painter's target stays as it was.
void paint(QPainter &p, const QString &key, const QRectF &box, Look look) {
    if (look != Look::Detailed) {
        // The icon is square, so the shorter side decides: a box of 40 x 24 asks for size 24, and
        // QIcon centres it in the box. Fractions are cut from the size, while the box is rounded
        // to whole units.
        icon(key, int(qMin(box.width(), box.height())), look).paint(&p, box.toRect());
        return;
    }
    // Must come before the file is looked for; until the resource is registered, no path below
    // :/ui/ is found.
    registerDetailedDrawings();
    const QString path = QStringLiteral(":/ui/%1.svg").arg(key);
    if (!QFile::exists(path))
        return;
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return;
    QSizeF s = renderer.defaultSize();
    // Fits the drawing's own size into the box. A drawing of 64 x 48 in a box of 32 x 32 becomes
    // 32 x 24, and the target below then starts 4 units under the top of the box.
    s.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2, s.width(),
                        s.height());
    renderer.render(&p, target);
}

// Size is in logical units; the pixmap holds that many times the device pixel ratio. A size of 24
// x 24 at a ratio of 1.5 gives 36 x 36 pixels.
QPixmap pixmap(const QString &key, QSize size, Look look) {
    // Without an application object there is no ratio to ask for, so 1 is taken.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    // Set before the painter starts, so that the painter counts in logical units. The box given to
    // paint is therefore the plain size; multiplied by the ratio it would run off the pixmap.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, key, QRectF(QPointF(0, 0), QSizeF(size)), look);
    return pixmap;
}

} // namespace Icons

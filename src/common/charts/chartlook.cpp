#include "common/charts/chartlook.h"

#include <QtMath>

namespace ChartLook {

const std::array<Month, 12> &months() {
    static constexpr std::array<Month, 12> kMonths{{
        {"Gennaio", 0xFFFF0000},
        {"Febbraio", 0xFF0000FF},
        {"Marzo", 0xFFFFE4C4},
        {"Aprile", 0xFFFF00FF},
        {"Maggio", 0xFFC0DCC0},
        {"Giugno", 0xFFFFFF00},
        {"Luglio", 0xFF00FF00},
        {"Agosto", 0xFFC0C0C0},
        {"Settembre", 0xFFF0FBFF},
        {"Ottobre", 0xFF87CEEB},
        {"Novembre", 0xFF800000},
        {"Dicembre", 0xFF008000},
    }};
    return kMonths;
}

namespace {

qreal luminance(const QColor &c) {
    const auto channel = [](qreal v) { return v <= 0.04045 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QPointF onRim(const QRectF &ellipse, qreal degrees) {
    const qreal a = qDegreesToRadians(degrees);
    return {ellipse.center().x() + ellipse.width() / 2 * qCos(a),
            ellipse.center().y() - ellipse.height() / 2 * qSin(a)};
}

} // namespace

qreal contrast(const QColor &a, const QColor &b) {
    const qreal la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor outline(const QColor &fill, const QColor &ground) {
    QColor edge = fill.darker(150);
    for (int i = 0; i < 20 && contrast(edge, ground) < 3; ++i)
        edge = edge.darker(120);
    return edge;
}

PiePrism PiePrism::of(const QList<qreal> &values, const QRectF &room) {
    PiePrism pie;
    // The labels stand beside the rim, so the pie leaves a third of the width to them.
    const qreal width =
        qMax<qreal>(0, qMin(room.width() * 0.62, room.height() * 0.78 / (kPieTilt + kPieDepth)));
    pie.depth = width * kPieDepth;
    const qreal height = width * kPieTilt;
    pie.top =
        QRectF(room.center().x() - width / 2, room.center().y() - (height + pie.depth) / 2, width, height);
    const QRectF bottom = pie.top.translated(0, pie.depth);
    const qreal gap = width * 0.04;
    const QRectF labels = pie.top.adjusted(-gap, -gap, gap, gap);

    qreal total = 0;
    for (qreal v : values)
        total += qMax<qreal>(0, v);
    qreal start = 90;
    for (qreal v : values) {
        Slice s;
        s.start = start;
        s.span = total > 0 ? -360 * qMax<qreal>(0, v) / total : 0;
        start += s.span;
        const qreal middle = s.start + s.span / 2;
        s.labelAnchor = onRim(labels, middle);
        if (qSin(qDegreesToRadians(middle)) < 0)
            s.labelAnchor.ry() += pie.depth;
        if (s.span < 0) {
            if (s.span <= -360) {
                s.top.addEllipse(pie.top); // the whole pie: no edge from its centre
            } else {
                s.top.moveTo(pie.top.center());
                s.top.arcTo(pie.top, s.start, s.span);
                s.top.closeSubpath();
            }
            // Starting at twelve o'clock and turning clockwise once, a slice lies between
            // -270 and 90 degrees; the rim faces the viewer from -180 to 0 (the lower half).
            const qreal from = qMax(s.start + s.span, -180.0);
            const qreal to = qMin(s.start, 0.0);
            if (from < to) {
                s.wall.moveTo(onRim(pie.top, from));
                s.wall.arcTo(pie.top, from, to - from);
                s.wall.lineTo(onRim(bottom, to));
                s.wall.arcTo(bottom, to, from - to);
                s.wall.closeSubpath();
            }
        }
        pie.slices.append(s);
    }
    return pie;
}

} // namespace ChartLook

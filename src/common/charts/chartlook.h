#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

// How the monthly takings chart looks, without a window: the twelve months with their
// colours, the outline that keeps a pale month visible on the white ground, and the pie
// seen from the front and above with its depth.
namespace ChartLook {

struct Month {
    const char *label;
    QRgb colour;
};
// January first.
const std::array<Month, 12> &months();

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
qreal contrast(const QColor &a, const QColor &b);

// The edge drawn around a month's bar, slice and legend mark: the fill's own darker shade,
// darkened further until it stands out from `ground` as a drawn shape should (3:1), so a
// month coloured almost white is never white on white.
QColor outline(const QColor &fill, const QColor &ground = Qt::white);

// A pie tilted back, seen from the front and a little from above: its top is an ellipse
// and the front half of its rim shows as a wall `depth` high. Slices run clockwise from
// twelve o'clock, one for each value in order; a slice without value (or below zero) takes
// no room and has no faces.
struct PiePrism {
    struct Slice {
        qreal start = 0; // degrees, counter-clockwise from three o'clock as QPainterPath says
        qreal span = 0;  // negative: clockwise
        QPainterPath top;
        QPainterPath wall; // the part of its rim that faces the viewer; empty at the back
    };
    QRectF top;      // the top face's ellipse
    qreal depth = 0; // the wall's height
    QList<Slice> slices;

    // The pie as large as `room` holds it, centred, with room left around it for the
    // slices' labels: `beside` on either side (a fifth of the room's width when not given),
    // but never less than two fifths of the width for the pie itself.
    static PiePrism of(const QList<qreal> &values, const QRectF &room, qreal beside = -1);
};

// Where the slices' labels stand: outside the pie, in a column on either side (a slice
// whose middle lies on the right half on the right), each at the height of its slice as
// far as the others let it and never on another, with a leader from its slice's edge to
// it. However small or many the slices, every label keeps a line of its own.
struct PieLabel {
    QRectF box;       // null for a slice that takes no room
    QPolygonF leader; // from the slice's edge out to the box
};
struct PieLabels {
    QList<PieLabel> labels; // slice order
    qreal scale = 1;        // below 1 when the room holds the labels only made smaller
};
// `sizes`: each slice's label as written at full size; an empty size writes none.
// `room`: where the labels may stand (the pie's own room).
PieLabels pieLabels(const PiePrism &pie, const QList<QSizeF> &sizes, const QRectF &room);
// How much room a label column with labels `width` wide takes beside the pie, its leaders
// included.
qreal pieLabelsBeside(qreal width);

// The value axis of the bars: round steps, as the toolkit rounds an axis, from zero (or
// the lowest value below it) to the highest value, then whole steps more until the highest
// bar leaves `above` of the plot's `height` free over it, and the lowest bar below zero
// `below` under it, for their figures (but the bars keep at least two fifths of the plot).
// A scale grown past a dozen ticks takes coarser steps.
struct ValueScale {
    qreal min = 0, max = 0, step = 0;
    int ticks = 0; // min and max included
};
ValueScale valueScale(qreal lowest, qreal highest, qreal height, qreal above, qreal below = 0);

// How the months' names stand under their columns of bars, in degrees as the toolkit
// turns an axis' labels: level while the widest name fits its column with a space to
// spare, else tilted up to the right as little as keeps each name within its column,
// whole, upright at most. Turned less than `current` only with a little more room than
// that needs, so that the plot the names leave cannot swing them back.
int monthAngle(qreal widest, qreal lineHeight, qreal column, int current);

// A legend's entries in a grid, row by row: in as few rows as `room` across holds them
// whole, the rows filled alike (twelve in one row, or two of six, three of four...), each
// column as wide as its widest entry and `spacing` apart. One column when none fits.
struct LegendGrid {
    int columns = 0;
    QList<qreal> lefts; // each column's left edge, from the grid's
    qreal width = 0;
};
LegendGrid legendGrid(const QList<qreal> &widths, qreal room, qreal spacing);

// How flat the tilted pie looks (its top's height against its width) and how deep it is
// against its width.
inline constexpr qreal kPieTilt = 0.5;
inline constexpr qreal kPieDepth = 0.1;

} // namespace ChartLook

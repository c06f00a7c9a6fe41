#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

// A bar of a chart seen from the front, a little from the right and from above: its flat
// rectangle is the front face, and its top and right side recede by `depth` (a shift to
// the right and up the screen, so depth.y() is negative). The two faces are what a flat
// bar lacks to look solid; drawn behind the front faces of the bars, left to right, they
// hide one another as the solid bars would.
struct BarPrism {
    QPolygonF top;  // front top edge, then the same edge moved back
    QPolygonF side; // front right edge, then the same edge moved back

    static BarPrism of(const QRectF &front, const QPointF &depth);
    // The front face of the bar standing in slot `slot` of a category axis, in the axis'
    // own values: slot i is the stretch from i - 0.5 to i + 0.5, so n slots share the whole
    // axis from -0.5 to n - 0.5; the bar takes `width` of its slot, centred, from zero to
    // `value`.
    static QRectF front(int slot, qreal value, qreal width);
    // Lit from the front: the top a little darker than the front, the side darker still.
    // Neither grows lighter, so a pale bar keeps its top against a white ground.
    static QColor topShade(const QColor &front);
    static QColor sideShade(const QColor &front);
};

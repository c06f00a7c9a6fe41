#include "common/charts/barprism.h"

BarPrism BarPrism::of(const QRectF &front, const QPointF &depth) {
    // A bar below zero hangs from the axis: its top face is still the upper edge.
    const QRectF r = front.normalized();
    BarPrism p;
    p.top << r.topLeft() << r.topRight() << r.topRight() + depth << r.topLeft() + depth;
    p.side << r.topRight() << r.bottomRight() << r.bottomRight() + depth << r.topRight() + depth;
    return p;
}

QColor BarPrism::topShade(const QColor &front) {
    return front.darker(115);
}

QColor BarPrism::sideShade(const QColor &front) {
    return front.darker(150);
}

QRectF BarPrism::front(int slot, qreal value, qreal width) {
    return QRectF(QPointF(slot - width / 2, value), QPointF(slot + width / 2, 0)).normalized();
}

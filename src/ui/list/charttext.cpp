/*
 * Lays the text out as one line with QTextLayout, then draws it with the middle of its natural
 * width and height on the box's centre.
 */
#include "ui/list/charttext.h"

#include <QPainter>
#include <QRectF>
#include <QTextLayout>

namespace ChartText {

void draw(QPainter *painter, const QRectF &box, const QFont &font, const QString &text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const QPointF at(box.center().x() - line.naturalTextWidth() / 2, box.center().y() - line.height() / 2);
    layout.draw(painter, at);
}

} // namespace ChartText

#pragma once

class QFont;
class QPainter;
class QRectF;
class QString;

namespace ChartText {

// Writes `text` centred in `box`, a place in the chart's own units, in the way the chart
// writes its own captions: laid out at the screen's resolution, so that on any device it
// takes the same share of the chart as on the screen. (A font handed to the painter would
// be sized by the device's own resolution: on a printer the figures would come out many
// times as tall as the captions, out of their places.)
void draw(QPainter *painter, const QRectF &box, const QFont &font, const QString &text);

} // namespace ChartText

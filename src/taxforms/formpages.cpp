/*
 * Turns a form's geometry table into a report page and fills it. page() attaches a background that
 * draw() paints at output time, and places one text object on each box; fill() later finds those
 * objects by name and sets their texts. Names are built from the group, the box index and the
 * suffix in both functions, so the two must be given the same geometry and suffix.
 */
#include "taxforms/formpages.h"

#include <QFont>
#include <QPainter>

namespace FormPages {

namespace {

constexpr double kPen = 0.2;     // mm, the boxes and frames
constexpr double kCaptionPt = 5; // the captions over the boxes

// A font that prints at `points` on a painter scaled to millimetres.
QFont scaledFont(const QPainter &painter, double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    // The painter enlarges everything by its scale, so the size is divided by it first. At a scale
    // of 4, an 8 point font is set to 2 and comes out at 8 again. A scale of zero or less counts
    // as 1, which avoids dividing by zero.
    const double scale = painter.worldTransform().m22();
    font.setPointSizeF(points / (scale > 0 ? scale : 1));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment alignmentOf(FormGeometry::Align align) {
    switch (align) {
    case FormGeometry::Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case FormGeometry::Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    // Leaves the switch for the return below, so the function has a result on every path.
    case FormGeometry::Align::Right:
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

// The painter's state is saved and restored, so the pen, brush and font set here do not reach what
// is drawn afterwards. The order matters: section frames, then the white of the boxes over them,
// then box outlines and captions.
void draw(QPainter &painter, const FormGeometry::Page &page, const Look &look) {
    painter.save();
    const QColor ink(0x30, 0x30, 0x30);
    painter.setPen(QPen(ink, kPen));
    painter.setBrush(Qt::NoBrush);

    if (!look.heading.isEmpty()) {
        painter.setFont(scaledFont(painter, 9, true));
        painter.drawText(look.headingRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, look.heading);
    }
    for (const FormGeometry::Section &s : page.sections) {
        const QRectF frame(s.left, s.top, s.width, s.height);
        painter.drawRect(frame);
        const QString title = QString::fromUtf8(s.title);
        if (title.isEmpty())
            continue;
        painter.setFont(scaledFont(painter, 6, true));
        painter.drawText(frame.adjusted(1.5, 0.6, -1.5, 0), Qt::AlignLeft | Qt::AlignTop, title);
    }
    // The paper of every box first, so that boxes that touch keep all their sides.
    for (const FormGeometry::Group &g : page.groups)
        painter.fillRect(FormGeometry::frameRect(g), Qt::white);
    for (const FormGeometry::Group &g : page.groups) {
        const QRectF frame = FormGeometry::frameRect(g);
        // The brush is empty, so the outline leaves the white paper beneath it as it is.
        painter.drawRect(frame);
        for (const double x : FormGeometry::dividers(g))
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        const QString caption = QString::fromUtf8(g.caption);
        if (caption.isEmpty())
            continue;
        painter.setFont(scaledFont(painter, kCaptionPt));
        // drawText() with a point takes the text's baseline, so the caption stands just above the
        // box, kCaptionGap millimetres from its top edge.
        const double baseline = frame.top() - FormGeometry::kCaptionGap;
        painter.drawText(QPointF(frame.left(), baseline), caption);
    }
    if (!look.copyLine.isEmpty()) {
        painter.setFont(scaledFont(painter, 8, true));
        painter.drawText(QRectF(6, look.copyLineTop, 198, 5), Qt::AlignHCenter | Qt::AlignVCenter,
                         look.copyLine);
    }
    painter.restore();
}

ReportPage page(const FormGeometry::Page &geometry, const QString &name, const QString &suffix,
                const Look &look) {
    ReportPage p;
    p.name = name;
    // The closure keeps its own copies of the geometry and the look, because it runs when the page
    // is painted, after this call has returned.
    p.background = [geometry, look](QPainter &painter) { draw(painter, geometry, look); };
    for (const FormGeometry::Group &g : geometry.groups) {
        ReportFont font;
        font.pointSize = g.pointSize;
        for (int k = 0; k < g.count; ++k) {
            ReportObject o = ReportTemplate::memo(FormGeometry::objectName(g, k) + suffix,
                                                  FormGeometry::objectRect(g, k), font, alignmentOf(g.align));
            // A box holds one character centred in it; a text keeps a little room at its sides.
            o.padding = g.align == FormGeometry::Align::Centre ? 0 : 0.8;
            p.objects.append(o);
        }
    }
    return p;
}

void fill(ReportTemplate &report, const FormGeometry::Page &geometry, const QString &suffix,
          const std::function<QString(const QString &control)> &source, const QString &euroTail) {
    for (const FormGeometry::Group &g : geometry.groups) {
        // The source is asked once for the whole group, and its text is then spread over the
        // boxes. The list must hold at least g.count texts, since at(k) does not accept an index
        // past the end.
        const QStringList texts = FormGeometry::fill(g, source(QString::fromUtf8(g.source)), euroTail);
        for (int k = 0; k < g.count; ++k)
            report.setText(FormGeometry::objectName(g, k) + suffix, texts.at(k));
    }
}

} // namespace FormPages
